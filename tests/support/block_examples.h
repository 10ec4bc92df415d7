// Blocks built directly for the tests of the block and KLV units, with
// independent checks: the block of a complex group (its Weyl group, acted on
// from both sides), the blocks of rank one worked out by hand, products of
// blocks, the dual block (statuses exchanged, lengths reversed), and the
// KLV inversion formula between a block and its dual.
#ifndef VOREL_TESTS_SUPPORT_BLOCK_EXAMPLES_H
#define VOREL_TESTS_SUPPORT_BLOCK_EXAMPLES_H

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <tuple>
#include <vector>

#include "gkmod/blocks.h"
#include "gkmod/descents.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "gkmod/wgraph.h"
#include "structure/lietype.h"
#include "structure/weyl.h"
#include "utilities/matrix.h"

namespace vorel {
namespace examples {

using blocks::BlockData;
using blocks::BlockIndex;
using blocks::BlockIndexPair;
using blocks::UndefBlock;
typedef descents::DescentStatus DS;

// The Cartan matrix of a simple type (Bourbaki numbering from 0).
inline matrix::Matrix<int> cartanMatrix(char type, std::size_t rank) {
  return lietype::SimpleLieType(type, rank).Cartan_matrix();
}

// The elements of W sorted by length (then by their mixed-radix number).
inline std::vector<weyl::WeylElt> weylElements(const weyl::WeylGroup& W) {
  std::vector<weyl::WeylElt> result;
  const unsigned long order = W.order().toUlong();
  for (unsigned long a = 0; a < order; ++a)
    result.push_back(W.toWeylElt(a));
  std::stable_sort(result.begin(), result.end(),
                   [&W](const weyl::WeylElt& u, const weyl::WeylElt& v) {
                     return W.length(u) < W.length(v);
                   });
  return result;
}

// The block of the complex group of W: one element per w (elements lists
// all of W, in the order of the block), rank 2n. Generator s < n acts by s.w, generator n + s by w.s;
// a generator is C- at w when it lowers the length, C+ otherwise. Its KLV
// polynomials are the Kazhdan-Lusztig polynomials of W.
inline BlockData weylBlock(const weyl::WeylGroup& W, const std::vector<weyl::WeylElt>& elements) {
  const std::size_t n = W.rank();
  const std::size_t N = elements.size();
  std::vector<BlockIndex> number(N);  // by the mixed-radix number, below the order
  for (BlockIndex z = 0; z < N; ++z)
    number[W.toUlong(elements[z])] = z;

  BlockData d;
  d.rank = 2 * n;
  d.xsize = d.ysize = N;
  d.cross.assign(2 * n, std::vector<BlockIndex>(N));
  d.cayley.assign(2 * n, std::vector<BlockIndexPair>(N, BlockIndexPair(UndefBlock, UndefBlock)));
  d.status.resize(N);
  for (BlockIndex z = 0; z < N; ++z) {
    d.x.push_back(z);
    d.y.push_back(z);
    d.length.push_back(W.length(elements[z]));
    for (std::size_t s = 0; s < n; ++s) {
      weyl::WeylElt left = elements[z];
      const int leftChange = W.leftMult(left, static_cast<weyl::Generator>(s));
      d.cross[s][z] = number[W.toUlong(left)];
      d.status[z].set(s, leftChange < 0 ? DS::ComplexDescent : DS::ComplexAscent);
      weyl::WeylElt right = elements[z];
      const int rightChange = W.mult(right, static_cast<weyl::Generator>(s));
      d.cross[n + s][z] = number[W.toUlong(right)];
      d.status[z].set(n + s, rightChange < 0 ? DS::ComplexDescent : DS::ComplexAscent);
    }
  }
  return d;
}

// Polynomials with signed coefficients for the independent computations.
typedef std::vector<long long> IntPol;

inline void normalize(IntPol& p) {
  while (!p.empty() && p.back() == 0)
    p.pop_back();
}
inline IntPol toIntPol(const kl::KLPol& p) {
  return IntPol(p.coefficients().begin(), p.coefficients().end());
}
// p += c q^d r.
inline void addTo(IntPol& p, const IntPol& r, std::size_t d, long long c) {
  if (p.size() < r.size() + d)
    p.resize(r.size() + d, 0);
  for (std::size_t i = 0; i < r.size(); ++i)
    p[i + d] += c * r[i];
  normalize(p);
}
inline IntPol product(const IntPol& a, const IntPol& b) {
  if (a.empty() || b.empty())
    return IntPol();
  IntPol p(a.size() + b.size() - 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i)
    for (std::size_t j = 0; j < b.size(); ++j)
      p[i + j] += a[i] * b[j];
  normalize(p);
  return p;
}

// The Kazhdan-Lusztig polynomials P[x][y] of W by the textbook recursion
// through left descents, over the given numbering of the elements:
// P_{x,y} = q^(1-c) P_{sx,sy} + q^c P_{x,sy}
//           - sum over z with sz < z of mu(z,sy) q^((l(y)-l(z))/2) P_{x,z},
// c = 1 when sx < x, 0 otherwise.
inline std::vector<std::vector<IntPol> > classicalKL(const weyl::WeylGroup& W,
                                                    const std::vector<weyl::WeylElt>& elements) {
  const std::size_t N = elements.size();
  std::map<unsigned long, std::size_t> number;
  for (std::size_t z = 0; z < N; ++z)
    number[W.toUlong(elements[z])] = z;
  std::vector<std::size_t> length(N);
  std::vector<std::vector<std::size_t> > left(W.rank(), std::vector<std::size_t>(N));
  for (std::size_t z = 0; z < N; ++z) {
    length[z] = W.length(elements[z]);
    for (std::size_t s = 0; s < W.rank(); ++s) {
      weyl::WeylElt v = elements[z];
      W.leftMult(v, static_cast<weyl::Generator>(s));
      left[s][z] = number[W.toUlong(v)];
    }
  }
  std::vector<std::vector<IntPol> > P(N, std::vector<IntPol>(N));
  for (std::size_t y = 0; y < N; ++y) {
    if (length[y] == 0) {
      P[y][y] = IntPol(1, 1);
      continue;
    }
    std::size_t s = 0;
    while (length[left[s][y]] > length[y])
      ++s;
    const std::size_t sy = left[s][y];
    std::vector<std::pair<std::size_t, long long> > muList;
    for (std::size_t z = 0; z < N; ++z) {
      if (z == sy || length[z] >= length[sy] || (length[sy] - length[z]) % 2 == 0)
        continue;
      if (length[left[s][z]] > length[z])
        continue;
      const std::size_t d = (length[sy] - length[z] - 1) / 2;
      if (P[z][sy].size() == d + 1)
        muList.push_back(std::make_pair(z, P[z][sy][d]));
    }
    for (std::size_t x = 0; x < N; ++x) {
      const std::size_t sx = left[s][x];
      const std::size_t c = length[sx] < length[x] ? 1 : 0;
      IntPol p;
      addTo(p, P[sx][sy], 1 - c, 1);
      addTo(p, P[x][sy], c, 1);
      for (const auto& zm : muList)
        addTo(p, P[x][zm.first], (length[y] - length[zm.first]) / 2, -zm.second);
      P[x][y] = p;
    }
  }
  return P;
}

// The blocks of rank one, worked out by hand.
// SL(2,R) with the split dual form: two elements of length 0 (i1, swapped
// by the cross action, Cayley transform 2) and one of length 1 (r1).
inline BlockData sl2SplitBlock() {
  BlockData d;
  d.rank = 1;
  d.xsize = 3;
  d.ysize = 2;
  d.x = {0, 1, 2};
  d.y = {1, 1, 0};
  d.length = {0, 0, 1};
  d.status.resize(3);
  d.status[0].set(0, DS::ImaginaryTypeI);
  d.status[1].set(0, DS::ImaginaryTypeI);
  d.status[2].set(0, DS::RealTypeI);
  d.cross = {{1, 0, 2}};
  d.cayley = {{BlockIndexPair(2, UndefBlock), BlockIndexPair(2, UndefBlock), BlockIndexPair(0, 1)}};
  return d;
}

// PGL(2,R) with the dual form SL(2,R): one element of length 0 (i2, both
// elements of length 1 as Cayley transforms) and two of length 1 (r2,
// swapped by the cross action).
inline BlockData pgl2SplitBlock() {
  BlockData d;
  d.rank = 1;
  d.xsize = 2;
  d.ysize = 3;
  d.x = {0, 1, 1};
  d.y = {2, 0, 1};
  d.length = {0, 1, 1};
  d.status.resize(3);
  d.status[0].set(0, DS::ImaginaryTypeII);
  d.status[1].set(0, DS::RealTypeII);
  d.status[2].set(0, DS::RealTypeII);
  d.cross = {{0, 2, 1}};
  d.cayley = {{BlockIndexPair(1, 2), BlockIndexPair(0, UndefBlock), BlockIndexPair(0, UndefBlock)}};
  return d;
}

// A block of one element with the given status (ic for the compact form,
// rn for the split form against the compact dual form) and length.
inline BlockData singleBlock(DS::Value v, std::size_t length) {
  BlockData d;
  d.rank = 1;
  d.xsize = d.ysize = 1;
  d.x = {0};
  d.y = {0};
  d.length = {length};
  d.status.resize(1);
  d.status[0].set(0, v);
  d.cross = {{0}};
  d.cayley = {{BlockIndexPair(UndefBlock, UndefBlock)}};
  return d;
}

inline BlockIndex mapped(const std::vector<BlockIndex>& m, BlockIndex z) {
  return z == UndefBlock ? UndefBlock : m[z];
}

// Renumbers a block given element by element (tables over the old
// numbers): elements sorted by (length, x, y), x relabelled by first
// appearance; newNumber receives the new number of each old element.
inline BlockData renumber(const BlockData& old, std::vector<BlockIndex>& newNumber) {
  const std::size_t N = old.x.size();
  std::vector<BlockIndex> order(N);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&old](BlockIndex a, BlockIndex b) {
    return std::make_tuple(old.length[a], old.x[a], old.y[a]) <
           std::make_tuple(old.length[b], old.x[b], old.y[b]);
  });
  newNumber.assign(N, 0);
  for (BlockIndex i = 0; i < N; ++i)
    newNumber[order[i]] = i;

