// The construction of a block from the KGB sets of a real form and of a
// dual real form, and its Bruhat order.
#include <utility>

#include "gkmod/blocks.h"
#include "gkmod/bruhat.h"
#include "gkmod/kgb.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "utilities/progress.h"
#include "utilities/tags.h"

namespace vorel {
namespace blocks {

using descents::DescentStatus;

namespace {

// The descent status of (x, y) from the statuses of the simple roots at x
// in kgb and at y in the dual set dkgb.
DescentStatus descentStatus(const kgb::KGB& kgb, kgb::KGBIndex x, const kgb::KGB& dkgb,
                            kgb::KGBIndex y) {
  DescentStatus result;
  for (std::size_t s = 0; s < kgb.rank(); ++s)
    switch (kgb.status(s, x)) {
      case gradings::Status::Complex:
        result.set(s, kgb.isDescent(s, x) ? DescentStatus::ComplexDescent
                                          : DescentStatus::ComplexAscent);
        break;
      case gradings::Status::ImaginaryNoncompact:
        result.set(s, kgb.cross(s, x) == x ? DescentStatus::ImaginaryTypeII
                                           : DescentStatus::ImaginaryTypeI);
        break;
      default:
        if (dkgb.status(s, y) == gradings::Status::ImaginaryNoncompact)
          result.set(s, dkgb.cross(s, y) == y ? DescentStatus::RealTypeI
                                              : DescentStatus::RealTypeII);
        else
          result.set(s, kgb.status(s, x) == gradings::Status::Real
                            ? DescentStatus::RealNonparity
                            : DescentStatus::ImaginaryCompact);
        break;
    }
  return result;
}

// The generator of W matching each generator of the dual Weyl group dW.
weyl::WeylInterface correlation(const weyl::WeylGroup& W, const weyl::WeylGroup& dW,
                                std::size_t rank) {
  weyl::WeylInterface result;
  for (std::size_t s = 0; s < rank; ++s)
    result[s] = W.word(dW.generator(static_cast<weyl::Generator>(s)))[0];
  return result;
}

}  // namespace

Block::Block(const complexredgp::ComplexReductiveGroup& G, std::size_t rf, std::size_t drf,
             bool select)
    : d_realForm(rf),
      d_dualForm(drf),
      d_rank(G.semisimpleRank()),
      d_tW(&G.twistedWeylGroup()),
      d_xsize(0),
      d_ysize(0),
      d_state(0) {
  // The real forms and the dual group are locals, so generate must copy what it needs from them;
  // only the twisted Weyl group of G is kept by address. fillSupports comes last because it reads
  // the descents, cross actions and Cayley pairs.
  realredgp::RealReductiveGroup G_R(G, rf);
  complexredgp::ComplexReductiveGroup dG(G, tags::DualTag());
  realredgp::RealReductiveGroup dG_R(dG, drf);
  generate(G_R, dG_R, select);
  fillSupports();
}

// The block is built in four steps: the two KGB sets, the tables sized to
// the expected number of elements, the elements with their descent
// statuses, then the cross actions and Cayley transforms between them.
void Block::generate(const realredgp::RealReductiveGroup& G_R,
                     const realredgp::RealReductiveGroup& dG_R, bool select) {
  const bitmap::BitMap all;  // no class: the whole KGB set
  const kgb::KGB kgb(G_R, select ? common_Cartans(G_R, dG_R) : all);
  const kgb::KGB dkgb(dG_R, select ? common_Cartans(dG_R, G_R) : all);
  d_xsize = kgb.size();
  d_ysize = dkgb.size();

  const std::size_t expected = reserveTables(G_R.complexGroup());
  progress::Meter meter("block elements", expected, 256);
  addElements(kgb, dkgb, correlation(d_tW->weylGroup(), dG_R.weylGroup(), d_rank), meter);
  fillCrossAndCayley(kgb, dkgb, meter);
}

std::size_t Block::reserveTables(const complexredgp::ComplexReductiveGroup& G) {
  bitmap::BitMap common = G.Cartan_set(d_realForm);
  common &= G.dual_Cartan_set(d_dualForm);
  const std::size_t expected = G.block_size(d_realForm, d_dualForm, common);
  d_x.reserve(expected);
  d_y.reserve(expected);
  d_descent.reserve(expected);
  d_length.reserve(expected);
  d_cartan.reserve(expected);
  d_involution.reserve(expected);
  d_first.reserve(d_xsize + 1);
  return expected;
}

// One involution packet of kgb at a time, its dual packet looked up once.
void Block::addElements(const kgb::KGB& kgb, const kgb::KGB& dkgb,
                        const weyl::WeylInterface& correlation, progress::Meter& meter) {
  for (kgb::KGBIndex x = 0; x < kgb.size();) {
    const weyl::WeylElt w = kgb.involution(x);
    const kgb::KGBIndex packetEnd = kgb.tauPacket(w).second;
    const kgb::KGBIndexPair dualPacket = dkgb.tauPacket(dualInvolution(w, correlation));
    for (; x < packetEnd; ++x) {
      d_first.push_back(static_cast<BlockIndex>(size()));
      for (kgb::KGBIndex y = dualPacket.first; y < dualPacket.second; ++y) {
        d_x.push_back(x);
        d_y.push_back(y);
        d_length.push_back(kgb.length(x));
        d_cartan.push_back(kgb.Cartan_class(x));
        d_involution.push_back(w);
        d_descent.push_back(descentStatus(kgb, x, dkgb, y));
      }
      meter.step(size());
    }
  }
  d_first.push_back(static_cast<BlockIndex>(size()));
}

void Block::fillCrossAndCayley(const kgb::KGB& kgb, const kgb::KGB& dkgb, progress::Meter& meter) {
  const BlockIndex n = static_cast<BlockIndex>(size());
  d_cross.assign(d_rank, std::vector<BlockIndex>(n, 0));
  d_cayley.assign(d_rank, std::vector<BlockIndexPair>(n, BlockIndexPair(UndefBlock, UndefBlock)));
  meter.phase("block: cross actions and Cayley transforms", std::uint64_t(d_rank) * n);
  for (std::size_t s = 0; s < d_rank; ++s) {
    std::vector<BlockIndexPair>& cayley = d_cayley[s];
    for (BlockIndex z = 0; z < n; ++z) {
      meter.step(std::uint64_t(s) * n + z + 1);
      const kgb::KGBIndex x = d_x[z];
      const kgb::KGBIndex y = d_y[z];
      d_cross[s][z] = element(kgb.cross(s, x), dkgb.cross(s, y));
      const DescentStatus::Value v = d_descent[z][s];
      if (v != DescentStatus::ImaginaryTypeI && v != DescentStatus::ImaginaryTypeII)
        continue;
      const kgb::KGBIndexPair ys = dkgb.inverseCayley(s, y);
      const kgb::KGBIndex c = kgb.cayley(s, x);
      if (v == DescentStatus::ImaginaryTypeII) {
        const BlockIndex u = element(c, ys.second);
        cayley[z].second = u;
        cayley[u].first = z;
      }
      const BlockIndex t = element(c, ys.first);
      cayley[z].first = t;
      if (cayley[t].first == UndefBlock)
        cayley[t].first = z;
      else
        cayley[t].second = z;
    }
  }
}

bitmap::BitMap common_Cartans(const realredgp::RealReductiveGroup& G_R,
                              const realredgp::RealReductiveGroup& dG_R) {
  const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
  bitmap::BitMap result = G.Cartan_set(G_R.realForm());
  result &= G.dual_Cartan_set(dG_R.realForm());
  return result;
}

void Block::fillBruhat() {
  kgb::installOnce(d_state, BruhatConstructed, d_bruhat,
                   [this] { return bruhat::newBruhatOrder(*this); });
}

}  // namespace blocks
}  // namespace vorel
