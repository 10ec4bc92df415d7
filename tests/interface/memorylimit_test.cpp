#include "interface/memorylimit.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vorel::memorylimit;

constexpr Bytes KiB = 1024;
constexpr Bytes GiB = KiB * KiB * KiB;

TEST(MemoryLimit, MeminfoFieldsInBytes) {
  const std::string meminfo =
      "MemTotal:       24678060 kB\n"
      "MemFree:         1000 kB\n"
      "MemAvailable:   24123640 kB\n"
      "Broken:          12x kB\n"
      "NoUnit:          12\n"
      "Huge:            99999999999999999 kB\n";
  const struct {
    const char* key;
    std::optional<Bytes> expected;
  } cases[] = {
      {"MemTotal", 24678060 * KiB},
      {"MemAvailable", 24123640 * KiB},
      {"Mem", std::nullopt},  // a field name is matched whole
      {"SwapTotal", std::nullopt},
      {"Broken", std::nullopt},
      {"NoUnit", std::nullopt},
      {"Huge", std::nullopt},  // beyond 64 bits in bytes
  };
  for (const auto& c : cases)
    EXPECT_EQ(meminfoField(meminfo, c.key), c.expected) << c.key;
}

TEST(MemoryLimit, CgroupLimitTexts) {
  const struct {
    const char* text;
    std::optional<Bytes> expected;
  } cases[] = {
      {"max\n", noLimit},
      {"8589934592\n", 8 * GiB},
      {"9223372036854771712\n", 9223372036854771712ULL},  // cgroup v1 "unlimited"
      {"", std::nullopt},
      {"-1\n", std::nullopt},
      {"12 kB\n", std::nullopt},
      {"18446744073709551616\n", std::nullopt},  // 2^64
  };
  for (const auto& c : cases)
    EXPECT_EQ(cgroupLimit(c.text), c.expected) << '"' << c.text << '"';
}

TEST(MemoryLimit, LimitFilesOfTheGroupAndTheGroupsAbove) {
  const std::vector<std::string> hybrid = cgroupLimitFiles(
      "9:name=systemd:/\n"
      "4:memory:/jobs/job7\n"
      "1:cpu:/jobs\n"
      "0::/\n");
  EXPECT_EQ(hybrid, (std::vector<std::string>{
                        "/sys/fs/cgroup/memory/jobs/job7/memory.limit_in_bytes",
                        "/sys/fs/cgroup/memory/jobs/memory.limit_in_bytes",
                        "/sys/fs/cgroup/memory/memory.limit_in_bytes",
                        "/sys/fs/cgroup/memory.max",
                    }));
  const std::vector<std::string> unified =
      cgroupLimitFiles("0::/user.slice/user-1000.slice/session-2.scope\n");
  EXPECT_EQ(unified, (std::vector<std::string>{
                         "/sys/fs/cgroup/user.slice/user-1000.slice/session-2.scope/memory.max",
                         "/sys/fs/cgroup/user.slice/user-1000.slice/memory.max",
                         "/sys/fs/cgroup/user.slice/memory.max",
                         "/sys/fs/cgroup/memory.max",
                     }));
  EXPECT_EQ(cgroupLimitFiles("3:cpu,memory:/a\n"),
            (std::vector<std::string>{"/sys/fs/cgroup/memory/a/memory.limit_in_bytes",
                                      "/sys/fs/cgroup/memory/memory.limit_in_bytes"}));
  EXPECT_TRUE(cgroupLimitFiles("2:cpu:/a\nnonsense\n").empty());
}

// The files of one machine: path -> contents; a path listed with the status
// unreadable exists but cannot be read.
struct FakeSystem {
  std::map<std::string, FileText> files;
  FileText operator()(const std::string& path) const {
    auto found = files.find(path);
    return found == files.end() ? FileText{FileText::absent, {}} : found->second;
  }
};

FileText text(const std::string& contents) { return {FileText::read, contents}; }

