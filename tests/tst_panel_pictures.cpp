// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_fixture.h"
#include "panel_words.h"
#include "translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRegion>
#include <optional>

// Each language's pictures are the English ones with only the words
// changed, every word inside its room, and the window shows the pictures of
// the language it runs in.
class TestPanelPictures : public QObject {
    Q_OBJECT

private slots:
    void onlyTheWordsDiffer_data();
    void onlyTheWordsDiffer();
    void wordsStayInsideTheirRooms_data();
    void wordsStayInsideTheirRooms();
    void windowShowsItsLanguage_data();
    void windowShowsItsLanguage();
    void screenReaderSaysWhatTheKeysShow_data();
    void screenReaderSaysWhatTheKeysShow();
};

namespace {

// Holds the built resource directory; English pictures sit at its top and translated ones in a
// subfolder named after each language.
const QDir resources(QStringLiteral(PELMORA_RESOURCE_DIR));

// An empty folder means the top-level English picture. Both images are converted to RGB32 so that
// comparing pixels compares colours, not palette entries.
QImage picture(const QString& folder, const QString& file) {
    return QImage(resources.filePath(folder.isEmpty() ? file : folder + u'/' + file))
        .convertToFormat(QImage::Format_RGB32);
}

// The first entry of the language table is the English one, which every translation is compared
// against.
const panel_words::Language& english = panel_words::languages.front();

QString languageName(const panel_words::Language& language) {
    // A language whose folder string is empty is named "en".
    return QString::fromUtf8(*language.folder ? language.folder : "en");
}

QString wordOf(const panel_words::Language& language, panel_words::Word word) {
    // The Word enum value is used as the index into the language's word table.
    return QString::fromUtf8(language.words[size_t(word)]);
}

// Every translated picture, by its language (an index into the table) and
// its file.
void addTranslatedPictures() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    // Index 0, English, is skipped. For every other language, each distinct file among the places
    // gets one row, in the order the file first appears, named by folder and file.
    for (size_t i = 1; i < panel_words::languages.size(); ++i) {
        QStringList files;
        for (const panel_words::Place& place : panel_words::places)
            if (!files.contains(QString::fromLatin1(place.file)))
                files << QString::fromLatin1(place.file);
        for (const QString& file : files)
            QTest::addRow("%s %s", panel_words::languages[i].folder, qPrintable(file))
                << int(i) << file;
    }
}

// The first pixel where the two pictures differ inside `area`, or none.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, const QRegion& area) {
    // The region is scanned rectangle by rectangle, row by row, so the point returned is the first
    // one in that order, not necessarily the top-left one.
    for (const QRect& rect : area)
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    return QPoint(x, y);
    return std::nullopt;
}

QString where(const std::optional<QPoint>& pixel) {
    return pixel ? QStringLiteral("differs at %1,%2").arg(pixel->x()).arg(pixel->y()) : QString();
}

// The outermost pixels of a room, which no word may reach.
QRegion rim(const QRect& room) {
    // This is a one-pixel border: a 10x5 room minus its 8x3 inside leaves 50 - 24 = 26 pixels.
    return QRegion(room).subtracted(room.adjusted(1, 1, -1, -1));
}

} // namespace

void TestPanelPictures::onlyTheWordsDiffer_data() {
    addTranslatedPictures();
}

void TestPanelPictures::onlyTheWordsDiffer() {
    QFETCH(int, language);
    QFETCH(QString, file);
    // The English picture and the translated one must have the same size, and every pixel outside
    // this file's rooms must match exactly.
    const QImage original = picture({}, file);
    const QImage translated = picture(languageName(panel_words::languages[size_t(language)]), file);
    QVERIFY(!original.isNull() && !translated.isNull());
    QCOMPARE(translated.size(), original.size());
    QRegion outside(original.rect());
    for (const panel_words::Place& place : panel_words::places)
        if (file == QLatin1String(place.file))
            outside -= place.room;
    const auto difference = firstDifference(original, translated, outside);
    QVERIFY2(!difference, qPrintable(where(difference)));
}

void TestPanelPictures::wordsStayInsideTheirRooms_data() {
    addTranslatedPictures();
}

