// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_reader.h"

#include "exercise_bounds.h"
#include "file_format.h"
#include "file_names.h"
#include "program_file.h"
#include "program_source.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <toml++/toml.h>

namespace grading {

namespace {

// Exercises larger than this are refused rather than run for hours.
constexpr int64_t MaxCases = int64_t{1} << 24;
// Largest value accepted for 'max_steps'; integerIn refuses anything above it with a fault placed
// at that key.
constexpr int64_t MaxStepsLimit = 1000000000;

// A fault found while reading; thrown inside this file only, caught at its entry.
struct Fault {
    // Where the fault begins in the text; readExerciseText copies its line and column into the
    // reported fault.
    toml::source_position at;
    QString message;
};

// Never returns, so every check below goes on as if its value were valid, and a fault leaves the
// Exercise only partly filled.
[[noreturn]] void fail(const toml::source_region& where, const QString& message) {
    throw Fault{where.begin, message};
}

// The length is passed explicitly, so the view need not end in a null byte.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Wraps text in single quotes for messages, e.g. the key title becomes 'title'.
QString quoted(std::string_view s) {
    return u'\'' + text(s) + u'\'';
}

// "r0" to "r9".
int32_t registerOfKey(const toml::key& k, const QString& where) {
    // Exactly two characters, 'r' then one digit, so "r10", "R1" and "r" all fail. "r7" gives '7'
    // - '0' = 7.
    const std::string_view s = k.str();
    if (s.size() != 2 || s[0] != 'r' || s[1] < '0' || s[1] > '9')
        fail(k.source(),
             QStringLiteral("%1: %2 is not a register (r0 to r9)").arg(where, quoted(s)));
    return s[1] - '0';
}

// Only a TOML integer passes, so 3.0 or "3" fails as not a whole number; both bounds are
// inclusive.
int64_t integerIn(const toml::node& n, const QString& what, int64_t low, int64_t high) {
    const auto* v = n.as_integer();
    if (!v)
        fail(n.source(), QStringLiteral("%1 must be a whole number").arg(what));
    const int64_t value = v->get();
    if (value < low || value > high)
        fail(n.source(), QStringLiteral("%1 must be from %2 to %3, not %4")
                             .arg(what)
                             .arg(low)
                             .arg(high)
                             .arg(value));
    return value;
}

QString textOf(const toml::node& n, const QString& what) {
    const auto* v = n.as_string();
    if (!v)
        fail(n.source(), QStringLiteral("%1 must be text in quotes").arg(what));
    return text(v->get());
}

const toml::array& arrayOf(const toml::node& n, const QString& what) {
    const auto* a = n.as_array();
    if (!a)
        fail(n.source(), QStringLiteral("%1 must be a list in brackets").arg(what));
    return *a;
}

const toml::table& tableOf(const toml::node& n, const QString& what) {
    const auto* t = n.as_table();
    if (!t)
        fail(n.source(), QStringLiteral("%1 must be a table").arg(what));
    return *t;
}

// Fails at the first key not in the allowed list; an empty where gives the message without "in
// ...".
void onlyKeys(const toml::table& t, std::initializer_list<std::string_view> allowed,
              const QString& where) {
    for (auto&& [k, v] : t) {
        if (std::find(allowed.begin(), allowed.end(), k.str()) == allowed.end())
            fail(k.source(),
                 where.isEmpty()
                     ? QStringLiteral("unknown key %1").arg(quoted(k.str()))
                     : QStringLiteral("unknown key %1 in %2").arg(quoted(k.str()), where));
    }
}

// Distinct whole numbers from low to high, in ascending order.
std::vector<int32_t> distinctNumbers(const toml::array& a, const QString& what, int32_t low,
                                     int32_t high) {
    std::vector<int32_t> out;
    for (const toml::node& n : a) {
        // The cast cannot lose digits because integerIn has already held the value between low and
        // high.
        const auto v = static_cast<int32_t>(integerIn(n, what, low, high));
        // The duplicate search is linear, but the lists are short: at most as many entries as the
        // range from low to high.
        if (std::find(out.begin(), out.end(), v) != out.end())
            fail(n.source(), QStringLiteral("%1: %2 is given twice").arg(what).arg(v));
        out.push_back(v);
    }
    // Sorted after reading, so [5, 1, 3] gives [1, 3, 5]. An empty list gives an empty vector, and
    // each caller decides whether that is allowed.
    std::sort(out.begin(), out.end());
    return out;
}

// Fills the Exercise from the parsed root table. Any check may throw Fault, and readExerciseText
// then drops the partly filled Exercise.
class Reader {
public:
    Reader(const toml::table& root, Exercise& ex, const QString& base)
        : root_(root), ex_(ex), base_(base) {}

