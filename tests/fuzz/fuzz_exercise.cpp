// SPDX-License-Identifier: GPL-3.0-or-later
// Reads any text as an exercise file and checks what a read exercise
// promises the checker: either a fault with its place in the file, or an
// exercise whose registers, values and cases are all within the machine's
// range, so that no later step needs to look at them again. Never a crash:
// a hostile file may hold a key of tens of thousands of parts or lists
// nested as deep, which short inputs reach through the expansion below.

#include "exercise_bounds.h"
#include "exercise_reader.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QList>
#include <cstddef>
#include <cstdint>

namespace {

bool isRegister(int32_t r) {
    return r >= 0 && r < pelmora::RegisterCount;
}

bool isValue(int32_t v) {
    return v >= 0 && v <= pelmora::RegisterMax;
}

void checkRegisters(const grading::Registers& registers) {
    for (const int32_t v : registers)
        FUZZ_CHECK(isValue(v));
}

void checkExercise(const grading::Exercise& ex) {
    for (const int32_t r : ex.inputs) {
        FUZZ_CHECK(isRegister(r));
        FUZZ_CHECK(!ex.values[size_t(r)].empty());
        for (const int32_t v : ex.values[size_t(r)])
            FUZZ_CHECK(isValue(v));
    }
    checkRegisters(ex.start);
    FUZZ_CHECK(ex.compared != 0 && ex.compared < (1u << pelmora::RegisterCount));
    FUZZ_CHECK(ex.maxSteps >= 0);
    for (const grading::ExplicitCase& c : ex.cases) {
        checkRegisters(c.start);
        checkRegisters(c.expect);
        FUZZ_CHECK(c.expected < (1u << pelmora::RegisterCount));
    }
}

// An input that starts with the byte 0xFF and two more bytes N (high byte
// first) is the text A, B, C written as A NUL B NUL C: it stands for A, then
// B N times, then C, cut at twice the largest exercise. Any other input is
// the text itself.
QByteArray textOf(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (size < 3 || data[0] != 0xFF)
        return input;
    const int repeats = data[1] << 8 | data[2];
    const QList<QByteArray> parts = input.mid(3).split('\0');
    if (parts.size() != 3)
        return input;
    constexpr qsizetype Cut = 2 * grading::MaxExerciseBytes;
    QByteArray text = parts[0];
    for (int i = 0; i < repeats && text.size() < Cut && !parts[1].isEmpty(); ++i)
        text += parts[1];
    return text.left(Cut) + parts[2];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text = textOf(data, size);
    // A solution named in the text is looked for in a folder that does not
    // exist, so that no input reads a file of this machine.
    const grading::ReadExercise read = grading::readExerciseText(
        QStringLiteral("fuzz.toml"), text, QStringLiteral("/nonexistent-exercise-folder"));
    if (read.exercise) {
        checkExercise(*read.exercise);
        return 0;
    }
    FUZZ_CHECK(!read.fault.message.isEmpty());
    FUZZ_CHECK(read.fault.line >= 0 && read.fault.column >= 0);
    return 0;
}
