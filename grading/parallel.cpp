// SPDX-License-Identifier: GPL-3.0-or-later
#include "parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

namespace grading {

void parallelFor(int64_t count, int threads, const std::function<void(int64_t)>& work,
                 const std::function<void()>& tick) {
    // Adapts the single-argument work by ignoring the thread number.
    parallelFor(
        count, threads, [&](int64_t i, int) { work(i); }, tick);
}

void parallelFor(int64_t count, int threads, const std::function<void(int64_t, int)>& work,
                 const std::function<void()>& tick) {
    std::atomic<int64_t> next{0};
    std::mutex mutex;
    std::condition_variable done;
    // count capped by threads, treating fewer than one thread as one: count 3 with threads 8 gives
    // 3 workers; count 0 gives none, and the wait below ends at once.
    const int workers = int(std::clamp<int64_t>(count, 0, std::max(threads, 1)));
    int running = workers;
    std::vector<std::jthread> pool;
    // Workers are born with Ctrl+C and termination requests blocked, so
    // those reach this thread: a handler that clears the progress line then
    // never runs while this thread draws it.
    sigset_t stops;
    sigset_t previous;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // New threads inherit this mask, so it is set just before the workers are created and restored
    // just after.
    pthread_sigmask(SIG_BLOCK, &stops, &previous);
    for (int t = 0; t < workers; ++t)
        pool.emplace_back([&, t] {
            // next++ hands each index to exactly one worker; a worker stops at the first index it
            // draws that is past count.
            for (int64_t i = next++; i < count; i = next++)
                work(i, t);
            std::lock_guard lock(mutex);
            if (--running == 0)
                done.notify_one();
        });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    std::unique_lock lock(mutex);
    // The timed wait wakes every 100 ms even without a notify so that tick can run; the lock is
    // dropped around tick so finishing workers are not held up. The jthreads join when pool goes
    // out of scope.
    while (!done.wait_for(lock, std::chrono::milliseconds(100), [&] { return running == 0; }))
        if (tick) {
            lock.unlock();
            tick();
            lock.lock();
        }
}

int defaultThreadCount() {
    // hardware_concurrency may return 0 when unknown, hence at least 1.
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace grading
