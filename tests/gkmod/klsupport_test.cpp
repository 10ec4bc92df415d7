// The KLV support: length tables, descent and primitive sets and the
// reduction to primitive elements, on blocks worked out by hand.

#include "gkmod/klsupport.h"

#include <gtest/gtest.h>

#include "../support/block_examples.h"
#include "gkmod/blocks.h"
#include "structure/weyl.h"

namespace vorel {
namespace {

using blocks::Block;
using blocks::BlockIndex;
using examples::DS;
using klsupport::KLSupport;
using klsupport::RankFlags;

TEST(KLSupport, LengthTables) {
  struct Case {
    blocks::BlockData data;
    std::vector<std::uint32_t> table;
  };
  const weyl::WeylGroup A2(examples::cartanMatrix('A', 2));
  std::vector<Case> cases = {
      {examples::sl2SplitBlock(), {0, 2, 3}},
      {examples::pgl2SplitBlock(), {0, 1, 3}},
      {examples::singleBlock(DS::ImaginaryCompact, 0), {0, 1}},  // all of length 0: (0, size)
      {examples::singleBlock(DS::RealNonparity, 2), {0, 0, 0, 1}},
      {examples::weylBlock(A2, examples::weylElements(A2)), {0, 1, 3, 5, 6}},
  };
  for (Case& c : cases) {
    Block b(std::move(c.data));
    KLSupport kls(b);
    EXPECT_EQ(kls.state(), 0u);
    kls.fill();
    EXPECT_EQ(kls.state(), 7u);
    EXPECT_EQ(kls.lengthTable(), c.table);
    // the elements of length l are those from entry l to entry l + 1
    for (std::size_t l = 0; l + 1 < c.table.size(); ++l)
      for (BlockIndex z = kls.lengthLess(l); z < kls.lengthLess(l + 1); ++z)
        EXPECT_EQ(b.length(z), l);
  }
}

TEST(KLSupport, DescentAndPrimitiveSets) {
  Block b(examples::pgl2SplitBlock());  // i2, r2, r2
  KLSupport kls(b);
  kls.fill();
  // the i2 element is primitive for the root but does not have it as a descent
  EXPECT_TRUE(kls.primset(0).isMember(0));
  EXPECT_FALSE(kls.downset(0).isMember(0));
  EXPECT_TRUE(kls.descentSet(0).none());
  EXPECT_TRUE(kls.goodAscentSet(0).none());
  for (BlockIndex z = 1; z < 3; ++z) {
    EXPECT_TRUE(kls.downset(0).isMember(z));
    EXPECT_TRUE(kls.descentSet(z).test(0));
  }

  Block sl2(examples::sl2SplitBlock());  // i1, i1, r1
  KLSupport s(sl2);
  s.fill();
  EXPECT_TRUE(s.goodAscentSet(0).test(0));
  EXPECT_FALSE(s.primset(0).isMember(0));

  bitmap::BitMap all(3);
  all.fill();
  bitmap::BitMap m = all;
  s.primitivize(m, RankFlags(1));
  EXPECT_EQ(m.size(), 1u);
  EXPECT_TRUE(m.isMember(2));
  m = all;
  s.extremalize(m, RankFlags(0));
  EXPECT_EQ(m.size(), 3u);
}

TEST(KLSupport, PrimitivizeMovesUpThroughGoodAscents) {
  Block sl2(examples::sl2SplitBlock());
  KLSupport s(sl2);
  s.fill();
  EXPECT_EQ(s.primitivize(0, RankFlags()), 0u);  // D empty: unchanged
  EXPECT_EQ(s.primitivize(0, RankFlags(1)), 2u);  // i1: the Cayley transform
  EXPECT_EQ(s.primitivize(2, RankFlags(1)), 2u);

  // rn in D gives UndefBlock
  Block rn(examples::singleBlock(DS::RealNonparity, 0));
  KLSupport r(rn);
  r.fill();
  EXPECT_EQ(r.primitivize(0, RankFlags(1)), blocks::UndefBlock);

  // C+ steps in the block of the Weyl group of A2 (left generators 0, 1):
  // the identity moved up through the left descents of the longest element
  const weyl::WeylGroup W(examples::cartanMatrix('A', 2));
  Block wb(examples::weylBlock(W, examples::weylElements(W)));
  KLSupport w(wb);
  w.fill();
  const BlockIndex top = static_cast<BlockIndex>(wb.size() - 1);
  EXPECT_EQ(w.primitivize(0, w.descentSet(top)), top);
  const BlockIndex x = w.primitivize(0, RankFlags(1));  // only s0 on the left
  EXPECT_EQ(wb.length(x), 1u);
  EXPECT_TRUE(w.descentSet(x).test(0));

  // stopped at a length: UndefBlock once x has reached it with a good
  // ascent in D left; unchanged when it ends below
  EXPECT_EQ(w.primitivize(0, w.descentSet(top), 3), top);
  EXPECT_EQ(w.primitivize(0, w.descentSet(top), 2), blocks::UndefBlock);
  EXPECT_EQ(w.primitivize(0, w.descentSet(top), 0), blocks::UndefBlock);
  EXPECT_EQ(w.primitivize(0, RankFlags(), 0), 0u);  // nothing to move: no stop
  EXPECT_EQ(w.primitivize(0, RankFlags(1), 1), x);
  EXPECT_EQ(s.primitivize(0, RankFlags(1), 0), blocks::UndefBlock);
  EXPECT_EQ(s.primitivize(2, RankFlags(1), 0), 2u);
}

TEST(KLSupport, SwapExchangesEverything) {
  Block a(examples::sl2SplitBlock());
  Block b(examples::singleBlock(DS::ImaginaryCompact, 0));
  KLSupport ka(a), kb(b);
  ka.fill();
  ka.swap(kb);
  EXPECT_EQ(ka.size(), 1u);
  EXPECT_EQ(ka.state(), 0u);
  EXPECT_EQ(kb.size(), 3u);
  EXPECT_EQ(kb.state(), 7u);
  EXPECT_EQ(&kb.block(), &a);
}

}  // namespace
}  // namespace vorel
