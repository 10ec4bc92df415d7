#include "io/cartan_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "io/complexredgp_io.h"
#include "io/interactive.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "test/testprint.h"
#include "../support/dialogue.h"

namespace vorel {
namespace {

using testsupport::Console;
using testsupport::Group;

// SL(2): the compact Cartan carries both real forms (adjoint fiber element 0,
// the noncompact root, is the split form sl(2,R), user number 1) and its
// fiber group is the component group Z/2 of the split dual torus; the split
// Cartan carries sl(2,R) alone, with a trivial fiber group.
TEST(CartanClassReport, TheTwoCartanClassesOfSL2) {
  Group group("A1 sc s");
  ASSERT_EQ(group.G->numCartanClasses(), 2u);
  std::ostringstream out;
  cartan_io::printCartanClass(out, 0, *group.I);
  cartan_io::printCartanClass(out, 1, *group.I);
  EXPECT_EQ(out.str(),
            "split: 0; compact: 1; complex: 0\n"
            "canonical twisted involution: e\n"
            "twisted involution orbit size: 1; fiber size: 2; strong inv: 2\n"
            "imaginary root system: A1\n"
            "real root system is empty\n"
            "complex factor is empty\n"
            "real form #1: [0] (1)\n"
            "real form #0: [1] (1)\n"
            "split: 1; compact: 0; complex: 0\n"
            "canonical twisted involution: 1\n"
            "twisted involution orbit size: 1; fiber size: 1; strong inv: 1\n"
            "imaginary root system is empty\n"
            "real root system: A1\n"
            "complex factor is empty\n"
            "real form #1: [0] (1)\n");
}

TEST(GradingsReport, ImaginaryCartanMatrixAndGradingsByRealForm) {
  Group group("A1 sc s");
  std::ostringstream out;
  complexredgp_io::printGradings(out, 0, *group.I);
  complexredgp_io::printGradings(out, 1, *group.I);
  EXPECT_EQ(out.str(),
            "cartan matrix of imaginary root system is:\n   2\n"
            "real form #1: [1]\nreal form #0: [0]\n"
            "cartan matrix of imaginary root system is:\n"
            "real form #1: []\n");
}

// Blocks of SL(2,R): the compact form meets only the split dual form (one
// element); the split form has 3 elements with the split dual form and one
// with the compact one.
TEST(BlockSizes, SL2) {
  Group group("A1 sc s");
  std::ostringstream out;
  complexredgp_io::printBlockSizes(out, *group.I);
  EXPECT_EQ(out.str(), "  0  1\n  1  3\n");
}

TEST(BlockSizes, OneRealFormAndOneDualRealForm) {
  Group group("T1 sc c");
  std::ostringstream out;
  complexredgp_io::printBlockSizes(out, *group.I);
  EXPECT_EQ(out.str(), "  1\n");
}

TEST(RootDatumReport, SemisimpleAndTorusCases) {
  const struct {
    const char* line;
    const char* report;
  } cases[] = {
      {"A1 sc s",
       "cartan matrix :\n   2\n\nroot basis :\n   2\n\ncoroot basis :\n   1\n\n"
       "positive roots :\n[2]\n\npositive coroots :\n[1]\n\n"},
      {"A2 ad s",
       "cartan matrix :\n   2  -1\n  -1   2\n\nroot basis :\n   1   0\n   0   1\n\n"
       "coroot basis :\n   2  -1\n  -1   2\n\n"
       "positive roots :\n[1,0]\n[0,1]\n[1,1]\n\npositive coroots :\n[2,-1]\n[-1,2]\n[1,1]\n\n"},
      {"T1 sc c",
       "cartan matrix :\n\nroot basis :\n\ncoroot basis :\n\nradical basis :\n   1\n\n"
       "coradical basis :\n   1\n\npositive roots :\n\npositive coroots :\n\n"},
  };
  for (const auto& c : cases) {
    Group group(c.line);
    std::ostringstream out;
    testprint::print(out, group.G->rootDatum());
    EXPECT_EQ(out.str(), c.report) << c.line;
  }
}

TEST(BlockData, HeadingThenEveryCartanClass) {
  Group group("A1 sc s");
  std::ostringstream out, classes;
  testprint::printBlockData(out, *group.I);
  cartan_io::printCartanClass(classes, 0, *group.I);
  classes << "\n";
  std::ostringstream second;
  cartan_io::printCartanClass(second, 1, *group.I);
  EXPECT_EQ(out.str(), std::string(25, ' ') + "Block data\n" + std::string(16, ' ') +
                           "for the simply connected group of type A1\n\nCartan #0:\n" +
                           classes.str() + "Cartan #1:\n" + second.str());
}

// The compact Cartan of E8: 256 adjoint fiber elements in three weak real
// forms; the long member lists are folded after "," at width 79.
TEST(FiberReport, LongLinesAreFoldedAndEveryElementListedOnce) {
  Group group("E8 sc s");
  std::vector<unsigned long> names = {10, 11, 12};
  std::ostringstream out;
  cartan_io::printFiber(out, group.G->cartan(0).fiber(), names);
  std::istringstream lines(out.str());
  std::string line, joined;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 80u);  // a break after "," may keep the comma at column 80
    if (line.compare(0, 4, "    ") == 0)
      joined += line.substr(4);
    else
      joined += (joined.empty() ? "" : "\n") + line;
  }
  std::vector<int> seen(256, 0);
  std::istringstream forms(joined);
  unsigned long form = 10, total = 0;
  while (std::getline(forms, line)) {
    std::string head = "real form #" + std::to_string(form++) + ": [";
    ASSERT_EQ(line.compare(0, head.size(), head), 0) << line;
    std::istringstream members(line.substr(head.size()));
    unsigned long x, count = 0;
    char c = ',';
    while (c == ',' && members >> x >> c) {
      ASSERT_LT(x, 256u);
      ++seen[x];
      ++count;
    }
    EXPECT_EQ(c, ']');
    std::string tail;
    std::getline(members, tail);
    EXPECT_EQ(tail, " (" + std::to_string(count) + ")");
    total += count;
  }
  EXPECT_EQ(form, 13u);
  EXPECT_EQ(total, 256u);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 256);
}

