// SPDX-License-Identifier: GPL-3.0-or-later
// The checker on a class: the multiplication exercise (three input
// registers, 4096 cases and one written out; or four, 65,536 cases) against
// 30 submissions.
#include "checker.h"
#include "exercise_reader.h"
#include "gradebook.h"
#include "loading.h"
#include "parallel.h"
#include "reports.h"
#include "run_to_end.h"
#include "same_program.h"
#include "similarity.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int ClassSize = 30;

QString exampleText(const QString& name = QStringLiteral("multiplication")) {
    QFile f(QStringLiteral(PELMORA_SOURCE_DIR "/examples/") + name + QStringLiteral(".plm"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The example with every line but line 1 moved k * 8 lines down: the same
// runs, but 30 different programs, as a class hands in.
QString renumbered(const QString& program, int k) {
    const auto line = [k](const QString& n) {
        return n == u"1" ? n : QString::number(n.toInt() + k * 8);
    };
    QString out;
    for (const QString& text : program.split(u'\n')) {
        QStringList words = text.section(u'#', 0, 0).split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        words[0] = line(words[0]);
        for (qsizetype w = 3; w < words.size(); ++w)
            words[w] = line(words[w]);
        out += words.join(u' ') + u'\n';
    }
    return out;
}

// 30 submissions: most the example, every fifth forgetting to empty register 2.
struct Class {
    Class() {
        const QString right = exampleText();
        QString wrong = right;
        wrong.replace(QStringLiteral("1 DEB 2 1 2"), QStringLiteral("1 DEB 3 1 2"));
        for (int i = 0; i < ClassSize; ++i) {
            QFile f(folder.filePath(QStringLiteral("student%1.plm").arg(i, 2, 10, QChar(u'0'))));
            f.open(QIODevice::WriteOnly);
            f.write(renumbered(i % 5 == 4 ? wrong : right, i).toUtf8());
            files << f.fileName();
        }
    }
    QTemporaryDir folder;
    QStringList files;
};

grading::Exercise exercise(const QString& name = QStringLiteral("multiplication")) {
    return *grading::readExercise(QStringLiteral(PELMORA_SOURCE_DIR "/exercises/") + name +
                                  QStringLiteral(".toml"))
                .exercise;
}

// The same with register 3, the scratch, an input too: 65,536 cases from
// the inputs and the one written out.
grading::Exercise fourInputExercise() {
    const QString path = QStringLiteral(PELMORA_SOURCE_DIR "/exercises/multiplication.toml");
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QByteArray text = f.readAll();
    text.replace("inputs = [0, 1, 2]", "inputs = [0, 1, 2, 3]");
    text.replace("registers = [3, 4, 0]", "registers = [3, 4, 0, 0]");
    return *grading::readExerciseText(path, text, QStringLiteral(PELMORA_SOURCE_DIR "/exercises"))
                .exercise;
}

// A course: 30 student folders, each with its own renumbering of the
// multiplication, addition and copy examples.
const QStringList CourseExercises{QStringLiteral("multiplication"), QStringLiteral("addition"),
                                  QStringLiteral("copy")};

struct Course {
    Course() {
        for (int i = 0; i < ClassSize; ++i) {
            const QString student = QStringLiteral("student%1").arg(i, 2, 10, QChar(u'0'));
            students << student;
            QDir(folder.path()).mkpath(student);
            for (const QString& name : CourseExercises) {
                QFile f(folder.filePath(student + u'/' + name + QStringLiteral(".plm")));
                f.open(QIODevice::WriteOnly);
                f.write(renumbered(exampleText(name), i).toUtf8());
            }
        }
    }
    QStringList filesOf(const QString& name) const {
        QStringList files;
        for (const QString& s : students)
            files << folder.filePath(s + u'/' + name + QStringLiteral(".plm"));
        return files;
    }
    QTemporaryDir folder;
    QStringList students;
};

std::vector<grading::Exercise> courseExercises() {
    std::vector<grading::Exercise> out;
    for (const QString& name : CourseExercises)
        out.push_back(exercise(name));
    return out;
}

// Steps the runs of a check come to, the model solution's included: what
// running every case to its end takes, whatever the runs learnt from each
// other.
int64_t stepsOf(const grading::Results& r) {
    double steps = r.solutionAverageSteps * double(r.cases.size());
    for (const grading::SubmissionResult& s : r.submissions)
        steps += s.averageSteps * double(s.haltedCases);
    return int64_t(steps + 0.5);
}

// The whole pelmora-check process on the class, as a teacher runs it.
void CheckClassProcess(benchmark::State& state) {
    const Class c;
    const std::string command = std::string(PELMORA_CHECKER) + " --format csv " +
                                PELMORA_SOURCE_DIR "/exercises/multiplication.toml " +
                                c.folder.path().toStdString() + " >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) == -1)
            state.SkipWithError("cannot start pelmora-check");
}
BENCHMARK(CheckClassProcess)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The largest exercise accepted (five input registers of 16 values each:
// 1,048,576 cases) against a class of state.range(0) different two-line
// programs, in the pelmora-check process: its peak memory, which must not
// grow with the class (goal: under 100 MB for 500 submissions). Programs
// handed in alike would each name all the others in the report.
void LargestExerciseMemory(benchmark::State& state) {
    QTemporaryDir folder;
    QFile ex(folder.filePath(QStringLiteral("largest.toml")));
    ex.open(QIODevice::WriteOnly);
    ex.write("title = \"largest\"\ntask = \"t\"\nsolution_text = \"1 END\"\n"
             "inputs = [0, 1, 2, 3, 4]\ncompare = [0]\n");
    ex.close();
    QDir(folder.path()).mkdir(QStringLiteral("class"));
    for (int64_t i = 0; i < state.range(0); ++i) {
        QFile f(folder.filePath(QStringLiteral("class/s%1.plm").arg(i)));
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("1 DEB %1 %2 %2\n%2 END\n").arg(1 + i % 9).arg(2 + i / 9).toUtf8());
    }
    const QByteArray checker(PELMORA_CHECKER);
    const QByteArray exercise = QFile::encodeName(ex.fileName());
    const QByteArray submissions = QFile::encodeName(folder.filePath(QStringLiteral("class")));
    for (auto _ : state) {
        const pid_t pid = fork();
        if (pid == 0) {
            freopen("/dev/null", "w", stdout);
            execl(checker.constData(), checker.constData(), "--format", "csv", exercise.constData(),
                  submissions.constData(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("pelmora-check failed");
        state.counters["peak MB"] = double(usage.ru_maxrss) / 1024;
    }
}
BENCHMARK(LargestExerciseMemory)
    ->Arg(5)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// The checker in this process, on 1 and on 2 threads: its time per step.
void CheckClass(benchmark::State& state) {
    const Class c;
    const grading::Exercise ex = exercise();
    int64_t steps = 0;
    for (auto _ : state) {
        const auto checked = grading::checkClass(ex, c.files, int(state.range(0)));
        steps += stepsOf(*checked.results);
        const auto& subs = checked.results->submissions;
        if (std::count_if(subs.begin(), subs.end(), [](const grading::SubmissionResult& s) {
                return s.passed == 4097;
            }) != 24)
            state.SkipWithError("the class is not 24 right and 6 wrong programs");
    }
    state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(CheckClass)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The wall time and the CPU time of all the process's threads that work
// takes.
struct Times {
    double wall = 0;
    double cpu = 0;
    Times& operator+=(const Times& t) {
        wall += t.wall;
        cpu += t.cpu;
        return *this;
    }
};

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

Times timesOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = processSeconds();
    work();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            processSeconds() - cpu};
}

// The four-input exercise on 1 and on 2 threads in turn, in every iteration:
// how much faster two threads are, and the time on two. On a busy machine
// the wall times say little; the CPU times say whether two threads do more
// work than one (cpu2/cpu1 above 1), which is what keeps them from being
// twice as fast on two free cores.
void CheckClassThreads(benchmark::State& state) {
    const Class c;
    const grading::Exercise ex = fourInputExercise();
    Times one;
    Times two;
    for (auto _ : state) {
        std::optional<grading::Results> results;
        one += timesOf([&] { results = grading::checkClass(ex, c.files, 1).results; });
        two += timesOf([&] { results = grading::checkClass(ex, c.files, 2).results; });
        const auto& subs = results->submissions;
        if (results->cases.size() != 65537 ||
            std::count_if(subs.begin(), subs.end(), [](const grading::SubmissionResult& s) {
                return s.passed == 65537;
            }) != 24)
            state.SkipWithError("the class is not 24 right and 6 wrong programs");
    }
    const double runs = double(state.iterations());
    state.counters["threads1_ms"] = one.wall / runs * 1e3;
    state.counters["threads2_ms"] = two.wall / runs * 1e3;
    state.counters["speedup"] = one.wall / two.wall;
    state.counters["cpu1_ms"] = one.cpu / runs * 1e3;
    state.counters["cpu2_ms"] = two.cpu / runs * 1e3;
    state.counters["cpu2/cpu1"] = two.cpu / one.cpu;
}
BENCHMARK(CheckClassThreads)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The course's three exercises checked one by one, each on its 30 files, as
// pelmora-check checks one: same programs searched, a CSV report written.
// What the gradebook is measured against.
void CourseOneByOne(benchmark::State& state) {
    const Course c;
    const auto exercises = courseExercises();
    for (auto _ : state)
        for (size_t e = 0; e < exercises.size(); ++e) {
            auto checked =
                grading::checkClass(exercises[e], c.filesOf(CourseExercises[qsizetype(e)]), 2);
            grading::findSamePrograms(*checked.results);
            benchmark::DoNotOptimize(grading::csvReport(*checked.results));
        }
}
BENCHMARK(CourseOneByOne)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The same as one gradebook, with its same-program search and its reports.
void CourseGradebook(benchmark::State& state) {
    const Course c;
    const auto exercises = courseExercises();
    grading::GradebookSettings settings;
    settings.threads = 2;
    for (auto _ : state) {
        const auto checked =
            grading::checkGradebook(exercises, c.folder.path(), c.students, settings);
        if (!checked.book || !checked.book->allPass())
            state.SkipWithError("the course is not 30 right students");
        else
            benchmark::DoNotOptimize(grading::gradebookCsvReport(*checked.book));
    }
}
BENCHMARK(CourseGradebook)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The similarity review of 500 submissions of one exercise, every one a
// different program of 20 lines, so that every pair is compared.
void SimilarityReview(benchmark::State& state) {
    grading::Results r;
    r.exercise.compared = grading::maskOf(1);
    r.exercise.inputs = {0};
    for (int k = 0; k < 500; ++k) {
        QString text;
        for (int i = 1; i < 20; ++i)
            text += QStringLiteral("%1 DEB %2 %3 %4\n")
                        .arg(i)
                        .arg((k * 7 + i * 3) % 10)
                        .arg(i + 1)
                        .arg((k + i * 5) % 20 + 1);
        text += QStringLiteral("20 END\n");
        grading::SubmissionResult s;
        s.form = grading::sameProgramForm(text);
        r.submissions.push_back(s);
    }
    for (auto _ : state) {
        grading::findSimilarPrograms(r, grading::DefaultSimilarPercent);
        benchmark::DoNotOptimize(r.similar.size());
    }
}
BENCHMARK(SimilarityReview)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// pelmora-run's run on the same program, once for each of the exercise's
// 4096 inputs: run to END. The program is loaded once, as a run's loading is
// not a step.
void RunnerLoop(benchmark::State& state) {
    const pelmora::LoadedProgram loaded = pelmora::loadProgramText(exampleText());
    if (!loaded.fault.isEmpty())
        state.SkipWithError("the example does not load");
    const pelmora::RunEngine engine(loaded.program);
    int64_t steps = 0;
    for (auto _ : state)
        for (int input = 0; input < 4096; ++input)
            steps +=
                engine
                    .run({input >> 8, (input >> 4) & 15, input & 15, 0, 0, 0, 0, 0, 0, 0}, 1000000)
                    .steps;
    state.counters["steps/s"] = benchmark::Counter(double(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(RunnerLoop)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
