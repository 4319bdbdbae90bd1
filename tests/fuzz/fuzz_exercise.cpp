// Reads any text as an exercise file and checks what a read exercise
// promises the checker: either a fault with its place in the file, or an
// exercise whose registers, values and cases are all within the machine's
// range, so that no later step needs to look at them again.

#include "exercise_reader.h"
#include "fuzz_check.h"

#include <QByteArray>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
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
