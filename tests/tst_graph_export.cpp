// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

// pelmora-run --graph, its drawings opened by the programs that read them.
class TestGraphExport : public QObject {
    Q_OBJECT

private slots:
    void drawingOpensInItsReader_data();
    void drawingOpensInItsReader();
    void failureLeavesFileAlone_data();
    void failureLeavesFileAlone();

private:
    QTemporaryDir dir_;
};

namespace {

// Both paths come from the build; the addition example is the program drawn in every passing row.
const QString Source = QStringLiteral(PELMORA_SOURCE_DIR);
const QString Addition = Source + QStringLiteral("/examples/addition.plm");

struct Ran {
    // Stays -1 when the process does not exit normally.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Ran run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    // A run over 60 seconds aborts the whole test binary, not just the row.
    if (!p.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

Ran graphOf(const QString& program, const QString& file) {
    // Argument order: the option, the drawing's file, then the program.
    return run(QStringLiteral(PELMORA_RUNNER), {QStringLiteral("--graph"), file, program});
}

// What the format's own reader makes of the file: a line that names the
// drawing's parts, or nothing when it cannot read it.
QString readBack(const QString& file, const QString& reader) {
    if (reader == u"svg") {
        QSvgRenderer svg(file);
        // The SVG must parse and hold elements with these three ids.
        const bool parts = svg.elementExists(QStringLiteral("line1")) &&
                           svg.elementExists(QStringLiteral("line3")) &&
                           svg.elementExists(QStringLiteral("start"));
        return svg.isValid() && parts ? QStringLiteral("nodes") : QString();
    }
    if (reader == u"png") {
        const QImage image(file);
        // PNG is only checked for a size over 100 pixels each way.
        return image.width() > 100 && image.height() > 100 ? QStringLiteral("nodes") : QString();
    }
    if (reader == u"pdf") {
        const Ran info = run(QStringLiteral("pdfinfo"), {file});
        // The pattern needs the digit 1 followed by a newline, so a count such as 10 does not
        // match.
        return info.exitCode == 0 &&
                       QString::fromUtf8(info.out).contains(QRegularExpression(u"Pages: +1\\n"_qs))
                   ? "nodes"
                   : "";
    }
    // Any other reader is dot, whose canonical output must show the edge from line1 to line3 and a
    // dashed style.
    const Ran dot = run(QStringLiteral("dot"), {QStringLiteral("-Tcanon"), file});
    return dot.exitCode == 0 && dot.out.contains("line1 -> line3") && dot.out.contains("dashed")
               ? "nodes"
               : "";
}

} // namespace

void TestGraphExport::drawingOpensInItsReader_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reader");

    QTest::newRow("SVG") << "addition.svg"
                         << "svg";
    QTest::newRow("PDF") << "addition.pdf"
                         << "pdf";
    QTest::newRow("PNG") << "addition.png"
                         << "png";
    QTest::newRow("DOT") << "addition.dot"
                         << "dot";
    // The extension's case must not matter.
    QTest::newRow("extension in capitals") << "ADDITION.SVG"
                                           << "svg";
}

void TestGraphExport::drawingOpensInItsReader() {
    QFETCH(QString, name);
    QFETCH(QString, reader);
    const QString file = dir_.filePath(name);
    const Ran r = graphOf(Addition, file);
    // Success must write nothing at all to standard error.
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(readBack(file, reader), QStringLiteral("nodes"));
}

void TestGraphExport::failureLeavesFileAlone_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown extension")
        << Addition << "graph.jpg" << 64
        << "pelmora-run: --graph: 'GRAPH' has no known picture format; name it with .svg, .pdf, "
           ".png or .dot";
    QTest::newRow("no extension") << Addition << "graph" << 64
                                  << "pelmora-run: --graph: 'GRAPH' has no known picture format; "
                                     "name it with .svg, .pdf, .png or .dot";
    // FAULTY is replaced by the path of the faulty program written in the test.
    QTest::newRow("program with a fault") << "FAULTY"
                                          << "graph.svg" << 2 << "Error: Invalid Argument";
    QTest::newRow("folder that does not exist")
        << Addition << "missing/graph.svg" << 74
        << "pelmora-run: cannot write GRAPH: No such file or directory";
    QTest::newRow("name of a folder")
        << Addition << "folder.dot" << 74
        << "pelmora-run: cannot write GRAPH: Filename refers to a directory";
}

// The file named keeps what it held, and the message says why.
void TestGraphExport::failureLeavesFileAlone() {
    QFETCH(QString, program);
    QFETCH(QString, name);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // Made for every row so "folder.dot" names a directory; mkpath succeeds when it already
    // exists.
    QDir(dir_.path()).mkpath(QStringLiteral("folder.dot"));
    const QString faulty = dir_.filePath(QStringLiteral("faulty.plm"));
    QFile f(faulty);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("1 INC 0 5\n2 END\n") > 0);
    f.close();
    const QString file = dir_.filePath(name);
    QFile old(file);
    // Old content is written only where a plain file can exist: not under the missing folder and
    // not at the directory's name.
    if (!name.contains(u'/') && !name.endsWith(u".dot")) {
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        old.close();
    }
    const Ran r = graphOf(program == u"FAULTY" ? faulty : program, file);
    // Only the first line of standard error is compared, with GRAPH replaced by the full path.
    QCOMPARE(QString::fromUtf8(r.err).split(u'\n').first(), message.replace(u"GRAPH"_qs, file));
    QCOMPARE(r.exitCode, exitCode);
    // Where no file could be opened, such as the missing folder, there is nothing to compare.
    if (old.open(QIODevice::ReadOnly))
        QCOMPARE(old.readAll(), QByteArray("old"));
}

QTEST_MAIN(TestGraphExport)
#include "tst_graph_export.moc"
