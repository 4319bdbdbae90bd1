#include "progress_bar.h"

#include <QByteArray>

namespace cli {

namespace {

constexpr int BarWidth = 40;
constexpr qint64 QuietMilliseconds = 1000;

} // namespace

ProgressBar::ProgressBar(std::FILE* terminal, bool enabled)
    : terminal_(terminal), enabled_(enabled) {
    clock_.start();
}

ProgressBar::~ProgressBar() {
    finish();
}

void ProgressBar::update(int64_t done, int64_t total) {
    if (!enabled_ || total <= 0 || clock_.elapsed() < QuietMilliseconds)
        return;
    const int filled = int(done * BarWidth / total);
    const QByteArray line = "\r[" + QByteArray(filled, '#') + QByteArray(BarWidth - filled, '.') +
                            "] " + QByteArray::number(done * 100 / total) + "% of " +
                            QByteArray::number(total) + " runs";
    std::fputs(line.constData(), terminal_);
    std::fflush(terminal_);
    drawn_ = true;
}

void ProgressBar::finish() {
    if (!drawn_)
        return;
    std::fputs("\r\x1b[K", terminal_);
    std::fflush(terminal_);
    drawn_ = false;
}

} // namespace cli
