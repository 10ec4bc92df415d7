#include "gkmod/kl.h"

#include "gkmod/klhelper.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>

#include "utilities/bits.h"
#include "utilities/error.h"
#include "utilities/kl_error.h"
#include "utilities/progress.h"

namespace vorel {
namespace kl {

using descents::DescentStatus;

const KLPol Zero;
// The constant polynomial 1: the argument is the degree, not the value.
const KLPol One(0);

namespace {

// The step numbers that the error report prints for the KLV steps whose
// guarded subtraction can fail.
const int LineMuCorrectionOne = 1459;
const int LineMuCorrection = 1475;
const int LineRecursionR1 = 1544;
const int LineRecursionR2 = 1558;
const int LinePacket = 1113;

}  // namespace

// ---------------------------------------------------------------------------
// The context

KLContext::KLContext(klsupport::KLSupport& kls)
    : d_state(0), d_support(&kls), d_zero(0), d_one(1) {
  // The order of these two calls gives zero the index 0 and one the index 1, the values set in
  // d_zero and d_one. match returns d_one without a search and the rows are tested against d_zero,
  // so nothing may be stored before them.
  d_store.push_back(KLPolRef(Zero));
  d_store.push_back(KLPolRef(One));
}

// The rows are built in the helper's copy, so when memory runs out this context keeps its former
// tables and the bit stays clear; a later call starts again. The support is reached through a
// pointer and stays filled even then.
void KLContext::fill() {
  if (d_state & KLFilled)
    return;
  try {
    helper::Helper h(*this);
    h.fill();
    swap(h.context());
    d_state |= KLFilled;
  } catch (std::bad_alloc&) {
    std::cerr << "\n memory full, KL computation abondoned." << std::endl;
    throw error::MemoryOverflow();
  }
}

// Moves x up to the primitive element with the same polynomial, then looks that up in the row of
// y, which must be filled. An undefined or larger x, and one absent from the row, give zero, as
// rows store nonzero polynomials.
KLPolRef KLContext::klPolRef(BlockIndex x, BlockIndex y) const {
  x = helper::primitiveBelow(*d_support, x, y);
  if (x == blocks::UndefBlock || x > y)
    return d_store.ref(d_zero);
  const PrimitiveRow& row = d_prim[y];
  const std::size_t i = helper::find(row, x);
  if (i == row.size())
    return d_store.ref(d_zero);
  return d_store.ref(d_kl[y][i]);
}

// Unlike in klPolRef, x is looked up as it is: the mu row lists the very elements with nonzero mu,
// primitive or not.
MuCoeff KLContext::mu(BlockIndex x, BlockIndex y) const {
  const MuRow& row = d_mu[y];
  const std::size_t i = helper::find(row.first, x);
  return i == row.first.size() ? 0 : row.second[i];
}

// Bit i tells whether the i-th primitive element for y has a nonzero polynomial. Primitive
// elements 0, 2, 5, 7 and a stored row 2, 7 give bits 1 and 3. The inner loop has no bound because
// both lists increase and the row is a subset of the list; an unfilled row gives an empty map.
bitmap::BitMap KLContext::primMap(BlockIndex y) const {
  PrimitiveRow list;
  makePrimitiveRow(list, y);
  bitmap::BitMap result(list.size());
  const PrimitiveRow& row = d_prim[y];
  std::size_t i = 0;
  for (std::size_t j = 0; j < row.size(); ++j) {
    while (list[i] != row[j])
      ++i;
    result.insert(i);
  }
  return result;
}

void KLContext::makePrimitiveRow(PrimitiveRow& list, BlockIndex y) const {
  makeRow(list, y, true);
}

void KLContext::makeExtremalRow(PrimitiveRow& list, BlockIndex y) const {
  makeRow(list, y, false);
}

// Works on the words of the sets directly, over the elements shorter than
// y only, so that no bit map is built per row; the list grows once.
void KLContext::makeRow(PrimitiveRow& list, BlockIndex y, bool prim) const {
  const klsupport::KLSupport& kls = *d_support;
  std::vector<std::uint64_t> words;
  const klsupport::KLSupport::Counts counts =
      kls.intersection(kls.lengthLess(kls.block().length(y)), kls.descentSet(y),
                       prim ? nullptr : &words, prim ? &words : nullptr);
  const std::size_t count = prim ? counts.prim : counts.down;
  std::size_t i = list.size();
  list.resize(i + count + 1);
  BlockIndex* out = list.data();
  bits::forEachBit(words.data(), words.size(),
                   [&](std::size_t x) { out[i++] = static_cast<BlockIndex>(x); });
  out[i] = y;
}

// ---------------------------------------------------------------------------
// Helpers of the computation

namespace helper {

// The first s that is a descent for y and an ascent for x; rank when there is none, which means
// that x is extremal for y.
std::size_t firstAscent(const DescentStatus& dx, const DescentStatus& dy, std::size_t rank) {
  for (std::size_t s = 0; s < rank; ++s)
    if (DescentStatus::isDescent(dy[s]) && !DescentStatus::isDescent(dx[s]))
      return s;
  return rank;
}

// As firstAscent, but passing over imaginary type II ascents, where P(x, y) is a sum over two
// Cayley transforms and x cannot be replaced by one element. The value rank thus means that x is
// primitive for y.
std::size_t goodAscent(const DescentStatus& dx, const DescentStatus& dy, std::size_t rank) {
  for (std::size_t s = 0; s < rank; ++s)
    if (DescentStatus::isDescent(dy[s]) && !DescentStatus::isDescent(dx[s]) &&
        dx[s] != DescentStatus::ImaginaryTypeII)
      return s;
  return rank;
}

Helper::Helper(const KLContext& klc) : d_context(klc), d_polTable(d_context.d_store) {
  if (support().state() & klsupport::KLSupport::Filled)
    makeTables();
}

KLIndex Helper::match(KLPolRef p, std::size_t code) {
  if (p.size() == 1 && p[0] == 1)
    return d_context.d_one;  // the most frequent polynomial, by far
  return d_polTable.match(p, code);
}

KLIndex Helper::sumIndex(KLIndex i1, KLIndex i2) {
  if (i1 == d_context.d_zero)
    return i2;
  if (i2 == d_context.d_zero)
    return i1;
  d_sum.assign(polynomial(i1).data(), polynomial(i1).size());
  d_sum.safeAdd(polynomial(i2).data(), polynomial(i2).size(), 0);
  return match(d_sum);
}

void Helper::makeTables() {
  const std::size_t n = block().size();
  d_moves.build(support());
  d_sy.index.assign(n, d_context.d_zero);
  d_groupHead.assign(n, NoEntry);
  // the scratch indexed by entries of a row at its largest, once
  const std::size_t words = (n + 63) >> 6;
  d_terms.reserve(n);
  d_groupNext.resize(n);
  d_hitIndex.resize(n);
  d_marked.assign(words, 0);
  d_touched.reserve(n);
  d_muTerms.reserve(n);
  d_hits.reserve(n);
  d_extremal.reserve(n + 1);
  d_extremalWords.reserve(words);
  d_primWords.reserve(words);
  d_primRank.reserve(words);
  d_rowIndex.reserve(n + 1);
  d_code.reserve(n + 1);
  d_muRow.first.reserve(n);
  d_muRow.second.reserve(n);
  d_candidates.reserve(n);
}

void Helper::fill() {
  try {
    d_context.d_support->fill();
    const blocks::Block& b = block();
    const std::size_t n = b.size();
    d_context.d_prim.resize(n);
    d_context.d_kl.resize(n);
    d_context.d_mu.resize(n);
    if (n == 0)
      return;

    if (d_moves.size() != n)
      makeTables();

    const klsupport::KLSupport& kls = support();
    const std::size_t l0 = b.length(0);
    const std::size_t lmax = b.length(n - 1);
    for (BlockIndex y = 0; y < kls.lengthLess(l0 + 1); ++y) {
      d_context.d_prim[y].assign(1, y);
      d_context.d_kl[y].assign(1, d_context.d_one);
    }
    progress::Meter meter("KLV rows", n, 16);
    for (std::size_t l = l0 + 1; l <= lmax; ++l) {
      d_moves.startLength(l);
      for (BlockIndex y = kls.lengthLess(l); y < kls.lengthLess(l + 1); ++y) {
        meter.step(y);
        fillKLRow(y);
        fillMuRow(y);
      }
    }
  } catch (kl_error::KLError& e) {
    e("error: negative coefficient in k-l construction");
  }
}

// The shorter element that the recursion for y through s starts from. s must be a complex or real
// descent of y; for a real one with two inverse Cayley transforms the first is taken.
BlockIndex Helper::descentImage(std::size_t s, BlockIndex y) const {
  const blocks::Block& b = block();
  if (b.descentValue(s, y) == DescentStatus::ComplexDescent)
    return b.cross(s, y);
  return b.cayley(s, y).first;
}

// Fills the rows of the whole packet of y, the elements with the same x, so a call for another
// member finds its row present and returns. Members with a direct recursion go first, since
// completePacket builds the rest from them.
void Helper::fillKLRow(BlockIndex y) {
  if (!d_context.d_kl[y].empty())
    return;
  const blocks::Block& b = block();
  const blocks::KGBIndex x = b.x(y);
  bool pending = false;
  for (BlockIndex z = b.firstOfX(x); z < b.firstOfX(x + 1); ++z) {
    const std::size_t s = directDescent(z);
    if (s < b.rank())
      directRecursion(z, s);
    else
      pending = true;
  }
  if (pending)
    completePacket(y);
}

std::size_t Helper::directDescent(BlockIndex y) const {
  const blocks::Block& b = block();
  std::size_t best = b.rank();
  std::size_t bestCost = 0;
  for (std::size_t s = b.firstStrictGoodDescent(y); s < b.rank(); ++s) {
    const DescentStatus::Value v = b.descentValue(s, y);
    if (v != DescentStatus::ComplexDescent && v != DescentStatus::RealTypeI)
      continue;
    // the mu correction walks the stored row of each z of the mu row of sy
    // having s as a descent
    const MuRow& muRow = d_context.d_mu[descentImage(s, y)];
    std::size_t cost = 0;
    for (BlockIndex z : muRow.first)
      if (b.isDescent(s, z))
        cost += d_context.d_prim[z].size();
    if (best == b.rank() || cost < bestCost) {
      best = s;
      bestCost = cost;
    }
  }
  return best;
}

// makeLists has to come first: it sets d_extremal, over which the recursion runs, and the
// primitive words that writeRow reads.
void Helper::directRecursion(BlockIndex y, std::size_t s) {
  makeLists(y);
  recursionRow(d_recursion, d_extremal, y, s);
  writeRow(d_recursion, d_extremal, y);
}

void PolRow::check(std::size_t n) const {
  if (n > d_room)
    throw std::logic_error("KLV scratch row too short");
}

// Entry j has room places of one flat array, which grows but does not shrink. Setting the sizes to
// 0 makes the entries zero without clearing the coefficients of the previous row.
void PolRow::reset(std::size_t count, std::size_t room) {
  d_room = room;
  if (d_coefficient.size() < count * room)
    d_coefficient.resize(count * room);
  d_size.assign(count, 0);
}

// The entries of e ahead of the current one whose descent status, Cayley
// pair and table entry are loaded meanwhile, and those whose term
// coefficients are: set by hand on split E7, to span one load from memory.
const std::size_t RecursionAhead = 8;

void Helper::recursionRow(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s) {
  R.reset(e.size(), d_context.d_store.maxSize() + 1);
  const BlockIndex sy = descentImage(s, y);
  d_moves.countMoves(sy, 2 * e.size());
  spread(d_sy, sy);
  termIndices(e, sy, s);
  combineTerms(R, e, y, s);
  R.assign(e.size() - 1, KLPolRef(One));
  muCorrection(R, e, y, s);
}

// Each index found as its term's place in the store is loaded.
void Helper::termIndices(const PrimitiveRow& e, BlockIndex sy, std::size_t s) {
  const blocks::Block& b = block();
  const std::size_t m = e.size() - 1;
  d_terms.resize(m);
  const KLStore& store = d_context.d_store;
  const KLIndex zero = d_context.d_zero;
  const KLIndex* rowIndex = d_sy.index.data();
  const BlockIndex* table = d_moves.table(sy);
  const BlockIndex range = table != nullptr ? d_moves.tableRange(sy) : 0;
  auto index = [&](BlockIndex x) {
    const BlockIndex p = x < range ? table[x] : d_moves.walk(x, sy);
    return p > sy ? zero : rowIndex[p];  // UndefBlock included
  };
  const blocks::BlockIndexPair* cayley = &b.cayley(s, 0);
  for (std::size_t j = 0; j < m; ++j) {
    if (j + RecursionAhead < m) {
      const BlockIndex xa = e[j + RecursionAhead];
      __builtin_prefetch(&b.descent(xa));
      __builtin_prefetch(cayley + xa);
      if (xa < range)
        __builtin_prefetch(table + xa);
    }
    const BlockIndex x = e[j];
    RecursionTerms& t = d_terms[j];
    t.below = index(x);
    t.plus[1] = t.minus = zero;
    switch (b.descentValue(s, x)) {
      case DescentStatus::ImaginaryCompact:  // (1 + q) P(x, sy)
        t.plus[0] = t.below;
        break;
      case DescentStatus::ComplexDescent:
        t.plus[0] = index(b.cross(s, x));
        break;
      case DescentStatus::RealTypeII:
        t.plus[0] = index(cayley[x].first);
        t.minus = index(b.cross(s, x));
        break;
      default:  // r1
        t.plus[0] = index(cayley[x].first);
        t.plus[1] = index(cayley[x].second);
        t.minus = t.below;
        break;
    }
    store.prefetch(t.below);
    store.prefetch(t.plus[0]);
    store.prefetch(t.plus[1]);
    store.prefetch(t.minus);  // the zero polynomial's place when there is no such term
  }
}

void Helper::combineTerms(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s) {
  const KLStore& store = d_context.d_store;
  const KLIndex zero = d_context.d_zero;
  const std::size_t m = e.size() - 1;
  for (std::size_t j = 0; j < m; ++j) {
    if (j + RecursionAhead < m) {
      const RecursionTerms& a = d_terms[j + RecursionAhead];
      store.prefetchData(a.below);
      store.prefetchData(a.plus[0]);
      if (a.plus[1] != zero)
        store.prefetchData(a.plus[1]);
      if (a.minus != zero)
        store.prefetchData(a.minus);
    }
    const RecursionTerms& t = d_terms[j];
    R.assign(j, store.ref(t.plus[0]));
    if (t.plus[1] != zero)
      R.add(j, store.ref(t.plus[1]));
    R.add(j, store.ref(t.below), 1);
    if (t.minus != zero)
      try {
        R.subtract(j, store.ref(t.minus));
      } catch (error::NumericUnderflow&) {
        const bool r2 = block().descentValue(s, e[j]) == DescentStatus::RealTypeII;
        throw kl_error::KLError(e[j], y, r2 ? LineRecursionR2 : LineRecursionR1, d_context);
      }
  }
}

// R[j] -= mu q^d P, a negative coefficient reported for (x, y).
void Helper::subtractMu(PolRow& R, std::size_t j, KLPolRef P, polynomials::Degree d,
                        MuCoeff mu, BlockIndex x, BlockIndex y) {
  try {
    if (mu == 1)
      R.subtract(j, P, d);
    else
      R.subtract(j, P, d, mu);
  } catch (error::NumericUnderflow&) {
    throw kl_error::KLError(x, y, mu == 1 ? LineMuCorrectionOne : LineMuCorrection, d_context);
  }
}

// The entries of e ahead whose table entry is loaded while linking (the
// loads, spread over the block, stall otherwise), and the stored entries of
// z ahead whose list head is loaded while marking: set by hand on split E7,
// to span one load from memory.
const std::size_t LinkAhead = 24;
const std::size_t HeadAhead = 16;

// The z of one descent set are corrected together: the x of e are moved to
// a primitive element once for the set and linked by the element reached;
// then each z's stored row is walked and the lists of the entries it hits
// are marked, and the marked entries corrected in order of x, so that R is
// gone through in order.
void Helper::muCorrection(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s) {
  const blocks::Block& b = block();
  const klsupport::KLSupport& kls = support();
  const MuRow& muRow = d_context.d_mu[descentImage(s, y)];
  const std::size_t a = b.length(y);
  groupMuTerms(muRow, s);
  for (std::size_t g = 0; g < d_muTerms.size();) {
    std::size_t last = g;
    while (last < d_muTerms.size() && d_muTerms[last].set == d_muTerms[g].set)
      ++last;
    // the longest z of the set (the last, as the mu row increases): the
    // moves for it give those for every z of the set, since an element
    // reached at the length of z or beyond is zero for z unless it is z
    const BlockIndex top = muRow.first[d_muTerms[last - 1].position];
    const std::size_t topEnd =
        std::lower_bound(e.begin(), e.end(), kls.lengthLess(b.length(top))) - e.begin();
    linkEntries(e, topEnd, top);
    for (std::size_t k = g; k < last; ++k) {
      const BlockIndex z = muRow.first[d_muTerms[k].position];
      const MuCoeff mu = muRow.second[d_muTerms[k].position];
      const polynomials::Degree d = (a - b.length(z)) / 2;
      subtractHits(R, e, y, d, mu, markHits(z));
      subtractOnes(R, e, topEnd, y, z, d, mu);
    }
    unlinkEntries();
    g = last;
  }
}

void Helper::groupMuTerms(const MuRow& muRow, std::size_t s) {
  const blocks::Block& b = block();
  d_muTerms.clear();
  for (std::size_t i = 0; i < muRow.first.size(); ++i)
    if (b.isDescent(s, muRow.first[i]))
      d_muTerms.push_back(MuTerm{d_moves.setOf(muRow.first[i]), static_cast<std::uint32_t>(i)});
  std::sort(d_muTerms.begin(), d_muTerms.end(), [](const MuTerm& u, const MuTerm& v) {
    return u.set != v.set ? u.set < v.set : u.position < v.position;
  });
}

void Helper::linkEntries(const PrimitiveRow& e, std::size_t topEnd, BlockIndex top) {
  d_moves.countMoves(top, topEnd);
  if (d_groupNext.size() < topEnd) {
    d_groupNext.resize(topEnd);
    d_hitIndex.resize(topEnd);
    d_marked.resize((topEnd + 63) >> 6, 0);
  }
  std::uint32_t* next = d_groupNext.data();
  std::uint32_t* head = d_groupHead.data();
  d_touched.clear();
  auto link = [&](std::size_t j, BlockIndex t) {
    if (t > top)  // UndefBlock included
      return;
    if (head[t] == NoEntry)
      d_touched.push_back(t);
    next[j] = head[t];
    head[t] = static_cast<std::uint32_t>(j);
  };
  if (const BlockIndex* table = d_moves.table(top)) {
    // the table covers the elements below top
    for (std::size_t j = topEnd; j-- > 0;) {
      if (j >= LinkAhead)
        __builtin_prefetch(table + e[j - LinkAhead]);
      link(j, table[e[j]]);
    }
  } else {
    for (std::size_t j = topEnd; j-- > 0;)
      link(j, d_moves.walk(e[j], top));
  }
}

void Helper::unlinkEntries() {
  for (BlockIndex t : d_touched)
    d_groupHead[t] = NoEntry;
}

// The stored x of z whose list is not empty, their store places loaded
// meanwhile; then their lists marked, the coefficients loaded meanwhile.
std::size_t Helper::markHits(BlockIndex z) {
  const KLStore& store = d_context.d_store;
  const PrimitiveRow& prim = d_context.d_prim[z];
  const KLRow& kl = d_context.d_kl[z];
  const std::uint32_t* head = d_groupHead.data();
  d_hits.clear();
  for (std::size_t p = 0; p + 1 < prim.size(); ++p) {
    if (p + HeadAhead < prim.size())
      __builtin_prefetch(head + prim[p + HeadAhead]);
    const std::uint32_t h = head[prim[p]];
    if (h != NoEntry) {
      d_hits.push_back(Hit{kl[p], h});
      store.prefetch(kl[p]);
    }
  }
  const std::uint32_t* next = d_groupNext.data();
  std::uint64_t* marked = d_marked.data();
  KLIndex* hitIndex = d_hitIndex.data();
  std::size_t words = 0;
  for (const Hit& hit : d_hits) {
    store.prefetchData(hit.index);
    for (std::uint32_t j = hit.first; j != NoEntry; j = next[j]) {
      hitIndex[j] = hit.index;
      marked[j >> 6] |= std::uint64_t(1) << (j & 63);
      words = std::max<std::size_t>(words, (j >> 6) + 1);
    }
  }
  return words;
}

// The marked entries by increasing position, their marks cleared.
void Helper::subtractHits(PolRow& R, const PrimitiveRow& e, BlockIndex y,
                          polynomials::Degree d, MuCoeff mu, std::size_t words) {
  const KLStore& store = d_context.d_store;
  bits::forEachBit(d_marked.data(), words, [&](std::size_t j) {
    subtractMu(R, j, store.ref(d_hitIndex[j]), d, mu, e[j], y);
  });
  std::fill(d_marked.begin(), d_marked.begin() + words, 0);
}

// The x moved to z itself (P(x, z) = 1) below the length of z, then z
// itself when it is in e.
void Helper::subtractOnes(PolRow& R, const PrimitiveRow& e, std::size_t topEnd, BlockIndex y,
                          BlockIndex z, polynomials::Degree d, MuCoeff mu) {
  const klsupport::KLSupport& kls = support();
  const std::size_t end =
      std::lower_bound(e.begin(), e.begin() + topEnd, kls.lengthLess(block().length(z))) -
      e.begin();
  for (std::uint32_t j = d_groupHead[z]; j != NoEntry; j = d_groupNext[j])
    if (j < end)
      subtractMu(R, j, KLPolRef(One), d, mu, e[j], y);
  const PrimitiveRow::const_iterator zpos = std::lower_bound(e.begin() + end, e.end(), z);
  if (zpos != e.end() && *zpos == z)
    subtractMu(R, zpos - e.begin(), KLPolRef(One), d, mu, z, y);
}

// Writes the row of z into an array indexed by element. The previous row is erased through its own
// primitive list, so the cost follows the two rows and not the block size. A repeated z costs
// nothing.
void Helper::spread(DenseRow& row, BlockIndex z) {
  if (row.z == z)
    return;
  if (row.z != blocks::UndefBlock)
    for (BlockIndex x : d_context.d_prim[row.z])
      row.index[x] = d_context.d_zero;
  const PrimitiveRow& prim = d_context.d_prim[z];
  const KLRow& kl = d_context.d_kl[z];
  for (std::size_t i = 0; i < prim.size(); ++i)
    row.index[prim[i]] = kl[i];
  row.z = z;
}

void Helper::makeLists(BlockIndex y) {
  const klsupport::KLSupport& kls = support();
  const BlockIndex limit = kls.lengthLess(block().length(y));
  const RankFlags D = kls.descentSet(y);
  const klsupport::KLSupport::Counts counts =
      kls.intersection(limit, D, &d_extremalWords, &d_primWords, &d_primRank);
  d_primCount = counts.prim;
  d_extremal.resize(counts.down + 1);
  BlockIndex* out = d_extremal.data();
  bits::forEachBit(d_extremalWords.data(), d_extremalWords.size(),
                   [&out](std::size_t x) { *out++ = static_cast<BlockIndex>(x); });
  *out = y;
}

KLIndex Helper::listedIndex(BlockIndex x, BlockIndex y, const std::vector<KLIndex>& index) const {
  x = d_moves.primitive(x, y);
  if (x == blocks::UndefBlock || x > y)
    return d_context.d_zero;
  if (x == y)
    return d_context.d_one;
  const std::size_t k = x >> 6;
  if (k >= d_primWords.size())
    return d_context.d_zero;
  const std::uint64_t w = d_primWords[k];
  const std::uint64_t bit = std::uint64_t(1) << (x & 63);
  if ((w & bit) == 0)
    return d_context.d_zero;
  return index[d_primRank[k] + bits::bitCount(w & (bit - 1))];
}

// The entries of a row whose hash slot is looked at ahead of its match,
// for the store place in it, and half as far ahead for the coefficients at
// that place: set by hand on split E7, to span one load from memory each.
const std::size_t SlotAhead = 16;

void Helper::writeRow(const PolRow& R, const PrimitiveRow& e, BlockIndex y) {
  const blocks::Block& b = block();
  const klsupport::KLSupport& kls = support();
  d_rowIndex.assign(d_primCount + 1, d_context.d_zero);
  // each primitive entry that is not extremal moves two elements
  d_moves.countMoves(y, 2 * (d_primCount + 1 - e.size()));

  // the hash codes first, the slots they lead to loaded meanwhile
  d_code.resize(e.size());
  for (std::size_t j = 0; j < e.size(); ++j) {
    d_code[j] = KLPolTable::hashCode(R[j]);
    d_polTable.prefetchSlot(d_code[j]);
  }

  // from the largest x down, so that the ascent formula finds its terms:
  // y first (the last entry of both lists), then the primitive set from
  // the top
  const RankFlags Dy = kls.descentSet(y);
  std::size_t j = e.size() - 1;
  d_rowIndex[d_primCount] = match(R[j], d_code[j]);
  std::size_t p = d_primCount;
  const std::uint64_t* extremal = d_extremalWords.data();
  bits::forEachBitDown(d_primWords.data(), d_primWords.size(), [&](std::size_t i) {
    const BlockIndex x = static_cast<BlockIndex>(i);
    --p;
    if ((extremal[i >> 6] >> (i & 63)) & 1) {
      --j;
      if (j >= SlotAhead) {
        d_polTable.prefetchPlace(d_code[j - SlotAhead]);
        d_polTable.prefetchData(d_code[j - SlotAhead / 2]);
      }
      if (!R.isZero(j))
        d_rowIndex[p] = match(R[j], d_code[j]);
      return;
    }
    // x primitive, not extremal: the least such s is an i2 ascent of x
    const std::size_t s = (Dy & ~kls.descentSet(x)).firstBit();
    const blocks::BlockIndexPair& xs = b.cayley(s, x);
    d_rowIndex[p] = sumIndex(listedIndex(xs.first, y, d_rowIndex),
                             listedIndex(xs.second, y, d_rowIndex));
  });
  installRow(y, d_rowIndex);
}

void Helper::openRow(BlockIndex y, const std::vector<KLIndex>& index) {
  const std::size_t count =
      index.size() - std::count(index.begin(), index.end(), d_context.d_zero);
  d_moves.addStoredPairs(count);
  d_context.d_prim[y].reserve(count);
  d_context.d_kl[y].reserve(count);
}

void Helper::installRow(BlockIndex y, const std::vector<KLIndex>& index) {
  installRow(y, d_primWords, index);
}

void Helper::installRow(BlockIndex y, const std::vector<std::uint64_t>& primWords,
                        const std::vector<KLIndex>& index) {
  openRow(y, index);
  PrimitiveRow& prim = d_context.d_prim[y];
  KLRow& kl = d_context.d_kl[y];
  std::size_t p = 0;
  bits::forEachBit(primWords.data(), primWords.size(), [&](std::size_t x) {
    if (index[p] != d_context.d_zero) {
      prim.push_back(static_cast<BlockIndex>(x));
      kl.push_back(index[p]);
    }
    ++p;
  });
  prim.push_back(y);
  kl.push_back(index[p]);
}

// Fills the rows that had no direct recursion, starting from the filled rows of the packet. A step
// through s from a filled z reaches z1, whose row is the recursion through s less the row of z.
// What cannot be reached this way goes to fillThickets.
void Helper::completePacket(BlockIndex y) {
  const blocks::Block& b = block();
  const blocks::KGBIndex xy = b.x(y);
  const BlockIndex first = b.firstOfX(xy);
  const BlockIndex last = b.firstOfX(xy + 1);

  std::vector<BlockIndex> stack;
  std::vector<bool> pending(last - first, false);
  for (BlockIndex z = first; z < last; ++z)
    if (!d_context.d_kl[z].empty())
      stack.push_back(z);
    else
      pending[z - first] = true;

  r2Walk(b, stack, [](BlockIndex) { return true; },
         [&](BlockIndex z, std::size_t s, BlockIndex z1) {
      if (!pending[z1 - first])
        return false;
      // The lists are shared scratch and still belong to the element handled before.
      makeLists(z1);
      recursionRow(d_recursion, d_extremal, z1, s);
      for (std::size_t i = 0; i < d_extremal.size(); ++i)
        try {
          d_recursion.subtract(i, d_context.klPolRef(d_extremal[i], z));
        } catch (error::NumericUnderflow&) {
          throw kl_error::KLError(d_extremal[i], z, LinePacket, d_context);
        }
      // The row has to be stored before the walk goes on from z1, as further steps subtract it.
      writeRow(d_recursion, d_extremal, z1);
      pending[z1 - first] = false;
      return true;
    });

  for (BlockIndex z = first; z < last; ++z)
    if (pending[z - first]) {
      fillThickets(y);
      break;
    }
}

void Helper::fillMuRow(BlockIndex y) {
  const blocks::Block& b = block();
  const klsupport::KLSupport& kls = support();
  const std::size_t l = b.length(y);
  if (l == 0)
    return;
  // gathered in scratch, then stored at its exact size
  MuRow& muRow = d_muRow;
  muRow.first.clear();
  muRow.second.clear();
  const PrimitiveRow& prim = d_context.d_prim[y];
  const KLRow& kl = d_context.d_kl[y];

  // lengths up to l - 3 of the parity of l - 1: the top coefficient of
  // P(x, y) when it has the largest degree allowed
  std::size_t i = 0;
  for (; i + 1 < prim.size() && b.length(prim[i]) + 3 <= l; ++i) {
    const std::size_t lx = b.length(prim[i]);
    if ((l - lx) % 2 == 0)
      continue;
    const KLPolRef p = d_context.d_store.ref(kl[i]);
    const std::size_t d = (l - 1 - lx) / 2;
    if (p.degree() == d) {
      muRow.first.push_back(prim[i]);
      muRow.second.push_back(p[d]);
    }
  }

  // length l - 1. The x with D(y) contained in D(x) are extremal, so those
  // with P(x, y) nonzero are in the primitive row; the others can have mu
  // only when y lies above x through a descent of y.
  d_candidates.clear();
  const RankFlags Dy = kls.descentSet(y);
  for (RankFlags::iterator it = Dy.begin(); it(); ++it) {
    const std::size_t s = *it;
    const blocks::BlockIndexPair& ys = b.cayley(s, y);
    switch (b.descentValue(s, y)) {
      case DescentStatus::ComplexDescent:
        d_candidates.push_back(b.cross(s, y));
        break;
      case DescentStatus::RealTypeI:
      case DescentStatus::RealTypeII:
        d_candidates.push_back(ys.first);
        d_candidates.push_back(ys.second);
        break;
      default:
        break;
    }
  }
  for (; i + 1 < prim.size(); ++i)
    if (b.length(prim[i]) + 1 == l && Dy == (Dy & kls.descentSet(prim[i])))
      d_candidates.push_back(prim[i]);
  std::sort(d_candidates.begin(), d_candidates.end());
  d_candidates.erase(std::unique(d_candidates.begin(), d_candidates.end()),
                     d_candidates.end());

  for (BlockIndex x : d_candidates) {
    if (x == blocks::UndefBlock || b.length(x) + 1 != l)
      continue;
    const MuCoeff mu = lengthOneMu(x, y);
    if (mu != 0) {
      muRow.first.push_back(x);
      muRow.second.push_back(mu);
    }
  }
  d_context.d_mu[y].first.assign(muRow.first.begin(), muRow.first.end());
  d_context.d_mu[y].second.assign(muRow.second.begin(), muRow.second.end());
}

// If y has a descent that is not one of x, the rule for that root decides. Otherwise mu is the
// constant coefficient: at length difference 1 the degree allowed is 0, so it is the whole
// polynomial.
MuCoeff Helper::lengthOneMu(BlockIndex x, BlockIndex y) const {
  const klsupport::KLSupport& kls = support();
  const RankFlags rest = kls.descentSet(y) & ~kls.descentSet(x);
  if (rest.any())
    return lengthOneRule(x, y, rest.firstBit());
  const KLPolRef p = d_context.klPolRef(x, y);
  return p.isZero() ? 0 : p[0];
}

// s must be a descent of y and not of x. Then mu is 1 if y is reached from x by a cross action or
// Cayley transform through s, and 0 if not.
MuCoeff Helper::lengthOneRule(BlockIndex x, BlockIndex y, std::size_t s) const {
  const blocks::Block& b = block();
  const blocks::BlockIndexPair& xs = b.cayley(s, x);
  switch (b.descentValue(s, x)) {
    case DescentStatus::ImaginaryTypeI:
      return xs.first == y ? 1 : 0;
    case DescentStatus::ImaginaryTypeII:
      return xs.first == y || xs.second == y ? 1 : 0;
    case DescentStatus::ComplexAscent:
      return b.cross(s, x) == y ? 1 : 0;
    default:
      return 0;
  }
}

// The sum of mu(x', sz) over the images x' of x through s, read from the filled mu row of the
// shorter sz. It is 64 bits wide so that adding two coefficients does not wrap.
std::uint64_t Helper::muTerm(BlockIndex x, BlockIndex z, std::size_t s) const {
  const blocks::Block& b = block();
  const BlockIndex sz = descentImage(s, z);
  const blocks::BlockIndexPair& xs = b.cayley(s, x);
  switch (b.descentValue(s, x)) {
    case DescentStatus::RealTypeII:
      return d_context.mu(xs.first, sz);
    case DescentStatus::RealTypeI:
      return std::uint64_t(d_context.mu(xs.first, sz)) + d_context.mu(xs.second, sz);
    case DescentStatus::ComplexDescent:
      return d_context.mu(b.cross(s, x), sz);
    default:
      return 0;
  }
}

// Finds mu(x, y) by a search from y through r2 steps until it meets a z where mu(x, z) is known,
// then works back along the path. If none is met, the result is 0.
MuCoeff Helper::type2Mu(BlockIndex x, BlockIndex y) const {
  const blocks::Block& b = block();
  const klsupport::KLSupport& kls = support();
  const std::size_t rank = b.rank();
  const RankFlags Dx = kls.descentSet(x);
  // the root through which each element was reached, rank for y
  std::map<BlockIndex, std::size_t> root;
  root[y] = rank;
  std::vector<BlockIndex> stack(1, y);
  BlockIndex end = blocks::UndefBlock;  // where the search ended
  std::uint64_t value = 0;
  // an element ends the search when mu(x, z) is known there; the r2 steps
  // taken at it before would not matter
  auto known = [&](BlockIndex z) {
    if (z < y) {
      value = d_context.mu(x, z);
      end = z;
      return false;
    }
    const RankFlags Dz = kls.descentSet(z);
    const RankFlags rest = Dz & ~Dx;
    if (rest.any()) {
      value = lengthOneRule(x, z, rest.firstBit());
      end = z;
      return false;
    }
    for (RankFlags::iterator it = Dz.begin(); it(); ++it) {
      const std::size_t s = *it;
      if (!DescentStatus::isDirectRecursion(b.descentValue(s, z)))
        continue;
      const DescentStatus::Value vx = b.descentValue(s, x);
      if (vx == DescentStatus::RealTypeII || vx == DescentStatus::RealTypeI ||
          vx == DescentStatus::ComplexDescent) {
        value = muTerm(x, z, s);
        end = z;
        return false;
      }
    }
    return true;
  };
  r2Walk(b, stack, known, [&](BlockIndex, std::size_t s, BlockIndex z1) {
    if (root.count(z1) != 0)
      return false;
    // Remembering the root is enough to find the way back, since the cross action of s undoes
    // itself.
    root[z1] = s;
    return true;
  });
  if (end == blocks::UndefBlock)
    return 0;
  // back to y: mu(x, z) = t - mu(x, s.z) for the root s through which s.z
  // was reached from z
  for (BlockIndex z = end; z != y;) {
    const std::size_t s = root[z];
    z = b.cross(s, z);
    // With a known value 1 at z and a term 3 for the step, mu at the preceding element is 3 - 1 =
    // 2. The term is taken at the new z, after the cross action.
    value = muTerm(x, z, s) - value;
  }
  return static_cast<MuCoeff>(value);
}

}  // namespace helper
}  // namespace kl
}  // namespace vorel
