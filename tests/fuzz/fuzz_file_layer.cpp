// SPDX-License-Identifier: GPL-3.0-or-later
// Opens any bytes as a program file through the File commands, then checks
// that saving it unchanged gives back the same bytes, and that a text edited
// and saved reopens as exactly that text.

#include "document_files.h"
#include "file_dialogs.h"
#include "fuzz_check.h"
#include "pane_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <cstdint>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

namespace {

// The File commands here only ever name their files themselves.
class NoDialogs : public documents::FileDialogs {
public:
    QString getOpenFileName(QWidget*, const QString&) override { return QString(); }
    QString getSaveFileName(QWidget*, const QString&, const QString&) override { return QString(); }
};

struct Window {
    QMainWindow window;
    QPlainTextEdit* pane = new QPlainTextEdit(&window);
    bool dirty = false;
    NoDialogs dialogs;
    documents::DocumentFiles files{documents::Host{window, *pane, dirty}, dialogs};
};

QByteArray contents(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// Made once: a window per input would cost more than the input's own work.
QTemporaryDir* folder = nullptr;
Window* window = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    // Saving syncs the file to disk; memory is far quicker where there is one.
    const QString shared = QStringLiteral("/dev/shm");
    folder = QFileInfo(shared).isWritable() ? new QTemporaryDir(shared + "/fuzz_file_layer-XXXXXX")
                                            : new QTemporaryDir;
    window = new Window;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const int from = input.ConsumeIntegral<uint16_t>();
    const int removed = input.ConsumeIntegral<uint8_t>();
    const QString typed = QString::fromStdString(input.ConsumeRandomLengthString(8));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray bytes(rest.data(), qsizetype(rest.size()));

    const QString opened = folder->filePath(QStringLiteral("opened.plm"));
    const QString saved = folder->filePath(QStringLiteral("saved.plm"));
    {
        QFile file(opened);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }

    Window& w = *window;
    FUZZ_CHECK(w.files.OpenFile(opened));
    FUZZ_CHECK(w.files.SaveFileAs(saved));
    FUZZ_CHECK(contents(saved) == bytes);

    QTextCursor cursor = w.pane->textCursor();
    cursor.movePosition(QTextCursor::End);
    const int end = cursor.position();
    cursor.setPosition(std::min(from, end));
    cursor.setPosition(std::min(from + removed, end), QTextCursor::KeepAnchor);
    cursor.insertText(typed);
    const QString edited = documents::paneText(*w.pane);
    FUZZ_CHECK(w.files.SaveFileAs(saved));

    w.pane->clear();
    FUZZ_CHECK(w.files.OpenFile(saved));
    FUZZ_CHECK(documents::paneText(*w.pane) == edited);
    return 0;
}
