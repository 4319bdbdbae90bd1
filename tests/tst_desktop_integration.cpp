// SPDX-License-Identifier: GPL-3.0-or-later
#include <QImageReader>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The program file type, as the desktop learns it from the installed
// shared-mime-info XML, and the menu entry's ties to it and to the icons.
class TestDesktopIntegration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programFileType_data();
    void programFileType();
    void programFileTypeNamed_data();
    void programFileTypeNamed();
    void desktopEntry();
    void iconSizes_data();
    void iconSizes();
    void scalableIcons_data();
    void scalableIcons();

private:
    // Joins the packaging folder with a relative path, so callers pass paths without a leading
    // slash; "icons/hicolor/16x16/apps/org.pelmora.Pelmora.png" becomes that path under
    // PELMORA_PACKAGING_DIR.
    QString packaging(const QString& path) const {
        return QStringLiteral(PELMORA_PACKAGING_DIR "/") + path;
    }

    // Holds the compiled MIME database. The XDG variables set in initTestCase point into it, so it
    // must live as long as the test object, which removes it when destroyed.
    QTemporaryDir data;
};

// A QSKIP here skips every test function, since QTest treats a skip in initTestCase as skipping
// the whole case. The packaging XML is copied under mime/packages, where update-mime-database
// reads its sources, and is compiled into the mime folder beside it.
void TestDesktopIntegration::initTestCase() {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty())
        QSKIP("update-mime-database is not installed");
    QVERIFY(data.isValid());
    const QString packages = data.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(packaging(QStringLiteral("org.pelmora.Pelmora.mime.xml")),
                        packages + QStringLiteral("/org.pelmora.Pelmora.xml")));
    QProcess update;
    update.start(tool, {data.filePath(QStringLiteral("mime"))});
    QVERIFY(update.waitForFinished());
    // A non-zero exit means the tool rejected the XML, so no lookup below could find the type.
    QCOMPARE(update.exitCode(), 0);
    // The temporary database first, the system's below it for text/plain;
    // set before the first look-up, which reads the folders once.
    qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toUtf8());
    // XDG_DATA_HOME names a folder that is never created, so no per-user definitions take part;
    // /usr/share supplies text/plain, the parent that programFileType checks.
    qputenv("XDG_DATA_DIRS", (data.path() + QStringLiteral(":/usr/share")).toUtf8());
}

// One row has no file on disk, so only the .plm name can decide the type; the other is a real
// example, whose contents the database may read as well.
void TestDesktopIntegration::programFileType_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("name only") << QStringLiteral("homework.plm");
    QTest::newRow("example") << QStringLiteral(PELMORA_EXAMPLES_DIR "/addition.plm");
}

void TestDesktopIntegration::programFileType() {
    QFETCH(QString, file);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    QCOMPARE(type.name(), QStringLiteral("text/x-pelmora"));
    QVERIFY(type.inherits(QStringLiteral("text/plain")));
    QCOMPARE(type.comment(), QStringLiteral("Pelmora program"));
    QCOMPARE(type.iconName(), QStringLiteral("text-x-pelmora"));
}

void TestDesktopIntegration::programFileTypeNamed_data() {
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("comment");
    QTest::newRow("en") << QLocale(QStringLiteral("en_US")) << "Pelmora program";
    QTest::newRow("de") << QLocale(QStringLiteral("de_DE")) << "Pelmora-Programm";
    QTest::newRow("fr") << QLocale(QStringLiteral("fr_FR")) << "Programme Pelmora";
    QTest::newRow("es") << QLocale(QStringLiteral("es_ES")) << "Programa de Pelmora";
    QTest::newRow("it") << QLocale(QStringLiteral("it_IT")) << "Programma Pelmora";
    QTest::newRow("pt_BR") << QLocale(QStringLiteral("pt_BR")) << "Programa do Pelmora";
}

// A file manager names a program file in the desktop's language.
void TestDesktopIntegration::programFileTypeNamed() {
    QFETCH(QLocale, language);
    QFETCH(QString, comment);
    // The default locale is restored before the comparison because QCOMPARE returns from the
    // function on failure, which would leave the changed locale for the rows after it.
    const QLocale before;
    QLocale::setDefault(language);
    // A fresh QMimeDatabase is made after setDefault, so the comment is looked up in the new
    // default locale.
    const QString named =
        QMimeDatabase().mimeTypeForName(QStringLiteral("text/x-pelmora")).comment();
    QLocale::setDefault(before);
    QCOMPARE(named, comment);
}

