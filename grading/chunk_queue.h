// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace grading {

// The chunks of many programs' cases, handed out to threads. A thread takes
// a program no other has started and runs its chunks in turn, so that what
// its runs learn of the program serves every case of it, and no other
// thread learns it again; a thread that finds every program started helps
// with the one that has the most chunks left, so that every thread works to
// the end. Safe to call from any number of threads at once.
class ChunkQueue {
public:
    struct Chunk {
        int64_t program = 0;
        int64_t chunk = 0;
    };

    ChunkQueue(int64_t programs, int64_t chunksEach);

    // Every chunk of the program counts as handed out already.
    void skip(int64_t program);
    // The next chunk for a thread that last ran one of `current` (none at
    // first), or nothing when every chunk has been handed out.
    std::optional<Chunk> next(std::optional<int64_t> current);

private:
    std::optional<Chunk> claim(int64_t program);
    std::optional<int64_t> mostLeft() const;

    int64_t programs_;
    int64_t chunksEach_;
    std::atomic<int64_t> untaken_{0};
    std::unique_ptr<std::atomic<int64_t>[]> nextChunk_;
};

} // namespace grading
