// Real reductive groups: component groups of known real groups and the
// status flags.
#include <gtest/gtest.h>

#include <string>

#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using complexredgp::ComplexReductiveGroup;
using realredgp::RealReductiveGroup;

// The number of Z/2 factors of the component groups of the split form, the
// compact form and the other real forms (-1: no such form; -2: not checked).
struct Case {
  const char* type;
  const char* innerClass;
  testsupport::Lattice lattice;
  int split, compact, other;
};

const Case cases[] = {
    {"A1", "s", testsupport::SimplyConnected, 0, 0, -1},  // SL(2,R), SU(2)
    {"A1", "s", testsupport::Adjoint, 1, 0, -1},          // PGL(2,R), SO(3)
    {"A2", "s", testsupport::Adjoint, 0, -1, -1},         // PGL(3,R)
    {"A3", "s", testsupport::Adjoint, 1, -1, -2},         // PGL(4,R)
    {"A3", "s", testsupport::SimplyConnected, 0, -1, 0},  // SL(4,R), SL(2,H)
    {"B2", "s", testsupport::Adjoint, 1, 0, 1},           // SO(3,2), SO(5), SO(4,1)
    {"B2", "s", testsupport::SimplyConnected, 0, 0, 0},   // Sp(4,R), Sp(2), Sp(1,1)
    {"G2", "s", testsupport::SimplyConnected, 0, 0, -1},
    {"T1", "s", testsupport::SimplyConnected, 1, -1, -1},  // R^x
    {"T1", "c", testsupport::SimplyConnected, -1, 0, -1},  // U(1)
};

TEST(RealReductiveGroup, ComponentGroupsOfKnownGroups) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.innerClass +
                 (c.lattice == testsupport::Adjoint ? " adjoint" : ""));
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass, c.lattice);
    int split = -1, compact = -1, other = -1;
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      const RealReductiveGroup G_R(*G, rf);
      const int k = static_cast<int>(G_R.numComponentGenerators());
      EXPECT_EQ(G_R.isConnected(), k == 0);
      if (G_R.isSplit())
        split = k;
      else if (G_R.isCompact())
        compact = k;
      else
        other = k;
    }
    EXPECT_EQ(split, c.split);
    EXPECT_EQ(compact, c.compact);
    if (c.other != -2) {
      EXPECT_EQ(other, c.other);
    }
  }
}

TEST(RealReductiveGroup, StatusFlags) {
  const char* types[][2] = {{"A1", "s"}, {"A2", "c"}, {"A3", "s"}, {"B2", "s"}, {"D4", "u"},
                            {"B2.T1", "sc"}, {"A1.T1", "ss"}, {"T2", "s"}};
  for (const auto& type : types) {
    SCOPED_TRACE(type[0]);
    std::unique_ptr<ComplexReductiveGroup> G = testsupport::group(type[0], type[1]);
    const bool semisimple = G->semisimpleRank() == G->rank();
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      const RealReductiveGroup G_R(*G, rf);
      EXPECT_EQ(G_R.realForm(), rf);
      EXPECT_EQ(G_R.isQuasisplit(), rf == 0);
      EXPECT_EQ(G_R.isSemisimple(), semisimple);
      // a compact semisimple group has a single K-orbit on G/B
      if (semisimple) {
        EXPECT_EQ(G_R.isCompact(), G->KGB_size(rf, G->Cartan_set(rf)) == 1);
      }
      // the most split Cartan class of a split group is split: theta = -1
      const matrix::Matrix<int>& theta = G->cartan(G_R.mostSplit()).involution();
      matrix::Matrix<int> minus(theta.numRows(), theta.numColumns(), 0);
      for (std::size_t i = 0; i < minus.numRows(); ++i)
        minus(i, i) = -1;
      EXPECT_EQ(G_R.isSplit(), theta == minus);
    }
  }
}

TEST(RealReductiveGroup, SwapExchangesTheRealForms) {
  std::unique_ptr<ComplexReductiveGroup> G = testsupport::group("B2", "s", testsupport::Adjoint);
  ASSERT_GE(G->numRealForms(), 2u);
  RealReductiveGroup a(*G, 0), b(*G, 1);
  const unsigned long statusA = a.status(), statusB = b.status();
  const std::size_t componentsA = a.numComponentGenerators();
  const std::size_t componentsB = b.numComponentGenerators();
  a.swap(b);
  EXPECT_EQ(a.realForm(), 1u);
  EXPECT_EQ(b.realForm(), 0u);
  EXPECT_EQ(a.status(), statusB);
  EXPECT_EQ(b.status(), statusA);
  EXPECT_EQ(a.numComponentGenerators(), componentsB);
  EXPECT_EQ(b.numComponentGenerators(), componentsA);
  EXPECT_EQ(&a.complexGroup(), G.get());
}

}  // namespace
}  // namespace vorel
