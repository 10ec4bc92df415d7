#include "utilities/smithnormal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "utilities/arithmetic.h"
#include "utilities/matrix.h"
#include "../support/matrices.h"

namespace vorel {
namespace {

using matrix::Matrix;
using matrix::Vector;
typedef std::vector<Vector<int> > VectorList;

using testsupport::determinant;  // by expansion along the first row

using testsupport::subsets;  // the index sets of minors

// The determinantal divisors: D_k = gcd of the k x k minors, for k = 1, 2, ...
// while nonzero. The invariant factors are D_k / D_(k-1).
std::vector<long long> invariantFactorsByMinors(const Matrix<int>& M) {
  std::vector<long long> factors;
  long long previous = 1;
  for (std::size_t k = 1; k <= std::min(M.numRows(), M.numColumns()); ++k) {
    std::vector<std::vector<std::size_t> > rows, columns;
    std::vector<std::size_t> scratch;
    subsets(M.numRows(), k, rows, scratch);
    subsets(M.numColumns(), k, columns, scratch);
    long long g = 0;
    for (const auto& r : rows)
      for (const auto& c : columns) {
        Matrix<int> minor(k, k);
        for (std::size_t i = 0; i < k; ++i)
          for (std::size_t j = 0; j < k; ++j)
            minor(i, j) = M(r[i], c[j]);
        g = std::gcd(g, std::llabs(determinant(minor)));
      }
    if (g == 0)
      break;
    factors.push_back(g / previous);
    previous = g;
  }
  return factors;
}

Matrix<int> basisMatrix(const VectorList& b) { return Matrix<int>(b); }

using testsupport::inLattice;  // through the scaled inverse

TEST(SmithNormalTest, EdgeCases) {
  std::vector<int> invf;
  VectorList b = matrix::standard_basis<int>(2);
  const VectorList original = b;
  smithnormal::smithNormal(invf, b.begin(), Matrix<int>(2, 3));
  EXPECT_TRUE(invf.empty());
  EXPECT_EQ(b, original);
  smithnormal::smithNormal(invf, b.begin(), Matrix<int>(2, 0));
  smithnormal::smithNormal(invf, b.begin(), Matrix<int>(0, 2));
  EXPECT_TRUE(invf.empty());
  EXPECT_EQ(b, original);

  VectorList one{Vector<int>{1}};
  Matrix<int> minusFour(1, 1);
  minusFour(0, 0) = -4;
  smithnormal::smithNormal(invf, one.begin(), minusFour);
  EXPECT_EQ(invf, std::vector<int>{4});
  EXPECT_EQ(one[0], Vector<int>{1});

  invf.clear();
  Matrix<int> diagonal(2, 2);
  diagonal(0, 0) = 2;
  diagonal(1, 1) = 3;
  smithnormal::smithNormal(invf, b.begin(), diagonal);
  EXPECT_EQ(invf, (std::vector<int>{1, 6}));

  invf.clear();
  b = matrix::standard_basis<int>(2);
  Matrix<int> column(2, 1);
  column(0, 0) = 2;
  column(1, 0) = 4;
  smithnormal::smithNormal(invf, b.begin(), column);
  EXPECT_EQ(invf, std::vector<int>{2});
  EXPECT_EQ(b, (VectorList{Vector<int>{1, 2}, Vector<int>{0, 1}}));
}

// The basis may start inside a longer list; vectors before it are untouched.
TEST(SmithNormalTest, BasisPositionInsideAList) {
  VectorList list{Vector<int>{7, 7}, Vector<int>{1, 0}, Vector<int>{0, 1}};
  Matrix<int> column(2, 1);
  column(0, 0) = 0;
  column(1, 0) = -3;
  std::vector<int> invf{5};
  smithnormal::smithNormal(invf, list.begin() + 1, column);
  EXPECT_EQ(invf, (std::vector<int>{5, 3}));
  EXPECT_EQ(list[0], (Vector<int>{7, 7}));
  Vector<int> generator = list[1];
  generator *= 3;
  EXPECT_TRUE(generator == (Vector<int>{0, 3}) || generator == (Vector<int>{0, -3}));
}

// Random matrices: the factors against the determinantal divisors, and the
// adapted basis against the lattice spanned by the columns.
TEST(SmithNormalTest, RandomAgainstMinors) {
  std::mt19937 gen(424242);
  std::uniform_int_distribution<int> entry(-6, 6);
  for (int trial = 0; trial < 200; ++trial) {
    const std::size_t rows = 1 + trial % 4;
    const std::size_t columns = 1 + (trial / 4) % 4;
    Matrix<int> M(rows, columns);
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < columns; ++j)
        M(i, j) = trial % 3 == 0 ? 2 * entry(gen) : entry(gen);
    if (trial % 7 == 0 && columns > 1)  // force rank deficiency
      for (std::size_t i = 0; i < rows; ++i)
        M(i, columns - 1) = M(i, 0) * 2;

    // a random unimodular starting basis
    VectorList b = matrix::standard_basis<int>(rows);
    for (int step = 0; step < 5 && rows > 1; ++step) {
      const std::size_t i = gen() % rows, k = (i + 1 + gen() % (rows - 1)) % rows;
      Vector<int> add = b[k];
      add *= entry(gen) / 3;
      b[i] += add;
    }
    const Matrix<int> B0 = basisMatrix(b);
    const Matrix<int> image = B0 * M;  // the columns in standard coordinates

    std::vector<int> invf;
    smithnormal::smithNormal(invf, b.begin(), M);
    const std::vector<long long> expected = invariantFactorsByMinors(M);
    ASSERT_EQ(invf.size(), expected.size());
    for (std::size_t k = 0; k < invf.size(); ++k) {
      EXPECT_EQ(invf[k], expected[k]);
      if (k > 0) {
        EXPECT_EQ(invf[k] % invf[k - 1], 0);
      }
    }

    // the new basis spans the same lattice as the old one
    const Matrix<int> B1 = basisMatrix(b);
    EXPECT_EQ(std::llabs(determinant(B1)), std::llabs(determinant(B0)));
    for (std::size_t j = 0; j < rows; ++j)
      EXPECT_TRUE(inLattice(B0, b[j]));
    // each column of M is an integer combination of d_k b_k, k < rank:
    // its coordinates in the new basis vanish beyond the rank and are
    // divisible by the factors
    // (in 64 bits: the adapted basis can have large entries)
    Matrix<long> inverse(rows, rows);
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < rows; ++j)
        inverse(i, j) = B1(i, j);
    long d;
    inverse.invert(d);
    for (std::size_t j = 0; j < columns; ++j) {
      for (std::size_t k = 0; k < rows; ++k) {
        long coordinate = 0;
        for (std::size_t i = 0; i < rows; ++i)
          coordinate += inverse(k, i) * image(i, j);
        ASSERT_EQ(coordinate % d, 0);
        coordinate /= d;
        if (k < invf.size()) {
          EXPECT_EQ(coordinate % invf[k], 0);
        } else {
          EXPECT_EQ(coordinate, 0);
        }
      }
    }
    // equality of the two lattices then follows from the index, which the
    // minors fix
  }
}

