/*
 * Checks the dialogues that ask for numbers, set members, Cartan classes, weights, file names and
 * complete group data, with a Console supplying the typed lines and capturing what is printed. A
 * refused number or file name leads to a new question, whereas an unusable weight throws at once;
 * a question mark throws InputError. The group data tests run the type, kernel and inner class
 * questions in turn, each reading on where the one before stopped. Tests that use up standard
 * input run in a child process, and files are kept in a scratch directory.
 */
#include "io/interactive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "io/files.h"
#include "io/stream_operators.h"
#include "utilities/error.h"
#include "../support/console.h"

namespace vorel {
namespace {

using testsupport::Console;

// Builds a set with room for the numbers 0 to capacity - 1; the members must lie in that range, as
// 0, 1 and 3 do for capacity 4.
bitmap::BitMap makeSet(std::size_t capacity, std::initializer_list<unsigned long> members) {
  bitmap::BitMap set(capacity);
  for (unsigned long m : members)
    set.insert(set.begin(), m);
  return set;
}

// The bound itself is excluded: 3 allows 0 to 2. Reading stops at the first character that is no
// digit, so 12abc counts as 12. With bound 1 only 0 is left, and a word, a negative number and one
// too large for an unsigned long are refused alike.
TEST(BoundedInt, AsksUntilANumberBelowTheBound) {
  const struct {
    const char* input;
    unsigned long bound;
    unsigned long value;
    const char* out;
  } cases[] = {
      {"2\n", 3, 2, "pick: "},
      {"3\n2\n", 3, 2,
       "pick: sorry, value must be between 0 and 2\ntry again (? to abort): "},
      {"  12abc\n", 20, 12, "pick: "},
      {"abc\n-1\n99999999999999999999999\n0\n", 1, 0,
       "pick: sorry, value must be between 0 and 0\ntry again (? to abort): "
       "sorry, value must be between 0 and 0\ntry again (? to abort): "
       "sorry, value must be between 0 and 0\ntry again (? to abort): "},
  };
  for (const auto& c : cases) {
    Console console(c.input);
    input::InputBuffer buf;
    EXPECT_EQ(interactive::get_bounded_int(buf, "pick: ", c.bound), c.value) << c.input;
    EXPECT_EQ(console.out(), c.out) << c.input;
  }
}

TEST(BoundedInt, LeavesTheRestOfTheLineUnread) {
  Console console("4 7\n");
  input::InputBuffer buf;
  EXPECT_EQ(interactive::get_bounded_int(buf, "", 10), 4u);
  // The rest of the line stays in the buffer that was passed in, so a following question can use
  // the 7.
  int next;
  buf >> next;
  EXPECT_EQ(next, 7);
}

TEST(BoundedInt, QuestionMarkAbandons) {
  Console console("9\n ?\n");
  input::InputBuffer buf;
  EXPECT_THROW(interactive::get_bounded_int(buf, "pick: ", 3), error::InputError);
}

TEST(SetQuestion, MembersOnlyAndNeverBeyondTheCapacity) {
  // The gap at 2 gives a number below the capacity that is still no member; 4 is the first number
  // past the capacity, and 1000 and 100000 lie far beyond it.
  const bitmap::BitMap set = makeSet(4, {0, 1, 3});
  const char* const complaint = "sorry, value must be one of 0,1,3\ntry again (? to abort): ";
  const struct {
    // A number waiting here is taken without a prompt. If it is no member or no number, the
    // question is put with no complaint; complaints follow typed answers only.
    const char* buffer;  // null: no buffer given
    const char* input;
    unsigned long value;
    // A string rather than a pointer, because the last two rows join their text at run time and
    // the row has to own the result.
    std::string out;
  } cases[] = {
      {" 1", "", 1, ""},
      {"2", "3\n", 3, "choose: "},
      {"4", "0\n", 0, "choose: "},
      {"1000", "0\n", 0, "choose: "},
      {"x", "1\n", 1, "choose: "},
      {nullptr, "2\n4\n70\n100000\n3\n", 3,
       std::string("choose: ") + complaint + complaint + complaint + complaint},
      {nullptr, "x\n 1\n", 1, std::string("choose: ") + complaint},
  };
  for (const auto& c : cases) {
    Console console(c.input);
    input::InputBuffer buf;
    if (c.buffer != nullptr)
      buf.str(c.buffer);
    // No row expects 99, so a question that returned without storing anything would be noticed.
    unsigned long value = 99;
    interactive::getInteractive(value, "choose: ", set, c.buffer != nullptr ? &buf : nullptr);
    EXPECT_EQ(value, c.value) << c.input;
    EXPECT_EQ(console.out(), c.out) << c.input;
  }
}

TEST(SetQuestion, QuestionMarkAbandons) {
  Console console("?\n");
  unsigned long value = 99;
  EXPECT_THROW(interactive::getInteractive(value, "choose: ", makeSet(4, {0, 1})),
               error::InputError);
  // The value is written only for an accepted answer, so the exception leaves it alone.
  EXPECT_EQ(value, 99u);
}

// With a single member there is nothing to choose: it is returned at once, and a notice takes the
// place of the prompt.
TEST(CartanClassQuestion, UniqueClassIsTakenWithoutAsking) {
  Console console;
  EXPECT_EQ(interactive::get_Cartan_class(makeSet(5, {2})), 2u);
  EXPECT_EQ(console.out(), "the unique conjugacy class of Cartan subgroups is #2.\n");
}

// Class 2 is below the capacity but not in the set, so it is refused, and the complaint lists the
// members again.
TEST(CartanClassQuestion, PromptListsTheMembers) {
  Console console("2\n1\n");
  EXPECT_EQ(interactive::get_Cartan_class(makeSet(4, {0, 1, 3})), 1u);
  EXPECT_EQ(console.out(),
            "choose Cartan class (one of 0,1,3): sorry, value must be one of 0,1,3\n"
            "try again (? to abort): ");
  std::string prompt;
  interactive::bitMapPrompt(prompt, "pick", makeSet(100, {7, 64, 99}));
  EXPECT_EQ(prompt, "pick (one of 7,64,99): ");
}

TEST(WeightQuestion, ReadsIntegersAndRefusesUnusableEntries) {
  // Three entries are asked for, so the 7 of the second row is left over. The two long numbers are
  // one past either end of a 32-bit int and must be refused, not wrapped around. A missing entry
  // and a lone minus sign are refused too.
  const struct {
    const char* input;
    bool ok;
    const char* weight;
  } cases[] = {
      {"1 -2 3\n", true, "[1,-2,3]"},
      {"  4 5 6 7\n", true, "[4,5,6]"},
      {"1 2\n", false, ""},
      {"1 - 3\n", false, ""},
      {"1 2147483648 3\n", false, ""},
      {"1 -2147483649 3\n", false, ""},
      {"x 1 2\n", false, ""},
      {"?\n", false, ""},
  };
  for (const auto& c : cases) {
    Console console(c.input);
    input::InputBuffer buf;
    if (c.ok) {
      std::ostringstream weight;
      weight << interactive::get_weight(buf, "Give lambda-rho: ", 3);
      EXPECT_EQ(weight.str(), c.weight) << c.input;
    } else {
      EXPECT_THROW(interactive::get_weight(buf, "Give lambda-rho: ", 3), error::InputError)
          << c.input;
    }
    // Holds for good and bad rows alike: one prompt, no second try and no complaint, as the
    // exception is the only report.
    EXPECT_EQ(console.out(), "Give lambda-rho: ") << c.input;
    EXPECT_EQ(console.err(), "") << c.input;
  }
}

// A scratch directory, removed at the end of the test.
class ScratchDirectory {
  std::filesystem::path d_path;

