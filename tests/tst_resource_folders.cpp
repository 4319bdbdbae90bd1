// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"
#include "resource_folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Pictures come from the first candidate folder that exists, looked up again
// for every picture not yet loaded; what is missing is told in one line.
class TestResourceFolders : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new, empty temporary directory and an empty list of message lines.
    void init();
    void noFolderIsToldOnce();
    void folderThatAppearsLaterIsUsed();
    void firstExistingFolderServes();
    void damagedPictureIsNamed();
    void languageFolderServesItsPictures_data();
    void languageFolderServesItsPictures();
    void damagedTranslatedPictureIsNamed();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    // Builds a finder over the candidate folders. It collects every message line into lines_ and
    // uses the given language subfolder names.
    std::shared_ptr<panel::ResourceFolders> folders(const QStringList& candidates,
                                                    const QStringList& languages = {}) {
        return std::make_shared<panel::ResourceFolders>(
            candidates, [this](const QString& line) { lines_ << line; }, languages);
    }
    void copyPicture(const QString& file, const QString& toFolder);

    std::unique_ptr<QTemporaryDir> dir_;
    QStringList lines_;
};

void TestResourceFolders::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    lines_.clear();
}

// Creates the target folder and copies the real picture into it. A failing QVERIFY here only
// leaves this helper; the test is marked failed but the caller continues.
void TestResourceFolders::copyPicture(const QString& file, const QString& toFolder) {
    QVERIFY(QDir().mkpath(toFolder));
    QVERIFY(QFile::copy(QStringLiteral(PELMORA_RESOURCE_DIR "/") + file,
                        QDir(toFolder).filePath(file)));
}

void TestResourceFolders::noFolderIsToldOnce() {
    // Neither candidate exists. Three rounds of two pictures yield a single line naming both
    // folders in native separators.
    panel::Pictures pictures(folders({path("resources"), path("share/resources")}));
    for (int round = 0; round < 3; ++round) {
        QVERIFY(pictures.bkgrnd().isNull());
        QVERIFY(pictures.bullet().isNull());
    }
    QCOMPARE(lines_, QStringList{QStringLiteral("pelmora: no resource folder, so no pictures or "
                                                "sounds (folders searched: %1, %2)")
                                     .arg(QDir::toNativeSeparators(path("resources")),
                                          QDir::toNativeSeparators(path("share/resources")))});
}

void TestResourceFolders::folderThatAppearsLaterIsUsed() {
    // The lookup starts with no folder, so the first request fails and prints the one line. The
    // next request for the still-missing picture searches again and finds the copied file.
    panel::Pictures pictures(folders({path("resources")}));
    QVERIFY(pictures.bkgrnd().isNull());
    copyPicture(QStringLiteral("bkgrnd.gif"), path("resources"));
    QCOMPARE(pictures.bkgrnd().size(), QSize(600, 435));
    // Kept once loaded, even when the folder goes again.
    QVERIFY(QDir(path("resources")).removeRecursively());
    QVERIFY(!pictures.bkgrnd().isNull());
    QCOMPARE(lines_.size(), 1);
}

void TestResourceFolders::firstExistingFolderServes() {
    // The first candidate doesn't exist; the second serves the picture and nothing is printed.
    copyPicture(QStringLiteral("bullet.gif"), path("installed"));
    panel::Pictures pictures(folders({path("beside"), path("installed")}));
    QVERIFY(!pictures.bullet().isNull());
    QVERIFY(lines_.isEmpty());
}

void TestResourceFolders::damagedPictureIsNamed() {
    copyPicture(QStringLiteral("bullet.gif"), path("resources"));
    QFile damaged(path("resources/bkgrnd.gif"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The file starts like a GIF but holds nothing decodable, so loading it fails while bullet.gif
    // beside it loads.
    damaged.write("GIF89a and then nothing of use");
    damaged.close();
    panel::Pictures pictures(folders({path("resources")}));
    for (int round = 0; round < 3; ++round) {
        QVERIFY(pictures.bkgrnd().isNull());
        QVERIFY(!pictures.bullet().isNull());
    }
    // The damaged file is named once, however often it is asked for, together with the folders
    // searched.
    QCOMPARE(lines_, QStringList{QStringLiteral("pelmora: missing or damaged: %1 (folders "
                                                "searched: %2)")
                                     .arg(QDir::toNativeSeparators(path("resources/bkgrnd.gif")),
                                          QDir::toNativeSeparators(path("resources")))});
}

// Columns are the locale, the file asked for and the folder expected to serve it. The Spanish
// folder exists but is empty, and bullet.gif exists only at the top, so both fall back to the top
// folder.
void TestResourceFolders::languageFolderServesItsPictures_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("servedFrom");
    const QString backdrop = QStringLiteral("bkgrnd.gif");
    QTest::newRow("German in Germany") << "de_DE" << backdrop << "resources/de";
    QTest::newRow("French in Canada") << "fr_CA" << backdrop << "resources/fr";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << backdrop << "resources/pt_BR";
    QTest::newRow("Portuguese of Portugal, not drawn") << "pt_PT" << backdrop << "resources";
    QTest::newRow("English, drawn at the top") << "en_GB" << backdrop << "resources";
    QTest::newRow("a folder lacking the picture") << "es_ES" << backdrop << "resources";
    QTest::newRow("a picture without words") << "de_DE"
                                             << "bullet.gif"
                                             << "resources";
}

// A language's folder holds only the pictures that carry words; everything
// else, and every picture of a language without a folder, is the English.
void TestResourceFolders::languageFolderServesItsPictures() {
    QFETCH(QString, locale);
    QFETCH(QString, file);
    QFETCH(QString, servedFrom);
    // The backdrop is placed at the top and in the de, fr and pt_BR folders; bullet.gif only at
    // the top; and an empty es folder is created.
    for (const char* folder : {"resources", "resources/de", "resources/fr", "resources/pt_BR"})
        copyPicture(QStringLiteral("bkgrnd.gif"), path(folder));
    copyPicture(QStringLiteral("bullet.gif"), path("resources"));
    QVERIFY(QDir().mkpath(path("resources/es")));
    const auto finder = folders({path("resources")}, panel::languageFolders(QLocale(locale)));
    QCOMPARE(finder->path(file), QDir(path(servedFrom)).filePath(file));
    // byName takes the file name without its four-character ".gif" extension.
    QVERIFY(!panel::Pictures(finder).byName(file.chopped(4)).isNull());
    QVERIFY(lines_.isEmpty());
}

void TestResourceFolders::damagedTranslatedPictureIsNamed() {
    copyPicture(QStringLiteral("bkgrnd.gif"), path("resources"));
    QVERIFY(QDir().mkpath(path("resources/de")));
    QFile damaged(path("resources/de/bkgrnd.gif"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("GIF89a and then nothing of use");
    damaged.close();
    // The German backdrop is damaged while a good English one sits at the top. The picture stays
    // null rather than falling back, and the message names the German file but lists only the
    // candidate folder as searched.
    panel::Pictures pictures(folders({path("resources")}, {QStringLiteral("de")}));
    QVERIFY(pictures.bkgrnd().isNull());
    QCOMPARE(lines_, QStringList{QStringLiteral("pelmora: missing or damaged: %1 (folders "
                                                "searched: %2)")
                                     .arg(QDir::toNativeSeparators(path("resources/de/bkgrnd.gif")),
                                          QDir::toNativeSeparators(path("resources")))});
}

QTEST_MAIN(TestResourceFolders)
#include "tst_resource_folders.moc"
