// The moves to primitive elements of the KLV computation: whatever tables
// the memory bound builds, releases and builds again, every move agrees with
// the step-by-step search of the KL support.

#include "gkmod/klprimitive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/groups.h"
#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "structure/complexredgp.h"

namespace vorel {
namespace {

using blocks::Block;
using blocks::BlockIndex;
using kl::helper::PrimitiveMoves;
using klsupport::KLSupport;

// Results above y stand for zero in every caller, as UndefBlock does.
BlockIndex belowOrUndef(BlockIndex z, BlockIndex y) {
  return z > y ? blocks::UndefBlock : z;
}

// The lengths are run through as the computation does: each length starts,
// every element asks for enough moves to get its set a table, and the rows
// of the length before are stored as if all their primitive pairs were
// nonzero. On the big block of split B5 (32 descent sets) the bound lets
// tables be built as the rows grow, releases sets done with and tables
// least asked for near the end, and builds some of these again.
TEST(PrimitiveMoves, TablesBuiltAndReleasedGiveTheStepwiseMoves) {
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
      testsupport::group("B5", "s", testsupport::SimplyConnected);
  std::size_t checkedWithTable = 0, released = 0, rebuilt = 0;
  for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
    for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
      Block b(*G, rf, drf, true);
      if (b.size() == 0)
        continue;
      KLSupport kls(b);
      kls.fill();
      PrimitiveMoves moves;
      moves.build(kls);
      ASSERT_EQ(moves.size(), b.size());
      std::vector<bool> held(b.size(), false), lost(b.size(), false);
      const std::size_t top = b.length(b.size() - 1);
      std::vector<std::size_t> pairsOf(top + 1, 0);  // the primitive pairs of each length
      for (BlockIndex y = 0; y < b.size(); ++y)
        for (BlockIndex x = 0; x <= y; ++x)
          if (kl::helper::primitiveBelow(kls, x, y) == x)
            ++pairsOf[b.length(y)];
      for (std::size_t l = 0; l <= top + 1; ++l) {
        moves.startLength(l);
        if (l > 0)
          moves.addStoredPairs(pairsOf[l - 1]);
        for (BlockIndex y = 0; y < b.size(); ++y)
          moves.countMoves(y, 2 * b.size());
        for (BlockIndex y = 0; y < b.size(); ++y) {
          const bool has = moves.table(y) != nullptr;
          if (held[y] && !has) {
            ++released;
            lost[y] = true;
          }
          if (lost[y] && has && !held[y])
            ++rebuilt;
          held[y] = has;
          if (has)
            ++checkedWithTable;
          for (BlockIndex x = 0; x < b.size(); ++x)
            ASSERT_EQ(belowOrUndef(moves.primitive(x, y), y),
                      belowOrUndef(kl::helper::primitiveBelow(kls, x, y), y))
                << "rf " << rf << " drf " << drf << " length " << l << " x " << x << " y " << y;
        }
      }
    }
  EXPECT_GT(checkedWithTable, 1000u);
  EXPECT_GT(released, 0u);
  EXPECT_GT(rebuilt, 0u);
}

}  // namespace
}  // namespace vorel
