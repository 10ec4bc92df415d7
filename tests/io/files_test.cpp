/*
 * Checks the file-writing helpers of ioutils on real files below the test directory. Each test
 * that writes files builds its own directory, seeds it with files and symbolic links, writes
 * through a ReplacementFile or an OutputFile, and then reads the disk again. A ReplacementFile is
 * opened by name, written through its stream and takes effect at commit; an OutputFile asks for
 * its name on standard input and finishes when it is destroyed, so a Console with the answers must
 * exist first. Several tests also count directory entries, which shows whether a temporary file
 * was left over.
 */
#include "io/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "../support/console.h"

namespace vorel {
namespace {

namespace fs = std::filesystem;

// A fresh empty directory for one test.
fs::path freshDirectory(const std::string& name) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("ioutils_" + name);
  // Leftovers of an earlier run would spoil the entry counts; a directory that does not exist yet
  // is no error here.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A file that cannot be opened yields the empty string, the same as an empty file.
std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios_base::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The temporary stream is destroyed at the end of the statement, so the text is flushed and the
// file closed before put returns.
void put(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }

// Counts direct entries only: a subdirectory or a symbolic link counts as one, whatever lies
// behind it.
std::size_t entries(const fs::path& dir) {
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
    EXPECT_EQ(contents(target), "first");
  }
  EXPECT_EQ(contents(target), "first");
  {
    ioutils::ReplacementFile f;  // a failed write: the target stays
    ASSERT_TRUE(f.open(target.string()));
    f.stream() << "third";
    // Setting badbit by hand stands for a write error, which commit has to notice from the stream
    // state.
    f.stream().setstate(std::ios_base::badbit);
    EXPECT_FALSE(f.commit());
  }
  EXPECT_EQ(contents(target), "first");
  EXPECT_EQ(entries(dir), 1u);  // no new file left behind