void TestDesktopIntegration::desktopEntry() {
    // The .desktop file is read as an INI file whose keys sit in the Desktop Entry group; Exec's
    // %f asks the launcher for a single file.
    QSettings entry(packaging(QStringLiteral("org.pelmora.Pelmora.desktop")), QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Exec")).toString(), QStringLiteral("pelmora %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("org.pelmora.Pelmora"));
    // QSettings reads a ;-list as a list.
    QVERIFY(entry.value(QStringLiteral("MimeType"))
                .toStringList()
                .contains(QStringLiteral("text/x-pelmora")));
    QVERIFY(entry.value(QStringLiteral("Categories"))
                .toStringList()
                .contains(QStringLiteral("Education")));
}

void TestDesktopIntegration::iconSizes_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    // Eight sizes times two icons give sixteen rows, each tagged with its path.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        for (const char* icon : {"apps/org.pelmora.Pelmora.png", "mimetypes/text-x-pelmora.png"}) {
            // arg(size) fills both %1 places, so size 16 and the application icon give
            // "icons/hicolor/16x16/apps/org.pelmora.Pelmora.png".
            const QString file = QStringLiteral("icons/hicolor/%1x%1/%2").arg(size).arg(icon);
            QTest::newRow(qPrintable(file)) << file << size;
        }
}

void TestDesktopIntegration::iconSizes() {
    QFETCH(QString, file);
    QFETCH(int, size);
    // size() reads only the image header, so a wrong size fails before the picture is decoded.
    QImageReader reader(packaging(file));
    QCOMPARE(reader.size(), QSize(size, size));
    const QImage icon = reader.read();
    QVERIFY(icon.hasAlphaChannel());
    // A see-through corner: the icon sits on any background.
    QCOMPARE(qAlpha(icon.pixel(0, 0)) < 255 || qAlpha(icon.pixel(size - 1, 0)) < 255, true);
}

void TestDesktopIntegration::scalableIcons_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sameAs");
    // Each scalable drawing is paired with the 256-pixel picture it must match.
    QTest::newRow("application") << "icons/hicolor/scalable/apps/org.pelmora.Pelmora.svg"
                                 << "icons/hicolor/256x256/apps/org.pelmora.Pelmora.png";
    QTest::newRow("program file") << "icons/hicolor/scalable/mimetypes/text-x-pelmora.svg"
                                  << "icons/hicolor/256x256/mimetypes/text-x-pelmora.png";
}

// The scalable icons are the largest drawings as vectors: rendered at that
// size they look as its picture does.
void TestDesktopIntegration::scalableIcons() {
    QFETCH(QString, file);
    QFETCH(QString, sameAs);
    // A missing SVG plugin fails the test rather than skipping it.
    QVERIFY2(QImageReader::supportedImageFormats().contains("svg"), "Qt's SVG plugin is missing");
    QImageReader reader(packaging(file));
    QCOMPARE(reader.format(), QByteArray("svg"));
    // The drawing is rendered at 256 by 256, the size of its raster counterpart. Both images are
    // brought to ARGB32 so pixel values compare channel by channel.
    reader.setScaledSize(QSize(256, 256));
    const QImage drawn = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!drawn.isNull(), qPrintable(reader.errorString()));
    const QImage picture = QImage(packaging(sameAs)).convertToFormat(QImage::Format_ARGB32);
    // Compared in blocks of 16 pixels, where edge smoothing averages out.
    const auto blocks = [](const QImage& image) {
        // Smooth scaling to 16 by 16 averages each 16-by-16 square of the 256-pixel image into one
        // pixel.
        return image.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = blocks(drawn), b = blocks(picture);
    int differing = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // delta sums the four channel differences and runs from 0 to 1020. A block counts as
            // differing only above 48, so a difference of 12 in every channel, exactly 48, still
            // passes.
            const int delta = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                              std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            differing += delta > 48 ? 1 : 0;
        }
    // At most 8 of the 256 blocks may differ; on failure the count is printed.
    QVERIFY2(differing <= 8, qPrintable(QString::number(differing)));
}

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktop_integration.moc"
