#include "gkmod/kl.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <new>

#include "utilities/error.h"
#include "utilities/kl_error.h"

namespace vorel {
namespace kl {

using descents::DescentStatus;

const KLPol Zero;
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
  std::size_t count = 0;
  for (std::uint16_t n : d_size)
    count += n;
  return count;
}

void KLStore::push_back(KLPolRef p) {
  const std::size_t chunkSize = std::size_t(1) << ChunkBits;
  if (d_chunk.empty() || d_chunk.back().size() + p.size() > chunkSize) {
    if (d_chunk.size() == std::size_t(1) << (32 - ChunkBits))
      throw std::bad_alloc();
    d_chunk.emplace_back();
  }
  std::vector<std::uint32_t>& chunk = d_chunk.back();
  if (chunk.capacity() < chunk.size() + p.size())  // doubling, up to the chunk size
    chunk.reserve(std::min(chunkSize, std::max<std::size_t>(2 * chunk.capacity(), 64)));
  d_position.push_back(static_cast<std::uint32_t>(((d_chunk.size() - 1) << ChunkBits) +
                                                  chunk.size()));
  d_size.push_back(static_cast<std::uint16_t>(p.size()));
  chunk.insert(chunk.end(), p.data(), p.data() + p.size());
}

void KLStore::swap(KLStore& other) {
  d_chunk.swap(other.d_chunk);
  d_position.swap(other.d_position);
  d_size.swap(other.d_size);
}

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
  d_store.push_back(KLPolRef(Zero));
  d_store.push_back(KLPolRef(One));
}

KLContext::KLContext(const KLContext& other)
    : d_state(other.d_state),
      d_support(other.d_support),
      d_prim(other.d_prim),
      d_kl(other.d_kl),
      d_mu(other.d_mu),
      d_store(other.d_store),
      d_zero(other.d_zero),
      d_one(other.d_one) {}

KLContext& KLContext::operator=(const KLContext& other) {
  if (this == &other)
    return *this;
  // release first, so that the old and the new rows are not held together
  std::vector<PrimitiveRow>().swap(d_prim);
  std::vector<KLRow>().swap(d_kl);
  std::vector<MuRow>().swap(d_mu);
  KLStore().swap(d_store);
  d_state = other.d_state;
  d_support = other.d_support;
  d_prim = other.d_prim;
  d_kl = other.d_kl;
  d_mu = other.d_mu;
  d_store = other.d_store;
  d_zero = other.d_zero;
  d_one = other.d_one;
  return *this;
}

void KLContext::swap(KLContext& other) {
  std::swap(d_state, other.d_state);
  std::swap(d_support, other.d_support);
  d_prim.swap(other.d_prim);
  d_kl.swap(other.d_kl);
  d_mu.swap(other.d_mu);
  d_store.swap(other.d_store);
  std::swap(d_zero, other.d_zero);
  std::swap(d_one, other.d_one);
}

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

MuCoeff KLContext::mu(BlockIndex x, BlockIndex y) const {
  const MuRow& row = d_mu[y];
  const std::size_t i = helper::find(row.first, x);
  return i == row.first.size() ? 0 : row.second[i];
}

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
  std::size_t i = list.size();
  list.resize(i + count + 1);
  BlockIndex* out = list.data();
  for (std::size_t k = 0; k < wordCount; ++k)
    for (std::uint64_t w = word(k); w != 0; w &= w - 1)
      out[i++] = static_cast<BlockIndex>((k << 6) + bits::firstBit(w));
  out[i] = y;
}

// ---------------------------------------------------------------------------
// Helpers of the computation

