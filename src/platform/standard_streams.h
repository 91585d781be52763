// The standard descriptors 0, 1 and 2 of a program started with one of
// them closed. The system gives the next file the program opens the lowest
// free number: closed, standard error would become that file, or the
// display's connection, and a message would go into it.
//
// And the standard input read whole, as a file given as "-" is read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/result.h"

namespace platform {

enum class InputFailure { kTooLarge, kUnreadable };

// The bytes of the standard input up to its end, when they are at most
// mostBytes: a larger input, of which no more than mostBytes + 1 bytes are
// read, gives kTooLarge, so that it cannot make the program hold more
// than a file of that bound would.
Result<std::string, InputFailure> ReadStandardInput(std::uint64_t mostBytes);

// Whether path names the pipe (or socket) that the standard input is, as
// /dev/stdin and /dev/fd/0 do on a pipe: such a path is read as the
// standard input, which a program given a pipe may wait on, where a FIFO
// that no writer holds open would make it wait for ever. Never on
// Windows, which names no standard stream by a path.
bool IsStandardInputPipe(const std::filesystem::path& path);

// Opens the null device on each of the three that is closed, in the mode
// opposite to its use (standard input for writing, the outputs for
// reading), so that the stream still fails as a closed one does while no
// other file can take its number. Call it before anything else opens a
// file. Nothing to do on Windows, whose processes get handles, not numbers.
void OccupyClosedStandardStreams();

}  // namespace platform
