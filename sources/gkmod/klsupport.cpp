#include "gkmod/klsupport.h"

#include "utilities/bits.h"
#include "utilities/constants.h"

namespace vorel {
namespace klsupport {

using descents::DescentStatus;

KLSupport::KLSupport(const blocks::Block& b)
    : d_state(0),
      d_block(&b),
      d_rank(b.rank()),
      d_size(static_cast<std::uint32_t>(b.size())) {}

void KLSupport::fill() {
  if (d_state & Filled)
    return;
  if (!(d_state & LengthLessFilled)) {
    fillLengthLess();
    d_state |= LengthLessFilled;
  }
  fillDownsets();
  d_state |= Filled;
}

// Relies on elements being numbered by nondecreasing length, so one sweep finds where each length
// starts. Lengths 0, 0, 1, 3 give the table 0, 2, 3, 3, 4: the absent length 2 gets the start of
// length 3, and the last entry is the block size.
void KLSupport::fillLengthLess() {
  std::vector<std::uint32_t> table;
  if (d_size > 0) {
    const blocks::Block& b = *d_block;
    table.assign(b.length(d_size - 1) + 2, 0);
    std::size_t l = 0;
    for (BlockIndex z = 0; z < d_size; ++z)
      for (; l < b.length(z); ++l)
        table[l + 1] = z;
    table[l + 1] = d_size;
  }
  d_lengthLess.swap(table);
}

void KLSupport::fillDownsets() {
  if (d_state & DownsetsFilled)
    return;
  const blocks::Block& b = *d_block;
  // Built in locals and swapped in at the end, so an exception part way leaves the members and
  // d_state as they were.
  std::vector<RankFlags> descent(d_size);
  std::vector<RankFlags> goodAscent(d_size);
  std::vector<bitmap::BitMap> downset(d_rank, bitmap::BitMap(d_size));
  std::vector<bitmap::BitMap> primset(d_rank, bitmap::BitMap(d_size));

  for (std::size_t s = 0; s < d_rank; ++s)
    for (BlockIndex z = 0; z < d_size; ++z) {
      const DescentStatus::Value v = b.descentValue(s, z);
      if (DescentStatus::isDescent(v)) {
        downset[s].insert(z);
        primset[s].insert(z);
        descent[z].set(s);
      } else if (v == DescentStatus::ImaginaryTypeII) {
        // An i2 ascent is neither a descent nor a good ascent, yet it does not stop an element
        // from being primitive.
        primset[s].insert(z);
      } else {
        goodAscent[z].set(s);
      }
    }

  d_descent.swap(descent);
  d_goodAscent.swap(goodAscent);
  d_downset.swap(downset);
  d_primset.swap(primset);
  d_state |= DownsetsFilled;
}

void KLSupport::primitivize(bitmap::BitMap& b, RankFlags D) const {
  // Bits of D at or beyond the rank have no bitmap and are skipped; an empty D leaves b unchanged.
  for (RankFlags::iterator it = D.begin(); it(); ++it)
    if (*it < d_rank)
      b &= d_primset[*it];
}

void KLSupport::extremalize(bitmap::BitMap& b, RankFlags D) const {
  for (RankFlags::iterator it = D.begin(); it(); ++it)
    if (*it < d_rank)
      b &= d_downset[*it];
}

BlockIndex KLSupport::primitivize(BlockIndex x, RankFlags D, std::size_t stop) const {
  const blocks::Block& b = *d_block;
  // Recomputed for each new x, whose good ascents differ from the last. Since d_goodAscent
  // excludes descents and i2, the default case below can only be i1.
  for (RankFlags a = D & d_goodAscent[x]; a.any(); a = D & d_goodAscent[x]) {
    if (b.length(x) >= stop)
      return blocks::UndefBlock;
    const std::size_t s = a.firstBit();
    switch (b.descentValue(s, x)) {
      case DescentStatus::RealNonparity:
        return blocks::UndefBlock;
      case DescentStatus::ComplexAscent:
        x = b.cross(s, x);
        break;
      default:  // i1
        x = b.cayley(s, x).first;
        break;
    }
  }
  return x;
}

KLSupport::Counts KLSupport::intersection(BlockIndex limit, RankFlags D,
                                          std::vector<std::uint64_t>* down,
                                          std::vector<std::uint64_t>* prim,
                                          std::vector<std::uint32_t>* primRank) const {
  const std::uint64_t* downSet[RankFlags::size()];
  const std::uint64_t* primSet[RankFlags::size()];
  std::size_t setCount = 0;
  for (RankFlags::iterator it = D.begin(); it(); ++it)
    if (*it < d_rank) {
      downSet[setCount] = d_downset[*it].words().data();
      primSet[setCount++] = d_primset[*it].words().data();
    }
  const std::size_t wordCount = (std::size_t(limit) + 63) >> 6;
  auto below = [&](std::size_t k) {  // the elements below limit in word k
    return k + 1 == wordCount && (limit & 63) != 0 ? constants::lMask[limit & 63]
                                                    : ~std::uint64_t(0);
  };
  Counts counts{0, 0};
  if (down != nullptr && prim != nullptr) {
    down->resize(wordCount);
    prim->resize(wordCount);
    if (primRank != nullptr)
      primRank->resize(wordCount);
    std::uint64_t* downWords = down->data();
    std::uint64_t* primWords = prim->data();
    std::uint32_t* rank = primRank != nullptr ? primRank->data() : nullptr;
    std::size_t downCount = 0, primCount = 0;
    for (std::size_t k = 0; k < wordCount; ++k) {
      std::uint64_t wd = below(k), wp = wd;
      for (std::size_t j = 0; j < setCount; ++j) {
        wd &= downSet[j][k];
        wp &= primSet[j][k];
      }
      downWords[k] = wd;
      primWords[k] = wp;
      if (rank != nullptr)
        rank[k] = static_cast<std::uint32_t>(primCount);
      downCount += bits::bitCount(wd);
      primCount += bits::bitCount(wp);
    }
    counts.down = downCount;
    counts.prim = primCount;
    return counts;
  }
  std::vector<std::uint64_t>& words = down != nullptr ? *down : *prim;
  const std::uint64_t* const* set = down != nullptr ? downSet : primSet;
  words.resize(wordCount);
  std::size_t count = 0;
  for (std::size_t k = 0; k < wordCount; ++k) {
    std::uint64_t w = below(k);
    for (std::size_t j = 0; j < setCount; ++j)
      w &= set[j][k];
    words[k] = w;
    count += bits::bitCount(w);
  }
  (down != nullptr ? counts.down : counts.prim) = count;
  return counts;
}

}  // namespace klsupport
}  // namespace vorel
