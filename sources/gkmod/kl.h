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
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/descents.h"
#include "gkmod/klsupport.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/polynomials.h"

namespace vorel {
namespace kl {

using blocks::BlockIndex;
typedef bitset::BitSet<16> RankFlags;

typedef polynomials::Polynomial<std::uint32_t> KLPol;
typedef std::uint32_t KLIndex;
typedef std::uint32_t MuCoeff;

typedef std::vector<BlockIndex> PrimitiveRow;
typedef std::vector<KLIndex> KLRow;
// The increasing x with mu(x, y) nonzero, and the parallel mu(x, y).
typedef std::pair<std::vector<BlockIndex>, std::vector<MuCoeff> > MuRow;

// The zero polynomial and the constant one, built before main.
extern const KLPol Zero;
extern const KLPol One;

// A polynomial of the store seen in place: its coefficients by increasing
// degree, none for zero, the highest nonzero.
class KLPolRef {
  const std::uint32_t* d_data;
  std::size_t d_size;

 public:
  KLPolRef(const std::uint32_t* data, std::size_t size) : d_data(data), d_size(size) {}
  explicit KLPolRef(const KLPol& p) : d_data(p.coefficients().data()), d_size(p.size()) {}

  std::uint32_t operator[](polynomials::Degree i) const { return d_data[i]; }
  std::size_t size() const { return d_size; }
  bool isZero() const { return d_size == 0; }
  // The degree, for a nonzero polynomial.
  polynomials::Degree degree() const { return d_size - 1; }
  const std::uint32_t* data() const { return d_data; }
  // A copy as a polynomial.
  KLPol pol() const { return KLPol(std::vector<std::uint32_t>(d_data, d_data + d_size)); }
  bool operator==(const KLPolRef& r) const {
    if (d_size != r.d_size)
      return false;
    for (std::size_t i = 0; i < d_size; ++i)  // short lists: no call to memcmp
      if (d_data[i] != r.d_data[i])
        return false;
    return true;
  }
};

// The distinct polynomials, numbered in the order they were added: all
// coefficients in chunks of at most 2^20, a polynomial never split between
// two, each found through a 32-bit position (chunk number times 2^20 plus the
// place in the chunk) kept with its number of coefficients in one word, so
// that one load finds it. operator[] and the iterators give copies; ref
// gives the polynomial in place.
class KLStore {
 public:
  static constexpr unsigned ChunkBits = 20;

 private:
  std::vector<std::vector<std::uint32_t> > d_chunk;
  std::vector<std::uint64_t> d_place;  // position, and size above bit 32
  std::size_t d_maxSize = 0;            // the most coefficients of one polynomial

 public:
  class const_iterator {
    const KLStore* d_store;
    std::size_t d_index;

   public:
    typedef std::input_iterator_tag iterator_category;
    typedef KLPol value_type;
    typedef std::ptrdiff_t difference_type;
    typedef const KLPol* pointer;
    typedef KLPol reference;

    const_iterator(const KLStore* store, std::size_t i) : d_store(store), d_index(i) {}
    KLPol operator*() const { return (*d_store)[d_index]; }
    const_iterator& operator++() {
      ++d_index;
      return *this;
    }
    bool operator==(const const_iterator& i) const { return d_index == i.d_index; }
    bool operator!=(const const_iterator& i) const { return d_index != i.d_index; }
  };