  BlockData d;
  d.rank = old.rank;
  d.ysize = old.ysize;
  std::map<std::size_t, std::size_t> xLabel;
  d.cross.assign(d.rank, std::vector<BlockIndex>(N));
  d.cayley.assign(d.rank, std::vector<BlockIndexPair>(N));
  for (BlockIndex i = 0; i < N; ++i) {
    const BlockIndex z = order[i];
    if (xLabel.count(old.x[z]) == 0) {
      const std::size_t label = xLabel.size();
      xLabel[old.x[z]] = label;
    }
    d.x.push_back(xLabel[old.x[z]]);
    d.y.push_back(old.y[z]);
    d.length.push_back(old.length[z]);
    d.status.push_back(old.status[z]);
    for (std::size_t s = 0; s < d.rank; ++s) {
      d.cross[s][i] = newNumber[old.cross[s][z]];
      d.cayley[s][i] = BlockIndexPair(mapped(newNumber, old.cayley[s][z].first),
                                      mapped(newNumber, old.cayley[s][z].second));
    }
  }
  d.xsize = xLabel.size();
  return d;
}

// The tables of a block, read back element by element.
inline BlockData tables(const blocks::Block& b) {
  BlockData d;
  d.rank = b.rank();
  d.xsize = b.xsize();
  d.ysize = b.ysize();
  d.cross.assign(b.rank(), std::vector<BlockIndex>(b.size()));
  d.cayley.assign(b.rank(), std::vector<BlockIndexPair>(b.size()));
  for (BlockIndex z = 0; z < b.size(); ++z) {
    d.x.push_back(b.x(z));
    d.y.push_back(b.y(z));
    d.length.push_back(b.length(z));
    d.status.push_back(b.descent(z));
    for (std::size_t s = 0; s < b.rank(); ++s) {
      d.cross[s][z] = b.cross(s, z);
      d.cayley[s][z] = b.cayley(s, z);
    }
  }
  return d;
}

