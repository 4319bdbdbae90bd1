// SPDX-License-Identifier: GPL-3.0-or-later
#include "similarity.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace grading {

namespace {

// Where a line's instruction goes next: INC's one line, DEB's two (the
// one taken when the register is not zero first), END's none.
QStringList successors(const QStringList& words) {
    const QString& op = words.value(1);
    if (op == u"INC" && words.size() == 4)
        return {words[3]};
    if (op == u"DEB" && words.size() == 5)
        return {words[3], words[4]};
    return {};
}

bool hasRegister(const QStringList& words) {
    return (words.value(1) == u"INC" && words.size() == 4) ||
           (words.value(1) == u"DEB" && words.size() == 5);
}

// The form's lines by their numbers, the first of each number kept.
QHash<QString, QStringList> linesOf(const QStringList& formLines) {
    QHash<QString, QStringList> lines;
    for (qsizetype i = 1; i < formLines.size(); ++i) {
        const QStringList words = formLines[i].split(u' ');
        if (!lines.contains(words.front()))
            lines.insert(words.front(), words);
    }
    return lines;
}

// The lines a run reaches from start, in the order it first reaches them.
QStringList reachOrder(const QHash<QString, QStringList>& lines, const QString& start) {
    QStringList order;
    QSet<QString> seen;
    QStringList stack{start};
    while (!stack.isEmpty()) {
        const QString label = stack.takeLast();
        if (seen.contains(label) || !lines.contains(label))
            continue;
        seen.insert(label);
        order << label;
        const QStringList next = successors(lines[label]);
        for (auto it = next.rbegin(); it != next.rend(); ++it)
            stack << *it;
    }
    return order;
}

// How submissions are set apart: by the same-program form, then by the
// canonical program, each kind once.
struct Kinds {
    std::vector<std::vector<size_t>> members; // per canonical program
    std::vector<QStringList> programs;
};

Kinds kindsOf(const Results& r, RegisterMask fixed) {
    Kinds k;
    QHash<QString, size_t> byForm;
    QHash<QStringList, size_t> byProgram;
    std::vector<size_t> formKind;
    for (size_t i = 0; i < r.submissions.size(); ++i) {
        const QString& form = r.submissions[i].form;
        if (form.isEmpty())
            continue;
        auto f = byForm.find(form);
        if (f == byForm.end()) {
            QStringList program = canonicalProgram(form, fixed);
            // Nothing runs from line 1: nothing to be alike in.
            if (program.isEmpty())
                continue;
            auto p = byProgram.find(program);
            if (p == byProgram.end()) {
                p = byProgram.insert(program, k.programs.size());
                k.programs.push_back(std::move(program));
                k.members.emplace_back();
            }
            f = byForm.insert(form, *p);
        }
        k.members[*f].push_back(i);
    }
    return k;
}

// Whether the members hold more than one program by the same-program form:
// copies of one program are the same program, listed as such already.
bool severalForms(const Results& r, const std::vector<size_t>& members) {
    const QString& first = r.submissions[members.front()].form;
    return std::any_of(members.begin(), members.end(),
                       [&](size_t i) { return r.submissions[i].form != first; });
}

} // namespace

RegisterMask fixedRegisters(const Exercise& ex) {
    RegisterMask fixed = ex.compared;
    for (int32_t reg : ex.inputs)
        fixed |= maskOf(reg);
    for (int32_t reg = 0; reg < int32_t(ex.start.size()); ++reg) {
        if (ex.start[size_t(reg)] != 0)
            fixed |= maskOf(reg);
        for (const ExplicitCase& c : ex.cases)
            if (c.start[size_t(reg)] != 0 || (c.expected & maskOf(reg)))
                fixed |= maskOf(reg);
    }
    return fixed;
}

QStringList canonicalProgram(const QString& form, RegisterMask fixed) {
    const QStringList formLines = form.split(u'\n');
    const QHash<QString, QStringList> lines = linesOf(formLines);
    const QStringList order = reachOrder(lines, formLines.front().section(u' ', 1));
    QHash<QString, QString> number;
    for (const QString& label : order)
        number.insert(label, QString::number(number.size() + 1));
    QHash<QString, QString> freeName;
    QStringList program;
    for (const QString& label : order) {
        QStringList words = lines[label].mid(1);
        if (hasRegister(lines[label])) {
            bool ok = false;
            const int reg = words[1].toInt(&ok);
            if (!ok || reg < 0 || reg >= 16 || !(fixed & maskOf(reg))) {
                if (!freeName.contains(words[1]))
                    freeName.insert(words[1], QStringLiteral("f%1").arg(freeName.size() + 1));
                words[1] = freeName[words[1]];
            }
            for (qsizetype w = 2; w < words.size(); ++w)
                words[w] = number.value(words[w], QStringLiteral("?"));
        }
        program << words.join(u' ');
    }
    return program;
}

int64_t editDistance(const QStringList& a, const QStringList& b, int64_t limit) {
    const int64_t n = a.size();
    const int64_t m = b.size();
    if (std::abs(n - m) > limit)
        return limit + 1;
    std::vector<int64_t> row(size_t(m + 1));
    for (int64_t j = 0; j <= m; ++j)
        row[size_t(j)] = j;
    for (int64_t i = 1; i <= n; ++i) {
        int64_t diagonal = row[0];
        row[0] = i;
        int64_t best = row[0];
        for (int64_t j = 1; j <= m; ++j) {
            const int64_t above = row[size_t(j)];
            const int64_t replace = diagonal + (a[i - 1] == b[j - 1] ? 0 : 1);
            row[size_t(j)] = std::min({replace, above + 1, row[size_t(j - 1)] + 1});
            diagonal = above;
            best = std::min(best, row[size_t(j)]);
        }
        if (best > limit) // every later row is at least as far
            return limit + 1;
    }
    return row[size_t(m)];
}

void findSimilarPrograms(Results& r, int percent) {
    r.similar.clear();
    const Kinds kinds = kindsOf(r, fixedRegisters(r.exercise));
    for (const std::vector<size_t>& members : kinds.members)
        if (members.size() > 1 && severalForms(r, members))
            r.similar.push_back({members, 0});
    for (size_t x = 0; x < kinds.programs.size(); ++x)
        for (size_t y = x + 1; y < kinds.programs.size(); ++y) {
            const QStringList& a = kinds.programs[x];
            const QStringList& b = kinds.programs[y];
            const int64_t limit = int64_t(std::max(a.size(), b.size())) * percent / 100;
            if (limit == 0)
                continue;
            const int64_t edits = editDistance(a, b, limit);
            if (edits > limit)
                continue;
            // Both kinds together: each is as close to the other's, and
            // within a kind they are closer still.
            std::vector<size_t> both = kinds.members[x];
            both.insert(both.end(), kinds.members[y].begin(), kinds.members[y].end());
            std::sort(both.begin(), both.end());
            r.similar.push_back({std::move(both), edits});
        }
    std::sort(r.similar.begin(), r.similar.end(),
              [](const SimilarSet& p, const SimilarSet& q) { return p.members < q.members; });
}

} // namespace grading
