/*
 * Generates a root system from its Cartan matrix, places it in a lattice, and answers questions
 * about roots, reflections and Weyl group words. Construction fills positive roots, coroots and
 * reflection permutations in that order, each step reading the tables of the earlier ones, with
 * the link table carrying the simple reflections between them. A root datum gets its Cartan matrix
 * by pairing its simple roots and coroots, then expands the resulting coordinates into lattice
 * vectors. Queries on root numbers mostly use the permutations, while the matrix and word
 * functions work on lattice vectors and use 2rho to identify Weyl group elements.
 */
#include "structure/rootdata.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "structure/dynkin.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace rootdata {

namespace {

// Marks a link entry that is not filled yet: an ascent keeps this value until the higher root it
// leads to is processed.
const std::size_t Undefined = ~std::size_t(0);

int height(const Byte_vector& v) {
  int h = 0;
  for (signed char x : v)
    h += x;
  return h;
}

// The order of the list of positive roots: by height, then root_compare.
bool listOrder(const Byte_vector& a, const Byte_vector& b) {
  const int ha = height(a), hb = height(b);
  if (ha != hb)
    return ha < hb;
  return RootSystem::root_compare()(a, b);
}

}  // namespace

bool RootSystem::root_compare::operator()(const Byte_vector& a, const Byte_vector& b) const {
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i])
      return a[i] < b[i];
  return false;
}

// Both searches need a sequence sorted by listOrder. During construction d_info holds a prefix of
// the roots, already sorted because levels are processed by height and each level is ordered by
// root_compare. A vector that is no positive root, such as zero or one with mixed signs, gives the
// current size of d_info.
std::size_t RootSystem::lookupPositive(const Byte_vector& v) const {
  if (d_byCoordinates.empty()) {
    std::vector<root_info>::const_iterator it =
        std::lower_bound(d_info.begin(), d_info.end(), v,
                         [](const root_info& x, const Byte_vector& y) { return listOrder(x.root, y); });
    if (it != d_info.end() && it->root == v)
      return it - d_info.begin();
    return d_info.size();
  }
  std::vector<std::size_t>::const_iterator it = std::lower_bound(
      d_byCoordinates.begin(), d_byCoordinates.end(), v,
      [this](std::size_t x, const Byte_vector& y) { return listOrder(d_info[x].root, y); });
  if (it != d_byCoordinates.end() && d_info[*it].root == v)
    return *it;
  return d_info.size();
}

RootSystem::RootSystem(const matrix::Matrix<int>& M)
    : d_rank(M.numRows()), d_Cmat(d_rank * d_rank) {
  const std::size_t r = d_rank;
  for (std::size_t i = 0; i < r; ++i)
    for (std::size_t j = 0; j < r; ++j)
      d_Cmat[i * r + j] = static_cast<signed char>(M(i, j));
  // Without simple roots the tables stay empty and numRoots() is 0.
  if (r == 0)
    return;

  std::vector<std::vector<std::size_t> > link;
  fillPositiveRoots(link);
  fillCoroots(link);
  fillSimpleReflections(link);
  fillReflections(link);
}

