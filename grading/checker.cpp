#include "checker.h"

#include "file_names.h"
#include "headless_display.h"
#include "loading.h"
#include "parallel.h"
#include "program_analysis.h"
#include "program_file.h"
#include "run_to_end.h"
#include "solution_fault.h"
#include "tally.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <mutex>

namespace grading {

namespace {

// Cases run together by one thread, on one copy of the loaded program.
constexpr int64_t ChunkSize = 256;

struct Loaded {
    Machine machine;
    QString fault;
    int32_t faultLine = 0;
};

Loaded loadProgram(const QString& text) {
    Loaded l;
    pelmora::openMachine(l.machine);
    pelmora::HeadlessDisplay display(l.machine.pelmora, text);
    if (!pelmora::loadProgram(l.machine, display)) {
        l.fault = display.status();
        l.faultLine = display.faultLine();
    }
    return l;
}

Loaded loadFile(const QString& name) {
    QString reason;
    const auto bytes = readRegularFile(name, reason);
    if (!bytes)
        return {{}, QStringLiteral("cannot read: ") + reason};
    return loadProgram(programFileText(*bytes));
}

// Runs the loaded program on one case; m keeps its program between calls.
pelmora::RunResult runCase(Machine& m, const Case& c, int64_t maxSteps) {
    m.pelmora.Register = c.start;
    pelmora::HeadlessDisplay display(m.pelmora, QString());
    return pelmora::runToEnd(m, display, maxSteps);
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

// Calls each(caseIndex) for every case of chunk k.
template <class F> void forChunk(int64_t k, int64_t cases, F each) {
    const int64_t end = std::min(cases, (k + 1) * ChunkSize);
    for (int64_t i = k * ChunkSize; i < end; ++i)
        each(i);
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
    Checker(const Exercise& ex, int threads, const std::function<void(int64_t, int64_t)>& progress)
        : ex_(ex), threads_(threads), progress_(progress) {}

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
            loaded[size_t(s)] = loadFile(files[s]);
            r.submissions[size_t(s)].file = pelmora::shownFileName(files[s]);
        });
        runSubmissions(loaded, r);
        return {std::move(r), {}};
    }

private:
    // Runs chunk k of the model solution, and keeps what it gives as the
    // expected values of the cases whose teacher gave none.
    void runSolutionChunk(const Machine& program, int64_t k, SolutionRuns& runs, CaseList& cases) {
        Machine m = program;
        forChunk(k, cases.size(), [&](int64_t i) {
            const Case c = cases[i];
            const pelmora::RunResult run = runCase(m, c, ex_.maxSteps);
            runs.steps[size_t(i)] = run.steps;
            runs.saturated[size_t(i)] = !run.saturatedIncLines.empty();
            runs.outcomes[size_t(i)] = outcomeOf(run);
            if (run.end == pelmora::RunEnd::Halted && !c.expectedGiven)
                cases.setExpected(i, run.registers);
        });
        done_ += std::min(ChunkSize, cases.size() - k * ChunkSize);
    }

    // Runs chunk k of a submission and adds what it came to to its tally.
    void runSubmissionChunk(const Machine& program, int64_t k, Tally& tally) {
        Machine m = program;
        const CaseList& cases = *cases_;
        Tally chunk(domainCases_, cases.size() - domainCases_);
        forChunk(k, cases.size(), [&](int64_t i) {
            const Case c = cases[i];
            const pelmora::RunResult run = runCase(m, c, ex_.maxSteps);
            Outcome o = outcomeOf(run);
            if (o == Outcome::Pass && !sameCompared(c, run.registers))
                o = Outcome::Wrong;
            const bool saturated = !run.saturatedIncLines.empty() && !solutionSaturated_[size_t(i)];
            chunk.add(i, o, run.steps, saturated);
        });
        {
            std::lock_guard lock(tallyMutex_);
            tally.merge(chunk);
        }
        done_ += std::min(ChunkSize, cases.size() - k * ChunkSize);
    }

    // Fills in the expected values; answers why the exercise is invalid, if it is.
    QString runSolution(Results& r) {
        const Loaded model = loadProgram(ex_.solutionText);
        if (!model.fault.isEmpty())
            return solutionFaultText(ex_, model.fault, model.faultLine);
        const int64_t cases = r.cases.size();
        SolutionRuns runs{size_t(cases)};
        parallelFor(
            chunks(cases), threads_,
            [&](int64_t k) { runSolutionChunk(model.machine, k, runs, r.cases); }, [&] { tick(); });
        for (int64_t i = 0; i < cases; ++i)
            if (QString why = solutionFault(model.machine, r, runs, i); !why.isEmpty())
                return why;
        solutionSaturated_ = std::move(runs.saturated);
        int64_t sum = 0;
        for (int64_t s : runs.steps)
            sum += s;
        r.solutionAverageSteps = double(sum) / double(cases);
        r.solutionWorstSteps = *std::max_element(runs.steps.begin(), runs.steps.end());
        return {};
    }

