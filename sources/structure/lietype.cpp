/*
 * Computes the integer matrices attached to a Lie type: Cartan entries from the distance between
 * two nodes, and involutions by writing the nonzero entries of one factor after another into a
 * shared matrix. Factors lie end to end, so the code walks them with a running node offset, and
 * walks the inner class letters with a factor index that advances by two on 'C'. The writers set
 * nonzero entries alone, so the matrix has to be zero when they start. Dualizing works on copies
 * and either relabels factors or reorders the permutation.
 */
#include "structure/lietype.h"

#include "utilities/smithnormal.h"

namespace vorel {
namespace lietype {

const char* const typeLetters = "ABCDEFGT";
const char* const innerClassLetters = "Ccesu";

bool checkRank(char letter, std::size_t rank) {
  // With the cap tested first, the open-ended letters below need just a lower bound: 'A' with rank
  // 17 fails here, 'B' with rank 1 in its own case.
  if (rank > MaxRank)
    return false;
  switch (letter) {
    case 'A':
    case 'T':
      return rank >= 1;
    case 'B':
    case 'C':
      return rank >= 2;
    case 'D':
      return rank >= 4;
    case 'E':
      return rank >= 6 && rank <= 8;
    case 'F':
    case 'f':
      return rank == 4;
    case 'G':
    case 'g':
      return rank == 2;
    default:
      return false;
  }
}

// Works from the distance d between the nodes and the smaller node m. D and E are settled before
// the d == 2 exit because they link some nodes two apart. The remaining types are chains, where
// neighbours alone are linked and the last switch picks out the double or triple bond.
int SimpleLieType::Cartan_entry(std::size_t i, std::size_t j) const {
  const char letter = type();
  const std::size_t n = rank();
  if (letter == 'T')
    return 0;
  const std::size_t d = i < j ? j - i : i - j;
  const std::size_t m = i < j ? i : j;
  if (d > 2)
    return 0;
  if (d == 0)
    return 2;
  switch (letter) {
    case 'D':
      // The fork is at node n-3, tied to n-2 at distance 1 and to n-1 at distance 2. In D4, m = 1
      // gives -1 for (1, 2) and (1, 3), while (2, 3) has m + 3 = 5 and gives 0.
      return ((m + 3 < n && d == 1) || m + 3 == n) ? -1 : 0;
    case 'E':
      // Nodes 0-2 and 1-3 are linked at distance 2, then the chain runs on from node 2. Nodes 0
      // and 1 are neighbours in number but not linked: d = 1 with m = 0 gives 0.
      return ((m < 2 && d == 2) || (m >= 2 && d == 1)) ? -1 : 0;
    default:
      break;
  }
  if (d == 2)
    return 0;
  switch (letter) {
    case 'B':  // node n-1 short
      // In B2 entry (0, 1) is -2 and entry (1, 0) is -1; 'C' has the two the other way round.
      return (i + 2 == n && j + 1 == n) ? -2 : -1;
    case 'C':  // node n-1 long
      return (i + 1 == n && j + 2 == n) ? -2 : -1;
    case 'F':  // nodes 0, 1 long
      return (i == 1 && j == 2) ? -2 : -1;
    case 'f':  // nodes 0, 1 short
      return (i == 2 && j == 1) ? -2 : -1;
    case 'G':  // node 0 short
      return i == 0 ? -1 : -3;
    case 'g':  // node 0 long
      return i == 0 ? -3 : -1;
    default:
      return -1;
  }
}

namespace {

template <typename Type>
matrix::Matrix<int> cartanMatrixOf(const Type& type, std::size_t n, bool transposed) {
  matrix::Matrix<int> M(n, n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      M(i, j) = transposed ? type.Cartan_entry(j, i) : type.Cartan_entry(i, j);
  return M;
}

}  // namespace

matrix::Matrix<int> SimpleLieType::Cartan_matrix() const {
  return cartanMatrixOf(*this, rank(), false);
}

matrix::Matrix<int> SimpleLieType::transpose_Cartan_matrix() const {
  return cartanMatrixOf(*this, rank(), true);
}

std::size_t LieType::rank() const {
  std::size_t sum = 0;
  for (const SimpleLieType& factor : *this)
    sum += factor.rank();
  return sum;
}

std::size_t LieType::semisimple_rank() const {
  std::size_t sum = 0;
  for (const SimpleLieType& factor : *this)
    sum += factor.semisimple_rank();
  return sum;
}

// No factor links nodes more than two apart, so d > 2 needs no search. Otherwise m finds the
// factor and m + d is the larger node: in A2 A1, nodes 1 and 2 give m + d = 2, past the end of the
// first factor, so the entry is 0.
int LieType::Cartan_entry(std::size_t i, std::size_t j) const {
  const std::size_t d = i < j ? j - i : i - j;
  if (d > 2)
    return 0;
  const std::size_t m = i < j ? i : j;
  std::size_t offset = 0;
  for (const SimpleLieType& factor : *this) {
    if (m < offset + factor.rank()) {
      if (m + d >= offset + factor.rank() || factor.type() == 'T')
        return 0;
      return factor.Cartan_entry(i - offset, j - offset);
    }
    offset += factor.rank();
  }
  return 0;
}

matrix::Matrix<int> LieType::Cartan_matrix() const {
  return cartanMatrixOf(*this, rank(), false);
}

matrix::Matrix<int> LieType::transpose_Cartan_matrix() const {
  return cartanMatrixOf(*this, rank(), true);
}

std::vector<matrix::Vector<int> > LieType::Smith_basis(std::vector<int>& invf) const {
  std::vector<matrix::Vector<int> > basis = matrix::standard_basis<int>(rank());
  std::size_t offset = 0;
  for (const SimpleLieType& factor : *this) {
    const std::size_t n = factor.rank();
    if (factor.type() == 'T') {
      // One zero per torus node keeps invf in step with the basis vectors, provided it was empty
      // on entry.
      invf.insert(invf.end(), n, 0);
    } else {
      smithnormal::smithNormal(invf, basis.begin() + offset, factor.transpose_Cartan_matrix());
      // In even rank the last two invariant factors are both 2 (1, 1, 2, 2 for D4), so adding one
      // vector to the other leaves the basis adapted to the root lattice.
      if (factor.type() == 'D' && n % 2 == 0)
        basis[offset + n - 2] += basis[offset + n - 1];
    }
    offset += n;
  }
  return basis;
}

void addCompactInvolution(matrix::Matrix<int>& M, std::size_t o, std::size_t n,
                          const setutils::Permutation& p) {
  for (std::size_t m = 0; m < n; ++m)
    M(p[o + m], p[o + m]) = 1;
}

void addMinusIdentity(matrix::Matrix<int>& M, std::size_t o, std::size_t n,
                      const setutils::Permutation& p) {
  for (std::size_t m = 0; m < n; ++m)
    M(p[o + m], p[o + m]) = -1;
}

// Needs n >= 2, since n - 2 is unsigned. For n = 4, nodes 0 and 1 are fixed while 2 and 3 trade
// places.
void addDInvolution(matrix::Matrix<int>& M, std::size_t o, std::size_t n,
                    const setutils::Permutation& p) {
  addCompactInvolution(M, o, n - 2, p);
  M(p[o + n - 2], p[o + n - 1]) = 1;
  M(p[o + n - 1], p[o + n - 2]) = 1;
}

void addSimpleInvolution(matrix::Matrix<int>& M, std::size_t o, const SimpleLieType& factor,
                         char letter, const setutils::Permutation& p) {
  const std::size_t n = factor.rank();
  switch (letter) {
    case 'C':
      // Reaches nodes o to o + 2n - 1, so a following factor of the same rank must exist.
      for (std::size_t m = 0; m < n; ++m) {
        M(p[o + m], p[o + n + m]) = 1;
        M(p[o + n + m], p[o + m]) = 1;
      }
      return;
    case 'c':
      addCompactInvolution(M, o, n, p);
      return;
    case 'u':
      addDInvolution(M, o, n, p);
      return;
    case 's':
      break;
    default:
      return;
  }
  switch (factor.type()) {
    case 'A':  // reversal of the chain
      // For n = 3 nodes 0 and 2 are exchanged, and m = 1 writes the diagonal entry of the middle
      // node.
      for (std::size_t m = 0; m < n; ++m)
        M(p[o + m], p[o + n - 1 - m]) = 1;
      return;
    case 'D':
      // On D, 's' differs from 'c' in odd rank alone; in even rank the exchange of the last two
      // nodes is reached through 'u'.
      if (n % 2 == 1)
        addDInvolution(M, o, n, p);
      else
        addCompactInvolution(M, o, n, p);
      return;
    case 'E':
      // Reverses the chain 0-2-3-4-5 of E6, which fixes node 3 and the node 1 attached to it.
      if (n == 6) {
        M(p[o + 1], p[o + 1]) = 1;
        M(p[o + 3], p[o + 3]) = 1;
        M(p[o], p[o + 5]) = 1;
        M(p[o + 5], p[o]) = 1;
        M(p[o + 2], p[o + 4]) = 1;
        M(p[o + 4], p[o + 2]) = 1;
      } else {
        addCompactInvolution(M, o, n, p);
      }
      return;
    case 'T':
      addMinusIdentity(M, o, n, p);
      return;
    default:
      addCompactInvolution(M, o, n, p);
      return;
  }
}

matrix::Matrix<int> involution(const Layout& layout) {
  const LieType& type = layout.d_type;
  matrix::Matrix<int> M(type.rank(), type.rank());
  std::size_t k = 0;
  std::size_t o = 0;
  for (char letter : layout.d_inner) {
    const SimpleLieType& factor = type[k];
    addSimpleInvolution(M, o, factor, letter, layout.d_perm);
    // k counts factors and o counts nodes, and both must skip the partner that 'C' has already
    // written. For A2 A2 A1 with letters C, c, the second letter starts at k = 2 and o = 4.
    if (letter == 'C') {
      k += 2;
      o += 2 * factor.rank();
    } else {
      k += 1;
      o += factor.rank();
    }
  }
  return M;
}

matrix::Matrix<int> involution(const LieType& type, const InnerClassType& innerClass) {
  return involution(Layout(type, innerClass));
}

// Unlike dual_type, this keeps the letters F and G and records the reversed numbering in the
// permutation.
Layout dual(const Layout& layout) {
  Layout result(layout);
  std::size_t o = 0;
  for (SimpleLieType& factor : result.d_type) {
    if (factor.first == 'B')
      factor.first = 'C';
    else if (factor.first == 'C')
      factor.first = 'B';
    else if (factor.first == 'F') {
      std::swap(result.d_perm[o], result.d_perm[o + 3]);
      std::swap(result.d_perm[o + 1], result.d_perm[o + 2]);
    } else if (factor.first == 'G')
      std::swap(result.d_perm[o], result.d_perm[o + 1]);
    o += factor.rank();
  }

  std::size_t k = 0;
  for (char& letter : result.d_inner) {
    if (letter == 'C') {
      k += 2;
      continue;
    }
    const SimpleLieType& factor = result.d_type[k];
    const char t = factor.type();
    const std::size_t n = factor.rank();
    // The dual involution is minus the transpose of the involution composed
    // with the longest element: "c" and "s" trade places exactly where the
    // longest element is not central, and on tori.
    const bool exchange = (t == 'A' && n > 1) || (t == 'D' && n % 2 == 1) ||
                          (t == 'E' && n == 6) || t == 'T';
    // The else is needed: two separate tests would turn 'c' into 's' and straight back. The letter
    // 'u' passes unchanged.
    if (exchange && letter == 'c')
      letter = 's';
    else if (exchange && letter == 's')
      letter = 'c';
    k += 1;
  }
  return result;
}

// Applying this twice gives back the starting type, since the letters are exchanged in pairs.
LieType dual_type(const LieType& type) {
  LieType result(type);
  for (SimpleLieType& factor : result) {
    switch (factor.first) {
      case 'B': factor.first = 'C'; break;
      case 'C': factor.first = 'B'; break;
      case 'F': factor.first = 'f'; break;
      case 'f': factor.first = 'F'; break;
      case 'G': factor.first = 'g'; break;
      case 'g': factor.first = 'G'; break;
      default: break;
    }
  }
  return result;
}

InnerClassType dual_type(const InnerClassType& innerClass, const LieType& type) {
  InnerClassType result(innerClass);
  std::size_t k = 0;
  for (char& letter : result) {
    if (letter == 'C') {
      k += 2;
      continue;
    }
    const SimpleLieType& factor = type[k];
    const char t = factor.type();
    // This takes in A1, E7 and E8 too, where 'c' and 's' write the same involution, so the new
    // letter does not change the matrix there.
    if (t == 'A' || t == 'E' || t == 'T')
      letter = letter == 's' ? 'c' : 's';
    else if (t == 'D' && factor.rank() % 2 == 1)
      letter = (letter == 's' || letter == 'u') ? 'c' : 's';
    k += 1;
  }
  return result;
}

}  // namespace lietype
}  // namespace vorel
