/*
 * Checks that text written through a ReplacementFile reaches its target only by a successful
 * commit(), and that links and devices survive being written to. Each test builds its own
 * directory, so entry counts show stray files. The inner blocks end each object's life before the
 * checks that follow them.
 */
#include "io/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vorel {
namespace {

namespace fs = std::filesystem;

// A fresh empty directory for one test.
fs::path freshDirectory(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("ioutils_" + name);
  // Leftovers from an earlier run would break the first exists() check and make create_symlink
  // throw.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios_base::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void put(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

std::size_t entries(const fs::path& dir) {
  // Counts direct children only, without "." and "..".
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(ReplacementFile, ReplacesTheTargetOnlyWhenComplete) {
  const fs::path dir = freshDirectory("replace");
  const fs::path target = dir / "m";
  {
    ioutils::ReplacementFile f;  // a new name
    ASSERT_TRUE(f.open(target.string()));
    EXPECT_FALSE(fs::exists(target));
    f.stream() << "first";
    EXPECT_TRUE(f.commit());
  }
  EXPECT_EQ(contents(target), "first");
  {
    ioutils::ReplacementFile f;  // abandoned: the target stays
    ASSERT_TRUE(f.open(target.string()));
    f.stream() << "second";
    // Checked while the object is still open, so pending text must not show in the target.
    EXPECT_EQ(contents(target), "first");
  }
  EXPECT_EQ(contents(target), "first");
  {
    ioutils::ReplacementFile f;  // a failed write: the target stays
    ASSERT_TRUE(f.open(target.string()));
    f.stream() << "third";
    f.stream().setstate(std::ios_base::badbit);
    EXPECT_FALSE(f.commit());
  }
  EXPECT_EQ(contents(target), "first");
  EXPECT_EQ(entries(dir), 1u);  // no new file left behind

  ioutils::ReplacementFile nowhere;
  // The parent directory does not exist, and open() must fail rather than create it.
  EXPECT_FALSE(nowhere.open((dir / "missing" / "m").string()));
  EXPECT_FALSE(nowhere.is_open());
}

TEST(ReplacementFile, FollowsLinksAndWritesDevicesInPlace) {
  const fs::path dir = freshDirectory("links");
  fs::create_directories(dir / "d");
  put(dir / "d" / "real", "old");
  // The link text is relative to the link's own directory, so target() must give dir/d/real
  // whatever the working directory.
  fs::create_symlink("d/real", dir / "link");
  {
    ioutils::ReplacementFile f;
    ASSERT_TRUE(f.open((dir / "link").string()));
    EXPECT_EQ(fs::path(f.target()), dir / "d" / "real");
    f.stream() << "new";
    EXPECT_TRUE(f.commit());
  }
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(contents(dir / "d" / "real"), "new");
  EXPECT_EQ(entries(dir / "d"), 1u);

  ioutils::ReplacementFile null;
  ASSERT_TRUE(null.open("/dev/null"));
  EXPECT_EQ(null.target(), "/dev/null");
  null.stream() << "gone";
  EXPECT_TRUE(null.commit());
  // Renaming a regular file over the device would make this fail.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  if (fs::exists("/dev/full")) {
    ioutils::ReplacementFile full;
    ASSERT_TRUE(full.open("/dev/full"));
    // /dev/full refuses writes for lack of space; 65536 characters are sent, and commit() must
    // report the loss.
    full.stream() << std::string(1 << 16, 'x');
    EXPECT_FALSE(full.commit());
  }
}

}  // namespace
}  // namespace vorel
