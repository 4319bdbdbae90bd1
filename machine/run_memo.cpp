// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_memo.h"

namespace pelmora {

const RunMemo::Continuation* RunMemo::find(uint64_t state) const {
    const auto it = known_.constFind(state);
    return it == known_.constEnd() ? nullptr : &*it;
}

void RunMemo::note(uint64_t state, int64_t n) {
    if (qsizetype(noted_.size()) < KeptStates)
        noted_.push_back({state, n, {}});
}

// A run past its last note keeps marking that note's set, which then holds
// everything up to END.
void RunMemo::noteSaturated(int32_t line) {
    if (!noted_.empty())
        noted_.back().saturatedBeforeNext.mark(line);
}

// after: the saturated INCs past the last step the run made. A state goes on
// the same way in every run, so a state known already is known alike. A full
// memo starts afresh: the runs to come are likelier to meet recent paths.
void RunMemo::learn(uint64_t end, int64_t endStep, LineSet after) {
    if (known_.size() + qsizetype(noted_.size()) > KeptStates)
        known_.clear();
    for (auto it = noted_.rbegin(); it != noted_.rend(); ++it) {
        after.add(it->saturatedBeforeNext);
        known_.insert(it->state, Continuation{end, endStep - it->n, after});
    }
    noted_.clear();
}

} // namespace pelmora
