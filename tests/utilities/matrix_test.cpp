/*
 * Checks vector and matrix operations on hand-worked cases and by identities on random matrices
 * drawn from fixed seeds. The inversion tests work on a copy, because invert replaces the matrix
 * by d M^-1 and hands back the scale d through its argument. Their expected values come from
 * determinants and cofactors computed in long long, and products with the untouched matrix confirm
 * them. Further tests pin down what is left behind when a result is inexact or does not fit the
 * entry type.
 */
#include "utilities/matrix.h"

#include <gtest/gtest.h>

#include "utilities/arithmetic.h"
#include "utilities/setutils.h"

#include <cstdlib>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>
#include "../support/matrices.h"

namespace vorel {
namespace {

using matrix::Matrix;
using matrix::Vector;
typedef std::vector<Vector<int> > VectorList;

// The column count comes from the first row, so no later row may be longer. An empty list gives
// the 0 x 0 matrix.
Matrix<int> fromRows(const std::vector<std::vector<int> >& rows) {
  Matrix<int> M(rows.size(), rows.empty() ? 0 : rows[0].size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j)
      M(i, j) = rows[i][j];
  return M;
}

using testsupport::determinant;  // by expansion along the first row

// The adjugate: adj(M)(i, j) = (-1)^(i+j) det(M without row j and column i).
Matrix<int> adjugate(const Matrix<int>& M) {
  const std::size_t n = M.numRows();
  Matrix<int> result(n, n);
  // Each cofactor is narrowed to int, so callers must keep the entries small enough; the test with
  // entries up to 40000 calls adjugateEntry itself and stays in 64 bits.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      result(i, j) = static_cast<int>(testsupport::adjugateEntry(M, i, j));
  return result;
}

// The result may be singular, so callers have to handle determinant 0. Drawing advances gen, which
// makes the matrices depend on the order of the calls.
Matrix<int> randomMatrix(std::mt19937& gen, std::size_t n, int bound) {
  std::uniform_int_distribution<int> entry(-bound, bound);
  Matrix<int> M(n, n);
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      M(i, j) = entry(gen);
  return M;
}

// A product of random elementary operations and row swaps: determinant +-1.
Matrix<int> randomUnimodular(std::mt19937& gen, std::size_t n) {
  Matrix<int> M(n);
  // n must be at least 1, since n - 1 would wrap around for 0.
  std::uniform_int_distribution<std::size_t> index(0, n - 1);
  std::uniform_int_distribution<int> factor(-2, 2);
  for (int step = 0; step < 12; ++step) {
    const std::size_t i = index(gen), k = index(gen);
    // An elementary operation needs two different rows, so equal indices become a swap with the
    // next row, cyclically. For n = 1 this swaps row 0 with itself and the result is always the
    // identity.
    if (i == k)
      M.swapRows(i, (i + 1) % n);
    else
      M.rowOperation(i, k, factor(gen));
  }
  return M;
}

Matrix<int> scalar(std::size_t n, int d) {
  Matrix<int> M(n);
  for (std::size_t i = 0; i < n; ++i)
    M(i, i) = d;
  return M;
}

TEST(VectorTest, Arithmetic) {
  Vector<int> v{1, -2, 3};
  const Vector<int> w{4, 5, 6, 7};  // longer: only the first three count
  v += w;
  EXPECT_EQ(v, (Vector<int>{5, 3, 9}));
  v -= w;
  EXPECT_EQ(v, (Vector<int>{1, -2, 3}));
  v *= -3;
  EXPECT_EQ(v, (Vector<int>{-3, 6, -9}));
  v /= 3;
  EXPECT_EQ(v, (Vector<int>{-1, 2, -3}));
  EXPECT_EQ(-v, (Vector<int>{1, -2, 3}));
  // The fourth entry of w is ignored again: (-1)4 + 2*5 + (-3)6 = -12.
  EXPECT_EQ(v.scalarProduct(w), -4 + 10 - 18);
  // Parentheses give a length, here three zeros; braces would give one entry of value 3.
  EXPECT_EQ(Vector<signed char>(3), (Vector<signed char>{0, 0, 0}));
  EXPECT_EQ(Vector<int>(2, 7), (Vector<int>{7, 7}));
}

// The division works in place and is not undone: 2 has become 1 when 3 fails, and 4 is never
// reached.
TEST(VectorTest, InexactDivisionStopsAtTheFirstBadEntry) {
  Vector<int> v{2, 3, 4};
  try {
    v /= 2;
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Inexact integer division");
  }
  EXPECT_EQ(v, (Vector<int>{1, 3, 4}));
}

TEST(VectorTest, StandardBasis) {
  const VectorList basis = matrix::standard_basis<int>(3);
  ASSERT_EQ(basis.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 3; ++j)
      EXPECT_EQ(basis[i][j], i == j ? 1 : 0);
  EXPECT_TRUE(matrix::standard_basis<int>(0).empty());
}

TEST(MatrixTest, ColumnsConstructionAndBack) {
  const VectorList empty;
  const Matrix<int> zero(empty);
  EXPECT_EQ(zero.numRows(), 0u);
  EXPECT_EQ(zero.numColumns(), 0u);

  const VectorList columns{Vector<int>{1, 2, 3}, Vector<int>{4, 5, 6}};
  const Matrix<int> M(columns);
  EXPECT_EQ(M, fromRows({{1, 4}, {2, 5}, {3, 6}}));
  EXPECT_EQ(Matrix<int>(columns.begin(), columns.end()), M);
  EXPECT_EQ(Matrix<int>(columns.data(), columns.data() + 2, tags::IteratorTag()), M);
  EXPECT_EQ(Matrix<int>(columns.begin(), columns.begin()), zero);

  // The old content has a wrong length and value, so the comparison fails if columnVectors appends
  // instead of replacing.
  VectorList back{Vector<int>{9}};
  matrix::columnVectors(back, M);
  EXPECT_EQ(back, columns);
}

TEST(MatrixTest, ShapesAndProducts) {
  const Matrix<int> A = fromRows({{1, 2, 3}, {4, 5, 6}});
  const Matrix<int> B = fromRows({{1, 0}, {-1, 2}, {0, 3}});
  // Top right entry: 1*0 + 2*2 + 3*3 = 13.
  EXPECT_EQ(A * B, fromRows({{-1, 13}, {-1, 28}}));
  Matrix<int> C = A;
  C *= B;
  EXPECT_EQ(C, A * B);
  EXPECT_EQ(A.apply(Vector<int>{1, -1, 2}), (Vector<int>{5, 11}));

  EXPECT_EQ(A.transposed(), fromRows({{1, 4}, {2, 5}, {3, 6}}));
  EXPECT_EQ(A.negative_transposed(), fromRows({{-1, -4}, {-2, -5}, {-3, -6}}));
  Matrix<int> S = fromRows({{1, 2}, {3, 4}});
  S.transpose();
  EXPECT_EQ(S, fromRows({{1, 3}, {2, 4}}));
  // (AB)^T = B^T A^T
  EXPECT_EQ((A * B).transposed(), B.transposed() * A.transposed());

  Matrix<int> R = A;
  R.resize(3, 2);  // flat order kept, not reshaped
  EXPECT_EQ(R, fromRows({{1, 2}, {3, 4}, {5, 6}}));
  // Growing from 6 to 8 entries keeps the six in flat order and fills the rest with 0.
  R.resize(2, 4);
  EXPECT_EQ(R, fromRows({{1, 2, 3, 4}, {5, 6, 0, 0}}));
  matrix::Matrix<unsigned long> U(2, 3, 7ul);
  U.resize(1, 2);
  EXPECT_EQ(U.numRows() * U.numColumns(), 2u);
  EXPECT_EQ(U(0, 1), 7ul);

  EXPECT_EQ(Matrix<long>(2, 2, 5l)(1, 0), 5l);
  EXPECT_EQ(Matrix<int>(2), fromRows({{1, 0}, {0, 1}}));
}

// Permuting the entries is conjugating by the permutation matrix.
TEST(MatrixTest, PermuteIsConjugationByAPermutationMatrix) {
  const Matrix<int> M = fromRows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  setutils::Permutation a(3);
  a[0] = 2;
  a[1] = 0;
  a[2] = 1;
  Matrix<int> P(3, 3);  // P e_i = e_(a[i])
  for (std::size_t i = 0; i < 3; ++i)
    P(a[i], i) = 1;
  // Entry (i, j) becomes M(a[i], a[j]): (0, 0) takes M(2, 2) = 9 and (0, 1) takes M(2, 0) = 7.
  Matrix<int> permuted = M;
  permuted.permute(a);
  EXPECT_EQ(permuted, P.transposed() * M * P);
  EXPECT_EQ(permuted, fromRows({{9, 7, 8}, {3, 1, 2}, {6, 4, 5}}));
}

// The arguments are the first row and column of the block searched, while the answer is in
// coordinates of the whole matrix. Zeros are skipped, and a block of zeros is reported as the pair
// (rows, columns), one past the last valid position.
TEST(MatrixTest, AbsMinPos) {
  const Matrix<int> M = fromRows({{0, -3, 5}, {3, 0, -2}, {7, 2, 0}});
  EXPECT_EQ(M.absMinPos(0, 0), Matrix<int>::index_pair(1, 2));  // first of |-2|, 2
  EXPECT_EQ(M.absMinPos(2, 0), Matrix<int>::index_pair(2, 1));
  EXPECT_EQ(M.absMinPos(0, 1), Matrix<int>::index_pair(1, 2));
  EXPECT_EQ(fromRows({{0, 0}, {0, 0}}).absMinPos(0, 0), Matrix<int>::index_pair(2, 2));
}

// An input, the least positive d that makes d M^-1 integral, and that scaled inverse. For {{2, 0},
// {0, 4}} the determinant is 8, but d = 4 already clears the fractions 1/2 and 1/4.
struct InvertCase {
  std::vector<std::vector<int> > rows;
  int d;
  std::vector<std::vector<int> > inverse;  // d M^-1
};

TEST(MatrixTest, InvertEdgeCases) {
  const std::vector<InvertCase> cases = {
      {{}, 1, {}},
      {{{-5}}, 5, {{-1}}},
      {{{2, 0}, {0, 3}}, 6, {{3, 0}, {0, 2}}},
      {{{2, 0}, {0, 4}}, 4, {{2, 0}, {0, 1}}},
      {{{1, 2}, {3, 4}}, 2, {{-4, 2}, {3, -1}}},
      {{{2, 1}, {1, 1}}, 1, {{1, -1}, {-1, 2}}},
  };
  for (const InvertCase& c : cases) {
    Matrix<int> M = fromRows(c.rows);
    // Starting from -1 shows that invert sets d itself, also for the empty matrix, where it is 1.
    int d = -1;
    M.invert(d);
    EXPECT_EQ(d, c.d);
    EXPECT_EQ(M, fromRows(c.inverse));
  }
  Matrix<int> singular = fromRows({{1, 2}, {2, 4}});
  // A singular matrix is reported through d = 0; what the matrix then holds is not checked.
  int d = -1;
  singular.invert(d);
  EXPECT_EQ(d, 0);
  Matrix<int> zero(3, 3);
  zero.invert(d);
  EXPECT_EQ(d, 0);
}

// d M^-1 against the adjugate: d M^-1 = (d / det) adj(M), and d is the least
// positive number making it integral, |det| / gcd of the adjugate's entries.
TEST(MatrixTest, InvertRandomAgainstAdjugate) {
  std::mt19937 gen(20261221);
  int nonsingular = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::size_t n = 1 + trial % 4;
    const Matrix<int> M = randomMatrix(gen, n, 3 + trial % 5);
    const long long det = determinant(M);
    Matrix<int> inverse = M;
    int d = -1;
    inverse.invert(d);
    if (det == 0) {
      EXPECT_EQ(d, 0);
      continue;
    }
    ++nonsingular;
    // With n at most 4 and entries at most 7 in size, a cofactor is at most 6 * 343 = 2058, so the
    // narrowing is harmless.
    const Matrix<int> adj = adjugate(M);
    // gcd(0, x) is |x|, so 0 is the neutral start. The adjugate of a nonsingular matrix is not
    // zero, hence g > 0 in the division below.
    int g = 0;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        g = std::gcd(g, std::abs(adj(i, j)));
    EXPECT_EQ(d, std::llabs(det) / g);
    // Cross-multiplied form of inverse = (d / det) adj, which needs no division and also checks
    // the sign for negative det.
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        EXPECT_EQ(inverse(i, j) * det, static_cast<long long>(adj(i, j)) * d);
    EXPECT_EQ(M * inverse, scalar(n, d));
    EXPECT_EQ(inverse * M, scalar(n, d));
  }
  // Guards against a run in which singular matrices skip most of the checks.
  EXPECT_GT(nonsingular, 200);
}

TEST(MatrixTest, InvertUnimodularIsExact) {
  std::mt19937 gen(7);
  for (int trial = 0; trial < 100; ++trial) {
    const std::size_t n = 1 + trial % 6;
    const Matrix<int> M = randomUnimodular(gen, n);
    Matrix<int> inverse = M;
    int d = -1;
    inverse.invert(d);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(M * inverse, Matrix<int>(n));
    Matrix<int> again = M;
    // Without an argument no scale is returned, so this form is compared where d is known to be 1.
    again.invert();
    EXPECT_EQ(again, inverse);
  }
}

// For L = 3M with M unimodular, L^-1 is M^-1 / 3, so d = 3 and L ends up as M^-1 itself.
TEST(MatrixTest, InvertLongMatrix) {
  std::mt19937 gen(11);
  const Matrix<int> M = randomUnimodular(gen, 5);
  Matrix<long> L(5, 5);
  for (std::size_t i = 0; i < 5; ++i)
    for (std::size_t j = 0; j < 5; ++j)
      L(i, j) = 3 * M(i, j);
  const Matrix<long> original = L;
  long d = 0;
  L.invert(d);
  EXPECT_EQ(d, 3);
  Matrix<long> threeTimesIdentity(5);
  for (std::size_t i = 0; i < 5; ++i)
    threeTimesIdentity(i, i) = 3;
  EXPECT_EQ(original * L, threeTimesIdentity);
}

TEST(MatrixTest, Conjugation) {
  std::mt19937 gen(3);
  for (int trial = 0; trial < 50; ++trial) {
    const std::size_t n = 1 + trial % 5;
    const Matrix<int> P = randomUnimodular(gen, n);
    const Matrix<int> M = randomMatrix(gen, n, 4);
    Matrix<int> conjugate = M;
    matrix::invConjugate(conjugate, P);
    // Multiplying P^-1 M P by P on the left tests the conjugate without relying on an inverse of
    // P.
    EXPECT_EQ(P * conjugate, M * P);

    VectorList basis;
    matrix::columnVectors(basis, P);
    // The constructor from a matrix and a basis must agree with invConjugate when the basis
    // vectors are the columns of P.
    EXPECT_EQ(Matrix<int>(M, basis), conjugate);
  }
  // non-unimodular P with an integral result
  const Matrix<int> P = fromRows({{2, 0}, {0, 1}});
  // Conjugating by diag(2, 1) multiplies the upper right entry by 1/2: here 2 becomes 1, while the
  // 1 in N below has no integral image.
  Matrix<int> M = fromRows({{1, 2}, {0, 3}});
  matrix::invConjugate(M, P);
  EXPECT_EQ(M, fromRows({{1, 1}, {0, 3}}));

  Matrix<int> N = fromRows({{0, 1}, {0, 0}});
  const Matrix<int> before = N;
  try {
    matrix::invConjugate(N, P);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Inexact integer division");
  }
  // Unlike the division of a vector, a failed conjugation leaves its argument as it was.
  EXPECT_EQ(N, before);
}

// Entries up to 40000: d M^-1 against the adjugate in 64 bits. An int
// matrix answers exactly when d and every entry of d M^-1 fit in int and is
// refused, unchanged, otherwise; a long matrix always answers.
TEST(MatrixTest, InvertBeyond32BitsIsExactOrRefused) {
  std::mt19937 gen(1414);
  int answered = 0, refused = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::size_t n = 2 + trial % 2;
    const Matrix<int> M = randomMatrix(gen, n, trial % 3 == 0 ? 40000 : 300);
    const long long det = determinant(M);
    if (det == 0)
      continue;
    std::vector<std::vector<long long> > adj(n, std::vector<long long>(n));
    long long g = 0;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j) {
        adj[i][j] = testsupport::adjugateEntry(M, i, j);
        g = std::gcd(g, std::llabs(adj[i][j]));
      }
    const long long d = std::llabs(det) / g;
    // det / d equals g up to sign, and g divides every cofactor, so x / (det / d) is the exact
    // entry of d M^-1. The test is symmetric in sign and counts -2^31 as not fitting.
    bool fits = d <= 2147483647;
    for (const auto& row : adj)
      for (long long x : row)
        fits = fits && std::llabs(x / (det / d)) <= 2147483647;