void RootSystem::fillPositiveRoots(std::vector<std::vector<std::size_t> >& link) {
  // 1. Positive roots, level by level; link[i][k] is the positive root
  // s_k(root i), or i itself when s_k fixes it or it is alpha_k.
  const std::size_t r = d_rank;
  // The set merges a root reached from several lower ones, and its order fixes the numbering
  // within a height.
  typedef std::set<Byte_vector, root_compare> Level;
  // One slot per height. Finite types fit: the highest root of E8 has height 29, and rank 8 gives
  // 34 slots.
  std::vector<Level> level(4 * r + 2);
  for (std::size_t i = 0; i < r; ++i) {
    Byte_vector e(r);
    e[i] = 1;
    level[1].insert(e);
  }
  // The heights of positive roots have no gaps, so the first empty level ends the search.
  for (std::size_t h = 1; h < level.size() && !level[h].empty(); ++h) {
    for (const Byte_vector& b : level[h]) {
      const std::size_t index = d_info.size();
      d_info.push_back(root_info(b));
      link.push_back(std::vector<std::size_t>(r, Undefined));
      for (std::size_t k = 0; k < r; ++k) {
        int c = 0;  // <b, alpha_k coroot>
        for (std::size_t i = 0; i < r; ++i)
          c += cartan(i, k) * b[i];
        if (c == 0) {
          link[index][k] = index;
        } else if (c < 0) {
          // s_k(b) is higher than b by -c, so it is queued, and its link is filled when that level
          // is reached. With cartan(0, 1) = -2 and cartan(1, 0) = -1, root (1,0) queues (1,2) at
          // height 3 and (0,1) queues (1,1) at height 2; the final order is (1,0), (0,1), (1,1),
          // (1,2).
          d_info[index].ascents.set(k);
          Byte_vector v = b;
          v[k] = static_cast<signed char>(v[k] - c);
          if (h - c >= level.size())
            level.resize(h - c + 1);
          level[h - c].insert(v);
        } else {
          d_info[index].descents.set(k);
          // A simple root pairs positively only with its own coroot, so b is alpha_k here. Its
          // reflection is negative and has no positive index.
          if (h == 1) {
            link[index][k] = index;
          } else {
            // s_k(b) is lower, so it is already among the positive roots
            Byte_vector v = b;
            v[k] = static_cast<signed char>(v[k] - c);
            const std::size_t j = lookupPositive(v);
            link[index][k] = j;
            // Completes the entry left open when root j found k to be an ascent.
            link[j][k] = index;
          }
        }
      }
    }
    level[h].clear();
  }
}

void RootSystem::fillCoroots(const std::vector<std::vector<std::size_t> >& link) {
  // 2. Coroots: s_d applied to the coroot of the lower root s_d(root).
  const std::size_t r = d_rank;
  const std::size_t p = d_info.size();
  for (std::size_t i = 0; i < r; ++i)
    d_info[i].dual[i] = 1;
  // A non-simple positive root has a descent d, and q is lower, so its coroot is ready. In the
  // rank 2 example of fillPositiveRoots, root (1,1) has d = 0 and q = (0,1); the pairing is -2, so
  // the coroot is (2,1).
  for (std::size_t i = r; i < p; ++i) {
    const std::size_t d = d_info[i].descents.firstBit();
    const std::size_t q = link[i][d];
    d_info[i].dual = d_info[q].dual;
    int pairing = 0;  // <alpha_d, coroot of q>
    for (std::size_t l = 0; l < r; ++l)
      pairing += cartan(d, l) * d_info[q].dual[l];
    d_info[i].dual[d] = static_cast<signed char>(d_info[i].dual[d] - pairing);
  }
}

void RootSystem::fillSimpleReflections(const std::vector<std::vector<std::size_t> >& link) {
  // 3. Reflections in the simple roots.
  const std::size_t r = d_rank;
  const std::size_t p = d_info.size();
  d_perm.assign(p, setutils::Permutation(2 * p));
  for (std::size_t l = 0; l < r; ++l) {
    setutils::Permutation& perm = d_perm[l];
    // A simple reflection negates its own root and permutes the other positive roots, so link
    // supplies those images and the negatives follow by mirroring n to 2p-1-n.
    for (std::size_t m = 0; m < p; ++m) {
      if (m == l) {
        perm[p + l] = p - 1 - l;
        perm[p - 1 - l] = p + l;
      } else {
        const std::size_t e = link[m][l];
        perm[p + m] = p + e;
        perm[p - 1 - m] = p - 1 - e;
      }
    }
  }
}

