#include "io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

namespace fs = std::filesystem;

// Links followed before a name counts as a loop (the kernel's own bound).
constexpr int maxLinkHops = 40;

// The temporary's name keeps at most this many bytes of the target's name,
// so that it fits any directory's name limit.
constexpr std::size_t temporaryPrefix = 64;

// Whether name lies under /proc, whose links (those of /proc/self/fd, to
// which /dev/stdout leads) are not paths to follow.
bool underProc(const fs::path& name) {
  std::error_code error;
  const std::string absolute = fs::absolute(name, error).lexically_normal().string();
  return absolute.compare(0, 6, "/proc/") == 0;
}

// Follows the symbolic links from name to the file it designates; a link
// that leads nowhere gives the name of the missing file it points to. False
// for a loop of links (or a link that cannot be read).
bool followLinks(fs::path& name) {
  std::error_code error;
  for (int hops = 0; hops <= maxLinkHops; ++hops) {
    if (!fs::is_symlink(name, error) || underProc(name))
      return true;
    const fs::path link = fs::read_symlink(name, error);
    if (error)
      return false;
    name = link.is_absolute() ? link : name.parent_path() / link;
  }
  return false;
}

// The directory a name lies in.
fs::path directoryOf(const fs::path& name) {
  return name.parent_path().empty() ? fs::path(".") : name.parent_path();
}

// Whether the existing file status is that of the file descriptor fd.
bool isOpenAs(const struct stat& status, int fd) {
  struct stat stream;
  return ::fstat(fd, &stream) == 0 && stream.st_dev == status.st_dev &&
         stream.st_ino == status.st_ino;
}

// Whether the existing file status is one of the program's standard output
// and standard error.
bool isStandardStream(const struct stat& status) {
  return isOpenAs(status, STDOUT_FILENO) || isOpenAs(status, STDERR_FILENO);
}

// The permissions a file created now would get: those of the file replaced,
// else 0666 reduced by the umask.
mode_t newFileMode(const struct stat* replaced) {
  if (replaced != nullptr)
    return replaced->st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// A new empty file beside target with the given permissions, named after
// target; its name, or the empty string when it cannot be created.
std::string newTemporary(const fs::path& target, mode_t mode) {
  const std::string name = target.filename().string();
  std::string pattern =
      (directoryOf(target) / ("." + name.substr(0, temporaryPrefix) + ".XXXXXX")).string();
  const int fd = ::mkstemp(&pattern[0]);
  if (fd < 0)
    return std::string();
  ::fchmod(fd, mode);
  ::close(fd);
  return pattern;
}

// Whether name designates the file the program's standard output goes to.
bool isStandardOutput(const std::string& given) {
  fs::path name = given;
  struct stat status;
  return followLinks(name) && ::stat(name.c_str(), &status) == 0 &&
         isOpenAs(status, STDOUT_FILENO);
}

}  // namespace

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::open(const std::string& name) {
  discard();
  fs::path target = name;
  if (!followLinks(target))
    return false;
  struct stat status;
  const bool exists = ::stat(target.c_str(), &status) == 0;
  if (!exists && errno != ENOENT)
    return false;  // a loop in the directories, or a path through a file
  // what the program has written on a standard stream is kept
  const bool standard = exists && isStandardStream(status);
  const std::ios_base::openmode mode = std::ios_base::out | std::ios_base::binary |
                                       (standard ? std::ios_base::app : std::ios_base::trunc);
  bool inPlace = exists && (!S_ISREG(status.st_mode) || underProc(target) || standard);
  if (!inPlace) {
    if (exists) {  // the new file must not replace one that cannot be written
      const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd < 0)
        return false;
      ::close(fd);
    }
    d_temporary = newTemporary(target, newFileMode(exists ? &status : nullptr));
    if (d_temporary.empty()) {
      if (!exists)
        return false;
      inPlace = true;  // a writable file in a directory that takes no new file
    } else {
      error::registerTemporaryFile(d_temporary);  // removed if the program ends early
    }
  }
  d_stream.clear();
  d_stream.open(inPlace ? target.string() : d_temporary, mode);
  if (!d_stream.is_open()) {
    d_stream.clear();
    discard();
    return false;
  }
  d_target = target.string();
  d_open = true;
  return true;
}

bool ReplacementFile::commit() {
  if (!d_open)
    return false;
  d_stream.close();
  d_open = false;
  const bool written = !d_stream.fail();
  if (d_temporary.empty())
    return written;
  if (written && std::rename(d_temporary.c_str(), d_target.c_str()) == 0) {
    error::unregisterTemporaryFile(d_temporary);
    d_temporary.clear();
    return true;
  }
  discard();
  return false;
}

void ReplacementFile::discard() {
  if (d_stream.is_open())
    d_stream.close();
  d_open = false;
  if (!d_temporary.empty()) {
    std::remove(d_temporary.c_str());
    error::unregisterTemporaryFile(d_temporary);
  }
  d_temporary.clear();
}

bool sameFile(const std::string& a, const std::string& b) {
  // The device and inode of the file, or of its directory with its name.
  struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    std::string name;
    bool known = false;
  };
  const auto identity = [](const std::string& given) {
    Identity id;
    fs::path name = given;
    if (!followLinks(name))
      return id;
    struct stat status;
    if (::stat(name.c_str(), &status) != 0) {
      id.name = name.filename().string();
      if (::stat(directoryOf(name).c_str(), &status) != 0)
        return id;
    }
    id.device = status.st_dev;
    id.inode = status.st_ino;
    id.known = true;
    return id;
  };
  const Identity first = identity(a);
  const Identity second = identity(b);
  return first.known && second.known && first.device == second.device &&
         first.inode == second.inode && first.name == second.name;
}

OutputFile::OutputFile() : d_stream(&std::cout), d_exceptions(std::uncaught_exceptions()) {
  ask({});
}

OutputFile::OutputFile(const std::vector<std::string>& inputs)
    : d_stream(&std::cout), d_exceptions(std::uncaught_exceptions()) {
  ask(inputs);
}

void OutputFile::ask(const std::vector<std::string>& inputs) {
  for (;;) {
    std::string name =
        interactive::getFileName("Name an output file (return for stdout, ? to abandon): ");
    if (name.empty())
      return;
    bool isInput = false;
    for (const std::string& input : inputs)
      isInput = isInput || sameFile(name, input);
    if (isInput) {
      std::cerr << "The output file must differ from the input files, try again." << std::endl;
      continue;
    }
    if (isStandardOutput(name))
      return;  // written in turn with the program's other output
    if (d_file.open(name)) {
      d_stream = &d_file.stream();
      d_name = name;
      error::registerOpenStream(d_file.stream());  // flushed if the program ends early
      return;
    }
    std::cerr << "Failed to open file for writing, try again." << std::endl;
  }
}

void OutputFile::discard() {
  if (d_stream == &d_file.stream())
    d_discarded = true;
}

OutputFile::~OutputFile() {
  if (d_stream != &d_file.stream())
    return;
  error::unregisterOpenStream(d_file.stream());
  // a failure on its way, or a command ended early: the named file stays
  if (d_discarded || std::uncaught_exceptions() > d_exceptions) {
    d_file.discard();
    return;
  }
  if (!d_file.commit())
    reportIncompleteFile(d_name);
}

void reportIncompleteFile(const std::string& name) {
  error::OutputError()("error: the output file " + name + " could not be written completely");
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
