// Construction of K\G/B.
#include "gkmod/kgb.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <stdexcept>

#include "gkmod/bruhat.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/enrichedtits.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "structure/tori.h"
#include "utilities/bitvector.h"
#include "utilities/progress.h"
#include "utilities/subquotient.h"

namespace vorel {
namespace kgb {

namespace {

typedef std::uint32_t Index;
const Index Undef = ~Index(0);

// A hash in 0..modulus-1 (a power of two) of the 16 bytes of w and the word
// t: the high bits of a multiplicative mix, which spread the many elements
// that differ in a few low bits only.
std::size_t mixHash(const weyl::WeylElt& w, std::uint64_t t, std::size_t modulus) {
  std::uint64_t low, high;
  std::memcpy(&low, w.contents(), 8);
  std::memcpy(&high, w.contents() + 8, 8);
  std::uint64_t h = (low ^ (t * 0x9E3779B97F4A7C15ull)) * 0xC2B2AE3D27D4EB4Full;
  h = (h ^ (h >> 29) ^ high) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h >> 32) & (modulus - 1);
}

// A twisted involution as a hash-table entry.
struct InvolutionEntry : public weyl::WeylElt {
  typedef weyl::WeylElt Pooltype;
  InvolutionEntry(const weyl::WeylElt& w) : weyl::WeylElt(w) {}
  std::size_t hashCode(std::size_t modulus) const { return mixHash(*this, 0, modulus); }
};

// A KGB element (Tits element) as a hash-table entry.
struct ElementEntry : public tits::TitsElt {
  typedef tits::TitsElt Pooltype;
  ElementEntry(const tits::TitsElt& a) : tits::TitsElt(a) {}
  std::size_t hashCode(std::size_t modulus) const {
    return mixHash(w(), t().data().to_ulong(), modulus);
  }
};

// w(x) for the torus part x (the pull_across of the Tits group), reading the
// normal-form word of w from its transducer pieces, last letter first,
// without building the word.
tits::TorusPart pullAcross(const tits::TitsGroup& T, const weyl::WeylElt& w, tits::TorusPart x) {
  const weyl::WeylGroup& W = T.weylGroup();
  for (std::size_t r = W.rank(); r-- > 0;) {
    const weyl::WeylWord& piece = W.transducer(r).wordPiece(w[r]);
    for (std::size_t j = piece.size(); j-- > 0;)
      T.reflect(x, W.outer(piece[j]));
  }
  return x;
}

// The based twisted conjugation of a by s in the Tits group T with the
// grading offset: a := sigma_s^-1.a.sigma_twist(s), then m_s added when s
// is in the offset. Returns whether s is a left descent of the old Weyl
// part (read off the left multiplication).
bool basedTwistedConjugate(const tits::TitsGroup& T, const gradings::Grading& offset,
                           tits::TitsElt& a, weyl::Generator s) {
  const weyl::WeylGroup& W = T.weylGroup();
  T.reflect(a.t(), s);
  const bool descent = W.leftMultIn(a.w(), W.internal(s)) < 0;
  if (!descent)
    a.t() += T.simpleCoroot(s);
  const weyl::Generator t = T.twisted(s);
  if (W.multIn(a.w(), W.internal(t)) < 0)
    a.t() += pullAcross(T, a.w(), T.simpleCoroot(t));
  if (offset.test(s))
    a.t() += T.simpleCoroot(s);
  return descent;
}

// The twisted involutions of the chosen Cartan classes, each with the fiber
// subspace modulo which torus parts over it are reduced, and its class.
class FiberData {
  const weyl::TwistedWeylGroup& d_tW;
  std::vector<weyl::WeylElt> d_involution;
  hashtable::HashTable<InvolutionEntry, std::uint32_t> d_table;
  // the reduced echelon bases of the fiber subspaces, back to back: those of
  // involution i are d_basis[d_basisStart[i] .. d_basisStart[i+1])
  std::vector<std::uint16_t> d_basis;
  std::vector<std::uint32_t> d_basisStart;
  std::vector<std::uint32_t> d_cartan;

