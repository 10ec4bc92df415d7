#include "structure/lattice.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "utilities/arithmetic.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace lattice {

std::vector<latticetypes::RatLatticeElt> toCommonDenominator(
    const std::vector<latticetypes::RatLatticeElt>& list) {
  unsigned long m = 1;
  for (const latticetypes::RatLatticeElt& e : list) {
    m = arithmetic::lcm(m, static_cast<unsigned long>(e.denominator()), arithmetic::dummy);
    if (m > static_cast<unsigned long>(INT_MAX))
      throw latticetypes::RatOverflow();
  }
  std::vector<latticetypes::RatLatticeElt> result;
  result.reserve(list.size());
  for (const latticetypes::RatLatticeElt& e : list) {
    const long long factor = static_cast<long long>(m / static_cast<unsigned long>(e.denominator()));
    std::vector<long long> numerator(e.numerator().begin(), e.numerator().end());
    for (long long& x : numerator)
      x *= factor;  // |x| <= 2^31 and factor < 2^31: no 64-bit overflow
    result.push_back(latticetypes::makeRatLatticeElt(numerator, static_cast<long long>(m)));
  }
  return result;
}

matrix::Matrix<int> numeratorMatrix(const std::vector<latticetypes::RatLatticeElt>& list) {
  std::vector<matrix::Vector<int> > columns;
  columns.reserve(list.size());
  for (const latticetypes::RatLatticeElt& e : list)
    columns.push_back(e.numerator());
  return matrix::Matrix<int>(columns);
}

std::vector<matrix::Vector<int> > perp(const std::vector<matrix::Vector<int> >& b, std::size_t r) {
  std::vector<matrix::Vector<int> > s = matrix::standard_basis<int>(r);
  std::vector<int> invf;
  if (!b.empty())
    smithnormal::smithNormal(invf, s.begin(), matrix::Matrix<int>(b));
  const std::size_t k = invf.size();

  // rows k .. r-1 of the inverse of the adapted basis: its dual basis beyond k
  matrix::Matrix<int> A(s);
  A.invert();
  std::vector<matrix::Vector<int> > result;
  for (std::size_t i = k; i < r; ++i)
    result.push_back(A.row(i));
  return result;
}

matrix::Vector<int> coordinates(const smithnormal::WideRows& scaledInverse, smithnormal::Wide d,
                                const matrix::Vector<int>& v) {
  matrix::Vector<int> result(scaledInverse.size());
  for (std::size_t i = 0; i < scaledInverse.size(); ++i) {
    smithnormal::Wide x = 0;
    for (std::size_t j = 0; j < v.size(); ++j)
      x = arithmetic::checkedAddProduct(x, scaledInverse[i][j], v[j]);
    if (x % d != 0)
      throw std::runtime_error("Inexact integer division");
    result[i] = arithmetic::narrow<int>(x / d);
  }
  return result;
}

bool preservesLattice(const matrix::Matrix<int>& M, const std::vector<matrix::Vector<int> >& b) {
  const matrix::Matrix<int> B(b);
  const std::size_t n = B.numRows();
  smithnormal::Wide d;
  const smithnormal::WideRows C = smithnormal::product(
      smithnormal::product(smithnormal::scaledInverse(B, d), smithnormal::toWide(M), n),
      smithnormal::toWide(B), n);
  for (const std::vector<smithnormal::Wide>& row : C)
    for (smithnormal::Wide x : row)
      if (x % d != 0)
        return false;
  return true;
}