// The product of two blocks: pairs (a, b), the roots of a first; lengths
// add. number[a * |B| + b] receives the number of (a, b).
inline BlockData productBlock(const blocks::Block& A, const blocks::Block& B,
                              std::vector<BlockIndex>& number) {
  const std::size_t nA = A.size(), nB = B.size();
  BlockData d;
  d.rank = A.rank() + B.rank();
  d.ysize = A.ysize() * B.ysize();
  d.cross.assign(d.rank, std::vector<BlockIndex>(nA * nB));
  d.cayley.assign(d.rank, std::vector<BlockIndexPair>(nA * nB));
  auto pairOf = [nB](BlockIndex a, BlockIndex b) {
    return a == UndefBlock || b == UndefBlock ? UndefBlock : static_cast<BlockIndex>(a * nB + b);
  };
  for (BlockIndex a = 0; a < nA; ++a)
    for (BlockIndex b = 0; b < nB; ++b) {
      const BlockIndex z = pairOf(a, b);
      d.x.push_back(A.x(a) * B.xsize() + B.x(b));
      d.y.push_back(A.y(a) * B.ysize() + B.y(b));
      d.length.push_back(A.length(a) + B.length(b));
      DS status;
      for (std::size_t s = 0; s < A.rank(); ++s) {
        status.set(s, A.descentValue(s, a));
        d.cross[s][z] = pairOf(A.cross(s, a), b);
        d.cayley[s][z] = BlockIndexPair(pairOf(A.cayley(s, a).first, b),
                                        pairOf(A.cayley(s, a).second, b));
      }
      for (std::size_t t = 0; t < B.rank(); ++t) {
        const std::size_t s = A.rank() + t;
        status.set(s, B.descentValue(t, b));
        d.cross[s][z] = pairOf(a, B.cross(t, b));
        d.cayley[s][z] = BlockIndexPair(pairOf(a, B.cayley(t, b).first),
                                        pairOf(a, B.cayley(t, b).second));
      }
      d.status.push_back(status);
    }
  std::vector<BlockIndex> renumbered;
  BlockData result = renumber(d, renumbered);
  number = renumbered;
  return result;
}

