// The Kazhdan-Lusztig-Vogan polynomials P(x, y) of a block and their mu
// coefficients. Only primitive pairs with nonzero polynomials are stored:
// for each y the increasing list of the x primitive for the descent set of y
// with P(x, y) nonzero (ending with y itself), each with the index of its
// polynomial in one store of distinct polynomials (index 0 the zero
// polynomial, index 1 the constant one). Any other P(x, y) is found by
// moving x up to a primitive element.
//
// The rows are computed in order of increasing length: through a C- or r1
// descent when the element has one (direct recursion), else from an element
// of the same x-packet through an r2 cross action (packet completion), else
// together with the other elements of its thicket.
#ifndef VOREL_GKMOD_KL_H
#define VOREL_GKMOD_KL_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/descents.h"
#include "gkmod/klstore.h"
#include "gkmod/klsupport.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"

namespace vorel {
namespace kl {

using blocks::BlockIndex;
typedef bitset::BitSet<16> RankFlags;

typedef std::uint32_t MuCoeff;

typedef std::vector<BlockIndex> PrimitiveRow;
typedef std::vector<KLIndex> KLRow;
// The increasing x with mu(x, y) nonzero, and the parallel mu(x, y).
typedef std::pair<std::vector<BlockIndex>, std::vector<MuCoeff> > MuRow;

// The zero polynomial and the constant one, built before main.
extern const KLPol Zero;
extern const KLPol One;

namespace helper {
class Helper;
}

class KLContext {
  unsigned d_state;
  klsupport::KLSupport* d_support;  // not owned
  std::vector<PrimitiveRow> d_prim;
  std::vector<KLRow> d_kl;
  std::vector<MuRow> d_mu;
  KLStore d_store;
  KLIndex d_zero;
  KLIndex d_one;

  friend class helper::Helper;

 public:
  enum StateBits { KLFilled = 1 };

  // An unfilled context on the support kls (which must outlive it): no
  // rows, the store holding Zero at index 0 and One at index 1.
  explicit KLContext(klsupport::KLSupport& kls);
  void swap(KLContext& other) { std::swap(*this, other); }

  // Computes every row, once; the support is filled first. On success the
  // result is installed and the filled bit set. Out of memory: writes
  // "\n memory full, KL computation abondoned." and a newline on standard
  // error and throws error::MemoryOverflow, the context unchanged. A
  // coefficient that would become negative is reported (KLError) and ends
  // the program. error::NumericOverflow and "Hash table overflow" propagate.
  void fill();

  bool isFilled() const { return (d_state & KLFilled) != 0; }
  // The number of rows (the block size once filled).
  std::size_t size() const { return d_prim.size(); }
  const blocks::Block& block() const { return d_support->block(); }
  const klsupport::KLSupport& support() const { return *d_support; }
  std::size_t rank() const { return d_support->rank(); }

  // P(x, y): x is made primitive for the descent set of y; zero when that
  // gives an element above y (UndefBlock included) or one not in y's row.
  KLPol klPol(BlockIndex x, BlockIndex y) const { return klPolRef(x, y).pol(); }
  // P(x, y) in place in the store.
  KLPolRef klPolRef(BlockIndex x, BlockIndex y) const;
  // mu(x, y), 0 when x is not in y's mu row.
  MuCoeff mu(BlockIndex x, BlockIndex y) const;
  // A bit map over y's primitive list (all x of smaller length primitive
  // for D(y), then y): bit i set when P(x, y) is nonzero for its entry i.
  bitmap::BitMap primMap(BlockIndex y) const;

  // Appends to list the x of smaller length than y primitive for D(y)
  // (every s of D(y) a descent or an i2 ascent of x), increasing, then y.
  void makePrimitiveRow(PrimitiveRow& list, BlockIndex y) const;
  // Appends to list the x of smaller length than y extremal for D(y) (every
  // s of D(y) a descent of x), increasing, then y.
  void makeExtremalRow(PrimitiveRow& list, BlockIndex y) const;

  const PrimitiveRow& primitiveRow(BlockIndex y) const { return d_prim[y]; }
  const KLRow& klRow(BlockIndex y) const { return d_kl[y]; }
  const MuRow& muRow(BlockIndex y) const { return d_mu[y]; }
  // The distinct polynomials.
  const KLStore& polStore() const { return d_store; }
  KLIndex zeroIndex() const { return d_zero; }
  KLIndex oneIndex() const { return d_one; }

 private:
  // Appends to list the elements of length below that of y in the down
  // sets (primitive sets when prim) of every s of D(y), then y.
  void makeRow(PrimitiveRow& list, BlockIndex y, bool prim) const;
};

namespace helper {

// x made primitive for the descent set of y (KLSupport::primitivize), or
// UndefBlock as soon as the element reached is longer than y or of the same
// length and not y (it can then only end above y).
inline BlockIndex primitiveBelow(const klsupport::KLSupport& kls, BlockIndex x, BlockIndex y) {
  return kls.primitivize(x, kls.descentSet(y), kls.block().length(y));
}

// The position of x in the increasing list, or its size when absent.
inline std::size_t find(const PrimitiveRow& list, BlockIndex x) {
  PrimitiveRow::const_iterator it = std::lower_bound(list.begin(), list.end(), x);
  if (it == list.end() || *it != x)
    return list.size();
  return it - list.begin();
}

// A depth-first walk through r2 cross actions from the elements on stack:
// each element z taken from it is passed to enter (false ends the walk),
// then for each s (increasing) that is r2 at z, step(z, s, cross of z by s)
// says whether that element goes on the stack.
template <typename Enter, typename Step>
void r2Walk(const blocks::Block& b, std::vector<BlockIndex>& stack, Enter enter, Step step) {
  while (!stack.empty()) {
    const BlockIndex z = stack.back();
    stack.pop_back();
    if (!enter(z))
      return;
    for (std::size_t s = 0; s < b.rank(); ++s)
      if (b.descentValue(s, z) == descents::DescentStatus::RealTypeII) {
        const BlockIndex z1 = b.cross(s, z);
        if (step(z, s, z1))
          stack.push_back(z1);
      }
  }
}

// The least s that is a descent in dy and not in dx; rank if none.
std::size_t firstAscent(const descents::DescentStatus& dx,
                        const descents::DescentStatus& dy, std::size_t rank);
// The least s that is a descent in dy and in dx neither a descent nor i2;
// rank if none.
std::size_t goodAscent(const descents::DescentStatus& dx,
                       const descents::DescentStatus& dy, std::size_t rank);

}  // namespace helper
}  // namespace kl
}  // namespace vorel

#endif