void RootSystem::fillReflections(const std::vector<std::vector<std::size_t> >& link) {
  // 4. Reflections in the other positive roots: s_d s_q s_d.
  const std::size_t r = d_rank;
  const std::size_t p = d_info.size();
  // Root i is s_d(root q), so its reflection is s_q conjugated by s_d. The loop must run upwards:
  // q < i, so the permutation of q is already complete.
  for (std::size_t i = r; i < p; ++i) {
    const std::size_t d = d_info[i].descents.firstBit();
    const setutils::Permutation& sd = d_perm[d];
    const setutils::Permutation& sq = d_perm[link[i][d]];
    setutils::Permutation& perm = d_perm[i];
    for (std::size_t n = 0; n < 2 * p; ++n)
      perm[n] = sd[sq[sd[n]]];
  }
}

// With a symmetric Cartan matrix the root and coroot coordinates agree, so nothing is exchanged
// and d_info stays sorted. Descents and ascents carry over because <root, alpha_k coroot> and
// <alpha_k, coroot of root> have the same sign.
RootSystem::RootSystem(const RootSystem& rs, tags::DualTag)
    : d_rank(rs.d_rank), d_Cmat(rs.d_Cmat), d_info(rs.d_info), d_perm(rs.d_perm) {
  bool changed = false;
  for (std::size_t i = 0; i < d_rank; ++i)
    for (std::size_t j = 0; j < d_rank; ++j) {
      d_Cmat[i * d_rank + j] = rs.d_Cmat[j * d_rank + i];
      changed = changed || d_Cmat[i * d_rank + j] != rs.d_Cmat[i * d_rank + j];
    }
  if (changed) {
    for (root_info& info : d_info)
      info.root.swap(info.dual);
    // the coroot coordinates are not in list order: index them for lookups
    d_byCoordinates.resize(d_info.size());
    for (std::size_t i = 0; i < d_info.size(); ++i)
      d_byCoordinates[i] = i;
    // In the rank 2 example of fillPositiveRoots the coroots of roots 0 to 3 are (1,0), (0,1),
    // (2,1), (1,1), so the sorted index is 0, 1, 3, 2.
    std::sort(d_byCoordinates.begin(), d_byCoordinates.end(),
              [this](std::size_t a, std::size_t b) {
                return listOrder(d_info[a].root, d_info[b].root);
              });
  }
}

RootList RootSystem::simpleRootList() const {
  RootList result(d_rank);
  for (std::size_t i = 0; i < d_rank; ++i)
    result[i] = simpleRootNumber(i);
  return result;
}

RootSet RootSystem::posRootSet() const {
  RootSet result(numRoots());
  result.fill(numPosRoots(), numRoots());
  return result;
}

LatticeElt RootSystem::root_expr(RootNbr n) const {
  const Byte_vector& v = d_info[abs(n)].root;
  LatticeElt result(v.begin(), v.end());
  if (!isPositiveRoot(n))
    result = -result;
  return result;
}

LatticeElt RootSystem::coroot_expr(RootNbr n) const {
  const Byte_vector& v = d_info[abs(n)].dual;
  LatticeElt result(v.begin(), v.end());
  if (!isPositiveRoot(n))
    result = -result;
  return result;
}

int RootSystem::bracket(RootNbr a, RootNbr b) const {
  // The reflection in a fixes b exactly when the pairing is zero, so one look-up settles the
  // orthogonal case without the double sum.
  if (rootReflection(a)[b] == b)
    return 0;
  const Byte_vector& x = d_info[abs(a)].root;
  const Byte_vector& y = d_info[abs(b)].dual;
  int sum = 0;
  for (std::size_t i = 0; i < d_rank; ++i) {
    if (x[i] == 0)
      continue;
    int row = 0;
    for (std::size_t j = 0; j < d_rank; ++j)
      row += cartan(i, j) * y[j];
    sum += x[i] * row;
  }
  // The sum used the positive representatives. One negative argument flips its sign, two cancel.
  return isPositiveRoot(a) == isPositiveRoot(b) ? sum : -sum;
}

