#include "io/io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string writeFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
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

}  // namespace
