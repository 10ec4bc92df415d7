// Root systems of Cartan matrices, and root data: a root system placed in a
// character lattice X, with its coroots in the cocharacter lattice.
//
// Root numbering, shared by the whole system: with p positive roots, roots
// are numbered 0 .. 2p-1; root p + i is positive root i and root p-1-i its
// negative, so negation maps n to 2p-1-n. Positive roots are listed by
// increasing height; roots of equal height by root_compare (coordinates
// compared from the last simple root backwards, the smaller first), so the
// simple roots are positive roots 0 .. r-1, root numbers p .. p+r-1.

#ifndef VOREL_STRUCTURE_ROOTDATA_H
#define VOREL_STRUCTURE_ROOTDATA_H

#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "structure/lattice.h"
#include "structure/latticetypes.h"
#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "utilities/arithmetic.h"
#include "utilities/bitmap.h"
#include "utilities/bitset.h"
#include "utilities/matrix.h"
#include "utilities/setutils.h"
#include "utilities/tags.h"

namespace vorel {

namespace weyl {
// A word in the simple generators, one byte per letter.
typedef std::vector<unsigned char> WeylWord;
}

namespace rootdata {

// The number of a root, 0 .. 2p-1.
typedef std::size_t RootNbr;
typedef std::vector<RootNbr> RootList;
// A set of roots, indexed by root number.
typedef bitmap::BitMap RootSet;
// A set of simple roots.
typedef bitset::BitSet<16> RankFlags;
// Coordinates of a root on the simple roots (or of a coroot on the coroots).
typedef matrix::Vector<signed char> Byte_vector;

typedef matrix::Vector<int> LatticeElt;
typedef matrix::Matrix<int> LatticeMatrix;
typedef std::vector<LatticeElt> WeightList;

class RootSystem {
 public:
  struct root_info {
    Byte_vector root;     // coordinates on the simple roots
    Byte_vector dual;     // coordinates of the coroot on the simple coroots
    RankFlags descents;   // simple k with <root, alpha_k coroot> > 0
    RankFlags ascents;    // simple k with <root, alpha_k coroot> < 0

    explicit root_info(const Byte_vector& v) : root(v), dual(v.size()) {}
  };

  // The order of roots of equal height: compare from the last coordinate
  // backwards; at the first difference the smaller coordinate comes first.
  struct root_compare {
    bool operator()(const Byte_vector& a, const Byte_vector& b) const;
  };

 private:
  std::size_t d_rank;                         // rank r
  std::vector<signed char> d_Cmat;            // r x r Cartan matrix, row-major
  std::vector<root_info> d_info;              // the positive roots
  std::vector<setutils::Permutation> d_perm;  // reflection of each positive root
  // The positive roots by their coordinates in list order, when d_info
  // itself is not in that order (a dual system keeps the numbering of the
  // original); empty when d_info is sorted.
  std::vector<std::size_t> d_byCoordinates;

  // The index of the positive root with coordinates v, or numPosRoots().
  std::size_t lookupPositive(const Byte_vector& v) const;
  // The construction steps from the Cartan matrix, in order. link[i][k] is
  // the positive root s_k(root i), or i itself when s_k fixes it or it is
  // alpha_k; the first step fills it.
  void fillPositiveRoots(std::vector<std::vector<std::size_t> >& link);
  void fillCoroots(const std::vector<std::vector<std::size_t> >& link);
  void fillSimpleReflections(const std::vector<std::vector<std::size_t> >& link);
  void fillReflections(const std::vector<std::vector<std::size_t> >& link);

 public:
  // The root system of a Cartan matrix M of finite type, entry (i, j) =
  // <alpha_i, alpha_j coroot>, rank at most 16; empty for a 0 x 0 matrix.
  explicit RootSystem(const matrix::Matrix<int>& M);
  // The dual root system: transposed Cartan matrix, root and coroot
  // coordinates exchanged; numbering, descents, ascents and reflections kept,
  // so root n of the dual is the coroot of root n of rs.
  RootSystem(const RootSystem& rs, tags::DualTag);

