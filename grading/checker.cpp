#include "checker.h"

#include "headless_display.h"
#include "loading.h"
#include "parallel.h"
#include "program_analysis.h"
#include "program_file.h"
#include "run_to_end.h"
#include "solution_fault.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>

namespace grading {

namespace {

// Cases run together by one thread, on one copy of the loaded program.
constexpr int64_t ChunkSize = 256;
// Failing cases of the input domain shown per submission.
constexpr size_t DomainCounterexamples = 3;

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

// Per case, what a run came to, kept compactly until the results are summed up.
struct Runs {
    std::vector<Outcome> outcomes;
    std::vector<int64_t> steps;
    std::vector<uint8_t> saturated; // some INC met a full register
};

Runs runsFor(size_t cases) {
    return {std::vector<Outcome>(cases), std::vector<int64_t>(cases), std::vector<uint8_t>(cases)};
}

class Checker {
public:
    Checker(const Exercise& ex, int threads, const std::function<void(int64_t, int64_t)>& progress)
        : ex_(ex), threads_(threads), progress_(progress) {}

    CheckedClass check(const QStringList& files) {
        Results r;
        r.exercise = ex_;
        r.cases = buildCases(ex_);
        r.domainCases = domainCaseCount(ex_);
        cases_ = &r.cases;
        total_ = int64_t(r.cases.size()) * (1 + files.size());
        if (QString invalid = runSolution(r); !invalid.isEmpty())
            return {std::nullopt, invalid};
        r.submissions.resize(size_t(files.size()));
        std::vector<Loaded> loaded(size_t(files.size()));
        parallelFor(files.size(), threads_, [&](int64_t s) {
            loaded[size_t(s)] = loadFile(files[s]);
            r.submissions[size_t(s)].file = files[s];
        });
        runSubmissions(loaded, r);
        return {std::move(r), {}};
    }

private:
    // Runs chunk k; with expectedOut set, stores the registers compared as the expected ones.
    void runChunk(const Machine& program, int64_t k, Runs& runs, std::vector<Case>* expectedOut) {
        Machine m = program;
        const auto& cases = *cases_;
        forChunk(k, int64_t(cases.size()), [&](int64_t i) {
            const Case& c = cases[size_t(i)];
            const pelmora::RunResult run = runCase(m, c, ex_.maxSteps);
            runs.steps[size_t(i)] = run.steps;
            runs.saturated[size_t(i)] = !run.saturatedIncLines.empty();
            runs.outcomes[size_t(i)] = outcomeOf(run, c, expectedOut, i);
        });
        done_ += std::min(ChunkSize, int64_t(cases.size()) - k * ChunkSize);
    }

    static Outcome outcomeOf(const pelmora::RunResult& run, const Case& c,
                             std::vector<Case>* expectedOut, int64_t i) {
        switch (run.end) {
        case pelmora::RunEnd::Endless:
            return Outcome::Endless;
        case pelmora::RunEnd::StepLimit:
            return Outcome::StepLimit;
        case pelmora::RunEnd::Halted:
            break;
        }
        if (expectedOut && !c.expectedGiven)
            (*expectedOut)[size_t(i)].expected = run.registers;
        if (expectedOut)
            return Outcome::Pass;
        return sameCompared(c, run.registers) ? Outcome::Pass : Outcome::Wrong;
    }

    // Fills in the expected values; answers why the exercise is invalid, if it is.
    QString runSolution(Results& r) {
        const Loaded model = loadProgram(ex_.solutionText);
        if (!model.fault.isEmpty())
            return solutionFaultText(ex_, model.fault, model.faultLine);
        const int64_t cases = int64_t(r.cases.size());
        Runs runs = runsFor(size_t(cases));
        std::vector<Case> expected = r.cases;
        parallelFor(
            chunks(cases), threads_,
            [&](int64_t k) { runChunk(model.machine, k, runs, &expected); }, [&] { tick(); });
        for (int64_t i = 0; i < cases; ++i)
            if (QString why = solutionFault(model.machine, r, runs, i); !why.isEmpty())
                return why;
        r.cases = std::move(expected);
        solutionSaturated_ = std::move(runs.saturated);
        int64_t sum = 0;
        for (int64_t s : runs.steps)
            sum += s;
        r.solutionAverageSteps = double(sum) / double(cases);
        r.solutionWorstSteps = *std::max_element(runs.steps.begin(), runs.steps.end());
        return {};
    }

