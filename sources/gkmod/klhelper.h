// The workers of KLContext::fill: the scratch rows of polynomials, the
// helper that computes the rows in order of length, and the thickets whose
// rows are computed together. Only the KLV units (and their tests) include
// this header.
#ifndef VOREL_GKMOD_KLHELPER_H
#define VOREL_GKMOD_KLHELPER_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klprimitive.h"
#include "gkmod/klstore.h"
#include "gkmod/klsupport.h"
#include "utilities/bitmap.h"
#include "utilities/polynomials.h"

namespace vorel {
namespace kl {
namespace helper {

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
// hash table of its store, the moves to primitive elements, and scratch
// rows reused from one row to the next. Lookups of P(x, sy) in the
// recursion go through a dense copy of sy's row (an index per block
// element, 0 for absent); the mu correction walks the stored rows of its z.
class Helper {
  KLContext d_context;
  KLPolTable d_polTable;
  PrimitiveMoves d_moves;

  // A row spread out over the block: index of P(x, z) at x.
  struct DenseRow {
    BlockIndex z = blocks::UndefBlock;
    std::vector<KLIndex> index;
  };
  DenseRow d_sy;  // the row of sy during a recursion

  // The store indices of the terms of one entry of a recursion row:
  // R = plus[0] + plus[1] + q below - minus, with below = P(x, sy).
  struct RecursionTerms {
    KLIndex below;
    KLIndex plus[2];
    KLIndex minus;
  };
  std::vector<RecursionTerms> d_terms;
  PolRow d_recursion;

  // The mu correction: a term of the mu row of sy with its descent set.
  struct MuTerm {
    std::uint32_t set;       // the number of the descent set of z
    std::uint32_t position;  // the position of z in the mu row
  };
  // A stored entry x of z whose list of extremal entries is not empty.
  struct Hit {
    KLIndex index;        // the store index of P(x, z)
    std::uint32_t first;  // the first entry of the list
  };
  // Per element the first entry of the extremal row moving to it (NoEntry
  // for none), per entry the next one moving to the same element, the
  // elements with an entry.
  static constexpr std::uint32_t NoEntry = ~std::uint32_t(0);
  std::vector<std::uint32_t> d_groupHead;
  std::vector<std::uint32_t> d_groupNext;
  std::vector<BlockIndex> d_touched;
  std::vector<MuTerm> d_muTerms;
  std::vector<Hit> d_hits;
  std::vector<std::uint64_t> d_marked;  // bit map over e: the entries hit for one z
  std::vector<KLIndex> d_hitIndex;      // per entry hit, the store index of P(x, z)

  // The lists of the row under computation (makeLists).
  PrimitiveRow d_extremal;
  std::vector<std::uint64_t> d_extremalWords;
  std::vector<std::uint64_t> d_primWords;
  std::vector<std::uint32_t> d_primRank;
  std::size_t d_primCount = 0;
  // writeRow
  std::vector<KLIndex> d_rowIndex;
  std::vector<std::size_t> d_code;
  // scratch
  MuRow d_muRow;
  KLPol d_sum;
  std::vector<BlockIndex> d_candidates;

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
  KLIndex match(KLPolRef p) { return match(p, KLPolTable::hashCode(p)); }
  // match(p) for p of hash code code.
  KLIndex match(KLPolRef p, std::size_t code);
  // The store index of P(x1, y) + P(x2, y) from two store indices.
  KLIndex sumIndex(KLIndex i1, KLIndex i2);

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
  // Installs the row of y from R (one polynomial per entry of the extremal
  // row e), the primitive non-extremal entries by the i2 ascent formula;
  // the lists of y are those of makeLists.
  void writeRow(const PolRow& R, const PrimitiveRow& e, BlockIndex y);
  // Installs the row of y: the entries with nonzero index of its primitive
  // list, given as the words primWords of the x below y, then y.
  void installRow(BlockIndex y, const std::vector<std::uint64_t>& primWords,
                  const std::vector<KLIndex>& index);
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