 public:
  // Must be created inside a running test, since current_test_info() is null elsewhere.
  // std::rand() gives the same sequence in each process unless seeded, so it is the test name that
  // keeps tests in parallel processes apart.
  ScratchDirectory() {
    d_path = std::filesystem::temp_directory_path() /
             ("vorel-dialog-" + std::to_string(std::rand()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(d_path);
  }
  ~ScratchDirectory() { std::filesystem::remove_all(d_path); }
  // Only joins the path and creates nothing, so a name like missing/x.bin can stand for a file
  // that cannot be opened.
  std::string file(const std::string& name) const { return (d_path / name).string(); }
};

// The rest of the line is dropped: the second call gets the empty line, not the word "more". An
// empty line gives an empty name.
TEST(FileName, FirstWordOfTheLine) {
  Console console("  report.txt more\n\n");
  EXPECT_EQ(interactive::getFileName("name: "), "report.txt");
  EXPECT_EQ(interactive::getFileName("name: "), "");
  EXPECT_EQ(console.out(), "name: name: ");
}

TEST(BinaryFile, AsksAgainWhenTheFileCannotBeOpened) {
  ScratchDirectory dir;
  std::string good = dir.file("block.bin");
  // The first name lies in a directory that does not exist, so opening it fails; the second works.
  // The empty third line is kept for the later call, which it tells to open nothing.
  Console console(dir.file("missing/x.bin") + "\n" + good + "\n\n");
  std::ofstream f;
  EXPECT_TRUE(interactive::open_binary_file(f, "File name for block output: "));
  f << "data";
  f.close();
  EXPECT_EQ(console.err(), "Failed to open file for writing, try again.\n");
  EXPECT_EQ(console.out(), "File name for block output: File name for block output: ");
  EXPECT_TRUE(std::filesystem::exists(good));
  std::ofstream none;
  EXPECT_FALSE(interactive::open_binary_file(none, "File name for block output: "));
  EXPECT_FALSE(none.is_open());
}

TEST(OutputFile, EmptyAnswerWritesOnStandardOutput) {
  Console console("\n");
  {
    // The block destroys the file object before the checks, which must leave std::cout usable.
    ioutils::OutputFile file;
    file << "report" << 42 << std::endl;
  }
  EXPECT_EQ(console.out(), "Name an output file (return for stdout, ? to abandon): report42\n");
  EXPECT_TRUE(std::cout.good());
}

TEST(OutputFile, NamedFileIsWrittenAndUnopenableNamesAreAskedAgain) {
  ScratchDirectory dir;
  std::string name = dir.file("report.txt");
  {
    // The block closes this stream, so the old text is on disk before the dialogue opens the same
    // file and has to truncate it.
    std::ofstream old(name);
    old << "old contents that must go\n";
  }
  Console console(dir.file("missing/r.txt") + "\n" + name + "\n");
  {
    // Leaving the block closes the report and flushes it; it could not be read back reliably
    // before that.
    ioutils::OutputFile file;
    // The conversion and the direct output below must reach the same stream, in the order written.
    std::ostream& out = file;
    out << "line one\n";
    file << 7;
  }
  EXPECT_EQ(console.err(), "Failed to open file for writing, try again.\n");
  std::ifstream in(name);
  std::string contents((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contents, "line one\n7");
}

TEST(OutputFile, NamesOfTheInputFilesAreRefused) {
  ScratchDirectory dir;
  const std::string input = dir.file("block.bin");
  std::ofstream(input) << "input";
  const std::string report = dir.file("report.txt");
  // The second answer spells the input file with an extra "/./", so comparing names as text would
  // let it through.
  Console console(input + "\n" + dir.file(".") + "/block.bin\n" + report + "\n");
  {
    // other.bin was never created; a listed input that does not exist must not disturb the
    // comparison.
    ioutils::OutputFile file({dir.file("other.bin"), input});
    file << "report";
  }
  EXPECT_EQ(console.err(),
            "The output file must differ from the input files, try again.\n"
            "The output file must differ from the input files, try again.\n");
  std::ifstream in(input);
  std::string contents;
  in >> contents;
  // Opening the file for output would have emptied it, so the refusal has to come before any
  // attempt to open.
  EXPECT_EQ(contents, "input");
  std::ifstream out(report);
  out >> contents;
  EXPECT_EQ(contents, "report");
}

TEST(OutputFile, QuestionMarkAbandons) {
  Console console(" ?\n");
  EXPECT_THROW(ioutils::OutputFile file, error::InputError);
}

// Unlike the output file, an empty answer is refused here like a missing file. The complaint goes
// to standard output, between the prompts.
TEST(InputFile, AsksUntilAFileOpens) {
  ScratchDirectory dir;
  std::string name = dir.file("cells.bin");
  {
    std::ofstream f(name, std::ios_base::binary);
    f << "abc";
  }
  Console console("\n" + dir.file("nothing-here") + "\n" + name + "\n");
  ioutils::InputFile file("block", std::ios_base::binary);
  std::string word;
  file >> word;
  EXPECT_EQ(word, "abc");
  EXPECT_EQ(file.name(), name);
  EXPECT_EQ(console.out(),
            "Give input file for block (? to abandon): Failure opening file, try again.\n"
            "Give input file for block (? to abandon): Failure opening file, try again.\n"
            "Give input file for block (? to abandon): ");
}

// Runs `check` in a child process (standard input ends there for good) and
// expects it to return true.
void inChild(const std::function<bool()>& check) {
  // A failed expectation inside the child would not reach the parent, so the result travels as the
  // exit code, 0 for true. The explicit exit is needed because EXPECT_EXIT fails if its statement
  // merely returns.
  EXPECT_EXIT(std::exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Whether `dialogue`, fed `input` and then the end of input, throws the
// input error and prints `out` (which ends with the "qq" of the end of input).
bool abandonsAtEnd(const std::string& input, const std::function<void()>& dialogue,
                   const std::string& out) {
  std::string seen;
  bool thrown = false;
  {
    Console console(input);
    // Only InputError counts as abandoning; another exception is not caught and makes the child
    // fail.
    try {
      dialogue();
    } catch (error::InputError&) {
      thrown = true;
    }
    // Copied while the Console still exists. The block then ends before the message below is
    // written, so that it is not captured as part of the dialogue.
    seen = console.out();
  }
  if (!thrown || seen != out)
    std::cerr << "thrown " << thrown << ", output: " << seen << std::endl;
  return thrown && seen == out;
}

TEST(EndOfInput, LieTypeQuestionAbandons) {
  inChild([] {
    lietype::LieType lt;
    return abandonsAtEnd("E9\n", [&] { interactive::getInteractive(lt); },
                         "Lie type: Lie type (? to abort): qq\n");
  });
}

TEST(EndOfInput, KernelGeneratorDialogueAbandons) {
  // 1/3 is no element of the center Z/2. An empty line would finish the list of generators, but
  // the end of input must abandon the whole dialogue instead.
  inChild([] {
    prerootdata::PreRootDatum prd;
    matrix::Matrix<int> theta;
    lietype::Layout lo;
    return abandonsAtEnd("A1\n1/3\n", [&] { interactive::getGroupData(lo, prd, theta); },
                         "Lie type: elements of finite order in the center of the simply "
                         "connected group:\nZ/2\nenter kernel generators, one per line\n"
                         "(ad for adjoint, ? to abort):\nqq\n");
  });
}

TEST(EndOfInput, InnerClassQuestionAbandons) {
  // The sc on the first line answers the kernel question, so its text does not appear and the
  // inner class is asked next.
  inChild([] {
    prerootdata::PreRootDatum prd;
    matrix::Matrix<int> theta;
    lietype::Layout lo;
    return abandonsAtEnd("A1 sc\nx\n", [&] { interactive::getGroupData(lo, prd, theta); },
                         "Lie type: enter inner class(es): enter inner class(es) (? to abort): "
                         "qq\n");
  });
}

TEST(EndOfInput, ChoiceQuestionsAbandon) {
  inChild([] {
    input::InputBuffer buf;
    unsigned long c;
    // The three dialogues are joined by &&, so the first that fails ends the check. The weight has
    // size 0: it needs no entries, but the question is still put and still abandoned.
    return abandonsAtEnd("5\n", [&] { interactive::get_bounded_int(buf, "n: ", 3); },
                         "n: sorry, value must be between 0 and 2\ntry again (? to abort): qq\n") &&
           abandonsAtEnd("", [&] { interactive::getInteractive(c, "c: ", makeSet(3, {1})); },
                         "c: qq\n") &&
           abandonsAtEnd("", [&] { interactive::get_weight(buf, "w: ", 0); }, "w: qq\n");
  });
}

TEST(EndOfInput, NoFileIsCreatedOrOpenedUnderTheNameQq) {
  ScratchDirectory dir;
  std::string existing = dir.file("present");
  std::ofstream(existing) << "x";
  inChild([&] {
    // Only the child changes its directory. A file wrongly created under the relative name qq
    // would land in the scratch directory, where the exists() check finds it.
    std::filesystem::current_path(std::filesystem::path(existing).parent_path());
    std::ofstream f;
    bool ok = abandonsAtEnd("", [&] { ioutils::OutputFile file; },
                            "Name an output file (return for stdout, ? to abandon): qq\n") &&
              abandonsAtEnd("", [&] { interactive::open_binary_file(f, "b: "); }, "b: qq\n") &&
              !std::filesystem::exists("qq");
    // Created only after that check. Now a file of this name can be opened, so an InputFile that
    // took qq for an answer would succeed instead of throwing.
    std::ofstream("qq") << "a file that must not be read";
    return ok && abandonsAtEnd("", [&] { ioutils::InputFile file("block"); },
                               "Give input file for block (? to abandon): qq\n");
  });
}

// Writes the entries row by row with commas, so the 2 by 2 identity gives 1,0,0,1. The sum i + j
// is 0 only for the first entry, which gets no comma before it. A matrix without entries gives an
// empty string.
std::string entries(const matrix::Matrix<int>& m) {
  std::ostringstream s;
  for (std::size_t i = 0; i < m.numRows(); ++i)
    for (std::size_t j = 0; j < m.numColumns(); ++j)
      s << (i + j == 0 ? "" : ",") << m(i, j);
  return s.str();
}

TEST(GroupData, OneLineCanAnswerEveryQuestion) {
  // Words left on a line answer the following questions, so "A1 sc s" needs one prompt. In "A2.T1
  // sc Cs" the C finds no two equal factors; as a leftover it is dropped without a complaint and
  // the question is put. For T2 the empty line ends the generators. Theta is listed by rows: C on
  // A2.A2 exchanges coordinates 1 and 3 and coordinates 2 and 4, while c on the torus is the
  // identity.
  const struct {
    const char* input;
    const char* out;
    const char* type;
    const char* inner;
    const char* theta;
  } cases[] = {
      {"A1 sc s\n", "Lie type: ", "A1", "s", "1"},
      {"A1 ad\ns\n", "Lie type: enter inner class(es): ", "A1", "s", "1"},
      {"A2.T1 sc Cs\ns s\n", "Lie type: enter inner class(es): ", "A2.T1", "ss",
       "0,1,0,1,0,0,0,0,-1"},
      {"A2.A2 ad C\n", "Lie type: ", "A2.A2", "C",
       "0,0,1,0,0,0,0,1,1,0,0,0,0,1,0,0"},
      {"T2\n\nc c\n",
       "Lie type: elements of finite order in the center of the simply connected group:\n"
       "Q/Z.Q/Z\nenter kernel generators, one per line\n(ad for adjoint, ? to abort):\n"
       "enter inner class(es): ",
       "T1.T1", "cc", "1,0,0,1"},
  };
  for (const auto& c : cases) {
    Console console(c.input);
    lietype::Layout lo;
    prerootdata::PreRootDatum prd;
    matrix::Matrix<int> theta;
    interactive::getGroupData(lo, prd, theta);
    EXPECT_EQ(console.out(), c.out) << c.input;
    std::ostringstream type, inner;
    type << lo.d_type;
    inner << lo.d_inner;
    EXPECT_EQ(type.str(), c.type) << c.input;
    EXPECT_EQ(inner.str(), c.inner) << c.input;
    EXPECT_EQ(entries(theta), c.theta) << c.input;
    EXPECT_EQ(prd.rank(), lo.d_type.rank());
    EXPECT_EQ(lo.d_perm.size(), lo.d_type.rank());
  }
}

// The exchange of the two half-spin nodes of D4 fixes one of the three
// subgroups of order 2 of the center (the kernel of Spin(8) -> SO(8)) and
// exchanges the other two: exactly one of the three quotients is compatible
// with the inner class "u"; all three are compatible with "s".
TEST(GroupData, IncompatibleInnerClassIsRefusedAndAskedAgain) {
  // The three elements of order 2 in Z/2 x Z/2, each generating one of the subgroups.
  const char* const generators[] = {"1/2, 0/2", "0/2, 1/2", "1/2, 1/2"};
  const std::string refusal = "sorry, that inner class is not compatible with the weight lattice\n";
  int compatible = 0;
  for (const char* g : generators) {
    // The empty line ends the generators. The final s is read only if u was refused, so one script
    // serves both outcomes.
    Console console(std::string("D4\n") + g + "\n\nu\ns\n");
    lietype::Layout lo;
    prerootdata::PreRootDatum prd;
    matrix::Matrix<int> theta;
    interactive::getGroupData(lo, prd, theta);
    std::ostringstream inner;
    inner << lo.d_inner;
    const std::string asked = "(ad for adjoint, ? to abort):\nenter inner class(es): ";
    if (console.err().empty()) {
      ++compatible;
      EXPECT_EQ(inner.str(), "u");
      // Theta must be an involution, and the next check rules out the identity, which would pass
      // this one trivially.
      EXPECT_EQ(entries(theta * theta), entries(matrix::Matrix<int>(4))) << g;
      EXPECT_NE(entries(theta), entries(matrix::Matrix<int>(4))) << g;
    } else {
      EXPECT_EQ(console.err(), refusal) << g;
      EXPECT_EQ(inner.str(), "s");
      const std::string out = console.out(), end = asked + "enter inner class(es): ";
      // Compares only the end of the output, since the earlier text depends on the type. The
      // minimum keeps the subtraction from wrapping around when the output is shorter than
      // expected. The repeated prompt has the plain wording, without the hint about aborting.
      EXPECT_EQ(out.substr(out.size() - std::min(out.size(), end.size())), end) << g;
    }
  }
  EXPECT_EQ(compatible, 1);
}

// The type and the kernel were already accepted when the inner class question is abandoned, so
// nothing may be stored in the arguments before the last answer is in.
TEST(GroupData, AbandonedQuestionLeavesTheArgumentsUnchanged) {
  Console console("B2 sc\n?\n");
  lietype::Layout lo;
  prerootdata::PreRootDatum prd;
  matrix::Matrix<int> theta;
  EXPECT_THROW(interactive::getGroupData(lo, prd, theta), error::InputError);
  EXPECT_TRUE(lo.d_type.empty());
  EXPECT_EQ(prd.rank(), 0u);
  EXPECT_EQ(theta.numRows(), 0u);
}

}  // namespace
}  // namespace vorel
