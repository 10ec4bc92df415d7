/*
 * Computes the Kazhdan-Lusztig-Vogan polynomials P(x, y) of a block and their mu coefficients, row
 * by row in increasing length of y. KLContext::fill has a Helper work on a copy of the context and
 * swaps it in when done. A recursion through a descent of y yields P at the extremal x from a
 * shorter row, muCorrection subtracts the mu terms, and writeRow derives the other primitive x
 * from larger ones; the mu row of y follows, since longer rows read it. Rows hold indices into one
 * store, where match keeps equal polynomials once; a missing entry means zero.
 */
#include "gkmod/kl.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <unordered_map>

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

// Source lines of the KLV steps whose guarded subtraction can fail; the
// error report names them.
const int LineMuCorrectionOne = 1459;
const int LineMuCorrection = 1475;
const int LineRecursionR1 = 1544;
const int LineRecursionR2 = 1558;
const int LinePacket = 1113;

}  // namespace

// ---------------------------------------------------------------------------
// The store

std::size_t KLStore::coefficientCount() const {
  // The high half of a place word is the size of the polynomial, so the sum needs no look at the
  // chunks.
  std::size_t count = 0;
  for (std::uint64_t w : d_place)
    count += w >> 32;
  return count;
}

// Appends p to the last chunk. A polynomial is not split: when it does not fit, a new chunk is
// opened and the tail of the old one stays unused. The place word has the size in its high 32 bits
// and the position in the low 32, chunk number above ChunkBits; 3 coefficients after a single one
// in the first chunk give 3 << 32 | 1. p must not point into the last chunk, whose data may move
// before p is copied.
void KLStore::push_back(KLPolRef p) {
  const std::size_t chunkSize = std::size_t(1) << ChunkBits;
  if (d_chunk.empty() || d_chunk.back().size() + p.size() > chunkSize) {
    // Another chunk would have a number that no longer fits the low 32 bits of a place. The
    // exception is the one KLContext::fill reports as a memory overflow.
    if (d_chunk.size() == std::size_t(1) << (32 - ChunkBits))
      throw std::bad_alloc();
    d_chunk.emplace_back();
  }
  std::vector<std::uint32_t>& chunk = d_chunk.back();
  if (chunk.capacity() < chunk.size() + p.size())  // doubling, up to the chunk size
    chunk.reserve(std::min(chunkSize, std::max<std::size_t>(2 * chunk.capacity(), 64)));
  // recursionRow sizes its scratch entries by this maximum, so it has to cover each stored
  // polynomial.
  d_maxSize = std::max(d_maxSize, p.size());
  d_place.push_back((std::uint64_t(p.size()) << 32) |
                    (((d_chunk.size() - 1) << ChunkBits) + chunk.size()));
  chunk.insert(chunk.end(), p.data(), p.data() + p.size());
}

// Compares index by index: two stores with the same polynomials in a different order are unequal.
bool KLStore::operator==(const KLStore& other) const {
  if (size() != other.size())
    return false;
  for (KLIndex i = 0; i < size(); ++i)
    if (!(ref(i) == other.ref(i)))
      return false;
  return true;
}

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
  makeRow(list, y, &klsupport::KLSupport::primset);
}

void KLContext::makeExtremalRow(PrimitiveRow& list, BlockIndex y) const {
  makeRow(list, y, &klsupport::KLSupport::downset);
}

