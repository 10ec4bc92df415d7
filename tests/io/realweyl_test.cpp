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

#include "../support/groups.h"
#include "gkmod/kgb.h"
#include "io/realweyl_io.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "structure/weylsize.h"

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

typedef testsupport::GroupCase Group;

TEST(RealWeylTest, OrderTimesKGBCountIsOrderOfW) {
  using testsupport::Adjoint;
  using testsupport::SimplyConnected;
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
    const auto G = testsupport::group(row.type, row.innerClass, row.lattice);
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
    const auto G = testsupport::group(row.first, row.second);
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
  const auto G = testsupport::group("A1", "s");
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
  const auto G = testsupport::group("A1", "s", testsupport::Adjoint);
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
  const auto G = testsupport::group("T1", "s");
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
  const auto G = testsupport::group("A1.A1", "C");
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

TEST(RealWeylTest, FundamentalClassOfEqualRankInnerClasses) {
  // no real and no complex roots at the fundamental class: the real Weyl
  // group is A.W_ic, and the block stabilizer equals it for every dual form
  const Group table[] = {
      {"A1", "s", testsupport::SimplyConnected}, {"A1", "s", testsupport::Adjoint},
      {"A3", "c", testsupport::SimplyConnected}, {"B3", "s", testsupport::SimplyConnected},
      {"C3", "s", testsupport::Adjoint},         {"D4", "s", testsupport::SimplyConnected},
      {"G2", "s", testsupport::SimplyConnected}, {"F4", "s", testsupport::SimplyConnected},
      {"E7", "s", testsupport::Adjoint}};
  for (const Group& row : table) {
    const auto G = testsupport::group(row.type, row.innerClass, row.lattice);
    const cartanclass::CartanClass& cc = G->cartan(0);
    const bitmap::BitMap duals = G->dual_real_forms(0);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      SCOPED_TRACE(std::string(row.type) + row.innerClass + " rf " + std::to_string(rf));
      const realweyl::RealWeyl rw = realWeylAt(*G, rf, 0);
      EXPECT_TRUE(rw.complexRoots().empty());
      EXPECT_TRUE(rw.realRoots().empty());
      EXPECT_TRUE(rw.realCompactRoots().empty());
      EXPECT_EQ(rw.rankA_r(), 0u);
      size::SizeType size;
      realweyl::realWeylSize(size, rw);
      size::SizeType expected = weylsize::weylSize(rw.compactType());
      expected[0] += static_cast<signed char>(rw.rankA());
      EXPECT_EQ(size, expected);
      for (auto it = duals.begin(); it != duals.end(); ++it) {
        const std::size_t k = position(G->dual_real_labels(0), *it);
        size::SizeType stabilizer;
        realweyl::blockStabilizerSize(stabilizer,
                                      realWeylAt(*G, rf, 0, cc.dualFiber().weakRealRep(k)));
        EXPECT_EQ(stabilizer, size);
      }
    }
  }
}

TEST(RealWeylTest, EveryPieceTrivialPrintsFourTrivialLines) {
  // SL(2,R) at its compact Cartan: the root is noncompact and its coroot
  // is not 0 in the fiber group
  const auto G = testsupport::group("A1", "s");
  std::size_t split = 0;
  while (G->Cartan_set(split).size() != 2)
    ++split;
  const realweyl::RealWeyl rw = realWeylAt(*G, split, 0);
  const realweyl::RealWeylGenerators gens(rw, G->cartan(0), G->rootDatum());
  std::ostringstream out;
  realweyl_io::printRealWeyl(out, rw, gens);
  EXPECT_EQ(out.str(),
            "real weyl group is W^C.((A.W_ic) x W^R), where:\n"
            "W^C is trivial\n"
            "A is trivial\n"
            "W_ic is trivial\n"
            "W^R is trivial\n"
            "\n");
}