  ioutils::ReplacementFile nowhere;
  EXPECT_FALSE(nowhere.open((dir / "missing" / "m").string()));
  EXPECT_FALSE(nowhere.is_open());
}

TEST(ReplacementFile, FollowsLinksAndWritesDevicesInPlace) {
  const fs::path dir = freshDirectory("links");
  fs::create_directories(dir / "d");
  put(dir / "d" / "real", "old");
  // The link text is relative to the directory of the link, not to the working directory, so
  // target() is expected to be dir/d/real.
  fs::create_symlink("d/real", dir / "link");
  {
    ioutils::ReplacementFile f;
    ASSERT_TRUE(f.open((dir / "link").string()));
    EXPECT_EQ(fs::path(f.target()), dir / "d" / "real");
    f.stream() << "new";
    EXPECT_TRUE(f.commit());
  }
  // Renaming a new file onto the link's own name would turn the link into a regular file and leave
  // d/real old.
  EXPECT_TRUE(fs::is_symlink(dir / "link"));
  EXPECT_EQ(contents(dir / "d" / "real"), "new");
  EXPECT_EQ(entries(dir / "d"), 1u);

  ioutils::ReplacementFile null;
  ASSERT_TRUE(null.open("/dev/null"));
  EXPECT_EQ(null.target(), "/dev/null");
  null.stream() << "gone";
  EXPECT_TRUE(null.commit());
  EXPECT_TRUE(fs::is_character_file("/dev/null"));

  if (fs::exists("/dev/full")) {
    ioutils::ReplacementFile full;
    ASSERT_TRUE(full.open("/dev/full"));
    // 65536 characters exceed a usual stream buffer, so the device's "no space" error can strike
    // before commit, which must still report it.
    full.stream() << std::string(1 << 16, 'x');
    EXPECT_FALSE(full.commit());
  }
}

// Permission checks do not hold for the superuser.
bool privileged() { return ::geteuid() == 0; }

TEST(OutputFile, ReplacesTheNamedFileOnlyWhenTheCommandCompletes) {
  enum Ending { completes, throws, discards, failsToWrite };
  const struct {
    Ending ending;
    const char* contents;  // of the named file afterwards
    const char* err;
  } cases[] = {
      {completes, "new report", ""},
      {throws, "old", ""},
      {discards, "old", ""},
      {failsToWrite, "old", "error: the output file NAME could not be written completely\n"},
  };
  for (const auto& c : cases) {
    const fs::path dir = freshDirectory("report");
    const fs::path name = dir / "out.txt";
    put(name, "old");
    testsupport::Console console(name.string() + "\n");
    try {
      // The file lives only in the try block: its destructor runs at the closing brace or during
      // unwinding, in both cases before the captured errors and the disk are examined below.
      ioutils::OutputFile file;
      file << "new ";
      EXPECT_EQ(contents(name), "old");  // nothing truncated while the report is written
      file << "report";
      if (c.ending == throws)
        throw std::runtime_error("a failing computation");
      if (c.ending == discards)
        file.discard();
      if (c.ending == failsToWrite)
        file.stream().setstate(std::ios_base::badbit);
    } catch (const std::runtime_error&) {
    }
    std::string err = c.err;
    if (!err.empty())
      err.replace(err.find("NAME"), 4, name.string());
    EXPECT_EQ(console.err(), err) << c.ending;
    EXPECT_EQ(contents(name), c.contents) << c.ending;
    EXPECT_EQ(entries(dir), 1u) << c.ending;  // no new file left behind
  }
}

TEST(OutputFile, AReportStartedWhileAnExceptionPropagatesIsKept) {
  // A report written by a destructor during unwinding is complete when
  // that destructor ends.
  const fs::path dir = freshDirectory("unwinding");
  const fs::path name = dir / "out.txt";
  struct Reporter {
    std::string name;
    ~Reporter() {
      testsupport::Console console(name + "\n");
      ioutils::OutputFile file;
      file << "written while unwinding";
    }
  };
  try {
    // The destructor of reporter runs while the exception is in flight, so an OutputFile that
    // merely asked whether an exception is active would drop this report.
    Reporter reporter{name.string()};
    throw std::runtime_error("unwinding");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(contents(name), "written while unwinding");
}

TEST(OutputFile, RefusesNamesThatCannotBeWrittenAndLinkLoops) {
  const fs::path dir = freshDirectory("refused");
  // One link points to itself and the other two point to each other, so neither path resolves to a
  // file.
  fs::create_symlink("loop", dir / "loop");
  fs::create_symlink("b", dir / "a");
  fs::create_symlink("a", dir / "b");
  std::string answers = (dir / "loop").string() + "\n" + (dir / "a").string() + "\n" +
                        (dir / "missing" / "r.txt").string() + "\n";
  std::string refusals = "Failed to open file for writing, try again.\n";
  // The right side is built from the single message before it is appended, which gives three
  // copies, one for each bad name so far.
  refusals += refusals + refusals;
  if (!privileged()) {
    put(dir / "readonly", "kept");
    fs::permissions(dir / "readonly", fs::perms::owner_read);
    answers += (dir / "readonly").string() + "\n";
    refusals += "Failed to open file for writing, try again.\n";
  }
  // Each refused name uses up one answer line; the last name is valid and ends the questions.
  testsupport::Console console(answers + (dir / "r.txt").string() + "\n");
  {
    ioutils::OutputFile file;
    file << "report";
  }
  EXPECT_EQ(console.err(), refusals);
  EXPECT_TRUE(fs::is_symlink(dir / "loop"));
  EXPECT_TRUE(fs::is_symlink(dir / "a"));
  EXPECT_EQ(contents(dir / "r.txt"), "report");
  if (!privileged()) {
    EXPECT_EQ(contents(dir / "readonly"), "kept");
  }
}

TEST(OutputFile, TheFileOfStandardOutputIsStandardOutput) {
  testsupport::Console console("/dev/stdout\n");
  {
    ioutils::OutputFile file;
    file << "report";
    // Comparing addresses shows that the stream is std::cout itself, so the report lands in the
    // console's captured buffer.
    EXPECT_EQ(&file.stream(), &std::cout);
  }
  EXPECT_EQ(console.out(), "Name an output file (return for stdout, ? to abandon): report");
}

TEST(ReplacementFile, KeepsPermissionsAndTakesTheLongestNames) {
  const fs::path dir = freshDirectory("long");
  // A temporary name made by adding a suffix to this one would exceed the limit and could not be
  // created.
  const fs::path target = dir / std::string(255, 'n');  // the usual limit of a name
  put(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  {
    ioutils::ReplacementFile f;
    ASSERT_TRUE(f.open(target.string()));
    f.stream() << "new";
    EXPECT_TRUE(f.commit());
  }
  EXPECT_EQ(contents(target), "new");
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(dir), 1u);

  const fs::path fresh = dir / std::string(250, 'f');  // a new file: 0666 less the umask
  // The umask belongs to the whole process, so the old value is put back below. With 022 the
  // expected mode is 0666 & ~022 = 0644.
  const mode_t mask = ::umask(022);
  {
    ioutils::ReplacementFile f;
    ASSERT_TRUE(f.open(fresh.string()));
    // Nothing was written, yet commit must still create the file.
    EXPECT_TRUE(f.commit());
  }
  ::umask(mask);
  EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                 fs::perms::group_read | fs::perms::others_read);
}

TEST(ReplacementFile, RefusesALinkLoop) {
  const fs::path dir = freshDirectory("loop");
  fs::create_symlink("loop", dir / "loop");
  ioutils::ReplacementFile f;
  EXPECT_FALSE(f.open((dir / "loop").string()));
  // Here the loop sits in the directory part of the name; the same object is tried again after a
  // failed open.
  EXPECT_FALSE(f.open((dir / "loop" / "x").string()));
  EXPECT_TRUE(fs::is_symlink(dir / "loop"));
  EXPECT_EQ(entries(dir), 1u);
}

TEST(ReplacementFile, WritesInPlaceWhenTheDirectoryTakesNoNewFile) {
  if (privileged())
    GTEST_SKIP() << "directory permissions do not bind the superuser";
  const fs::path dir = freshDirectory("closed");
  put(dir / "m", "old");
  // Without write permission on the directory no entry can be created or renamed, but the existing
  // file can still be opened for writing.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  {
    ioutils::ReplacementFile f;
    ASSERT_TRUE(f.open((dir / "m").string()));
    f.stream() << "new";
    EXPECT_TRUE(f.commit());
  }
  ioutils::ReplacementFile none;
  EXPECT_FALSE(none.open((dir / "other").string()));
  // Write permission must come back, or a later run could not empty this directory.
  fs::permissions(dir, fs::perms::owner_all);
  EXPECT_EQ(contents(dir / "m"), "new");
  EXPECT_EQ(entries(dir), 1u);
}

