/*
 * Builds Hasse diagrams of Bruhat orders in one pass over increasing element numbers. Where a
 * suitable descent exists, a row takes the elements that descent leads to, plus the ascents
 * through the same generator of what one of them covers, so the row of that lower element must
 * already be complete. The factories run the matching diagram function and wrap its result; the
 * full poset is derived from the diagram only when fillPoset is called.
 */
#include "gkmod/bruhat.h"

#include <memory>
#include <new>
#include <set>

#include "gkmod/blocks.h"
#include "gkmod/kgb.h"
#include "utilities/error.h"

namespace vorel {
namespace bruhat {

namespace {

// A set drops elements reached twice and iterates in increasing order, the order a Hasse row must
// have.
typedef std::set<std::uint64_t> Covers;

// Inserts the ascents through s of the elements of list: the Cayley
// transform(s) of i1 and i2, the cross image of C+.
void insertAscents(Covers& covers, const std::vector<std::uint64_t>& list, std::size_t s,
                   const blocks::Block& block) {
  for (std::uint64_t u : list) {
    const blocks::BlockIndex z = static_cast<blocks::BlockIndex>(u);
    switch (block.descentValue(s, z)) {
      case descents::DescentStatus::ImaginaryTypeI:
        covers.insert(block.cayley(s, z).first);
        break;
      case descents::DescentStatus::ImaginaryTypeII:
        covers.insert(block.cayley(s, z).first);
        covers.insert(block.cayley(s, z).second);
        break;
      case descents::DescentStatus::ComplexAscent:
        covers.insert(block.cross(s, z));
        break;
      default:
        break;
    }
  }
}

template <typename Set>
std::unique_ptr<BruhatOrder> guardedOrder(const Set& set, Hasse (*hasse)(const Set&)) {
  try {
    return std::make_unique<BruhatOrder>(hasse(set));
  } catch (const std::bad_alloc&) {
    throw error::MemoryOverflow();
  }
}

}  // namespace

void BruhatOrder::fillPoset() {
  if (d_poset.size() != 0 || d_hasse.empty())
    return;
  // Built aside and swapped in: if construction throws, d_poset stays empty and a later call can
  // try again.
  poset::Poset order(d_hasse);
  d_poset.swap(order);
}

Hasse kgbHasse(const kgb::KGB& kgb) {
  Hasse hasse(kgb.size());
  for (kgb::KGBIndex z = 0; z < kgb.size(); ++z) {
    const bitset::BitSet<16> descents = kgb.descent(z);
    if (descents.none())
      continue;
    const std::size_t s = descents.firstBit();
    Covers covers;
    kgb::KGBIndex reference;
    if (kgb.status(s, z) == gradings::Status::Real) {
      const kgb::KGBIndexPair p = kgb.inverseCayley(s, z);
      // With a single preimage, second stays undefined; inserting that marker would list a
      // nonexistent element as covered.
      if (p.second != kgb::UndefKGB)
        covers.insert(p.second);
      covers.insert(p.first);
      reference = p.first;
    } else {
      // Imaginary generators are not descents in a KGB set, so s is complex here and the cross
      // image is shorter than z, hence numbered before it.
      reference = kgb.cross(s, z);
      covers.insert(reference);
    }
    for (std::uint64_t u : hasse[reference]) {
      if (kgb.isDescent(s, u))
        continue;
      switch (kgb.status(s, u)) {
        case gradings::Status::ImaginaryCompact:
          break;
        case gradings::Status::ImaginaryNoncompact:
          covers.insert(kgb.cayley(s, u));
          break;
        default:
          // Real generators are descents and were skipped above, so what remains is a complex
          // ascent.
          covers.insert(kgb.cross(s, u));
      }
    }
    hasse[z].assign(covers.begin(), covers.end());
  }
  return hasse;
}

Hasse blockHasse(const blocks::Block& block) {
  Hasse hasse(block.size());
  for (blocks::BlockIndex z = 0; z < block.size(); ++z) {
    Covers covers;
    const std::size_t s = block.firstStrictGoodDescent(z);
    if (s == block.rank()) {
      // An element whose descents are all ic, or that has none, ends with an empty row.
      for (std::size_t t = 0; t < block.rank(); ++t)
        if (block.descentValue(t, z) == descents::DescentStatus::RealTypeII)
          covers.insert(block.cayley(t, z).first);
    } else if (block.descentValue(s, z) == descents::DescentStatus::ComplexDescent) {
      const blocks::BlockIndex c = block.cross(s, z);
      covers.insert(c);
      insertAscents(covers, hasse[c], s, block);
    } else {  // r1
      const blocks::BlockIndexPair& p = block.cayley(s, z);
      covers.insert(p.first);
      covers.insert(p.second);
      insertAscents(covers, hasse[p.first], s, block);
    }
    hasse[z].assign(covers.begin(), covers.end());
  }
  return hasse;
}

std::unique_ptr<BruhatOrder> newBruhatOrder(const kgb::KGB& kgb) {
  return guardedOrder(kgb, kgbHasse);
}

std::unique_ptr<BruhatOrder> newBruhatOrder(const blocks::Block& block) {
  return guardedOrder(block, blockHasse);
}

}  // namespace bruhat
}  // namespace vorel