// The fiber and gradings lines are folded together with their newline: a
// line of 78 characters stays whole, one of 79 (80 with the newline) is
// broken after its last "," within reach. The compact Cartan of SU(6) has a
// weak real form of 15 fiber elements and one of 10 gradings of 5 bits; the
// names set the lengths.
TEST(FiberReport, TheNewlineCountsInTheFoldedLength) {
  Group group("A5 sc c");
  const cartanclass::Fiber& fiber = group.G->cartan(0).fiber();
  const struct {
    unsigned long name;
    const char* line;
  } fibers[] = {
      {1844674407370955161ul,  // 78 characters
       "real form #1844674407370955161: [1,3,4,6,9,11,12,14,16,18,21,23,24,26,29] (15)\n"},
      {18446744073709551615ul,  // 79 characters
       "real form #18446744073709551615: [1,3,4,6,9,11,12,14,16,18,21,23,24,26,\n"
       "    29] (15)\n"},
  };
  for (const auto& c : fibers) {
    std::ostringstream out;
    cartan_io::printFiber(out, fiber, {0, c.name, 0, 0});
    std::string line = out.str();
    line = line.substr(line.find('\n') + 1);
    line = line.substr(0, line.find(" (15)\n") + 6);
    EXPECT_EQ(line, c.line);
  }
  const struct {
    unsigned long name;
    const char* line;
  } gradings[] = {
      {1234,  // 78 characters
       "real form #1234: [11111,10111,01011,11101,10101,01001,01110,11010,10010,00100]\n"},
      {12345,  // 79 characters
       "real form #12345: [11111,10111,01011,11101,10101,01001,01110,11010,10010,\n"
       "    00100]\n"},
  };
  for (const auto& c : gradings) {
    std::ostringstream out;
    cartan_io::printGradings(out, fiber, {c.name, 0, 0, 0}, group.G->rootSystem());
    std::string text = out.str();
    const std::string head = "real form #" + std::to_string(c.name) + ": ";
    text = text.substr(text.find(head));
    text = text.substr(0, text.find("]\n") + 2);
    EXPECT_EQ(text, c.line);
  }
}

// SL(2,R) is connected; PGL(2,R) and GL(1,R) have two components.
TEST(ComponentsReport, GeneratorsOfTheComponentGroup) {
  const struct {
    const char* line;
    unsigned long user;  // real form by user number
    std::size_t generators;
  } cases[] = {{"A1 sc s", 1, 0}, {"A1 ad s", 1, 1}, {"T1 sc s", 0, 1}, {"T1 sc c", 0, 0}};
  for (const auto& c : cases) {
    Group group(c.line);
    Console console(std::to_string(c.user) + "\n");
    realredgp::RealReductiveGroup G_R = interactive::getRealGroup(*group.I);
    EXPECT_EQ(G_R.realForm(), group.I->realFormInterface().in(c.user)) << c.line;
    std::ostringstream out;
    testprint::printComponents(out, G_R, ";");
    std::string text = out.str();
    EXPECT_EQ(G_R.dualComponentReps().size(), c.generators) << c.line;
    EXPECT_EQ(text.find_first_not_of("01;"), std::string::npos) << text;
    if (c.generators == 1)
      EXPECT_NE(text.find('1'), std::string::npos) << c.line;
    else
      EXPECT_EQ(text, "") << c.line;
  }
}

}  // namespace
}  // namespace vorel
