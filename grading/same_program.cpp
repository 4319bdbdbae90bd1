// SPDX-License-Identifier: GPL-3.0-or-later
#include "same_program.h"

#include "parser.h"

#include <QHash>
#include <vector>

namespace grading {

namespace {

// Numbers as their value, other words in upper case.
QString wordForm(const QString& word) {
    if (!word.isEmpty() && parser::ValidNumber(word)) {
        bool ok = false;
        const qulonglong n = word.toULongLong(&ok);
        if (ok)
            return QString::number(n);
    }
    return word.toUpper();
}

std::vector<QStringList> instructionLines(const QString& text) {
    std::vector<QStringList> lines;
    for (const QString& line : QString(text).replace(u'\r', u'\n').split(u'\n')) {
        QStringList words;
        for (const QString& w : line.split(u' ', Qt::SkipEmptyParts)) {
            if (w.startsWith(u'#'))
                break;
            words << wordForm(w);
        }
        if (!words.isEmpty())
            lines.push_back(words);
    }
    return lines;
}

// The words of an instruction that name lines: its own number, and the
// next line (and the line if zero) of INC and DEB.
bool namesLine(const QStringList& words, qsizetype w) {
    if (w == 0)
        return true;
    const QString& op = words.value(1);
    return (op == u"INC" && w == 3) || (op == u"DEB" && (w == 3 || w == 4));
}

} // namespace

QString sameProgramForm(const QString& text) {
    std::vector<QStringList> lines = instructionLines(text);
    QHash<QString, QString> order;
    for (const QStringList& words : lines)
        if (!order.contains(words.front()))
            order.insert(words.front(), QString::number(order.size() + 1));
    // Runs begin at line 1: where it stands is part of the program.
    QStringList out{QStringLiteral("start ") +
                    order.value(QStringLiteral("1"), QStringLiteral("none"))};
    for (QStringList& words : lines) {
        for (qsizetype w = 0; w < words.size(); ++w)
            if (namesLine(words, w))
                words[w] = order.value(words[w], u'?' + words[w]);
        out << words.join(u' ');
    }
    return out.join(u'\n');
}

void findSamePrograms(Results& r) {
    QHash<QString, std::vector<size_t>> byForm;
    for (size_t i = 0; i < r.submissions.size(); ++i)
        if (!r.submissions[i].form.isEmpty())
            byForm[r.submissions[i].form].push_back(i);
    r.sameGroups.clear();
    for (SubmissionResult& s : r.submissions)
        s.sameGroup = -1;
    // In the order of their first members, so that reports list them alike.
    for (size_t i = 0; i < r.submissions.size(); ++i) {
        SubmissionResult& s = r.submissions[i];
        if (s.form.isEmpty() || s.sameGroup >= 0)
            continue;
        std::vector<size_t>& members = byForm[s.form];
        if (members.size() < 2)
            continue;
        for (size_t j : members)
            r.submissions[j].sameGroup = int64_t(r.sameGroups.size());
        r.sameGroups.push_back(std::move(members));
    }
}

} // namespace grading