TEST(SameFile, ComparesFilesNotNames) {
  const fs::path dir = freshDirectory("same");
  fs::create_directories(dir / "d" / "sub");
  put(dir / "m", "matrix");
  fs::create_hard_link(dir / "m", dir / "hard");
  fs::create_symlink(".", dir / "dirlnk");
  fs::create_symlink("m", dir / "soft");
  fs::create_symlink("d/sub", dir / "s");  // s/.. is d, not dir
  // The target does not exist, so the link and d/new can only be matched by the place where a file
  // would be created.
  fs::create_symlink("d/new", dir / "dangling");
  fs::create_symlink("loop", dir / "loop");
  const auto at = [&dir](const char* name) { return (dir / name).string(); };
  // For "s/../new" the link s is followed first, to d/sub, and its parent is d, giving d/new;
  // cancelling "s/.." as text would give new. Names that cannot be resolved, such as loop or
  // missing/x, do not even equal themselves.
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"m", "dirlnk/m", true},     {"m", "hard", true},
      {"m", "soft", true},         {"m", "d/../m", true},
      {"new", "dirlnk/new", true}, {"new", "./dirlnk/./new", true},
      {"d/new", "dangling", true}, {"d/new", "s/../new", true},
      {"m", "s/../m", false},      {"m", "new", false},
      {"new", "d/new", false},     {"new", "other", false},
      {"loop", "loop", false},     {"missing/x", "missing/x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ioutils::sameFile(at(c.a), at(c.b)), c.same) << c.a << " " << c.b;
    // The answer must not depend on the order of the arguments.
    EXPECT_EQ(ioutils::sameFile(at(c.b), at(c.a)), c.same) << c.b << " " << c.a;
  }
}

}  // namespace
}  // namespace vorel
