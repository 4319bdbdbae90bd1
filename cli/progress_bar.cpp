// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress_bar.h"

#include <QByteArray>
#include <atomic>
#include <csignal>
#include <unistd.h>

namespace cli {

namespace {

constexpr int BarWidth = 40;
constexpr qint64 QuietMilliseconds = 1000;
constexpr char ClearLine[] = "\r\x1b[K";

// The descriptor a bar is drawn on, or -1; read by the interrupt handler,
// which can reach nothing else.
std::atomic<int> barShownOn{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Ctrl+C (or a termination request) while a bar is shown: the line is
// cleared, then the signal ends the program as it would have, so that the
// shell sees an interrupted program (130 for Ctrl+C).
extern "C" void clearBarAndStop(int signal) {
    if (const int fd = barShownOn.load(); fd >= 0) {
        const ssize_t written = ::write(fd, ClearLine, sizeof ClearLine - 1);
        static_cast<void>(written);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

ProgressBar::ProgressBar(std::FILE* terminal, bool enabled)
    : terminal_(terminal), enabled_(enabled) {
    clock_.start();
    if (!enabled_)
        return;
    struct sigaction clear {};
    clear.sa_handler = clearBarAndStop;
    sigemptyset(&clear.sa_mask);
    sigaction(SIGINT, &clear, &previousInterrupt_);
    sigaction(SIGTERM, &clear, &previousTerminate_);
}

ProgressBar::~ProgressBar() {
    finish();
    if (!enabled_)
        return;
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

void ProgressBar::update(int64_t done, int64_t total) {
    if (!enabled_ || total <= 0 || clock_.elapsed() < QuietMilliseconds)
        return;
    const int filled = int(done * BarWidth / total);
    const QByteArray line = "\r[" + QByteArray(filled, '#') + QByteArray(BarWidth - filled, '.') +
                            "] " + QByteArray::number(done * 100 / total) + "% of " +
                            QByteArray::number(total) + " runs";
    // Known before the first character shows, so that an interrupt at any
    // point of the drawing clears it.
    barShownOn = fileno(terminal_);
    drawn_ = true;
    std::fputs(line.constData(), terminal_);
    std::fflush(terminal_);
}

void ProgressBar::finish() {
    if (!drawn_)
        return;
    barShownOn = -1;
    std::fputs(ClearLine, terminal_);
    std::fflush(terminal_);
    drawn_ = false;
}

} // namespace cli
