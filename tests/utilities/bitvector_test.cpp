/*
 * Tests linear algebra over the field with two elements, where addition is XOR: vectors, bases,
 * matrices and systems of equations. Dimensions are kept small so that results can be compared
 * with brute force: span lists every sum of a list as words, and the kernel, image and solver
 * tests try inputs one by one. Because one space can have many bases, spans and ranks are compared
 * as well as the particular form expected of a function, such as which pivots are cleared. Random
 * cases use fixed seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "utilities/bitvector.h"
#include "utilities/matrix.h"

using namespace vorel;
using bitvector::BitMatrix;
typedef bitvector::BitVector<16> BV;
// One coordinate more than BV, so that an equation in 16 variables still has room for its right
// side.
typedef bitvector::BitVector<17> BV17;

namespace {

template <unsigned dim>
bitvector::BitVector<dim> vec(std::initializer_list<int> coordinates) {
  bitvector::BitVector<dim> v(coordinates.size());
  unsigned i = 0;
  for (int c : coordinates)
    v.set(i++, c != 0);
  return v;
}

template <unsigned dim>
bitvector::BitVector<dim> randomVector(std::mt19937_64& gen, std::size_t n, unsigned sparsity = 0) {
  std::uint64_t w = gen();
  // Each extra AND halves the expected share of ones: 1/2 with sparsity 0, 1/4 with 1, 1/8 with 2.
  // Sparse vectors make dependent lists more likely.
  for (unsigned k = 0; k < sparsity; ++k)
    w &= gen();
  return bitvector::BitVector<dim>(bitset::BitSet<dim>(w), n);
}

// All sums of subsets of the list, as words.
template <unsigned dim>
std::set<std::uint64_t> span(const std::vector<bitvector::BitVector<dim>>& list) {
  // The empty sum 0 is there from the start. Each vector then adds its XOR with every sum so far,
  // taken from a copy because inserting during the walk could reach new elements. Independent
  // vectors double the set, so its size is 2 to the power of the rank.
  std::set<std::uint64_t> result{0};
  for (const auto& v : list)
    for (std::uint64_t s : std::set<std::uint64_t>(result))
      result.insert(s ^ v.data().to_ulong());
  return result;
}

// Checks the normal form: increasing pivots, each vector 1 at its own pivot
// and 0 at the others, pivot set = the pivots.
template <unsigned dim>
void expectNormal(const std::vector<bitvector::BitVector<dim>>& list, bitset::BitSet<dim> pivotSet) {
  bitset::BitSet<dim> pivots;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // firstBit is used as the pivot below, so a zero vector has to be ruled out first. On failure
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(list[i].nonZero());
    if (i > 0) {
      EXPECT_LT(list[i - 1].firstBit(), list[i].firstBit());
    }
    pivots.set(list[i].firstBit());
  }
  EXPECT_EQ(pivots, pivotSet);
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = 0; j < list.size(); ++j)
      EXPECT_EQ(list[i][list[j].firstBit()], i == j);
}

}  // namespace

TEST(BitVector, FromIntegerVectorAndSlicing) {
  BV v(matrix::Vector<int>{3, -2, 5});
  EXPECT_EQ(v.size(), 3u);
  // Coordinates are taken modulo 2. In C++ -3 % 2 is -1, so the next check makes sure that odd
  // negative numbers still become 1.
  EXPECT_EQ(v.data().to_ulong(), 0b101u);
  EXPECT_EQ(BV(matrix::Vector<int>{-1, -3, 0, 2}).data().to_ulong(), 0b11u);

  BV w = vec<16>({1, 0, 1, 1});
  // The mask selects coordinates 0, 2 and 3 and packs them into 1, 1, 1; unslice spreads them back
  // and puts 0 at coordinate 1.
  w.slice(bitset::BitSet<16>(0b1101));
  EXPECT_EQ(w, vec<16>({1, 1, 1}));
  w.unslice(bitset::BitSet<16>(0b1101), 4);
  EXPECT_EQ(w, vec<16>({1, 0, 1, 1}));

  std::mt19937_64 gen(1);
  for (unsigned trial = 0; trial < 300; ++trial) {
    std::size_t n = gen() % 17;
    BV x = randomVector<16>(gen, n);
    bitset::BitSet<16> c(gen());
    BV y = x;
    y.slice(c);
    bitset::BitSet<16> inside = c & bitset::BitSet<16>(constants::lMask[n]);
    EXPECT_EQ(y.size(), inside.count());
    unsigned k = 0;
    for (unsigned i = 0; i < n; ++i)
      if (inside.test(i)) {
        EXPECT_EQ(y[k++], x[i]);
      }
    y.unslice(inside, n);
    // Coordinates dropped by slice cannot return, so the round trip gives x with everything
    // outside the mask set to 0.
    EXPECT_EQ(y, BV(x.data() & inside, n));
  }
}

TEST(BitVector, Combinations) {
  std::mt19937_64 gen(2);
  for (unsigned trial = 0; trial < 200; ++trial) {
    std::size_t n = gen() % 17, m = gen() % 10;
    bitvector::BitVectorList<16> list;
    std::vector<bitset::BitSet<16>> sets;
    for (std::size_t i = 0; i < m; ++i) {
      list.push_back(randomVector<16>(gen, n));
      sets.push_back(list.back().data());
    }
    bitset::BitSet<16> c(gen());  // bits beyond the list are ignored
    std::uint64_t expected = 0;
    for (std::size_t i = 0; i < m; ++i)
      if (c.test(i))
        expected ^= list[i].data().to_ulong();
    BV v(n);
    bitvector::combination(v, list, c);
    EXPECT_EQ(v.data().to_ulong(), expected);
    EXPECT_EQ(v.size(), n);
    bitset::BitSet<16> inList(c.to_ulong() & constants::lMask[m]);
    EXPECT_EQ(bitvector::combination(sets, inList).to_ulong(), expected);
  }
  bitvector::BitVectorList<16> basis;
  bitvector::initBasis(basis, 5);
  ASSERT_EQ(basis.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(basis[i], BV(bitset::BitSet<16>(1u << i), 5));
}

TEST(BitVector, NormalizeCases) {
  bitvector::BitVectorList<16> list{vec<16>({1, 1, 0}), vec<16>({1, 1, 0}), vec<16>({0, 1, 1})};
  bitset::BitSet<16> pivots;
  bitvector::normalize(pivots, list);
  // The two equal vectors cancel to leave one. Its coordinate 1 is the pivot of (0,1,1), so that
  // vector is added: (1,1,0) + (0,1,1) = (1,0,1).
  EXPECT_EQ(list, (bitvector::BitVectorList<16>{vec<16>({1, 0, 1}), vec<16>({0, 1, 1})}));
  EXPECT_EQ(pivots.to_ulong(), 0b11u);
  bitvector::BitVectorList<16> zeros{BV(4), BV(4)};
  bitvector::normalize(pivots, zeros);
  EXPECT_TRUE(zeros.empty());
  EXPECT_TRUE(pivots.none());
}

TEST(BitVector, NormalizeAndSpanAddAgainstSpans) {
  std::mt19937_64 gen(3);
  for (unsigned trial = 0; trial < 200; ++trial) {
    std::size_t n = 1 + gen() % 10, m = gen() % 8;
    bitvector::BitVectorList<17> list;
    for (std::size_t i = 0; i < m; ++i)
      list.push_back(randomVector<17>(gen, n, trial % 3));
    if (m > 2)
      list.push_back(list[0] + list[1]);  // a dependent vector
    bitvector::BitVectorList<17> reduced = list;
    bitset::BitSet<17> pivots;
    bitvector::normalize(pivots, reduced);
    std::set<std::uint64_t> whole = span(list);
    EXPECT_EQ(span(reduced), whole);
    EXPECT_EQ(std::size_t(1) << reduced.size(), whole.size());
    expectNormal(reduced, pivots);

    std::vector<bitvector::BitVector<17>> echelon;
    std::vector<std::size_t> pivotList;
    for (const auto& v : list) {
      std::vector<bitvector::BitVector<17>> before = echelon;
      bitvector::spanAdd(echelon, pivotList, v);
      for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(echelon[i], before[i]);  // earlier vectors unchanged
    }
    EXPECT_EQ(span(echelon), whole);
    EXPECT_EQ(echelon.size(), reduced.size());

    std::vector<bitvector::BitVector<17>> normal;  // kept reduced at every step
    std::vector<std::size_t> normalPivots;
    for (const auto& v : list) {
      bitvector::normalSpanAdd(normal, normalPivots, v);
      // After each step the list stays fully reduced: vector i has 1 at its own pivot and 0 at the
      // pivots of all others, in whatever order they arrived.
      for (std::size_t i = 0; i < normal.size(); ++i) {
        EXPECT_EQ(normal[i].firstBit(), normalPivots[i]);
        for (std::size_t j = 0; j < normal.size(); ++j)
          EXPECT_EQ(normal[i][normalPivots[j]], i == j);
      }
    }
    EXPECT_EQ(span(normal), whole);
    // The order of normal need not follow the pivots. Once sorted, the fully reduced basis of a
    // space is unique, so it must equal what normalize produced.
    std::sort(normal.begin(), normal.end(),
              comparison::Compare<bitvector::FirstBit>());
    EXPECT_EQ(normal, std::vector<bitvector::BitVector<17>>(reduced.begin(), reduced.end()));
    for (std::size_t i = 0; i < echelon.size(); ++i) {
      EXPECT_EQ(echelon[i].firstBit(), pivotList[i]);
      // Coordinates at later pivots may still be 1 here, which is what sets this form apart from
      // the normal one.
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_FALSE(echelon[i][pivotList[j]]);  // reduced by the earlier ones
    }
  }
}

TEST(BitMatrix, KernelCase) {
  BitMatrix M(bitvector::BitVectorList<16>{vec<16>({1}), vec<16>({1}), vec<16>({0})});
  EXPECT_EQ(M.numRows(), 1u);
  EXPECT_EQ(M.numColumns(), 3u);
  bitvector::BitVectorList<16> kernel;
  M.kernel(kernel);
  // The single row is (1,1,0), so x0 = x1 while x1 and x2 are free; each free column gives one
  // kernel vector.
  EXPECT_EQ(kernel, (bitvector::BitVectorList<16>{vec<16>({1, 1, 0}), vec<16>({0, 0, 1})}));
  BitMatrix empty(bitvector::BitVectorList<16>{});
  EXPECT_EQ(empty.numRows(), 0u);
  empty.kernel(kernel);
  EXPECT_TRUE(kernel.empty());
}

TEST(BitMatrix, KernelAndImageAgainstBruteForce) {
  std::mt19937_64 gen(4);
  for (unsigned trial = 0; trial < 200; ++trial) {
    std::size_t r = gen() % 17, c = gen() % 9;
    bitvector::BitVectorList<16> columns;
    for (std::size_t j = 0; j < c; ++j)
      columns.push_back(randomVector<16>(gen, r, trial % 4));
    BitMatrix M(columns);
    // An empty column list carries no row count, so r is passed directly.
    if (c == 0)
      M = BitMatrix(r, 0);
    std::set<std::uint64_t> zeros, images;
    for (std::uint64_t x = 0; x < (std::uint64_t(1) << c); ++x) {
      BV image = M.apply(BV(bitset::BitSet<16>(x), c));
      EXPECT_EQ(image.size(), r);
      images.insert(image.data().to_ulong());
      if (image.isZero())
        zeros.insert(x);
    }
    bitvector::BitVectorList<16> kernel;
    M.kernel(kernel);
    EXPECT_EQ(span(kernel), zeros);
    EXPECT_EQ(std::size_t(1) << kernel.size(), zeros.size());
    // one kernel vector per free column j (no row-space vector has least
    // bit j), in increasing order, holding j and no other free column
    bitvector::BitVectorList<16> rows(r, BV(c));
    for (std::size_t i = 0; i < r; ++i)
      for (std::size_t j = 0; j < c; ++j)
        rows[i].set(j, M(i, j));
    // The least bits of the nonzero vectors in the row space are the pivot columns; all other
    // columns are free.
    std::set<unsigned> leading;
    for (std::uint64_t w : span(rows))
      if (w != 0)
        leading.insert(bits::firstBit(w));
    std::size_t k = 0;
    for (unsigned j = 0; j < c; ++j) {
      if (leading.count(j))
        continue;
      ASSERT_LT(k, kernel.size());
      EXPECT_EQ(kernel[k].size(), c);
      for (unsigned i = 0; i < c; ++i)
        if (!leading.count(i)) {
          EXPECT_EQ(kernel[k][i], i == j);
        }
      ++k;
    }
    EXPECT_EQ(k, kernel.size());
    bitvector::BitVectorList<16> image = M.image();
    EXPECT_EQ(span(image), images);
    for (const BV& v : image)
      EXPECT_EQ(v.size(), r);
  }
}

TEST(BitMatrix, ResizeKeepsColumns) {
  BitMatrix M(3, 2);
  M.set(2, 1);
  M.resize(3, 4);
  EXPECT_EQ(M.numColumns(), 4u);
  EXPECT_TRUE(M(2, 1));
  EXPECT_TRUE(M.column(3).isZero());
  M.resize(3, 1);
  EXPECT_EQ(M.columns().size(), 1u);
  M.addColumn(vec<16>({0, 1, 1}));
  EXPECT_EQ(M.numColumns(), 2u);
  EXPECT_EQ(M.column(1), vec<16>({0, 1, 1}));
}

TEST(FirstSolution, PlainCases) {
  BV x;
  bitvector::BitVectorList<16> b{vec<16>({1, 0})};
  EXPECT_FALSE(bitvector::firstSolution(x, b, vec<16>({0, 1})));
  ASSERT_TRUE(bitvector::firstSolution(x, b, vec<16>({1, 0})));
  EXPECT_EQ(x, vec<16>({1}));
  bitvector::BitVectorList<16> none;
  EXPECT_TRUE(bitvector::firstSolution(x, none, BV(3)));
  EXPECT_EQ(x.size(), 0u);
  EXPECT_FALSE(bitvector::firstSolution(x, none, vec<16>({0, 1, 0})));
}

TEST(FirstSolution, PlainAgainstBruteForce) {
  std::mt19937_64 gen(5);
  for (unsigned trial = 0; trial < 300; ++trial) {
    std::size_t n = gen() % 17, m = gen() % 9;
    bitvector::BitVectorList<16> b;
    for (std::size_t j = 0; j < m; ++j)
      b.push_back(randomVector<16>(gen, n, trial % 3));
    BV a = randomVector<16>(gen, n, trial % 3);
    // Random right sides are often out of reach, so even trials replace a with a combination of b,
    // which has a solution by construction.
    if (trial % 2 == 0 && m > 0)  // a solvable right side
      bitvector::combination(a, b, bitset::BitSet<16>(gen()));
    bool solvable = false;
    for (std::uint64_t x = 0; x < (std::uint64_t(1) << m) && !solvable; ++x) {
      BV sum(n);
      bitvector::combination(sum, b, bitset::BitSet<16>(x));
      solvable = sum == a;
    }
    BV x;
    ASSERT_EQ(bitvector::firstSolution(x, b, a), solvable) << trial;
    if (!solvable)
      continue;
    EXPECT_EQ(x.size(), m);
    BV sum(n);
    bitvector::combination(sum, b, x.data());
    EXPECT_EQ(sum, a);
    // free variables are 0: only b_j outside the span of b_0..b_{j-1} are used
    for (std::size_t j = 0; j < m; ++j)
      if (x[j]) {
        std::vector<BV> earlier(b.begin(), b.begin() + j);
        EXPECT_EQ(span(earlier).count(b[j].data().to_ulong()), 0u);
      }
  }
}

TEST(FirstSolution, AugmentedCases) {
  BV x(5);
  // In this overload the last coordinate is the right side: (0,0,1) reads 0 = 1 and has no
  // solution, while (1,0,1) reads x0 = 1 and leaves x1 free, set to 0. x starts with size 5 and
  // must end with 2.
  EXPECT_FALSE(bitvector::firstSolution(x, bitvector::BitVectorList<17>{vec<17>({0, 0, 1})}));
  ASSERT_TRUE(bitvector::firstSolution(x, bitvector::BitVectorList<17>{vec<17>({1, 0, 1})}));
  EXPECT_EQ(x, vec<16>({1, 0}));
  x = vec<16>({1, 1, 1});
  // Without equations the number of variables is taken from the size of x, which comes back as
  // zeros.
  EXPECT_TRUE(bitvector::firstSolution(x, bitvector::BitVectorList<17>{}));
  EXPECT_EQ(x, BV(3));
}

TEST(FirstSolution, AugmentedAgainstBruteForce) {
  std::mt19937_64 gen(6);
  for (unsigned trial = 0; trial < 300; ++trial) {
    // s counts the right side too, so there are 0 to 16 variables. At least one equation is drawn,
    // because an empty list would take the size from x instead.
    std::size_t s = 1 + gen() % 17, count = 1 + gen() % 8;
    bitvector::BitVectorList<17> eqs;
    for (std::size_t k = 0; k < count; ++k)
      eqs.push_back(randomVector<17>(gen, s, trial % 3));
    std::size_t variables = s - 1;
    auto satisfies = [&](std::uint64_t x) {
      for (const BV17& e : eqs) {
        // The right side is masked away; the parity of the bits shared by the coefficients and x
        // is the left side of the equation.
        std::uint64_t coefficients = e.data().to_ulong() & constants::lMask[variables];
        if ((bits::bitCount(coefficients & x) & 1) != unsigned(e[variables]))
          return false;
      }
      return true;
    };
    bool solvable = false;
    for (std::uint64_t x = 0; x < (std::uint64_t(1) << variables) && !solvable; ++x)
      solvable = satisfies(x);
    BV x;
    ASSERT_EQ(bitvector::firstSolution(x, eqs), solvable) << trial;
    if (!solvable)
      continue;
    EXPECT_EQ(x.size(), variables);
    EXPECT_TRUE(satisfies(x.data().to_ulong()));
    // The system is solvable here, so no vector of the row space can have its least bit at the
    // right side; all pivots are variables, and the free ones must be 0 in x.
    std::set<unsigned> leading;  // pivots of the row space: its least bits
    for (std::uint64_t w : span(eqs))
      if (w != 0)
        leading.insert(bits::firstBit(w));
    for (unsigned j = 0; j < variables; ++j)
      if (x[j]) {
        EXPECT_EQ(leading.count(j), 1u);
      }
  }
}
