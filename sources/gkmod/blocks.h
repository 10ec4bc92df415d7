// Blocks of representations: the pairs (x, y) of a KGB element x of a real
// form and a KGB element y of a dual real form whose twisted involutions
// match, with the descent status, cross action and Cayley transforms of
// every simple root at every element.
#ifndef VOREL_GKMOD_BLOCKS_H
#define VOREL_GKMOD_BLOCKS_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "gkmod/descents.h"
#include "structure/weyl.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"

namespace vorel {

namespace bruhat {
class BruhatOrder;
}
namespace complexredgp {
class ComplexReductiveGroup;
}
namespace kgb {
class KGB;
}
namespace progress {
class Meter;
}
namespace realredgp {
class RealReductiveGroup;
}

namespace blocks {

typedef std::uint32_t BlockIndex;
// No element.
const BlockIndex UndefBlock = ~BlockIndex(0);
typedef std::pair<BlockIndex, BlockIndex> BlockIndexPair;

// The number of an element of a KGB set.
typedef std::size_t KGBIndex;

typedef bitset::BitSet<16> RankFlags;

// The tables of a block given directly (by a test, or a reader of saved
// blocks). Elements are numbered by x, then by y, with non-decreasing
// lengths; each table has one entry per element (the cross and Cayley
// tables one row per simple root). An empty involution table stands for the
// identity involution everywhere.
struct BlockData {
  std::size_t rank = 0;
  // Gives the reduced words of the involutions of minimal length for the
  // supports; may be null (those supports are then empty).
  const weyl::TwistedWeylGroup* twistedWeylGroup = nullptr;
  std::size_t xsize = 0;  // number of KGB elements of the real form
  std::size_t ysize = 0;  // number of KGB elements of the dual real form
  std::vector<KGBIndex> x;
  std::vector<KGBIndex> y;
  std::vector<std::size_t> length;
  std::vector<std::size_t> cartan;  // may be empty: class 0 everywhere
  std::vector<weyl::WeylElt> involution;
  std::vector<descents::DescentStatus> status;
  std::vector<std::vector<BlockIndex> > cross;
  std::vector<std::vector<BlockIndexPair> > cayley;
};

class Block {
  std::size_t d_realForm;
  std::size_t d_dualForm;
  std::size_t d_rank;
  const weyl::TwistedWeylGroup* d_tW;  // not owned; may be null for data blocks
  std::size_t d_xsize;
  std::size_t d_ysize;
  std::vector<KGBIndex> d_x;
  std::vector<KGBIndex> d_y;
  std::vector<BlockIndex> d_first;  // per KGB element x, then the size
  std::vector<std::vector<BlockIndex> > d_cross;
  std::vector<std::vector<BlockIndexPair> > d_cayley;
  std::vector<descents::DescentStatus> d_descent;
  std::vector<std::size_t> d_length;
  std::vector<std::size_t> d_cartan;
  std::vector<weyl::WeylElt> d_involution;
  std::vector<RankFlags> d_involutionSupport;
  unsigned d_state;
  std::unique_ptr<bruhat::BruhatOrder> d_bruhat;  // null until built

 public:
  enum StateBits { BruhatConstructed = 1 };

  // The block of real form rf and dual real form drf of G: the KGB sets of
  // rf and of drf (of the dual group) are built, restricted to the common
  // Cartan classes when select is set, whole otherwise; the block keeps
  // only a reference to G's twisted Weyl group, so G must outlive it.
  Block(const complexredgp::ComplexReductiveGroup& G, std::size_t rf, std::size_t drf, bool select);

  // The block of the given tables (real form and dual real form 0). Builds
  // the first-of-x table and the supports; the twisted Weyl group, when
  // given, must outlive the block. Nothing is validated.
  explicit Block(BlockData data);
  Block(const Block&) = delete;
  Block& operator=(const Block&) = delete;
  ~Block();

  // Builds the Bruhat order once (its Hasse diagram from the cross actions
  // and Cayley transforms). Throws error::MemoryOverflow when memory runs
  // out, the block unchanged.
  void fillBruhat();
  // The Bruhat order; null before fillBruhat.
  const bruhat::BruhatOrder* bruhatOrder() const { return d_bruhat.get(); }
  unsigned state() const { return d_state; }

  std::size_t size() const { return d_x.size(); }
  std::size_t rank() const { return d_rank; }
  std::size_t realForm() const { return d_realForm; }
  std::size_t dualRealForm() const { return d_dualForm; }
  // The sizes of the KGB sets of the real form and of the dual real form.
  std::size_t xsize() const { return d_xsize; }
  std::size_t ysize() const { return d_ysize; }
  // The twisted Weyl group of the complex group; null for data blocks built
  // without one.
  const weyl::TwistedWeylGroup* twistedWeylGroup() const { return d_tW; }

