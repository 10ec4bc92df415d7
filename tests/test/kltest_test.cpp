// The KLV test functions: the inversion formula holds on the blocks of real
// groups of rank at most 3, on those of SO(8) and on a block of one element,
// and fails on a dual block whose KLV data no longer matches its elements;
// the base point table of SL(2,R) and of the compact form.

#include "test/kltest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../support/block_examples.h"
#include "../support/console.h"
#include "../support/groups.h"
#include "../support/matrices.h"
#include "gkmod/blocks.h"
#include "gkmod/kgb.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "structure/complexredgp.h"
#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/realredgp.h"
#include "utilities/matrix.h"
#include "utilities/tags.h"

namespace vorel {
namespace {

using blocks::Block;
using blocks::BlockIndex;

using examples::Computed;

using testsupport::GroupCase;

TEST(DualityVerify, HoldsOnRealBlocksOfRankAtMostThree) {
  const GroupCase cases[] = {
      {"A1", "s", testsupport::SimplyConnected}, {"A1", "s", testsupport::Adjoint},
      {"A2", "s", testsupport::SimplyConnected}, {"A2", "c", testsupport::SimplyConnected},
      {"B2", "s", testsupport::SimplyConnected}, {"B2", "s", testsupport::Adjoint},
      {"G2", "s", testsupport::SimplyConnected}, {"A3", "s", testsupport::Adjoint},
      {"A3", "c", testsupport::SimplyConnected}, {"B3", "s", testsupport::SimplyConnected},
      {"C3", "s", testsupport::Adjoint},         {"A1.A1", "ss", testsupport::SimplyConnected},
      {"A1.A1", "C", testsupport::SimplyConnected}, {"A2.T1", "sc", testsupport::SimplyConnected},
  };
  std::size_t blocks = 0;
  for (const GroupCase& c : cases) {
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    complexredgp::ComplexReductiveGroup dG(*G, tags::DualTag());
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        Computed b(std::make_unique<Block>(*G, rf, drf, true));
        Computed db(std::make_unique<Block>(dG, drf, rf, true));
        testsupport::Console console;
        EXPECT_TRUE(kltest::dualityVerify(*b.context, *db.context))
            << c.type << " " << c.innerClass << " " << rf << "," << drf;
        EXPECT_EQ(console.err(), "");
        ++blocks;
      }
  }
  EXPECT_GE(blocks, 40u);
}

// D4 split on the lattice of SO(8), spanned by the roots and the first
// fundamental weight (between the root and the weight lattice, index 2 in
// the latter): its blocks have KLV polynomials with constant term 2, which
// neither the simply connected nor the adjoint group of a small type shows.
// The inversion formula holds on every block; the split block of 96
// elements (the only one of that size) has a polynomial with P(0) >= 2.
TEST(DualityVerify, HoldsOnTheBlocksOfSO8) {
  const lietype::LieType lt = testsupport::parse("D4");
  // In fundamental weight coordinates: e1, e2, e3+e4, 2e4.
  const std::vector<matrix::Vector<int> > basis = {
      {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 0, 2}};
  matrix::Matrix<int> B(4, 4);
  for (std::size_t i = 0; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j)
      B(i, j) = basis[j][i];
  const long long det = testsupport::determinant(B);
  ASSERT_EQ(std::llabs(det), 2);
  // Each simple root (a row of the Cartan matrix) has integer coordinates
  // in the basis, by Cramer's rule.
  const matrix::Matrix<int> C = lt.Cartan_matrix();
  for (std::size_t r = 0; r < 4; ++r)
    for (std::size_t j = 0; j < 4; ++j) {
      matrix::Matrix<int> Bj = B;
      for (std::size_t i = 0; i < 4; ++i)
        Bj(i, j) = C(r, i);
      ASSERT_EQ(testsupport::determinant(Bj) % det, 0) << "root " << r;
    }

  const rootdata::RootDatum rd(prerootdata::PreRootDatum(lt, basis));
  const lietype::InnerClassType split(1, 's');
  complexredgp::ComplexReductiveGroup G(
      rd, matrix::Matrix<int>(lietype::involution(lt, split), basis));
  complexredgp::ComplexReductiveGroup dG(G, tags::DualTag());
  std::size_t splitBlocks = 0;
  for (std::size_t rf = 0; rf < G.numRealForms(); ++rf)
    for (std::size_t drf = 0; drf < G.numDualRealForms(); ++drf) {
      Computed b(std::make_unique<Block>(G, rf, drf, true));
      Computed db(std::make_unique<Block>(dG, drf, rf, true));
      testsupport::Console console;
      EXPECT_TRUE(kltest::dualityVerify(*b.context, *db.context)) << rf << "," << drf;
      EXPECT_EQ(console.err(), "");
      if (b.block->size() != 96)
        continue;
      ++splitBlocks;
      bool constantTermTwo = false;
      for (BlockIndex y = 0; y < b.block->size(); ++y)
        for (BlockIndex x = 0; x <= y; ++x) {
          const kl::KLPol P = b.context->klPol(x, y);
          if (!P.isZero() && P[0] >= 2)
            constantTermTwo = true;
        }
      EXPECT_TRUE(constantTermTwo) << rf << "," << drf;
    }
  EXPECT_EQ(splitBlocks, 1u);
}

TEST(DualityVerify, BlockOfOneElement) {
  Computed b(examples::singleBlock(examples::DS::ImaginaryCompact, 0));
  Computed db(examples::singleBlock(examples::DS::RealNonparity, 0));
  EXPECT_TRUE(kltest::dualityVerify(*b.context, *db.context));
}

// The tables of b with the structure of elements a and c exchanged (status,
// cross actions, Cayley pairs) while their labels and lengths stay: a valid
// block whose KLV data belongs to the other element at a and c.
blocks::BlockData exchanged(const Block& b, BlockIndex a, BlockIndex c) {
  blocks::BlockData d = examples::tables(b);
  auto swapped = [a, c](BlockIndex z) { return z == a ? c : z == c ? a : z; };
  std::swap(d.status[a], d.status[c]);
  for (std::size_t s = 0; s < d.rank; ++s) {
    std::swap(d.cross[s][a], d.cross[s][c]);
    std::swap(d.cayley[s][a], d.cayley[s][c]);
    for (BlockIndex z = 0; z < b.size(); ++z) {
      d.cross[s][z] = swapped(d.cross[s][z]);
      if (d.cayley[s][z].first != blocks::UndefBlock)
        d.cayley[s][z].first = swapped(d.cayley[s][z].first);
      if (d.cayley[s][z].second != blocks::UndefBlock)
        d.cayley[s][z].second = swapped(d.cayley[s][z].second);
    }
  }
  return d;
}

// Exchanging two dual elements of equal length leaves a valid dual block
// whose polynomials no longer belong to the elements the duality map
// reaches: every such exchange in the block of SL(3,R) is caught.
TEST(DualityVerify, FailsOnSpoiledDualData) {
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
      testsupport::group("A2", "s", testsupport::SimplyConnected);
  complexredgp::ComplexReductiveGroup dG(*G, tags::DualTag());
  Computed b(std::make_unique<Block>(*G, 0, 0, true));
  const Block db(dG, 0, 0, true);
  std::size_t exchanges = 0;
  for (BlockIndex a = 0; a < db.size(); ++a)
    for (BlockIndex c = a + 1; c < db.size(); ++c) {
      if (db.length(a) != db.length(c))
        continue;
      ++exchanges;
      Computed spoiled(exchanged(db, a, c));
      bool ok;
      std::string err;
      {
        testsupport::Console console;
        ok = kltest::dualityVerify(*b.context, *spoiled.context);
        err = console.err();
      }
      EXPECT_FALSE(ok) << a << "," << c;
      if (a == 3 && c == 4) {
        // The sum is -1, computed modulo 2^32.
        EXPECT_EQ(err, "at (1,1), non-zero entry :4294967295\n");
      }
    }
  EXPECT_EQ(exchanges, 4u);
}

struct BasePointCase {
  const char* type;
  const char* innerClass;
  std::size_t realForm;
};

// Runs checkBasePoint with an empty answer to the file question; returns
// the table written to standard output after the question.
std::string basePointTable(const kgb::KGB& kgb, bool& ok) {
  testsupport::Console console("\n");
  ok = kltest::checkBasePoint(kgb);
  const std::string question = "Name an output file (return for stdout, ? to abandon): ";
  const std::string out = console.out();
  EXPECT_EQ(out.compare(0, question.size(), question), 0);
  return out.substr(std::min(out.size(), question.size()));
}

// SL(2,R): both elements of length 0 are candidates; the last one, 1, goes
// to 2 by the Cayley transform. SU(2): its one element is compact, so there
// is no candidate and no element to show.
TEST(CheckBasePoint, TablesOfRankOne) {
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G = testsupport::group("A1", "s");
  for (std::size_t rf = 0; rf < 2; ++rf) {
    realredgp::RealReductiveGroup G_R(*G, rf);
    const kgb::KGB kgb(G_R, bitmap::BitMap(G->numCartanClasses()));
    bool ok = false;
    const std::string table = basePointTable(kgb, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(table, kgb.size() == 3 ? "(e,,1)\n(1,1^,2)\n" : "(e,,*)\n");
  }
}

// On whole KGB sets the involution list is the set's own list of distinct
// involutions, sorted for the binary search, and every element of the
// printed table lies over the involution of its line.
TEST(CheckBasePoint, TablesFollowTheInvolutions) {
  const BasePointCase cases[] = {{"A2", "s", 0}, {"A2", "c", 0}, {"B2", "s", 0},
                                 {"G2", "s", 0}, {"A3", "s", 0}, {"A3", "c", 0},
                                 {"B3", "s", 0}, {"C3", "s", 0}, {"D4", "s", 0}};
  for (const BasePointCase& c : cases) {
    const std::string name = std::string(c.type) + " " + c.innerClass;
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G = testsupport::group(c.type, c.innerClass);
    realredgp::RealReductiveGroup G_R(*G, c.realForm);
    const kgb::KGB kgb(G_R, bitmap::BitMap(G->numCartanClasses()));
    std::vector<weyl::WeylElt> L;
    kltest::involutionList(L, kgb);
    EXPECT_EQ(L, kgb.involutions()) << name;
    EXPECT_TRUE(std::is_sorted(L.begin(), L.end(),
                               kltest::InvolutionCompare(G->twistedWeylGroup())))
        << name;

    bool ok = false;
    std::istringstream table(basePointTable(kgb, ok));
    EXPECT_TRUE(ok) << name;
    std::string line;
    std::size_t i = 0;
    for (; std::getline(table, line); ++i) {
      ASSERT_LT(i, L.size()) << name;
      const std::size_t comma = line.rfind(',');
      ASSERT_EQ(line.back(), ')') << line;
      const std::string field = line.substr(comma + 1, line.size() - comma - 2);
      ASSERT_NE(field, "*") << name;
      EXPECT_EQ(kgb.involution(std::stoul(field)), L[i]) << name << " " << line;
    }
    EXPECT_EQ(i, L.size()) << name;
  }
}

}  // namespace
}  // namespace vorel