matrix::Matrix<int> RootSystem::cartanMatrix() const {
  matrix::Matrix<int> result(d_rank, d_rank);
  for (std::size_t i = 0; i < d_rank; ++i)
    for (std::size_t j = 0; j < d_rank; ++j)
      result(i, j) = cartan(i, j);
  return result;
}

matrix::Matrix<int> RootSystem::cartanMatrix(const RootList& l) const {
  matrix::Matrix<int> result(l.size(), l.size());
  for (std::size_t i = 0; i < l.size(); ++i)
    for (std::size_t j = 0; j < l.size(); ++j)
      result(i, j) = bracket(l[i], l[j]);
  return result;
}

lietype::LieType RootSystem::Lie_type(const RootList& l) const {
  return dynkin::Lie_type(cartanMatrix(l));
}

bool RootSystem::sumIsRoot(RootNbr a, RootNbr b, RootNbr& c) const {
  const Byte_vector& x = d_info[abs(a)].root;
  const Byte_vector& y = d_info[abs(b)].root;
  Byte_vector v(d_rank);
  bool positive;
  if (isPositiveRoot(a) == isPositiveRoot(b)) {
    for (std::size_t i = 0; i < d_rank; ++i)
      v[i] = static_cast<signed char>(x[i] + y[i]);
    positive = isPositiveRoot(a);
  } else {
    // If the difference is a root up to sign, its nonzero coordinates share one sign, so the last
    // differing coordinate tells which operand to subtract from. The sum then has the sign of that
    // larger operand. A difference with mixed signs is no root and fails the look-up whichever way
    // it is taken.
    const bool xLarger = !root_compare()(x, y);  // x when they are equal
    const Byte_vector& L = xLarger ? x : y;
    const Byte_vector& S = xLarger ? y : x;
    for (std::size_t i = 0; i < d_rank; ++i)
      v[i] = static_cast<signed char>(L[i] - S[i]);
    positive = isPositiveRoot(xLarger ? a : b);
  }
  // For a = b the vector is twice a root and for a = -b it is zero; neither is found.
  const std::size_t k = lookupPositive(v);
  if (k == numPosRoots())
    return false;
  c = positive ? numPosRoots() + k : numPosRoots() - 1 - k;
  return true;
}

weyl::WeylWord RootSystem::reflectionWord(RootNbr n) const {
  RootNbr t = isPositiveRoot(n) ? n : minusRoot(n);
  weyl::WeylWord down;
  // A descent of a non-simple positive root leads to a lower positive root, so the loop reaches a
  // simple one. In the rank 2 example of fillPositiveRoots, (1,2) has descent 1 leading to (1,0),
  // which gives the word 1 0 1.
  while (!isSimpleRoot(t)) {
    const std::size_t b = firstDescent(t);
    down.push_back(static_cast<unsigned char>(b));
    t = simpleReflected(t, b);
  }
  weyl::WeylWord result(down);
  result.push_back(static_cast<unsigned char>(simpleRootIndex(t)));
  result.insert(result.end(), down.rbegin(), down.rend());
  return result;
}

RootList RootSystem::high_roots() const {
  RootList result;
  for (std::size_t i = numPosRoots(); i-- > 0;) {
    // An ascent k means that adding alpha_k gives a root. Having no ascents is not enough: in the
    // rank 2 example of fillPositiveRoots, (1,1) has none, yet adding alpha_1 gives (1,2).
    if (d_info[i].ascents.any())
      continue;
    // a dominant root is highest when no simple root can be added to it (in
    // B, C, F and G the highest short root is dominant too)
    bool highest = true;
    for (std::size_t k = 0; k < d_rank && highest; ++k) {
      Byte_vector v = d_info[i].root;
      ++v[k];
      highest = lookupPositive(v) == numPosRoots();
    }
    if (highest)
      result.push_back(numPosRoots() + i);
  }
  return result;
}

