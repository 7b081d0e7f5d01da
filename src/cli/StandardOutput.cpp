/*
 * Keeps descriptors 0 to 2 occupied and carries std::cout's text to descriptor 1 through a 64 KiB
 * buffer. Small pieces collect in the buffer; one that does not fit is written directly after the
 * pending bytes, which keeps the order. Both paths end in WriteOut, whose first lasting error
 * stays in FError and stops later writes until CheckStandardOutput turns it into an exception.
 * ReserveStandardDescriptors has to run before other files are opened.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "CliCommon.h"

void ReserveStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Opened the wrong way round, the null device fails every use as the closed descriptor did.
        const int null = ::open("/dev/null", (fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_NOCTTY);
        // open takes the lowest free number, so this is normally fd itself and must then stay
        // open; only a different number is moved into place and closed.
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

namespace {
constexpr std::size_t BufferBytes = 64u << 10;
} // namespace

TStandardOutputBuffer::TStandardOutputBuffer() : FBuffer(BufferBytes) {
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
}

TStandardOutputBuffer::~TStandardOutputBuffer() { FlushBuffer(); }

bool TStandardOutputBuffer::WriteOut(const char* data, std::size_t count) {
    while (count > 0 && FError == 0) {
        const ssize_t n = ::write(STDOUT_FILENO, data, count);
        if (n < 0) {
            if (errno != EINTR)
                FError = errno;
            continue;
        }
        data += n;
        count -= static_cast<std::size_t>(n);
    }
    return FError == 0;
}

bool TStandardOutputBuffer::FlushBuffer() {
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    // The bytes stay in FBuffer until new text arrives, so the pointers can be reset first; after
    // a failed write they are dropped, not retried.
    setp(FBuffer.data(), FBuffer.data() + FBuffer.size());
    return FError == 0 && WriteOut(FBuffer.data(), pending);
}

TStandardOutputBuffer::int_type TStandardOutputBuffer::overflow(int_type c) {
    if (!FlushBuffer())
        return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize TStandardOutputBuffer::xsputn(const char* data, std::streamsize count) {
    if (FError != 0)
        return 0;
    const auto n = static_cast<std::size_t>(count);
    if (n <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, n);
        pbump(static_cast<int>(n));
        return count;
    }
    // A member's text of half a megabyte goes out in one write, not through the buffer.
    if (!FlushBuffer() || !WriteOut(data, n))
        return 0;
    return count;
}

int TStandardOutputBuffer::sync() { return FlushBuffer() ? 0 : -1; }

void CheckStandardOutput() {
    // Only errors of writes already made show here; text still in the buffer has not been tried.
    if (const auto* buffer = dynamic_cast<const TStandardOutputBuffer*>(std::cout.rdbuf()))
        if (buffer->Error() != 0)
            throw EUsageError(std::string("standard output: cannot be written: ") +
                              std::strerror(buffer->Error()));
}
