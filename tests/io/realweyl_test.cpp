// Real Weyl groups against the KGB count: over a Cartan class c, the KGB
// elements of a real form number |W| / |W(G(R), H)|, so their count (as
// the class sizes predict it and as the KGB set has it) times the order of
// the real Weyl group is the order of W; likewise block elements times the
// order of the block stabilizer. Also the structure of known small cases
// and the printed reports.

#include "io/realweyl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "../structure/test_groups.h"
#include "gkmod/kgb.h"
#include "io/realweyl_io.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"

namespace vorel {
namespace {

using complexredgp::ComplexReductiveGroup;

std::size_t position(const std::vector<std::size_t>& labels, std::size_t form) {
  return std::find(labels.begin(), labels.end(), form) - labels.begin();
}

// The pieces at class c for real form rf and the dual adjoint fiber
// element y.
realweyl::RealWeyl realWeylAt(ComplexReductiveGroup& G, std::size_t rf, std::size_t c,
                              cartanclass::AdjointFiberElt y = 0) {
  const cartanclass::CartanClass& cc = G.cartan(c);
  const std::size_t k = position(G.real_labels(c), rf);
  return realweyl::RealWeyl(cc, cc.fiber().weakRealRep(k), y, G.rootDatum(), G.weylGroup());
}

struct Group {
  const char* type;
  const char* innerClass;
  testgroups::Lattice lattice;
};

TEST(RealWeylTest, OrderTimesKGBCountIsOrderOfW) {
  using testgroups::Adjoint;
  using testgroups::SimplyConnected;
  const Group table[] = {
      {"A1", "s", SimplyConnected}, {"A1", "s", Adjoint},         {"A2", "c", SimplyConnected},
      {"A3", "c", SimplyConnected}, {"A3", "s", SimplyConnected}, {"A3", "s", Adjoint},
      {"B2", "s", SimplyConnected}, {"B2", "s", Adjoint},         {"C3", "s", SimplyConnected},
      {"C3", "s", Adjoint},         {"D4", "s", SimplyConnected}, {"D4", "u", Adjoint},
      {"G2", "s", SimplyConnected}, {"F4", "s", SimplyConnected}, {"E6", "s", Adjoint},
      {"E6", "c", SimplyConnected}, {"E7", "s", SimplyConnected}, {"E7", "s", Adjoint},
      {"A1.A1", "C", SimplyConnected}, {"A2.A2", "C", Adjoint},   {"A1.T1", "cs", Adjoint},
      {"T1", "s", SimplyConnected},
  };
  std::size_t pairs = 0;
  for (const Group& row : table) {
    const auto G = testgroups::group(row.type, row.innerClass, row.lattice);
    const unsigned long orderW = G->weylGroup().order().toUlong();
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      const bitmap::BitMap classes = G->Cartan_set(rf);
      realredgp::RealReductiveGroup G_R(*G, rf);
      const kgb::KGB kgb(G_R, bitmap::BitMap(G->numCartanClasses()));
      std::vector<unsigned long> elementsOver(G->numCartanClasses(), 0);
      for (kgb::KGBIndex x = 0; x < kgb.size(); ++x)
        ++elementsOver[kgb.Cartan_class(x)];
      for (auto it = classes.begin(); it != classes.end(); ++it) {
        SCOPED_TRACE(std::string(row.type) + row.innerClass +
                     (row.lattice == Adjoint ? " ad" : " sc") + " rf " + std::to_string(rf) +
                     " class " + std::to_string(*it));
        size::SizeType size;
        realweyl::realWeylSize(size, realWeylAt(*G, rf, *it));
        const unsigned long kgbOverClass =
            G->cartan(*it).orbitSize().toUlong() * G->fiberSize(rf, *it);
        EXPECT_EQ(kgbOverClass * size.toUlong(), orderW);
        EXPECT_EQ(elementsOver[*it] * size.toUlong(), orderW);
        ++pairs;
      }
    }
  }
  EXPECT_GT(pairs, 100u);
}

// The same on the block side: over class c the block of rf and drf has
// orbit size times the two fiber sizes elements, and that times the order
// of the block stabilizer at c is the order of W.
TEST(RealWeylTest, BlockStabilizerOrderTimesBlockCountIsOrderOfW) {
  const std::pair<const char*, const char*> table[] = {
      {"A1", "s"}, {"A3", "c"}, {"B2", "s"}, {"G2", "s"}, {"C3", "s"},
      {"D4", "s"}, {"F4", "s"}, {"E7", "s"}, {"A1.A1", "C"}};
  for (const auto& row : table) {
    const auto G = testgroups::group(row.first, row.second);
    const unsigned long orderW = G->weylGroup().order().toUlong();
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        bitmap::BitMap classes = G->Cartan_set(rf);
        classes &= G->dual_Cartan_set(drf);
        for (auto it = classes.begin(); it != classes.end(); ++it) {
          SCOPED_TRACE(std::string(row.first) + " rf " + std::to_string(rf) + " drf " +
                       std::to_string(drf) + " class " + std::to_string(*it));
          const cartanclass::CartanClass& cc = G->cartan(*it);
          const std::size_t k = position(G->dual_real_labels(*it), drf);
          const realweyl::RealWeyl rw = realWeylAt(*G, rf, *it, cc.dualFiber().weakRealRep(k));
          size::SizeType size;
          realweyl::blockStabilizerSize(size, rw);
          const unsigned long blockOverClass =
              cc.orbitSize().toUlong() * G->fiberSize(rf, *it) * G->dualFiberSize(drf, *it);
          EXPECT_EQ(blockOverClass * size.toUlong(), orderW);
        }
      }
  }
}

