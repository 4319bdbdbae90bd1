// SPDX-License-Identifier: GPL-3.0-or-later
#include "output.h"

#include "exit_codes.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace cli {

// Nothing is written once failed() holds, so after the first loss no later bytes reach the stream
// out of order; an empty array never touches the stream.
void Output::write(const QByteArray& bytes) {
    if (failed() || bytes.isEmpty())
        return;
    // A count short of the size means fwrite failed, and keepError takes the errno it left.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream_) != size_t(bytes.size()))
        keepError();
}

// After close the FILE is gone, so only the kept error is consulted then.
bool Output::failed() const {
    return error_ != 0 || (!closed_ && std::ferror(stream_));
}

// Only the first error is kept; a failure that left errno at zero is kept as EIO.
void Output::keepError() {
    if (error_ == 0)
        error_ = errno != 0 ? errno : EIO;
}

QString Output::close() {
    if (closed_)
        return {};
    // errno is cleared so that an errno left by an earlier call is not blamed on the flush or
    // close.
    errno = 0;
    if (std::fflush(stream_) != 0 || std::ferror(stream_))
        keepError();
    errno = 0;
    // fclose runs even when the flush failed, so the stream is always released and closed_ always
    // set.
    if (std::fclose(stream_) != 0)
        keepError();
    closed_ = true;
    if (error_ == 0)
        return {};
    return QString::fromLocal8Bit(std::strerror(error_));
}

void printError(const QString& program, const QString& message) {
    std::fputs((program + QStringLiteral(": ") + message + u'\n').toUtf8().constData(), stderr);
}

int closeOutput(Output& out, int code, const QString& program, const QString& what) {
    const QString lost = out.close();
    if (lost.isEmpty())
        return code;
    printError(program, QStringLiteral("cannot write %1: %2").arg(what, lost));
    return pelmora::exit_code::OutputFailed;
}

// A descriptor is closed when F_GETFD fails with EBADF; open takes the lowest free number, and
// since lower ones are already open or filled first, each /dev/null lands on the closed fd.
void reserveStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
}

} // namespace cli