// The status of the dual block at the same root.
inline DS::Value dualValue(DS::Value v) {
  switch (v) {
    case DS::ComplexAscent: return DS::ComplexDescent;
    case DS::ComplexDescent: return DS::ComplexAscent;
    case DS::RealNonparity: return DS::ImaginaryCompact;
    case DS::ImaginaryCompact: return DS::RealNonparity;
    case DS::ImaginaryTypeI: return DS::RealTypeII;
    case DS::RealTypeII: return DS::ImaginaryTypeI;
    case DS::ImaginaryTypeII: return DS::RealTypeI;
    default: return DS::ImaginaryTypeII;  // r1
  }
}

// The dual block: the roles of x and y exchanged, lengths reversed,
// statuses dual (C+ and C-, i1 and r2, i2 and r1, ic and rn), the same cross
// actions and Cayley pairs. dualMap receives the dual number of each element.
inline BlockData dualBlock(const blocks::Block& b, std::vector<BlockIndex>& dualMap) {
  BlockData d = tables(b);
  const std::size_t top = b.size() == 0 ? 0 : b.length(b.size() - 1);
  std::swap(d.x, d.y);
  std::swap(d.xsize, d.ysize);
  for (BlockIndex z = 0; z < b.size(); ++z) {
    d.length[z] = top - d.length[z];
    for (std::size_t s = 0; s < b.rank(); ++s)
      d.status[z].set(s, dualValue(d.status[z][s]));
  }
  return renumber(d, dualMap);
}

// The KLV inversion formula: for x and y with l(x) < l(y), the alternating
// sum over z of (-1)^(l(z) - l(x)) P(x, z) P'(D(y), D(z)) vanishes (P' the
// polynomials of the dual block, D the map to it). Returns "" or the first
// failing pair.
inline std::string inversionFailure(const kl::KLContext& klc, const kl::KLContext& dklc,
                                    const std::vector<BlockIndex>& D) {
  const blocks::Block& b = klc.block();
  const std::size_t N = b.size();
  std::vector<std::vector<IntPol> > P(N, std::vector<IntPol>(N)), Q(N, std::vector<IntPol>(N));
  for (BlockIndex x = 0; x < N; ++x)
    for (BlockIndex y = 0; y < N; ++y) {
      P[x][y] = toIntPol(klc.klPol(x, y));
      Q[x][y] = toIntPol(dklc.klPol(D[x], D[y]));
    }
  for (BlockIndex x = 0; x < N; ++x)
    for (BlockIndex y = 0; y < N; ++y) {
      if (b.length(y) <= b.length(x))
        continue;
      IntPol sum;
      for (BlockIndex z = 0; z < N; ++z) {
        if (P[x][z].empty() || Q[y][z].empty())
          continue;
        const long long sign = (b.length(z) + b.length(x)) % 2 == 0 ? 1 : -1;
        addTo(sum, product(P[x][z], Q[y][z]), 0, sign);
      }
      if (!sum.empty())
        return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
    }
  return "";
}

// A block with its KL support and its filled KL context.
struct Computed {
  std::unique_ptr<blocks::Block> block;
  std::unique_ptr<klsupport::KLSupport> support;
  std::unique_ptr<kl::KLContext> context;
  explicit Computed(std::unique_ptr<blocks::Block> b)
      : block(std::move(b)),
        support(new klsupport::KLSupport(*block)),
        context(new kl::KLContext(*support)) {
    context->fill();
  }
  explicit Computed(blocks::BlockData data)
      : Computed(std::make_unique<blocks::Block>(std::move(data))) {}
  // The W-graph of the block.
  wgraph::WGraph graph() const {
    wgraph::WGraph wg(block->rank());
    kl::wGraph(wg, *context);
    return wg;
  }
};

}  // namespace examples
}  // namespace vorel

#endif
