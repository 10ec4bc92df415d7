// The moves of block elements to primitive elements during the KLV
// computation: x made primitive for the descent set of an element y, as
// klsupport::KLSupport::primitivize does, step by step through a table of
// good ascents, or in one load through a table for each descent set that
// the computation asks much for.
#ifndef VOREL_GKMOD_KLPRIMITIVE_H
#define VOREL_GKMOD_KLPRIMITIVE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/klsupport.h"

namespace vorel {
namespace kl {
namespace helper {

using blocks::BlockIndex;

class PrimitiveMoves {
  // Per element its good-ascent set and its length, in one load for a step
  // of a move.
  struct Step {
    std::uint16_t goodAscents;
    std::uint16_t length;
  };

  const klsupport::KLSupport* d_support = nullptr;  // not owned
  std::size_t d_rank = 0;
  std::vector<Step> d_step;
  // per element and root, the element above it through that good ascent
  // (UndefBlock for rn)
  std::vector<BlockIndex> d_ascent;
  std::vector<std::uint32_t> d_setOf;      // per element, the number of its descent set
  std::vector<std::uint64_t> d_setMoves;   // per descent set, the moves asked so far
  // per descent set, the size of its table: the elements up to the greatest
  // length of an element with that set (a move to a longer element is
  // entered as UndefBlock, which the callers take as zero)
  std::vector<BlockIndex> d_setRange;
  std::vector<std::size_t> d_setTop;  // per descent set, the greatest length of its elements
  // per descent set its table (empty for none): x made primitive for the
  // set, for every x below the range
  std::vector<std::vector<BlockIndex> > d_table;
  std::vector<const BlockIndex*> d_tableOf;  // per element, its set's table or null
  std::vector<std::uint64_t> d_recentMoves;  // per descent set, the moves asked in this length
  std::size_t d_tableBytes = 0;
  std::size_t d_pairs = 0;  // the primitive pairs stored so far
  // per length l, the primitive pairs (zero or not) of the rows of length l
  // and above
  std::vector<std::uint64_t> d_listedFrom;
  // the bound on the table bytes from the rows still to come
  std::size_t d_remainingBound = ~std::size_t(0);

  // The moves of a set whose table is released for good.
  static constexpr std::uint64_t Retired = ~std::uint64_t(0);
  // A set gets its table once the moves asked for it reach this many per
  // block element: a table costs a pass over the elements it covers, and
  // a move step by step a few steps.
  static constexpr std::size_t MovesPerElement = 2;

  // Builds the table of the descent set of y when the memory bound allows.
  void makeTable(BlockIndex y);
  // The sizes of the primitive lists of the rows by length (d_listedFrom).
  void countListed(const klsupport::KLSupport& kls);
  // The bytes the tables may take from now on.
  std::size_t tableBound() const;
  // Releases the table of set (not for good).
  void release(std::uint32_t set);
  // Releases the tables least asked for in the length just done until the
  // tables fit in tableBound().
  void evict();

 public:
  // The step tables of the filled support kls (which must outlive this),
  // no descent set table yet.
  void build(const klsupport::KLSupport& kls);
  // The number of elements covered (0 before build).
  std::size_t size() const { return d_step.size(); }

  // x made primitive for the descent set of y, UndefBlock for an rn ascent
  // met; the callers treat any result above y as zero, as for
  // primitiveBelow(x, y).
  BlockIndex primitive(BlockIndex x, BlockIndex y) const {
    const BlockIndex* table = d_tableOf[y];
    return table != nullptr && x < tableRange(y) ? table[x] : walk(x, y);
  }
  // primitive(x, y) step by step, without the table.
  BlockIndex walk(BlockIndex x, BlockIndex y) const;
  // The table of y's descent set (entries below tableRange(y)), or null.
  const BlockIndex* table(BlockIndex y) const { return d_tableOf[y]; }
  BlockIndex tableRange(BlockIndex y) const { return d_setRange[d_setOf[y]]; }
  // The number of y's descent set among the descent sets of the block.
  std::uint32_t setOf(BlockIndex y) const { return d_setOf[y]; }

  // Counts count moves to come for the descent set of y; when they add up
  // to MovesPerElement times the block size, the set gets its table if the
  // memory bound of makeTable allows.
  void countMoves(BlockIndex y, std::size_t count) {
    d_recentMoves[d_setOf[y]] += count;
    std::uint64_t& moves = d_setMoves[d_setOf[y]];
    if (d_tableOf[y] == nullptr && moves != Retired &&
        (moves += count) >= MovesPerElement * d_tableOf.size())
      makeTable(y);
  }
  // The rows of length l are next: the tables of the descent sets without
  // an element of length l - 1 or more are released (the rows to come ask
  // such a set only for the mu correction, whose moves then go step by
  // step), and such sets get none any more. The bound on the tables is
  // then set against the rows still to come, and the tables least asked
  // for in the length just done are released until the rest fit.
  void startLength(std::size_t l);
  // Counts count primitive pairs stored in the rows.
  void addStoredPairs(std::size_t count) { d_pairs += count; }
};

}  // namespace helper
}  // namespace kl
}  // namespace vorel

#endif
