/*
 * Checks what the error classes and the program's exit path leave behind: text on std::cerr, an
 * exit status, and files on disk. Printers that return are called in the test process under a
 * capture of std::cerr. Calls that end the program run inside EXPECT_EXIT, in a child process, and
 * the test process then looks at the exit code, the child's error output or the files it wrote and
 * removed.
 */
#include "utilities/error.h"
#include "utilities/kl_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "../support/console.h"

// KLError only holds a reference to its context; the KLV layer is not linked
// into this test, so a stand-in type gives the reference something to bind to.
namespace vorel {
namespace kl {
class KLContext {};
}
}  // namespace vorel

namespace {

using namespace vorel;

// Captures what is written on std::cerr while alive.
class CerrCapture {
 public:
  std::string text() const { return captured_.str(); }

 private:
  std::ostringstream captured_;
  // Must stay below captured_: members are built in order and destroyed in reverse, so the buffer
  // exists before the redirection starts and outlives it.
  testsupport::Redirect redirect_{std::cerr, captured_.rdbuf()};
};

TEST(ErrorPrinters, ThrowableClassesPrintMessageAndReturn) {
  const std::string message = "some message";
  std::string printed[5];
  {
    CerrCapture capture;
    error::InputError()(message.c_str());
    printed[0] = capture.text();
  }
  {
    CerrCapture capture;
    error::OutputError()(message);
    printed[1] = capture.text();
  }
  {
    CerrCapture capture;
    error::MemoryOverflow()("some message");
    printed[2] = capture.text();
  }
  {
    CerrCapture capture;
    error::NumericOverflow()(message);
    printed[3] = capture.text();
  }
  {
    CerrCapture capture;
    error::NumericUnderflow()("some message");
    printed[4] = capture.text();
  }
  for (const std::string& text : printed) EXPECT_EQ(text, "some message\n");
}

TEST(ErrorPrinters, ThrowableClassesAreCaughtByReference) {
  bool caught = false;
  try {
    throw error::InputError();
  } catch (const error::InputError&) {
    caught = true;
  }
  EXPECT_TRUE(caught);
}

TEST(ErrorDeathTest, FatalErrorPrintsAndExitsWithFailure) {
  // The anchors ^ and $ make the pattern cover the whole error output, so an extra line would
  // fail.
  EXPECT_EXIT(error::FatalError()("error: overflow in modProd"),
              ::testing::ExitedWithCode(1), "^error: overflow in modProd\n$");
  EXPECT_EXIT(error::FatalError()(std::string("x")),
              ::testing::ExitedWithCode(1), "^x\n$");
}

TEST(ErrorDeathTest, KLErrorPrintsThreeLinesAndExitsWithFailure) {
  kl::KLContext context;
  kl_error::KLError failure(3, 7, 1459, context);
  // Compares addresses, so a KLError that held a copy of the context would fail.
  EXPECT_EQ(&failure.context, &context);
  EXPECT_EXIT(failure("error: negative coefficient in k-l construction"),
              ::testing::ExitedWithCode(1),
              "^error: negative coefficient in k-l construction\n"
              "line #1459 in kl\n"
              "x = 3; y = 7\n$");
}

TEST(ErrorDeathTest, ExitProgramFlushesRegisteredStreams) {
  const std::string path = ::testing::TempDir() + "error_test_flush.txt";
  std::remove(path.c_str());
  // Exiting the process does not run the destructors of local objects, so report is not closed by
  // its own destructor. The line reaches the file only if exitProgram flushes the registered
  // stream.
  EXPECT_EXIT(
      {
        std::ofstream report(path);
        error::registerOpenStream(report);
        report << "unflushed report line\n";  // stays in the buffer
        error::exitProgram(0);
      },
      ::testing::ExitedWithCode(0), "");
  std::ifstream written(path);
  std::string line;
  std::getline(written, line);
  EXPECT_EQ(line, "unflushed report line");
  std::remove(path.c_str());
}

TEST(ErrorDeathTest, ExitProgramRemovesRegisteredTemporaries) {
  const std::string removed = ::testing::TempDir() + "error_test_removed.tmp";
  const std::string kept = ::testing::TempDir() + "error_test_kept.tmp";
  // Each ofstream here is a temporary destroyed at the end of its statement, so both files are
  // written and closed before exitProgram runs.
  EXPECT_EXIT(
      {
        std::ofstream(removed) << "partial report\n";
        std::ofstream(kept) << "committed\n";
        error::registerTemporaryFile(removed);
        error::registerTemporaryFile(kept);
        error::unregisterTemporaryFile(kept);  // renamed into place already
        error::exitProgram(1);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_FALSE(std::ifstream(removed).is_open());
  EXPECT_TRUE(std::ifstream(kept).is_open());
  std::remove(kept.c_str());
}

TEST(ErrorDeathTest, UnregisteredStreamIsForgotten) {
  {
    // Registered twice, unregistered once, then destroyed: exitProgram must
    // not reach it any more.
    std::ofstream stream;
    error::registerOpenStream(stream);
    error::registerOpenStream(stream);
    // One call has to undo both registrations; a leftover entry would refer to a stream destroyed
    // at the closing brace.
    error::unregisterOpenStream(stream);
  }
  EXPECT_EXIT(error::exitProgram(2), ::testing::ExitedWithCode(2), "");
}

}  // namespace
