/*
 * Exercises polynomials with 32-bit unsigned coefficients, stored from the constant term up
 * without leading zeros. The guarded operations must throw when a coefficient leaves the range;
 * they are run against a 64-bit model that predicts both the exception and the coefficients left
 * behind. The unguarded operations wrap modulo 2^32 and are tested through ring identities and a
 * separate schoolbook product. The last tests pin down the ordering, first by cases and then
 * against an explicit sort key.
 */
#include "utilities/polynomials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "utilities/error.h"

namespace vorel {
namespace {

typedef polynomials::Polynomial<unsigned int> Pol;
typedef std::vector<unsigned int> Coefficients;
// The largest coefficient, 2^32 - 1; adding 1 to it overflows.
const unsigned int Max = 4294967295u;

// Takes coefficients with the constant term first, whereas Pol(2) takes a degree and means X^2.
Pol pol(const Coefficients& c) { return Pol(c); }

Pol randomPol(std::mt19937_64& gen, bool large) {
  // There are zero to four coefficients, and the top ones may be 0, so the polynomial can be
  // shorter than c or zero. With large set, about a third of the coefficients lie within 3 of Max,
  // so that sums overflow often.
  Coefficients c(gen() % 5);
  for (unsigned int& x : c)
    x = large && gen() % 3 == 0 ? Max - static_cast<unsigned int>(gen() % 4)
                                : static_cast<unsigned int>(gen() % 6);
  return Pol(c);
}

TEST(PolynomialTest, Construction) {
  EXPECT_EQ(Pol(0).coefficients(), Coefficients{1});
  EXPECT_EQ(Pol(2).coefficients(), (Coefficients{0, 0, 1}));
  EXPECT_TRUE(Pol().isZero());
  EXPECT_TRUE(pol({0, 0}).isZero());
  EXPECT_EQ(pol({3, 1, 0}).degree(), 1u);
}

TEST(PolynomialTest, GuardedEdgeCases) {
  Pol p = Pol(0);
  // The second argument shifts the operand by a power of X: 1 + X * 1 gives {1, 1}.
  p.safeAdd(Pol(0), 1);
  EXPECT_EQ(p, pol({1, 1}));

  Pol full = pol({Max, 4});
  EXPECT_THROW(full.safeAdd(Pol(0)), error::NumericOverflow);

  Pol one = Pol(0);
  one.safeSubtract(Pol(0));
  EXPECT_TRUE(one.isZero());
  EXPECT_TRUE(one.coefficients().empty());

  // The zero polynomial has no coefficients, so there is nothing to subtract from and the result
  // is an underflow.
  Pol zero;
  EXPECT_THROW(zero.safeSubtract(Pol(0)), error::NumericUnderflow);

  Pol a = pol({1, 2});
  a.safeSubtract(Pol(1));
  EXPECT_EQ(a, pol({1, 1}));

  // Here p has fewer coefficients than X^2, which is detected before anything is changed.
  Pol b = pol({1, 1});
  EXPECT_THROW(b.safeSubtract(Pol(2)), error::NumericUnderflow);
  EXPECT_EQ(b, pol({1, 1}));

  // The multiple itself can overflow: 2 * 2147483648 is 2^32, one more than Max, although the
  // operation is a subtraction. With the factor 2147483647 the products fit, leaving Max -
  // 2147483647 = 2147483648 and Max - 4294967294 = 1.
  Pol large = pol({Max, Max});
  EXPECT_THROW(large.safeSubtract(pol({2, 0}), 0, 2147483648u), error::NumericOverflow);
  EXPECT_EQ(large, pol({Max, Max}));
  large.safeSubtract(pol({1, 2}), 0, 2147483647u);
  EXPECT_EQ(large, pol({2147483648u, 1}));

  // zero r changes nothing, not even a too short p
  Pol c = pol({5});
  c.safeSubtract(Pol(), 7);
  c.safeSubtract(Pol(), 7, 3);
  c.safeAdd(Pol(), 7);
  EXPECT_EQ(c, pol({5}));
}

// Guarded operations against exact 64-bit arithmetic: the exception is the
// one of the highest failing coefficient, the coefficients above it carry
// their new values and those from it down their old ones.
// The overloads on a polynomial and on an array of coefficients alike.
// The methods, their forms on coefficient arrays, and the operations in
// place on a buffer with room to spare.
TEST(PolynomialTest, GuardedOperationsAgainstWideArithmetic) {
  for (const int form : {0, 1, 2}) {
  const bool array = form == 1;
  // Seeding inside the loop over the forms gives all three the same sequence of trials.
  std::mt19937_64 gen(31);
  int thrown = 0, passed = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const Pol p = randomPol(gen, trial % 2 == 0);
    // r has large coefficients only when trial % 3 is 0, which is also when the operation is an
    // addition. In the subtractions its coefficients are at most 5, so c * r[k] stays far inside
    // 64 bits.
    const Pol r = randomPol(gen, trial % 3 == 0);
    const polynomials::Degree d = gen() % 3;
    const int operation = trial % 3;  // add, subtract, subtract a multiple
    // The factor is either anything from 1 to Max, to provoke overflow of the product, or from 0
    // to 3.
    const std::int64_t c = operation == 2 ? (trial % 5 == 0 ? 1 + (gen() % Max) : gen() % 4) : 1;
    // A zero r changes nothing even when p is too short, so the length rule below would predict a
    // wrong underflow.
    if (r.isZero())
      continue;

    enum Outcome { Fine, Overflow, Underflow } expected = Fine;
    const std::size_t length = std::max(p.size(), r.size() + d);
    std::vector<std::int64_t> exact(length, 0);
    for (std::size_t i = 0; i < p.size(); ++i)
      exact[i] = p[i];
    // Index of the coefficient at which the model stops, working from the top down. Subtracting
    // {1, 2} from {0, 5} first makes the upper coefficient 3, then fails at index 0 and leaves {0,
    // 3}.
    std::size_t failing = 0;
    if (operation != 0 && p.size() < r.size() + d) {
      expected = Underflow;
      failing = length;  // nothing changes
    } else
      for (std::size_t k = r.size(); k-- > 0;) {
        const std::int64_t term = c * static_cast<std::int64_t>(r[k]);
        if (term > Max) {
          expected = Overflow;
        } else {
          const std::int64_t value = operation == 0 ? exact[k + d] + term : exact[k + d] - term;
          if (value > Max)
            expected = Overflow;
          else if (value < 0)
            expected = Underflow;
          else
            exact[k + d] = value;
        }
        if (expected != Fine) {
          failing = k + d;
          break;
        }
      }

    Pol result = p;
    Outcome got = Fine;
    const unsigned int* rc = r.coefficients().data();
    try {
      if (form == 2) {
        // n counts the coefficients in use and is updated by the call, while the vector is long
        // enough for the longest possible result. The filler 77 would show up in the result if it
        // were read as a coefficient.
        std::vector<unsigned int> room(p.coefficients());
        room.resize(length + 3, 77u);  // beyond the size: never read
        std::size_t n = p.size();
        // The destructor runs during unwinding, before the handlers below, so result reflects the
        // buffer whether or not the call threw. It holds references because both the buffer and n
        // change after it is created.
        struct Restore {  // the result as far as it went, even when thrown
          Pol& result;
          std::vector<unsigned int>& room;
          std::size_t& n;
          ~Restore() { result = Pol(std::vector<unsigned int>(room.begin(), room.begin() + n)); }
        } restore{result, room, n};
        if (operation == 0)
          polynomials::addInPlace(room.data(), n, rc, r.size(), d);
        else if (operation == 1)
          polynomials::subtractInPlace(room.data(), n, rc, r.size(), d);
        else
          polynomials::subtractInPlace(room.data(), n, rc, r.size(), d,
                                       static_cast<unsigned int>(c));
      } else if (operation == 0 && array)
        result.safeAdd(rc, r.size(), d);
      else if (operation == 0)
        result.safeAdd(r, d);
      else if (operation == 1 && array)
        result.safeSubtract(rc, r.size(), d);
      else if (operation == 1)
        result.safeSubtract(r, d);
      else if (array)
        result.safeSubtract(rc, r.size(), d, static_cast<unsigned int>(c));
      else
        result.safeSubtract(r, d, static_cast<unsigned int>(c));
    } catch (error::NumericOverflow&) {
      got = Overflow;
    } catch (error::NumericUnderflow&) {
      got = Underflow;
    }
    ASSERT_EQ(got, expected) << "trial " << trial;
    // After success all leading zeros go, as in a normalized polynomial. After a failure only
    // zeros above the failing index go, because the coefficients from there down must remain as
    // they were.
    while (!exact.empty() && exact.back() == 0 && (expected == Fine || exact.size() > failing + 1))
      exact.pop_back();
    if (expected == Fine) {
      ++passed;
      ASSERT_EQ(result.size(), exact.size());
      for (std::size_t i = 0; i < exact.size(); ++i)
        EXPECT_EQ(result[i], exact[i]);
    } else {
      ++thrown;
      // The lengths may differ after an exception, so positions beyond the end of exact count as
      // 0.
      for (std::size_t i = 0; i < result.size(); ++i)
        EXPECT_EQ(result[i], i < exact.size() ? exact[i] : 0) << "trial " << trial;
    }
  }
  // Makes sure that the random input reaches both outcomes often enough in each form.
  EXPECT_GT(thrown, 300);
  EXPECT_GT(passed, 300);
  }
}

TEST(PolynomialTest, AssignFromCoefficients) {
  const Coefficients c{4, 0, 7};
  Pol p = Pol(5);
  p.assign(c.data(), c.size());
  EXPECT_EQ(p, pol(c));
  p.assign(c.data(), 0);
  EXPECT_TRUE(p.isZero());
}

// The operand is the target itself, so a shifted sum must not read coefficients already updated.
// For {1, 1} and d = 1 the answer is {1, 2, 1}; adding from the bottom up in place would give {1,
// 2, 2}. The small coefficients rule out overflow.
TEST(PolynomialTest, AliasedGuardedAddition) {
  std::mt19937_64 gen(8);
  for (int trial = 0; trial < 200; ++trial) {
    Pol p = randomPol(gen, false);
    const Pol copy = p;
    const polynomials::Degree d = gen() % 3;
    Pol expected = p;
    expected.safeAdd(copy, d);
    p.safeAdd(p, d);
    EXPECT_EQ(p, expected);
  }
}

// The unguarded operations form the ring of polynomials over Z/2^32.
TEST(PolynomialTest, UnguardedRingIdentities) {
  std::mt19937_64 gen(77);
  for (int trial = 0; trial < 500; ++trial) {
    const Pol a = randomPol(gen, true), b = randomPol(gen, true), c = randomPol(gen, true);
    Pol sum = a;
    sum += b;
    Pol difference = a;
    // subtract_from replaces the object by the argument minus the object, so this leaves b.
    difference.subtract_from(sum);  // (a + b) - a
    EXPECT_EQ(difference, b);
    EXPECT_EQ(a * b, b * a);
    EXPECT_EQ((a * b) * c, a * (b * c));
    Pol left = b;
    left += c;
    Pol right = a * b;
    right += a * c;
    EXPECT_EQ(a * left, right);
    EXPECT_EQ(a * Pol(0), a);
    EXPECT_TRUE((a * Pol()).isZero());

    // the product against 64-bit schoolbook arithmetic reduced at the end
    std::vector<std::uint64_t> exact(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i)
      for (std::size_t j = 0; j < b.size(); ++j)
        exact[i + j] += static_cast<std::uint64_t>(a[i]) * b[j] % 4294967296u;
    Coefficients reduced;
    for (std::uint64_t x : exact)
      reduced.push_back(static_cast<unsigned int>(x % 4294967296u));
    EXPECT_EQ(a * b, Pol(reduced));
  }
  // coefficients that cancel modulo 2^32 are normalised away
  EXPECT_EQ(pol({1, 2147483648u}) * pol({0, 2}), pol({0, 2}));
  // The coefficients of X add up to 1 + Max = 2^32, which wraps to 0 and leaves the constant 1.
  Pol p = pol({1, 1});
  p += pol({0, Max});
  EXPECT_EQ(p, pol({1}));
}

TEST(PolynomialTest, SubtractFrom) {
  Pol p = Pol(1);
  p.subtract_from(Pol(0));
  // 1 - X has the coefficient -1, which is Max modulo 2^32.
  EXPECT_EQ(p.coefficients(), (Coefficients{1, Max}));
  Pol q = pol({3, 4});
  q.subtract_from(pol({3, 4}));
  EXPECT_TRUE(q.isZero());
}

TEST(PolynomialTest, CompareEdgeCases) {
  using polynomials::compare;
  // compare is a strict order: fewer coefficients come first, then the highest differing
  // coefficient decides. So {5} precedes X, and X^2 precedes 1 + X^2 only because of the constant
  // term.
  EXPECT_TRUE(compare(Pol(), Pol(0)));
  EXPECT_FALSE(compare(Pol(), Pol()));
  EXPECT_FALSE(compare(Pol(0), Pol()));
  EXPECT_TRUE(compare(pol({5}), Pol(1)));
  EXPECT_TRUE(compare(pol({1, 2}), pol({2, 2})));
  EXPECT_TRUE(compare(Pol(2), pol({1, 0, 1})));
  EXPECT_FALSE(compare(pol({1, 0, 1}), Pol(2)));
  EXPECT_FALSE(compare(pol({4, 3}), pol({4, 3})));
}

// compare against the key (number of coefficients, coefficients from the top).
TEST(PolynomialTest, CompareIsTheOrderOfAKey) {
  std::mt19937_64 gen(12);
  auto key = [](const Pol& p) {
    // Reversing puts the leading coefficient first, where the lexicographic comparison of vectors
    // starts. The size in front makes the degree decide before any coefficient.
    Coefficients reversed(p.coefficients().rbegin(), p.coefficients().rend());
    return std::make_pair(p.size(), reversed);
  };
  for (int trial = 0; trial < 2000; ++trial) {
    const Pol a = randomPol(gen, false), b = randomPol(gen, false);
    EXPECT_EQ(polynomials::compare(a, b), key(a) < key(b));
  }
}

}  // namespace
}  // namespace vorel
