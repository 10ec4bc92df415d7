// Bruhat orders of blocks and KGB sets. The block of a complex group has
// the Bruhat order of its Weyl group, checked against the subword property;
// the rank-one blocks and KGB sets are checked against their orders worked
// out by hand; every KGB order is graded by length and contains the
// relations of the ascents.

#include "gkmod/bruhat.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../support/groups.h"
#include "../support/block_examples.h"
#include "gkmod/blocks.h"
#include "gkmod/kgb.h"
#include "structure/realredgp.h"

namespace vorel {
namespace {

typedef std::vector<std::uint64_t> Covers;

// The elements below or equal to w: the products of the subwords of a
// reduced word of w.
std::set<unsigned long> subwordElements(const weyl::WeylGroup& W, const weyl::WeylElt& w) {
  const weyl::WeylWord word = W.word(w);
  std::set<unsigned long> result;
  // Each mask picks a subset of the letters, multiplied in the order they have in the word; mask 0
  // leaves v at the identity. Different subwords can give the same element and the set merges
  // them: for a word s t s the 8 masks give just e, s, t, st, ts and sts, since s arises twice and
  // ss is e. The work doubles with each letter, which is fine here, where the longest words (A3
  // and G2) have 6 letters.
  for (unsigned long mask = 0; mask < (1ul << word.size()); ++mask) {
    weyl::WeylElt v;
    for (std::size_t i = 0; i < word.size(); ++i)
      if ((mask >> i) & 1)
        W.mult(v, word[i]);
    result.insert(W.toUlong(v));
  }
  return result;
}

TEST(BruhatTest, BlockOfComplexGroupHasBruhatOrderOfW) {
  const std::pair<char, std::size_t> types[] = {{'A', 2}, {'B', 2}, {'G', 2}, {'A', 3}};
  for (const auto& type : types) {
    SCOPED_TRACE(std::string(1, type.first) + std::to_string(type.second));
    const weyl::WeylGroup W(examples::cartanMatrix(type.first, type.second));
    // This list fixes the numbering: block element i stands for elements[i], so the loops below
    // use one index for the poset and for W.
    const std::vector<weyl::WeylElt> elements = examples::weylElements(W);
    const blocks::Block block(examples::weylBlock(W, elements));
    std::unique_ptr<bruhat::BruhatOrder> order(bruhat::newBruhatOrder(block));
    order->fillPoset();
    const poset::Poset& P = order->poset();
    // Leaves the test before the loops use positions in elements as indices into the poset.
    ASSERT_EQ(P.size(), elements.size());
    for (std::size_t y = 0; y < elements.size(); ++y) {
      const std::set<unsigned long> below = subwordElements(W, elements[y]);
      for (std::size_t x = 0; x < elements.size(); ++x)
        EXPECT_EQ(P.lessOrEqual(x, y), below.count(W.toUlong(elements[x])) == 1)
            << x << " <= " << y;
      for (std::uint64_t u : order->hasse(y))  // covers drop the length by one
        EXPECT_EQ(W.length(elements[u]) + 1, W.length(elements[y]));
    }
    // Counts the comparable pairs a second way, from the covers without the filled poset; the two
    // counts have to agree.
    EXPECT_EQ(poset::n_comparable_from_Hasse(order->hasseDiagram()), P.n_comparable());
  }
}

// In the first block the real element 2 lies over both imaginary ones; in the second, 1 and 2 each
// lie over 0 and are not comparable. A list holds strict covers, so a lone element has an empty
// one.
TEST(BruhatTest, RankOneBlocks) {
  const blocks::Block sl2(examples::sl2SplitBlock());  // i1, i1, r1
  EXPECT_EQ(bruhat::blockHasse(sl2), (bruhat::Hasse{{}, {}, {0, 1}}));
  const blocks::Block pgl2(examples::pgl2SplitBlock());  // i2, r2, r2
  EXPECT_EQ(bruhat::blockHasse(pgl2), (bruhat::Hasse{{}, {0}, {0}}));
  const blocks::Block single(examples::singleBlock(examples::DS::ImaginaryCompact, 0));
  EXPECT_EQ(bruhat::blockHasse(single), (bruhat::Hasse{{}}));
}

// A diamond: 0 at the bottom, 1 and 2 side by side, 3 on top. The poset has size 0 until it is
// filled. 0 <= 3 is not among the covers and follows through 1 or 2, so it tests the transitive
// closure. A second fill has to leave the poset equal to the saved copy.
TEST(BruhatTest, FillPosetOnceAndKeep) {
  bruhat::BruhatOrder order(bruhat::Hasse{{}, {0}, {0}, {1, 2}});
  EXPECT_EQ(order.poset().size(), 0u);
  order.fillPoset();
  EXPECT_TRUE(order.poset().lessOrEqual(0, 3));
  EXPECT_FALSE(order.poset().lessOrEqual(1, 2));
  const poset::Poset before = order.poset();
  order.fillPoset();
  EXPECT_EQ(order.poset(), before);
}

struct Form {
  const char* type;
  const char* innerClass;
};

TEST(BruhatTest, KGBOrdersAreGradedAndContainTheAscents) {
  const Form forms[] = {{"A1", "s"}, {"A2", "c"}, {"A3", "c"}, {"B2", "s"},
                        {"G2", "s"}, {"C3", "s"}, {"A1.A1", "C"}};
  for (const Form& form : forms) {
    const auto G = testsupport::group(form.type, form.innerClass);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      SCOPED_TRACE(std::string(form.type) + form.innerClass + " rf " + std::to_string(rf));
      realredgp::RealReductiveGroup G_R(*G, rf);
      const kgb::KGB kgb(G_R, bitmap::BitMap(G->numCartanClasses()));
      std::unique_ptr<bruhat::BruhatOrder> order(bruhat::newBruhatOrder(kgb));
      order->fillPoset();
      const poset::Poset& P = order->poset();
      for (kgb::KGBIndex x = 0; x < kgb.size(); ++x) {
        // The grading: a cover lies exactly one length lower, so an element of length 0 can have
        // none.
        for (std::uint64_t u : order->hasse(x))
          EXPECT_EQ(kgb.length(u) + 1, kgb.length(x));
        for (std::size_t s = 0; s < kgb.rank(); ++s) {
          // A Cayley transform is undefined for many pairs (s, x), and UndefKGB is no index into
          // the poset, hence the test first. Where it is defined, it lies above x.
          if (kgb.cayley(s, x) != kgb::UndefKGB) {
            EXPECT_TRUE(P.lessOrEqual(x, kgb.cayley(s, x)));
          }
          // A cross action can also fix x or lower it; just the case that raises the length is a
          // relation of the order with x below.
          if (kgb.length(kgb.cross(s, x)) > kgb.length(x)) {
            EXPECT_TRUE(P.lessOrEqual(x, kgb.cross(s, x)));
          }
        }
      }
    }
  }
}

TEST(BruhatTest, RealBlockOrdersAreBuiltOnceAndGraded) {
  const Form forms[] = {{"A1", "s"}, {"A2", "c"}, {"B2", "s"}, {"G2", "s"}, {"A3", "s"}};
  for (const Form& form : forms) {
    const auto G = testsupport::group(form.type, form.innerClass);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        SCOPED_TRACE(std::string(form.type) + form.innerClass + " rf " + std::to_string(rf) +
                     " drf " + std::to_string(drf));
        blocks::Block block(*G, rf, drf, false);
        // Before the fill there is no order: the pointer is null and bit 0 of the state is clear.
        // Afterwards both change together, and the second fill has to return the same object, so
        // pointers handed out earlier stay good.
        EXPECT_EQ(block.bruhatOrder(), nullptr);
        EXPECT_EQ(block.state() & 1u, 0u);
        block.fillBruhat();
        const bruhat::BruhatOrder* order = block.bruhatOrder();
        ASSERT_NE(order, nullptr);
        EXPECT_EQ(block.state() & 1u, 1u);
        block.fillBruhat();  // builds nothing
        EXPECT_EQ(block.bruhatOrder(), order);
        ASSERT_EQ(order->size(), block.size());
        for (blocks::BlockIndex z = 0; z < block.size(); ++z) {
          // A compact imaginary root is left out: it counts as a descent but leads to no lower
          // element. An element without one of the three kinds listed here has nothing below it,
          // so its list must be empty.
          bool descends = false;  // a C-, r1 or r2 descent
          for (std::size_t s = 0; s < block.rank(); ++s) {
            const auto v = block.descentValue(s, z);
            descends = descends || v == descents::DescentStatus::ComplexDescent ||
                       v == descents::DescentStatus::RealTypeI ||
                       v == descents::DescentStatus::RealTypeII;
          }
          if (!descends) {
            EXPECT_TRUE(order->hasse(z).empty()) << z;
          }
          for (std::uint64_t u : order->hasse(z))
            EXPECT_EQ(block.length(u) + 1, block.length(z)) << u << " < " << z;
        }
      }
  }
}

