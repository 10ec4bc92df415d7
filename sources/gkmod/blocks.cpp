/*
 * Completes a block whose tables are given or generated, and answers questions about its elements.
 * Construction first indexes the elements by x, then derives the support of each involution by
 * walking up in length, taking each from an element already done below it. That walk needs the
 * numbering by non-decreasing length and finished descent, cross and Cayley tables. The later
 * queries read the tables without changing them.
 */
#include "gkmod/blocks.h"

#include <utility>

#include "gkmod/bruhat.h"

namespace vorel {
namespace blocks {

using descents::DescentStatus;

// Out of line: BruhatOrder is complete here.
Block::~Block() = default;

Block::Block(BlockData data)
    : d_realForm(0),
      d_dualForm(0),
      d_rank(data.rank),
      d_tW(data.twistedWeylGroup),
      d_xsize(data.xsize),
      d_ysize(data.ysize),
      d_x(std::move(data.x)),
      d_y(std::move(data.y)),
      d_cross(std::move(data.cross)),
      d_cayley(std::move(data.cayley)),
      d_descent(std::move(data.status)),
      d_length(std::move(data.length)),
      d_cartan(std::move(data.cartan)),
      d_involution(std::move(data.involution)),
      d_state(0) {
  // The defaults are sized by d_x, as data has been moved from by now. Both must be in place
  // before fillSupports, which reads d_involution.
  if (d_cartan.empty())
    d_cartan.assign(d_x.size(), 0);
  if (d_involution.empty())
    d_involution.assign(d_x.size(), weyl::WeylElt());
  makeFirst();
  fillSupports();
}

// first[x] is the first element whose x is at least x; the elements are
// numbered by x, so a KGB element without block elements gets the value of
// the next one.
void Block::makeFirst() {
  // z only moves forward, so the cost is linear in elements plus KGB elements. With d_xsize = 3
  // and x values 0, 0, 2 the table becomes 0, 2, 2, 3: x = 1 has no elements, and the last entry
  // is the size.
  d_first.assign(d_xsize + 1, 0);
  BlockIndex z = 0;
  const BlockIndex n = static_cast<BlockIndex>(size());
  for (KGBIndex x = 0; x <= d_xsize; ++x) {
    while (z < n && d_x[z] < x)
      ++z;
    d_first[x] = z;
  }
}

// The support of an involution is the set of letters of its reduced word;
// above the minimal length it follows from an element below through a
// strict descent.
void Block::fillSupports() {
  const BlockIndex n = static_cast<BlockIndex>(size());
  d_involutionSupport.assign(n, RankFlags());
  if (n == 0)
    return;
  // Neighbours with equal involutions share the support, which saves spelling out the word again.
  // Without a twisted Weyl group the support stays empty.
  auto fromWord = [this](BlockIndex z) {
    if (z > 0 && d_involution[z] == d_involution[z - 1]) {
      d_involutionSupport[z] = d_involutionSupport[z - 1];
      return;
    }
    if (d_tW == nullptr)
      return;
    for (unsigned char s : d_tW->weylGroup().word(d_involution[z]))
      d_involutionSupport[z].set(s);
  };
  BlockIndex z = 0;
  // Lengths do not decrease with the number, so the elements of minimal length are exactly this
  // initial run.
  for (; z < n && d_length[z] == d_length[0]; ++z)
    fromWord(z);
  for (; z < n; ++z) {
    const std::size_t s = firstStrictDescent(z);
    if (s == d_rank) {  // not in a block built from KGB sets
      fromWord(z);
      continue;
    }
    RankFlags support;
    // A complex descent multiplies the involution by s on one side and by the twist of s on the
    // other, so both letters join the support. A real descent removes s alone, and either inverse
    // Cayley transform will do. The element below is shorter and so has a smaller number; its
    // support is already final.
    if (descentValue(s, z) == DescentStatus::ComplexDescent) {
      support = d_involutionSupport[cross(s, z)];
      if (d_tW != nullptr)
        support.set(d_tW->twisted(static_cast<weyl::Generator>(s)));
    } else {
      support = d_involutionSupport[cayley(s, z).first];
    }
    support.set(s);
    d_involutionSupport[z] = support;
  }
}

std::size_t Block::firstStrictDescent(BlockIndex z) const {
  for (std::size_t s = 0; s < d_rank; ++s)
    if (DescentStatus::isStrictDescent(d_descent[z][s]))
      return s;
  return d_rank;
}

std::size_t Block::firstStrictGoodDescent(BlockIndex z) const {
  for (std::size_t s = 0; s < d_rank; ++s)
    if (DescentStatus::isDirectRecursion(d_descent[z][s]))
      return s;
  return d_rank;
}

// The table holds Cayley transforms for ascents and inverse ones for descents in the same slots,
// so the descent test tells which kind is stored.
BlockIndexPair Block::inverseCayley(std::size_t s, BlockIndex z) const {
  if (isDescent(s, z))
    return d_cayley[s][z];
  return BlockIndexPair(UndefBlock, UndefBlock);
}

weyl::WeylElt Block::dualInvolution(const weyl::WeylElt& w,
                                    const weyl::WeylInterface& correlation) const {
  const weyl::WeylGroup& W = d_tW->weylGroup();
  weyl::WeylElt v = W.longest();
  W.mult(v, W.translation(w, d_tW->twist()));
  return W.translation(W.inverse(v), correlation);
}

BlockIndexPair Block::link(std::size_t s, std::size_t t, BlockIndex z) const {
  BlockIndex found[2] = {UndefBlock, UndefBlock};
  unsigned count = 0;
  auto collect = [&](BlockIndex u) {
    // Only two places exist, so the order of the calls below decides which elements are returned
    // when more qualify.
    if (count < 2)
      found[count++] = u;
  };

  const BlockIndexPair& sPair = d_cayley[s][z];
  switch (descentValue(s, z)) {
    case DescentStatus::RealTypeII:
      if (isDescent(t, sPair.first))
        collect(sPair.first);
      break;
    case DescentStatus::RealTypeI:
      if (isDescent(t, sPair.second))
        collect(sPair.second);
      if (isDescent(t, sPair.first))
        collect(sPair.first);
      break;
    case DescentStatus::ComplexDescent:
      if (isDescent(t, cross(s, z)))
        collect(cross(s, z));
      break;
    default:
      break;
  }

  const BlockIndexPair& tPair = d_cayley[t][z];
  switch (descentValue(t, z)) {
    case DescentStatus::ComplexAscent:
      if (!isDescent(s, cross(t, z)))
        collect(cross(t, z));
      break;
    case DescentStatus::ImaginaryTypeII:
      if (!isDescent(s, tPair.second))
        collect(tPair.second);
      if (!isDescent(s, tPair.first))
        collect(tPair.first);
      break;
    case DescentStatus::ImaginaryTypeI:
      if (!isDescent(s, tPair.first))
        collect(tPair.first);
      break;
    default:
      break;
  }
  return BlockIndexPair(found[0], found[1]);
}

std::vector<BlockIndex> dual_map(const Block& b, const Block& db) {
  std::vector<BlockIndex> result(b.size());
  // The coordinates are swapped: if element 7 of b is (2, 5), entry 7 is the number of (5, 2) in
  // db. Hence the y numbers of b must be the x numbers of db, with both blocks built from matching
  // KGB sets.
  for (BlockIndex z = 0; z < b.size(); ++z)
    result[z] = db.element(b.y(z), b.x(z));
  return result;
}

}  // namespace blocks
}  // namespace vorel
