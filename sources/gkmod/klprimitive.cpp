#include "gkmod/klprimitive.h"

#include <algorithm>
#include <unordered_map>

#include "utilities/bits.h"

namespace vorel {
namespace kl {
namespace helper {

using descents::DescentStatus;

void PrimitiveMoves::build(const klsupport::KLSupport& kls) {
  const blocks::Block& b = kls.block();
  const BlockIndex n = static_cast<BlockIndex>(b.size());
  d_support = &kls;
  d_rank = b.rank();
  d_step.resize(n);
  d_ascent.assign(n * d_rank, blocks::UndefBlock);
  for (BlockIndex x = 0; x < n; ++x) {
    d_step[x] = Step{static_cast<std::uint16_t>(kls.goodAscentSet(x).to_ulong()),
                     static_cast<std::uint16_t>(b.length(x))};
    for (std::size_t s = 0; s < d_rank; ++s)
      if (b.descentValue(s, x) == DescentStatus::ComplexAscent)
        d_ascent[x * d_rank + s] = b.cross(s, x);
      else if (b.descentValue(s, x) == DescentStatus::ImaginaryTypeI)
        d_ascent[x * d_rank + s] = b.cayley(s, x).first;
  }

  std::unordered_map<std::uint32_t, std::uint32_t> number;
  d_setOf.resize(n);
  for (BlockIndex x = 0; x < n; ++x)
    d_setOf[x] = number.emplace(static_cast<std::uint32_t>(kls.descentSet(x).to_ulong()),
                                static_cast<std::uint32_t>(number.size()))
                     .first->second;
  d_setMoves.assign(number.size(), 0);
  std::vector<std::size_t> top(number.size(), 0);
  for (BlockIndex x = 0; x < n; ++x)
    top[d_setOf[x]] = std::max(top[d_setOf[x]], b.length(x));
  d_setRange.resize(number.size());
  for (std::size_t i = 0; i < top.size(); ++i)
    d_setRange[i] = kls.lengthLess(top[i] + 1);
  d_setTop.assign(top.begin(), top.end());
  d_table.assign(number.size(), std::vector<BlockIndex>());
  d_tableOf.assign(n, nullptr);
  d_tableBytes = 0;
  d_pairs = 0;
}

BlockIndex PrimitiveMoves::walk(BlockIndex x, BlockIndex y) const {
  const std::uint32_t D = static_cast<std::uint32_t>(d_support->descentSet(y).to_ulong());
  const std::uint32_t ly = d_step[y].length;
  for (Step step = d_step[x]; (D & step.goodAscents) != 0; step = d_step[x]) {
    if (step.length >= ly)
      return blocks::UndefBlock;  // x is not y, which has no good ascent in D
    x = d_ascent[x * d_rank + bits::firstBit(D & step.goodAscents)];  // UndefBlock for rn
    if (x == blocks::UndefBlock)
      return x;
  }
  return x;
}

void PrimitiveMoves::startLength(std::size_t l) {
  bool released = false;
  for (std::size_t set = 0; set < d_table.size(); ++set)
    if (d_setTop[set] + 1 < l && d_setMoves[set] != Retired) {
      d_setMoves[set] = Retired;
      if (!d_table[set].empty()) {
        d_tableBytes -= d_table[set].size() * sizeof(BlockIndex);
        std::vector<BlockIndex>().swap(d_table[set]);
        released = true;
      }
    }
  if (released)
    for (std::size_t z = 0; z < d_tableOf.size(); ++z)
      if (d_setMoves[d_setOf[z]] == Retired)
        d_tableOf[z] = nullptr;
}

namespace {

// The tables take at most this many bytes per primitive pair stored so far
// (half the memory of the rows), or TableFloor full tables when that is
// more: with 2 or 1 bytes a pair the fill of split B7, split C7 and the
// quaternionic block of split E8 took 7 to 13 percent longer.
const std::size_t TableBytesPerPair = 4;
const std::size_t TableFloor = 16;

}  // namespace

// Filled from the longest element down: the least good ascent in the set
// leads to a longer element, whose entry is known.
void PrimitiveMoves::makeTable(BlockIndex y) {
  const std::size_t n = d_tableOf.size();
  const std::uint32_t set = d_setOf[y];
  const std::size_t range = d_setRange[set];
  const std::size_t bytes = d_tableBytes + range * sizeof(BlockIndex);
  if (bytes > std::max(TableFloor * n * sizeof(BlockIndex), TableBytesPerPair * d_pairs))
    return;
  d_tableBytes = bytes;
  const std::uint32_t D = static_cast<std::uint32_t>(d_support->descentSet(y).to_ulong());
  std::vector<BlockIndex>& table = d_table[set];
  table.resize(range);
  for (std::size_t x = range; x-- > 0;) {
    const std::uint32_t a = D & d_step[x].goodAscents;
    if (a == 0) {
      table[x] = static_cast<BlockIndex>(x);
      continue;
    }
    const BlockIndex up = d_ascent[x * d_rank + bits::firstBit(a)];  // UndefBlock for rn
    table[x] = up >= range ? blocks::UndefBlock : table[up];  // UndefBlock included
  }
  for (std::size_t z = 0; z < n; ++z)
    if (d_setOf[z] == set)
      d_tableOf[z] = table.data();
}

}  // namespace helper
}  // namespace kl
}  // namespace vorel