    void read() {
        // An unknown top-level key fails before anything else is read.
        onlyKeys(root_,
                 {"title", "task", "solution", "solution_text", "inputs", "values", "start",
                  "compare", "max_steps", "points", "case", "hide_inputs"},
                 {});
        ex_.title = textOf(required("title"), QStringLiteral("'title'"));
        ex_.task = textOf(required("task"), QStringLiteral("'task'"));
        readSolution();
        // 'inputs' must be read before 'values' and 'start', because both use isInput. Every input
        // first gets the full range of values, which 'values' may then narrow.
        if (const toml::node* n = root_.get("inputs"))
            ex_.inputs = distinctNumbers(arrayOf(*n, QStringLiteral("'inputs'")),
                                         QStringLiteral("an input register"), 0, 9);
        for (int32_t r : ex_.inputs)
            ex_.values[r] = allValues();
        if (const toml::node* n = root_.get("values"))
            readValues(tableOf(*n, QStringLiteral("'values'")));
        if (const toml::node* n = root_.get("start"))
            readStart(tableOf(*n, QStringLiteral("'start'")));
        readCompared(required("compare"));
        if (const toml::node* n = root_.get("max_steps"))
            ex_.maxSteps = integerIn(*n, QStringLiteral("'max_steps'"), 1, MaxStepsLimit);
        if (const toml::node* n = root_.get("points"))
            ex_.points = pointsOf(*n, QStringLiteral("'points'"));
        if (const toml::node* n = root_.get("hide_inputs"))
            ex_.hideInputs = flagOf(*n, QStringLiteral("'hide_inputs'"));
        if (const toml::node* n = root_.get("case"))
            readCases(*n);
        // Runs last, once the inputs' values and the explicit cases are all known.
        checkSize();
    }

private:
    const toml::node& required(std::string_view key) {
        const toml::node* n = root_.get(key);
        // A missing key has no node of its own, so the fault points at the root table.
        if (!n)
            fail(root_.source(), QStringLiteral("missing key %1").arg(quoted(key)));
        return *n;
    }

    static std::vector<int32_t> allValues() {
        // Holds RegisterMax + 1 values, from 0 to RegisterMax inclusive.
        std::vector<int32_t> v(pelmora::RegisterMax + 1);
        for (int32_t i = 0; i <= pelmora::RegisterMax; ++i)
            v[size_t(i)] = i;
        return v;
    }

    bool isInput(int32_t r) const {
        return std::find(ex_.inputs.begin(), ex_.inputs.end(), r) != ex_.inputs.end();
    }

