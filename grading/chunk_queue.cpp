// SPDX-License-Identifier: GPL-3.0-or-later
#include "chunk_queue.h"

namespace grading {

ChunkQueue::ChunkQueue(int64_t programs, int64_t chunksEach)
    : programs_(programs), chunksEach_(chunksEach),
      nextChunk_(std::make_unique<std::atomic<int64_t>[]>(size_t(programs))) {}

void ChunkQueue::skip(int64_t program) {
    nextChunk_[size_t(program)] = chunksEach_;
}

std::optional<ChunkQueue::Chunk> ChunkQueue::claim(int64_t program) {
    const int64_t k = nextChunk_[size_t(program)]++;
    if (k >= chunksEach_)
        return std::nullopt;
    return Chunk{program, k};
}

std::optional<int64_t> ChunkQueue::mostLeft() const {
    std::optional<int64_t> best;
    int64_t bestLeft = 0;
    for (int64_t p = 0; p < programs_; ++p)
        if (const int64_t left = chunksEach_ - nextChunk_[size_t(p)].load(); left > bestLeft) {
            best = p;
            bestLeft = left;
        }
    return best;
}

// A counter only grows, so each pass either hands out a chunk or sees one
// more program run out: the loop ends.
std::optional<ChunkQueue::Chunk> ChunkQueue::next(std::optional<int64_t> current) {
    if (current)
        if (auto c = claim(*current))
            return c;
    for (int64_t p = untaken_++; p < programs_; p = untaken_++)
        if (auto c = claim(p))
            return c;
    while (const auto p = mostLeft())
        if (auto c = claim(*p))
            return c;
    return std::nullopt;
}

} // namespace grading