namespace helper {

std::size_t firstAscent(const DescentStatus& dx, const DescentStatus& dy, std::size_t rank) {
  for (std::size_t s = 0; s < rank; ++s)
    if (DescentStatus::isDescent(dy[s]) && !DescentStatus::isDescent(dx[s]))
      return s;
  return rank;
}

std::size_t goodAscent(const DescentStatus& dx, const DescentStatus& dy, std::size_t rank) {
  for (std::size_t s = 0; s < rank; ++s)
    if (DescentStatus::isDescent(dy[s]) && !DescentStatus::isDescent(dx[s]) &&
        dx[s] != DescentStatus::ImaginaryTypeII)
      return s;
  return rank;
}

Helper::Helper(const KLContext& klc) : d_context(klc) {
  std::size_t slots = 256;
  while (slots * 4 < d_context.d_store.size() * 5)
    slots *= 2;
  rehash(slots);
  if (support().state() & klsupport::KLSupport::Filled)
    makeTables();
}

namespace {

std::size_t hashCode(KLPolRef p) {
  std::uint64_t h = p.size();
  for (std::size_t i = 0; i < p.size(); ++i)
    h = h * 2105633 + p[i];
  h ^= h >> 29;
  h *= 0x9E3779B97F4A7C15ull;
  return static_cast<std::size_t>(h ^ (h >> 32));
}

}  // namespace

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
  if (n >= std::size_t(~KLIndex(0)))
    throw std::runtime_error("Hash table overflow");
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
  d_goodAscent.resize(n);
  d_length.resize(n);
  d_ascent.assign(n * rank, blocks::UndefBlock);
  for (BlockIndex x = 0; x < n; ++x) {
    d_goodAscent[x] = static_cast<std::uint32_t>(kls.goodAscentSet(x).to_ulong());
    d_length[x] = static_cast<std::uint32_t>(b.length(x));
    for (std::size_t s = 0; s < rank; ++s)
      if (b.descentValue(s, x) == DescentStatus::ComplexAscent)
        d_ascent[x * rank + s] = b.cross(s, x);
      else if (b.descentValue(s, x) == DescentStatus::ImaginaryTypeI)
        d_ascent[x * rank + s] = b.cayley(s, x).first;
  }
  d_primTable.clear();
  d_primOf.assign(n, nullptr);
  d_sy.index.assign(n, d_context.d_zero);
  d_z.index.assign(n, d_context.d_zero);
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

    if (d_primOf.size() != n)
      makeTables();

    const klsupport::KLSupport& kls = support();
    const std::size_t l0 = b.length(0);
    const std::size_t lmax = b.length(n - 1);
    for (BlockIndex y = 0; y < kls.lengthLess(l0 + 1); ++y) {
      d_context.d_prim[y].assign(1, y);
      d_context.d_kl[y].assign(1, d_context.d_one);
    }
    for (std::size_t l = l0 + 1; l <= lmax; ++l)
      for (BlockIndex y = kls.lengthLess(l); y < kls.lengthLess(l + 1); ++y) {
        makePrimitiveTable(y);
        fillKLRow(y);
        fillMuRow(y);
      }
  } catch (kl_error::KLError& e) {
    e("error: negative coefficient in k-l construction");
  }
}

BlockIndex Helper::descentImage(std::size_t s, BlockIndex y) const {
  const blocks::Block& b = block();
  if (b.descentValue(s, y) == DescentStatus::ComplexDescent)
    return b.cross(s, y);
  return b.cayley(s, y).first;
}

void Helper::fillKLRow(BlockIndex y) {
  if (!d_context.d_kl[y].empty())
    return;
  const blocks::Block& b = block();
  const blocks::KGBIndex x = b.x(y);
  bool pending = false;
  for (BlockIndex z = b.firstOfX(x); z < b.firstOfX(x + 1); ++z) {
    const std::size_t s = b.firstStrictGoodDescent(z);
    if (s < b.rank())
      directRecursion(z, s);
    else
      pending = true;
  }
  if (pending)
    completePacket(y);
}

void Helper::directRecursion(BlockIndex y, std::size_t s) {
  d_extremal.clear();
  d_context.makeExtremalRow(d_extremal, y);
  recursionRow(d_recursion, d_extremal, y, s);
  writeRow(d_recursion, d_extremal, y);
}

