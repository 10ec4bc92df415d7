// Help files: plain text files read at run time from the help directory.
#ifndef VOREL_IO_IO_H
#define VOREL_IO_IO_H

#include <iosfwd>

namespace vorel {
namespace io {

// The help directory, relative to the current working directory; the build
// also copies it beside the program, where it is looked up second.
inline constexpr const char* MESSAGE_DIR = "./messages/";
// Where the installed program finds the help directory, relative to the
// folder of the program (bin/ beside share/ under the installation prefix).
inline constexpr const char* INSTALLED_DIR = "../share/orvenna/";

// Prints the file `dir` followed by `name` as the next function does. When
// `dir` is relative and the file cannot be opened there, the same relative
// path beside the running program, then below INSTALLED_DIR beside it, is
// tried before reporting the first path as missing.
void printFile(std::ostream& out, const char* name, const char* dir);

// Copies the whole file at `path` to `out`, or writes "No help file found at "
// and the path when it cannot be opened; then writes a newline. Leaves `out`
// in a good state even for an empty file.
void printFile(std::ostream& out, const char* path);

}  // namespace io
}  // namespace vorel

#endif