 public:
  // The twisted involutions of the classes of C (builds their class objects).
  FiberData(const complexredgp::ComplexReductiveGroup& G, const bitmap::BitMap& C);
  FiberData(const FiberData&) = delete;
  FiberData& operator=(const FiberData&) = delete;

  // Replaces the torus part of a by its canonical representative modulo the
  // fiber subspace of its involution; returns the involution's number.
  // Throws std::logic_error when the involution is not in the table.
  std::uint32_t reduce(tits::TitsElt& a) const {
    const std::uint32_t i = d_table.find(a.w());
    if (i == d_table.empty)
      throw std::logic_error("KGB: twisted involution outside the chosen Cartan classes");
    const std::uint64_t original = a.t().data().to_ulong();
    std::uint64_t t = original;
    for (std::uint32_t k = d_basisStart[i]; k < d_basisStart[i + 1]; ++k) {
      const std::uint64_t b = d_basis[k];
      if (original & b & (~b + 1))  // the pivot of b, its lowest bit
        t ^= b;
    }
    a.t().setData(bitset::BitSet<16>(t));
    return i;
  }

  std::uint32_t cartan(std::uint32_t i) const { return d_cartan[i]; }
  std::size_t size() const { return d_involution.size(); }

 private:
  // Appends the involution w with the subspace spanned by basis and class c.
  void add(const weyl::WeylElt& w, std::vector<bitvector::BitVector<16> >& basis,
           std::uint32_t c);
};

FiberData::FiberData(const complexredgp::ComplexReductiveGroup& G, const bitmap::BitMap& C)
    : d_tW(G.twistedWeylGroup()), d_table(d_involution) {
  const std::size_t expected = G.numInvolutions(C);
  d_involution.reserve(expected);
  d_basisStart.reserve(expected + 1);
  d_cartan.reserve(expected);
  d_basisStart.push_back(0);

  const rootdata::RootDatum& rd = G.rootDatum();
  const std::size_t n = rd.rank();
  std::vector<bitvector::BitMatrix> reflection;  // per simple root, on X^vee mod 2
  for (std::size_t s = 0; s < rd.semisimpleRank(); ++s) {
    const matrix::Matrix<int> R = rd.root_reflection(rd.simpleRootNumber(s));
    std::vector<bitvector::BitVector<16> > columns;
    for (std::size_t j = 0; j < n; ++j)
      columns.push_back(bitvector::BitVector<16>(R.row(j)));
    reflection.push_back(bitvector::BitMatrix(columns));
    reflection.back().resize(n, n);
  }

  std::vector<bitvector::BitVector<16> > scratch;
  for (bitmap::BitMap::iterator c = C.begin(); c(); ++c) {
    const std::uint32_t j = d_involution.size();
    const tori::LatticeBasis minus =
        tori::minusBasis(G.cartan(*c).involution().transposed());
    scratch.clear();
    for (const matrix::Vector<int>& v : minus)
      scratch.push_back(bitvector::BitVector<16>(v));
    add(G.involution_of_Cartan(*c), scratch, *c);

    // the twisted conjugacy class, breadth first
    for (std::uint32_t k = j; k < d_involution.size(); ++k)
      for (std::size_t s = 0; s < reflection.size(); ++s) {
        weyl::WeylElt w = d_involution[k];
        d_tW.twistedConjugate(w, static_cast<weyl::Generator>(s));
        if (d_table.find(w) != d_table.empty)
          continue;
        scratch.clear();
        for (std::uint32_t i = d_basisStart[k]; i < d_basisStart[k + 1]; ++i)
          scratch.push_back(reflection[s].apply(
              bitvector::BitVector<16>(bitset::BitSet<16>(d_basis[i]), n)));
        add(w, scratch, *c);
      }
  }
}

void FiberData::add(const weyl::WeylElt& w, std::vector<bitvector::BitVector<16> >& basis,
                    std::uint32_t c) {
  d_table.match(w);
  bitset::BitSet<16> pivots;
  bitvector::normalize(pivots, basis);
  for (const bitvector::BitVector<16>& b : basis)
    d_basis.push_back(static_cast<std::uint16_t>(b.data().to_ulong()));
  d_basisStart.push_back(d_basis.size());
  d_cartan.push_back(c);
}

}  // namespace

// The builder: generates the elements from the seeds, numbered by creation.
class KGBHelp {
 public:
  std::size_t d_rank;
  std::vector<std::vector<Index> > d_cross;
  std::vector<std::vector<Index> > d_cayley;
  std::vector<KGBInfo> d_info;
  std::vector<tits::TitsElt> d_pool;
  hashtable::HashTable<ElementEntry, std::size_t> d_table;
  tits::BasedTitsGroup d_base;
  FiberData d_fiberData;
  std::size_t d_expected;