// Entries large enough for the steps to leave 32 bits: every answer agrees
// with the determinantal divisors and spans the right lattices, and the
// other inputs are refused with IntegerOverflow, leaving factors and basis
// as they were.
TEST(SmithNormalTest, LargeEntriesAreExactOrRefused) {
  std::mt19937 gen(1400);
  std::uniform_int_distribution<int> entry(-3000, 3000);
  int wideSteps = 0, refused = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const std::size_t rows = 2 + trial % 2, columns = 2 + (trial / 2) % 2;
    Matrix<int> M(rows, columns);
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < columns; ++j)
        M(i, j) = entry(gen);
    smithnormal::WideRows wide = smithnormal::toWide(M);
    smithnormal::Reduction reduction(wide, columns, false);
    reduction.run();
    VectorList b = matrix::standard_basis<int>(rows);
    std::vector<int> invf{7};
    try {
      smithnormal::smithNormal(invf, b.begin(), M);
    } catch (const arithmetic::IntegerOverflow&) {
      ++refused;
      EXPECT_EQ(invf, std::vector<int>{7});
      EXPECT_EQ(b, matrix::standard_basis<int>(rows));
      continue;
    }
    if (reduction.largestEntry() > 2147483647)
      ++wideSteps;
    const std::vector<long long> expected = invariantFactorsByMinors(M);
    ASSERT_EQ(invf.size(), expected.size() + 1);
    for (std::size_t k = 0; k < expected.size(); ++k)
      EXPECT_EQ(invf[k + 1], expected[k]);
    // the basis is unimodular and d_k b_k span the columns: the coordinates
    // of each column, B^-1 M (B unimodular, so adj(B) up to sign), vanish
    // beyond the rank and are divisible by the factors
    const Matrix<int> B = basisMatrix(b);
    ASSERT_EQ(std::llabs(determinant(B)), 1);
    smithnormal::Wide d;
    const smithnormal::WideRows inverse = smithnormal::scaledInverse(B, d);
    ASSERT_EQ(d, 1);
    for (std::size_t j = 0; j < columns; ++j)
      for (std::size_t k = 0; k < rows; ++k) {
        smithnormal::Wide coordinate = 0;
        for (std::size_t i = 0; i < rows; ++i)
          coordinate += inverse[k][i] * M(i, j);
        if (k < expected.size()) {
          EXPECT_EQ(coordinate % expected[k], 0);
        } else {
          EXPECT_EQ(coordinate, 0);
        }
      }
  }
  EXPECT_GT(wideSteps, 0);
  EXPECT_GT(300 - refused, 200);
}

TEST(SmithNormalTest, ResultsBeyond32BitsAreRefused) {
  const std::vector<Matrix<int> > cases = {
      // the invariant factors 1 and 65536 * 65537
      Matrix<int>(VectorList{{65536, 0}, {0, 65537}}),
      // factors 2 and 2, but the adapted basis has entries near 2^86
      Matrix<int>(VectorList{{0, 0, 0, 0}, {0, -11202, -6480, 65600},
                             {0, -1545320, -894080, 9051160}, {0, -154560, -89424, 905278}}),
  };
  for (const Matrix<int>& M : cases) {
    VectorList b = matrix::standard_basis<int>(M.numRows());
    std::vector<int> invf;
    EXPECT_THROW(smithnormal::smithNormal(invf, b.begin(), M), arithmetic::IntegerOverflow);
    EXPECT_TRUE(invf.empty());
    EXPECT_EQ(b, matrix::standard_basis<int>(M.numRows()));
  }
  try {
    arithmetic::narrow<int>(arithmetic::checkedMul(65536, 32768));
    FAIL() << "no exception";
  } catch (const arithmetic::IntegerOverflow& e) {
    EXPECT_EQ(std::string(e.what()), "the lattice is too large for the program's integers");
  }
}

}  // namespace
}  // namespace vorel
