/*
 * Checks the dialogues that read a Lie type or an inner class, by feeding them typed lines through
 * a Console and comparing the stored value, the prompts and the complaints as exact text. What a
 * question leaves unread stays in the common buffer interactive::inputBuf, where the inner class
 * question looks before it asks. That buffer outlives a single test, so tests that depend on its
 * contents fill it first. The validators are also called directly, on a local buffer, to show that
 * they only look ahead.
 */
#include "io/interactive_lietype.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "io/stream_operators.h"
#include "io/interactive.h"
#include "utilities/error.h"
#include "../support/dialogue.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using testsupport::Console;

using testsupport::text;

using testsupport::parse;

// One dialogue. The input holds all typed lines; prompts and complaints are the whole text of each
// stream, so a row with two refused lines has three prompts run together, as typed text is not
// echoed.
struct TypeCase {
  const char* input;
  const char* type;    // the Lie type read
  const char* prompts;
  const char* complaints;
};

TEST(LieTypeQuestion, AsksUntilAValidTypeIsGiven) {
  // A torus is stored as rank-one factors, so T2 reads back as T1.T1. In A9.A8 each factor is
  // allowed by itself, but the total 9 + 8 = 17 is over the limit of 16.
  const TypeCase cases[] = {
      {"A1\n", "A1", "Lie type: ", ""},
      {"T2\n", "T1.T1", "Lie type: ", ""},
      {"A 3 . T1\n", "A3.T1", "Lie type: ", ""},
      {"E9\nE8\n", "E8", "Lie type: Lie type (? to abort): ",
       "sorry, in type E the rank must be 6, 7 or 8\n"},
      {"A9.A8\nB2.C3\n", "B2.C3", "Lie type: Lie type (? to abort): ",
       "sorry, rank should not exceed 16\n"},
      {"H2\nG2\n", "G2", "Lie type: Lie type (? to abort): ",
       "sorry, bad type H (should be one of ABCDEFGT)\n"},
      {"D3\nB1\nF3\nF4\n", "F4", "Lie type: Lie type (? to abort): Lie type (? to abort): "
       "Lie type (? to abort): ",
       "sorry, in type D the rank must be between 4 and 16\n"
       "sorry, in type B the rank must be between 2 and 16\n"
       "sorry, in type F the rank must be 4\n"},
      {"A0\nT17\nA16\n", "A16", "Lie type: Lie type (? to abort): Lie type (? to abort): ",
       "sorry, in type A the rank must be between 1 and 16\n"
       "sorry, in type T the rank must be between 1 and 16\n"},
      {"A1.x3\nT16\n", "T1.T1.T1.T1.T1.T1.T1.T1.T1.T1.T1.T1.T1.T1.T1.T1",
       "Lie type: Lie type (? to abort): ", "sorry, bad type x (should be one of ABCDEFGT)\n"},
  };
  for (const TypeCase& c : cases) {
    Console console(c.input);
    lietype::LieType lt;
    interactive::getInteractive(lt);
    EXPECT_EQ(text(lt), c.type) << c.input;
    EXPECT_EQ(console.out(), c.prompts) << c.input;
    EXPECT_EQ(console.err(), c.complaints) << c.input;
  }
}

// Blanks before the question mark and text after it do not matter. The type must still be A2, so
// neither the refused E9 nor the abandoned question may write to it.
TEST(LieTypeQuestion, QuestionMarkAbandonsAndKeepsTheType) {
  lietype::LieType lt = parse("A2");
  Console console("E9\n  ?x\n");
  EXPECT_THROW(interactive::getInteractive(lt), error::InputError);
  EXPECT_EQ(text(lt), "A2");
  EXPECT_EQ(console.out(), "Lie type: Lie type (? to abort): ");
}

TEST(LieTypeQuestion, RestOfTheLineStaysInTheCommonBuffer) {
  Console console("A3.B2 sc s\n");
  lietype::LieType lt;
  interactive::getInteractive(lt);
  EXPECT_EQ(text(lt), "A3.B2");
  std::string rest;
  // Takes everything from the read position on, so a blank that had not been skipped would show up
  // at the front.
  std::getline(interactive::inputBuf, rest);
  EXPECT_EQ(rest, "sc s");  // the blank before it was skipped
}

TEST(LieTypeValidators, LeaveTheReadPositionWhereTheyFoundIt) {
  input::InputBuffer buf;
  buf.str("x A2.B3 rest");
  char c;
  // Moves the read position off the start: a validator that rewound to the beginning would leave
  // the x for the next call, which is no Lie type.
  buf >> c;
  Console console;
  EXPECT_TRUE(interactive_lietype::checkSimpleLieType(buf));
  EXPECT_TRUE(interactive_lietype::checkTotalRank(buf));
  EXPECT_TRUE(interactive_lietype::checkLieType(buf));
  lietype::LieType lt;
  interactive_lietype::readLieType(lt, buf);
  EXPECT_EQ(text(lt), "A2.B3");
  std::string word;
  // Reading on from the same buffer shows that readLieType stopped right behind the type.
  buf >> word;
  EXPECT_EQ(word, "rest");
}

