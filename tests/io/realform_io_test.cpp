/*
 * Checks how real forms and dual real forms are named, numbered and asked for. Group builds an
 * inner class from the line a user would type, such as "A1 sc s", and its two interfaces supply
 * the names. Console supplies typed input and collects the text of a dialogue. Two numberings are
 * in play: typeName and the printed lists use the user's numbers, the chosen form is returned as
 * an internal number, and in() and out() convert between them.
 */
#include "io/realform_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "io/complexredgp_io.h"
#include "io/interactive.h"
#include "structure/complexredgp.h"
#include "utilities/error.h"
#include "../support/dialogue.h"

namespace vorel {
namespace {

using testsupport::Console;
using testsupport::Group;

// Asks for the names by user number, so the result is in the order in which a user sees the forms.
std::vector<std::string> names(const realform_io::Interface& rfi) {
  std::vector<std::string> result;
  for (unsigned long j = 0; j < rfi.numRealForms(); ++j)
    result.push_back(rfi.typeName(j));
  return result;
}

// Takes its argument by value, so the caller's list keeps its order. Comparing two sorted lists
// ignores order but still notices a missing or repeated name.
std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The order is part of the check here. Where the inner class has a compact form, that form comes
// first and the split one last, as su(4), su(3,1), su(2,2) show for A3.
TEST(RealFormNames, ClassicalNamesInUserOrder) {
  const struct {
    const char* line;
    std::vector<std::string> names;
  } cases[] = {
      {"A1 sc s", {"su(2)", "sl(2,R)"}},
      {"A3 sc c", {"su(4)", "su(3,1)", "su(2,2)"}},
      {"B2 sc s", {"so(5)", "so(4,1)", "so(3,2)"}},
      {"T1 sc c", {"u(1)"}},
      {"T1 sc s", {"gl(1,R)"}},
      {"A2.A2 sc C", {"sl(3,C)"}},
      {"G2 sc s", {"g2", "g2(R)"}},
      {"A1.T1 ad s s", {"su(2).gl(1,R)", "sl(2,R).gl(1,R)"}},
  };
  for (const auto& c : cases) {
    Group group(c.line);
    EXPECT_EQ(names(group.I->realFormInterface()), c.names) << c.line;
  }
}

// The names are compared without regard to order. In D4 the name so*(8) belongs to two forms,
// which the suffixes [0,1] and [1,0] tell apart.
TEST(RealFormNames, FormsOfLargerGroups) {
  const struct {
    const char* line;
    std::vector<std::string> names;  // in any order
  } cases[] = {
      {"A3 sc s", {"sl(2,H)", "sl(4,R)"}},
      {"E6 sc s", {"e6(R)", "e6(f4)"}},
      {"C2 sc s", {"sp(2)", "sp(1,1)", "sp(4,R)"}},
      {"D4 sc c", {"so(8)", "so(6,2)", "so*(8)[0,1]", "so*(8)[1,0]", "so(4,4)"}},
      {"D5 sc s", {"so(9,1)", "so(7,3)", "so(5,5)"}},
      {"F4 sc s", {"f4", "f4(so(9))", "f4(R)"}},
  };
  for (const auto& c : cases) {
    Group group(c.line);
    EXPECT_EQ(sorted(names(group.I->realFormInterface())), sorted(c.names)) << c.line;
  }
}

// The dual real forms are named on the dual layout: the dual of the compact
// inner class of A3 is the split one, the dual of B2 is C2.
TEST(RealFormNames, DualRealFormsOnTheDualLayout) {
  const struct {
    const char* line;
    std::vector<std::string> names;  // in any order
  } cases[] = {
      {"A3 sc c", {"sl(2,H)", "sl(4,R)"}},
      {"B2 sc s", {"sp(1,1)", "sp(2)", "sp(4,R)"}},
      {"A1 sc s", {"sl(2,R)", "su(2)"}},
  };
  for (const auto& c : cases) {
    Group group(c.line);
    EXPECT_EQ(sorted(names(group.I->dualRealFormInterface())), sorted(c.names)) << c.line;
  }
}

TEST(RealFormNames, E8InOrder) {
  Group group("E8 sc s");
  // Compared unsorted, so this also fixes the order from the compact form to the split one.
  EXPECT_EQ(names(group.I->realFormInterface()),
            (std::vector<std::string>{"e8", "e8(e7.su(2))", "e8(R)"}));
}

TEST(RealFormNumbering, MapsAreInversePermutations) {
  Group group("D4 sc c");
  for (const realform_io::Interface* rfi :
       {&group.I->realFormInterface(), &group.I->dualRealFormInterface()}) {
    // One count serves for both interfaces because this inner class of D4 has as many dual real
    // forms as real forms, namely five.
    ASSERT_EQ(rfi->numRealForms(), group.G->numRealForms());
    for (unsigned long j = 0; j < rfi->numRealForms(); ++j)
      EXPECT_EQ(rfi->out(rfi->in(j)), j);
  }
}

TEST(PrintRealForms, OneLinePerUserNumber) {
  Group group("A1 sc s");
  std::ostringstream out;
  realform_io::printRealForms(out, group.I->realFormInterface());
  EXPECT_EQ(out.str(), "0: su(2)\n1: sl(2,R)\n");
}

TEST(RealFormQuestion, ListsTheFormsAndAsks) {
  Group group("A1 sc s");
  const realform_io::Interface& rfi = group.I->realFormInterface();
  // The first answer, 2, is outside 0 to 1 and brings the question back; the second, 1, is
  // accepted.
  Console console("2\n1\n");
  // 99 is not a valid form number here, so a call that stored nothing would fail the comparison
  // below.
  unsigned long rf = 99;
  interactive::getInteractive(rf, *group.I);
  // The dialogue returns the internal number, so the typed 1 has to go through in() before it is
  // compared.
  EXPECT_EQ(rf, rfi.in(1));
  EXPECT_EQ(console.out(),
            "(weak) real forms are:\n0: su(2)\n1: sl(2,R)\nenter your choice: "
            "sorry, value must be between 0 and 1\ntry again (? to abort): ");
}

TEST(RealFormQuestion, UniqueFormIsTakenWithoutAsking) {
  Group group("T1 sc c");
  // No input is supplied: with a single form the question must not read any.
  Console console;
  unsigned long rf = 99;
  interactive::getInteractive(rf, *group.I);
  EXPECT_EQ(rf, 0u);
  EXPECT_EQ(console.out(), "there is a unique real form: u(1)\n");
  unsigned long d = 99;
  // The list holds internal numbers. With just one dual form, internal and user number are both 0,
  // which is why typeName(0) names it below.
  interactive::getInteractive(d, *group.I, std::vector<unsigned long>{0}, tags::DualTag());
  EXPECT_EQ(d, 0u);
  // The console keeps its earlier text, so the first message is expected again ahead of the
  // second.
  EXPECT_EQ(console.out(),
            "there is a unique real form: u(1)\nthere is a unique dual real form choice: " +
                std::string(group.I->dualRealFormInterface().typeName(0)) + "\n");
}

TEST(DualRealFormQuestion, ListsAllDualForms) {
  Group group("A1 sc s");
  const realform_io::Interface& drfi = group.I->dualRealFormInterface();
  Console console("0\n");
  unsigned long d = 99;
  interactive::getInteractive(d, *group.I, tags::DualTag());
  EXPECT_EQ(d, drfi.in(0));
  EXPECT_EQ(console.out(), std::string("(weak) dual real forms are:\n0: ") + drfi.typeName(0) +
                               "\n1: " + drfi.typeName(1) + "\nenter your choice: ");
  Group torus("T1 sc c");
  // Opened while the first console is still in scope; from here on the output goes to this one,
  // which holds the torus message alone.
  Console again;
  interactive::getInteractive(d, *torus.I, tags::DualTag());
  // the dual of the compact torus is the split one
  EXPECT_EQ(again.out(), "there is a unique dual real form: gl(1,R)\n");
}

TEST(DualRealFormQuestion, AmongTheFormsOfAList) {
  Group group("A3 sc c");
  const realform_io::Interface& drfi = group.I->dualRealFormInterface();
  // The lines below use user numbers 0 and 1, so the test stops here if there are fewer than two
  // forms.
  ASSERT_GE(drfi.numRealForms(), 2u);
  // Given in reverse on purpose: the menu is still expected in the order of user numbers, 0 before
  // 1.
  std::vector<unsigned long> list = {drfi.in(1), drfi.in(0)};
  Console console("2\n1\n");
  unsigned long d = 99;
  interactive::getInteractive(d, *group.I, list, tags::DualTag());
  // The answer 1 is a user number, not a place in the list, where in(1) stands at position 0. A
  // refused answer is told the permitted values, "one of 0,1", instead of a range.
  EXPECT_EQ(d, drfi.in(1));
  EXPECT_EQ(console.out(), std::string("possible (weak) dual real forms are:\n0: ") +
                               drfi.typeName(0) + "\n1: " + drfi.typeName(1) +
                               "\nenter your choice: sorry, value must be one of 0,1\n"
                               "try again (? to abort): ");
}

// Both pointers start null, so anything stored before the dialogue was given up would show.
TEST(GroupDialogue, AbandonedDialogueStoresNothing) {
  complexredgp::ComplexReductiveGroup* G = nullptr;
  complexredgp_io::Interface* I = nullptr;
  // The first line gives the type and the lattice but no inner class, so more input is read, and
  // the "?" then abandons the dialogue with an InputError.
  Console console("A2 sc\n?\n");
  EXPECT_THROW(interactive::getInteractive(G, I), error::InputError);
  EXPECT_EQ(G, nullptr);
  EXPECT_EQ(I, nullptr);
}

}  // namespace
}  // namespace vorel
