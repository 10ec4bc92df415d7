/*
 * Gives the reports their files and a few text helpers. OutputFile and InputFile ask for a name
 * until one opens, and close the stream in their destructors. ReplacementFile instead writes to a
 * temporary file beside the target: open, then write, then commit, which renames it into place.
 * Without a successful commit an existing regular target keeps its old contents.
 */
#include "io/ioutils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "io/interactive.h"
#include "utilities/error.h"

namespace vorel {
namespace ioutils {

// Counts divisions by base until a single digit is left, so 0 gives 1 and 100 in base 10 gives 3.
// base must be at least 2, or the loop would not end.
unsigned long digits(unsigned long a, unsigned long base) {
  unsigned long count = 1;
  for (; a >= base; a /= base)
    ++count;
  return count;
}

std::istream& skipSpaces(std::istream& in) {
  for (;;) {
    // Peeking leaves the first other character, or the end of input, for the caller.
    std::istream::int_type c = in.peek();
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r')
      in.get();
    else
      return in;
  }
}

// Starts on standard output, which stays in use and is not owned when the name is empty. d_stream
// changes only once a file is really open.
OutputFile::OutputFile() : d_stream(&std::cout), d_owns(false) {
  for (;;) {
    std::string name = interactive::getFileName(
        "Name an output file (return for stdout, ? to abandon): ");
    if (name.empty())
      return;
    std::ofstream* file = new std::ofstream(name.c_str(), std::ios_base::out | std::ios_base::trunc);
    if (file->is_open()) {
      d_stream = file;
      d_name = name;
      d_owns = true;
      error::registerOpenStream(*file);  // flushed if the program ends early
      return;
    }
    delete file;
    std::cerr << "Failed to open file for writing, try again." << std::endl;
  }
}

OutputFile::~OutputFile() {
  if (d_owns) {
    // The stream must leave the register before it is deleted, or an early end of the program
    // would flush a dead object.
    error::unregisterOpenStream(*d_stream);
    std::ofstream* file = static_cast<std::ofstream*>(d_stream);
    // Closing writes out what is still buffered, so a failure can be known only after this.
    file->close();
    // an error on its way has its own message; the report is cut short anyway
    if (file->fail() && std::uncaught_exceptions() == 0)
      reportIncompleteFile(d_name);
    delete file;
  }
}

void reportIncompleteFile(const std::string& name) {
  error::OutputError()("error: the output file " + name + " could not be written completely");
}

namespace {

// The file `name` designates once symbolic links are followed; a link that
// leads nowhere gives the name of the missing file it points to.
std::filesystem::path followLinks(std::filesystem::path name) {
  std::error_code error;
  // The limit of 40 hops ends a cycle of links.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(name, error); ++hops) {
    const std::filesystem::path link = std::filesystem::read_symlink(name, error);
    if (error)
      break;
    // A relative link counts from the folder of the link itself: a/b pointing to c becomes a/c.
    name = link.is_absolute() ? link : name.parent_path() / link;
  }
  return name;
}

// The permissions a file created now would get: those of the file replaced,
// else 0666 reduced by the umask.
mode_t newFileMode(const std::string& target) {
  struct stat status;
  if (::stat(target.c_str(), &status) == 0)
    return status.st_mode & 07777;
  // The umask can be read only by setting it, hence the second call that puts it back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

// A file still open here was never committed, so its temporary is removed. In-place writing has no
// temporary and nothing to remove.
ReplacementFile::~ReplacementFile() {
  if (d_open) {
    d_stream.close();
    if (!d_temporary.empty())
      std::remove(d_temporary.c_str());
  }
}

bool ReplacementFile::open(const std::string& name) {
  const std::filesystem::path target = followLinks(name);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(target, error);
  const std::ios_base::openmode mode =
      std::ios_base::out | std::ios_base::binary | std::ios_base::trunc;
  // Renaming over a device would replace the device itself by a plain file. An empty d_temporary
  // tells commit that the target was written directly.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    d_stream.open(target, mode);  // a device, written in place
    if (!d_stream.is_open()) {
      d_stream.clear();
      return false;
    }
    d_target = target.string();
    d_temporary.clear();
    d_open = true;
    return true;
  }
  const std::filesystem::path directory =
      target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  // For out/a.txt this is out/.a.txt.XXXXXX, whose last six characters mkstemp fills in. Staying
  // in the target's folder keeps the later rename within one file system. mkstemp gives the file
  // owner-only permissions, so they are set afterwards.
  std::string pattern = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(&pattern[0]);
  if (fd < 0)
    return false;
  ::fchmod(fd, newFileMode(target.string()));
  ::close(fd);
  d_stream.open(pattern, mode);
  if (!d_stream.is_open()) {
    d_stream.clear();
    std::remove(pattern.c_str());
    return false;
  }
  d_target = target.string();
  d_temporary = pattern;
  d_open = true;
  return true;
}

bool ReplacementFile::commit() {
  if (!d_open)
    return false;
  d_stream.close();
  d_open = false;
  // Tested after the close, whose final flush may itself fail. A failed write must not be renamed
  // over the target.
  const bool written = !d_stream.fail();
  if (d_temporary.empty())
    return written;
  if (written && std::rename(d_temporary.c_str(), d_target.c_str()) == 0)
    return true;
  std::remove(d_temporary.c_str());
  return false;
}

InputFile::InputFile(const std::string& description, std::ios_base::openmode mode)
    : d_stream(nullptr) {
  std::string prompt = "Give input file for " + description + " (? to abandon): ";
  for (;;) {
    std::string name = interactive::getFileName(prompt);
    d_stream = new std::ifstream(name.c_str(), mode | std::ios_base::in);
    if (d_stream->is_open())
      return;
    // Deleted before asking again, since the destructor does not run if the constructor is left by
    // an exception.
    delete d_stream;
    d_stream = nullptr;
    std::cout << "Failure opening file, try again." << std::endl;
  }
}

InputFile::~InputFile() { delete d_stream; }

}  // namespace ioutils
}  // namespace vorel
