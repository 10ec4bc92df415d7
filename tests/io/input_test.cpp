#include "io/input.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "../support/console.h"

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
