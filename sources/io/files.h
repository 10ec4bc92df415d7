// The files the user names: the file that replaces a named file only once
// it is complete, the output file of the reports built on it, and the input
// file of the file readers. They belong to the namespace ioutils, whose text
// utilities are in utilities/ioutils.h.
#ifndef VOREL_IO_FILES_H
#define VOREL_IO_FILES_H

#include <fstream>
#include <iosfwd>
#include <ostream>
#include <string>
#include <vector>

namespace vorel {
namespace ioutils {

// A file written under a new name beside its target and put in the
// target's place only once it is complete, so that a command that fails
// or is abandoned leaves the target as it was. Symbolic links are followed
// (the file they lead to is the one replaced, with its permissions); a
// loop of links is refused. A target that exists and is not a regular file
// (a device such as /dev/null), lies under /proc (/dev/stdout leads there)
// or is the program's standard output or error (then appended to) is
// written in place, and so is an existing writable file whose directory
// takes no new file.
class ReplacementFile {
  std::ofstream d_stream;
  std::string d_target;     // the file replaced, links followed
  std::string d_temporary;  // empty when writing in place
  bool d_open = false;

 public:
  ReplacementFile() {}
  // Removes the new file unless it has been committed.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Prepares writing `name` in binary: creates the new file beside the file
  // it designates (or opens a file written in place, truncated). False,
  // with nothing created, when that is impossible: a missing directory, an
  // existing file that cannot be written, a loop of links.
  bool open(const std::string& name);
  bool is_open() const { return d_open; }
  // The file the name designates once links are followed.
  const std::string& target() const { return d_target; }
  std::ofstream& stream() { return d_stream; }

  // Closes the stream; when everything was written, the new file replaces
  // the target and the result is true. Otherwise the new file is removed,
  // the target is untouched and the result is false.
  bool commit();
  // Closes the stream and removes the new file; the target is untouched.
  void discard();
};

// Whether the names a and b designate the same file once symbolic links
// are followed: the same existing file (device and inode), or for a file
// that does not exist yet, the same name in the same directory.
bool sameFile(const std::string& a, const std::string& b);

// The output stream of a report. The constructor asks "Name an output file
// (return for stdout, ? to abandon): "; an empty answer gives standard
// output, and so does a name of the file standard output goes to (such as
// /dev/stdout); another name gives a ReplacementFile for it (nothing is
// truncated yet). A name that cannot be written writes "Failed to open file
// for writing, try again." on standard error and asks again. Throws
// error::InputError when the answer begins with "?" or standard input has
// ended (no file is created then). Used as an output stream while it lives. The destructor
// puts the report in the named file's place, unless an exception thrown
// after the construction is propagating or discard was called: then the
// named file stays as it was. When the report could not be written
// completely (a full disk, /dev/full, a file-size limit) the destructor
// says so with reportIncompleteFile and the named file stays as it was.
// Standard output is never closed.
class OutputFile {
  ReplacementFile d_file;  // open when a name was given
  std::ostream* d_stream;  // d_file's stream or standard output
  std::string d_name;      // as the user gave it
  int d_exceptions;        // exceptions propagating at the construction
  bool d_discarded = false;

 public:
  OutputFile();
  // The same, except that a name designating one of the existing files in
  // inputs is refused with "The output file must differ from the input
  // files, try again." on standard error and asked again.
  explicit OutputFile(const std::vector<std::string>& inputs);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  operator std::ostream&() { return *d_stream; }
  std::ostream& stream() { return *d_stream; }

  // For a command that ends without its report: the named file is kept as
  // it was (a report on standard output or a device is already written).
  void discard();

  template <typename T>
  std::ostream& operator<<(const T& value) {
    return *d_stream << value;
  }
  std::ostream& operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    return *d_stream << manipulator;
  }

 private:
  void ask(const std::vector<std::string>& inputs);
};

// Writes "error: the output file ", the name and " could not be written
// completely" and a newline on standard error.
void reportIncompleteFile(const std::string& name);

// An input file chosen by the user. The constructor asks "Give input file
// for ", the description, " (? to abandon): " until a file opens for
// reading with the given flags (reading is always added); after each
// failure it writes "Failure opening file, try again." on standard output.
// Throws error::InputError when the answer begins with "?" or standard
// input has ended. Used as an input file stream while it lives; the
// destructor closes the file.
class InputFile {
  std::ifstream d_stream;
  std::string d_name;

 public:
  InputFile(const std::string& description, std::ios_base::openmode mode = std::ios_base::in);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  operator std::ifstream&() { return d_stream; }
  std::ifstream& stream() { return d_stream; }
  // The name of the file opened.
  const std::string& name() const { return d_name; }

  template <typename T>
  std::istream& operator>>(T& value) {
    return d_stream >> value;
  }
};

}  // namespace ioutils
}  // namespace vorel

#endif