// Works on the words of the sets directly, over the elements shorter than
// y only, so that no bit map is built per row.
void KLContext::makeRow(PrimitiveRow& list, BlockIndex y,
                        const bitmap::BitMap& (klsupport::KLSupport::*sets)(std::size_t)
                            const) const {
  // Intersects one set per descent of y: primset gives the primitive elements, downset the
  // extremal ones. Without descents the intersection is empty of conditions and each element
  // shorter than y is listed.
  const klsupport::KLSupport& kls = *d_support;
  const std::size_t limit = kls.lengthLess(kls.block().length(y));
  const RankFlags D = kls.descentSet(y);
  const std::uint64_t* set[RankFlags::size()];
  std::size_t setCount = 0;
  for (RankFlags::iterator it = D.begin(); it(); ++it)
    if (*it < kls.rank())
      set[setCount++] = (kls.*sets)(*it).words().data();

  // the words of the set, counted first so that the list grows once
  const std::size_t wordCount = (limit + 63) >> 6;
  // Word k of the intersection. The last word is cut to the elements below limit: with limit 130
  // there are 3 words and the last keeps its 2 low bits, while limit 128 gives 2 full words and
  // needs no cut.
  auto word = [&](std::size_t k) {
    std::uint64_t w = ~std::uint64_t(0);
    if (k + 1 == wordCount && (limit & 63) != 0)
      w = constants::lMask[limit & 63];
    for (std::size_t j = 0; j < setCount; ++j)
      w &= set[j][k];
    return w;
  };
  std::size_t count = 0;
  for (std::size_t k = 0; k < wordCount; ++k)
    count += bits::bitCount(word(k));
  // Writing starts after what the list already holds, and y, not covered by the words, gets the
  // extra place at the end.
  std::size_t i = list.size();
  list.resize(i + count + 1);
  BlockIndex* out = list.data();
  for (std::size_t k = 0; k < wordCount; ++k)
    for (std::uint64_t w = word(k); w != 0; w &= w - 1)
      out[i++] = static_cast<BlockIndex>((k << 6) + __builtin_ctzll(w));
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

// Sizes the hash table to a power of two at most four fifths full: 204 stored polynomials fit in
// 256 slots, 205 take 512. The block tables need a filled support; when it is not filled yet,
// fill() makes them after filling it.
Helper::Helper(const KLContext& klc) : d_context(klc) {
  std::size_t slots = 256;
  while (slots * 4 < d_context.d_store.size() * 5)
    slots *= 2;
  rehash(slots);
  if (support().state() & klsupport::KLSupport::Filled)
    makeTables();
}

namespace {

// Depends on the size and coefficients alone, so equal polynomials agree. The final shifts bring
// high bits down to the low ones, which are those a slot mask keeps. The full code is returned so
// that it can be masked again after the table has grown.
std::size_t hashCode(KLPolRef p) {
  std::uint64_t h = p.size();
  for (std::size_t i = 0; i < p.size(); ++i)
    h = h * 2105633 + p[i];
  h ^= h >> 29;
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace

// Rebuilds the table from the store. slots must be a power of two, for the mask, and larger than
// the store, or the probing would not end. Stored polynomials are distinct, so a free slot (all
// bits set) is taken without comparing.
void Helper::rehash(std::size_t slots) {
  const KLStore& store = d_context.d_store;
  d_slot.assign(slots, ~KLIndex(0));
  const std::size_t mask = slots - 1;
  for (KLIndex i = 0; i < store.size(); ++i) {
    std::size_t h = hashCode(store.ref(i)) & mask;
    while (d_slot[h] != ~KLIndex(0))
      h = (h + 1) & mask;
    d_slot[h] = i;
  }
}

KLIndex Helper::match(KLPolRef p) { return match(p, hashCode(p)); }

// Returns the index of p, storing it when it is new; code must be hashCode(p). Since equal
// polynomials share an index, a polynomial is zero exactly when its index is d_zero, and rows can
// be handled without reading coefficients.
KLIndex Helper::match(KLPolRef p, std::size_t code) {
  if (p.size() == 1 && p[0] == 1)
    return d_context.d_one;  // the most frequent polynomial, by far
  KLStore& store = d_context.d_store;
  std::size_t mask = d_slot.size() - 1;
  std::size_t h = code & mask;
  for (KLIndex i; (i = d_slot[h]) != ~KLIndex(0); h = (h + 1) & mask)
    if (store.ref(i) == p)
      return i;
  const std::size_t n = store.size();
  // The index with all bits set marks a free slot and cannot be given to a polynomial.
  if (n >= std::size_t(~KLIndex(0)))
    throw std::runtime_error("Hash table overflow");
  // Keeps the table at most four fifths full after the insertion: with 256 slots and n = 204, 205
  // * 5 = 1025 exceeds 1024 and the table doubles. The slot found before belongs to the old mask,
  // so the probing is done again; it needs no comparison, p being known to be absent.
  if ((n + 1) * 5 > d_slot.size() * 4) {
    rehash(2 * d_slot.size());
    mask = d_slot.size() - 1;
    for (h = code & mask; d_slot[h] != ~KLIndex(0);)
      h = (h + 1) & mask;
  }
  store.push_back(p);
  d_slot[h] = static_cast<KLIndex>(n);
  return static_cast<KLIndex>(n);
}

void Helper::makeTables() {
  const blocks::Block& b = block();
  const BlockIndex n = static_cast<BlockIndex>(b.size());
  const klsupport::KLSupport& kls = support();
  const std::size_t rank = b.rank();
  d_step.resize(n);
  d_ascent.assign(n * rank, blocks::UndefBlock);
  for (BlockIndex x = 0; x < n; ++x) {
    // Good ascents in the low 16 bits, length above them, so that primitiveWalk reads both at
    // once. Length 5 with good ascents 0 and 2 gives 5 << 16 | 5.
    d_step[x] = static_cast<std::uint32_t>(kls.goodAscentSet(x).to_ulong() | b.length(x) << 16);
    for (std::size_t s = 0; s < rank; ++s)
      if (b.descentValue(s, x) == DescentStatus::ComplexAscent)
        d_ascent[x * rank + s] = b.cross(s, x);
      else if (b.descentValue(s, x) == DescentStatus::ImaginaryTypeI)
        d_ascent[x * rank + s] = b.cayley(s, x).first;
  }
  d_primTable.clear();
  d_primOf.assign(n, nullptr);
  std::unordered_map<std::uint32_t, std::uint32_t> number;
  d_setOf.resize(n);
  // Numbers the distinct descent sets in order of appearance; emplace leaves a known set with its
  // first number. Primitivity depends on y through its descent set and length, so elements with
  // one number can share a table.
  for (BlockIndex x = 0; x < n; ++x)
    d_setOf[x] = number.emplace(static_cast<std::uint32_t>(kls.descentSet(x).to_ulong()),
                                static_cast<std::uint32_t>(number.size()))
                     .first->second;
  d_setMoves.assign(number.size(), 0);
  std::vector<std::size_t> top(number.size(), 0);
  for (BlockIndex x = 0; x < n; ++x)
    top[d_setOf[x]] = std::max(top[d_setOf[x]], b.length(x));
  d_setRange.resize(number.size());
  // Counts the elements up to the greatest length at which the set occurs, so a table of this
  // range covers each x no longer than some y with that set.
  for (std::size_t i = 0; i < top.size(); ++i)
    d_setRange[i] = kls.lengthLess(top[i] + 1);
  d_tableBytes = 0;
  // spread and muCorrection count on finding these arrays all zero and all NoEntry, and put back
  // what they changed instead of clearing them.
  d_sy.index.assign(n, d_context.d_zero);
  d_groupHead.assign(n, NoEntry);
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

    // The constructor skips these tables while the support is unfilled.
    if (d_primOf.size() != n)
      makeTables();

    const klsupport::KLSupport& kls = support();
    const std::size_t l0 = b.length(0);
    const std::size_t lmax = b.length(n - 1);
    // Nothing is shorter than an element of minimal length, so its row is P(y, y) = 1 and its mu
    // row stays empty.
    for (BlockIndex y = 0; y < kls.lengthLess(l0 + 1); ++y) {
      d_context.d_prim[y].assign(1, y);
      d_context.d_kl[y].assign(1, d_context.d_one);
    }
    progress::Meter meter("KLV rows", n, 16);
    // The order by length is essential: the recursion for y reads the polynomial and mu rows of
    // shorter elements. For one y, fillMuRow reads the row that fillKLRow has just left.
    for (std::size_t l = l0 + 1; l <= lmax; ++l)
      for (BlockIndex y = kls.lengthLess(l); y < kls.lengthLess(l + 1); ++y) {
        meter.step(y);
        fillKLRow(y);
        fillMuRow(y);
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

// Computes P(x, y) for the extremal x in e, which must increase and end in y. The descents of y
// are descents of each such x, s among them, so the switches below have descent cases alone. R is
// final for a direct recursion; completePacket still subtracts a row from it.
void Helper::recursionRow(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s) {
  // Multiplying a stored polynomial by q makes it one coefficient longer, hence the extra place.
  R.reset(e.size(), d_context.d_store.maxSize() + 1);
  const blocks::Block& b = block();
  const BlockIndex sy = descentImage(s, y);
  countMoves(sy, 2 * e.size());
  spread(d_sy, sy);
  const DenseRow& row = d_sy;

  // first the store indices of the terms of each entry, their places
  // loaded meanwhile (and the data of x some entries ahead); then the
  // entries, the coefficients loaded a few entries ahead
  const std::size_t m = e.size() - 1;
  d_terms.resize(3 * m);
  KLIndex* term = d_terms.data();
  const KLStore& store = d_context.d_store;
  const KLIndex zero = d_context.d_zero;
  const KLIndex* rowIndex = row.index.data();
  const BlockIndex* table = d_primOf[sy];
  const BlockIndex range = table != nullptr ? d_setRange[d_setOf[sy]] : 0;
  // The store index of P(x, sy). With the row of sy spread out, a lookup is one move to a
  // primitive element and one array read. Beyond the range of the table, or when there is no
  // table, the move is walked.
  auto index = [&](BlockIndex x) {
    const BlockIndex p = x < range ? table[x] : primitiveWalk(x, sy);
    return p > sy ? zero : rowIndex[p];  // UndefBlock included
  };
  const blocks::BlockIndexPair* cayley = &b.cayley(s, 0);
  const std::size_t xAhead = 8;
  for (std::size_t j = 0; j < m; ++j) {
    if (j + xAhead < m) {
      const BlockIndex xa = e[j + xAhead];
      __builtin_prefetch(&b.descent(xa));
      __builtin_prefetch(cayley + xa);
      if (xa < range)
        __builtin_prefetch(table + xa);
    }
    const BlockIndex x = e[j];
    KLIndex* t = term + 3 * j;
    // Term 0 is P(x, sy) in each case; terms 1 and 2 are the polynomials at the images of x
    // through s, zero where the case has none.
    t[0] = index(x);
    t[1] = t[2] = zero;
    switch (b.descentValue(s, x)) {
      case DescentStatus::ImaginaryCompact:
        break;
      case DescentStatus::ComplexDescent:
        t[1] = index(b.cross(s, x));
        break;
      case DescentStatus::RealTypeII:
        t[1] = index(cayley[x].first);
        t[2] = index(b.cross(s, x));
        break;
      default:  // r1
        t[1] = index(cayley[x].first);
        t[2] = index(cayley[x].second);
        break;
    }
    for (std::size_t i = 0; i < 3; ++i)
      store.prefetch(t[i]);
  }

  const std::size_t ahead = 8;
  for (std::size_t j = 0; j < m; ++j) {
    if (j + ahead < m)
      for (std::size_t i = 0; i < 3; ++i)
        store.prefetchData(term[3 * (j + ahead) + i]);
    const BlockIndex x = e[j];
    const KLIndex* t = term + 3 * j;
    const KLPolRef pxsy = store.ref(t[0]);
    // With P = P(x, sy), the entry is (1 + q) P for compact s, P(sx, sy) + q P for a complex
    // descent, P(x', sy) + q P - P(sx, sy) for real type II, and P(x', sy) + P(x'', sy) + (q - 1)
    // P for real type I. If the three polynomials of the last case are 1, it gives 1 + 1 + q - 1 =
    // 1 + q.
    switch (b.descentValue(s, x)) {
      case DescentStatus::ImaginaryCompact:
        R.assign(j, pxsy);
        R.add(j, pxsy, 1);
        break;
      case DescentStatus::ComplexDescent:
        R.assign(j, store.ref(t[1]));
        R.add(j, pxsy, 1);
        break;
      case DescentStatus::RealTypeII:
        R.assign(j, store.ref(t[1]));
        R.add(j, pxsy, 1);
        try {
          R.subtract(j, store.ref(t[2]));
        } catch (error::NumericUnderflow&) {
          throw kl_error::KLError(x, y, LineRecursionR2, d_context);
        }
        break;
      default:  // r1
        // The subtraction comes last: coefficients cannot be negative, and taking P away before
        // the other terms are in could underflow though the result is not negative.
        R.assign(j, store.ref(t[1]));
        R.add(j, store.ref(t[2]));
        R.add(j, pxsy, 1);
        try {
          R.subtract(j, pxsy);
        } catch (error::NumericUnderflow&) {
          throw kl_error::KLError(x, y, LineRecursionR1, d_context);
        }
        break;
    }
  }
  // The last entry is y itself, to which no formula was applied.
  R.assign(e.size() - 1, KLPolRef(One));
  muCorrection(R, e, y, s);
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

// Subtracts mu(z, sy) q^d P(x, z) from each entry x of R, for the z in the mu row of sy with s as
// a descent. Instead of looking up each pair (x, z), it sorts the x by the primitive element they
// move to and runs through the stored row of z, so zero polynomials cost nothing.
void Helper::muCorrection(PolRow& R, const PrimitiveRow& e, BlockIndex y, std::size_t s) {
  const blocks::Block& b = block();
  const KLContext& klc = d_context;
  const klsupport::KLSupport& kls = support();
  const KLStore& store = klc.d_store;
  const BlockIndex sy = descentImage(s, y);
  const std::size_t a = b.length(y);
  const MuRow& muRow = klc.d_mu[sy];

  // the z of the mu row with s a descent, grouped by descent set: the x of
  // e are made primitive once for each set
  d_muTerms.clear();
  // The set number sits above the position, so sorting groups the z by descent set and keeps them
  // increasing within a group. Set 2 at position 5 becomes 2 << 32 | 5.
  for (std::size_t i = 0; i < muRow.first.size(); ++i)
    if (b.isDescent(s, muRow.first[i]))
      d_muTerms.push_back((std::uint64_t(d_setOf[muRow.first[i]]) << 32) | i);
  std::sort(d_muTerms.begin(), d_muTerms.end());

  for (std::size_t g = 0; g < d_muTerms.size();) {
    const std::uint32_t set = static_cast<std::uint32_t>(d_muTerms[g] >> 32);
    std::size_t last = g;
    while (last < d_muTerms.size() && (d_muTerms[last] >> 32) == set)
      ++last;
    // the longest z of the set (the last, as the mu row increases): the
    // moves for it give those for every z of the set, since an element
    // reached at the length of z or beyond is zero for z unless it is z
    const BlockIndex top = muRow.first[static_cast<std::uint32_t>(d_muTerms[last - 1])];
    // Apart from z itself, P(x, z) is zero unless x is shorter than z, so entries from the length
    // of top on need no list.
    const std::size_t topEnd =
        std::lower_bound(e.begin(), e.end(), kls.lengthLess(b.length(top))) - e.begin();
    countMoves(top, topEnd);

    // the entries j below the length of top linked in lists by the
    // primitive element they move to
    if (d_groupNext.size() < topEnd) {
      d_groupNext.resize(topEnd);
      d_hitIndex.resize(topEnd);
      d_marked.resize((topEnd + 63) >> 6, 0);
    }
    std::uint32_t* next = d_groupNext.data();
    std::uint32_t* head = d_groupHead.data();
    d_touched.clear();
    // Puts j at the front of the list of t. The callers go through j downwards, so a list reads
    // upwards: entries 3 and 7 moving to the same t give head[t] = 3, next[3] = 7, next[7] =
    // NoEntry. An element without a list is noted in d_touched, which allows the heads to be reset
    // cheaply.
    auto link = [&](std::size_t j, BlockIndex t) {
      if (t > top)  // UndefBlock included
        return;
      if (head[t] == NoEntry)
        d_touched.push_back(t);
      next[j] = head[t];
      head[t] = static_cast<std::uint32_t>(j);
    };
    if (const BlockIndex* table = d_primOf[top]) {
      // the table entries loaded some entries ahead: the loads, spread
      // over the block, stall otherwise (the table covers the elements
      // below top)
      const std::size_t tableAhead = 24;
      for (std::size_t j = topEnd; j-- > 0;) {
        if (j >= tableAhead)
          __builtin_prefetch(table + e[j - tableAhead]);
        link(j, table[e[j]]);
      }
    } else {
      for (std::size_t j = topEnd; j-- > 0;)
        link(j, primitiveWalk(e[j], top));
    }

    for (std::size_t k = g; k < last; ++k) {
      const std::size_t i = static_cast<std::uint32_t>(d_muTerms[k]);
      const BlockIndex z = muRow.first[i];
      const MuCoeff mu = muRow.second[i];
      // The division is exact: mu rows hold pairs of odd length difference and sy is one shorter
      // than y. Lengths 9 for y and 5 for z give d = 2, so with mu = 3 and P = 1 + q the term
      // subtracted is 3q^2 + 3q^3.
      const polynomials::Degree d = (a - b.length(z)) / 2;
      const PrimitiveRow& prim = klc.d_prim[z];
      const KLRow& kl = klc.d_kl[z];
      // the stored x of z whose list is not empty, their store places
      // loaded meanwhile; then their lists marked in a bit map over e, the
      // coefficients loaded meanwhile; then the subtractions by increasing
      // entry, so that R is gone through in order
      d_hits.clear();
      const std::size_t headAhead = 16;
      // The last stored element is z itself, whose polynomial is 1; it is left to the steps after
      // the loop.
      for (std::size_t p = 0; p + 1 < prim.size(); ++p) {
        if (p + headAhead < prim.size())
          __builtin_prefetch(head + prim[p + headAhead]);
        const std::uint32_t h = head[prim[p]];
        if (h != NoEntry) {
          d_hits.push_back((std::uint64_t(kl[p]) << 32) | h);
          store.prefetch(kl[p]);
        }
      }
      std::uint64_t* marked = d_marked.data();
      KLIndex* hitIndex = d_hitIndex.data();
      std::size_t lastWord = 0;
      for (std::uint64_t hit : d_hits) {
        const KLIndex k = static_cast<KLIndex>(hit >> 32);
        store.prefetchData(k);
        // An entry j lies in a single list, so its index is set once for this z and a marked bit
        // stands for one subtraction.
        for (std::uint32_t j = static_cast<std::uint32_t>(hit); j != NoEntry; j = next[j]) {
          hitIndex[j] = k;
          marked[j >> 6] |= std::uint64_t(1) << (j & 63);
          lastWord = std::max<std::size_t>(lastWord, j >> 6);
        }
      }
      for (std::size_t w = 0; !d_hits.empty() && w <= lastWord; ++w) {
        for (std::uint64_t bits = marked[w]; bits != 0; bits &= bits - 1) {
          const std::size_t j = (w << 6) + __builtin_ctzll(bits);
          subtractMu(R, j, store.ref(hitIndex[j]), d, mu, e[j], y);
        }
        // The words must be zero again before the next z, which would otherwise repeat these
        // subtractions.
        marked[w] = 0;
      }
      // x moved to z itself (P(x, z) = 1) below the length of z, then z
      // itself when it is in e
      const std::size_t end =
          std::lower_bound(e.begin(), e.begin() + topEnd, kls.lengthLess(b.length(z))) -
          e.begin();
      // When z is an entry shorter than top, it is on its own list, as it has no good ascent in
      // the common descent set. The test j < end leaves it out here, so that the search below
      // subtracts it exactly once, also when z has the length of top and is on no list.
      for (std::uint32_t j = head[z]; j != NoEntry; j = next[j])
        if (j < end)
          subtractMu(R, j, KLPolRef(One), d, mu, e[j], y);
      const PrimitiveRow::const_iterator zpos = std::lower_bound(e.begin() + end, e.end(), z);
      if (zpos != e.end() && *zpos == z)
        subtractMu(R, zpos - e.begin(), KLPolRef(One), d, mu, z, y);
    }
    // Resets the heads used by this group; the next group links the same entries by another
    // descent set.
    for (BlockIndex t : d_touched)
      head[t] = NoEntry;
    g = last;
  }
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


// Follows the least good ascent of x lying in the descent set of y until there is none, the
// polynomial staying the same at each step. Steps lead to longer elements, so the walk ends. D has
// no bits where d_step keeps the length, so D & w sees the ascents alone.
BlockIndex Helper::primitiveWalk(BlockIndex x, BlockIndex y) const {
  const std::uint32_t D = static_cast<std::uint32_t>(support().descentSet(y).to_ulong());
  const std::uint32_t ly = d_step[y] >> 16;
  const std::size_t rank = block().rank();
  for (std::uint32_t w = d_step[x]; (D & w) != 0; w = d_step[x]) {
    const std::uint32_t a = D & w;
    if ((w >> 16) >= ly)
      return blocks::UndefBlock;  // x is not y, which has no good ascent in D
    x = d_ascent[x * rank + bits::firstBit(a)];  // UndefBlock for rn
    if (x == blocks::UndefBlock)
      return x;
  }
  return x;
}

// Filled from the longest element down: the least good ascent in the set
// leads to a longer element, whose entry is known.
void Helper::makePrimitiveTable(BlockIndex y) {
  if (d_primOf[y] != nullptr)
    return;
  const std::size_t n = d_primOf.size();
  const std::size_t range = d_setRange[d_setOf[y]];
  const std::size_t bytes = d_tableBytes + range * sizeof(BlockIndex);
  // Limits the memory of the tables to 16 block-sized arrays or 4 bytes per stored pair, whichever
  // is more. When refused, d_primOf stays null and the users walk instead. d_pairs grows with the
  // rows, so a table refused early can be accepted later.
  if (bytes > std::max<std::size_t>(16 * n * sizeof(BlockIndex), 4 * d_pairs))
    return;
  d_tableBytes = bytes;
  const klsupport::KLSupport& kls = support();
  const std::uint32_t D = static_cast<std::uint32_t>(kls.descentSet(y).to_ulong());
  const std::size_t rank = block().rank();
  std::vector<BlockIndex> table(range);
  for (std::size_t x = range; x-- > 0;) {
    const std::uint32_t a = D & d_step[x];
    if (a == 0) {
      table[x] = static_cast<BlockIndex>(x);
      continue;
    }
    const BlockIndex up = d_ascent[x * rank + bits::firstBit(a)];  // UndefBlock for rn
    // up is longer than x, so its entry is filled. An image beyond the range is longer than every
    // y with this descent set, hence its polynomial is zero.
    table[x] = up >= range ? blocks::UndefBlock : table[up];  // UndefBlock included
  }
  d_primTable.push_back(std::move(table));
  // Moving the vector into d_primTable keeps its buffer, so this pointer and the earlier ones stay
  // valid when more tables are added.
  const BlockIndex* data = d_primTable.back().data();
  for (std::size_t z = 0; z < n; ++z)
    if (d_setOf[z] == d_setOf[y])
      d_primOf[z] = data;
}

// A zero term returns the other index without touching the hash table. Otherwise the sum is made
// in d_sum, outside the store, which match may enlarge.
KLIndex Helper::sumIndex(KLIndex i1, KLIndex i2) {
  if (i1 == d_context.d_zero)
    return i2;
  if (i2 == d_context.d_zero)
    return i1;
  assign(d_sum, polynomial(i1));
  add(d_sum, polynomial(i2));
  return match(d_sum);
}

// Sets the lists for y that recursionRow, listedIndex and writeRow share, so it must be called
// anew for each y. y is shorter than nothing in the words: it comes last in d_extremal and has
// position d_primCount in the primitive order.
void Helper::makeLists(BlockIndex y) {
  const klsupport::KLSupport& kls = support();
  const std::size_t limit = kls.lengthLess(block().length(y));
  const RankFlags D = kls.descentSet(y);
  const std::uint64_t* down[RankFlags::size()];
  const std::uint64_t* prim[RankFlags::size()];
  std::size_t setCount = 0;
  for (RankFlags::iterator it = D.begin(); it(); ++it)
    if (*it < kls.rank()) {
      down[setCount] = kls.downset(*it).words().data();
      prim[setCount++] = kls.primset(*it).words().data();
    }

  // the words of both sets kept and counted, then the extremal ones written
  const std::size_t wordCount = (limit + 63) >> 6;
  d_extremalWords.resize(wordCount);
  d_primWords.resize(wordCount);
  d_primRank.resize(wordCount);
  std::size_t ecount = 0, pcount = 0;
  for (std::size_t k = 0; k < wordCount; ++k) {
    std::uint64_t we = ~std::uint64_t(0);
    if (k + 1 == wordCount && (limit & 63) != 0)
      we = constants::lMask[limit & 63];
    std::uint64_t wp = we;
    for (std::size_t j = 0; j < setCount; ++j) {
      we &= down[j][k];
      wp &= prim[j][k];
    }
    d_extremalWords[k] = we;
    d_primWords[k] = wp;
    // The number of primitive elements before word k, from which listedIndex gets a position
    // without a search.
    d_primRank[k] = static_cast<std::uint32_t>(pcount);
    ecount += bits::bitCount(we);
    pcount += bits::bitCount(wp);
  }
  d_primCount = pcount;
  d_extremal.resize(ecount + 1);
  BlockIndex* out = d_extremal.data();
  std::size_t i = 0;
  for (std::size_t k = 0; k < wordCount; ++k)
    for (std::uint64_t w = d_extremalWords[k]; w != 0; w &= w - 1)
      out[i++] = static_cast<BlockIndex>((k << 6) + __builtin_ctzll(w));
  out[i] = y;
}

// The index of P(x, y) in the row being written, where the entry must already be set. The position
// is the rank of the word plus the number of lower bits in it: if word 0 has bits 1, 4 and 6, then
// x = 6 has position 0 + 2.
KLIndex Helper::listedIndex(BlockIndex x, BlockIndex y, const std::vector<KLIndex>& index) const {
  x = primitive(x, y);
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

// Turns the extremal polynomials in R into the full primitive row of y. Extremal entries are
// matched in the store; the others are sums of two entries at larger x. makeLists must have been
// called for this y.
void Helper::writeRow(const PolRow& R, const PrimitiveRow& e, BlockIndex y) {
  const blocks::Block& b = block();
  const klsupport::KLSupport& kls = support();
  d_rowIndex.assign(d_primCount + 1, d_context.d_zero);
  // each primitive entry that is not extremal moves two elements
  countMoves(y, 2 * (d_primCount + 1 - e.size()));

  // the hash codes first, the slots they lead to loaded meanwhile; then
  // the store places of the slots some entries ahead, and the coefficients
  // at those places half as far ahead
  const std::size_t ahead = 16;
  d_code.resize(e.size());
  for (std::size_t j = 0; j < e.size(); ++j) {
    d_code[j] = hashCode(R[j]);
    // The loads ahead affect speed alone. Should match enlarge the table meanwhile, the kept codes
    // are masked with the new size.
    __builtin_prefetch(&d_slot[d_code[j] & (d_slot.size() - 1)]);
  }

  // from the largest x down, so that the ascent formula finds its terms:
  // y first (the last entry of both lists), then the words of the
  // primitive set from the top
  const RankFlags Dy = kls.descentSet(y);
  std::size_t j = e.size() - 1;
  d_rowIndex[d_primCount] = match(R[j], d_code[j]);
  std::size_t p = d_primCount;
  for (std::size_t k = d_primWords.size(); k-- > 0;)
    for (std::uint64_t w = d_primWords[k]; w != 0;) {
    const unsigned bit = 63 - __builtin_clzll(w);  // the highest
    w ^= std::uint64_t(1) << bit;
    const BlockIndex x = static_cast<BlockIndex>((k << 6) + bit);
    --p;
    if ((d_extremalWords[k] >> bit) & 1) {
      --j;
      if (j >= ahead) {
        const KLIndex i = d_slot[d_code[j - ahead] & (d_slot.size() - 1)];
        if (i != ~KLIndex(0))
          d_context.d_store.prefetch(i);
        const KLIndex h = d_slot[d_code[j - ahead / 2] & (d_slot.size() - 1)];
        if (h != ~KLIndex(0))
          d_context.d_store.prefetchData(h);
      }
      // A zero entry keeps the d_zero that the assign above gave it, without a search.
      if (!R.isZero(j))
        d_rowIndex[p] = match(R[j], d_code[j]);
      continue;
    }
    // x primitive, not extremal: the least such s is an i2 ascent of x
    const std::size_t s = (Dy & ~kls.descentSet(x)).firstBit();
    // P(x, y) is the sum over the two Cayley transforms of x through s. Both are longer than x, so
    // the downward order has set their entries: 1 and 1 + q give 2 + q.
    const blocks::BlockIndexPair& xs = b.cayley(s, x);
    d_rowIndex[p] = sumIndex(listedIndex(xs.first, y, d_rowIndex),
                             listedIndex(xs.second, y, d_rowIndex));
  }
  installRow(y, d_rowIndex);
}

// Stores the nonzero entries in increasing order. index follows the order of the primitive words,
// with y at the end; after the loop p is d_primCount, the position of y. Its entry is 1 and was
// counted, so the reservation is exact.
void Helper::installRow(BlockIndex y, const std::vector<KLIndex>& index) {
  std::size_t count = 0;
  for (KLIndex i : index)
    if (i != d_context.d_zero)
      ++count;
  d_pairs += count;
  PrimitiveRow& prim = d_context.d_prim[y];
  KLRow& kl = d_context.d_kl[y];
  prim.reserve(count);
  kl.reserve(count);
  std::size_t p = 0;
  for (std::size_t k = 0; k < d_primWords.size(); ++k)
    for (std::uint64_t w = d_primWords[k]; w != 0; w &= w - 1, ++p)
      if (index[p] != d_context.d_zero) {
        prim.push_back(static_cast<BlockIndex>((k << 6) + __builtin_ctzll(w)));
        kl.push_back(index[p]);
      }
  prim.push_back(y);
  kl.push_back(index[p]);
}

// The same for an explicit list. It must increase and end in y, because muCorrection passes over
// the last stored element of a row as the one with polynomial 1.
void Helper::installRow(BlockIndex y, const PrimitiveRow& list,
                        const std::vector<KLIndex>& index) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (index[i] != d_context.d_zero)
      ++count;
  d_pairs += count;
  PrimitiveRow& prim = d_context.d_prim[y];
  KLRow& kl = d_context.d_kl[y];
  prim.reserve(count);
  kl.reserve(count);
  for (std::size_t i = 0; i < list.size(); ++i)
    if (index[i] != d_context.d_zero) {
      prim.push_back(list[i]);
      kl.push_back(index[i]);
    }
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

// Collects the x with nonzero mu(x, y) in increasing order. Of P(x, y) it uses the coefficient of
// degree (l(y) - l(x) - 1) / 2, the largest allowed. Needs the polynomial row of y.
void Helper::fillMuRow(BlockIndex y) {
  const blocks::Block& b = block();
  const klsupport::KLSupport& kls = support();
  const std::size_t l = b.length(y);
  if (l == 0)
    return;
  MuRow& muRow = d_context.d_mu[y];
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
    // For l = 8 and lx = 3 the degree is 2, so 1 + 4q^2 gives mu = 4, while 1 + 4q has too small a
    // degree and gives no entry.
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
  // Several descents of y can lead to the same x, which must be entered once. Sorting keeps the mu
  // row increasing, as these x are longer than those entered before; muCorrection relies on that
  // order to find the longest z.
  std::sort(d_candidates.begin(), d_candidates.end());
  d_candidates.erase(std::unique(d_candidates.begin(), d_candidates.end()),
                     d_candidates.end());

  for (BlockIndex x : d_candidates) {
    // Inverse Cayley transforms can be undefined.
    if (x == blocks::UndefBlock || b.length(x) + 1 != l)
      continue;
    const MuCoeff mu = lengthOneMu(x, y);
    if (mu != 0) {
      muRow.first.push_back(x);
      muRow.second.push_back(mu);
    }
  }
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