// A word that ran over its room, or into its neighbour's, would change the
// room's rim, which the English word leaves clear. A word of its own changes
// its room's inside: it was drawn.
void TestPanelPictures::wordsStayInsideTheirRooms() {
    QFETCH(int, language);
    QFETCH(QString, file);
    const panel_words::Language& words = panel_words::languages[size_t(language)];
    const QImage original = picture({}, file), translated = picture(languageName(words), file);
    QVERIFY(!original.isNull() && !translated.isNull());
    for (const panel_words::Place& place : panel_words::places) {
        if (file != QLatin1String(place.file))
            continue;
        const QString word = wordOf(words, place.word);
        const auto difference = firstDifference(original, translated, rim(place.room));
        QVERIFY2(!difference, qPrintable(word + QStringLiteral(": ") + where(difference)));
        // A room only has to change when the translated word differs from the English word; a word
        // spelled the same may leave the pixels untouched.
        if (word != wordOf(english, place.word))
            QVERIFY2(firstDifference(original, translated, place.room),
                     qPrintable(word + QStringLiteral(": not drawn")));
    }
}

// The folder column is the subfolder whose pictures must appear. An empty folder means the
// top-level English pictures, used for English, for Portuguese of Portugal and for the C locale.
void TestPanelPictures::windowShowsItsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("folder");
    QTest::newRow("German") << "de_DE"
                            << "de";
    QTest::newRow("French in Canada") << "fr_CA"
                                      << "fr";
    QTest::newRow("Spanish in Mexico") << "es_MX"
                                       << "es";
    QTest::newRow("Italian") << "it_IT"
                             << "it";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR";
    QTest::newRow("English as drawn") << "en_US"
                                      << "";
    QTest::newRow("Portuguese of Portugal, not drawn") << "pt_PT"
                                                       << "";
    QTest::newRow("no language at all") << "C"
                                        << "";
}

// Read back from the window: the run key whole, and the backdrop's words
// where no control covers them.
void TestPanelPictures::windowShowsItsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, folder);
    // The window searches only the test resource directory, with the language folders the locale
    // yields. Its message sink discards every line.
    panel::frmMain window(std::make_unique<CountingSound>(), new Menu,
                          std::make_shared<panel::ResourceFolders>(
                              QStringList{resources.path()}, [](const QString&) {},
                              panel::languageFolders(QLocale(locale))));
    window.Event_Open();

    const QImage run = window.btnRun1()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grabbed Run key must equal the expected folder's play_on picture pixel for pixel.
    QCOMPARE(run, picture(folder, QStringLiteral("play_on.gif")));

    auto* backdrop = window.findChild<panel::Canvas*>(QStringLiteral("bkgrnd"));
    QVERIFY(backdrop);
    const QImage shown = backdrop->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = picture(folder, QStringLiteral("bkgrnd.gif"));
    QRegion words;
    // Only the backdrop's word rooms are compared, leaving out the Version word's room.
    for (const panel_words::Place& place : panel_words::places)
        if (place.file == QLatin1String("bkgrnd.gif") && place.word != panel_words::Version)
            words += place.room;
    const auto difference = firstDifference(shown, expected, words);
    QVERIFY2(!difference, qPrintable(where(difference)));
}

void TestPanelPictures::screenReaderSaysWhatTheKeysShow_data() {
    QTest::addColumn<int>("language");
    // Every language gets a row, English included.
    for (size_t i = 0; i < panel_words::languages.size(); ++i)
        QTest::newRow(qPrintable(languageName(panel_words::languages[i]))) << int(i);
}

// The keys and the program's heading are named as the pictures letter them.
void TestPanelPictures::screenReaderSaysWhatTheKeysShow() {
    QFETCH(int, language);
    const panel_words::Language& words = panel_words::languages[size_t(language)];
    const Translators translators{QLocale(languageName(words))};
    // A translated language without loaded translations is skipped; English has an empty folder
    // and is always checked.
    if (*words.folder && !translators.translated())
        QSKIP("the window's texts are not yet translated into this language");
    const std::pair<panel_words::Word, QString> named[] = {
        {panel_words::Run, QCoreApplication::translate("Accessible", "Run")},
        {panel_words::Step, QCoreApplication::translate("Accessible", "Step")},
        {panel_words::Reset, QCoreApplication::translate("Accessible", "Reset")},
        {panel_words::Program, QCoreApplication::translate("panel::PanelAccessibility", "Program")},
    };
    // Each accessible name, upper-cased, must equal the word the pictures letter for that key.
    for (const auto& [word, name] : named)
        QCOMPARE(name.toUpper(), wordOf(words, word));
}

PELMORA_GUI_TEST_MAIN(TestPanelPictures)
#include "tst_panel_pictures.moc"