    void readSolution() {
        const toml::node* file = root_.get("solution");
        const toml::node* inline_ = root_.get("solution_text");
        // Exactly one of the two keys must be present: both fail here, and neither fails below.
        if (file && inline_)
            fail(inline_->source(),
                 QStringLiteral("give either 'solution' (a file) or 'solution_text', not both"));
        if (inline_) {
            ex_.solutionText = textOf(*inline_, QStringLiteral("'solution_text'"));
            // An inline solution is named after the exercise file itself.
            ex_.solutionName = ex_.file;
            return;
        }
        if (!file)
            fail(root_.source(), QStringLiteral("missing model solution: give 'solution' (a .plm "
                                                "file beside the exercise) or 'solution_text'"));
        const QString name = textOf(*file, QStringLiteral("'solution'"));
        // Resolved against the exercise's directory and cleaned, e.g. base "ex" with
        // "sol/../a.plm" gives "ex/a.plm".
        ex_.solutionName = QDir::cleanPath(QDir(base_).filePath(name));
        QString reason;
        const auto bytes = readRegularFile(ex_.solutionName, reason);
        if (!bytes)
            fail(file->source(), QStringLiteral("cannot read the solution %1: %2")
                                     .arg(pelmora::shownFileName(ex_.solutionName), reason));
        ex_.solutionText = pelmora::programText(*bytes);
    }

    void readValues(const toml::table& t) {
        for (auto&& [k, v] : t) {
            // There is no onlyKeys call here; registerOfKey rejects any key that is not a
            // register.
            const int32_t r = registerOfKey(k, QStringLiteral("'values'"));
            if (!isInput(r))
                fail(k.source(),
                     QStringLiteral("'values': register %1 is not one of the 'inputs'").arg(r));
            ex_.values[r] = valuesOf(v, QStringLiteral("values.r%1").arg(r));
        }
    }

    // [1, 3, 5] or { from = 0, to = 7 }; key is the values' dotted key.
    static std::vector<int32_t> valuesOf(const toml::node& n, const QString& key) {
        // The range form allows 0 to 15 for 'from', and for 'to' from 'from' up to 15. So from =
        // 2, to = 5 gives [2, 3, 4, 5], while to = 1 with from = 2 fails.
        const QString what = u'\'' + key + u'\'';
        if (const auto* t = n.as_table()) {
            onlyKeys(*t, {"from", "to"}, what);
            const toml::node* from = t->get("from");
            const toml::node* to = t->get("to");
            if (!from || !to)
                fail(n.source(), QStringLiteral("%1 needs both 'from' and 'to'").arg(what));
            const int64_t low = integerIn(*from, QStringLiteral("'%1.from'").arg(key), 0, 15);
            const int64_t high = integerIn(*to, QStringLiteral("'%1.to'").arg(key), low, 15);
            std::vector<int32_t> out;
            for (int64_t i = low; i <= high; ++i)
                out.push_back(int32_t(i));
            return out;
        }
        if (!n.as_array())
            fail(n.source(),
                 QStringLiteral("%1 must be a list of values or { from = A, to = B }").arg(what));
        // The list form is bounded by RegisterMax and must hold at least one value.
        auto out = distinctNumbers(*n.as_array(), what, 0, pelmora::RegisterMax);
        if (out.empty())
            fail(n.source(), QStringLiteral("%1 needs at least one value").arg(what));
        return out;
    }

    void readStart(const toml::table& t) {
        for (auto&& [k, v] : t) {
            const int32_t r = registerOfKey(k, QStringLiteral("'start'"));
            // An input's starting value comes from each case, so setting it here is refused.
            // Registers not listed keep the value already in ex_.start.
            if (isInput(r))
                fail(k.source(), QStringLiteral("'start': register %1 is an input; its values "
                                                "come from 'inputs' and 'values'")
                                     .arg(r));
            ex_.start[r] = int32_t(integerIn(v, QStringLiteral("'start.r%1'").arg(r), 0, 15));
        }
    }

    void readCompared(const toml::node& n) {
        const auto regs = distinctNumbers(arrayOf(n, QStringLiteral("'compare'")),
                                          QStringLiteral("a compared register"), 0, 9);
        if (regs.empty())
            fail(n.source(), QStringLiteral("'compare' needs at least one register"));
        // Each register sets its bit, e.g. [0, 2] gives the mask 0b101 = 5.
        for (int32_t r : regs)
            ex_.compared |= maskOf(r);
    }