setutils::Permutation RootSystem::extend_to_roots(const RootList& images) const {
  const std::size_t p = numPosRoots();
  setutils::Permutation result(2 * p);
  for (std::size_t i = 0; i < d_rank; ++i)
    result[p + i] = images[i];
  // For the map w being extended, w s_d is the reflection in w(alpha_d) following w, so the image
  // of root i is the image of the lower root reflected in images[d]. Increasing i ensures that
  // result[lower] is already set.
  for (std::size_t i = d_rank; i < p; ++i) {
    const std::size_t d = d_info[i].descents.firstBit();
    const RootNbr lower = d_perm[d][p + i];  // s_d(root), a lower positive root
    result[p + i] = reflected(result[lower], images[d]);
  }
  for (std::size_t n = 0; n < p; ++n)
    result[n] = 2 * p - 1 - result[2 * p - 1 - n];
  return result;
}

// pi must preserve the Cartan matrix, since the extension assumes that the images pair with each
// other as the simple roots do.
setutils::Permutation RootSystem::root_permutation(const setutils::Permutation& pi) const {
  RootList images(d_rank);
  for (std::size_t i = 0; i < d_rank; ++i)
    images[i] = simpleRootNumber(pi[i]);
  return extend_to_roots(images);
}

RootList RootSystem::simpleBasis(RootSet S) const {
  S.clear(0, numPosRoots());
  RootSet candidates = S;
  // A non-simple c has a simple root b of the subsystem with positive pairing, and subtracting a
  // multiple of b lowers its number. With p = 4 and all roots of the rank 2 example of
  // fillPositiveRoots, b = 4 drops 6 (reflected to 5) and b = 5 drops 7 (reflected to 4), leaving
  // 4 and 5.
  for (RootSet::iterator b = candidates.begin(); b(); ++b)
    for (RootSet::iterator c = S.begin(); c(); ++c)
      if (*c != *b && reflected(*c, *b) < *c)
        candidates.remove(*c);
  RootList result;
  for (RootSet::iterator it = candidates.begin(); it(); ++it)
    result.push_back(*it);
  return result;
}

// With e = d + c, the reflection of e in c is d - c when d and c are orthogonal, so two orthogonal
// short roots become two long ones. In the rank 2 example of fillPositiveRoots, {5, 6} has the sum
// 7, whose reflection in 5 is 4, and the result is {4, 7}.
RootSet RootSystem::long_orthogonalize(const RootSet& S) const {
  RootSet R = S;
  const std::size_t capacity = R.capacity();
  for (std::size_t d = R.front(); d < capacity;) {
    // front() is read again for each d because a reflected sum may have been inserted below the
    // earlier members.
    for (std::size_t c = R.front(); c < d; ++c) {
      if (!R.isMember(c))
        continue;
      RootNbr e;
      if (sumIsRoot(d, c, e)) {
        R.insert(e);
        R.insert(reflected(e, c));
        R.remove(d);
        R.remove(c);
        break;
      }
    }
    do  // the next member of R in its current state
      ++d;
    while (d < capacity && !R.isMember(d));
  }
  return R;
}

RootSet makeOrthogonal(const RootSet& A, const RootSet& B, const RootSystem& rs) {
  RootSet result(B.capacity());
  for (RootSet::iterator b = B.begin(); b(); ++b) {
    if (A.isMember(*b))
      continue;
    bool orthogonal = true;
    // The reflection in b fixes a exactly when the two are orthogonal. An empty A lets every root
    // of B through.
    for (RootSet::iterator a = A.begin(); a() && orthogonal; ++a)
      orthogonal = rs.reflected(*a, *b) == *a;
    if (orthogonal)
      result.insert(*b);
  }
  return result;
}