namespace {

typedef smithnormal::Wide Wide;

std::vector<matrix::Vector<int> > narrowList(const smithnormal::WideRows& list) {
  std::vector<matrix::Vector<int> > result(list.size());
  for (std::size_t j = 0; j < list.size(); ++j)
    for (Wide x : list[j])
      result[j].push_back(arithmetic::narrow<int>(x));
  return result;
}

// The Hermite basis of the lattice spanned by the basis vectors columns.
smithnormal::WideRows hermite(smithnormal::WideRows columns) {
  const std::size_t n = columns.size();
  auto subtract = [&](std::size_t j, Wide q, std::size_t l) {  // column j -= q column l
    for (std::size_t i = 0; i < n; ++i)
      columns[j][i] = arithmetic::checkedAddProduct(columns[j][i], arithmetic::checkedNeg(q),
                                                    columns[l][i]);
  };
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j)
      while (columns[j][i] != 0) {  // Euclid on the entries (i, i) and (i, j)
        subtract(i, columns[i][i] / columns[j][i], j);
        columns[i].swap(columns[j]);
      }
    if (columns[i][i] < 0)
      for (Wide& x : columns[i])
        x = arithmetic::checkedNeg(x);
    for (std::size_t j = 0; j < i; ++j)
      subtract(j, arithmetic::floorDivide(columns[j][i], columns[i][i]), i);
  }
  return columns;
}

// The coordinates, on the Smith basis vectors of the nontrivial factors, of
// a basis of the characters trivial on gens: the x in Z^k with
// sum_i x_i n_i = 0 mod D for the numerators n of each generator over the
// common denominator D. One congruence at a time: Euclid's algorithm on the
// values r_i of the current basis vectors leaves one nonzero value h, whose
// vector is multiplied by D / gcd(h, D). The lattice contains D Z^k, so its
// Hermite basis, kept after every step, has entries at most D.
smithnormal::WideRows congruenceLattice(const std::vector<latticetypes::RatLatticeElt>& gens,
                                        std::size_t k) {
  Wide D = 1;
  for (const latticetypes::RatLatticeElt& g : gens)
    D = arithmetic::checkedMul(D / arithmetic::gcd(D, g.denominator()), g.denominator());
  smithnormal::WideRows V(k, std::vector<Wide>(k, 0));
  for (std::size_t i = 0; i < k; ++i)
    V[i][i] = 1;
  for (const latticetypes::RatLatticeElt& g : gens) {
    std::vector<Wide> r(k, 0);
    for (std::size_t i = 0; i < k; ++i) {
      for (std::size_t l = 0; l < k; ++l)
        r[i] = arithmetic::checkedAddProduct(
            r[i], arithmetic::checkedMul(g.numerator()[l], D / g.denominator()), V[i][l]);
      r[i] %= D;
      if (r[i] < 0)
        r[i] += D;
    }
    for (;;) {
      std::size_t p = k;
      for (std::size_t i = 0; i < k; ++i)
        if (r[i] != 0 && (p == k || r[i] < r[p]))
          p = i;
      if (p == k)
        break;  // every vector satisfies the congruence
      bool single = true;
      for (std::size_t i = 0; i < k; ++i)
        if (i != p && r[i] != 0) {
          const Wide q = r[i] / r[p];
          for (std::size_t l = 0; l < k; ++l)
            V[i][l] = arithmetic::checkedAddProduct(V[i][l], arithmetic::checkedNeg(q), V[p][l]);
          r[i] -= q * r[p];
          single = single && r[i] == 0;
        }
      if (single) {
        const Wide factor = D / arithmetic::gcd(r[p], D);
        for (Wide& x : V[p])
          x = arithmetic::checkedMul(x, factor);
        break;
      }
    }
    V = hermite(V);
  }
  return V;
}

// The vectors q_j (cM)_j of kernelBasis for the Smith basis vectors c.
smithnormal::WideRows kernelVectors(const std::vector<latticetypes::RatLatticeElt>& gens,
                                    const smithnormal::WideRows& c) {
  const std::size_t k = c.size();
  Wide D = 1;
  for (const latticetypes::RatLatticeElt& g : gens)
    D = arithmetic::checkedMul(D / arithmetic::gcd(D, g.denominator()), g.denominator());
  smithnormal::WideRows A(k, std::vector<Wide>(gens.size()));
  for (std::size_t j = 0; j < gens.size(); ++j)
    for (std::size_t i = 0; i < k; ++i)
      A[i][j] = arithmetic::checkedMul(gens[j].numerator()[i], D / gens[j].denominator());
  smithnormal::Reduction reduction(A, gens.size(), true);
  reduction.run();

  std::vector<Wide> q(k, 1);
  if (!gens.empty())
    for (std::size_t j = 0; j < reduction.factors().size(); ++j)
      q[j] = D / arithmetic::gcd(reduction.factors()[j], D);

  // column j of M is row j of B^-1, which is the matrix of the row operations
  const smithnormal::WideRows& dual = reduction.rowOperations();
  const std::size_t rank = c.empty() ? 0 : c[0].size();
  smithnormal::WideRows result(k, std::vector<Wide>(rank, 0));
  for (std::size_t j = 0; j < k; ++j)
    for (std::size_t r = 0; r < rank; ++r) {
      for (std::size_t i = 0; i < k; ++i)
        result[j][r] = arithmetic::checkedAddProduct(result[j][r], c[i][r], dual[j][i]);
      result[j][r] = arithmetic::checkedMul(q[j], result[j][r]);
    }
  return result;
}

}  // namespace

