// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

namespace grading {

// Calls work(i) for every i in [0, count) on `threads` threads, in any
// order; while they run, calls tick() on the calling thread about every
// tenth of a second. Returns when every call has returned.
void parallelFor(int64_t count, int threads, const std::function<void(int64_t)>& work,
                 const std::function<void()>& tick = {});
// The same, with work(i, thread) told which of the threads, numbered from 0,
// calls it, so that each can keep what it learns for its later calls.
void parallelFor(int64_t count, int threads, const std::function<void(int64_t, int)>& work,
                 const std::function<void()>& tick = {});

// The threads to use when none are asked for: one per core.
int defaultThreadCount();

} // namespace grading