    QString solutionFault(const Machine& model, const Results& r, const Runs& runs, int64_t i) {
        const Case& c = r.cases[size_t(i)];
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
        const pelmora::RunResult run = runCase(m, (*cases_)[size_t(i)], ex_.maxSteps);
        return {i, outcome, run.registers, run.steps, run.cycleLength, run.cycleLines};
    }

    void runSubmissions(const std::vector<Loaded>& loaded, Results& r) {
        const int64_t perSubmission = chunks(int64_t(r.cases.size()));
        std::vector<Runs> runs(loaded.size());
        for (size_t s = 0; s < loaded.size(); ++s)
            if (loaded[s].fault.isEmpty())
                runs[s] = runsFor(r.cases.size());
            else
                done_ += int64_t(r.cases.size());
        std::vector<std::atomic<int64_t>> nanoseconds(loaded.size());
        parallelFor(
            int64_t(loaded.size()) * perSubmission, threads_,
            [&](int64_t task) {
                const auto s = size_t(task / perSubmission);
                if (!loaded[s].fault.isEmpty())
                    return;
                QElapsedTimer timer;
                timer.start();
                runChunk(loaded[s].machine, task % perSubmission, runs[s], nullptr);
                nanoseconds[s] += timer.nsecsElapsed();
            },
            [&] { tick(); });
        parallelFor(int64_t(loaded.size()), threads_, [&](int64_t s) {
            summarise(loaded[size_t(s)], runs[size_t(s)], r, r.submissions[size_t(s)]);
            r.submissions[size_t(s)].seconds = double(nanoseconds[size_t(s)]) / 1e9;
        });
    }

    void summarise(const Loaded& program, Runs& runs, const Results& r, SubmissionResult& out) {
        if (!program.fault.isEmpty()) {
            out.fault = program.fault;
            return;
        }
        out.outcomes = std::move(runs.outcomes);
        out.passed = out.count(Outcome::Pass);
        stepFigures(runs, out);
        for (int64_t i = 0; i < int64_t(out.outcomes.size()); ++i) {
            const Outcome o = out.outcomes[size_t(i)];
            const bool shown =
                i >= r.domainCases || out.counterexamples.size() < DomainCounterexamples;
            if (o != Outcome::Pass && shown)
                out.counterexamples.push_back(details(program.machine, i, o));
            if (out.saturatedCase < 0 && runs.saturated[size_t(i)] &&
                !solutionSaturated_[size_t(i)])
                out.saturatedCase = i;
        }
        if (out.saturatedCase >= 0) {
            Machine m = program.machine;
            out.saturatedIncLines =
                runCase(m, r.cases[size_t(out.saturatedCase)], ex_.maxSteps).saturatedIncLines;
        }
        out.unreachableLines = pelmora::unreachableLines(program.machine.pelmora);
        out.linesThatCannotEnd = pelmora::linesThatCannotEnd(program.machine.pelmora);
    }

    static void stepFigures(const Runs& runs, SubmissionResult& out) {
        int64_t sum = 0;
        for (size_t i = 0; i < out.outcomes.size(); ++i) {
            if (out.outcomes[i] != Outcome::Pass && out.outcomes[i] != Outcome::Wrong)
                continue;
            ++out.haltedCases;
            sum += runs.steps[i];
            out.worstSteps = std::max(out.worstSteps, runs.steps[i]);
        }
        if (out.haltedCases > 0)
            out.averageSteps = double(sum) / double(out.haltedCases);
    }

    void tick() {
        if (progress_)
            progress_(done_.load(), total_);
    }

    const Exercise& ex_;
    int threads_;
    const std::function<void(int64_t, int64_t)>& progress_;
    const std::vector<Case>* cases_ = nullptr;
    std::vector<uint8_t> solutionSaturated_;
    std::atomic<int64_t> done_{0};
    int64_t total_ = 0;
};

} // namespace

CheckedClass checkClass(const Exercise& ex, const QStringList& submissions, int threads,
                        const std::function<void(int64_t, int64_t)>& progress) {
    return Checker(ex, threads, progress).check(submissions);
}

} // namespace grading