void Helper::recursionRow(std::vector<KLPol>& R, const PrimitiveRow& e, BlockIndex y,
                          std::size_t s) {
  if (R.size() < e.size())
    R.resize(e.size());
  const blocks::Block& b = block();
  const BlockIndex sy = descentImage(s, y);
  spread(d_sy, sy);
  const DenseRow& row = d_sy;

  for (std::size_t j = 0; j + 1 < e.size(); ++j) {
    const BlockIndex x = e[j];
    KLPol& p = R[j];
    const KLPolRef pxsy = densePol(row, x);
    switch (b.descentValue(s, x)) {
      case DescentStatus::ImaginaryCompact:
        assign(p, pxsy);
        add(p, pxsy, 1);
        break;
      case DescentStatus::ComplexDescent:
        assign(p, densePol(row, b.cross(s, x)));
        add(p, pxsy, 1);
        break;
      case DescentStatus::RealTypeII:
        assign(p, densePol(row, b.cayley(s, x).first));
        add(p, pxsy, 1);
        try {
          subtract(p, densePol(row, b.cross(s, x)));
        } catch (error::NumericUnderflow&) {
          throw kl_error::KLError(x, y, LineRecursionR2, d_context);
        }
        break;
      default: {  // r1
        const blocks::BlockIndexPair& xs = b.cayley(s, x);
        assign(p, densePol(row, xs.first));
        add(p, densePol(row, xs.second));
        add(p, pxsy, 1);
        try {
          subtract(p, pxsy);
        } catch (error::NumericUnderflow&) {
          throw kl_error::KLError(x, y, LineRecursionR1, d_context);
        }
        break;
      }
    }
  }
  R[e.size() - 1] = One;
  muCorrection(R, e, y, s);
}

// R -= mu q^d P, a negative coefficient reported for (x, y).
void Helper::subtractMu(KLPol& R, KLPolRef P, polynomials::Degree d, MuCoeff mu,
                        BlockIndex x, BlockIndex y) {
  try {
    if (mu == 1)
      R.safeSubtract(P.data(), P.size(), d);
    else
      R.safeSubtract(P.data(), P.size(), d, mu);
  } catch (error::NumericUnderflow&) {
    throw kl_error::KLError(x, y, mu == 1 ? LineMuCorrectionOne : LineMuCorrection, d_context);
  }
}

void Helper::muCorrection(std::vector<KLPol>& R, const PrimitiveRow& e, BlockIndex y,
                          std::size_t s) {
  const blocks::Block& b = block();
  const KLContext& klc = d_context;
  const klsupport::KLSupport& kls = support();
  const BlockIndex sy = descentImage(s, y);
  const std::size_t a = b.length(y);
  const MuRow& muRow = klc.d_mu[sy];

  for (std::size_t i = 0; i < muRow.first.size(); ++i) {
    const BlockIndex z = muRow.first[i];
    if (!b.isDescent(s, z))
      continue;
    const MuCoeff mu = muRow.second[i];
    const std::size_t lz = b.length(z);
    const polynomials::Degree d = (a - lz) / 2;
    spread(d_z, z);
    // below the length of z; at that length only z itself has P(., z) nonzero
    const std::size_t end =
        std::lower_bound(e.begin(), e.end(), kls.lengthLess(lz)) - e.begin();
    const KLIndex* index = d_z.index.data();
    if (const BlockIndex* prim = d_primOf[z]) {
      for (std::size_t j = 0; j < end; ++j) {
        const BlockIndex x = prim[e[j]];  // UndefBlock is above z
        if (x > z)
          continue;
        const KLIndex k = index[x];
        if (k != klc.d_zero)
          subtractMu(R[j], klc.d_store.ref(k), d, mu, e[j], y);
      }
    } else {
      for (std::size_t j = 0; j < end; ++j) {
        const BlockIndex x = primitiveWalk(e[j], z);
        if (x > z)
          continue;
        const KLIndex k = index[x];
        if (k != klc.d_zero)
          subtractMu(R[j], klc.d_store.ref(k), d, mu, e[j], y);
      }
    }
    const PrimitiveRow::const_iterator zpos = std::lower_bound(e.begin() + end, e.end(), z);
    if (zpos != e.end() && *zpos == z)
      subtractMu(R[zpos - e.begin()], KLPolRef(One), d, mu, z, y);
  }
}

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


