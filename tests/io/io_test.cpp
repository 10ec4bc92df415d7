/*
 * Checks that printFile copies a help file to a stream and adds a newline, or reports the path
 * when there is none. Most tests write their file to the temporary directory and remove it
 * afterwards; the last one places it beside the test program and changes the working directory.
 */
#include "io/io.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  // The unnamed stream is closed at the end of this statement, so the file is complete when the
  // path is returned.
  std::ofstream(path) << text;
  return path;
}

TEST(PrintFile, CopiesTheFileThenANewline) {
  const std::string dir = ::testing::TempDir();
  writeFile("io_test.help", "line one\nline two\n");
  std::ostringstream out;
  vorel::io::printFile(out, "io_test.help", dir.c_str());
  EXPECT_EQ(out.str(), "line one\nline two\n\n");
  std::remove((dir + "io_test.help").c_str());
}

// Inserting an empty stream buffer with << sets the fail bit of the output stream, after which
// further output would be lost.
TEST(PrintFile, EmptyFileLeavesTheStreamUsable) {
  const std::string path = writeFile("io_test_empty.help", "");
  std::ostringstream out;
  vorel::io::printFile(out, path.c_str());
  EXPECT_TRUE(out.good());
  out << "after";
  EXPECT_EQ(out.str(), "\nafter");
  std::remove(path.c_str());
}

TEST(PrintFile, MissingFileIsReported) {
  std::ostringstream out;
  vorel::io::printFile(out, "kllist.help", "./no-such-directory/");
  EXPECT_EQ(out.str(),
            "No help file found at ./no-such-directory/kllist.help\n");
  EXPECT_STREQ(vorel::io::MESSAGE_DIR, "./messages/");
}

TEST(PrintFile, RelativeDirectoryIsLookedUpBesideTheProgramSecond) {
  // the test program's folder, and a working directory without the help folder
  char exe[4096];
  // readlink adds no terminating zero, so one byte is kept free for it.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = '\0';
  std::string beside(exe);
  beside = beside.substr(0, beside.rfind('/') + 1) + "io_test_beside/";
  // A folder left by an earlier run is accepted.
  ASSERT_TRUE(mkdir(beside.c_str(), 0700) == 0 || errno == EEXIST);
  std::ofstream(beside + "found.help") << "beside the program\n";
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(::testing::TempDir().c_str()), 0);

  std::ostringstream found, missing;
  vorel::io::printFile(found, "found.help", "./io_test_beside/");
  vorel::io::printFile(missing, "absent.help", "./io_test_beside/");

  // Restored before the checks, as the working directory belongs to the whole process.
  ASSERT_EQ(chdir(cwd), 0);
  std::remove((beside + "found.help").c_str());
  rmdir(beside.c_str());
  EXPECT_EQ(found.str(), "beside the program\n\n");
  EXPECT_EQ(missing.str(), "No help file found at ./io_test_beside/absent.help\n");
}

}  // namespace
