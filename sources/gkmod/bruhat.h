// Bruhat orders of KGB sets and blocks: the Hasse diagram (the elements each
// element covers) and, on demand, the full order as a poset.
#ifndef VOREL_GKMOD_BRUHAT_H
#define VOREL_GKMOD_BRUHAT_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "utilities/poset.h"

namespace vorel {
namespace blocks {
class Block;
}
namespace kgb {
class KGB;
}

namespace bruhat {

// Entry z lists, increasing, the elements that z covers (all below z).
typedef poset::HasseDiagram Hasse;

class BruhatOrder {
  Hasse d_hasse;
  poset::Poset d_poset;  // empty until fillPoset

 public:
  // The order with the given Hasse diagram and an empty poset.
  explicit BruhatOrder(Hasse hasse) : d_hasse(std::move(hasse)) {}

  // The number of elements of the ordered set.
  std::size_t size() const { return d_hasse.size(); }
  // The elements covered by z, increasing.
  const std::vector<std::uint64_t>& hasse(std::size_t z) const { return d_hasse[z]; }
  const Hasse& hasseDiagram() const { return d_hasse; }

  // Builds the full order from the Hasse diagram when it is still empty (a
  // non-empty set never has an empty poset afterwards); nothing otherwise.
  // Allocation failures propagate as std::bad_alloc.
  void fillPoset();
  // The full order; empty before fillPoset.
  const poset::Poset& poset() const { return d_poset; }
};

// The Hasse diagram of the Bruhat order of a KGB set: an element without
// descents covers nothing; otherwise, with s its least descent, it covers
// its inverse Cayley transforms (s real) or its cross image (s complex),
// and the images through s of what that element covers, where s is an
// ascent that is not imaginary compact.
Hasse kgbHasse(const kgb::KGB& kgb);

// The Hasse diagram of the Bruhat order of a block: with s the least C- or
// r1 descent of z, z covers its cross image (C-) or both inverse Cayley
// transforms (r1) and the ascents through s of the elements the (first)
// one covers; without such s, the first inverse Cayley transform of each r2
// descent.
Hasse blockHasse(const blocks::Block& block);

// A new Bruhat order of the KGB set (of the block) with an empty poset.
// Throws error::MemoryOverflow when memory runs out; nothing is left
// allocated then.
std::unique_ptr<BruhatOrder> newBruhatOrder(const kgb::KGB& kgb);
std::unique_ptr<BruhatOrder> newBruhatOrder(const blocks::Block& block);

}  // namespace bruhat
}  // namespace vorel

#endif