BlockIndex Helper::primitiveWalk(BlockIndex x, BlockIndex y) const {
  const std::uint32_t D = static_cast<std::uint32_t>(support().descentSet(y).to_ulong());
  const std::uint32_t ly = d_length[y];
  const std::size_t rank = block().rank();
  for (std::uint32_t a = D & d_goodAscent[x]; a != 0; a = D & d_goodAscent[x]) {
    if (d_length[x] >= ly)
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
  const std::size_t bytes = (d_primTable.size() + 1) * n * sizeof(BlockIndex);
  if (bytes > std::max<std::size_t>(64 * n * sizeof(BlockIndex), 4 * d_pairs))
    return;
  const klsupport::KLSupport& kls = support();
  const std::uint32_t D = static_cast<std::uint32_t>(kls.descentSet(y).to_ulong());
  const std::size_t rank = block().rank();
  std::vector<BlockIndex> table(n);
  for (std::size_t x = n; x-- > 0;) {
    const std::uint32_t a = D & d_goodAscent[x];
    if (a == 0) {
      table[x] = static_cast<BlockIndex>(x);
      continue;
    }
    const BlockIndex up = d_ascent[x * rank + bits::firstBit(a)];  // UndefBlock for rn
    table[x] = up == blocks::UndefBlock ? up : table[up];
  }
  d_primTable.push_back(std::move(table));
  const BlockIndex* data = d_primTable.back().data();
  for (std::size_t z = 0; z < n; ++z)
    if (kls.descentSet(z).to_ulong() == D)
      d_primOf[z] = data;
}

KLIndex Helper::recordedIndex(BlockIndex x, BlockIndex y, const PrimitiveRow& list,
                              const std::vector<KLIndex>& index) const {
  x = primitive(x, y);
  if (x == blocks::UndefBlock || x > y)
    return d_context.d_zero;
  if (x == y)
    return d_context.d_one;
  const std::size_t i = find(list, x);
  return i == list.size() ? d_context.d_zero : index[i];
}

KLIndex Helper::sumIndex(KLIndex i1, KLIndex i2) {
  if (i1 == d_context.d_zero)
    return i2;
  if (i2 == d_context.d_zero)
    return i1;
  assign(d_sum, polynomial(i1));
  add(d_sum, polynomial(i2));
  return match(d_sum);
}

void Helper::writeRow(const std::vector<KLPol>& R, const PrimitiveRow& e, BlockIndex y) {
  const blocks::Block& b = block();
  const klsupport::KLSupport& kls = support();
  PrimitiveRow& P = d_primList;
  P.clear();
  d_context.makePrimitiveRow(P, y);
  d_rowIndex.assign(P.size(), d_context.d_zero);

  // the hash codes first, the slots they lead to loaded meanwhile; then
  // the store places of the slots a few entries ahead
  const std::size_t ahead = 8;
  d_code.resize(e.size());
  for (std::size_t j = 0; j < e.size(); ++j) {
    d_code[j] = hashCode(KLPolRef(R[j]));
    __builtin_prefetch(&d_slot[d_code[j] & (d_slot.size() - 1)]);
  }

  // from the largest x down, so that the ascent formula finds its terms
  const RankFlags Dy = kls.descentSet(y);
  std::size_t j = e.size();
  for (std::size_t p = P.size(); p-- > 0;) {
    const BlockIndex x = P[p];
    if (j > 0 && e[j - 1] == x) {
      --j;
      if (j >= ahead) {
        const KLIndex i = d_slot[d_code[j - ahead] & (d_slot.size() - 1)];
        if (i != ~KLIndex(0))
          d_context.d_store.prefetch(i);
      }
      if (!R[j].isZero())
        d_rowIndex[p] = match(KLPolRef(R[j]), d_code[j]);
      continue;
    }
    // x primitive, not extremal: the least such s is an i2 ascent of x
    const std::size_t s = (Dy & ~kls.descentSet(x)).firstBit();
    const blocks::BlockIndexPair& xs = b.cayley(s, x);
    d_rowIndex[p] = sumIndex(recordedIndex(xs.first, y, P, d_rowIndex),
                             recordedIndex(xs.second, y, P, d_rowIndex));
  }
  installRow(y, P, d_rowIndex);
}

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

  while (!stack.empty()) {
    const BlockIndex z = stack.back();
    stack.pop_back();
    for (std::size_t s = 0; s < b.rank(); ++s) {
      if (b.descentValue(s, z) != DescentStatus::RealTypeII)
        continue;
      const BlockIndex z1 = b.cross(s, z);
      if (!pending[z1 - first])
        continue;
      d_extremal.clear();
      d_context.makeExtremalRow(d_extremal, z1);
      recursionRow(d_recursion, d_extremal, z1, s);
      for (std::size_t i = 0; i < d_extremal.size(); ++i)
        try {
          subtract(d_recursion[i], d_context.klPolRef(d_extremal[i], z));
        } catch (error::NumericUnderflow&) {
          throw kl_error::KLError(d_extremal[i], z, LinePacket, d_context);
        }
      writeRow(d_recursion, d_extremal, z1);
      pending[z1 - first] = false;
      stack.push_back(z1);
    }
  }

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
}