std::vector<matrix::Vector<int> > hermiteBasis(const std::vector<matrix::Vector<int> >& b) {
  smithnormal::WideRows columns(b.size());
  for (std::size_t j = 0; j < b.size(); ++j)
    columns[j].assign(b[j].begin(), b[j].end());
  return narrowList(hermite(columns));
}

std::vector<matrix::Vector<int> > kernelBasis(const std::vector<matrix::Vector<int> >& b,
                                              const std::vector<int>& invf,
                                              const std::vector<latticetypes::RatLatticeElt>& gens) {
  smithnormal::WideRows basis(b.size()), c;
  for (std::size_t i = 0; i < b.size(); ++i) {
    basis[i].assign(b[i].begin(), b[i].end());
    if (invf[i] != 1)
      c.push_back(basis[i]);
  }
  try {
    const smithnormal::WideRows vectors = kernelVectors(gens, c);
    for (std::size_t i = 0, j = 0; i < b.size(); ++i)
      if (invf[i] != 1)
        basis[i] = vectors[j++];
    std::vector<matrix::Vector<int> > result = narrowList(basis);
    if (isSmallBasis(result))
      return result;
  } catch (const arithmetic::IntegerOverflow&) {
  }
  // the Hermite basis, which is the same for every basis of the lattice,
  // from the congruences, where the steps of the Smith normal form can grow
  // without bound
  const smithnormal::WideRows x = congruenceLattice(gens, c.size());
  const std::size_t rank = b.size();
  for (std::size_t i = 0, j = 0; i < b.size(); ++i)
    if (invf[i] != 1) {
      basis[i].assign(rank, 0);
      for (std::size_t l = 0; l < c.size(); ++l)
        for (std::size_t r = 0; r < rank; ++r)
          basis[i][r] = arithmetic::checkedAddProduct(basis[i][r], x[j][l], c[l][r]);
      ++j;
    }
  return narrowList(hermite(basis));
}

// The bound on n^2 |B| |B^-1| below which a basis is kept: products of a
// few matrices of small entries in such a basis stay far inside 32 bits.
const int SmallCondition = 1 << 12;

bool isSmallBasis(const std::vector<matrix::Vector<int> >& b) {
  const matrix::Matrix<int> B(b);
  const std::size_t n = B.numRows();
  smithnormal::Reduction reduction(smithnormal::toWide(B), n, false);
  try {
    reduction.run();
    if (reduction.largestEntry() > INT_MAX)
      return false;
    Wide d, largest = 0, largestInverse = 0;
    for (const std::vector<Wide>& row : smithnormal::scaledInverse(B, d))
      for (Wide x : row)
        largestInverse = std::max(largestInverse, x < 0 ? -x : x);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        largest = std::max<Wide>(largest, std::abs(B(i, j)));
    // the entries of B^-1 X B are at most n^2 |B| |B^-1| |X|
    return arithmetic::checkedMul(arithmetic::checkedMul(largest, largestInverse),
                                  static_cast<Wide>(n * n)) <=
           arithmetic::checkedMul(SmallCondition, d);
  } catch (const arithmetic::IntegerOverflow&) {
    return false;
  }
}

}  // namespace lattice
}  // namespace vorel