  // Over the classes C of G, expecting N elements (a reservation only),
  // with the based Tits group base, from the seeds in order.
  KGBHelp(const complexredgp::ComplexReductiveGroup& G, const bitmap::BitMap& C, std::size_t N,
          const tits::BasedTitsGroup& base, const std::vector<tits::TitsElt>& seeds);

  // Cross actions and Cayley transforms of every element, new ones included,
  // counted on meter. Throws std::logic_error when the final count is not the
  // expected one.
  void fill(progress::Meter& meter);

 private:
  // The number of a; a new element gets the record (length, its class).
  Index element(const tits::TitsElt& a, std::uint32_t length, std::uint32_t involution);
  void crossExtend(Index x);
  void cayleyExtend(Index x);
};

KGBHelp::KGBHelp(const complexredgp::ComplexReductiveGroup& G, const bitmap::BitMap& C,
                 std::size_t N, const tits::BasedTitsGroup& base,
                 const std::vector<tits::TitsElt>& seeds)
    : d_rank(G.semisimpleRank()),
      d_cross(d_rank),
      d_cayley(d_rank),
      d_table(d_pool),
      d_base(base),
      d_fiberData(G, C),
      d_expected(N) {
  d_info.reserve(N);
  d_pool.reserve(N);
  for (std::size_t s = 0; s < d_rank; ++s) {
    d_cross[s].reserve(N);
    d_cayley[s].reserve(N);
  }
  const weyl::TwistedWeylGroup& tW = G.twistedWeylGroup();
  for (tits::TitsElt a : seeds) {
    const std::uint32_t involution = d_fiberData.reduce(a);
    element(a, tW.involutionLength(a.w()), involution);
  }
}

Index KGBHelp::element(const tits::TitsElt& a, std::uint32_t length, std::uint32_t involution) {
  const std::size_t before = d_pool.size();
  if (before >= Undef)
    throw std::length_error("KGB: too many elements");
  const std::size_t y = d_table.match(a);
  if (y == before) {
    for (std::size_t s = 0; s < d_rank; ++s) {
      d_cross[s].push_back(Undef);
      d_cayley[s].push_back(Undef);
    }
    d_info.push_back(KGBInfo(length, d_fiberData.cartan(involution)));
  }
  return static_cast<Index>(y);
}

void KGBHelp::crossExtend(Index x) {
  const tits::TitsElt a_x = d_pool[x];
  const weyl::WeylElt& w_x = a_x.w();
  for (std::size_t s = 0; s < d_rank; ++s) {
    if (d_cross[s][x] != Undef)
      continue;
    const weyl::Generator g = static_cast<weyl::Generator>(s);
    tits::TitsElt a = a_x;
    const bool descent =
        basedTwistedConjugate(d_base.titsGroup(), d_base.grading_offset(), a, g);
    const std::uint32_t involution = d_fiberData.reduce(a);
    const int d = a.w() == w_x ? 0 : descent ? -1 : 1;
    const Index y = element(a, d_info[x].length + d, involution);
    d_cross[s][x] = y;
    d_cross[s][y] = x;

    KGBInfo& ix = d_info[x];
    KGBInfo& iy = d_info[y];
    if (d != 0) {  // complex
      ix.descent.set(s, d < 0);
      iy.descent.set(s, d > 0);
    } else if (descent) {  // real
      ix.status.set(s, gradings::Status::Real);
      ix.descent.set(s);
    } else {  // imaginary
      const gradings::Status::Value v = d_base.simpleGrading(a_x, g)
                                            ? gradings::Status::ImaginaryNoncompact
                                            : gradings::Status::ImaginaryCompact;
      ix.status.set(s, v);
      ix.descent.reset(s);
      if (y != x) {
        iy.status.set(s, v);
        iy.descent.reset(s);
      }
    }
  }
}

void KGBHelp::cayleyExtend(Index x) {
  for (std::size_t s = 0; s < d_rank; ++s) {
    if (d_info[x].status[s] != gradings::Status::ImaginaryNoncompact)
      continue;
    tits::TitsElt a = d_pool[x];
    d_base.titsGroup().sigma_mult(static_cast<weyl::Generator>(s), a);
    const std::uint32_t involution = d_fiberData.reduce(a);
    d_cayley[s][x] = element(a, d_info[x].length + 1, involution);
  }
}

void KGBHelp::fill(progress::Meter& meter) {
  meter.phase("KGB elements", d_expected);
  for (std::size_t i = 0; i < d_pool.size(); ++i) {
    crossExtend(static_cast<Index>(i));
    cayleyExtend(static_cast<Index>(i));
    meter.step(i + 1);
  }
  if (d_pool.size() != d_expected)
    throw std::logic_error("KGB: the number of elements generated differs from KGB_size");
}

namespace {

// The order of the final numbering: length, then the Coxeter length of the
// involution, then its bytes; a stable sort keeps creation order for ties.
class IndexCompare {
  const std::vector<KGBInfo>& d_info;
  const std::vector<tits::TitsElt>& d_pool;
  const std::vector<std::uint32_t>& d_coxeterLength;

