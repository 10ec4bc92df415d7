#include "gkmod/klprimitive.h"

#include <algorithm>
#include <unordered_map>

#include "utilities/bits.h"
#include "utilities/constants.h"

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
  d_recentMoves.assign(number.size(), 0);
  d_tableBytes = 0;
  d_pairs = 0;
  d_remainingBound = ~std::size_t(0);
  countListed(kls);
}

// One intersection over the whole block per descent set; the list of y is
// the part of it below the length of y, counted from the running counts of
// the words.
void PrimitiveMoves::countListed(const klsupport::KLSupport& kls) {
  const blocks::Block& b = kls.block();
  const BlockIndex n = static_cast<BlockIndex>(b.size());
  d_listedFrom.assign(n == 0 ? 1 : b.length(n - 1) + 2, 0);
  std::vector<std::vector<BlockIndex> > members(d_setRange.size());
  for (BlockIndex y = 0; y < n; ++y)
    members[d_setOf[y]].push_back(y);
  std::vector<std::uint64_t> words;
  std::vector<std::uint32_t> before;
  for (const std::vector<BlockIndex>& set : members) {
    kls.intersection(n, kls.descentSet(set.front()), nullptr, &words);
    before.resize(words.size() + 1);
    before[0] = 0;
    for (std::size_t k = 0; k < words.size(); ++k)
      before[k + 1] = before[k] + bits::bitCount(words[k]);
    for (BlockIndex y : set) {
      const BlockIndex limit = kls.lengthLess(b.length(y));
      std::uint64_t count = before[limit >> 6] + 1;  // y itself
      if ((limit & 63) != 0)
        count += bits::bitCount(words[limit >> 6] & constants::lMask[limit & 63]);
      d_listedFrom[b.length(y)] += count;
    }
  }
  for (std::size_t l = d_listedFrom.size() - 1; l-- > 0;)
    d_listedFrom[l] += d_listedFrom[l + 1];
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

namespace {

// The tables take at most this many bytes per primitive pair stored so far
// (half the memory of the rows), or TableFloor full tables when that is
// more: with 2 or 1 bytes a pair the fill of split B7, split C7 and the
// quaternionic block of split E8 took 7 to 13 percent longer.
const std::size_t TableBytesPerPair = 4;
const std::size_t TableFloor = 16;
// Nor more than this many bytes per pair still to be stored (estimated
// from the primitive lists to come, in the proportion of the nonzero
// entries so far): the memory of the tables goes back to the rows before
// these reach their full size, so that the two do not add up at the end of
// the fill. With 8 or 16 the fill of the quaternionic block of split E8
// took 2 to 3 percent longer; with 32 split B7 went above 1.5 times its
// floor.
const std::size_t TableBytesPerPairToCome = 20;

}  // namespace

std::size_t PrimitiveMoves::tableBound() const {
  const std::size_t floor = TableFloor * d_tableOf.size() * sizeof(BlockIndex);
  return std::max(floor, std::min(TableBytesPerPair * d_pairs, d_remainingBound));
}

void PrimitiveMoves::release(std::uint32_t set) {
  d_tableBytes -= d_table[set].size() * sizeof(BlockIndex);
  std::vector<BlockIndex>().swap(d_table[set]);
}

void PrimitiveMoves::startLength(std::size_t l) {
  bool released = false;
  for (std::uint32_t set = 0; set < d_table.size(); ++set)
    if (d_setTop[set] + 1 < l && d_setMoves[set] != Retired) {
      d_setMoves[set] = Retired;
      if (!d_table[set].empty()) {
        release(set);
        released = true;
      }
    }
  if (l < d_listedFrom.size()) {
    const std::uint64_t toCome = d_listedFrom[l];
    const std::uint64_t done = d_listedFrom[0] - toCome;
    const double stored = done == 0 ? 1.0 : double(d_pairs) / double(done);
    d_remainingBound = static_cast<std::size_t>(TableBytesPerPairToCome * stored * toCome);
  }
  if (d_tableBytes > tableBound()) {
    evict();
    released = true;
  }
  std::fill(d_recentMoves.begin(), d_recentMoves.end(), 0);
  if (released)
    for (std::size_t z = 0; z < d_tableOf.size(); ++z)
      if (d_table[d_setOf[z]].empty())
        d_tableOf[z] = nullptr;
}

// By moves per entry of the table, fewest first.
void PrimitiveMoves::evict() {
  std::vector<std::uint32_t> held;
  for (std::uint32_t set = 0; set < d_table.size(); ++set)
    if (!d_table[set].empty())
      held.push_back(set);
  std::sort(held.begin(), held.end(), [this](std::uint32_t u, std::uint32_t v) {
    return double(d_recentMoves[u]) / double(d_table[u].size()) <
           double(d_recentMoves[v]) / double(d_table[v].size());
  });
  const std::size_t bound = tableBound();
  for (std::size_t i = 0; i < held.size() && d_tableBytes > bound; ++i)
    release(held[i]);
}

// Filled from the longest element down: the least good ascent in the set
// leads to a longer element, whose entry is known.
void PrimitiveMoves::makeTable(BlockIndex y) {
  const std::size_t n = d_tableOf.size();
  const std::uint32_t set = d_setOf[y];
  const std::size_t range = d_setRange[set];
  const std::size_t bytes = d_tableBytes + range * sizeof(BlockIndex);
  if (bytes > tableBound())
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
