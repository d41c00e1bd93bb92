/*
 * Loops over POSIX write, moving past the bytes each call accepted and repeating a call that a
 * signal interrupted.
 */
#include "WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace bc {

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace bc