    static double pointsOf(const toml::node& n, const QString& what) {
        double p = 0;
        if (const auto* i = n.as_integer())
            p = double(i->get());
        else if (const auto* f = n.as_floating_point())
            p = f->get();
        else
            fail(n.source(), QStringLiteral("%1 must be a number").arg(what));
        // Written as a negated range test so that NaN also fails, since every comparison with NaN
        // is false.
        if (!(p >= 0 && p <= 1e6))
            fail(n.source(), QStringLiteral("%1 must be from 0 to 1000000").arg(what));
        return p;
    }

    static bool flagOf(const toml::node& n, const QString& what) {
        const auto* b = n.as_boolean();
        if (!b)
            fail(n.source(), QStringLiteral("%1 must be true or false").arg(what));
        return b->get();
    }

    // true, false or "after_published".
    static Visibility visibilityOf(const toml::node& n) {
        // Any other string falls through to the boolean check below and fails there.
        if (const auto* s = n.as_string(); s && s->get() == "after_published")
            return Visibility::AfterPublished;
        if (!n.as_boolean())
            fail(n.source(), QStringLiteral("'hidden' must be true, false or \"after_published\""));
        return n.as_boolean()->get() ? Visibility::Hidden : Visibility::Shown;
    }

    void readCases(const toml::node& n) {
        // An array of tables; an element that is not a table fails.
        const auto& list = arrayOf(n, QStringLiteral("'case'"));
        for (const toml::node& c : list)
            ex_.cases.push_back(caseOf(tableOf(c, QStringLiteral("a [[case]]"))));
    }

    ExplicitCase caseOf(const toml::table& t) {
        onlyKeys(t, {"registers", "expect", "points", "hidden"}, QStringLiteral("[[case]]"));
        ExplicitCase c;
        // Starts from the exercise's start values, so registers past the end of 'registers' keep
        // them.
        c.start = ex_.start;
        const toml::node* regs = t.get("registers");
        if (!regs)
            fail(t.source(), QStringLiteral("a [[case]] needs 'registers'"));
        const auto& values = arrayOf(*regs, QStringLiteral("'registers'"));
        if (values.size() > size_t(pelmora::RegisterCount))
            fail(regs->source(), QStringLiteral("'registers' holds at most 10 values"));
        // The list must reach the highest input register, e.g. inputs [1, 4] need at least 5
        // values. Non-input registers within the list override 'start'.
        const int32_t needed = ex_.inputs.empty() ? 0 : ex_.inputs.back() + 1;
        if (int64_t(values.size()) < needed)
            fail(regs->source(),
                 QStringLiteral("'registers' must give every input register, up to register %1")
                     .arg(needed - 1));
        for (size_t r = 0; r < values.size(); ++r)
            c.start[r] = int32_t(integerIn(values[r], QStringLiteral("a register value"), 0, 15));
        if (const toml::node* e = t.get("expect"))
            readExpect(tableOf(*e, QStringLiteral("'expect'")), c);
        if (const toml::node* p = t.get("points"))
            c.ownPoints = pointsOf(*p, QStringLiteral("a case's 'points'"));
        if (const toml::node* h = t.get("hidden"))
            c.visibility = visibilityOf(*h);
        return c;
    }

    static void readExpect(const toml::table& t, ExplicitCase& c) {
        for (auto&& [k, v] : t) {
            const int32_t r = registerOfKey(k, QStringLiteral("'expect'"));
            c.expected |= maskOf(r);
            c.expect[r] = int32_t(integerIn(v, QStringLiteral("'expect.r%1'").arg(r), 0, 15));
        }
        // An empty 'expect' table fails. It is also not checked against 'compare': the case's own
        // mask is kept apart.
        if (c.expected == 0)
            fail(t.source(), QStringLiteral("'expect' needs at least one register"));
    }

