// Lie types, inner class types and layouts: the type of a complex reductive
// group as simple factors and torus factors, its Cartan matrix (Bourbaki
// numbering inside each factor), the Smith basis of its weight lattice, the
// distinguished involution of an inner class, and the type of the dual group.
// Every function is a pure function of its arguments.

#ifndef VOREL_STRUCTURE_LIETYPE_H
#define VOREL_STRUCTURE_LIETYPE_H

#include <cstddef>
#include <utility>
#include <vector>

#include "utilities/matrix.h"
#include "utilities/setutils.h"

namespace vorel {
namespace lietype {

// The type letters accepted on input, "ABCDEFGT".
extern const char* const typeLetters;
// The inner class letters accepted on input, "Ccesu".
extern const char* const innerClassLetters;

// The largest rank of a factor (and of a whole type).
const std::size_t MaxRank = 16;

// One factor: a type letter and a rank. Letters "A" to "G", "T" (a torus,
// which has no roots), and "f", "g" for F4 and G2 with their nodes numbered
// the other way (short nodes first for f, long node first for g).
struct SimpleLieType : public std::pair<char, std::size_t> {
  SimpleLieType() : std::pair<char, std::size_t>('\0', 0) {}
  SimpleLieType(char letter, std::size_t rank) : std::pair<char, std::size_t>(letter, rank) {}

  char type() const { return first; }
  std::size_t rank() const { return second; }
  // The rank, or 0 for a torus factor.
  std::size_t semisimple_rank() const { return first == 'T' ? 0 : second; }

  // Entry (i, j) = <alpha_i, alpha_j coroot> of the Cartan matrix of this
  // factor, for i, j below its rank; every entry of a torus factor is 0.
  int Cartan_entry(std::size_t i, std::size_t j) const;
  // The rank x rank Cartan matrix, entry (i, j) in row i, column j.
  matrix::Matrix<int> Cartan_matrix() const;
  // Its transpose.
  matrix::Matrix<int> transpose_Cartan_matrix() const;
};

// A list of factors in the order given. Factor k occupies the nodes
// o_k .. o_k + n_k - 1, where n_k is its rank and o_k the sum of the ranks
// before it; torus factors take one node per unit of rank.
struct LieType : public std::vector<SimpleLieType> {
  using std::vector<SimpleLieType>::vector;

  // The sum of the ranks of all factors, torus factors included.
  std::size_t rank() const;
  // The sum of the ranks of the factors other than "T".
  std::size_t semisimple_rank() const;

  // Entry (i, j) of the block diagonal Cartan matrix, i, j < rank(): the
  // entry of the factor holding both nodes, 0 for nodes in different factors
  // or in a torus factor (a torus node has 0 on the diagonal too).
  int Cartan_entry(std::size_t i, std::size_t j) const;
  matrix::Matrix<int> Cartan_matrix() const;
  matrix::Matrix<int> transpose_Cartan_matrix() const;

  // A basis of Z^rank() in the weight coordinates of the type (a fundamental
  // weight per node of a simple factor, a unit coordinate per torus node),
  // adapted to the root lattice, factor by factor. Appends one invariant
  // factor per node to invf (not cleared first): those of the transposed
  // Cartan matrix of each simple factor, 0 for each torus node. In type D of
  // even rank the last basis vector of the factor is added to the one before.
  std::vector<matrix::Vector<int> > Smith_basis(std::vector<int>& invf) const;
};

// One letter per factor, except "C", which covers two equal consecutive
// factors (complex inner class, the factors exchanged). Stored letters: "C",
// "c" (compact), "s" (split), "u" (unequal rank, only on D of even rank).
struct InnerClassType : public std::vector<char> {
  using std::vector<char>::vector;
};

// A Lie type, an inner class type, and a permutation of 0 .. rank-1 whose
// entry k is the simple root (or torus coordinate) that node k of the Lie
// type stands for.
struct Layout {
  LieType d_type;
  InnerClassType d_inner;
  setutils::Permutation d_perm;

  Layout() : d_perm(0) {}
  // The identity permutation, an empty inner class type.
  explicit Layout(const LieType& type)
      : d_type(type), d_perm(type.rank(), 1) {}
  // The identity permutation.
  Layout(const LieType& type, const InnerClassType& inner)
      : d_type(type), d_inner(inner), d_perm(type.rank(), 1) {}
  Layout(const LieType& type, const InnerClassType& inner, const setutils::Permutation& perm)
      : d_type(type), d_inner(inner), d_perm(perm) {}
};

// Whether rank is allowed for the type letter: A, T 1 to 16; B, C 2 to 16;
// D 4 to 16; E 6 to 8; F, f 4; G, g 2. False for any other letter.
bool checkRank(char letter, std::size_t rank);

// The rank x rank matrix of the distinguished involution of the layout's
// inner class, rows and columns indexed through the layout's permutation.
// The inner class type must cover the factors exactly once.
matrix::Matrix<int> involution(const Layout& layout);
// The same for the layout with the identity permutation.
matrix::Matrix<int> involution(const LieType& type, const InnerClassType& innerClass);

// The layout of the dual group: B and C exchanged; the permutation reversed
// on F factors and exchanged on G factors (so that the letters F, G describe
// the dual numbering); "c" and "s" exchanged on factors A_n (n > 1), D_n
// (n odd), E6 and on torus factors (the dual of a compact torus is split).
Layout dual(const Layout& layout);

// The type with B and C, F and f, G and g exchanged.
LieType dual_type(const LieType& type);
// The inner class type of the dual: "C" stays; on A, E and T, "s" becomes
// "c" and any other letter "s"; on D of odd rank, "s" and "u" become "c" and
// any other letter "s"; other factors keep their letter.
InnerClassType dual_type(const InnerClassType& innerClass, const LieType& type);

// Writers into an involution matrix M for the factor at node offset o of
// rank n, through the permutation p.
// M(p[o+m], p[o+m]) = 1 for m < n.
void addCompactInvolution(matrix::Matrix<int>& M, std::size_t o, std::size_t n,
                          const setutils::Permutation& p);
// M(p[o+m], p[o+m]) = -1 for m < n.
void addMinusIdentity(matrix::Matrix<int>& M, std::size_t o, std::size_t n,
                      const setutils::Permutation& p);
// 1 on the diagonal at the first n-2 nodes, the last two nodes exchanged.
void addDInvolution(matrix::Matrix<int>& M, std::size_t o, std::size_t n,
                    const setutils::Permutation& p);
// The involution of one factor for the inner class letter; "C" writes the
// exchange of this factor with the (equal) factor that follows it; an
// unknown letter writes nothing.
void addSimpleInvolution(matrix::Matrix<int>& M, std::size_t o, const SimpleLieType& factor,
                         char letter, const setutils::Permutation& p);

}  // namespace lietype
}  // namespace vorel

#endif
