#include "io/input.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "../support/console.h"
#include "../support/failing_new.h"

namespace {

using vorel::input::InputBuffer;
using vorel::input::hasQuestionMark;

using vorel::testsupport::Redirect;

struct QuestionCase {
  const char* line;
  int wordsRead;  // words extracted before the test
  bool expected;
  const char* nextWord;  // what the next extraction yields afterwards
};

TEST(HasQuestionMark, DetectsLeadingQuestionMarkAndKeepsPosition) {
  const QuestionCase cases[] = {
      {"  ?x", 0, true, "?x"},
      {"x?", 0, false, "x?"},
      {"   ", 0, false, ""},
      {"", 0, false, ""},
      {"?", 0, true, "?"},
      {"A3 ?", 1, true, "?"},
      {"A3 sc", 1, false, "sc"},
      {"A3", 1, false, ""},
  };
  for (const QuestionCase& c : cases) {
    InputBuffer buffer;
    buffer.str(c.line);
    std::string word;
    for (int i = 0; i < c.wordsRead; ++i) buffer >> word;
    EXPECT_EQ(hasQuestionMark(buffer), c.expected) << '"' << c.line << '"';
    EXPECT_TRUE(buffer.good() || buffer.eof()) << '"' << c.line << '"';
    EXPECT_FALSE(buffer.fail()) << '"' << c.line << '"';
    word.clear();
    buffer >> word;
    EXPECT_EQ(word, c.nextWord) << '"' << c.line << '"';
  }
}

TEST(HasQuestionMark, ClearsAnEarlierFailure) {
  InputBuffer buffer;
  buffer.str(" ?");
  int number = 0;
  buffer >> number;  // fails on "?"
  ASSERT_TRUE(buffer.fail());
  EXPECT_TRUE(hasQuestionMark(buffer));
  EXPECT_FALSE(buffer.fail());
}

TEST(InputBuffer, ResetRewindsAndClears) {
  InputBuffer buffer;
  buffer.str("12 34 x");
  int a = 0, b = 0, c = 0;
  buffer >> a;
  std::streampos afterFirst = buffer.tellg();
  buffer >> b >> c;  // c fails on "x"
  ASSERT_TRUE(buffer.fail());
  buffer.reset(afterFirst);
  buffer >> b;
  EXPECT_EQ(b, 34);
  buffer.reset();
  buffer >> a;
  EXPECT_EQ(a, 12);
}

// Collects what is written into a fixed array: capturing allocates nothing.
class FixedCapture : public std::streambuf {
  char d_text[1024];

 public:
  FixedCapture() { setp(d_text, d_text + sizeof d_text); }
  std::string text() const { return std::string(pbase(), pptr()); }
};

// An allocation failing at any point of reading a line (storing it, copying
// it into the buffer) drops that line with a report and the prompt comes
// back for the next one; without a failure the line is read whole.
TEST(InputBuffer, ALineWithoutMemoryIsDroppedAndThePromptComesBack) {
  const std::string longLine(5000, 'a');
  int dropped = 0;
  for (long failing = 0;; ++failing) {
    std::istringstream script(longLine + "\nnext\n");
    FixedCapture screen, errors;
    Redirect in(std::cin, script.rdbuf());
    Redirect out(std::cout, &screen);
    Redirect err(std::cerr, &errors);
    InputBuffer buffer;
    allocationsBeforeFailure = failing;
    buffer.getline(std::cin, "p: ");
    const bool failed = allocationsBeforeFailure == -1;
    allocationsBeforeFailure = -1;
    if (!failed) {
      EXPECT_EQ(buffer.str(), longLine);
      EXPECT_EQ(screen.text(), "p: ");
      EXPECT_EQ(errors.text(), "");
      break;
    }
    ++dropped;
    EXPECT_EQ(buffer.str(), "next") << failing;
    EXPECT_EQ(screen.text(), "p: p: ") << failing;
    EXPECT_EQ(errors.text(), "error: memory overflow\n") << failing;
    EXPECT_FALSE(buffer.endOfInput());
    EXPECT_FALSE(vorel::input::endOfInput());
  }
  EXPECT_GE(dropped, 2);  // storing and copying
}

// Reads every line of a script, then past its end: the whole behaviour of
// standard input in one test, since its end is final for the process.
TEST(InputBuffer, ReadsLinesThenSubstitutesQqAtTheEnd) {
  std::istringstream script("A3 sc s\n\n  ? \nlast words");
  std::ostringstream screen;
  Redirect in(std::cin, script.rdbuf());
  Redirect out(std::cout, screen.rdbuf());

  InputBuffer buffer, other;
  std::string word;
  buffer.getline(std::cin, "Lie type: ");
  EXPECT_EQ(buffer.str(), "A3 sc s");
  buffer >> word;
  EXPECT_EQ(word, "A3");
  EXPECT_FALSE(hasQuestionMark(buffer));
  EXPECT_FALSE(vorel::input::endOfInput());

  other.getline(std::cin, "two: ");
  EXPECT_EQ(other.str(), "");
  EXPECT_FALSE(hasQuestionMark(other));
  buffer >> word;  // the first buffer keeps its own rest
  EXPECT_EQ(word, "sc");

  other.getline(std::cin, "three: ");
  EXPECT_TRUE(hasQuestionMark(other));

  other.getline(std::cin, "four: ");  // a last line without newline
  EXPECT_EQ(other.str(), "last words");
  EXPECT_FALSE(other.endOfInput());
  EXPECT_FALSE(vorel::input::endOfInput());

  for (const char* prompt : {"five: ", "six: "}) {
    other.getline(std::cin, prompt);
    EXPECT_EQ(other.str(), "qq");
    EXPECT_TRUE(other.endOfInput());
    EXPECT_TRUE(vorel::input::endOfInput());
    // A dialogue abandons instead of taking "qq" as an answer.
    EXPECT_TRUE(hasQuestionMark(other));
    other >> word;
    EXPECT_EQ(word, "qq");
  }
  EXPECT_FALSE(buffer.endOfInput());
  EXPECT_EQ(screen.str(),
            "Lie type: two: three: four: five: qq\nsix: qq\n");
}

}  // namespace
