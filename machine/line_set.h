// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "state.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pelmora {

// A set of program lines, one bit each.
class LineSet {
public:
    void mark(int32_t line) { bits_[std::size_t(line) / 64] |= bit(line); }
    void flip(int32_t line) { bits_[std::size_t(line) / 64] ^= bit(line); }
    bool contains(int32_t line) const { return (bits_[std::size_t(line) / 64] & bit(line)) != 0; }
    bool empty() const {
        for (const uint64_t word : bits_)
            if (word != 0)
                return false;
        return true;
    }
    void add(const LineSet& other) {
        for (std::size_t i = 0; i < bits_.size(); ++i)
            bits_[i] |= other.bits_[i];
    }
    bool operator==(const LineSet&) const = default;
    std::vector<int32_t> lines() const {
        std::vector<int32_t> lines;
        for (std::size_t i = 0; i < bits_.size(); ++i)
            for (uint64_t rest = bits_[i]; rest != 0; rest &= rest - 1)
                lines.push_back(int32_t(i * 64) + std::countr_zero(rest));
        return lines;
    }

private:
    static uint64_t bit(int32_t line) { return uint64_t(1) << (line % 64); }

    std::array<uint64_t, LineCount / 64> bits_{};
};

} // namespace pelmora