namespace {

// The Cartan matrix of a pre-root datum: entry (i, j) = <a_i, c_j>.
matrix::Matrix<int> pairingMatrix(const prerootdata::PreRootDatum& prd) {
  const std::size_t r = prd.semisimple_rank();
  matrix::Matrix<int> C(r, r);
  for (std::size_t i = 0; i < r; ++i)
    for (std::size_t j = 0; j < r; ++j)
      C(i, j) = prd.roots()[i].scalarProduct(prd.coroots()[j]);
  return C;
}

// Whether every invariant factor of the lattice spanned by the vectors is 1.
bool spansDirectSummand(const WeightList& vectors, std::size_t n) {
  if (vectors.empty())
    return true;
  WeightList basis = matrix::standard_basis<int>(n);
  std::vector<int> invf;
  // The span is a direct summand when the quotient lattice has no torsion, that is, when the
  // factors are all 1. In rank 1 with root (2) and coroot (1), the root gives factor 2 and the
  // coroot 1, so the datum is simply connected but not adjoint.
  smithnormal::smithNormal(invf, basis.begin(), LatticeMatrix(vectors));
  for (int f : invf)
    if (f != 1)
      return false;
  return true;
}

}  // namespace

// The base class is built first, so numRoots() is valid when the lists are sized. This class's
// d_rank is the lattice rank, distinct from the base's member of the same name; the number of
// simple roots comes from semisimpleRank().
RootDatum::RootDatum(const prerootdata::PreRootDatum& prd)
    : RootSystem(pairingMatrix(prd)),
      d_rank(prd.rank()),
      d_roots(numRoots()),
      d_coroots(numRoots()),
      d_2rho(prd.rank(), 0),
      d_dual2rho(prd.rank(), 0),
      d_denom(0),
      d_status(0) {
  const std::size_t r = semisimpleRank();
  const std::size_t p = numPosRoots();
  LatticeMatrix R(prd.roots());
  LatticeMatrix Rdual(prd.coroots());
  if (r == 0) {  // an n x 0 matrix: apply gives zero vectors of length n
    R.resize(d_rank, 0);
    Rdual.resize(d_rank, 0);
  }

  for (std::size_t m = p; m < 2 * p; ++m) {
    d_roots[m] = R.apply(root_expr(m));
    d_coroots[m] = Rdual.apply(coroot_expr(m));
    d_2rho += d_roots[m];
    d_dual2rho += d_coroots[m];
    d_roots[2 * p - 1 - m] = -d_roots[m];
    d_coroots[2 * p - 1 - m] = -d_coroots[m];
  }

  LatticeMatrix A = cartanMatrix();
  // A becomes the inverse Cartan matrix scaled by d_denom to stay integral. Its rows are the
  // coefficients of the weights on the simple roots, hence the transpose, and its columns those of
  // the coweights on the simple coroots. For the Cartan matrix (2), d_denom is 2 and the weight
  // numerator is the simple root itself.
  A.invert(d_denom);
  matrix::columnVectors(d_weights, R * A.transposed());
  matrix::columnVectors(d_coweights, Rdual * A);
  if (r == 0) {
    d_weights.clear();
    d_coweights.clear();
  }

  // When r equals the lattice rank, only zero is orthogonal to all roots or coroots, so both bases
  // stay empty.
  if (r < d_rank) {
    d_coradicalBasis = lattice::perp(d_coroots, d_rank);
    d_radicalBasis = lattice::perp(d_roots, d_rank);
  }
  fillStatus();
}

RootDatum::RootDatum(const RootDatum& rd, tags::DualTag)
    : RootSystem(rd, tags::DualTag()),
      d_rank(rd.d_rank),
      d_roots(rd.d_coroots),
      d_coroots(rd.d_roots),
      d_weights(rd.d_coweights),
      d_coweights(rd.d_weights),
      d_radicalBasis(rd.d_coradicalBasis),
      d_coradicalBasis(rd.d_radicalBasis),
      d_2rho(rd.d_dual2rho),
      d_dual2rho(rd.d_2rho),
      d_denom(rd.d_denom),
      d_status(0) {
  // Computed afresh instead of copied, because adjoint and simply connected change places in the
  // dual.
  fillStatus();
}