  // The number of polynomials.
  std::size_t size() const { return d_place.size(); }
  KLPolRef ref(KLIndex i) const {
    const std::uint64_t w = d_place[i];
    const std::uint32_t p = static_cast<std::uint32_t>(w);
    return KLPolRef(d_chunk[p >> ChunkBits].data() + (p & ((1u << ChunkBits) - 1)), w >> 32);
  }
  KLPol operator[](KLIndex i) const { return ref(i).pol(); }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }
  // Asks the processor to load the place of polynomial i.
  void prefetch(KLIndex i) const { __builtin_prefetch(&d_place[i]); }
  // Asks the processor to load the coefficients of polynomial i (its place
  // should be loaded by now).
  void prefetchData(KLIndex i) const {
    const std::uint32_t p = static_cast<std::uint32_t>(d_place[i]);
    __builtin_prefetch(d_chunk[p >> ChunkBits].data() + (p & ((1u << ChunkBits) - 1)));
  }
  // The number of coefficients of all polynomials.
  std::size_t coefficientCount() const;
  // The most coefficients of one polynomial.
  std::size_t maxSize() const { return d_maxSize; }
  // Appends p (no check that it is new). Throws std::bad_alloc when the
  // positions would pass 2^32.
  void push_back(KLPolRef p);
  void swap(KLStore& other) { std::swap(*this, other); }
  // A copy as a list of polynomials, as the store was once kept.
  operator std::vector<KLPol>() const { return std::vector<KLPol>(begin(), end()); }
  bool operator==(const KLStore& other) const;
  bool operator!=(const KLStore& other) const { return !(*this == other); }
};

namespace helper {
class Helper;
class Thicket;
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
  KLContext(const KLContext&) = default;
  KLContext(KLContext&&) = default;
  KLContext& operator=(const KLContext&) = default;
  KLContext& operator=(KLContext&&) = default;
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
  // Appends to list the elements of length below that of y lying in every
  // set of sets for the roots of D(y), then y.
  void makeRow(PrimitiveRow& list, BlockIndex y,
               const bitmap::BitMap& (klsupport::KLSupport::*sets)(std::size_t) const) const;
};

namespace helper {

// x made primitive for the descent set of y (KLSupport::primitivize), or
// UndefBlock as soon as the element reached is longer than y or of the same
// length and not y (it can then only end above y).
inline BlockIndex primitiveBelow(const klsupport::KLSupport& kls, BlockIndex x, BlockIndex y) {
  return kls.primitivize(x, kls.descentSet(y), kls.block().length(y));
}

// p := r; p := p + q^d r; p := p - q^d r (the guarded operations of KLPol).
inline void assign(KLPol& p, KLPolRef r) { p.assign(r.data(), r.size()); }
inline void add(KLPol& p, KLPolRef r, polynomials::Degree d = 0) {
  p.safeAdd(r.data(), r.size(), d);
}
inline void subtract(KLPol& p, KLPolRef r, polynomials::Degree d = 0) {
  p.safeSubtract(r.data(), r.size(), d);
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

// Polynomials in place for the rows under computation: entry j has room for
// a fixed number of coefficients (set for the whole row), and is changed by
// the guarded operations without any allocation.
class PolRow {
  std::vector<std::uint32_t> d_coefficient;
  std::vector<std::size_t> d_size;
  std::size_t d_room = 0;

  std::uint32_t* data(std::size_t j) { return d_coefficient.data() + j * d_room; }
  // Throws std::logic_error when n coefficients would not fit.
  void check(std::size_t n) const;

 public:
  // count zero entries with room for room coefficients each.
  void reset(std::size_t count, std::size_t room);
  std::size_t size() const { return d_size.size(); }
  KLPolRef operator[](std::size_t j) const {
    return KLPolRef(d_coefficient.data() + j * d_room, d_size[j]);
  }
  bool isZero(std::size_t j) const { return d_size[j] == 0; }
  void assign(std::size_t j, KLPolRef r) {
    check(r.size());
    std::copy(r.data(), r.data() + r.size(), data(j));
    d_size[j] = r.size();
  }
  // Entry j := entry j + q^d r, - q^d r, - c q^d r (guarded).
  void add(std::size_t j, KLPolRef r, polynomials::Degree d = 0) {
    check(r.size() + d);
    polynomials::addInPlace(data(j), d_size[j], r.data(), r.size(), d);
  }
  void subtract(std::size_t j, KLPolRef r, polynomials::Degree d = 0) {
    polynomials::subtractInPlace(data(j), d_size[j], r.data(), r.size(), d);
  }
  void subtract(std::size_t j, KLPolRef r, polynomials::Degree d, std::uint32_t c) {
    polynomials::subtractInPlace(data(j), d_size[j], r.data(), r.size(), d, c);
  }
};

// The worker of KLContext::fill: a copy of the context being filled, the
// hash table of its store, and scratch rows reused from one row to the next.
// Lookups of P(x, sy) in the recursion go through a dense copy of sy's row
// (an index per block element, 0 for absent), the mu correction walks the
// stored rows of its z, and the moves of x to a primitive
// element through a table for each descent set much asked for, giving for
// each element the primitive element it moves to (or UndefBlock); for the
// other sets x moves step by step.
class Helper {
  KLContext d_context;
  // the hash table of the store: open addressing with linear probing over a
  // power-of-two number of slots holding store indices, at most 0.8 full
  std::vector<KLIndex> d_slot;

  // Per element its good-ascent set and above bit 16 its length (one load
  // for a step of a move), and per element and root the element above it
  // through that good ascent (UndefBlock for rn).
  std::vector<std::uint32_t> d_step;
  std::vector<BlockIndex> d_ascent;
  // Tables of descent sets: x made primitive for the set, for every x; per
  // element, the table of its descent set or null. A set gets its table
  // once the moves asked for it add up to twice the block size (a table
  // costs a pass over the elements it covers), while the tables take at
  // most half the memory of the rows stored so far, or 16 full tables when
  // that is more: for a set without one x moves step by step.
  std::vector<std::vector<BlockIndex> > d_primTable;
  std::vector<const BlockIndex*> d_primOf;
  std::vector<std::uint32_t> d_setOf;    // per element, the number of its descent set
  std::vector<std::uint64_t> d_setMoves;  // per descent set, the moves asked so far
  // per descent set, the size of its table: the elements up to the
  // greatest length of an element with that set (a move to a longer
  // element is entered as UndefBlock, which the callers take as zero)
  std::vector<BlockIndex> d_setRange;
  std::size_t d_tableBytes = 0;
  std::size_t d_pairs = 0;  // stored pairs so far

  // A row spread out over the block: index of P(x, z) at x.
  struct DenseRow {
    BlockIndex z = blocks::UndefBlock;
    std::vector<KLIndex> index;
  };
  DenseRow d_sy;  // the row of sy during a recursion
  // The mu correction: per element the first entry of the extremal row
  // moving to it (NoEntry for none), per entry the next one moving to the
  // same element, the elements with an entry, and the terms of the mu row
  // (descent set above bit 32, position below).
  static constexpr std::uint32_t NoEntry = ~std::uint32_t(0);
  std::vector<std::uint32_t> d_groupHead;
  std::vector<std::uint32_t> d_groupNext;
  std::vector<BlockIndex> d_touched;
  std::vector<std::uint64_t> d_muTerms;
  std::vector<std::uint64_t> d_marked;  // bit map over e: the entries hit for one z
  std::vector<KLIndex> d_hitIndex;      // per entry hit, the store index of P(x, z)

  // scratch
  PrimitiveRow d_extremal;
  std::vector<std::uint64_t> d_extremalWords;
  std::vector<std::uint64_t> d_primWords;
  std::vector<std::uint32_t> d_primRank;
  std::size_t d_primCount = 0;
  std::vector<KLIndex> d_rowIndex;
  std::vector<std::size_t> d_code;
  PolRow d_recursion;
  KLPol d_sum;
  std::vector<BlockIndex> d_candidates;
  std::vector<std::uint64_t> d_hits;  // mu correction: store index and first entry of a list
  std::vector<KLIndex> d_terms;       // store indices of the recursion terms

  friend class Thicket;

 public:
  // A helper on a copy of klc, its hash table indexing the copy's store;
  // the lookup tables are built here when the support is filled, else by
  // fill.
  explicit Helper(const KLContext& klc);
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  KLContext& context() { return d_context; }
  const KLContext& context() const { return d_context; }
  const blocks::Block& block() const { return d_context.block(); }
  const klsupport::KLSupport& support() const { return d_context.support(); }
  KLPolRef polynomial(KLIndex i) const { return d_context.d_store.ref(i); }
  // The store index of p, appending p when it is new. Throws
  // std::runtime_error "Hash table overflow" when the store is full.
  KLIndex match(const KLPol& p) { return match(KLPolRef(p)); }
  KLIndex match(KLPolRef p);
  // match(p) for p of hash code code.
  KLIndex match(KLPolRef p, std::size_t code);

  // Fills every row (support, then rows of minimal length, then by length
  // KL row and mu row of each element). A KLError is reported here and ends
  // the program.
  void fill();
  // The rows of the x-packet of y, unless y is done already.
  void fillKLRow(BlockIndex y);
  // The C- or r1 descent of y through which its row costs the least: the
  // fewest stored pairs in the rows of the mu terms of the recursion (any
  // such descent gives the same row), the least on a tie; the rank when y
  // has none.
  std::size_t directDescent(BlockIndex y) const;
  // The row of y through the C- or r1 descent s.
  void directRecursion(BlockIndex y, std::size_t s);
  // R[j] := the recursion of P(e[j], y) through the descent s of y, for each
  // entry of the extremal row e of y, mu correction included: for C- and r1
  // this is P(e[j], y); for r2, P(e[j], y) + P(e[j], cross of y). R gets
  // e.size() entries, with room for one coefficient more than the longest
  // stored polynomial (no sum in the recursion goes beyond).
  void recursionRow(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s);
  // Subtracts the mu terms of the mu row of sy from R.
  void muCorrection(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s);
  // R[j] -= mu q^d P; a negative coefficient raises KLError (x, y).
  void subtractMu(PolRow& R, std::size_t j, KLPolRef P, polynomials::Degree d, MuCoeff mu,
                  BlockIndex x, BlockIndex y);
  // The extremal row of y in d_extremal, and its primitive list as words
  // (d_primWords: the x of smaller length primitive for D(y), d_primRank:
  // the number of them before each word, d_primCount in all; y comes
  // after them), in one pass over the sets.
  void makeLists(BlockIndex y);
  // Installs the row of y from R (one polynomial per entry of the extremal
  // row e), the primitive non-extremal entries by the i2 ascent formula;
  // the lists of y are those of makeLists.
  void writeRow(const PolRow& R, const PrimitiveRow& e, BlockIndex y);
  // The index of P(x, y) for the row of y under construction, from the
  // indices computed so far (those of entries above x) by position in the
  // primitive list of makeLists: x is made primitive for D(y) first.
  KLIndex listedIndex(BlockIndex x, BlockIndex y, const std::vector<KLIndex>& index) const;
  // installRow for the primitive list of makeLists.
  void installRow(BlockIndex y, const std::vector<KLIndex>& index);
  // The rows of the elements of y's x-packet without direct recursion,
  // through r2 cross actions from done elements, the rest by thickets.
  void completePacket(BlockIndex y);
  // The rows of the elements of y's x-packet still empty, thicket by thicket.
  void fillThickets(BlockIndex y);
  // The mu row of y (after its KL row).
  void fillMuRow(BlockIndex y);
  // mu(x, y) for l(x) = l(y) - 1.
  MuCoeff lengthOneMu(BlockIndex x, BlockIndex y) const;
  // mu(x, y) for l(x) = l(y) - 1 without the polynomials, from the mu rows
  // of shorter elements and of the elements before y: a depth-first search
  // from y through r2 cross actions, for an element z where mu(x, z) is
  // known or follows from a descent s of z (a descent of z that is not one
  // of x, or a C- or r1 descent at which s is r2, r1 or C- at x), then back
  // along the search through mu(x, z) + mu(x, s.z) = t(s, z) at each r2
  // step. The computation does not call it: it is a second way to the same
  // mu coefficients.
  MuCoeff type2Mu(BlockIndex x, BlockIndex y) const;

  // The element sy below y through its descent s (cross image for C-, first
  // inverse Cayley transform otherwise).
  BlockIndex descentImage(std::size_t s, BlockIndex y) const;
  // mu(x, y) for l(x) = l(y) - 1 and s a descent of y that is not one of x:
  // 1 when y is the Cayley transform (i1), either Cayley transform (i2) or
  // the cross image (C+) of x through s, else 0.
  MuCoeff lengthOneRule(BlockIndex x, BlockIndex y, std::size_t s) const;
  // For a descent s of x and z, with sz = descentImage(s, z): mu(first
  // inverse Cayley transform of x, sz) when s is r2 at x, mu(x1, sz) +
  // mu(x2, sz) for r1, mu(cross image of x, sz) for C-, and 0 for ic.
  std::uint64_t muTerm(BlockIndex x, BlockIndex z, std::size_t s) const;
  // Installs the row of y: the entries of list with nonzero index.
  void installRow(BlockIndex y, const PrimitiveRow& list, const std::vector<KLIndex>& index);
  // The store index of P(x1, y) + P(x2, y) from two store indices.
  KLIndex sumIndex(KLIndex i1, KLIndex i2);

  // The ascent table, the dense row and the mu correction's lists, once
  // the support is filled.
  void makeTables();
  // Spreads the (complete) row of z over row, replacing the row held.
  void spread(DenseRow& row, BlockIndex z);
  // Enters every store index in slots (a power of two of them).
  void rehash(std::size_t slots);
  // x made primitive for the descent set of y, UndefBlock for an rn
  // ascent met; the callers treat any result above y as zero, as for
  // primitiveBelow(x, y).
  BlockIndex primitive(BlockIndex x, BlockIndex y) const {
    const BlockIndex* table = d_primOf[y];
    return table != nullptr && x < d_setRange[d_setOf[y]] ? table[x] : primitiveWalk(x, y);
  }
  // primitive(x, y) through the ascent table, step by step.
  BlockIndex primitiveWalk(BlockIndex x, BlockIndex y) const;
  // Builds the table of the descent set of y when it has none and the
  // memory bound allows.
  void makePrimitiveTable(BlockIndex y);
  // Counts count moves to come for the descent set of y, and builds its
  // table when they add up to enough.
  void countMoves(BlockIndex y, std::size_t count) {
    if (d_primOf[y] == nullptr && (d_setMoves[d_setOf[y]] += count) >= 2 * d_primOf.size())
      makePrimitiveTable(y);
  }
};

// The elements of one x-packet connected by cross actions of r2 descents,
// whose rows are computed together from the largest x down.
class Thicket {
 public:
  // The cross action of s between source and target (positions in the
  // element list once built), s r2 at both; the recursion row holds
  // P(x, target) + P(x, source) for each x of the target's extremal row.
  struct Edge {
    std::size_t source;
    std::size_t target;
    std::size_t s;
    std::vector<KLPol> recursion;
    Edge(std::size_t source, std::size_t target, std::size_t s)
        : source(source), target(target), s(s) {}
    Edge(const Edge& e) = default;
    Edge(Edge&& e) = default;
    Edge& operator=(const Edge& e) = default;
  };

 private:
  std::vector<BlockIndex> d_element;
  std::vector<std::vector<Edge> > d_edges;
  std::vector<BlockIndex> d_xlist;
  std::vector<PrimitiveRow> d_extremal;
  std::vector<PrimitiveRow> d_primitive;
  std::vector<std::vector<KLIndex> > d_index;  // per element, by primitive list position
  Helper& d_helper;

 public:
  // The thicket of y: the elements reached from y by r2 cross actions, with
  // a spanning tree of edges, their extremal rows, primitive lists and edge
  // recursion rows.
  Thicket(Helper& h, BlockIndex y);

  // Computes and installs the rows of all elements.
  void fill();

  std::size_t size() const { return d_element.size(); }
  const std::vector<BlockIndex>& elements() const { return d_element; }
  const std::vector<Edge>& edges(std::size_t pos) const { return d_edges[pos]; }
  const std::vector<BlockIndex>& xlist() const { return d_xlist; }

  // The x-list: every x primitive for some element, the elements excluded.
  void fillXList();
  // The position of the first element having a descent that is not a
  // descent of x; size() when there is none.
  std::size_t nonExtremal(BlockIndex x) const;
  // P(x, element v) by an i2 ascent of x that is a descent of v; false when
  // x has none (x extremal for v).
  bool ascentCompute(BlockIndex x, std::size_t v);
  // P(x, element v) from the recursion row of the edge e that leads to v.
  void edgeCompute(BlockIndex x, std::size_t v, const Edge& e);

 private:
  // The index of P(x, element v) among the entries computed so far.
  KLIndex recorded(BlockIndex x, std::size_t v) const;
  // The position of x in v's primitive list, or its size.
  std::size_t primPosition(BlockIndex x, std::size_t v) const;
};

// A traversal of a thicket from position c that reaches every position
// once, each (but c) through an edge from a position visited before.
class ThicketIterator {
  std::deque<std::size_t> d_stack;
  bitmap::BitMap d_done;
  std::vector<Thicket::Edge>::const_iterator d_current;
  std::vector<Thicket::Edge>::const_iterator d_currentEnd;
  std::size_t d_pos;
  const Thicket& d_thicket;

 public:
  ThicketIterator(const Thicket& thicket, std::size_t c);
  // True until the traversal is over.
  bool operator()() const { return d_pos != d_thicket.size(); }
  // The current position.
  std::size_t operator*() const { return d_pos; }
  // The edge through which the current position was reached (not for c).
  const Thicket::Edge& edge() const { return *d_current; }
  ThicketIterator& operator++();
};

}  // namespace helper
}  // namespace kl
}  // namespace vorel

#endif