    QString solutionFault(const Machine& model, const Results& r, const SolutionRuns& runs,
                          int64_t i) {
        const Case c = r.cases[i];
        const QString input = describeInput(ex_, c);
        if (runs.outcomes[size_t(i)] == Outcome::Endless)
            return QStringLiteral("%1: the model solution never halts on %2: %3")
                .arg(ex_.file, input, endlessText(details(model, i, Outcome::Endless)));
        if (runs.outcomes[size_t(i)] == Outcome::StepLimit)
            return QStringLiteral("%1: the model solution reaches the step limit of %2 steps on %3")
                .arg(ex_.file)
                .arg(ex_.maxSteps)
                .arg(input);
        if (!c.expectedGiven)
            return {};
        Machine m = model;
        const pelmora::RunResult run = runCase(m, c, ex_.maxSteps);
        if (sameCompared(c, run.registers))
            return {};
        return QStringLiteral("%1: the model solution gives %2 on %3, but the case expects %4")
            .arg(ex_.file, describeCompared(c.compared, run.registers), input,
                 describeCompared(c.compared, c.expected));
    }

    // Runs case i again to keep what the student needs to see.
    Counterexample details(const Machine& program, int64_t i, Outcome outcome) const {
        Machine m = program;
        const pelmora::RunResult run = runCase(m, (*cases_)[i], ex_.maxSteps);
        return {i, outcome, run.registers, run.steps, run.cycleLength, run.cycleLines};
    }

    void runSubmissions(const std::vector<Loaded>& loaded, Results& r) {
        const int64_t perSubmission = chunks(r.cases.size());
        const int64_t explicitCases = r.cases.size() - r.domainCases;
        std::vector<Tally> tallies(loaded.size(), Tally(r.domainCases, explicitCases));
        for (const Loaded& l : loaded)
            if (!l.fault.isEmpty())
                done_ += r.cases.size();
        std::vector<std::atomic<int64_t>> nanoseconds(loaded.size());
        parallelFor(
            int64_t(loaded.size()) * perSubmission, threads_,
            [&](int64_t task) {
                const auto s = size_t(task / perSubmission);
                if (!loaded[s].fault.isEmpty())
                    return;
                QElapsedTimer timer;
                timer.start();
                runSubmissionChunk(loaded[s].machine, task % perSubmission, tallies[s]);
                nanoseconds[s] += timer.nsecsElapsed();
            },
            [&] { tick(); });
        parallelFor(int64_t(loaded.size()), threads_, [&](int64_t s) {
            summarise(loaded[size_t(s)], tallies[size_t(s)], r, r.submissions[size_t(s)]);
            r.submissions[size_t(s)].seconds = double(nanoseconds[size_t(s)]) / 1e9;
        });
    }

    void summarise(const Loaded& program, const Tally& tally, const Results& r,
                   SubmissionResult& out) const {
        if (!program.fault.isEmpty()) {
            out.fault = program.fault;
            return;
        }
        tally.fill(out);
        for (const auto& [i, outcome] : tally.failures())
            out.counterexamples.push_back(details(program.machine, i, outcome));
        if (out.saturatedCase >= 0) {
            Machine m = program.machine;
            out.saturatedIncLines =
                runCase(m, r.cases[out.saturatedCase], ex_.maxSteps).saturatedIncLines;
        }
        out.unreachableLines = pelmora::unreachableLines(program.machine.pelmora);
        out.linesThatCannotEnd = pelmora::linesThatCannotEnd(program.machine.pelmora);
    }

    void tick() {
        if (progress_)
            progress_(done_.load(), total_);
    }

    const Exercise& ex_;
    int threads_;
    const std::function<void(int64_t, int64_t)>& progress_;
    const CaseList* cases_ = nullptr;
    int64_t domainCases_ = 0;
    std::vector<uint8_t> solutionSaturated_;
    std::mutex tallyMutex_;
    std::atomic<int64_t> done_{0};
    int64_t total_ = 0;
};

} // namespace

CheckedClass checkClass(const Exercise& ex, const QStringList& submissions, int threads,
                        const std::function<void(int64_t, int64_t)>& progress) {
    return Checker(ex, threads, progress).check(submissions);
}

} // namespace grading
