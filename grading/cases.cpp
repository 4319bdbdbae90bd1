#include "cases.h"

namespace grading {

int64_t domainCaseCount(const Exercise& ex) {
    int64_t n = 1;
    for (int32_t r : ex.inputs)
        n *= int64_t(ex.values[r].size());
    return n;
}

std::vector<Case> buildCases(const Exercise& ex) {
    const int64_t domain = domainCaseCount(ex);
    std::vector<Case> cases;
    cases.reserve(size_t(domain) + ex.cases.size());
    for (int64_t i = 0; i < domain; ++i) {
        Case c;
        c.start = ex.start;
        c.compared = ex.compared;
        int64_t rest = i;
        for (auto r = ex.inputs.rbegin(); r != ex.inputs.rend(); ++r) {
            const auto& values = ex.values[*r];
            c.start[*r] = values[size_t(rest % int64_t(values.size()))];
            rest /= int64_t(values.size());
        }
        cases.push_back(c);
    }
    for (const ExplicitCase& e : ex.cases) {
        Case c;
        c.start = e.start;
        c.compared = e.expected ? e.expected : ex.compared;
        c.expected = e.expect;
        c.explicitCase = true;
        c.expectedGiven = e.expected != 0;
        cases.push_back(c);
    }
    return cases;
}

QString describeInput(const Exercise& ex, const Case& c) {
    QStringList parts;
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r) {
        const bool input = std::find(ex.inputs.begin(), ex.inputs.end(), r) != ex.inputs.end();
        if (input || (c.explicitCase && c.start[r] != ex.start[r]))
            parts << QStringLiteral("r%1=%2").arg(r).arg(c.start[r]);
    }
    return parts.isEmpty() ? QStringLiteral("the start registers") : parts.join(u' ');
}

QString describeCompared(RegisterMask compared, const Registers& regs) {
    QStringList parts;
    for (int32_t r = 0; r < pelmora::RegisterCount; ++r)
        if (compared & maskOf(r))
            parts << QStringLiteral("r%1=%2").arg(r).arg(regs[r]);
    return parts.join(u' ');
}

} // namespace grading
