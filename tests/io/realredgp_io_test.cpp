// Real group reports: the quasisplit form carries every Cartan class of its
// inner class and a compact form only the fundamental one; the order of
// Cartan classes of Sp(4,R) is a diamond; a single square class prints
// only its real form lines.

#include "io/realredgp_io.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../support/dialogue.h"
#include "io/complexredgp_io.h"
#include "io/interactive.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"

namespace vorel {
namespace {

using testsupport::Console;
using testsupport::Group;

std::size_t count(const std::string& text, const std::string& word) {
  std::size_t n = 0;
  for (std::size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1))
    ++n;
  return n;
}

TEST(RealGroupReports, QuasisplitFormCarriesEveryCartanClass) {
  // known numbers of Cartan classes of the inner class (for Sp(6,R) the
  // pairs (k, j) with 2k + j <= 3; for F4 the classes of involutions of W)
  const std::pair<const char*, std::size_t> table[] = {
      {"A1 sc s", 2}, {"A2 sc s", 2}, {"A3 sc c", 3}, {"B2 sc s", 4},
      {"G2 sc s", 4}, {"C3 sc s", 6}, {"A1.A1 sc C", 1}, {"F4 sc s", 8}};
  for (const auto& row : table) {
    SCOPED_TRACE(row.first);
    Group group(row.first);
    realredgp::RealReductiveGroup quasisplit(*group.G, 0);
    realredgp_io::Interface RI(quasisplit, *group.I);
    std::ostringstream out;
    realredgp_io::printCartanClasses(out, RI);
    EXPECT_EQ(group.G->numCartanClasses(), row.second);
    EXPECT_EQ(count(out.str(), "Cartan #"), row.second);
    EXPECT_EQ(count(out.str(), "\n\n\nCartan #"), row.second - 1);  // an empty line between

    // the most split class of the compact form is the fundamental one
    const std::size_t compact = group.I->realFormInterface().in(0);
    realredgp::RealReductiveGroup G_R(*group.G, compact);
    if (group.G->Cartan_set(compact).size() == 1) {
      std::ostringstream order;
      realredgp_io::printCartanOrder(order, G_R);
      EXPECT_EQ(order.str(), "0:\n");
    }
  }
}

TEST(RealGroupReports, CartanOrderOfSp4IsADiamond) {
  Group group("C2 sc s");
  realredgp::RealReductiveGroup G_R(*group.G, 0);
  std::ostringstream out;
  realredgp_io::printCartanOrder(out, G_R);
  EXPECT_EQ(out.str(), "0:\n1: 0\n2: 0\n3: 2,1\n");
}

TEST(RealGroupReports, SingleSquareClassPrintsOnlyItsForms) {
  Group group("A2 sc s");  // sl(3,R) alone
  realredgp::RealReductiveGroup G_R(*group.G, 0);
  for (std::size_t c = 0; c < group.G->numCartanClasses(); ++c) {
    std::ostringstream out;
    realredgp_io::printStrongReal(out, G_R, group.I->realFormInterface(), c);
    EXPECT_EQ(out.str().find("there are"), std::string::npos);
    EXPECT_EQ(out.str().find("class #"), std::string::npos);
    EXPECT_EQ(out.str().rfind("real form #0: [", 0), 0u);
    EXPECT_EQ(out.str().find("\n\n"), std::string::npos);
  }
}

TEST(RealGroupReports, BlockStabilizerOfSL2AtTheSplitCartan) {
  // at the split Cartan of SL(2,R) the real root is compact for the split
  // dual form PGL(2,R): W_rc is W(A1)
  Group group("A1 sc s");
  const std::size_t split = group.I->realFormInterface().in(1);
  realredgp::RealReductiveGroup G_R(*group.G, split);
  const std::size_t c = group.G->mostSplit(split);
  const bitmap::BitMap duals = group.G->dual_real_forms(c);
  std::string reports;
  for (auto it = duals.begin(); it != duals.end(); ++it) {
    std::ostringstream out;
    realredgp_io::printBlockStabilizer(out, G_R, c, *it);
    reports += out.str();
  }
  EXPECT_NE(reports.find("W_rc is a Weyl group of type A1\n"), std::string::npos);
  EXPECT_EQ(count(reports, "block stabilizer is W^C.((A_i.W_ic) x (A_r.W_rc)), where:\n"),
            duals.size());
}

}  // namespace
}  // namespace vorel
