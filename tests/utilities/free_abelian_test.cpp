/*
 * Sparse linear combinations, kept as maps from key to coefficient, are tested mainly through
 * add_multiple, which adds a multiple of one combination to another. Small cases are worked by
 * hand, while random ones are compared with dense coefficient arrays on which the same sum is done
 * entry by entry. The conversion to a dense array also checks that no term with coefficient zero
 * is stored. The ring variant adds a shift of the keys, tested with vectors and with plain
 * numbers.
 */
#include "utilities/free_abelian.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <vector>

#include "utilities/matrix.h"

namespace vorel {
namespace {

typedef free_abelian::Free_Abelian<unsigned int> Combination;
typedef matrix::Vector<int> Weight;
typedef free_abelian::Monoid_Ring<Weight> Character;

// A combination of the numbers 0..n-1 as a dense list of coefficients.
template <typename C>
std::vector<long long> dense(const C& p, std::size_t n) {
  // Keys index this array directly, so each key of p must be below n.
  std::vector<long long> result(n, 0);
  for (const auto& term : p) {
    EXPECT_NE(term.second, 0);  // no zero terms are kept
    result[term.first] = term.second;
  }
  return result;
}

template <typename C>
C random(std::mt19937& gen, std::size_t n) {
  C p;
  // Makes up to five assignments with coefficients from -3 to 3; a repeated key overwrites, so the
  // result may be shorter or empty.
  for (std::size_t k = gen() % 6; k > 0; --k)
    p[gen() % n] = static_cast<long long>(gen() % 7) - 3;
  // Writing through operator[] can leave a stored zero, which dense rejects and which would spoil
  // comparisons.
  for (auto it = p.begin(); it != p.end();)  // drop the zeros set above
    it = it->second == 0 ? p.erase(it) : std::next(it);
  return p;
}

TEST(FreeAbelianTest, EdgeCases) {
  Combination p;
  p[1] = 2;
  p[2] = 3;  // 2x + 3y with x = 1, y = 2
  Combination q;
  q[1] = 1;
  q[2] = -1;  // x - y
  Combination r = p;
  r.add_multiple(q, 0);
  EXPECT_EQ(r, p);
  // The coefficients become 2 - 2*1 = 0 for x and 3 - 2*(-1) = 5 for y.
  r.add_multiple(q, -2);  // 5y: the x term disappears
  Combination fiveY;
  fiveY[2] = 5;
  EXPECT_EQ(r, fiveY);
  EXPECT_EQ(r.size(), 1u);

  Combination s;
  s.add_multiple(p, 1).add_multiple(p, -1);
  EXPECT_TRUE(s.empty());
}

TEST(FreeAbelianTest, RandomAgainstDenseCoefficients) {
  std::mt19937 gen(2);
  const std::size_t n = 12;
  for (int trial = 0; trial < 1000; ++trial) {
    Combination a = random<Combination>(gen, n);
    const Combination b = random<Combination>(gen, n);
    // Ranges over -2..2; the cast comes first because subtracting from the generator's unsigned
    // value would wrap.
    const long long m = static_cast<long long>(gen() % 5) - 2;
    std::vector<long long> expected = dense(a, n);
    const std::vector<long long> db = dense(b, n);
    for (std::size_t i = 0; i < n; ++i)
      expected[i] += m * db[i];
    a.add_multiple(b, m);
    EXPECT_EQ(dense(a, n), expected);
  }
}

TEST(FreeAbelianTest, AliasedAddition) {
  std::mt19937 gen(3);
  for (int trial = 0; trial < 200; ++trial) {
    Combination a = random<Combination>(gen, 10);
    const Combination copy = a;
    const long long m = static_cast<long long>(gen() % 5) - 2;
    Combination expected = a;
    expected.add_multiple(copy, m);
    // The source is the very map being changed, and with m = -1 all its terms vanish during the
    // call.
    a.add_multiple(a, m);
    EXPECT_EQ(a, expected);
  }
}

TEST(FreeAbelianTest, TermsFollowTheComparison) {
  // The extra parentheses keep this from being parsed as a function declaration.
  free_abelian::Free_Abelian<unsigned int, std::greater<unsigned int> > p(
      (std::greater<unsigned int>()));
  free_abelian::Free_Abelian<unsigned int, std::greater<unsigned int> > q;
  q[3] = 1;
  q[9] = 4;
  q[5] = -2;
  p.add_multiple(q, 3);
  std::vector<unsigned int> keys;
  for (const auto& term : p)
    keys.push_back(term.first);
  EXPECT_EQ(keys, (std::vector<unsigned int>{9, 5, 3}));
  EXPECT_EQ(p[5], -6);
}

TEST(MonoidRingTest, ShiftedAddition) {
  Character chi;
  chi[Weight{0, 0}] = 1;
  chi[Weight{1, 0}] = 1;
  Character result = chi;
  // The shift moves the keys to (1,0) and (2,0), so (1,0) gets 1 + 2 = 3.
  result.add_multiple(chi, 2, Weight{1, 0});
  Character expected;
  expected[Weight{0, 0}] = 1;
  expected[Weight{1, 0}] = 3;
  expected[Weight{2, 0}] = 2;
  EXPECT_EQ(result, expected);

  // shifting back by -s with -m cancels
  result.add_multiple(chi, -2, Weight{1, 0});
  EXPECT_EQ(result, chi);
  // the unshifted form is still there
  result.add_multiple(chi, -1);
  EXPECT_TRUE(result.empty());
}

TEST(MonoidRingTest, RandomAgainstDenseShifts) {
  std::mt19937 gen(5);
  const std::size_t n = 8;
  for (int trial = 0; trial < 500; ++trial) {
    free_abelian::Monoid_Ring<unsigned int> a, b;
    // Coefficients of a only grow and those of b only fall, so repeated keys cannot cancel to
    // zero.
    for (int k = 0; k < 3; ++k) {
      a[gen() % n] += 1 + gen() % 3;
      b[gen() % n] -= 1 + gen() % 3;
    }
    const unsigned int s = gen() % n;
    const long long m = static_cast<long long>(gen() % 5) - 2;
    // Shifted keys reach at most (n-1) + (n-1), hence the double length.
    std::vector<long long> expected = dense(a, 2 * n);
    const std::vector<long long> db = dense(b, 2 * n);
    for (std::size_t i = 0; i < n; ++i)
      expected[i + s] += m * db[i];
    a.add_multiple(b, m, s);
    EXPECT_EQ(dense(a, 2 * n), expected);
  }
}

}  // namespace
}  // namespace vorel
