/*
 * Checks the combinatorial data attached to a Lie type: rank limits, Cartan matrices, Smith bases,
 * involutions of inner classes, and duals. Most tests parse a type string and compare the result
 * with a written table, or with a property computed independently, such as a determinant or
 * membership in the root lattice. The matrix conventions fixed by the early tests, above all which
 * of two unequal entries carries the -2 or -3, are what the later tests on duals and automorphisms
 * build on.
 */
#include "structure/lietype.h"
#include "utilities/smithnormal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>
#include "../support/groups.h"
#include "../support/matrices.h"

namespace vorel {
namespace {

using lietype::InnerClassType;
using lietype::Layout;
using lietype::LieType;
using lietype::SimpleLieType;
using matrix::Matrix;

using testsupport::parse;  // "A2.T1" style

setutils::Permutation perm(const std::vector<std::uint64_t>& images) {
  return setutils::Permutation(images);
}

using testsupport::rows;  // a matrix written row by row

// Fraction-free (Bareiss) determinant.
long long det(Matrix<int> M) {
  // The entries are copied to long long so that the products below are not formed in int. M must
  // be square, since only its row count is read.
  const std::size_t n = M.numRows();
  std::vector<std::vector<long long> > a(n, std::vector<long long>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      a[i][j] = M(i, j);
  // prev is the pivot of the preceding step, and dividing by it is exact. For A3, step 0 turns the
  // lower right block into {{3, -2}, {-2, 4}}; step 1 then gives (4 * 3 - 2 * 2) / 2 = 4, the
  // determinant.
  long long sign = 1, prev = 1;
  for (std::size_t k = 0; k < n; ++k) {
    // A zero pivot would become a zero divisor in the next step, so a lower row is swapped in and
    // the sign flips. If the column has no nonzero entry left, the determinant is 0.
    if (a[k][k] == 0) {
      std::size_t p = k + 1;
      while (p < n && a[p][k] == 0)
        ++p;
      if (p == n)
        return 0;
      std::swap(a[p], a[k]);
      sign = -sign;
    }
    // Column k is not cleared below the pivot, because later steps read only rows and columns
    // beyond k.
    for (std::size_t i = k + 1; i < n; ++i)
      for (std::size_t j = k + 1; j < n; ++j)
        a[i][j] = (a[i][j] * a[k][k] - a[i][k] * a[k][j]) / prev;
    prev = a[k][k];
  }
  return sign * (n == 0 ? 1 : a[n - 1][n - 1]);
}

TEST(LieType, CheckRank) {
  // The first character is the type letter and the rest is parsed as the rank. Rank 16 is accepted
  // and 17 refused; D3 is refused although its diagram is that of A3, and lowercase letters are
  // accepted for f4 and g2 but not for a1.
  for (const char* ok : {"A1", "T1", "B2", "C2", "D4", "E6", "E8", "F4", "G2", "A16", "f4", "g2"})
    EXPECT_TRUE(lietype::checkRank(ok[0], std::stoul(ok + 1))) << ok;
  for (const char* bad : {"A0", "A17", "B1", "D3", "E5", "E9", "F3", "G3", "H2", "T17", "a1"})
    EXPECT_FALSE(lietype::checkRank(bad[0], std::stoul(bad + 1))) << bad;
}

TEST(LieType, RanksAndSmallCartanMatrices) {
  const LieType t = parse("A2.T1");
  // The torus factor counts towards the rank but not the semisimple rank, and it contributes a
  // zero row and column, including the diagonal entry.
  EXPECT_EQ(t.rank(), 3u);
  EXPECT_EQ(t.semisimple_rank(), 2u);
  EXPECT_EQ(t.Cartan_matrix(), rows({{2, -1, 0}, {-1, 2, 0}, {0, 0, 0}}));
  EXPECT_EQ(parse("B2").Cartan_matrix(), rows({{2, -2}, {-1, 2}}));
  EXPECT_EQ(parse("C2").Cartan_matrix(), rows({{2, -1}, {-2, 2}}));
  EXPECT_EQ(parse("B2").transpose_Cartan_matrix(), parse("C2").Cartan_matrix());
  EXPECT_EQ(parse("G2").Cartan_matrix(), rows({{2, -1}, {-3, 2}}));
  EXPECT_EQ(parse("D4").Cartan_matrix(),
            rows({{2, -1, 0, 0}, {-1, 2, -1, -1}, {0, -1, 2, 0}, {0, -1, 0, 2}}));
  // E: node 1 hangs on node 3, node 0 starts the long chain 0-2-3-4-5
  EXPECT_EQ(parse("E6").Cartan_matrix(), rows({{2, 0, -1, 0, 0, 0},
                                               {0, 2, 0, -1, 0, 0},
                                               {-1, 0, 2, -1, 0, 0},
                                               {0, -1, -1, 2, -1, 0},
                                               {0, 0, 0, -1, 2, -1},
                                               {0, 0, 0, 0, -1, 2}}));
  EXPECT_EQ(parse("F4").Cartan_matrix(),
            rows({{2, -1, 0, 0}, {-1, 2, -2, 0}, {0, -1, 2, -1}, {0, 0, -1, 2}}));
}

// Determinants (the order of the center of the simply connected group) and
// the reversed numbering of f and g.
TEST(LieType, CartanDeterminantsAndOtherNumbering) {
  struct Case { const char* type; long long det; };
  // For type A of rank n the determinant is n + 1. f4 and g2 agree with F4 and G2 because
  // renumbering moves rows and columns together.
  const Case cases[] = {{"A1", 2}, {"A5", 6}, {"A8", 9}, {"B2", 2}, {"B7", 2}, {"C3", 2},
                        {"C8", 2}, {"D4", 4}, {"D5", 4}, {"D8", 4}, {"E6", 3}, {"E7", 2},
                        {"E8", 1}, {"F4", 1}, {"f4", 1}, {"G2", 1}, {"g2", 1}};
  for (const Case& c : cases)
    EXPECT_EQ(det(parse(c.type).Cartan_matrix()), c.det) << c.type;

  // Each string pairs an uppercase letter with its lowercase form. As an example, the -3 that G2
  // has at (1, 0) is found at (0, 1) in g2.
  for (const char* pair : {"Ff", "Gg"}) {
    const SimpleLieType x(pair[0], pair[0] == 'F' ? 4 : 2), y(pair[1], x.rank());
    const std::size_t n = x.rank();
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        EXPECT_EQ(y.Cartan_entry(i, j), x.Cartan_entry(n - 1 - i, n - 1 - j)) << pair;
  }
}

TEST(LieType, CartanMatrixOfProductIsBlockDiagonal) {
  const LieType t = parse("B3.T2.G2.A1");
  const Matrix<int> M = t.Cartan_matrix();
  // Start of each factor, closed by the total rank 8, which stops the searches below at the last
  // factor. Index 6 lies in the third factor, G2, as its local node 1.
  const std::size_t offsets[] = {0, 3, 5, 7, 8};
  for (std::size_t i = 0; i < 8; ++i)
    for (std::size_t j = 0; j < 8; ++j) {
      std::size_t fi = 0, fj = 0;
      while (i >= offsets[fi + 1]) ++fi;
      while (j >= offsets[fj + 1]) ++fj;
      const int expected =
          fi == fj ? t[fi].Cartan_entry(i - offsets[fi], j - offsets[fi]) : 0;
      EXPECT_EQ(M(i, j), expected) << i << "," << j;
    }
}

// The Smith basis is a basis of Z^n in which d_i b_i span the root lattice.
TEST(LieType, SmithBasis) {
  struct Case { const char* type; std::vector<int> invf; };
  // A torus factor gives the invariant factor 0. For the semisimple types the product of the
  // factors is the determinant of the Cartan matrix, for instance 1 * 1 * 2 * 2 = 4 for D4.
  const Case cases[] = {
      {"A1", {2}},          {"A1.T1", {2, 0}},       {"A4", {1, 1, 1, 5}},
      {"B3", {1, 1, 2}},    {"C4", {1, 1, 1, 2}},    {"D4", {1, 1, 2, 2}},
      {"D5", {1, 1, 1, 1, 4}}, {"D6", {1, 1, 1, 1, 2, 2}}, {"E6", {1, 1, 1, 1, 1, 3}},
      {"E7", {1, 1, 1, 1, 1, 1, 2}}, {"E8", std::vector<int>(8, 1)}, {"F4", {1, 1, 1, 1}},
      {"G2", {1, 1}},       {"T2.A2", {0, 0, 1, 3}}};
  for (const Case& c : cases) {
    const LieType t = parse(c.type);
    std::vector<int> invf(1, 7);  // appended to, not cleared
    const std::vector<matrix::Vector<int> > b = t.Smith_basis(invf);
    // The leading 7 must survive, hence rank + 1 entries. Stopping here on a wrong size also
    // protects the indexing further down.
    ASSERT_EQ(invf.size(), t.rank() + 1) << c.type;
    EXPECT_EQ(std::vector<int>(invf.begin() + 1, invf.end()), c.invf) << c.type;
    const Matrix<int> B(b);
    ASSERT_EQ(std::abs(det(B)), 1) << c.type;
    // coordinates of the simple roots (columns of the transposed Cartan
    // matrix) in the basis b: coordinate i must be a multiple of d_i
    Matrix<int> Binv(B);
    int d;
    // B has determinant 1 or -1, so its inverse is integral and the common denominator d must be
    // 1. Otherwise the product below would not hold the true coordinates.
    Binv.invert(d);
    ASSERT_EQ(d, 1);
    const Matrix<int> coords = Binv * t.transpose_Cartan_matrix();
    // Divisibility puts the root lattice inside the span of the d_i b_i. For a semisimple type
    // both have the same index in Z^n, the product of the d_i, so they coincide. A factor 0 needs
    // its own branch: the coordinate must vanish, and a remainder modulo 0 is undefined.
    for (std::size_t i = 0; i < t.rank(); ++i)
      for (std::size_t j = 0; j < t.rank(); ++j)
        if (c.invf[i] != 0)
          EXPECT_EQ(coords(i, j) % c.invf[i], 0) << c.type << " " << i << "," << j;
        else
          EXPECT_EQ(coords(i, j), 0) << c.type;
  }
}

TEST(LieType, SmithBasisOfD4AddsLastVectorToThird) {
  // the D4 reduction alone, without the final addition
  std::vector<matrix::Vector<int> > raw = matrix::standard_basis<int>(4);
  std::vector<int> invf;
  smithnormal::smithNormal(invf, raw.begin(), parse("D4").transpose_Cartan_matrix());
  std::vector<int> invf2;
  const std::vector<matrix::Vector<int> > b = parse("D4").Smith_basis(invf2);
  // The last two invariant factors of D4 are both 2, so replacing b_2 by b_2 + b_3 leaves the span
  // of 2 b_2 and 2 b_3 unchanged.
  matrix::Vector<int> sum = raw[2];
  sum += raw[3];
  EXPECT_EQ(b[2], sum);
  EXPECT_EQ(b[3], raw[3]);
}

// The Smith normal form of each Cartan matrix: the invariant factors give
// the center of the simply connected group, the adapted basis is unimodular
// and d_j b_j lie in the root lattice.
TEST(SmithNormalTest, CartanMatricesGiveTheCenters) {
  struct CartanCase {
    char type;
    std::size_t rank;
    std::vector<int> center;  // invariant factors other than 1
  };
  const std::vector<CartanCase> cases = {
      {'A', 1, {2}},    {'A', 4, {5}},    {'A', 7, {8}},    {'B', 2, {2}},
      {'B', 5, {2}},    {'C', 3, {2}},    {'C', 6, {2}},    {'D', 4, {2, 2}},
      {'D', 6, {2, 2}}, {'D', 5, {4}},    {'D', 7, {4}},    {'E', 6, {3}},
      {'E', 7, {2}},    {'E', 8, {}},     {'F', 4, {}},     {'G', 2, {}},
  };
  for (const CartanCase& c : cases) {
    const Matrix<int> C = SimpleLieType(c.type, c.rank).Cartan_matrix();
    // The order of the center is the product of its factors. An empty list, as for E8, gives 1,
    // and the start value 1LL keeps the sum type long long.
    EXPECT_EQ(std::llabs(testsupport::determinant(C)),
              std::accumulate(c.center.begin(), c.center.end(), 1LL,
                              [](long long a, int b) { return a * b; }))
        << c.type << c.rank;
    std::vector<int> invf;
    std::vector<matrix::Vector<int> > b = matrix::standard_basis<int>(c.rank);
    smithnormal::smithNormal(invf, b.begin(), C);
    // The factors equal to 1 come first: D6 expects four of them followed by 2, 2.
    std::vector<int> expected(c.rank - c.center.size(), 1);
    expected.insert(expected.end(), c.center.begin(), c.center.end());
    EXPECT_EQ(invf, expected) << c.type << c.rank;
    EXPECT_EQ(std::llabs(testsupport::determinant(Matrix<int>(b))), 1) << c.type << c.rank;
    // d_j b_j lie in the root lattice spanned by the columns of C
    for (std::size_t j = 0; j < c.rank; ++j) {
      // v is a copy, so the basis vector itself stays unscaled.
      matrix::Vector<int> v = b[j];
      v *= invf[j];
      EXPECT_TRUE(testsupport::inLattice(C, v)) << c.type << c.rank << " vector " << j;
    }
  }
}

TEST(LieType, Involutions) {
  EXPECT_EQ(lietype::involution(parse("A3"), InnerClassType{'s'}),
            rows({{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
  EXPECT_EQ(lietype::involution(parse("A3"), InnerClassType{'c'}), Matrix<int>(3));
  // Matrix<int>(2) starts as the identity, so only the diagonal has to be changed.
  Matrix<int> minus(2);
  minus(0, 0) = minus(1, 1) = -1;
  EXPECT_EQ(lietype::involution(parse("T2"), InnerClassType{'s'}), minus);
  EXPECT_EQ(lietype::involution(parse("A2.A2"), InnerClassType{'C'}),
            rows({{0, 0, 1, 0}, {0, 0, 0, 1}, {1, 0, 0, 0}, {0, 1, 0, 0}}));
  // through a permutation: node k stands for simple root p[k]
  const Layout lo(parse("A2.A1"), InnerClassType{'s', 'c'}, perm({2, 0, 1}));
  EXPECT_EQ(lietype::involution(lo), rows({{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}));
}

// Each involution of a simple factor is a diagram automorphism: a
// permutation matrix preserving the Cartan matrix.
TEST(LieType, InvolutionsAreDiagramAutomorphisms) {
  const char* types[] = {"A1", "A4", "A5", "B3", "C4", "D4", "D5", "D6", "E6", "E7", "E8", "F4", "G2"};
  for (const char* name : types)
    for (char letter : std::string("csu")) {
      const LieType t = parse(name);
      // The letter u is tried only on type D.
      if (letter == 'u' && t[0].type() != 'D')
        continue;
      const Matrix<int> M = lietype::involution(t, InnerClassType{letter});
      EXPECT_EQ(M * M, Matrix<int>(t.rank())) << name << letter;
      // sigma[i] is the column of the 1 in row i; for the A3 involution above it would be {2, 1,
      // 0}. On F4 only the identity passes the comparison below, since reversing the chain would
      // exchange the entries -2 and -1 of its double bond.
      std::vector<std::size_t> sigma(t.rank());
      for (std::size_t i = 0; i < t.rank(); ++i)
        for (std::size_t j = 0; j < t.rank(); ++j)
          if (M(i, j) == 1)
            sigma[i] = j;
      for (std::size_t i = 0; i < t.rank(); ++i)
        for (std::size_t j = 0; j < t.rank(); ++j)
          EXPECT_EQ(t.Cartan_entry(sigma[i], sigma[j]), t.Cartan_entry(i, j)) << name << letter;
    }
}

TEST(LieType, DualLayouts) {
  struct Case { const char* type; const char* inner; const char* dualType; const char* dualInner; };
  // Where the longest element acts as -1, as in B3, A1, D4 and E7, the inner class listed is kept.
  // In A3, D5 and E6 it does not, and c and s are exchanged. The letter C covers two equal factors
  // at once.
  const Case cases[] = {
      {"B3", "s", "C3", "s"}, {"A3", "c", "A3", "s"}, {"D5", "s", "D5", "c"},
      {"D4", "u", "D4", "u"}, {"E6", "c", "E6", "s"}, {"E7", "s", "E7", "s"},
      {"A1", "c", "A1", "c"}, {"C2.B2", "sc", "B2.C2", "sc"}, {"A2.A2", "C", "A2.A2", "C"},
      // the dual of a compact torus is split, and the reverse
      {"T1", "c", "T1", "s"}, {"T1", "s", "T1", "c"}, {"A2.T1", "sc", "A2.T1", "cs"}};
  for (const Case& c : cases) {
    const Layout lo(parse(c.type), InnerClassType(c.inner, c.inner + std::string(c.inner).size()));
    const Layout d = lietype::dual(lo);
    EXPECT_EQ(d.d_type, parse(c.dualType)) << c.type;
    EXPECT_EQ(std::string(d.d_inner.begin(), d.d_inner.end()), c.dualInner) << c.type;
    // Dualising twice must restore the type, the letters and the permutation.
    const Layout dd = lietype::dual(d);
    EXPECT_EQ(dd.d_type, lo.d_type) << c.type;
    EXPECT_EQ(dd.d_inner, lo.d_inner) << c.type;
    EXPECT_EQ(dd.d_perm, lo.d_perm) << c.type;
  }
  // Duality exchanges long and short roots. Transposing the F4 or G2 matrix has the same effect as
  // reversing its nodes, and the layout records this reversal in its permutation.
  EXPECT_EQ(lietype::dual(Layout(parse("F4"))).d_perm, perm({3, 2, 1, 0}));
  EXPECT_EQ(lietype::dual(Layout(parse("G2"))).d_perm, perm({1, 0}));
}

// The dual involution is minus the transpose of the involution composed with
// the longest element; on a torus that is minus the transpose itself.
TEST(LieType, DualOfTorusInvolutionIsMinusTranspose) {
  for (char letter : std::string("cs")) {
    const Layout lo(parse("T3"), InnerClassType{letter});
    // For c the involution is the identity and the dual letter s gives minus the identity; for s
    // the roles are reversed.
    EXPECT_EQ(lietype::involution(lietype::dual(lo)),
              lietype::involution(lo).negative_transposed());
  }
}

TEST(LieType, DualType) {
  EXPECT_EQ(lietype::dual_type(parse("B2.C3.F4.f4.G2.g2.A1")), parse("C2.B3.f4.F4.g2.G2.A1"));
  const LieType t = parse("A2.A2.A3.D5.D4.E7.T1");
  // Six letters serve seven factors because C takes both A2. The rest map as A3 s to c, D5 u to c,
  // D4 c to c, E7 c to s and T1 c to s.
  const InnerClassType ict{'C', 's', 'u', 'c', 'c', 'c'};
  const InnerClassType d = lietype::dual_type(ict, t);
  EXPECT_EQ(std::string(d.begin(), d.end()), "Ccccss");
}

}  // namespace
}  // namespace vorel
