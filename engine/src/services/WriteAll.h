// Writing a whole buffer to a file descriptor, for the services that write files themselves.
#pragma once

#include <cstddef>

namespace bc {

/// Writes all `size` bytes of `data` to `fd`, going on after short and interrupted writes; false
/// on an error (errno tells which).
bool writeAll(int fd, const char* data, std::size_t size);

}  // namespace bc