    // Ten inputs of 16 values give 2^40 cases at most: no overflow.
    void checkSize() {
        // The domain is the product of each input's value count; with no inputs it is 1, a single
        // case run from the start values. For example, two inputs of 16 values plus 3 explicit
        // cases give 259.
        int64_t cases = int64_t(ex_.cases.size());
        int64_t domain = 1;
        for (int32_t r : ex_.inputs)
            domain *= int64_t(ex_.values[r].size());
        cases += domain;
        if (cases <= MaxCases)
            return;
        const toml::node* inputs = root_.get("inputs");
        // The fault is placed at 'inputs' when present, since narrowing the inputs is the remedy
        // the message offers.
        fail(inputs ? inputs->source() : root_.source(),
             QStringLiteral("the exercise gives %1 cases, more than the limit of %2; narrow the "
                            "inputs in 'values'")
                 .arg(cases)
                 .arg(MaxCases));
    }

    const toml::table& root_;
    Exercise& ex_;
    QString base_;
};

} // namespace

QString ExerciseFault::text() const {
    // A line of 0 or less means no position is known, so only the file and message are shown.
    if (line <= 0)
        return file + QStringLiteral(": ") + message;
    return QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(column).arg(message);
}

ReadExercise readExerciseText(const QString& path, const QByteArray& bytes, const QString& base) {
    ReadExercise out;
    // Set before any early return, so every fault names the file.
    out.fault.file = pelmora::shownFileName(path);
    Exercise ex;
    ex.file = out.fault.file;
    ex.path = path;
    // The size check and the bounds scan run before toml::parse, so oversized or too deeply nested
    // text never reaches the parser's recursion.
    if (bytes.size() > MaxExerciseBytes) {
        out.fault.message = exerciseTooLarge();
        return out;
    }
    if (const auto bounds = findBoundsFault(bytes)) {
        out.fault.line = bounds->line;
        out.fault.column = bounds->column;
        out.fault.message = bounds->message;
        return out;
    }
    try {
        const toml::table root =
            toml::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
        Reader(root, ex, base).read();
        // Computed only after a successful read, from where the solution_text value starts, so
        // lines of an inline solution can be mapped back to places in the exercise file.
        if (const toml::node* inline_ = root.get("solution_text")) {
            const toml::source_position at = inline_->source().begin;
            ex.solutionLines = stringLinePlaces(bytes, {at.line, at.column});
        }
    } catch (const toml::parse_error& e) {
        out.fault.line = e.source().begin.line;
        out.fault.column = e.source().begin.column;
        out.fault.message = text(e.description());
        return out;
    } catch (const Fault& f) {
        out.fault.line = f.at.line;
        out.fault.column = f.at.column;
        out.fault.message = f.message;
        return out;
    }
    out.exercise = std::move(ex);
    return out;
}

ReadExercise readExercise(const QString& path) {
    QFile file;
    QString reason;
    QByteArray bytes;
    const bool opened =
        pelmora::openForReading(path, pelmora::FileKinds::RegularOnly, file, reason);
    // Reading is capped at MaxExerciseBytes; a file that fails to open is treated as a failed
    // read.
    const auto read =
        opened ? pelmora::readSource(file, bytes, MaxExerciseBytes) : pelmora::ReadResult::Failed;
    if (read == pelmora::ReadResult::Failed) {
        ReadExercise out;
        out.fault = {pelmora::shownFileName(path), 0, 0,
                     QStringLiteral("cannot read: ") + (opened ? file.errorString() : reason),
                     true};
        return out;
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    // The directory part of the path: "a/b/ex.toml" gives "a/b", "ex.toml" gives ".", and
    // "/ex.toml" keeps "/" through the max with 1.
    const QString base = slash < 0 ? QStringLiteral(".") : path.left(std::max<qsizetype>(slash, 1));
    return readExerciseText(path, bytes, base);
}

} // namespace grading