 public:
  IndexCompare(const std::vector<KGBInfo>& info, const std::vector<tits::TitsElt>& pool,
               const std::vector<std::uint32_t>& coxeterLength)
      : d_info(info), d_pool(pool), d_coxeterLength(coxeterLength) {}
  bool operator()(Index i, Index j) const {
    if (d_info[i].length != d_info[j].length)
      return d_info[i].length < d_info[j].length;
    if (d_coxeterLength[i] != d_coxeterLength[j])
      return d_coxeterLength[i] < d_coxeterLength[j];
    return d_pool[i].w() < d_pool[j].w();
  }
};

// new[k] := old[order[k]], releasing old.
template <typename T>
void pullBack(std::vector<T>& result, std::vector<T>& old, const std::vector<Index>& order) {
  result.clear();
  result.reserve(order.size());
  for (Index i : order)
    result.push_back(old[i]);
  std::vector<T>().swap(old);
}

// A table row renumbered: new[k] := newIndex[old[order[k]]], Undef kept.
std::vector<Index> renumberRow(std::vector<Index>& old, const std::vector<Index>& order,
                               const std::vector<Index>& newIndex) {
  std::vector<Index> result;
  result.reserve(order.size());
  for (Index i : order)
    result.push_back(old[i] == Undef ? Undef : newIndex[old[i]]);
  std::vector<Index>().swap(old);
  return result;
}

// The builder of the set of the real form of G_R over the classes C: the
// whole set when C is empty, seeded by the identity, else over C, seeded by
// the minimal classes of C.
std::unique_ptr<KGBHelp> newBuilder(const realredgp::RealReductiveGroup& G_R,
                                    const bitmap::BitMap& C) {
  const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
  const complexredgp::RealFormNbr rf = G_R.realForm();
  if (C.size() == 0) {
    const cartanclass::Fiber& F = G.fundamental();
    const gradings::Grading offset = cartanclass::restrictGrading(
        F.noncompactRoots(F.weakRealRep(rf)), G.rootSystem().simpleRootList());
    const bitmap::BitMap all = G.Cartan_set(rf);
    const std::vector<tits::TitsElt> seeds(1, tits::TitsElt(G.titsGroup()));
    return std::make_unique<KGBHelp>(G, all, G.KGB_size(rf, all), tits::BasedTitsGroup(G, offset),
                                     seeds);
  }
  const tits::EnrichedTitsGroup enriched = tits::EnrichedTitsGroup::for_square_class(G_R);
  const std::size_t N = G.KGB_size(rf, C);
  const std::vector<std::uint64_t> minima = G.CartanOrder().minima(C);
  std::vector<tits::TitsElt> seeds;
  if (minima.size() == 1)
    seeds.push_back(enriched.grading_seed(G, rf, minima[0]));
  else
    for (std::uint64_t c : minima)
      seeds.push_back(enriched.backtrack_seed(G, rf, c));
  return std::make_unique<KGBHelp>(G, C, N, enriched, seeds);
}

}  // namespace

KGB::KGB(const realredgp::RealReductiveGroup& G_R, const bitmap::BitMap& Cartan_classes)
    : d_rank(G_R.semisimpleRank()),
      d_latticeRank(G_R.rank()),
      d_involutionTable(d_involution),
      d_state(0) {
  progress::Meter meter("KGB: twisted involutions", 0, 256);
  std::unique_ptr<KGBHelp> help = newBuilder(G_R, Cartan_classes);
  help->fill(meter);
  meter.phase("KGB: numbering the elements", 0);
  const std::size_t involutions = help->d_fiberData.size();
  takeTables(*help, G_R.complexGroup().weylGroup());
  help.reset();
  fillPackets(involutions);
  fillInverseCayley();
}

KGB::~KGB() = default;

void KGB::takeTables(KGBHelp& help, const weyl::WeylGroup& W) {
  const std::size_t n = help.d_pool.size();
  std::vector<std::uint32_t> coxeterLength(n);
  for (std::size_t i = 0; i < n; ++i)
    coxeterLength[i] = W.length(help.d_pool[i].w());
  std::vector<Index> order(n);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   IndexCompare(help.d_info, help.d_pool, coxeterLength));
  std::vector<std::uint32_t>().swap(coxeterLength);
  std::vector<Index> newIndex(n);
  for (std::size_t k = 0; k < n; ++k)
    newIndex[order[k]] = static_cast<Index>(k);

