// Blocks built from tables: the first-of-x table, element numbers, strict
// descents, inverse Cayley pairs, supports, link and the map to the dual
// block, on blocks worked out by hand. Blocks built from KGB sets: sizes
// against the complex group's count, and the duality with the block of the
// dual group (statuses exchanged, the same cross actions and Cayley pairs).

#include "gkmod/blocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "../support/groups.h"
#include "../support/block_examples.h"
#include "structure/complexredgp.h"
#include "structure/weyl.h"
#include "utilities/tags.h"

namespace vorel {
namespace {

using blocks::Block;
using blocks::BlockIndex;
using blocks::BlockIndexPair;
using blocks::UndefBlock;
using examples::DS;

TEST(Block, FirstOfXAndElements) {
  const Block b(examples::pgl2SplitBlock());  // x = 0, 1, 1; y = 2, 0, 1
  EXPECT_EQ(b.firstOfX(0), 0u);
  EXPECT_EQ(b.firstOfX(1), 1u);
  EXPECT_EQ(b.firstOfX(2), 3u);
  EXPECT_EQ(b.element(0, 2), 0u);
  EXPECT_EQ(b.element(1, 0), 1u);
  EXPECT_EQ(b.element(1, 1), 2u);

  // a KGB element without partners has no elements
  blocks::BlockData d = examples::singleBlock(DS::ImaginaryCompact, 0);
  d.x = {1};
  d.xsize = 3;
  const Block gap(std::move(d));
  EXPECT_EQ(gap.firstOfX(0), gap.firstOfX(1));
  EXPECT_EQ(gap.firstOfX(2), 1u);
  EXPECT_EQ(gap.firstOfX(3), 1u);
  EXPECT_EQ(gap.element(0, 0), UndefBlock);
}

TEST(Block, StrictDescentsAndInverseCayley) {
  const Block sl2(examples::sl2SplitBlock());  // i1, i1, r1
  EXPECT_EQ(sl2.firstStrictDescent(0), 1u);  // none: the rank
  EXPECT_EQ(sl2.firstStrictGoodDescent(0), 1u);
  EXPECT_EQ(sl2.firstStrictDescent(2), 0u);
  EXPECT_EQ(sl2.firstStrictGoodDescent(2), 0u);
  EXPECT_TRUE(sl2.isStrictAscent(0, 0));
  EXPECT_EQ(sl2.inverseCayley(0, 0), BlockIndexPair(UndefBlock, UndefBlock));
  EXPECT_EQ(sl2.cayley(0, 0), BlockIndexPair(2, UndefBlock));
  EXPECT_EQ(sl2.inverseCayley(0, 2), BlockIndexPair(0, 1));

  const Block pgl2(examples::pgl2SplitBlock());  // i2, r2, r2
  EXPECT_EQ(pgl2.firstStrictDescent(1), 0u);
  EXPECT_EQ(pgl2.firstStrictGoodDescent(1), 1u);  // r2 is no direct recursion
  const Block ic(examples::singleBlock(DS::ImaginaryCompact, 0));
  EXPECT_FALSE(ic.isStrictDescent(0, 0));
  EXPECT_TRUE(ic.isDescent(0, 0));
  const Block rn(examples::singleBlock(DS::RealNonparity, 0));
  EXPECT_FALSE(rn.isStrictAscent(0, 0));
}

TEST(Block, Supports) {
  // rank 2 over the Weyl group of A2 with the identity twist: two elements
  // of length 0 (involutions e and s0), one of length 1 with the C- descent
  // 1 down to the second, one of length 2 with an r2 descent 0 down to the
  // third
  const weyl::WeylGroup W(examples::cartanMatrix('A', 2));
  const weyl::TwistedWeylGroup tW(W, weyl::WeylInterface());
  blocks::BlockData d;
  d.rank = 2;
  d.twistedWeylGroup = &tW;
  d.xsize = d.ysize = 4;
  d.x = {0, 1, 2, 3};
  d.y = {0, 1, 2, 3};
  d.length = {0, 0, 1, 2};
  d.involution = {weyl::WeylElt(), W.generator(0), W.generator(0), W.generator(0)};
  d.status.resize(4);
  d.status[2].set(1, DS::ComplexDescent);
  d.status[3].set(0, DS::RealTypeII);
  d.cross = {{0, 1, 2, 3}, {0, 2, 1, 3}};
  d.cayley.assign(2, std::vector<BlockIndexPair>(4, BlockIndexPair(UndefBlock, UndefBlock)));
  d.cayley[0][3] = BlockIndexPair(0, UndefBlock);
  const Block b(std::move(d));
  EXPECT_EQ(b.involutionSupport(0), blocks::RankFlags());
  EXPECT_EQ(b.involutionSupport(1), blocks::RankFlags(1));
  EXPECT_EQ(b.involutionSupport(2), blocks::RankFlags(3));
  EXPECT_EQ(b.involutionSupport(3), blocks::RankFlags(1));
}

TEST(Block, Link) {
  // block of the Weyl group of A2: left generators 0, 1; right 2, 3
  const weyl::WeylGroup W(examples::cartanMatrix('A', 2));
  const std::vector<weyl::WeylElt> elements = examples::weylElements(W);
  const Block b(examples::weylBlock(W, elements));
  auto number = [&](const weyl::WeylWord& word) {
    const weyl::WeylElt w(word, W);
    return static_cast<BlockIndex>(std::find(elements.begin(), elements.end(), w) -
                                   elements.begin());
  };
  // z = s0 s1: below through s0 the element s1, which has s1 as a descent;
  // above through s1 the element s1 s0 s1, which has s0 as a descent
  const BlockIndex z = number({0, 1});
  EXPECT_EQ(b.link(0, 1, z), BlockIndexPair(number({1}), UndefBlock));
  // z = s1: nothing below through s0 (an ascent); above through 2 (right
  // s0) the element s1 s0, without left descent s0
  EXPECT_EQ(b.link(0, 2, number({1})), BlockIndexPair(number({1, 0}), UndefBlock));
}

TEST(Block, DualMapPairsDualStatuses) {
  const Block sl2(examples::sl2SplitBlock());
  const Block pgl2(examples::pgl2SplitBlock());
  const std::vector<BlockIndex> D = blocks::dual_map(sl2, pgl2);
  EXPECT_EQ(D, std::vector<BlockIndex>({1, 2, 0}));
  for (BlockIndex z = 0; z < 3; ++z) {
    EXPECT_EQ(pgl2.descentValue(0, D[z]), examples::dualValue(sl2.descentValue(0, z)));
    EXPECT_EQ(sl2.length(z) + pgl2.length(D[z]), 1u);
  }
  EXPECT_EQ(blocks::dual_map(pgl2, sl2), std::vector<BlockIndex>({2, 0, 1}));
}

using testsupport::GroupCase;

const GroupCase groupCases[] = {
    {"A1", "s", testsupport::SimplyConnected}, {"A1", "s", testsupport::Adjoint},
    {"A2", "s", testsupport::SimplyConnected}, {"B2", "s", testsupport::Adjoint},
    {"G2", "s", testsupport::SimplyConnected}, {"A3", "s", testsupport::Adjoint},
    {"A3", "c", testsupport::SimplyConnected}, {"B3", "s", testsupport::SimplyConnected},
    {"C3", "s", testsupport::SimplyConnected}, {"D4", "u", testsupport::SimplyConnected},
    {"A2.A2", "C", testsupport::SimplyConnected}, {"B2.T1", "sc", testsupport::SimplyConnected},
};

// The set of the elements of a Cayley pair, mapped by D when given.
std::set<BlockIndex> pairSet(const BlockIndexPair& p, const std::vector<BlockIndex>* D = nullptr) {
  std::set<BlockIndex> result;
  for (BlockIndex u : {p.first, p.second})
    if (u != UndefBlock)
      result.insert(D == nullptr ? u : (*D)[u]);
  return result;
}

TEST(BlockFromKGB, SizesAndDualBlock) {
  for (const GroupCase& c : groupCases) {
    const std::string name = std::string(c.type) + " " + c.innerClass;
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    complexredgp::ComplexReductiveGroup dG(*G, tags::DualTag());
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        SCOPED_TRACE(name + " " + std::to_string(rf) + "," + std::to_string(drf));
        const Block b(*G, rf, drf, true);
        bitmap::BitMap common = G->Cartan_set(rf);
        common &= G->dual_Cartan_set(drf);
        ASSERT_EQ(b.size(), G->block_size(rf, drf, common));
        EXPECT_EQ(Block(*G, rf, drf, false).size(), b.size());
        EXPECT_EQ(b.firstOfX(b.xsize()), b.size());
        for (BlockIndex z = 1; z < b.size(); ++z) {
          EXPECT_LE(b.length(z - 1), b.length(z));
          EXPECT_LE(b.x(z - 1), b.x(z));
        }

        const Block db(dG, drf, rf, true);
        ASSERT_EQ(db.size(), b.size());
        const std::vector<BlockIndex> D = blocks::dual_map(b, db);
        ASSERT_EQ(std::set<BlockIndex>(D.begin(), D.end()).size(), b.size());
        for (BlockIndex z = 0; z < b.size(); ++z)
          for (std::size_t s = 0; s < b.rank(); ++s) {
            ASSERT_EQ(db.descentValue(s, D[z]), examples::dualValue(b.descentValue(s, z)))
                << "z=" << z << " s=" << s;
            EXPECT_EQ(D[b.cross(s, z)], db.cross(s, D[z]));
            EXPECT_EQ(pairSet(b.cayley(s, z), &D), pairSet(db.cayley(s, D[z])));
          }
      }
  }
}

// Elements numbered by x then y; the Cayley pair of each status: i1 its
// Cayley transform only, an r1 element with its two i1 elements, the
// smaller first; i2 its two Cayley transforms, with the smaller y first,
// each r2 with the i2 element alone; nothing for C+, C-, rn and ic.
TEST(BlockFromKGB, NumberingAndCayleyPairs) {
  std::size_t shared = 0, twoTransforms = 0;
  for (const GroupCase& c : groupCases) {
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        SCOPED_TRACE(std::string(c.type) + " " + c.innerClass + " " + std::to_string(rf) +
                     "," + std::to_string(drf));
        const Block b(*G, rf, drf, true);
        for (BlockIndex z = 1; z < b.size(); ++z)
          ASSERT_TRUE(b.x(z - 1) < b.x(z) || (b.x(z - 1) == b.x(z) && b.y(z - 1) < b.y(z)));
        for (BlockIndex z = 0; z < b.size(); ++z) {
          ASSERT_EQ(b.element(b.x(z), b.y(z)), z);
          for (std::size_t s = 0; s < b.rank(); ++s) {
            const BlockIndexPair p = b.cayley(s, z);
            switch (b.descentValue(s, z)) {
              case DS::ImaginaryTypeI: {
                ASSERT_NE(p.first, UndefBlock);
                EXPECT_EQ(p.second, UndefBlock);
                const BlockIndexPair q = b.cayley(s, p.first);
                EXPECT_EQ(b.descentValue(s, p.first), DS::RealTypeI);
                EXPECT_EQ(q, BlockIndexPair(std::min(z, b.cross(s, z)),
                                            std::max(z, b.cross(s, z))));
                EXPECT_EQ(b.cayley(s, b.cross(s, z)).first, p.first);
                ++shared;
                break;
              }
              case DS::ImaginaryTypeII:
                ASSERT_NE(p.first, UndefBlock);
                ASSERT_NE(p.second, UndefBlock);
                EXPECT_EQ(b.x(p.first), b.x(p.second));
                EXPECT_LT(b.y(p.first), b.y(p.second));
                for (BlockIndex u : {p.first, p.second}) {
                  EXPECT_EQ(b.descentValue(s, u), DS::RealTypeII);
                  EXPECT_EQ(b.cayley(s, u), BlockIndexPair(z, UndefBlock));
                }
                ++twoTransforms;
                break;
              case DS::RealTypeI:
                EXPECT_LT(p.first, p.second);
                break;
              case DS::RealTypeII:
                EXPECT_NE(p.first, UndefBlock);
                EXPECT_EQ(p.second, UndefBlock);
                break;
              default:
                EXPECT_EQ(p, BlockIndexPair(UndefBlock, UndefBlock));
            }
          }
        }
      }
  }
  EXPECT_GT(shared, 50u);
  EXPECT_GE(twoTransforms, 40u);
}

}  // namespace
}  // namespace vorel
