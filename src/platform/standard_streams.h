// The standard descriptors 0, 1 and 2 of a program started with one of
// them closed. The system gives the next file the program opens the lowest
// free number: closed, standard error would become that file, or the
// display's connection, and a message would go into it.
#pragma once

namespace platform {

// Opens the null device on each of the three that is closed, in the mode
// opposite to its use (standard input for writing, the outputs for
// reading), so that the stream still fails as a closed one does while no
// other file can take its number. Call it before anything else opens a
// file. Nothing to do on Windows, whose processes get handles, not numbers.
void OccupyClosedStandardStreams();

}  // namespace platform
