// The files a command line names, opened so that none of them can hold the start or fill the memory:
// what is read must be a regular file of a bounded size, what is written must not be a pipe.
#pragma once

#include <cstddef>
#include <string>

namespace bc {

/// Reads the whole regular file at `path`, at most `maxBytes` of it, into `out`. Opened without
/// waiting, so a FIFO with no writer is refused at once like a folder or a device. False with
/// `error` saying why ("it is a folder", "larger than 64 MiB", the system's word) otherwise.
bool readRegularFile(const std::string& path, size_t maxBytes, std::string& out, std::string& error);

/// Why an output file cannot be written without waiting or failing later ("it is a folder", "it is a
/// pipe or a socket"); "" for a regular file, a device such as /dev/null, or a name not yet taken.
std::string outputFileProblem(const std::string& path);

}  // namespace bc