  void swap(RootSystem& other) { std::swap(*this, other); }

  std::size_t rank() const { return d_rank; }
  std::size_t numPosRoots() const { return d_info.size(); }
  std::size_t numRoots() const { return 2 * d_info.size(); }

  bool isPositiveRoot(RootNbr n) const { return n >= d_info.size(); }
  bool isSimpleRoot(RootNbr n) const { return n >= d_info.size() && n < d_info.size() + d_rank; }
  RootNbr minusRoot(RootNbr n) const { return 2 * d_info.size() - 1 - n; }
  RootNbr simpleRootNumber(std::size_t i) const { return d_info.size() + i; }
  // The index (0 .. p-1) of the positive root among +n, -n.
  std::size_t abs(RootNbr n) const {
    return n >= d_info.size() ? n - d_info.size() : d_info.size() - 1 - n;
  }
  // The simple root index of a simple root number.
  std::size_t simpleRootIndex(RootNbr n) const { return n - d_info.size(); }

  // Entry (i, j) of the Cartan matrix.
  int cartan(std::size_t i, std::size_t j) const { return d_Cmat[i * d_rank + j]; }

  // Descents and ascents of root n; for a negative root those of its
  // positive root exchanged.
  RankFlags rootDescents(RootNbr n) const {
    return isPositiveRoot(n) ? d_info[n - d_info.size()].descents : d_info[abs(n)].ascents;
  }
  RankFlags rootAscents(RootNbr n) const {
    return isPositiveRoot(n) ? d_info[n - d_info.size()].ascents : d_info[abs(n)].descents;
  }
  // The lowest descent of root n.
  std::size_t firstDescent(RootNbr n) const { return rootDescents(n).firstBit(); }

  // The permutation of all root numbers induced by the reflection in root n
  // (s_n = s_-n); entry m is the number of s_n(root m).
  const setutils::Permutation& rootReflection(RootNbr n) const { return d_perm[abs(n)]; }
  // The number of s_n(root m), one table look-up.
  RootNbr reflected(RootNbr m, RootNbr n) const { return d_perm[abs(n)][m]; }
  // The number of s_i(root m) for simple root index i.
  RootNbr simpleReflected(RootNbr m, std::size_t i) const { return d_perm[i][m]; }

  // The simple root numbers p .. p+r-1.
  RootList simpleRootList() const;
  // The positive roots p .. 2p-1, as a set of capacity 2p.
  RootSet posRootSet() const;

  // Coordinates of root n on the simple roots (of its coroot on the simple
  // coroots), negated for a negative root.
  LatticeElt root_expr(RootNbr n) const;
  LatticeElt coroot_expr(RootNbr n) const;
  const Byte_vector& posRootCoordinates(std::size_t i) const { return d_info[i].root; }
  const Byte_vector& posCorootCoordinates(std::size_t i) const { return d_info[i].dual; }

  // The pairing <root a, coroot of root b>.
  int bracket(RootNbr a, RootNbr b) const;

  // The stored Cartan matrix.
  matrix::Matrix<int> cartanMatrix() const;
  // The matrix with entry (i, j) = bracket(l[i], l[j]).
  matrix::Matrix<int> cartanMatrix(const RootList& l) const;
  // The Lie type of the subsystem with simple roots l.
  lietype::LieType Lie_type(const RootList& l) const;

  // Whether root a + root b is a root; if so its number goes to c (c is
  // unchanged otherwise). False for a = b and a = -b.
  bool sumIsRoot(RootNbr a, RootNbr b, RootNbr& c) const;

  // A reduced word in the simple roots whose product is the reflection s_n,
  // of the form b_1 ... b_k s b_k ... b_1.
  weyl::WeylWord reflectionWord(RootNbr n) const;

  // The highest root of each simple component (a positive root to which no
  // simple root can be added), in decreasing order of root number.
  RootList high_roots() const;

