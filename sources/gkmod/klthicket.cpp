// The thickets of the KLV computation: elements of one x-packet joined by
// cross actions of r2 descents, none with a direct recursion or reachable
// from a done element, whose rows are computed together entry by entry.
#include <algorithm>
#include <map>

#include "gkmod/klhelper.h"
#include "utilities/bits.h"
#include "utilities/kl_error.h"

namespace vorel {
namespace kl {
namespace helper {

using descents::DescentStatus;

namespace {

const int LineThicketEdge = 1831;

}  // namespace

// Takes every element of the x-packet of y whose row is still empty. The test is made afresh for
// each z, because filling one thicket installs the rows of all its members, which may include
// later z.
void Helper::fillThickets(BlockIndex y) {
  const blocks::Block& b = block();
  const blocks::KGBIndex x = b.x(y);
  for (BlockIndex z = b.firstOfX(x); z < b.firstOfX(x + 1); ++z)
    if (d_context.d_kl[z].empty()) {
      Thicket thicket(*this, z);
      thicket.fill();
    }
}

Thicket::Thicket(Helper& h, BlockIndex y) : d_helper(h) {
  const blocks::Block& b = h.block();
  std::map<BlockIndex, std::vector<Edge> > edges;
  std::vector<BlockIndex> stack(1, y);
  edges[y];
  r2Walk(b, stack, [](BlockIndex) { return true; },
         [&edges](BlockIndex z, std::size_t s, BlockIndex z1) {
           if (edges.count(z1) != 0)
             return false;
           edges[z1].push_back(Edge(z1, z, s));
           edges[z].push_back(Edge(z, z1, s));
           return true;
         });

  d_element.reserve(edges.size());
  d_edges.reserve(edges.size());
  for (auto& entry : edges) {
    d_element.push_back(entry.first);
    d_edges.push_back(std::move(entry.second));
  }
  for (std::vector<Edge>& list : d_edges)
    for (Edge& e : list) {
      e.source = find(d_element, static_cast<BlockIndex>(e.source));
      e.target = find(d_element, static_cast<BlockIndex>(e.target));
    }

  // the extremal rows as lists, the primitive lists as words (they are the
  // longer, and only looked up)
  const klsupport::KLSupport& kls = h.support();
  d_extremal.resize(size());
  d_primitive.resize(size());
  std::vector<std::uint64_t> down;
  for (std::size_t i = 0; i < size(); ++i) {
    const BlockIndex y = d_element[i];
    PrimitiveWords& prim = d_primitive[i];
    const klsupport::KLSupport::Counts counts = kls.intersection(
        kls.lengthLess(b.length(y)), kls.descentSet(y), &down, &prim.words, &prim.before);
    prim.count = counts.prim;
    PrimitiveRow& e = d_extremal[i];
    e.reserve(counts.down + 1);
    bits::forEachBit(down.data(), down.size(),
                     [&e](std::size_t x) { e.push_back(static_cast<BlockIndex>(x)); });
    e.push_back(y);
  }
  PolRow R;
  for (std::vector<Edge>& list : d_edges)
    for (Edge& e : list) {
      h.recursionRow(R, d_extremal[e.target], d_element[e.target], e.s);
      std::size_t count = 0;
      for (std::size_t j = 0; j < R.size(); ++j)
        count += R[j].size();
      e.coefficients.resize(count);
      e.start.resize(R.size() + 1);
      count = 0;
      for (std::size_t j = 0; j < R.size(); ++j) {
        e.start[j] = static_cast<std::uint32_t>(count);
        std::copy(R[j].data(), R[j].data() + R[j].size(), e.coefficients.data() + count);
        count += R[j].size();
      }
      e.start[R.size()] = static_cast<std::uint32_t>(count);
    }
}

// The elements all have the same length, so no element is in a primitive
// list: the x-list is the union of the words.
void Thicket::fillXList() {
  std::vector<std::uint64_t> any;
  for (const PrimitiveWords& prim : d_primitive) {
    if (any.size() < prim.words.size())
      any.resize(prim.words.size(), 0);
    for (std::size_t k = 0; k < prim.words.size(); ++k)
      any[k] |= prim.words[k];
  }
  d_xlist.clear();
  bits::forEachBit(any.data(), any.size(),
                   [this](std::size_t x) { d_xlist.push_back(static_cast<BlockIndex>(x)); });
}

std::size_t Thicket::nonExtremal(BlockIndex x) const {
  const klsupport::KLSupport& kls = d_helper.support();
  const RankFlags Dx = kls.descentSet(x);
  for (std::size_t v = 0; v < size(); ++v)
    if (!Dx.contains(kls.descentSet(d_element[v])))
      return v;
  return size();
}

std::size_t Thicket::primPosition(BlockIndex x, std::size_t v) const {
  const PrimitiveWords& prim = d_primitive[v];
  if (x == d_element[v])
    return prim.count;
  const std::size_t k = x >> 6;
  if (k >= prim.words.size())
    return prim.count + 1;
  const std::uint64_t bit = std::uint64_t(1) << (x & 63);
  if ((prim.words[k] & bit) == 0)
    return prim.count + 1;
  return prim.before[k] + bits::bitCount(prim.words[k] & (bit - 1));
}

KLIndex Thicket::recorded(BlockIndex x, std::size_t v) const {
  const klsupport::KLSupport& kls = d_helper.support();
  const BlockIndex y = d_element[v];
  x = primitiveBelow(kls, x, y);
  if (x == blocks::UndefBlock || x > y)
    return d_helper.context().zeroIndex();
  const std::size_t i = primPosition(x, v);
  return i == primSize(v) ? d_helper.context().zeroIndex() : d_index[v][i];
}

// Handles an x that lacks some descent of the element. As x is primitive there, that generator is
// an i2 ascent, and the entry is the sum of those at the two Cayley images. Both are longer than
// x, so fill has already computed them. Returns false when x is extremal, leaving the entry to
// edgeCompute.
bool Thicket::ascentCompute(BlockIndex x, std::size_t v) {
  const klsupport::KLSupport& kls = d_helper.support();
  const RankFlags rest = kls.descentSet(d_element[v]) & ~kls.descentSet(x);
  if (rest.none())
    return false;
  const std::size_t s = rest.firstBit();  // an i2 ascent of x
  const blocks::BlockIndexPair& xs = d_helper.block().cayley(s, x);
  d_index[v][primPosition(x, v)] =
      d_helper.sumIndex(recorded(xs.first, v), recorded(xs.second, v));
  return true;
}

void Thicket::edgeCompute(BlockIndex x, std::size_t v, const Edge& e) {
  KLPol& p = d_sum;
  const KLPolRef r = e.recursion(find(d_extremal[v], x));
  p.assign(r.data(), r.size());
  try {
    const KLPolRef below = d_helper.polynomial(recorded(x, e.source));
    p.safeSubtract(below.data(), below.size(), 0);
  } catch (error::NumericUnderflow&) {
    throw kl_error::KLError(x, d_element[v], LineThicketEdge, d_helper.context());
  }
  if (!p.isZero())
    d_index[v][primPosition(x, v)] = d_helper.match(p);
}

void Thicket::fill() {
  fillXList();
  const KLIndex zero = d_helper.context().zeroIndex();
  d_index.resize(size());
  for (std::size_t v = 0; v < size(); ++v) {
    d_index[v].assign(primSize(v), zero);
    d_index[v].back() = d_helper.context().oneIndex();
  }

  for (std::size_t i = d_xlist.size(); i-- > 0;) {
    const BlockIndex x = d_xlist[i];
    const std::size_t c = nonExtremal(x);
    if (c == size())
      continue;  // x is extremal for every element: all its polynomials are zero
    for (ThicketIterator it(*this, c); it(); ++it) {
      const std::size_t v = *it;
      if (primPosition(x, v) == primSize(v))
        continue;
      if (!ascentCompute(x, v))
        edgeCompute(x, v, it.edge());
    }
  }

  for (std::size_t v = 0; v < size(); ++v)
    d_helper.installRow(d_element[v], d_primitive[v].words, d_index[v]);
}

ThicketIterator::ThicketIterator(const Thicket& thicket, std::size_t c)
    : d_done(thicket.size()), d_pos(c), d_thicket(thicket) {
  d_stack.push_back(c);
  d_done.insert(c);
  d_current = thicket.edges(c).begin();
  d_currentEnd = thicket.edges(c).end();
}

// Steps to the next unvisited member, leaving d_current on the edge that reached it so fill can
// use that edge. The next call scans it again, finds its target done and moves on. With edges 0-1
// and 0-2 and a start at 0, the order is 0, 1, 2; then the stack runs empty and d_pos becomes 3,
// the size.
ThicketIterator& ThicketIterator::operator++() {
  for (;;) {
    for (; d_current != d_currentEnd; ++d_current) {
      const std::size_t t = d_current->target;
      if (!d_done.isMember(t)) {
        d_done.insert(t);
        d_stack.push_back(t);
        d_pos = t;
        return *this;
      }
    }
    if (d_stack.empty()) {
      d_pos = d_thicket.size();
      return *this;
    }
    const std::size_t p = d_stack.back();
    d_stack.pop_back();
    d_current = d_thicket.edges(p).begin();
    d_currentEnd = d_thicket.edges(p).end();
  }
}

}  // namespace helper
}  // namespace kl
}  // namespace vorel