TEST(LieTypeValidators, TotalRankCountsTorusFactors) {
  input::InputBuffer buf;
  buf.str("T8.A8");
  EXPECT_TRUE(interactive_lietype::checkTotalRank(buf));
  // The total is 8 + 8 + 1 = 17; without the torus it would be 9 and pass.
  buf.str("T8.A8.A1");
  EXPECT_FALSE(interactive_lietype::checkTotalRank(buf));
}

// The letter is printed as given, so a small f is recognised and stays small. A letter that is no
// type gives a bare newline.
TEST(RankMessage, NamesTheAllowedRanks) {
  const struct {
    char letter;
    const char* text;
  } cases[] = {
      {'A', "sorry, in type A the rank must be between 1 and 16\n"},
      {'C', "sorry, in type C the rank must be between 2 and 16\n"},
      {'E', "sorry, in type E the rank must be 6, 7 or 8\n"},
      {'f', "sorry, in type f the rank must be 4\n"},
      {'G', "sorry, in type G the rank must be 2\n"},
      {'Q', "\n"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    interactive_lietype::printRankMessage(out, c.letter);
    EXPECT_EQ(out.str(), c.text) << c.letter;
  }
}

// The rest is tried first and without a prompt; the input is typed only when the rest does not do.
// Empty prompts therefore mean that the rest was enough.
struct InnerCase {
  const char* type;
  const char* rest;   // what is left of the common buffer
  const char* input;  // lines typed
  const char* stored;
  const char* prompts;
  const char* complaints;
};

TEST(InnerClassQuestion, ReadsTheRestOfTheLineOrAsks) {
  const char* const badU =
      "sorry, bad inner class symbol u\n(allowed only for types A_n (n>1), D_n, E6, and T_n)\n";
  // Stored symbols are normalised: e becomes c, and u becomes s for D5 and T1 but stays u for D4.
  // C uses up two equal factors, which is why it fits A2.A2 and not A2.A3. An unusable rest, as
  // the u for E7, is passed over without a complaint, while the same fault in a typed line is
  // reported.
  const InnerCase cases[] = {
      {"A2.A2", " C", "", "C", "", ""},
      {"A2.A2", " s c", "", "sc", "", ""},
      {"A2.A2", "", "Cs\n", "C", "enter inner class(es): ", ""},
      {"D5", "u", "", "s", "", ""},
      {"D4", "u", "", "u", "", ""},
      {"T1.E6", "ue", "", "sc", "", ""},
      {"A1", "", "u\ne\n", "c", "enter inner class(es): enter inner class(es) (? to abort): ",
       badU},
      {"E7", "u", "s\n", "s", "enter inner class(es): ", ""},
      {"A2.A3", "", "C\ns s\n", "ss",
       "enter inner class(es): enter inner class(es) (? to abort): ",
       "bad inner class symbol C\n(needs two identical consecutive types)\n"},
      {"A1.A1", "", "s\nx s\nss\n", "ss",
       "enter inner class(es): enter inner class(es) (? to abort): "
       "enter inner class(es) (? to abort): ",
       "too few inner class symbols\nbad inner class symbol x (should be one of Ccesu)\n"},
  };
  for (const InnerCase& c : cases) {
    lietype::LieType lt = parse(c.type);
    // Set in each row, even to an empty text: a line such as Cs for A2.A2 holds more than the
    // answer uses, and leftovers must not answer the next row.
    interactive::inputBuf.str(c.rest);
    interactive::inputBuf.reset();
    Console console(c.input);
    lietype::InnerClassType ict;
    interactive::getInteractive(ict, lt);
    std::ostringstream stored;
    stored << ict;
    EXPECT_EQ(stored.str(), c.stored) << c.type << " " << c.rest << " " << c.input;
    EXPECT_EQ(console.out(), c.prompts) << c.type << " " << c.input;
    EXPECT_EQ(console.err(), c.complaints) << c.type << " " << c.input;
  }
}

TEST(InnerClassQuestion, OnlyBlanksLeftReadsTheZeroCharacter) {
  lietype::LieType lt = parse("A1.A1");
  input::InputBuffer buf;
  buf.str("s ");
  Console console;
  EXPECT_FALSE(interactive_lietype::checkInnerClass(buf, lt, true));
  // Appended as a char, since a zero inside a literal would end the C string there.
  EXPECT_EQ(console.err(), std::string("bad inner class symbol ") + '\0' +
                               " (should be one of Ccesu)\n");
  // Both calls ran into the end of the buffer, yet the position must be back at 0.
  EXPECT_FALSE(interactive_lietype::checkInnerClass(buf, lt, false));
  EXPECT_EQ(buf.tellg(), 0);
}

TEST(InnerClassQuestion, QuestionMarkAbandons) {
  lietype::LieType lt = parse("A1");
  // Emptied so that the dialogue has to ask; x is then refused and the question mark ends it.
  interactive::inputBuf.str("");
  Console console("x\n ?\n");
  lietype::InnerClassType ict;
  EXPECT_THROW(interactive::getInteractive(ict, lt), error::InputError);
  EXPECT_TRUE(ict.empty());
}

}  // namespace
}  // namespace vorel
