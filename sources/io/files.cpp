/*
 * Opens the files the user names and makes sure that failed writes are noticed. Report output goes
 * to standard output or to a file that is registered while open, then closed and checked by the
 * destructor. A replacement file goes through open, writing and commit; it is written under a
 * temporary name and renamed over its target at the end, and the destructor discards it if commit
 * was not reached. Input files are asked for until one opens.
 */
#include "io/files.h"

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

namespace {

// Whether name designates the existing file input.
bool sameFile(const std::string& name, const std::string& input) {
  // Comparing the files themselves catches another spelling of the path or a link to the input.
  // The error code makes failures count as different instead of throwing.
  std::error_code error;
  return std::filesystem::exists(name, error) && std::filesystem::equivalent(name, input, error);
}

}  // namespace

OutputFile::OutputFile() : d_stream(&std::cout) { ask({}); }

OutputFile::OutputFile(const std::vector<std::string>& inputs) : d_stream(&std::cout) {
  ask(inputs);
}

void OutputFile::ask(const std::vector<std::string>& inputs) {
  for (;;) {
    std::string name =
        interactive::getFileName("Name an output file (return for stdout, ? to abandon): ");
    if (name.empty())
      return;
    // This test must come before the open below, which truncates the file and would destroy an
    // input.
    bool isInput = false;
    for (const std::string& input : inputs)
      isInput = isInput || sameFile(name, input);
    if (isInput) {
      std::cerr << "The output file must differ from the input files, try again." << std::endl;
      continue;
    }
    d_file.open(name.c_str(), std::ios_base::out | std::ios_base::trunc);
    if (d_file.is_open()) {
      d_stream = &d_file;
      d_name = name;
      error::registerOpenStream(d_file);  // flushed if the program ends early
      return;
    }
    d_file.clear();
    std::cerr << "Failed to open file for writing, try again." << std::endl;
  }
}

OutputFile::~OutputFile() {
  // The stream points to d_file only after a successful open, so standard output is never closed
  // here.
  if (d_stream == &d_file) {
    error::unregisterOpenStream(d_file);
    // Closing flushes what is still buffered, so a full disk may show up only now; the state is
    // therefore tested afterwards.
    d_file.close();
    // an error on its way has its own message; the report is cut short anyway
    if (d_file.fail() && std::uncaught_exceptions() == 0)
      reportIncompleteFile(d_name);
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
  // The limit of 40 hops ends the walk when links form a cycle.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(name, error); ++hops) {
    const std::filesystem::path link = std::filesystem::read_symlink(name, error);
    if (error)
      break;
    // A relative link is resolved from the directory that holds it: /a/b pointing to c gives /a/c.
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
  // The umask can be read only by setting it, so the next line puts it back at once. A mask of 022
  // yields mode 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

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
  // Renaming a new file over a device would replace the device itself, so it is opened directly
  // and gets no temporary name.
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
  // The temporary file sits in the target's directory because rename cannot move a file across
  // file systems.
  std::string pattern = (directory / ("." + target.filename().string() + ".XXXXXX")).string();
  // The call overwrites the XXXXXX in pattern with the name it chose and creates the file with
  // owner-only access, which is why the mode is set next.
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
  // The close must precede the test of the state, since it writes the last buffered data and may
  // fail.
  d_stream.close();
  d_open = false;
  const bool written = !d_stream.fail();
  if (d_temporary.empty())
    return written;
  // The rename is tried only after a complete write, so a failure before it leaves the old target
  // in place.
  if (written && std::rename(d_temporary.c_str(), d_target.c_str()) == 0)
    return true;
  std::remove(d_temporary.c_str());
  return false;
}

InputFile::InputFile(const std::string& description, std::ios_base::openmode mode) {
  std::string prompt = "Give input file for " + description + " (? to abandon): ";
  // The loop is left by an opened file or by an exception from the question.
  for (;;) {
    d_name = interactive::getFileName(prompt);
    d_stream.open(d_name.c_str(), mode | std::ios_base::in);
    if (d_stream.is_open())
      return;
    d_stream.clear();
    std::cout << "Failure opening file, try again." << std::endl;
  }
}

}  // namespace ioutils
}  // namespace vorel
