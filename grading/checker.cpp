// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker.h"

#include "chunk_queue.h"
#include "file_format.h"
#include "file_names.h"
#include "loading.h"
#include "parallel.h"
#include "program_analysis.h"
#include "program_file.h"
#include "run_to_end.h"
#include "same_program.h"
#include "solution_fault.h"
#include "tally.h"
#include "wording.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <optional>

namespace grading {

namespace {

// Cases run together by one thread.
constexpr int64_t ChunkSize = 256;

struct Loaded {
    pelmora::State program;
    std::optional<pelmora::RunEngine> engine; // empty when the program has a fault
    QString fault;
    int32_t faultLine = 0;
};

Loaded loadProgram(const QString& text) {
    pelmora::LoadedProgram l = pelmora::loadProgramText(text);
    if (!l.fault.isEmpty())
        return {{}, std::nullopt, l.fault, l.faultLine};
    Loaded loaded{std::move(l.program), std::nullopt, {}, 0};
    loaded.engine.emplace(loaded.program);
    return loaded;
}

// Loads the file, and keeps in form what the same-program search compares,
// from the very bytes checked: the name may be shown otherwise than stored.
Loaded loadFile(const QString& name, QString& form) {
    QString reason;
    const auto bytes = readRegularFile(name, reason);
    if (!bytes)
        return {{}, std::nullopt, QStringLiteral("cannot read: ") + reason, 0};
    const QString text = pelmora::programText(*bytes);
    form = sameProgramForm(text);
    return loadProgram(text);
}

pelmora::RunResult runCase(const Loaded& program, const Case& c, int64_t maxSteps) {
    return program.engine->run(c.start, maxSteps);
}

pelmora::RunResult runCase(const Loaded& program, const Case& c, int64_t maxSteps,
                           pelmora::RunMemo& memo) {
    return program.engine->run(c.start, maxSteps, memo);
}

bool sameCompared(const Case& c, const Registers& got) {
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r)
        if ((c.compared & maskOf(r)) && got[r] != c.expected[r])
            return false;
    return true;
}

int64_t chunks(int64_t cases) {
    return (cases + ChunkSize - 1) / ChunkSize;
}

// Calls each(i, case i) for every case of chunk k.
template <class F> void forChunk(int64_t k, const CaseList& cases, F each) {
    cases.forEach(k * ChunkSize, std::min(cases.size(), (k + 1) * ChunkSize), each);
}

Outcome outcomeOf(const pelmora::RunResult& run) {
    switch (run.end) {
    case pelmora::RunEnd::Endless:
        return Outcome::Endless;
    case pelmora::RunEnd::StepLimit:
        return Outcome::StepLimit;
    case pelmora::RunEnd::Halted:
        break;
    }
    return Outcome::Pass;
}

// What each thread's runs of the program it last ran have learnt: a thread
// that runs chunks of one program one after another goes on from what the
// chunks before learnt, whatever order the inputs vary in.
class ThreadMemos {
public:
    explicit ThreadMemos(int threads) : slots_(size_t(std::max(threads, 1))) {}

    pelmora::RunMemo& of(int thread, size_t program) {
        Slot& slot = slots_[size_t(thread)];
        if (slot.program != program) {
            slot.program = program;
            slot.memo = {};
        }
        return slot.memo;
    }

private:
    struct Slot {
        size_t program = SIZE_MAX;
        pelmora::RunMemo memo;
    };
    std::vector<Slot> slots_;
};

// Per case, what the model solution's run came to: the solution's alone,
// so this grows with the cases but not with the class.
struct SolutionRuns {
    explicit SolutionRuns(size_t cases) : outcomes(cases), steps(cases), saturated(cases) {}
    std::vector<Outcome> outcomes;
    std::vector<int64_t> steps;
    std::vector<uint8_t> saturated; // some INC met a full register
};

class Checker {
public:
    Checker(const Exercise& ex, int threads, const std::function<void(int64_t, int64_t)>& progress,
            std::chrono::milliseconds timeout)
        : ex_(ex), threads_(threads), progress_(progress), timeout_(timeout) {}