MuCoeff Helper::lengthOneMu(BlockIndex x, BlockIndex y) const {
  const klsupport::KLSupport& kls = support();
  const RankFlags rest = kls.descentSet(y) & ~kls.descentSet(x);
  if (rest.any())
    return lengthOneRule(x, y, rest.firstBit());
  const KLPolRef p = d_context.klPolRef(x, y);
  return p.isZero() ? 0 : p[0];
}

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
  while (!stack.empty() && end == blocks::UndefBlock) {
    const BlockIndex z = stack.back();
    stack.pop_back();
    if (z < y) {
      value = d_context.mu(x, z);
      end = z;
      break;
    }
    const RankFlags Dz = kls.descentSet(z);
    const RankFlags rest = Dz & ~Dx;
    if (rest.any()) {
      value = lengthOneRule(x, z, rest.firstBit());
      end = z;
      break;
    }
    for (RankFlags::iterator it = Dz.begin(); it(); ++it) {
      const std::size_t s = *it;
      const DescentStatus::Value v = b.descentValue(s, z);
      if (v == DescentStatus::RealTypeII) {
        const BlockIndex z1 = b.cross(s, z);
        if (root.count(z1) == 0) {
          root[z1] = s;
          stack.push_back(z1);
        }
      } else if (DescentStatus::isDirectRecursion(v)) {
        const DescentStatus::Value vx = b.descentValue(s, x);
        if (vx == DescentStatus::RealTypeII || vx == DescentStatus::RealTypeI ||
            vx == DescentStatus::ComplexDescent) {
          value = muTerm(x, z, s);
          end = z;
          break;
        }
      }
    }
  }
  if (end == blocks::UndefBlock)
    return 0;
  // back to y: mu(x, z) = t - mu(x, s.z) for the root s through which s.z
  // was reached from z
  for (BlockIndex z = end; z != y;) {
    const std::size_t s = root[z];
    z = b.cross(s, z);
    value = muTerm(x, z, s) - value;
  }
  return static_cast<MuCoeff>(value);
}

}  // namespace helper
}  // namespace kl
}  // namespace vorel
