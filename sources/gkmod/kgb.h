// K\G/B: the K-orbits on the flag variety of one real form, or those over a
// chosen set of Cartan classes. Each element is a Tits element whose torus
// part is reduced modulo the fiber of its twisted involution; the set is
// generated from seeds by cross actions and Cayley transforms of the simple
// roots and then numbered by increasing length, ties broken by the Coxeter
// length of the twisted involution, then by its 16 bytes (unsigned), then by
// order of generation. Elements with the same twisted involution are thus
// consecutive: they form the involution packets.
#ifndef VOREL_GKMOD_KGB_H
#define VOREL_GKMOD_KGB_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "structure/basedtits.h"
#include "structure/gradings.h"
#include "structure/tits.h"
#include "structure/weyl.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/hashtable.h"

namespace vorel {

namespace realredgp {
class RealReductiveGroup;
}
namespace bruhat {
class BruhatOrder;
}

namespace kgb {

// Builds an order with make() (which returns it as a std::unique_ptr) and
// installs it in slot, once: nothing when bit is set in state, which it
// sets afterwards. An exception from make() leaves slot and state as they
// were.
template <typename Order, typename Make>
void installOnce(unsigned& state, unsigned bit, std::unique_ptr<Order>& slot, Make make) {
  if (state & bit)
    return;
  slot = make();
  state |= bit;
}

// The number of a KGB element.
typedef std::size_t KGBIndex;
// No element (all bits set).
const KGBIndex UndefKGB = ~KGBIndex(0);
typedef std::pair<KGBIndex, KGBIndex> KGBIndexPair;

// The record of one element.
struct KGBInfo {
  gradings::Status status;  // of each simple root: complex, compact, real, noncompact
  std::uint32_t length;
  std::uint32_t cartan;        // the Cartan class of the twisted involution
  bitset::BitSet<16> descent;  // the simple roots that are descents

  KGBInfo() : length(0), cartan(0) {}
  KGBInfo(std::uint32_t l, std::uint32_t c) : length(l), cartan(c) {}
};

// The builder of a KGB set (internal to the construction).
class KGBHelp;

class KGB {
  // Element numbers in the tables; all bits set is undefined. 32 bits keep
  // the tables of the largest sets at half size.
  typedef std::uint32_t Index;
  static constexpr Index Undef = ~Index(0);

  std::size_t d_rank;         // semisimple rank
  std::size_t d_latticeRank;
  std::vector<std::vector<Index> > d_cross;   // per simple root, per element
  std::vector<std::vector<Index> > d_cayley;  // per simple root, per element
  std::vector<std::vector<std::pair<Index, Index> > > d_inverseCayley;
  std::vector<KGBInfo> d_info;
  std::vector<tits::TitsElt> d_tits;
  std::vector<KGBIndex> d_packetStart;  // per distinct involution, then the size
  std::vector<weyl::WeylElt> d_involution;  // distinct involutions, in order
  hashtable::HashTable<weyl::TI_Entry, std::uint32_t> d_involutionTable;
  unsigned d_state;
  std::unique_ptr<bruhat::BruhatOrder> d_bruhat;  // null until built
  std::optional<tits::BasedTitsGroup> d_base;     // a copy of the group used to build the set

 public:
  enum StateBits { BruhatConstructed = 1 };

  // The KGB set of the real form of G_R; when Cartan_classes is not empty,
  // only the elements over those Cartan classes of G_R's complex group
  // (every class must carry the real form, and cross actions and Cayley
  // transforms must not leave them: sets of common Cartan classes of a real
  // form and a dual real form qualify). Builds class objects of the complex
  // group as needed. Throws std::logic_error when a twisted involution
  // outside the classes is met, or when the number of elements generated
  // differs from the complex group's KGB_size.
  KGB(const realredgp::RealReductiveGroup& G_R, const bitmap::BitMap& Cartan_classes);
  KGB(const KGB&) = delete;
  KGB& operator=(const KGB&) = delete;
  // Deletes the Bruhat order if built and the based Tits group copy.
  ~KGB();

  // Builds the Bruhat order once (its Hasse diagram from the cross actions
  // and inverse Cayley transforms). Throws error::MemoryOverflow when memory
  // runs out, the set unchanged.
  void fillBruhat();
  // The Bruhat order; null before fillBruhat.
  const bruhat::BruhatOrder* bruhatOrder() const { return d_bruhat.get(); }
  unsigned state() const { return d_state; }

  // The number of elements, and the semisimple rank (number of simple roots).
  std::size_t size() const { return d_info.size(); }
  std::size_t rank() const { return d_rank; }
  std::size_t latticeRank() const { return d_latticeRank; }

  // The cross action of simple root s on x.
  KGBIndex cross(std::size_t s, KGBIndex x) const { return widen(d_cross[s][x]); }
  // The Cayley transform of x through s; UndefKGB unless s is imaginary
  // noncompact at x.
  KGBIndex cayley(std::size_t s, KGBIndex x) const { return widen(d_cayley[s][x]); }
  // The inverse Cayley transforms of x through s, the smaller first; UndefKGB
  // where absent (both when s is not real at x).
  KGBIndexPair inverseCayley(std::size_t s, KGBIndex x) const {
    const std::pair<Index, Index>& p = d_inverseCayley[s][x];
    return KGBIndexPair(widen(p.first), widen(p.second));
  }

  const KGBInfo& info(KGBIndex x) const { return d_info[x]; }
  gradings::Status::Value status(std::size_t s, KGBIndex x) const { return d_info[x].status[s]; }
  std::size_t length(KGBIndex x) const { return d_info[x].length; }
  std::size_t Cartan_class(KGBIndex x) const { return d_info[x].cartan; }
  bitset::BitSet<16> descent(KGBIndex x) const { return d_info[x].descent; }
  bool isDescent(std::size_t s, KGBIndex x) const { return d_info[x].descent.test(s); }
  const tits::TitsElt& titsElt(KGBIndex x) const { return d_tits[x]; }
  // The twisted involution of x.
  const weyl::WeylElt& involution(KGBIndex x) const { return d_tits[x].w(); }

  // The range [first, after) of the elements with twisted involution w;
  // (0, 0) when no element has it.
  KGBIndexPair tauPacket(const weyl::WeylElt& w) const;
  // Entry k: the first element of the k-th distinct involution; last entry
  // the number of elements.
  const std::vector<KGBIndex>& packetStart() const { return d_packetStart; }
  // The distinct twisted involutions, the k-th that of packet k.
  const std::vector<weyl::WeylElt>& involutions() const { return d_involution; }
  std::size_t numInvolutions() const { return d_involution.size(); }

  // The based Tits group (G's Tits group with the grading offset) in which
  // the Tits elements were computed.
  const tits::BasedTitsGroup& basedTitsGroup() const { return *d_base; }

 private:
  static KGBIndex widen(Index x) { return x == Undef ? UndefKGB : x; }

  // The steps of the constructor after the generation: the tables of the
  // builder renumbered by length (emptying the builder's tables) and the
  // copy of its based Tits group; the involution packets (the number of
  // involutions of the classes used is a reservation); the inverse Cayley
  // transforms.
  void takeTables(KGBHelp& help, const weyl::WeylGroup& W);
  void fillPackets(std::size_t involutions);
  void fillInverseCayley();
};

}  // namespace kgb
}  // namespace vorel

#endif