// The dual real Weyl group and block stabilizer reports: their titles, body
// lines and the order and headings of the generator lists.
TEST(RealWeylTest, DualAndStabilizerReportsOfRankOne) {
  // at the split Cartan of SL(2,R) the real root is compact for one dual
  // form (W_rc is W(A1)) and noncompact with its coroot 0 in the dual
  // fiber group for the other (A_r has rank 1)
  const auto G = testsupport::group("A1", "s");
  std::size_t split = 0;
  while (G->Cartan_set(split).size() != 2)
    ++split;
  const std::size_t last = G->numCartanClasses() - 1;
  const cartanclass::CartanClass& cc = G->cartan(last);
  std::vector<std::string> dualReports, stabilizers;
  const bitmap::BitMap duals = G->dual_real_forms(last);
  for (auto it = duals.begin(); it != duals.end(); ++it) {
    const std::size_t k = position(G->dual_real_labels(last), *it);
    const realweyl::RealWeyl rw = realWeylAt(*G, split, last, cc.dualFiber().weakRealRep(k));
    const realweyl::RealWeylGenerators gens(rw, cc, G->rootDatum());
    std::ostringstream dual, stabilizer;
    realweyl_io::printDualRealWeyl(dual, rw, gens);
    realweyl_io::printBlockStabilizer(stabilizer, rw, gens);
    dualReports.push_back(dual.str());
    stabilizers.push_back(stabilizer.str());
  }
  std::sort(dualReports.begin(), dualReports.end());
  std::sort(stabilizers.begin(), stabilizers.end());
  EXPECT_EQ(dualReports, (std::vector<std::string>{
                             "dual real weyl group is W^C.(W^I x (A.W_rc)), where:\n"
                             "W^C is trivial\n"
                             "W^I is trivial\n"
                             "A is an elementary abelian 2-group of rank 1\n"
                             "W_rc is trivial\n"
                             "\n"
                             "generators for A_r\n"
                             "1\n",
                             "dual real weyl group is W^C.(W^I x (A.W_rc)), where:\n"
                             "W^C is trivial\n"
                             "W^I is trivial\n"
                             "A is trivial\n"
                             "W_rc is a Weyl group of type A1\n"
                             "\n"
                             "generators for W_rc:\n"
                             "1\n"}));
  EXPECT_EQ(stabilizers, (std::vector<std::string>{
                             "block stabilizer is W^C.((A_i.W_ic) x (A_r.W_rc)), where:\n"
                             "W^C is trivial\n"
                             "A_i is trivial\n"
                             "W_ic is trivial\n"
                             "A_r is an elementary abelian 2-group of rank 1\n"
                             "W_rc is trivial\n"
                             "\n"
                             "generators for A_r\n"
                             "1\n",
                             "block stabilizer is W^C.((A_i.W_ic) x (A_r.W_rc)), where:\n"
                             "W^C is trivial\n"
                             "A_i is trivial\n"
                             "W_ic is trivial\n"
                             "A_r is trivial\n"
                             "W_rc is a Weyl group of type A1\n"
                             "\n"
                             "generators for W_rc:\n"
                             "1\n"}));

  // PGL(2,R) at its compact Cartan: W^I in the dual report, A_i in the
  // stabilizer
  const auto PGL = testsupport::group("A1", "s", testsupport::Adjoint);
  split = 0;
  while (PGL->Cartan_set(split).size() != 2)
    ++split;
  const realweyl::RealWeyl compact = realWeylAt(*PGL, split, 0);
  const realweyl::RealWeylGenerators compactGens(compact, PGL->cartan(0), PGL->rootDatum());
  std::ostringstream dualAtCompact;
  realweyl_io::printDualRealWeyl(dualAtCompact, compact, compactGens);
  EXPECT_EQ(dualAtCompact.str(),
            "dual real weyl group is W^C.(W^I x (A.W_rc)), where:\n"
            "W^C is trivial\n"
            "W^I is a Weyl group of type A1\n"
            "A is trivial\n"
            "W_rc is trivial\n"
            "\n"
            "generators for W^I:\n"
            "1\n");
  std::ostringstream stabilizerAtCompact;
  realweyl_io::printBlockStabilizer(stabilizerAtCompact, compact, compactGens);
  EXPECT_EQ(stabilizerAtCompact.str(),
            "block stabilizer is W^C.((A_i.W_ic) x (A_r.W_rc)), where:\n"
            "W^C is trivial\n"
            "A_i is an elementary abelian 2-group of rank 1\n"
            "W_ic is trivial\n"
            "A_r is trivial\n"
            "W_rc is trivial\n"
            "\n"
            "generators for A_i\n"
            "1\n");
}

}  // namespace
}  // namespace vorel