  d_cross.resize(d_rank);
  d_cayley.resize(d_rank);
  for (std::size_t s = 0; s < d_rank; ++s) {
    d_cross[s] = renumberRow(help.d_cross[s], order, newIndex);
    d_cayley[s] = renumberRow(help.d_cayley[s], order, newIndex);
  }
  pullBack(d_info, help.d_info, order);
  pullBack(d_tits, help.d_pool, order);
  d_base.emplace(help.d_base);
}

void KGB::fillPackets(std::size_t involutions) {
  const std::size_t n = d_tits.size();
  d_involution.reserve(involutions + 1);
  for (std::size_t x = 0; x < n; ++x) {
    const std::size_t known = d_involution.size();
    if (d_involutionTable.match(d_tits[x].w()) == known)
      d_packetStart.push_back(x);
  }
  d_packetStart.push_back(n);
}

// The smaller element first.
void KGB::fillInverseCayley() {
  const std::size_t n = d_tits.size();
  d_inverseCayley.assign(d_rank, std::vector<std::pair<Index, Index> >(
                                     n, std::pair<Index, Index>(Undef, Undef)));
  for (std::size_t x = 0; x < n; ++x)
    for (std::size_t s = 0; s < d_rank; ++s) {
      const Index y = d_cayley[s][x];
      if (y == Undef)
        continue;
      std::pair<Index, Index>& p = d_inverseCayley[s][y];
      (p.first == Undef ? p.first : p.second) = static_cast<Index>(x);
    }
}

void KGB::fillBruhat() {
  installOnce(d_state, BruhatConstructed, d_bruhat,
              [this] { return bruhat::newBruhatOrder(*this); });
}

KGBIndexPair KGB::tauPacket(const weyl::WeylElt& w) const {
  const std::uint32_t k = d_involutionTable.find(w);
  if (k == d_involutionTable.empty)
    return KGBIndexPair(0, 0);
  return KGBIndexPair(d_packetStart[k], d_packetStart[k + 1]);
}

}  // namespace kgb
}  // namespace vorel