  // From the images (root numbers) of the r simple roots under a Weyl group
  // element or diagram automorphism, the images of all 2p roots.
  setutils::Permutation extend_to_roots(const RootList& images) const;
  // The same for the images p + pi[i] of a permutation pi of the simple roots.
  setutils::Permutation root_permutation(const setutils::Permutation& pi) const;

  // The simple roots (increasing) of the positive roots of S, which must be
  // closed under the reflections in its members.
  RootList simpleBasis(RootSet S) const;

  // Replaces, scanning S upwards, two members whose sum is a root by that sum
  // and its reflection in the lower one; returns the result.
  RootSet long_orthogonalize(const RootSet& S) const;

  // Appends root_expr(n) for each root number n of [first, last) to out.
  template <typename I, typename O>
  void toRootBasis(I first, I last, O out) const {
    for (; first != last; ++first)
      *out++ = root_expr(*first);
  }

  // Appends, for each root number n of [first, last), the vector of the
  // pairings bracket(n, rb[k]), k < rb.size().
  template <typename I, typename O>
  void toSimpleWeights(I first, I last, O out, const RootList& rb) const {
    for (; first != last; ++first) {
      LatticeElt v(rb.size());
      for (std::size_t k = 0; k < rb.size(); ++k)
        v[k] = bracket(*first, rb[k]);
      *out++ = v;
    }
  }

  // Appends, for each root number n of [first, last), its coordinates in the
  // basis rb of a root subsystem. Throws std::runtime_error "Inexact integer
  // division" for a root outside the span of rb.
  template <typename I, typename O>
  void toRootBasis(I first, I last, O out, const RootList& rb) const {
    WeightList w, cartanVectors;
    toSimpleWeights(first, last, std::back_inserter(w), rb);
    toSimpleWeights(rb.begin(), rb.end(), std::back_inserter(cartanVectors), rb);
    lattice::baseChange(w.begin(), w.end(), out, cartanVectors.begin(), cartanVectors.end());
  }
};

// The roots of B not in A whose reflection fixes every root of A, as a set
// of B's capacity.
RootSet makeOrthogonal(const RootSet& A, const RootSet& B, const RootSystem& rs);

class RootDatum : public RootSystem {
 public:
  enum StatusBits {
    IsAdjoint,          // the simple roots span a direct summand of X
    IsSimplyConnected,  // the simple coroots span a direct summand of X dual
    numStatusBits
  };

 private:
  std::size_t d_rank;               // lattice rank n
  WeightList d_roots;               // all 2p roots, X coordinates
  WeightList d_coroots;             // all 2p coroots, dual coordinates
  WeightList d_weights;             // fundamental weights times d_denom
  WeightList d_coweights;           // fundamental coweights times d_denom
  WeightList d_radicalBasis;        // cocharacters vanishing on the roots
  WeightList d_coradicalBasis;      // characters vanishing on the coroots
  LatticeElt d_2rho;
  LatticeElt d_dual2rho;
  int d_denom;
  unsigned long d_status;

 public:
  // From a pre-root datum whose simple roots and coroots pair to a Cartan
  // matrix of finite type.
  explicit RootDatum(const prerootdata::PreRootDatum& prd);
  // The dual root datum: roots and coroots, weights and coweights, radical
  // and coradical bases, 2rho and its dual exchanged; root n of the dual is
  // the coroot of root n of rd.
  RootDatum(const RootDatum& rd, tags::DualTag);

  void swap(RootDatum& other) { std::swap(*this, other); }
  // Sets the status bits from the invariant factors of the simple roots in X
  // and of the simple coroots in X dual; other bits are left as they are.
  void fillStatus();

  // The lattice rank n.
  std::size_t rank() const { return d_rank; }
  // The rank r of the root system.
  std::size_t semisimpleRank() const { return RootSystem::rank(); }