    CheckedClass check(const QStringList& files) {
        Results r;
        r.exercise = ex_;
        r.cases = CaseList(ex_);
        r.domainCases = domainCaseCount(ex_);
        domainCases_ = r.domainCases;
        cases_ = &r.cases;
        total_ = r.cases.size() * (1 + files.size());
        if (QString invalid = runSolution(r); !invalid.isEmpty())
            return {std::nullopt, invalid};
        r.submissions.resize(size_t(files.size()));
        std::vector<Loaded> loaded(size_t(files.size()));
        parallelFor(files.size(), threads_, [&](int64_t s) {
            SubmissionResult& result = r.submissions[size_t(s)];
            loaded[size_t(s)] = loadFile(files[s], result.form);
            result.file = pelmora::shownFileName(files[s]);
            result.path = files[s];
        });
        runSubmissions(loaded, r);
        return {std::move(r), {}};
    }

private:
    // Runs chunk k of the model solution, and keeps what it gives as the
    // expected values of the cases whose teacher gave none.
    void runSolutionChunk(const Loaded& program, int64_t k, SolutionRuns& runs, CaseList& cases,
                          pelmora::RunMemo& memo) {
        forChunk(k, cases, [&](int64_t i, const Case& c) {
            const pelmora::RunResult run = runCase(program, c, ex_.maxSteps, memo);
            runs.steps[size_t(i)] = run.steps;
            runs.saturated[size_t(i)] = !run.saturatedIncLines.empty();
            runs.outcomes[size_t(i)] = outcomeOf(run);
            if (run.end == pelmora::RunEnd::Halted && !c.expectedGiven)
                cases.setExpected(i, run.registers);
        });
        done_ += std::min(ChunkSize, cases.size() - k * ChunkSize);
    }

    // Runs chunk k of submission s: a tally of its own, merged after. Cases
    // past the submission's time limit are skipped.
    Tally runSubmissionChunk(const Loaded& program, int64_t k, size_t s, pelmora::RunMemo& memo) {
        const CaseList& cases = *cases_;
        Tally chunk(domainCases_, cases.size() - domainCases_);
        forChunk(k, cases, [&](int64_t i, const Case& c) {
            if (overTime(s))
                return;
            const pelmora::RunResult run = runCase(program, c, ex_.maxSteps, memo);
            Outcome o = outcomeOf(run);
            if (o == Outcome::Pass && !sameCompared(c, run.registers))
                o = Outcome::Wrong;
            const bool saturated = !run.saturatedIncLines.empty() && !solutionSaturated_[size_t(i)];
            chunk.add(i, o, {run.steps, solutionSteps_[size_t(i)]}, saturated);
        });
        return chunk;
    }

    // Fills in the expected values; answers why the exercise is invalid, if it is.
    QString runSolution(Results& r) {
        const Loaded model = loadProgram(ex_.solutionText);
        if (!model.fault.isEmpty())
            return solutionFaultText(ex_, model.fault, model.faultLine);
        const int64_t cases = r.cases.size();
        SolutionRuns runs{size_t(cases)};
        ThreadMemos memos(threads_);
        parallelFor(
            chunks(cases), threads_,
            [&](int64_t k, int thread) {
                runSolutionChunk(model, k, runs, r.cases, memos.of(thread, 0));
            },
            [&] { tick(); });
        for (int64_t i = 0; i < cases; ++i)
            if (QString why = solutionFault(model, r, runs, i); !why.isEmpty())
                return why;
        solutionSaturated_ = std::move(runs.saturated);
        int64_t sum = 0;
        for (int64_t s : runs.steps)
            sum += s;
        r.solutionAverageSteps = double(sum) / double(cases);
        r.solutionWorstSteps = *std::max_element(runs.steps.begin(), runs.steps.end());
        solutionSteps_ = std::move(runs.steps);
        return {};
    }

    QString solutionFault(const Loaded& model, const Results& r, const SolutionRuns& runs,
                          int64_t i) const {
        const Outcome outcome = runs.outcomes[size_t(i)];
        // The model's own answers on the input domain: nothing to compare.
        if (outcome == Outcome::Pass && i < r.domainCases)
            return {};
        const Case c = r.cases[i];
        if (outcome == Outcome::Pass && !c.expectedGiven)
            return {};
        const QString input = describeInput(ex_, c);
        if (outcome == Outcome::Endless)
            return QStringLiteral("%1: the model solution never halts on %2: %3")
                .arg(ex_.file, input, repetitionText(details(model, i, Outcome::Endless)));
        if (outcome == Outcome::StepLimit)
            return QStringLiteral("%1: the model solution reaches %2 on %3")
                .arg(ex_.file, pelmora::theStepLimitOf(ex_.maxSteps), input);
        const pelmora::RunResult run = runCase(model, c, ex_.maxSteps);
        if (sameCompared(c, run.registers))
            return {};
        return QStringLiteral("%1: the model solution gives %2 on %3, but the case expects %4")
            .arg(ex_.file, describeCompared(c.compared, run.registers), input,
                 describeCompared(c.compared, c.expected));
    }

    // Runs case i again to keep what the student needs to see.
    Counterexample details(const Loaded& program, int64_t i, Outcome outcome) const {
        const pelmora::RunResult run = runCase(program, (*cases_)[i], ex_.maxSteps);
        return {i, outcome, run.registers, run.steps, run.cycleLength, run.cycleLines};
    }