void RootDatum::fillStatus() {
  const std::size_t r = semisimpleRank();
  const WeightList simpleRoots(d_roots.begin() + numPosRoots(), d_roots.begin() + numPosRoots() + r);
  const WeightList simpleCoroots(d_coroots.begin() + numPosRoots(),
                                 d_coroots.begin() + numPosRoots() + r);
  const unsigned long adjoint = 1ul << IsAdjoint, simplyConnected = 1ul << IsSimplyConnected;
  d_status = spansDirectSummand(simpleRoots, d_rank) ? d_status | adjoint : d_status & ~adjoint;
  d_status = spansDirectSummand(simpleCoroots, d_rank) ? d_status | simplyConnected
                                                       : d_status & ~simplyConnected;
}

void RootDatum::reflect(LatticeElt& v, RootNbr m) const {
  const int c = d_coroots[m].scalarProduct(v);
  if (c == 0)
    return;
  const LatticeElt& alpha = d_roots[m];
  for (std::size_t i = 0; i < d_rank; ++i)
    v[i] -= c * alpha[i];
}

LatticeMatrix RootDatum::root_reflection(RootNbr m) const {
  LatticeMatrix result(d_rank);
  for (std::size_t i = 0; i < d_rank; ++i)
    for (std::size_t j = 0; j < d_rank; ++j)
      result(i, j) -= d_roots[m][i] * d_coroots[m][j];
  return result;
}

LatticeMatrix RootDatum::matrix(const weyl::WeylWord& w) const {
  LatticeMatrix result(d_rank);
  // The last letter acts first on a column vector, which matches the order of the words from
  // toPositive.
  for (unsigned char letter : w)
    result *= root_reflection(simpleRootNumber(letter));
  return result;
}

RootList RootDatum::rootPermutation(const LatticeMatrix& M) const {
  RootList result(numRoots());
  for (RootNbr m = 0; m < numRoots(); ++m) {
    const LatticeElt image = M.apply(d_roots[m]);
    RootNbr k = 0;
    while (k < numRoots() && d_roots[k] != image)
      ++k;
    result[m] = k;
  }
  return result;
}

LatticeElt RootDatum::twoRho(const RootSet& S) const {
  LatticeElt result(d_rank, 0);
  for (RootSet::iterator it = S.begin(); it(); ++it)
    if (isPositiveRoot(*it))
      result += d_roots[*it];
  return result;
}

LatticeElt RootDatum::twoRho(const RootList& l) const {
  LatticeElt result(d_rank, 0);
  for (RootNbr n : l)
    if (isPositiveRoot(n))
      result += d_roots[n];
  return result;
}

// Only the identity of the Weyl group fixes 2rho. The word found here takes s_m(2rho) back to
// 2rho, so it is the inverse of s_m, which is s_m itself.
weyl::WeylWord RootDatum::reflectionWord(RootNbr m) const {
  LatticeElt v = d_2rho;
  reflect(v, m);
  return toPositive(v, *this);
}

// As for reflectionWord, the word returning M(2rho) to 2rho inverts M. This needs M in the Weyl
// group: a diagram automorphism fixes 2rho and would give the empty word.
weyl::WeylWord RootDatum::word_of_inverse_matrix(const LatticeMatrix& M) const {
  return toPositive(M.apply(d_2rho), *this);
}

// Reflections in orthogonal roots commute, so the order of the factors has no effect for a
// mutually orthogonal S; otherwise it can matter.
LatticeMatrix refl_prod(const RootSet& S, const RootDatum& rd) {
  LatticeMatrix result(rd.rank());
  for (RootSet::iterator it = S.begin(); it(); ++it)
    result *= rd.root_reflection(*it);
  return result;
}

