// SPDX-License-Identifier: GPL-3.0-or-later
#include "fault.h"

#include <QtGlobal>

namespace pelmora {

namespace {

struct NamedFault {
    Fault fault;
    const char* name;
};

// QT_TRANSLATE_NOOP only marks each name for extraction in context "Fault" and leaves the English
// text as it is; translation happens later, by lookup.
constexpr NamedFault Names[] = {
    {Fault::LineNumberExpected, QT_TRANSLATE_NOOP("Fault", "Line Number Expected")},
    {Fault::InvalidOperation, QT_TRANSLATE_NOOP("Fault", "Invalid Operation")},
    {Fault::ValidRegisterExpected, QT_TRANSLATE_NOOP("Fault", "Valid Register Expected")},
    {Fault::InvalidArgument, QT_TRANSLATE_NOOP("Fault", "Invalid Argument")},
    {Fault::TooManyArguments, QT_TRANSLATE_NOOP("Fault", "Too Many Arguments")},
    {Fault::EmptyProgram, QT_TRANSLATE_NOOP("Fault", "Empty Program")},
    {Fault::DuplicateLine, QT_TRANSLATE_NOOP("Fault", "Duplicate Line")},
};

} // namespace

// Searches the table entry by entry; None or any value not listed gives the empty string.
const char* faultName(Fault f) {
    for (const NamedFault& n : Names)
        if (n.fault == f)
            return n.name;
    return "";
}

} // namespace pelmora