    // Each thread runs the chunks of a submission of its own in turn, and
    // helps with the others' once none is left untaken (ChunkQueue), so
    // that both cores work to the end and a submission is mostly learnt by
    // one thread. Each thread adds its chunks of a submission to a tally and
    // a time of its own, merged per submission after: what is kept grows
    // with the class, not with the cases.
    void runSubmissions(const std::vector<Loaded>& loaded, Results& r) {
        const auto threads = size_t(std::max(threads_, 1));
        const int64_t explicitCases = r.cases.size() - r.domainCases;
        std::vector<Tally> parts(loaded.size() * threads, Tally(r.domainCases, explicitCases));
        std::vector<int64_t> partNanoseconds(parts.size());
        clocks_ = std::vector<SubmissionClock>(loaded.size());
        ChunkQueue queue(int64_t(loaded.size()), chunks(r.cases.size()));
        for (size_t s = 0; s < loaded.size(); ++s)
            if (!loaded[s].engine) {
                queue.skip(int64_t(s));
                done_ += r.cases.size();
            }
        ThreadMemos memos(threads_);
        parallelFor(
            int64_t(threads), threads_,
            [&](int64_t, int thread) {
                std::optional<int64_t> current;
                while (const auto c = queue.next(current)) {
                    current = c->program;
                    const auto s = size_t(c->program);
                    QElapsedTimer timer;
                    timer.start();
                    const size_t part = s * threads + size_t(thread);
                    parts[part].merge(
                        runSubmissionChunk(loaded[s], c->chunk, s, memos.of(thread, s)));
                    partNanoseconds[part] += timer.nsecsElapsed();
                    done_ += std::min(ChunkSize, r.cases.size() - c->chunk * ChunkSize);
                }
            },
            [&] { tick(); });
        parallelFor(int64_t(loaded.size()), threads_, [&](int64_t s) {
            Tally tally(r.domainCases, explicitCases);
            int64_t nanoseconds = 0;
            for (size_t part = size_t(s) * threads; part < size_t(s + 1) * threads; ++part) {
                tally.merge(parts[part]);
                nanoseconds += partNanoseconds[part];
            }
            SubmissionResult& out = r.submissions[size_t(s)];
            if (clocks_[size_t(s)].late)
                out.timedOut = true;
            else
                summarise(loaded[size_t(s)], tally, r, out);
            out.seconds = double(nanoseconds) / 1e9;
        });
    }

    // Starts the submission's clock at its first case; true once it has run out.
    bool overTime(size_t s) {
        if (timeout_.count() <= 0)
            return false;
        SubmissionClock& c = clocks_[s];
        if (c.late)
            return true;
        using std::chrono::nanoseconds;
        const int64_t now =
            duration_cast<nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        int64_t unset = 0;
        c.start.compare_exchange_strong(unset, now);
        if (now - c.start.load() <= nanoseconds(timeout_).count())
            return false;
        c.late = true;
        return true;
    }

    void summarise(const Loaded& program, const Tally& tally, const Results& r,
                   SubmissionResult& out) const {
        if (!program.engine) {
            out.fault = program.fault;
            return;
        }
        tally.fill(out);
        for (const auto& [i, outcome] : tally.failures())
            out.counterexamples.push_back(details(program, i, outcome));
        if (out.saturatedCase >= 0)
            out.saturatedIncLines = runCase(program, r.cases[out.saturatedCase], ex_.maxSteps)
                                        .saturatedIncLines.lines();
        out.unreachableLines = pelmora::unreachableLines(program.program);
        out.linesThatCannotEnd = pelmora::linesThatCannotEnd(program.program);
    }

    void tick() {
        if (progress_)
            progress_(done_.load(), total_);
    }

    const Exercise& ex_;
    int threads_;
    const std::function<void(int64_t, int64_t)>& progress_;
    std::chrono::milliseconds timeout_;
    struct SubmissionClock {
        std::atomic<int64_t> start{0}; // steady clock ticks at its first case; 0 before
        std::atomic<bool> late{false};
    };
    std::vector<SubmissionClock> clocks_;
    const CaseList* cases_ = nullptr;
    int64_t domainCases_ = 0;
    std::vector<uint8_t> solutionSaturated_;
    std::vector<int64_t> solutionSteps_; // per case, to compare over the cases a program ends
    std::atomic<int64_t> done_{0};
    int64_t total_ = 0;
};

} // namespace

CheckedClass checkClass(const Exercise& ex, const QStringList& submissions, int threads,
                        const std::function<void(int64_t, int64_t)>& progress,
                        std::chrono::milliseconds timeout) {
    return Checker(ex, threads, progress, timeout).check(submissions);
}

} // namespace grading