TEST(MemoryLimit, MachineMemoryIsTheLeastOfItsBounds) {
  const FileText meminfo = text("MemTotal: 16777216 kB\nMemAvailable: 12582912 kB\n");  // 16, 12 GiB
  const FileText unreadable{FileText::unreadable, {}};
  const std::string v2Group = "0::/jobs/job7\n";
  const std::string v1Group = "4:memory:/jobs/job7\n0::/\n";
  const struct {
    const char* what;
    std::string selfCgroup;
    std::map<std::string, FileText> limits;
    std::optional<Bytes> available;  // nullopt: memory unknown
  } cases[] = {
      {"no limit files", v2Group, {}, 12 * GiB},
      {"v2: max everywhere",
       v2Group,
       {{"/sys/fs/cgroup/jobs/job7/memory.max", text("max\n")},
        {"/sys/fs/cgroup/jobs/memory.max", text("max\n")}},
       12 * GiB},
      {"v2: the group's own limit",
       v2Group,
       {{"/sys/fs/cgroup/jobs/job7/memory.max", text("4294967296\n")},
        {"/sys/fs/cgroup/jobs/memory.max", text("max\n")}},
       4 * GiB},
      {"v2: a group above is lower",
       v2Group,
       {{"/sys/fs/cgroup/jobs/job7/memory.max", text("4294967296\n")},
        {"/sys/fs/cgroup/jobs/memory.max", text("2147483648\n")}},
       2 * GiB},
      {"v2: a limit above the available memory", v2Group,
       {{"/sys/fs/cgroup/jobs/memory.max", text("15032385536\n")}}, 12 * GiB},
      {"v1: unlimited",
       v1Group,
       {{"/sys/fs/cgroup/memory/jobs/job7/memory.limit_in_bytes", text("9223372036854771712\n")},
        {"/sys/fs/cgroup/memory/memory.limit_in_bytes", text("9223372036854771712\n")}},
       12 * GiB},
      {"v1: the group's limit", v1Group,
       {{"/sys/fs/cgroup/memory/jobs/job7/memory.limit_in_bytes", text("1073741824\n")}}, GiB},
      {"a limit file that cannot be read", v2Group,
       {{"/sys/fs/cgroup/jobs/memory.max", unreadable}}, std::nullopt},
      {"a malformed limit file", v1Group,
       {{"/sys/fs/cgroup/memory/jobs/memory.limit_in_bytes", text("lots\n")}}, std::nullopt},
  };
  for (const auto& c : cases) {
    FakeSystem system{c.limits};
    system.files["/proc/meminfo"] = meminfo;
    system.files["/proc/self/cgroup"] = text(c.selfCgroup);
    const std::optional<MachineMemory> memory = machineMemory(system);
    ASSERT_EQ(memory.has_value(), c.available.has_value()) << c.what;
    if (memory) {
      EXPECT_EQ(memory->physical, 16 * GiB) << c.what;
      EXPECT_EQ(memory->available, *c.available) << c.what;
    }
  }
}

TEST(MemoryLimit, UnknownMemoryWithoutItsSystemFiles) {
  const FileText meminfo = text("MemTotal: 16777216 kB\nMemAvailable: 12582912 kB\n");
  const std::map<std::string, FileText> machines[] = {
      {{"/proc/self/cgroup", text("0::/\n")}},
      {{"/proc/meminfo", meminfo}},
      {{"/proc/meminfo", {FileText::unreadable, {}}}, {"/proc/self/cgroup", text("0::/\n")}},
      {{"/proc/meminfo", text("MemTotal: 16777216 kB\n")}, {"/proc/self/cgroup", text("0::/\n")}},
  };
  for (const auto& files : machines)
    EXPECT_FALSE(machineMemory(FakeSystem{files}).has_value());
}

TEST(MemoryLimit, OnlyAMissingOrExcessiveLimitIsLowered) {
  const MachineMemory memory{16 * GiB, 12 * GiB};
  const struct {
    Bytes soft, hard;
    std::optional<Bytes> expected;
  } cases[] = {
      {noLimit, noLimit, 12 * GiB},
      {32 * GiB, noLimit, 12 * GiB},
      {32 * GiB, 32 * GiB, 12 * GiB},
      {16 * GiB + 1, noLimit, 12 * GiB},
      {16 * GiB, noLimit, std::nullopt},  // not above the physical memory
      {14 * GiB, noLimit, std::nullopt},  // above the available memory: the user's
      {GiB, noLimit, std::nullopt},
      {GiB, GiB, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fittedSoftLimit(c.soft, c.hard, memory), c.expected) << c.soft << " " << c.hard;
}

}  // namespace
