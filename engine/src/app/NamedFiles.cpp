#include "NamedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bc {
namespace {

std::string sizeText(size_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

bool readRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
    } else if (S_ISDIR(st.st_mode)) {
        error = "it is a folder";
    } else if (!S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
    } else if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = "larger than " + sizeText(maxBytes);
    } else {
        error.clear();
        // Read to the end rather than to st_size: files of /proc report no size, and a file may grow.
        char chunk[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got == 0) break;
            if (got < 0) {
                if (errno == EINTR) continue;
                error = std::strerror(errno);
                break;
            }
            if (out.size() + static_cast<size_t>(got) > maxBytes) {
                error = "larger than " + sizeText(maxBytes);
                break;
            }
            out.append(chunk, static_cast<size_t>(got));
        }
    }
    ::close(fd);
    if (!error.empty()) out.clear();
    return error.empty();
}

std::string outputFileProblem(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return "";  // not there yet: made when written
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    // Opening a FIFO for writing waits for a reader; a socket cannot be opened at all.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return "it is a pipe or a socket";
    return "";
}

}  // namespace bc
