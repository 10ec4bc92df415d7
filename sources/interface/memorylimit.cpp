/*
 * Works out how much memory the process can get and lowers its soft address-space limit to that.
 * fitToMachine hands readFile to machineMemory, which takes the least of the meminfo figures and
 * the control group limits, and fittedSoftLimit then decides whether the present limit gives way.
 * The parsers work on text alone, and machineMemory reaches files only through its reader
 * argument. Doubt travels upward as nullopt and ends with the limit left as it was.
 */
#include "interface/memorylimit.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <exception>
#include <sstream>

namespace vorel {
namespace memorylimit {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC defines the macro, Clang answers through __has_feature. That call needs an #if of its own,
// because a preprocessor without it could not parse the line.
constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool addressSanitizer = true;
#else
constexpr bool addressSanitizer = false;
#endif
#else
constexpr bool addressSanitizer = false;
#endif

// The decimal number making up all of `text` (surrounding blanks allowed);
// nullopt when there is none or it does not fit.
std::optional<Bytes> number(const std::string& text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
    ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
    --end;
  if (begin == end)
    return std::nullopt;
  Bytes value = 0;
  for (std::size_t i = begin; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i])))
      return std::nullopt;
    const Bytes digit = static_cast<Bytes>(text[i] - '0');
    // Tests before multiplying, so that value * 10 + digit cannot wrap around. With value
    // 1844674407370955161, digit 5 still fits and gives noLimit itself, while digit 6 is refused.
    if (value > (noLimit - digit) / 10)
      return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// The group `path` (beginning with "/") and every group above it, the root
// (the empty path) last.
std::vector<std::string> groupAndAncestors(std::string path) {
  std::vector<std::string> groups;
  while (!path.empty() && path.back() == '/')
    path.pop_back();
  for (;;) {
    groups.push_back(path);
    if (path.empty())
      return groups;
    // The leading "/" guarantees that rfind finds one; "/a/b" yields "/a/b", "/a" and "", and "/"
    // yields only "".
    path.erase(path.rfind('/'));
  }
}

bool listsController(const std::string& controllers, const std::string& name) {
  std::istringstream list(controllers);
  std::string controller;
  while (std::getline(list, controller, ','))
    if (controller == name)
      return true;
  return false;
}

FileText readFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  // ENOTDIR means that a parent in the path is no directory, so the file does not exist either.
  // Other errors leave open whether a limit exists, and machineMemory gives up on them.
  if (fd < 0)
    return {errno == ENOENT || errno == ENOTDIR ? FileText::absent : FileText::unreadable, {}};
  FileText file{FileText::read, {}};
  char chunk[4096];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got > 0) {
      file.text.append(chunk, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      file.status = FileText::unreadable;
      break;
    }
  }
  ::close(fd);
  return file;
}

Bytes fromRlimit(rlim_t value) {
  return value == RLIM_INFINITY ? noLimit : static_cast<Bytes>(value);
}

}  // namespace

std::optional<Bytes> meminfoField(const std::string& meminfo, const std::string& key) {
  std::istringstream lines(meminfo);
  std::string line;
  const std::string label = key + ":";
  while (std::getline(lines, line)) {
    // The colon in the label keeps a key from matching a longer field name that starts with it.
    if (line.compare(0, label.size(), label) != 0)
      continue;
    std::string value = line.substr(label.size());
    const std::size_t unit = value.find("kB");
    // Only blanks may follow the unit. "MemTotal: 16 kB" leaves " 16 " for number and gives 16384.
    if (unit == std::string::npos || value.find_first_not_of(" \t", unit + 2) != std::string::npos)
      return std::nullopt;
    const std::optional<Bytes> kilobytes = number(value.substr(0, unit));
    if (!kilobytes || *kilobytes > noLimit / 1024)
      return std::nullopt;
    return *kilobytes * 1024;
  }
  return std::nullopt;
}

std::optional<Bytes> cgroupLimit(const std::string& text) {
  std::string word = text;
  while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back())))
    word.pop_back();
  if (word == "max")
    return noLimit;
  return number(word);
}

std::vector<std::string> cgroupLimitFiles(const std::string& selfCgroup) {
  std::vector<std::string> files;
  std::istringstream lines(selfCgroup);
  std::string line;
  while (std::getline(lines, line)) {
    // hierarchy:controllers:path, where only the path may hold colons
    const std::size_t first = line.find(':');
    // Without a first colon, npos is carried over, so one test rejects lines with fewer than two
    // colons.
    const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos)
      continue;
    const std::string hierarchy = line.substr(0, first);
    const std::string controllers = line.substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    // groupAndAncestors relies on this leading "/".
    if (path.empty() || path[0] != '/')
      continue;
    const char* root = nullptr;
    const char* file = nullptr;
    if (hierarchy == "0" && controllers.empty()) {
      root = "/sys/fs/cgroup";
      file = "/memory.max";
    } else if (listsController(controllers, "memory")) {
      root = "/sys/fs/cgroup/memory";
      file = "/memory.limit_in_bytes";
    } else {
      continue;
    }
    // For "0::/a/b" this gives /sys/fs/cgroup/a/b/memory.max, then the same file under /a and
    // under the root. The ancestors matter because a group is also bound by the limits above it.
    for (const std::string& group : groupAndAncestors(path))
      files.push_back(root + group + file);
  }
  return files;
}

std::optional<MachineMemory> machineMemory(const FileReader& read) {
  const FileText meminfo = read("/proc/meminfo");
  const FileText selfCgroup = read("/proc/self/cgroup");
  if (meminfo.status != FileText::read || selfCgroup.status != FileText::read)
    return std::nullopt;
  const std::optional<Bytes> total = meminfoField(meminfo.text, "MemTotal");
  const std::optional<Bytes> available = meminfoField(meminfo.text, "MemAvailable");
  if (!total || !available)
    return std::nullopt;
  MachineMemory memory{*total, std::min(*total, *available)};
  for (const std::string& path : cgroupLimitFiles(selfCgroup.text)) {
    const FileText file = read(path);
    if (file.status == FileText::absent)
      continue;
    if (file.status != FileText::read)
      return std::nullopt;
    const std::optional<Bytes> limit = cgroupLimit(file.text);
    if (!limit)
      return std::nullopt;
    // A "max" limit arrives as noLimit and changes nothing here.
    memory.available = std::min(memory.available, *limit);
  }
  return memory;
}

std::optional<Bytes> fittedSoftLimit(Bytes soft, Bytes hard, const MachineMemory& memory) {
  // A finite limit up to the physical memory is kept even when it exceeds what is available now.
  if (soft != noLimit && soft <= memory.physical)
    return std::nullopt;
  // setrlimit refuses a soft limit above the hard one. With 6 GiB available and a hard limit of 4
  // GiB, the result is 4 GiB.
  return std::min(memory.available, hard);
}

void fitToMachine() {
  if (addressSanitizer)
    return;
  rlimit limit;
  if (::getrlimit(RLIMIT_AS, &limit) != 0)
    return;
  std::optional<MachineMemory> memory;
  try {
    memory = machineMemory(readFile);
  } catch (const std::exception&) {  // no memory even for reading the files
  }
  if (!memory)
    return;
  const std::optional<Bytes> soft =
      fittedSoftLimit(fromRlimit(limit.rlim_cur), fromRlimit(limit.rlim_max), *memory);
  if (!soft)
    return;
  // Only the soft value changes; rlim_max goes back as it was read.
  limit.rlim_cur = static_cast<rlim_t>(*soft);
  ::setrlimit(RLIMIT_AS, &limit);
}

}  // namespace memorylimit
}  // namespace vorel