 private:
  // The lookup tables and the scratch indexed by element, once the support
  // is filled.
  void makeTables();
  // The extremal row of y in d_extremal, and its primitive list as words
  // (d_primWords: the x of smaller length primitive for D(y), d_primRank:
  // the number of them before each word, d_primCount in all; y comes
  // after them).
  void makeLists(BlockIndex y);
  // The index of P(x, y) for the row of y under construction, from the
  // indices computed so far (those of entries above x) by position in the
  // primitive list of makeLists: x is made primitive for D(y) first.
  KLIndex listedIndex(BlockIndex x, BlockIndex y, const std::vector<KLIndex>& index) const;
  // installRow for the primitive list of makeLists.
  void installRow(BlockIndex y, const std::vector<KLIndex>& index);
  // Reserves y's rows for the count nonzero entries of index to come.
  void openRow(BlockIndex y, const std::vector<KLIndex>& index);

  // The steps of recursionRow: the store indices of the terms of every
  // entry but the last into d_terms, then their combination into R.
  void termIndices(const PrimitiveRow& e, BlockIndex sy, std::size_t s);
  void combineTerms(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s);

  // The steps of muCorrection for one descent set: the terms of the mu row
  // of sy having s as a descent, grouped by descent set (d_muTerms); the
  // entries of e below topEnd linked by the primitive element for top they
  // move to; the entries hit by the stored row of z marked; the marked
  // entries and those moved to z itself corrected; the links undone.
  void groupMuTerms(const MuRow& muRow, std::size_t s);
  void linkEntries(const PrimitiveRow& e, std::size_t topEnd, BlockIndex top);
  // markHits returns the number of words of d_marked it marked in.
  std::size_t markHits(BlockIndex z);
  void subtractHits(PolRow& R, const PrimitiveRow& e, BlockIndex y, polynomials::Degree d,
                    MuCoeff mu, std::size_t words);
  void subtractOnes(PolRow& R, const PrimitiveRow& e, std::size_t topEnd, BlockIndex y,
                    BlockIndex z, polynomials::Degree d, MuCoeff mu);
  void unlinkEntries();
  // R[j] -= mu q^d P; a negative coefficient raises KLError (x, y).
  void subtractMu(PolRow& R, std::size_t j, KLPolRef P, polynomials::Degree d, MuCoeff mu,
                  BlockIndex x, BlockIndex y);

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
  // Spreads the (complete) row of z over row, replacing the row held.
  void spread(DenseRow& row, BlockIndex z);
};

// The elements of one x-packet connected by cross actions of r2 descents,
// whose rows are computed together from the largest x down.
class Thicket {
 public:
  // The cross action of s between source and target (positions in the
  // element list once built), s r2 at both; the recursion row holds
  // P(x, target) + P(x, source) for each x of the target's extremal row,
  // its polynomials one after the other in one array (a thicket may have
  // thousands of edges with long rows, all alive at once).
  struct Edge {
    std::size_t source;
    std::size_t target;
    std::size_t s;
    std::vector<std::uint32_t> coefficients;
    std::vector<std::uint32_t> start;  // per entry its first coefficient, then the end
    Edge(std::size_t source, std::size_t target, std::size_t s)
        : source(source), target(target), s(s) {}
    // The polynomial of the recursion row at entry j.
    KLPolRef recursion(std::size_t j) const {
      return KLPolRef(coefficients.data() + start[j], start[j + 1] - start[j]);
    }
  };

 private:
  // The primitive list of an element as words over the elements below its
  // length (bit i of word k for the element 64 k + i), the number of them
  // before each word, and their count; the element itself comes after them.
  struct PrimitiveWords {
    std::vector<std::uint64_t> words;
    std::vector<std::uint32_t> before;
    std::size_t count = 0;
  };

  std::vector<BlockIndex> d_element;
  std::vector<std::vector<Edge> > d_edges;
  std::vector<BlockIndex> d_xlist;
  std::vector<PrimitiveRow> d_extremal;
  std::vector<PrimitiveWords> d_primitive;
  std::vector<std::vector<KLIndex> > d_index;  // per element, by primitive list position
  Helper& d_helper;
  KLPol d_sum;  // scratch of edgeCompute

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
  // The size of v's primitive list.
  std::size_t primSize(std::size_t v) const { return d_primitive[v].count + 1; }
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