TEST(BruhatTest, BlockOfSp4RAndTheSplitDualForm) {
  // r2 descents alone (element 11) give the first inverse Cayley transform;
  // an i2 ascent below a C- descent (element 9) gives both Cayley transforms
  const auto G = testsupport::group("C2", "s");
  // Looks for the real form that has every Cartan class, and below for the dual form with the same
  // property. The loops have no other bound, so they rely on such forms existing.
  std::size_t split = 0;
  while (G->Cartan_set(split).size() != G->numCartanClasses())
    ++split;
  std::size_t dualSplit = 0;
  while (G->dual_Cartan_set(dualSplit).size() != G->numCartanClasses())
    ++dualSplit;
  const blocks::Block block(*G, split, dualSplit, false);
  ASSERT_EQ(block.size(), 12u);
  // Read by covers, the elements fall into the levels 0-3, 4-6, 7-9 and 10-11, and each list names
  // elements of the level just below.
  EXPECT_EQ(bruhat::blockHasse(block),
            (bruhat::Hasse{{}, {}, {}, {}, {0, 1}, {0, 2}, {1, 3}, {4, 5}, {4, 6}, {4, 5, 6},
                           {7, 8, 9}, {9}}));
}

TEST(BruhatTest, SL2RealOrder) {
  // SL(2,R): two closed orbits below the open one
  const auto G = testsupport::group("A1", "s");
  // The group has two Cartan classes, and the form wanted is the one that meets both.
  std::size_t split = 0;
  while (G->Cartan_set(split).size() != 2)
    ++split;
  realredgp::RealReductiveGroup G_R(*G, split);
  const kgb::KGB kgb(G_R, bitmap::BitMap(G->numCartanClasses()));
  EXPECT_EQ(bruhat::kgbHasse(kgb), (bruhat::Hasse{{}, {}, {0, 1}}));
}

}  // namespace
}  // namespace vorel