  KGBIndex x(BlockIndex z) const { return d_x[z]; }
  KGBIndex y(BlockIndex z) const { return d_y[z]; }
  // The first element with KGB element x (x up to xsize(); firstOfX(xsize())
  // is the block size). The x-packet of x is firstOfX(x) .. firstOfX(x+1)-1.
  BlockIndex firstOfX(KGBIndex x) const { return d_first[x]; }
  // The element (x, y): firstOfX(x) + y - y(firstOfX(x)), in 32 bits; only
  // meaningful for a y that is paired with x. UndefBlock when x has no
  // elements.
  BlockIndex element(KGBIndex x, KGBIndex y) const {
    if (d_first[x] == d_first[x + 1])
      return UndefBlock;
    return static_cast<BlockIndex>(d_first[x] + y - d_y[d_first[x]]);
  }

  const descents::DescentStatus& descent(BlockIndex z) const { return d_descent[z]; }
  descents::DescentStatus::Value descentValue(std::size_t s, BlockIndex z) const {
    return d_descent[z][s];
  }
  bool isDescent(std::size_t s, BlockIndex z) const {
    return descents::DescentStatus::isDescent(d_descent[z][s]);
  }
  // C-, r2 or r1 at z.
  bool isStrictDescent(std::size_t s, BlockIndex z) const {
    return descents::DescentStatus::isStrictDescent(d_descent[z][s]);
  }
  // C+, i1 or i2 at z.
  bool isStrictAscent(std::size_t s, BlockIndex z) const {
    return descents::DescentStatus::isStrictAscent(d_descent[z][s]);
  }
  // The least s with status C-, r2 or r1 at z; the rank when there is none.
  std::size_t firstStrictDescent(BlockIndex z) const;
  // The least s with status C- or r1 at z; the rank when there is none.
  std::size_t firstStrictGoodDescent(BlockIndex z) const;

  std::size_t length(BlockIndex z) const { return d_length[z]; }
  std::size_t Cartan(BlockIndex z) const { return d_cartan[z]; }
  const weyl::WeylElt& involution(BlockIndex z) const { return d_involution[z]; }
  // The simple roots in the support of the involution of z.
  RankFlags involutionSupport(BlockIndex z) const { return d_involutionSupport[z]; }

  // The cross action of s on z.
  BlockIndex cross(std::size_t s, BlockIndex z) const { return d_cross[s][z]; }
  // The Cayley pair of z through s: the Cayley transform(s) of an i1 or i2
  // ascent, the inverse Cayley transform(s) of an r2 or r1 descent,
  // (UndefBlock, UndefBlock) otherwise.
  const BlockIndexPair& cayley(std::size_t s, BlockIndex z) const { return d_cayley[s][z]; }
  // The Cayley pair of z when s is a descent of z; otherwise
  // (UndefBlock, UndefBlock).
  BlockIndexPair inverseCayley(std::size_t s, BlockIndex z) const;

  // The twisted involution of the dual group matching w: the inverse of
  // w0 times the twist of w, translated through correlation (the dual
  // generator corresponding to each generator). Needs the twisted Weyl group.
  weyl::WeylElt dualInvolution(const weyl::WeylElt& w,
                               const weyl::WeylInterface& correlation) const;

  // The first two elements related to z through s and t: first the elements
  // below z through s having t as a descent (r2: the inverse Cayley
  // transform; r1: the second, then the first; C-: the cross image), then
  // those above z through t not having s as a descent (C+: the cross image;
  // i2: the second, then the first Cayley transform; i1: the Cayley
  // transform). UndefBlock where fewer qualify; further ones are ignored.
  BlockIndexPair link(std::size_t s, std::size_t t, BlockIndex z) const;

 private:
  // The elements and tables from the KGB sets of G_R and dG_R.
  void generate(const realredgp::RealReductiveGroup& G_R, const realredgp::RealReductiveGroup& dG_R,
                bool select);
  // Reserves the element tables for the block size that G predicts for the
  // two forms, which it returns.
  std::size_t reserveTables(const complexredgp::ComplexReductiveGroup& G);
  // Appends the pairs (x, y) with matching involutions, numbered by x then
  // y, with their lengths, Cartan classes, involutions and descent statuses,
  // and the first element of each x; correlation gives the generator of W
  // matching each dual generator.
  void addElements(const kgb::KGB& kgb, const kgb::KGB& dkgb,
                   const weyl::WeylInterface& correlation, progress::Meter& meter);
  // The cross action and the Cayley pairs of every simple root at every
  // element, from those of kgb and dkgb.
  void fillCrossAndCayley(const kgb::KGB& kgb, const kgb::KGB& dkgb, progress::Meter& meter);
  void makeFirst();
  void fillSupports();
};

// The Cartan classes of the complex group of G_R that carry G_R's real form
// and, as dual real form, the real form number of dG_R.
bitmap::BitMap common_Cartans(const realredgp::RealReductiveGroup& G_R,
                              const realredgp::RealReductiveGroup& dG_R);

// For a block b and the block db of the dual real form and real form (roles
// exchanged), entry z is the element db.element(y(z), x(z)) of db.
std::vector<BlockIndex> dual_map(const Block& b, const Block& db);

}  // namespace blocks
}  // namespace vorel

#endif
