// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "results.h"

#include <QStringList>
#include <chrono>
#include <functional>
#include <optional>

namespace grading {

struct CheckedClass {
    std::optional<Results> results;
    QString invalid; // why the exercise cannot be used, when results is empty
};

// Runs the model solution on every case, then every submission file on
// every case, spread over `threads` threads; the results do not depend on
// their number. progress(done, total) is called now and then on the calling
// thread while runs go on. With a timeout, a submission whose cases take
// longer than it from its first case on is stopped and marked timedOut.
CheckedClass checkClass(const Exercise& ex, const QStringList& submissions, int threads,
                        const std::function<void(int64_t, int64_t)>& progress = {},
                        std::chrono::milliseconds timeout = {});

} // namespace grading
