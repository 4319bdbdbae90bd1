// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_files.h"
#include "file_dialogs.h"
#include "program_source.h"
#include "widget_benchmarks.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

class NoDialogs : public documents::FileDialogs {
public:
    QString getOpenFileName(QWidget*, const QString&) override { return {}; }
    QString getSaveFileName(QWidget*, const QString&, const QString&) override { return {}; }
};

// A program file of about 1 MB with CR LF line ends, the form that costs the
// most to write back.
QByteArray megabyteProgram() {
    QByteArray bytes;
    for (int line = 0; bytes.size() < 1024 * 1024; ++line)
        bytes += QByteArray::number(line % 255 + 1) + " INC 3 " +
                 QByteArray::number(line % 254 + 2) + "   # caf\xc3\xa9, one more step\r\n";
    return bytes;
}

// The main window as the commands see it, on screen, with a 1 MB file.
struct Document {
    Document() : pane(new QPlainTextEdit(&window)), files({window, *pane, dirty}, dialogs) {
        window.setCentralWidget(pane);
        window.resize(600, 435);
        window.show();
        QObject::connect(pane, &QPlainTextEdit::textChanged, [this] { dirty = true; });
        QFile file(path("program.plm"));
        file.open(QIODevice::WriteOnly);
        file.write(megabyteProgram());
    }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
    QMainWindow window;
    QPlainTextEdit* pane;
    bool dirty = false;
    NoDialogs dialogs;
    documents::DocumentFiles files;
};

// Opening, up to the pane drawn with the new text.
void BM_OpenFile(benchmark::State& state) {
    Document doc;
    for (auto _ : state) {
        doc.files.OpenFile(doc.path("program.plm"));
        doc.window.repaint();
    }
    state.SetBytesProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_OpenFile)->Unit(benchmark::kMillisecond);

// Saving after an edit: the text is encoded again.
void BM_SaveChangedFile(benchmark::State& state) {
    Document doc;
    doc.files.OpenFile(doc.path("program.plm"));
    for (auto _ : state) {
        state.PauseTiming();
        doc.pane->textCursor().insertText(QStringLiteral("#"));
        state.ResumeTiming();
        doc.files.SaveFileAs(doc.path("saved.plm"));
    }
    state.SetBytesProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_SaveChangedFile)->Unit(benchmark::kMillisecond);

// Saving an unchanged text: the bytes that were read go back.
void BM_SaveUnchangedFile(benchmark::State& state) {
    Document doc;
    doc.files.OpenFile(doc.path("program.plm"));
    for (auto _ : state)
        doc.files.SaveFileAs(doc.path("saved.plm"));
    state.SetBytesProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_SaveUnchangedFile)->Unit(benchmark::kMillisecond);

// A file of one line: refused at the full 16 MB, laid out in the pane at
// the longest line allowed.
void BM_OpenOneLineFile(benchmark::State& state) {
    Document doc;
    doc.pane->setLineWrapMode(QPlainTextEdit::NoWrap); // as the program pane
    const auto length = qsizetype(state.range(0));
    QFile file(doc.path("line.plm"));
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(length, '#'));
    file.close();
    // The refusal's message is answered as soon as it shows.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start(1);
    for (auto _ : state) {
        doc.files.OpenFile(doc.path("line.plm"));
        doc.window.repaint();
    }
    state.SetBytesProcessed(state.iterations() * length);
}
BENCHMARK(BM_OpenOneLineFile)
    ->Arg(pelmora::MaxProgramLineChars)
    ->Arg(pelmora::MaxProgramBytes)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return runWidgetBenchmarks(argc, argv);
}
