// The combinatorial tables of a block that the KLV computation consults:
// descent and good-ascent sets of each element, per simple root the
// elements having it as a descent and those primitive for it, and where
// each length starts.
#ifndef VOREL_GKMOD_KLSUPPORT_H
#define VOREL_GKMOD_KLSUPPORT_H

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "gkmod/blocks.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"

namespace vorel {
namespace klsupport {

using blocks::BlockIndex;
typedef bitset::BitSet<16> RankFlags;

class KLSupport {
  unsigned d_state;
  const blocks::Block* d_block;  // not owned
  std::size_t d_rank;
  std::uint32_t d_size;
  std::vector<RankFlags> d_descent;
  std::vector<RankFlags> d_goodAscent;
  std::vector<bitmap::BitMap> d_downset;
  std::vector<bitmap::BitMap> d_primset;
  std::vector<std::uint32_t> d_lengthLess;

 public:
  enum StateBits { DownsetsFilled = 1, LengthLessFilled = 2, Filled = 4 };

  // An unfilled support of b, which must outlive it.
  explicit KLSupport(const blocks::Block& b);

  // Fills all tables, once.
  void fill();
  // Fills the descent, good-ascent, down and primitive sets, once.
  void fillDownsets();

  // Keeps in b (a set of block elements) only the elements at which every s
  // of D is a descent or an i2 ascent.
  void primitivize(bitmap::BitMap& b, RankFlags D) const;
  // Keeps in b only the elements at which every s of D is a descent.
  void extremalize(bitmap::BitMap& b, RankFlags D) const;
  // The primitive element attached to x for the descent set D: x moved up
  // through the least good ascent in D (C+ by the cross action, i1 by the
  // Cayley transform) until none is left; UndefBlock when an rn ascent in D
  // is met first. Needs the descent sets.
  BlockIndex primitivize(BlockIndex x, RankFlags D) const {
    return primitivize(x, D, ~std::size_t(0));
  }
  // As primitivize(x, D), but UndefBlock as soon as x has reached length
  // stop with a good ascent in D left: x can then only end longer than stop.
  BlockIndex primitivize(BlockIndex x, RankFlags D, std::size_t stop) const;

  // Exchanges every field with other.
  void swap(KLSupport& other) { std::swap(*this, other); }

  // The numbers of elements in the two intersections below.
  struct Counts {
    std::size_t down;
    std::size_t prim;
  };
  // The elements below limit lying in the down set, resp. the primitive
  // set, of every s of D below the rank, as words (bit i of word k for the
  // element 64 k + i) in down, resp. prim, each resized to (limit + 63) / 64
  // (null when not wanted, not both), in one pass over the sets; returns
  // their numbers. When both are wanted, primRank (unless null) gets for
  // each word of prim the number of elements in the words before it.
  Counts intersection(BlockIndex limit, RankFlags D, std::vector<std::uint64_t>* down,
                      std::vector<std::uint64_t>* prim,
                      std::vector<std::uint32_t>* primRank = nullptr) const;

  const blocks::Block& block() const { return *d_block; }
  std::size_t rank() const { return d_rank; }
  std::uint32_t size() const { return d_size; }
  unsigned state() const { return d_state; }
  // s is in it when the status of s at z is ic, C-, r2 or r1.
  RankFlags descentSet(BlockIndex z) const { return d_descent[z]; }
  // s is in it when the status of s at z is C+, rn or i1.
  RankFlags goodAscentSet(BlockIndex z) const { return d_goodAscent[z]; }
  // The elements having s as a descent.
  const bitmap::BitMap& downset(std::size_t s) const { return d_downset[s]; }
  // The elements at which s is a descent or an i2 ascent.
  const bitmap::BitMap& primset(std::size_t s) const { return d_primset[s]; }
  // The first element of length at least l, for l up to the maximal length
  // plus one (that entry is the block size). The whole table has maximal
  // length + 2 entries; it is empty for an empty block.
  BlockIndex lengthLess(std::size_t l) const { return d_lengthLess[l]; }
  const std::vector<std::uint32_t>& lengthTable() const { return d_lengthLess; }

 private:
  void fillLengthLess();
};

}  // namespace klsupport
}  // namespace vorel

#endif
