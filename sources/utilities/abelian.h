// Finite abelian groups as products of cyclic groups Z/t_0 x ... x Z/t_(n-1)
// with each t_i dividing the next. Elements are coordinate arrays or their
// numbers in mixed radix (coordinate 0 least significant); subgroups and
// other subsets are bit maps of element numbers with capacity the order.
#ifndef VOREL_UTILITIES_ABELIAN_H
#define VOREL_UTILITIES_ABELIAN_H

#include <vector>

#include "utilities/bitmap.h"
#include "utilities/matrix.h"

namespace vorel {
namespace abelian {

typedef unsigned long GrpNbr;               // an element number
typedef std::vector<unsigned long> GrpArr;  // a coordinate array
typedef std::vector<unsigned long> GroupType;

class FiniteAbelianGroup {
  unsigned long d_order;
  GroupType d_type;
  GroupType d_cotype;  // cotype_i = t_(n-1) / t_i

 public:
  // The trivial group.
  FiniteAbelianGroup() : d_order(1) {}

  // The product of the cyclic groups of the given orders, each dividing the
  // next (not checked).
  explicit FiniteAbelianGroup(const GroupType& type);

  unsigned long order() const { return d_order; }
  const GroupType& type() const { return d_type; }
  const GroupType& cotype() const { return d_cotype; }
  // The number of cyclic factors.
  std::size_t rank() const { return d_type.size(); }

  // The last entry of the type, 1 for the trivial group.
  unsigned long annihilator() const { return d_type.empty() ? 1 : d_type.back(); }

  // The coordinate array of x.
  GrpArr toArray(GrpNbr x) const;
  // Writes the coordinates of x into the first rank() entries of w (sized by
  // the caller).
  void toWeight(matrix::Vector<int>& w, GrpNbr x) const;
  // w := a, entry by entry.
  void toWeight(matrix::Vector<int>& w, const GrpArr& a) const;

  // x + y, digit by digit without forming x + y.
  GrpNbr add(GrpNbr x, GrpNbr y) const;
  // a := a + b, coordinatewise without overflow. Returns a.
  GrpArr& add(GrpArr& a, const GrpArr& b) const;
  // a := a + (the coordinates of x). Returns a.
  GrpArr& add(GrpArr& a, GrpNbr x) const;
  // The number of x + b.
  GrpNbr add(GrpNbr x, const GrpArr& b) const;
  // a := a - b. Returns a.
  GrpArr& subtract(GrpArr& a, const GrpArr& b) const;

  // n x, by doubling and adding.
  GrpNbr prod(GrpNbr x, unsigned long n) const;

  // The order of x (1 for the identity).
  unsigned long order(GrpNbr x) const;
  // The least n >= 1 with n x in the subgroup B, which must contain 0.
  unsigned long order(const bitmap::BitMap& B, GrpNbr x) const;

  // The sum over i of a_i b_i cotype_i, modulo the annihilator.
  unsigned long pairing(const GrpArr& a, const GrpArr& b) const;
  // (n pairing(a, b)) / annihilator, rounded down.
  unsigned long pairing(const GrpArr& a, const GrpArr& b, unsigned long n) const;

  // a := M a, row i reduced modulo t_i (M has rank() rows). A factor above
  // 2^32 ends the program with "error: overflow in modProd". Returns a.
  GrpArr& leftApply(GrpArr& a, const matrix::Matrix<unsigned long>& M) const;
  // The number of M x.
  GrpNbr leftApply(GrpNbr x, const matrix::Matrix<unsigned long>& M) const;
};

// a := the coordinates of x for the type (a has the size of the type).
void to_array(GrpArr& a, GrpNbr x, const GroupType& type);
// a := w reduced entrywise to 0..t_i - 1 (negative entries to their
// non-negative residue).
void to_array(GrpArr& a, const matrix::Vector<int>& w, const GroupType& type);
// The number of the coordinate array a; 0 for an empty array.
GrpNbr to_GrpNbr(const GrpArr& a, const GroupType& type);

// Clears C (capacity at least the order) and sets C = x + B.
void coset(bitmap::BitMap& C, const bitmap::BitMap& B, GrpNbr x, const FiniteAbelianGroup& A);

// B := B + <x>, for a subgroup B.
void generateSubgroup(bitmap::BitMap& B, GrpNbr x, const FiniteAbelianGroup& A);

// Q (capacity the order) := the smallest element of each coset of the
// subgroup B.
void quotReps(bitmap::BitMap& Q, const bitmap::BitMap& B, const FiniteAbelianGroup& A);

// The set holding, for each cyclic subgroup of A, the smallest number among
// its generators (0 included). The reference is to one set cached for the
// whole program and recomputed in place for a group of another type: copy
// the set before asking for another group.
const bitmap::BitMap& cycGenerators(const FiniteAbelianGroup& A);

// list := the members of B in increasing order.
void generators(std::vector<GrpNbr>& list, const bitmap::BitMap& B, const FiniteAbelianGroup& A);

// Whether every entry of the type is 2 (true for the empty type).
bool isElementaryAbelian(const GroupType& type);

// b := a basis of the sublattice of Z^n (n = A.rank()) that maps onto the
// subgroup B under Z^n -> A.
void basis(std::vector<matrix::Vector<int> >& b, const bitmap::BitMap& B,
           const FiniteAbelianGroup& A);

// E := M with entry (i, j) reduced to 0..t_i - 1, same shape as M.
void toEndomorphism(matrix::Matrix<unsigned long>& E, const matrix::Matrix<int>& M,
                    const FiniteAbelianGroup& A);

// Replaces the matrix M of an endomorphism of A by its transpose with respect
// to the pairing: entry (i, j) = (t_i / g) (M(j, i) / (t_j / g)),
// g = gcd(t_i, t_j).
void transpose(matrix::Matrix<unsigned long>& M, const FiniteAbelianGroup& A);

// A homomorphism from A to B, each cyclic factor Z/t seen inside Q/Z as the
// multiples of 1/t.
class Homomorphism {
  GroupType d_source;
  GroupType d_dest;
  std::vector<unsigned long> d_cosource;  // L / t_k
  std::vector<unsigned long> d_codest;    // L / u_j
  unsigned long d_annihilator;            // L = lcm of the two annihilators
  matrix::Matrix<unsigned long> d_matrix;  // one row per factor of B

 public:
  // rows holds one row per factor of B, each with one entry per factor of A.
  Homomorphism(const std::vector<GrpArr>& rows, const FiniteAbelianGroup& A,
               const FiniteAbelianGroup& B);

  // The image in B of the coordinate array a of A (exact when defined(a)).
  GrpArr apply(const GrpArr& a) const;
  // The number of the image of the element x of A.
  GrpNbr apply(GrpNbr x) const;

  // Whether the image of a is an element of B (the divisions of apply are
  // exact).
  bool defined(const GrpArr& a) const;
  bool defined(GrpNbr x) const;

 private:
  // The sum over k of M(j, k) (L / t_k) a_k.
  unsigned long numerator(const GrpArr& a, std::size_t j) const;
};

}  // namespace abelian
}  // namespace vorel

#endif
