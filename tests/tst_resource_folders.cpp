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
    void init();
    void noFolderIsToldOnce();
    void folderThatAppearsLaterIsUsed();
    void firstExistingFolderServes();
    void damagedPictureIsNamed();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    std::shared_ptr<panel::ResourceFolders> folders(const QStringList& candidates) {
        return std::make_shared<panel::ResourceFolders>(
            candidates, [this](const QString& line) { lines_ << line; });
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

void TestResourceFolders::copyPicture(const QString& file, const QString& toFolder) {
    QVERIFY(QDir().mkpath(toFolder));
    QVERIFY(QFile::copy(QStringLiteral(PELMORA_RESOURCE_DIR "/") + file,
                        QDir(toFolder).filePath(file)));
}

void TestResourceFolders::noFolderIsToldOnce() {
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
    copyPicture(QStringLiteral("bullet.gif"), path("installed"));
    panel::Pictures pictures(folders({path("beside"), path("installed")}));
    QVERIFY(!pictures.bullet().isNull());
    QVERIFY(lines_.isEmpty());
}

void TestResourceFolders::damagedPictureIsNamed() {
    copyPicture(QStringLiteral("bullet.gif"), path("resources"));
    QFile damaged(path("resources/bkgrnd.gif"));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("GIF89a and then nothing of use");
    damaged.close();
    panel::Pictures pictures(folders({path("resources")}));
    for (int round = 0; round < 3; ++round) {
        QVERIFY(pictures.bkgrnd().isNull());
        QVERIFY(!pictures.bullet().isNull());
    }
    QCOMPARE(lines_, QStringList{QStringLiteral("pelmora: missing or damaged: %1 (folders "
                                                "searched: %2)")
                                     .arg(QDir::toNativeSeparators(path("resources/bkgrnd.gif")),
                                          QDir::toNativeSeparators(path("resources")))});
}

QTEST_MAIN(TestResourceFolders)
#include "tst_resource_folders.moc"