weyl::WeylWord toPositive(LatticeElt v, const RootDatum& rd) {
  weyl::WeylWord w;
  const std::size_t r = rd.semisimpleRank();
  for (std::size_t j = 0; j < r;) {
    // Each step adds a positive multiple of a simple root, so v climbs to its dominant conjugate
    // and the loop ends.
    if (rd.simpleCoroot(j).scalarProduct(v) < 0) {
      w.push_back(static_cast<unsigned char>(j));
      rd.simpleReflect(v, j);
      // The reflection can make an earlier pairing negative again, so the scan restarts. In type
      // A2 with v = -2rho the pairings run (-2,-2), (2,-4), (-2,4), (2,2), giving the letters 0 1
      // 0.
      j = 0;
    } else {
      ++j;
    }
  }
  // The reflection applied first must stand rightmost in the product.
  std::reverse(w.begin(), w.end());
  return w;
}

// If M permutes the roots, M(2rho) is a Weyl conjugate of 2rho, so the new M fixes 2rho and sends
// positive roots to positive roots.
void toDistinguished(LatticeMatrix& M, const RootDatum& rd) {
  LatticeMatrix result = rd.matrix(toPositive(M.apply(rd.twoRho()), rd)) * M;
  M.swap(result);
}

LatticeMatrix dualBasedInvolution(const LatticeMatrix& q, const RootDatum& rd) {
  // The element taking -2rho to 2rho makes every positive root negative, which characterises the
  // longest element.
  const LatticeMatrix w0 = rd.matrix(toPositive(-rd.twoRho(), rd));
  return (q * w0).negative_transposed();
}

namespace {

struct RationalLess {
  bool operator()(const arithmetic::Rational& a, const arithmetic::Rational& b) const {
    // Cross-multiplying keeps the order only for positive denominators, which holds for the points
    // inserted below.
    return a.numerator() * static_cast<long long>(b.denominator()) <
           b.numerator() * static_cast<long long>(a.denominator());
  }
};

}  // namespace

std::vector<arithmetic::Rational> integrality_points(const RootDatum& rd,
                                                     latticetypes::RatLatticeElt& lambda) {
  lambda.normalize();
  const long long d = lambda.denominator();
  std::set<long long> pairings;
  for (RootNbr m = rd.numPosRoots(); m < rd.numRoots(); ++m) {
    const long long s = std::llabs(static_cast<long long>(rd.coroot(m).scalarProduct(lambda.numerator())));
    // A coroot with pairing 0 is integral at every t and singles out no point.
    if (s != 0)
      pairings.insert(s);
  }
  std::set<arithmetic::Rational, RationalLess> points;
  // t lambda pairs to t s / d, an integer c / d exactly when t = c / s with c a multiple of d; c
  // <= s keeps t at most 1. For d = 2, s = 3 gives 2/3 and s = 4 gives 1/2 and 1, while s < d
  // gives nothing.
  for (long long s : pairings)
    for (long long c = d; c <= s; c += d) {
      const long long g = static_cast<long long>(
          arithmetic::unsigned_gcd(static_cast<unsigned long>(c), static_cast<unsigned long>(s)));
      points.insert(arithmetic::Rational(c / g, static_cast<unsigned long>(s / g)));
    }
  return std::vector<arithmetic::Rational>(points.begin(), points.end());
}

RootDatum integrality_datum(const RootDatum& rd, const latticetypes::RatLatticeElt& lambda) {
  const int d = lambda.denominator();
  RootSet S(rd.numRoots());
  for (RootNbr m = rd.numPosRoots(); m < rd.numRoots(); ++m)
    if (rd.coroot(m).scalarProduct(lambda.numerator()) % d == 0)
      S.insert(m);
  const RootList B = rd.simpleBasis(S);
  WeightList roots, coroots;
  for (RootNbr n : B) {
    roots.push_back(rd.root(n));
    coroots.push_back(rd.coroot(n));
  }
  // The lattice rank is passed explicitly because B may be empty, which gives a datum without
  // roots in the same lattice. Roots are numbered anew, so root numbers of rd do not carry over.
  return RootDatum(prerootdata::PreRootDatum(roots, coroots, rd.rank()));
}

}  // namespace rootdata
}  // namespace vorel