    // The long matrix has to hold values beyond 32 bits, so this test needs a 64-bit long.
    Matrix<long> L(n, n);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        L(i, j) = M(i, j);
    long dLong = 0;
    L.invert(dLong);
    EXPECT_EQ(dLong, d);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        EXPECT_EQ(L(i, j), adj[i][j] / (det / d));

    Matrix<int> inverse = M;
    // The -1 also serves the refused case, where d must not have been written before the
    // exception.
    int dInt = -1;
    if (fits) {
      ++answered;
      inverse.invert(dInt);
      EXPECT_EQ(dInt, d);
      for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
          EXPECT_EQ(inverse(i, j), L(i, j));
    } else {
      ++refused;
      EXPECT_THROW(inverse.invert(dInt), arithmetic::IntegerOverflow);
      EXPECT_EQ(inverse, M);
      EXPECT_EQ(dInt, -1);
    }
  }
  // Both outcomes must occur often enough, or one branch would pass without being tested.
  EXPECT_GT(answered, 150);
  EXPECT_GT(refused, 20);
}

// A unimodular change of basis met by the real torus of a covering of
// A1.A1.B2.C3: a diagonal reduction of it grows past 2^64, the inverse is small.
TEST(MatrixTest, InvertWithLargeReductionIntermediates) {
  const Matrix<int> M = fromRows({{2, -6, 21, 2308, 39, 26, -220},
                                  {-2, 8, -28, -3077, 3, -241, 266},
                                  {-4, 16, -56, -6154, -100, -67, 550},
                                  {0, 2, -8, -879, 0, 0, -55},
                                  {0, -2, 8, 880, 0, 27, 1},
                                  {-3, 12, -42, -4616, -78, -52, 440},
                                  {-2, 7, -24, -2637, 0, 0, -165}});
  const long long det = determinant(M);
  ASSERT_EQ(std::llabs(det), 1);
  Matrix<int> inverse = M;
  int d = -1;
  inverse.invert(d);
  EXPECT_EQ(d, 1);
  // As det is 1 or -1, it is its own reciprocal, so the inverse is det times the adjugate.
  for (std::size_t i = 0; i < 7; ++i)
    for (std::size_t j = 0; j < 7; ++j)
      EXPECT_EQ(inverse(i, j), det * testsupport::adjugateEntry(M, i, j));
  EXPECT_EQ(M * inverse, Matrix<int>(7));
  // the same matrix with a non-unimodular column: d from the adjugate
  Matrix<int> scaled = M;
  // Multiplying a column by 6 divides one row of the inverse by 6. That row was primitive, coming
  // from a unimodular matrix, so d comes out as 6.
  for (std::size_t i = 0; i < 7; ++i)
    scaled(i, 3) *= 6;
  const Matrix<int> adj = adjugate(scaled);
  int g = 0;
  for (std::size_t i = 0; i < 7; ++i)
    for (std::size_t j = 0; j < 7; ++j)
      g = std::gcd(g, std::abs(adj(i, j)));
  Matrix<int> scaledInverse = scaled;
  scaledInverse.invert(d);
  EXPECT_EQ(d, std::llabs(determinant(scaled)) / g);
  EXPECT_EQ(scaled * scaledInverse, scalar(7, d));
}

TEST(MatrixTest, ConjugationBeyond32Bits) {
  // P has entries near 2^30 and P^-1 M P is small: found exactly
  const Matrix<int> P = fromRows({{80002, -2}, {-1600040000, 40001}});
  // The identity is its own conjugate under any invertible P, yet products on the way, such as
  // 80002 * 40001 = 3200160002, exceed int.
  const Matrix<int> M = fromRows({{1, 0}, {0, 1}});
  Matrix<int> C = M;
  matrix::invConjugate(C, P);
  EXPECT_EQ(C, M);
  // swapping the coordinates in this basis leaves int
  Matrix<int> S = fromRows({{0, 1}, {1, 0}});
  // The lower left entry of the conjugate is 1 - 65536 * 65536 = 1 - 2^32, so the result itself
  // does not fit, not just a step towards it.
  EXPECT_THROW(matrix::invConjugate(S, fromRows({{1, 0}, {65536, 1}})), arithmetic::IntegerOverflow);
}

}  // namespace
}  // namespace vorel
