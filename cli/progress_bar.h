// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <csignal>
#include <cstdint>
#include <cstdio>

namespace cli {

// A bar on a terminal for runs that take more than a second; draws nothing
// when disabled or before that second has passed. While it is shown, Ctrl+C
// clears its line before the program ends.
class ProgressBar {
public:
    ProgressBar(std::FILE* terminal, bool enabled);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void update(int64_t done, int64_t total);
    // Erases the bar, if it was drawn.
    void finish();

private:
    std::FILE* terminal_;
    bool enabled_;
    bool drawn_ = false;
    QElapsedTimer clock_;
    struct sigaction previousInterrupt_ {};
    struct sigaction previousTerminate_ {};
};

} // namespace cli
