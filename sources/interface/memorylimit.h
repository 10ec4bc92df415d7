// The program's address-space limit fitted to the memory the machine can
// give it. On Linux an allocation beyond the memory rarely fails: the
// process is killed instead. With the soft address-space limit at that
// memory, exhaustion becomes std::bad_alloc, which the interpreter reports
// as "error: memory overflow" before the session goes on.
#ifndef VOREL_INTERFACE_MEMORYLIMIT_H
#define VOREL_INTERFACE_MEMORYLIMIT_H

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorel {
namespace memorylimit {

// Sizes in bytes; noLimit stands for a limit that is not set.
using Bytes = std::uint64_t;
constexpr Bytes noLimit = UINT64_MAX;

// A file of the system as the program found it.
struct FileText {
  enum Status { absent, unreadable, read } status;
  std::string text;  // the contents when read
};

// Reads one file; the program's reader looks at the file system.
using FileReader = std::function<FileText(const std::string& path)>;

// What the memory of the machine is, as far as the program is concerned.
struct MachineMemory {
  Bytes physical;   // MemTotal of /proc/meminfo
  Bytes available;  // the least of MemTotal, MemAvailable and the limits of
                    // the memory control groups of the process
};

// The field `key` (such as "MemTotal") of the text of /proc/meminfo, in
// bytes; nullopt when it is missing or malformed.
std::optional<Bytes> meminfoField(const std::string& meminfo, const std::string& key);

// The value of a control group memory limit file (cgroup v2 memory.max,
// cgroup v1 memory.limit_in_bytes): noLimit for "max", the number given
// otherwise; nullopt when the text is neither.
std::optional<Bytes> cgroupLimit(const std::string& text);

// The memory files limiting the process, from the text of /proc/self/cgroup:
// memory.max of its cgroup v2 group and of each group above it, under
// /sys/fs/cgroup, and memory.limit_in_bytes of its cgroup v1 memory group
// and of each group above it, under /sys/fs/cgroup/memory.
std::vector<std::string> cgroupLimitFiles(const std::string& selfCgroup);

// The memory of the machine as `read` shows /proc/meminfo, /proc/self/cgroup
// and the limit files of the process's control groups. A limit file that is
// absent sets no limit (the group has no memory controller there). Nullopt
// when /proc/meminfo or /proc/self/cgroup cannot be read, when a file that
// exists cannot be read, or when a text is malformed.
std::optional<MachineMemory> machineMemory(const FileReader& read);

// The soft address-space limit to set for the limits `soft` and `hard`
// (noLimit for unlimited): `memory.available` (at most `hard`) when `soft`
// is unlimited or above the physical memory; nullopt when `soft` is kept.
std::optional<Bytes> fittedSoftLimit(Bytes soft, Bytes hard, const MachineMemory& memory);

// At program start: lowers the soft address-space limit to the memory the
// machine can give the program when it is unlimited or above the physical
// memory. A lower limit is kept, and so is the limit when the memory cannot
// be determined or the limit cannot be read or set. Throws nothing. Does
// nothing in builds with the address sanitizer, whose shadow memory needs
// the address space.
void fitToMachine();

}  // namespace memorylimit
}  // namespace vorel

#endif
