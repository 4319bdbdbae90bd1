// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdio>

namespace cli {

// Standard output as the command-line programs write it: a write that
// fails, or a flush or close that fails at the end, is remembered, so that
// a full disk, a closed pipe (with SIGPIPE ignored) or a closed descriptor
// is reported rather than taken for success.
class Output {
public:
    explicit Output(std::FILE* stream) : stream_(stream) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Writes nothing more once a write has failed.
    void write(const QByteArray& bytes);
    bool failed() const;
    // Flushes and closes the stream; answers why some output was lost, or
    // nothing when every byte reached its destination.
    QString close();

private:
    void keepError();

    std::FILE* stream_;
    int error_ = 0;
    bool closed_ = false;
};

// "PROGRAM: message" on standard error.
void printError(const QString& program, const QString& message);

// Closes out and answers code, unless some output was lost: then program
// says it could not write `what` ("the report", "the output") and answers 74.
int closeOutput(Output& out, int code, const QString& program, const QString& what);

// Opens /dev/null on any of the descriptors 0, 1 and 2 that is closed, for
// the wrong direction: using it then fails, as the closed one would, while
// no file opened later can take its number and receive the output.
void reserveStandardDescriptors();

} // namespace cli