TEST(RealWeylTest, SplitAndCompactClassesOfSL2) {
  const auto G = testgroups::group("A1", "s");
  // the split real form is the one with two Cartan classes
  std::size_t split = 0;
  while (G->Cartan_set(split).size() != 2)
    ++split;
  const std::size_t last = G->numCartanClasses() - 1;
  const realweyl::RealWeyl fundamental = realWeylAt(*G, split, 0);
  EXPECT_TRUE(fundamental.complexRoots().empty());
  EXPECT_TRUE(fundamental.realRoots().empty());
  EXPECT_TRUE(fundamental.compactRoots().empty());
  EXPECT_EQ(fundamental.rankA(), 0u);  // the coroot is not 0 mod 2 in SL(2)

  const realweyl::RealWeyl mostSplit = realWeylAt(*G, split, last);
  EXPECT_EQ(mostSplit.realRoots().size(), 1u);
  size::SizeType size;
  realweyl::realWeylSize(size, mostSplit);
  EXPECT_EQ(size.toUlong(), 2u);
  // no real roots at the fundamental class: the block stabilizer is the
  // real Weyl group
  size::SizeType stabilizer;
  realweyl::realWeylSize(size, fundamental);
  realweyl::blockStabilizerSize(stabilizer, fundamental);
  EXPECT_EQ(size, stabilizer);
}

TEST(RealWeylTest, PGL2HasATwoGroupAtTheCompactTorus) {
  const auto G = testgroups::group("A1", "s", testgroups::Adjoint);
  std::size_t split = 0;
  while (G->Cartan_set(split).size() != 2)
    ++split;
  const realweyl::RealWeyl rw = realWeylAt(*G, split, 0);
  EXPECT_EQ(rw.rankA(), 1u);  // the coroot is 0 mod 2 in PGL(2)
  const realweyl::RealWeylGenerators gens(rw, G->cartan(0), G->rootDatum());
  std::ostringstream out;
  realweyl_io::printRealWeyl(out, rw, gens);
  EXPECT_EQ(out.str(),
            "real weyl group is W^C.((A.W_ic) x W^R), where:\n"
            "W^C is trivial\n"
            "A is an elementary abelian 2-group of rank 1\n"
            "W_ic is trivial\n"
            "W^R is trivial\n"
            "\n"
            "generators for A\n"
            "1\n");
}

TEST(RealWeylTest, TorusHasTrivialPieces) {
  const auto G = testgroups::group("T1", "s");
  const realweyl::RealWeyl rw = realWeylAt(*G, 0, 0);
  const realweyl::RealWeylGenerators gens(rw, G->cartan(0), G->rootDatum());
  size::SizeType a, b, c;
  realweyl::realWeylSize(a, rw);
  realweyl::blockStabilizerSize(b, rw);
  realweyl::dualRealWeylSize(c, rw);
  EXPECT_EQ(a.toUlong(), 1u);
  EXPECT_EQ(b.toUlong(), 1u);
  EXPECT_EQ(c.toUlong(), 1u);
  std::ostringstream out;
  realweyl_io::printBlockStabilizer(out, rw, gens);
  EXPECT_EQ(out.str(),
            "block stabilizer is W^C.((A_i.W_ic) x (A_r.W_rc)), where:\n"
            "W^C is trivial\n"
            "A_i is trivial\n"
            "W_ic is trivial\n"
            "A_r is trivial\n"
            "W_rc is trivial\n"
            "\n");
}

TEST(RealWeylTest, ComplexGroupHasComplexFactor) {
  // SL(2,C) as a real group: at its only class W^C is W(A1), of order 2
  const auto G = testgroups::group("A1.A1", "C");
  ASSERT_EQ(G->numCartanClasses(), 1u);
  const realweyl::RealWeyl rw = realWeylAt(*G, 0, 0);
  const realweyl::RealWeylGenerators gens(rw, G->cartan(0), G->rootDatum());
  std::ostringstream out;
  realweyl_io::printRealWeyl(out, rw, gens);
  EXPECT_EQ(out.str(),
            "real weyl group is W^C.((A.W_ic) x W^R), where:\n"
            "W^C is isomorphic to a Weyl group of type A1\n"
            "A is trivial\n"
            "W_ic is trivial\n"
            "W^R is trivial\n"
            "\n"
            "generators for W^C:\n"
            "1,2\n");
}

}  // namespace
}  // namespace vorel