  const LatticeElt& root(RootNbr m) const { return d_roots[m]; }
  const LatticeElt& coroot(RootNbr m) const { return d_coroots[m]; }
  // Simple root i (root number p + i) and its coroot.
  const LatticeElt& simpleRoot(std::size_t i) const { return d_roots[simpleRootNumber(i)]; }
  const LatticeElt& simpleCoroot(std::size_t i) const { return d_coroots[simpleRootNumber(i)]; }
  const WeightList& roots() const { return d_roots; }
  const WeightList& coroots() const { return d_coroots; }
  // Numerators of the fundamental weights and coweights over denominator().
  const LatticeElt& weight(std::size_t i) const { return d_weights[i]; }
  const LatticeElt& coweight(std::size_t i) const { return d_coweights[i]; }
  const WeightList& weights() const { return d_weights; }
  const WeightList& coweights() const { return d_coweights; }
  int denominator() const { return d_denom; }
  // Bases of the radical and coradical parts; empty for a semisimple group.
  const WeightList& radicalBasis() const { return d_radicalBasis; }
  const WeightList& coradicalBasis() const { return d_coradicalBasis; }
  // The sum of the positive roots, and of the positive coroots.
  const LatticeElt& twoRho() const { return d_2rho; }
  const LatticeElt& dual_twoRho() const { return d_dual2rho; }

  unsigned long status() const { return d_status; }
  bool isAdjoint() const { return (d_status >> IsAdjoint) & 1; }
  bool isSimplyConnected() const { return (d_status >> IsSimplyConnected) & 1; }
  bool isSemisimple() const { return semisimpleRank() == d_rank; }

  // <v, coroot m> for v in X coordinates.
  int scalarProduct(const LatticeElt& v, RootNbr m) const { return d_coroots[m].scalarProduct(v); }

  // v := v - <v, coroot m> root m, in place.
  void reflect(LatticeElt& v, RootNbr m) const;
  void simpleReflect(LatticeElt& v, std::size_t i) const { reflect(v, simpleRootNumber(i)); }

  // The n x n matrix of the reflection in root m, acting on column vectors:
  // entry (i, j) = delta(i, j) - (root m)_i (coroot m)_j.
  LatticeMatrix root_reflection(RootNbr m) const;
  // The product of the simple reflections of the letters of w, the first
  // letter leftmost; the identity for the empty word.
  LatticeMatrix matrix(const weyl::WeylWord& w) const;

  // Entry m: the number of the root M (root m), or 2p when it is not a root.
  RootList rootPermutation(const LatticeMatrix& M) const;

  // The sum of the positive roots in S (or in the list l).
  LatticeElt twoRho(const RootSet& S) const;
  LatticeElt twoRho(const RootList& l) const;

  // A reduced word whose matrix is the reflection in root m.
  weyl::WeylWord reflectionWord(RootNbr m) const;
  // For the matrix M of a Weyl group element w, a word of w^-1.
  weyl::WeylWord word_of_inverse_matrix(const LatticeMatrix& M) const;
};

// The product, in increasing root number, of the reflections of the roots
// in S.
LatticeMatrix refl_prod(const RootSet& S, const RootDatum& rd);

// A word w with rd.matrix(w) v dominant: the simple reflections applied to v,
// lowest negative pairing first, in reverse order.
weyl::WeylWord toPositive(LatticeElt v, const RootDatum& rd);

// M := matrix(toPositive(M 2rho)) M, in place.
void toDistinguished(LatticeMatrix& M, const RootDatum& rd);

// For an involution q of X, the matrix -(q W0)^T, W0 the matrix of the
// longest Weyl group element.
LatticeMatrix dualBasedInvolution(const LatticeMatrix& q, const RootDatum& rd);

// The rationals t, 0 < t <= 1, at which t lambda pairs integrally with some
// positive coroot, increasing; lambda is normalised in place.
std::vector<arithmetic::Rational> integrality_points(const RootDatum& rd,
                                                     latticetypes::RatLatticeElt& lambda);

// The root datum of the roots whose coroots pair integrally with lambda
// (lambda's denominator must not be 0).
RootDatum integrality_datum(const RootDatum& rd, const latticetypes::RatLatticeElt& lambda);

}  // namespace rootdata

// The number of a root.
typedef rootdata::RootNbr RootIndex;

}  // namespace vorel

#endif
