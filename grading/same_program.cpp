// SPDX-License-Identifier: GPL-3.0-or-later
#include "same_program.h"

#include "file_format.h"
#include "parser.h"
#include "program_file.h"

#include <QHash>
#include <optional>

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
    QHash<QString, QStringList> byForm;
    std::vector<std::optional<QString>> forms(r.submissions.size());
    for (size_t i = 0; i < forms.size(); ++i) {
        QString reason;
        if (const auto bytes = readRegularFile(r.submissions[i].file, reason)) {
            forms[i] = sameProgramForm(pelmora::programText(*bytes));
            byForm[*forms[i]] << r.submissions[i].file;
        }
    }
    for (size_t i = 0; i < forms.size(); ++i) {
        SubmissionResult& s = r.submissions[i];
        s.sameAs.clear();
        if (!forms[i])
            continue;
        for (const QString& f : std::as_const(byForm[*forms[i]]))
            if (f != s.file)
                s.sameAs << f;
    }
}

} // namespace grading
