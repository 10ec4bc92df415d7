// Weyl groups in normal form and twisted Weyl groups, checked against group
// orders, Poincare polynomials from the degrees, the action on the root
// lattice built here from the Cartan matrix, and brute-force counts.

#include "structure/weyl.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/rootdata.h"
#include "structure/weylsize.h"
#include "utilities/hashtable.h"
#include "utilities/setutils.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using weyl::Generator;
using weyl::WeylElt;
using weyl::WeylGroup;
using weyl::WeylWord;
// Two constructors matter throughout: IntMatrix(n) is the n by n identity, the start value of
// products, while IntMatrix(m, n) is a zero matrix to be filled in.
typedef matrix::Matrix<int> IntMatrix;

// Expected values for one simple type, computed without a WeylGroup. The product of the degrees is
// the order, and the sum of (degree - 1) is the number of positive roots.
struct TypeData {
  char letter;
  std::size_t rank;
  unsigned long order;
  unsigned long posRoots;
  std::vector<unsigned long> degrees;
};

unsigned long factorial(unsigned long n) {
  return n < 2 ? 1 : n * factorial(n - 1);
}

// Order, number of positive roots and degrees of a simple type.
TypeData typeData(char letter, std::size_t n) {
  // Order and posRoots start at 0 on purpose: a zero order after the switch marks an exceptional
  // type, and posRoots is then built up by addition.
  TypeData t{letter, n, 0, 0, {}};
  switch (letter) {
    case 'A':
      // W(A_n) is the symmetric group on n + 1 letters. A3 gives order 24, 6 positive roots and
      // degrees 2, 3, 4.
      t.order = factorial(n + 1);
      t.posRoots = n * (n + 1) / 2;
      for (unsigned long d = 2; d <= n + 1; ++d) t.degrees.push_back(d);
      break;
    case 'B':
    case 'C':
      // Signed permutations: n! times 2^n sign choices. B3 gives 6 << 3 = 48, 9 positive roots and
      // degrees 2, 4, 6.
      t.order = factorial(n) << n;
      t.posRoots = n * n;
      for (unsigned long d = 1; d <= n; ++d) t.degrees.push_back(2 * d);
      break;
    case 'D':
      // Only even numbers of sign changes occur, hence one factor 2 fewer than in type B. D4 gives
      // 24 << 3 = 192 and 12 positive roots.
      t.order = factorial(n) << (n - 1);
      t.posRoots = n * (n - 1);
      for (unsigned long d = 1; d < n; ++d) t.degrees.push_back(2 * d);
      // The last degree breaks the ascending order (D4 has 2, 4, 6, 4), which does no harm because
      // the degrees are only multiplied or summed over.
      t.degrees.push_back(n);
      break;
    case 'E':
      if (n == 6) t.degrees = {2, 5, 6, 8, 9, 12};
      if (n == 7) t.degrees = {2, 6, 8, 10, 12, 14, 18};
      if (n == 8) t.degrees = {2, 8, 12, 14, 18, 20, 24, 30};
      break;
    case 'F':
      t.degrees = {2, 6, 8, 12};
      break;
    case 'G':
      t.degrees = {2, 6};
      break;
  }
  // For G2 this gives order 2 * 6 = 12 and 1 + 5 = 6 positive roots; for F4 it gives 1152 and 24.
  if (t.order == 0) {  // exceptional: from the degrees
    t.order = 1;
    for (unsigned long d : t.degrees) {
      t.order *= d;
      t.posRoots += d - 1;
    }
  }
  return t;
}

// The starting ranks leave out coincidences in low rank such as B1 = A1 and D3 = A3. G2 is
// appended for any maxRank.
std::vector<TypeData> simpleTypesUpTo(std::size_t maxRank) {
  std::vector<TypeData> result;
  for (std::size_t n = 1; n <= maxRank; ++n) result.push_back(typeData('A', n));
  for (std::size_t n = 2; n <= maxRank; ++n) result.push_back(typeData('B', n));
  for (std::size_t n = 3; n <= maxRank; ++n) result.push_back(typeData('C', n));
  for (std::size_t n = 4; n <= maxRank; ++n) result.push_back(typeData('D', n));
  for (std::size_t n = 6; n <= 8 && n <= maxRank; ++n)
    result.push_back(typeData('E', n));
  if (maxRank >= 4) result.push_back(typeData('F', 4));
  result.push_back(typeData('G', 2));
  return result;
}

std::string name(char letter, std::size_t rank) {
  return std::string(1, letter) + std::to_string(rank);
}

IntMatrix cartan(char letter, std::size_t rank) {
  return lietype::SimpleLieType(letter, rank).Cartan_matrix();
}

// The matrix C' with C'(i, j) = C(p[i], p[j]): the nodes renumbered.
IntMatrix renumbered(const IntMatrix& C, const std::vector<std::size_t>& p) {
  // p must be a permutation of the node numbers; p[i] is the old number of new node i.
  IntMatrix result(C.numRows(), C.numColumns());
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = 0; j < p.size(); ++j) result(i, j) = C(p[i], p[j]);
  return result;
}

// The reflection s_i on the root lattice in simple-root coordinates:
// s_i(x) = x - <x, alpha_i coroot> alpha_i.
IntMatrix reflectionMatrix(const IntMatrix& C, std::size_t i) {
  // Column j holds the image of alpha_j, which is alpha_j - C(j, i) alpha_i, so only row i differs
  // from the identity. The diagonal entry becomes 1 - 2 = -1; for A2 and i = 0 the first row is
  // (-1, 1).
  std::size_t n = C.numRows();
  IntMatrix S(n);
  for (std::size_t j = 0; j < n; ++j) S(i, j) -= C(j, i);
  return S;
}

// The root-lattice matrix of a word, its first letter leftmost.
IntMatrix wordMatrix(const IntMatrix& C, const WeylWord& w) {
  // The empty word gives the identity. Multiplying on the right keeps the word order, so the last
  // letter acts first on a column vector.
  IntMatrix result(C.numRows());
  for (Generator s : w) result *= reflectionMatrix(C, s);
  return result;
}

// All positive roots (simple-root coordinates), as the orbit of the simple
// roots under the simple reflections, positive part.
std::vector<matrix::Vector<int> > positiveRoots(const IntMatrix& C) {
  std::size_t n = C.numRows();
  // The set is both the result and the record of visited roots. A root goes on the stack only when
  // its insertion is new, so the loop ends once the finite orbit is exhausted.
  std::set<matrix::Vector<int> > roots;
  std::vector<matrix::Vector<int> > toDo = matrix::standard_basis<int>(n);
  roots.insert(toDo.begin(), toDo.end());
  while (!toDo.empty()) {
    matrix::Vector<int> v = toDo.back();
    toDo.pop_back();
    for (std::size_t i = 0; i < n; ++i) {
      matrix::Vector<int> u = reflectionMatrix(C, i).apply(v);
      if (roots.insert(u).second) toDo.push_back(u);
    }
  }
  std::vector<matrix::Vector<int> > result;
  for (const matrix::Vector<int>& r : roots) {
    // The coordinates of a root in the simple roots are all >= 0 or all <= 0, so a single positive
    // coordinate decides the sign.
    bool positive = false;
    for (int c : r) positive = positive || c > 0;
    if (positive) result.push_back(r);
  }
  return result;
}

// The number of positive roots sent to negative roots by M: the length.
unsigned long inversions(const IntMatrix& M,
                         const std::vector<matrix::Vector<int> >& pos) {
  // The same sign rule applies to the images, since M permutes the roots. For a Weyl group element
  // this count equals the length of a reduced word.
  unsigned long count = 0;
  for (const matrix::Vector<int>& r : pos) {
    matrix::Vector<int> image = M.apply(r);
    bool negative = false;
    for (int c : image) negative = negative || c < 0;
    if (negative) ++count;
  }
  return count;
}

WeylWord randomWord(std::mt19937& gen, std::size_t rank, std::size_t length) {
  // Both bounds are inclusive, so rank must be at least 1. The word is usually not reduced, which
  // lets the tests exercise cancellation in the group.
  std::uniform_int_distribution<int> letter(0, static_cast<int>(rank) - 1);
  WeylWord w;
  for (std::size_t j = 0; j < length; ++j)
    w.push_back(static_cast<Generator>(letter(gen)));
  return w;
}

// Coefficients of prod_i (1 + q + ... + q^(d_i - 1)).
std::vector<unsigned long> poincare(const std::vector<unsigned long>& degrees) {
  // The constant polynomial 1 is the empty product, the right answer for a torus.
  std::vector<unsigned long> p(1, 1);
  for (unsigned long d : degrees) {
    // Each factor raises the polynomial's degree by d - 1. For G2, [1] becomes [1, 1] and then [1,
    // 2, 2, 2, 2, 2, 1]: seven coefficients for lengths 0 to 6, with sum 12.
    std::vector<unsigned long> q(p.size() + d - 1, 0);
    for (std::size_t i = 0; i < p.size(); ++i)
      for (unsigned long k = 0; k < d; ++k) q[i + k] += p[i];
    p.swap(q);
  }
  return p;
}

TEST(WeylGroup, OrderAndLongestElementOfEverySimpleTypeUpToRank8) {
  for (const TypeData& t : simpleTypesUpTo(8)) {
    WeylGroup W(cartan(t.letter, t.rank));
    SCOPED_TRACE(name(t.letter, t.rank));
    EXPECT_EQ(W.order().toUlong(), t.order);
    EXPECT_EQ(W.maxLength(), t.posRoots);
    EXPECT_EQ(W.length(W.longest()), t.posRoots);
    EXPECT_EQ(weylsize::weylSize(lietype::SimpleLieType(t.letter, t.rank))
                  .toUlong(),
              t.order);
  }
  // A torus factor contributes 1 to the order, so the product is 6 * 1 * 8 = 48, the same as for
  // the semisimple type below.
  lietype::LieType product{{'A', 2}, {'T', 1}, {'B', 2}};
  EXPECT_EQ(weylsize::weylSize(product).toUlong(), 48u);
  lietype::LieType semisimple{{'A', 2}, {'B', 2}};
  EXPECT_EQ(WeylGroup(semisimple.Cartan_matrix()).order().toUlong(), 48u);

  WeylGroup E8(cartan('E', 8));
  EXPECT_EQ(E8.order().toUlong(), 696729600ul);
  // 240 is the index of W(E7) in W(E8): 696729600 / 2903040. The transducer has one state per
  // coset.
  EXPECT_EQ(E8.transducer(7).size(), 240u);
}

TEST(WeylGroup, EnumerationGivesDistinctElementsCountedByPoincarePolynomial) {
  for (const TypeData& t : simpleTypesUpTo(7)) {
    // Among the types up to rank 7 this skips B7, C7 and E7, with orders 645120, 645120 and
    // 2903040; D7 with 322560 is still enumerated in full.
    if (t.order > 400000) continue;
    WeylGroup W(cartan(t.letter, t.rank));
    SCOPED_TRACE(name(t.letter, t.rank));
    std::vector<unsigned long> expected = poincare(t.degrees);
    // Lengths run from 0 to the number of positive roots inclusive, hence the extra slot.
    std::vector<unsigned long> byLength(t.posRoots + 1, 0);
    std::set<WeylElt> seen;
    for (unsigned long a = 0; a < t.order; ++a) {
      WeylElt w = W.toWeylElt(a);
      // The round trip already shows that different numbers give different elements. The set below
      // checks this again through the ordering of WeylElt, for groups of at most 50000 elements.
      ASSERT_EQ(W.toUlong(w), a);
      ++byLength[W.length(w)];
      if (t.order <= 50000) seen.insert(w);
    }
    EXPECT_EQ(byLength, expected);
    if (t.order <= 50000) {
      EXPECT_EQ(seen.size(), t.order);
    }
  }
  EXPECT_EQ(poincare(typeData('A', 3).degrees),
            (std::vector<unsigned long>{1, 3, 5, 6, 5, 3, 1}));
  EXPECT_EQ(poincare(typeData('G', 2).degrees),
            (std::vector<unsigned long>{1, 2, 2, 2, 2, 2, 1}));
}

TEST(WeylGroup, RightMultiplicationReachesExactlyTheGroup) {
  // Closure of the identity under w -> w.s, independent of toWeylElt.
  const char* letters = "ABDFG";
  // Paired with the letters by position: A5, B4, D5, F4 and G2.
  const std::size_t ranks[] = {5, 4, 5, 4, 2};
  for (std::size_t k = 0; k < 5; ++k) {
    TypeData t = typeData(letters[k], ranks[k]);
    WeylGroup W(cartan(t.letter, t.rank));
    // In a finite group, closure under right multiplication by the generators gives the whole
    // group. A size above the order would mean one element has two representations; a smaller size
    // would mean products collide.
    std::set<WeylElt> found{weyl::Identity};
    std::vector<WeylElt> toDo{weyl::Identity};
    while (!toDo.empty()) {
      WeylElt w = toDo.back();
      toDo.pop_back();
      for (Generator s = 0; s < t.rank; ++s) {
        // mult changes its first argument in place, so each generator needs a fresh copy of w.
        WeylElt v = w;
        W.mult(v, s);
        if (found.insert(v).second) toDo.push_back(v);
      }
    }
    EXPECT_EQ(found.size(), t.order) << name(t.letter, t.rank);
  }
}

// Every product, length and descent against root-lattice matrices, on
// random elements; also with the nodes renumbered and for reducible types,
// so that the outer and internal numberings differ.
TEST(WeylGroup, ProductsAgreeWithTheActionOnTheRootLattice) {
  std::vector<IntMatrix> cartans;
  for (const TypeData& t : simpleTypesUpTo(6))
    cartans.push_back(cartan(t.letter, t.rank));
  cartans.push_back(cartan('E', 7));
  // The list gives the old node for each new position, so new node 0 is old node 7.
  cartans.push_back(renumbered(cartan('E', 8), {7, 3, 0, 5, 2, 6, 1, 4}));
  cartans.push_back(renumbered(cartan('E', 6), {4, 0, 5, 2, 1, 3}));
  cartans.push_back(renumbered(cartan('B', 4), {3, 1, 0, 2}));
  cartans.push_back(renumbered(cartan('F', 4), {2, 0, 3, 1}));
  lietype::LieType reducible{{'A', 2}, {'G', 2}, {'B', 2}};
  // This interleaves the factors: nodes 0 and 3 form A2, nodes 1 and 4 form B2, and nodes 2 and 5
  // form G2.
  cartans.push_back(renumbered(reducible.Cartan_matrix(), {0, 4, 2, 1, 5, 3}));

  // A fixed seed makes a failure repeatable with the same standard library.
  std::mt19937 gen(20261221);
  for (const IntMatrix& C : cartans) {
    std::size_t n = C.numRows();
    WeylGroup W(C);
    std::vector<matrix::Vector<int> > pos = positiveRoots(C);
    ASSERT_EQ(W.maxLength(), pos.size());
    for (int trial = 0; trial < 60; ++trial) {
      // The varying extra length gives words of both parities, hence elements of both signs.
      WeylWord x = randomWord(gen, n, 3 * n + trial % 7);
      WeylWord y = randomWord(gen, n, 2 * n + trial % 5);
      WeylElt w(x, W);
      WeylElt v(y, W);
      IntMatrix mw = wordMatrix(C, x);
      IntMatrix mv = wordMatrix(C, y);

      // The normal form may differ from x letter by letter, but the action on the root lattice is
      // faithful, so equal matrices mean equal elements.
      ASSERT_EQ(wordMatrix(C, W.word(w)), mw);
      ASSERT_EQ(W.length(w), inversions(mw, pos));
      ASSERT_EQ(W.word(w).size(), W.length(w));
      ASSERT_EQ(WeylElt(W.word(w), W), w);
      // Asking for the letter just past the end of the reduced word yields UndefGenerator; valid
      // positions are 0 to length - 1.
      ASSERT_EQ(W.letter(w, W.length(w)), weyl::UndefGenerator);
      for (unsigned long i = 0; i < W.length(w); ++i)
        ASSERT_EQ(W.letter(w, i), W.word(w)[i]);

      WeylElt wv = w;
      W.mult(wv, v);
      ASSERT_EQ(wordMatrix(C, W.word(wv)), mw * mv);
      // The copy starts from w, not v, because leftMult puts its second argument on the left: the
      // result is v.w.
      WeylElt vw = w;
      W.leftMult(vw, v);
      ASSERT_EQ(wordMatrix(C, W.word(vw)), mv * mw);

      WeylElt winv = W.inverse(w);
      ASSERT_EQ(wordMatrix(C, W.word(winv)) * mw, IntMatrix(n));
      // The matrices tested the inverse on the left; this tests it on the right, inside the group,
      // and so also that the identity has a unique normal form.
      WeylElt e = w;
      W.mult(e, winv);
      ASSERT_EQ(e, weyl::Identity);

      ASSERT_EQ(W.toWeylElt(W.toUlong(w)), w);

      for (Generator s = 0; s < n; ++s) {
        IntMatrix ms = reflectionMatrix(C, s);
        // A left descent is a generator s for which s.w is shorter than w. It is computed here
        // from root inversions alone, so it does not rely on the group's own tables.
        bool descent = inversions(ms * mw, pos) < W.length(w);
        ASSERT_EQ(W.hasDescent(s, w), descent);
        WeylElt u = w;
        // The In variants take internal generator numbers, so the outer s must be converted first.
        // The return value is the change in length, +1 or -1.
        int sign = W.leftMultIn(u, W.internal(s));
        ASSERT_EQ(sign, descent ? -1 : 1);
        ASSERT_EQ(wordMatrix(C, W.word(u)), ms * mw);
        // leftMultIn has overwritten u, so it is reset before the right multiplication is tested.
        u = w;
        sign = W.multIn(u, W.internal(s));
        ASSERT_EQ(wordMatrix(C, W.word(u)), mw * ms);
        ASSERT_EQ(sign, W.length(u) > W.length(w) ? 1 : -1);
      }
      // Which descent is returned is left open: any generator that shortens w passes, and the
      // identity has none.
      Generator d = W.leftDescent(w);
      if (w == weyl::Identity)
        ASSERT_EQ(d, weyl::UndefGenerator);
      else
        ASSERT_TRUE(W.hasDescent(d, w));
    }
  }
}

TEST(WeylGroup, TorusAndRankOne) {
  // Rank 0 gives the trivial group, whose only element is the identity with the empty word.
  WeylGroup T(IntMatrix(0, 0));
  EXPECT_EQ(T.order().toUlong(), 1u);
  EXPECT_EQ(T.maxLength(), 0u);
  EXPECT_TRUE(T.word(weyl::Identity).empty());
  EXPECT_EQ(T.leftDescent(weyl::Identity), weyl::UndefGenerator);
  EXPECT_EQ(T.longest(), weyl::Identity);

  WeylGroup A1(cartan('A', 1));
  EXPECT_EQ(A1.order().toUlong(), 2u);
  EXPECT_EQ(A1.transducer(0).size(), 2u);
  EXPECT_EQ(A1.longest()[0], 1);
  EXPECT_EQ(A1.word(A1.longest()), WeylWord{0});
}

TEST(WeylGroup, TransducerTablesOfA2) {
  WeylGroup W(cartan('A', 2));
  EXPECT_EQ(W.order().toUlong(), 6u);
  EXPECT_EQ(W.maxLength(), 3u);
  // Transducer 0 handles the subgroup {e, s0}. Its two states are swapped by generator 0, and
  // nothing is passed on because there is no lower transducer.
  const weyl::Transducer& T0 = W.transducer(0);
  ASSERT_EQ(T0.size(), 2u);
  EXPECT_EQ(T0.shift(0, 0), 1);
  EXPECT_EQ(T0.shift(1, 0), 0);
  EXPECT_EQ(T0.out(0, 0), weyl::UndefGenerator);
  EXPECT_EQ(T0.out(1, 0), weyl::UndefGenerator);

  const weyl::Transducer& T1 = W.transducer(1);
  ASSERT_EQ(T1.size(), 3u);
  // Rows are states, columns are generators. States 0, 1, 2 stand for the coset pieces e, s1 and
  // s1 s0, so s0 fixes state 0 and s1 fixes state 2.
  const unsigned char shift[3][2] = {{0, 1}, {2, 0}, {1, 2}};
  // A generator is passed down exactly where the state stays put; 255 marks a move. In state 2, s1
  // s0 s1 = s0 s1 s0, so applying s1 keeps the piece s1 s0 and hands s0 to transducer 0.
  const unsigned char out[3][2] = {{0, 255}, {255, 255}, {255, 0}};
  for (unsigned char x = 0; x < 3; ++x)
    for (Generator s = 0; s < 2; ++s) {
      EXPECT_EQ(T1.shift(x, s), shift[x][s]);
      EXPECT_EQ(T1.out(x, s), out[x][s]);
    }
  EXPECT_TRUE(T1.wordPiece(0).empty());
  EXPECT_EQ(T1.wordPiece(1), WeylWord{1});
  EXPECT_EQ(T1.wordPiece(2), (WeylWord{1, 0}));
  // The longest element takes the last state in each transducer. The pieces s0 and s1 s0 have
  // lengths 1 + 2 = 3.
  EXPECT_EQ(W.longest()[0], 1);
  EXPECT_EQ(W.longest()[1], 2);
}

TEST(WeylGroup, CoxeterEntriesAndStateCounts) {
  WeylGroup G2(cartan('G', 2));
  EXPECT_EQ(G2.coxeterEntry(0, 1), 6);
  EXPECT_EQ(G2.transducer(0).size(), 2u);
  // One state per coset of the rank one subgroup: 12 / 2 = 6.
  EXPECT_EQ(G2.transducer(1).size(), 6u);
  WeylGroup B2(cartan('B', 2));
  EXPECT_EQ(B2.coxeterEntry(1, 0), 4);
  EXPECT_EQ(B2.coxeterEntry(1, 1), 1);
  WeylGroup A3(cartan('A', 3));
  EXPECT_EQ(A3.coxeterEntry(0, 2), 2);
}

TEST(WeylGroup, ReflectionsAndConjugacyClasses) {
  for (const TypeData& t : simpleTypesUpTo(5)) {
    WeylGroup W(cartan(t.letter, t.rank));
    // Reflections correspond one to one to positive roots.
    EXPECT_EQ(W.reflections().size(), t.posRoots) << name(t.letter, t.rank);
    weyl::WeylEltList cl;
    W.conjugacyClass(cl, weyl::Identity);
    EXPECT_EQ(cl, weyl::WeylEltList{weyl::Identity});
  }
  // The class of the product of two commuting reflections in A3 (the
  // transpositions of shape (2,2)) has 3 elements; that of a Coxeter element
  // (4-cycles) has 6.
  WeylGroup A3(cartan('A', 3));
  weyl::WeylEltList cl;
  A3.conjugacyClass(cl, WeylElt(WeylWord{0, 2}, A3));
  EXPECT_EQ(cl.size(), 3u);
  // The list is reused on purpose: a size of 6 rather than 9 shows that conjugacyClass replaces
  // the old contents.
  A3.conjugacyClass(cl, WeylElt(WeylWord{0, 1, 2}, A3));
  EXPECT_EQ(cl.size(), 6u);
  EXPECT_TRUE(std::is_sorted(cl.begin(), cl.end()));
}

TEST(WeylGroup, TranslationByTheDiagramAutomorphismOfA3) {
  IntMatrix C = cartan('A', 3);
  WeylGroup W(C);
  // Only the first three entries are set, as many as the rank.
  weyl::WeylInterface f;
  f[0] = 2;
  f[1] = 1;
  f[2] = 0;
  IntMatrix P(3, 3);  // alpha_i -> alpha_f(i)
  for (std::size_t i = 0; i < 3; ++i) P(f[i], i) = 1;
  std::mt19937 gen(7);
  for (int trial = 0; trial < 20; ++trial) {
    WeylWord x = randomWord(gen, 3, 5);
    WeylElt w(x, W);
    WeylElt image = W.translation(w, f);
    // This is P M(w) P^-1 = M(f(w)) multiplied on the right by P, which avoids inverting P.
    EXPECT_EQ(P * wordMatrix(C, x), wordMatrix(C, W.word(image)) * P);
  }
}

TEST(WeylGroup, ActionOnWeights) {
  // Simply connected D4 and adjoint B3, G2: w0 sends 2rho to -2rho, and
  // inverseAct undoes act.
  std::vector<std::pair<lietype::LieType, bool> > cases = {
      {{{'D', 4}}, true}, {{{'B', 3}}, false}, {{{'G', 2}}, false}};
  std::mt19937 gen(99);
  for (const auto& c : cases) {
    std::size_t n = c.first.rank();
    rootdata::RootDatum rd = testsupport::rootDatum(
        c.first, c.second ? testsupport::SimplyConnected : testsupport::Adjoint);
    WeylGroup W(rd.cartanMatrix());
    // act and inverseAct change the vector in place, so each check starts from a fresh copy of
    // 2rho.
    matrix::Vector<int> v = rd.twoRho();
    W.act(rd, W.longest(), v);
    EXPECT_EQ(v, -rd.twoRho());
    for (int trial = 0; trial < 10; ++trial) {
      WeylElt w(randomWord(gen, n, 7), W);
      matrix::Vector<int> u = rd.twoRho();
      W.act(rd, w, u);
      EXPECT_EQ(u, rd.matrix(W.word(w)).apply(rd.twoRho()));
      W.inverseAct(rd, w, u);
      EXPECT_EQ(u, rd.twoRho());
    }
  }
}

// ---------------------------------------------------------------------------
// Twisted Weyl groups

using testsupport::identityTwist;

// On A_n this is the diagram automorphism; A3 exchanges nodes 0 and 2 and fixes node 1. On A2 x A2
// it exchanges the two factors.
weyl::WeylInterface reversal(std::size_t n) {
  weyl::WeylInterface t;
  for (std::size_t i = 0; i < n; ++i)
    t[i] = static_cast<unsigned char>(n - 1 - i);
  return t;
}

// All w with w.twist(w) = e, by running over the whole group.
std::set<WeylElt> bruteForceTwistedInvolutions(const weyl::TwistedWeylGroup& tW) {
  const WeylGroup& W = tW.weylGroup();
  std::set<WeylElt> result;
  for (unsigned long a = 0; a < W.order().toUlong(); ++a) {
    WeylElt w = W.toWeylElt(a);
    WeylElt v = w;
    // twist(w) is computed from w before v is tested, so v becomes w.twist(w).
    W.mult(v, W.translation(w, tW.twist()));
    if (v == weyl::Identity) result.insert(w);
  }
  return result;
}

// The twisted involutions reached from the identity by the steps
// w -> s.w (when s.w.twist(s) = w) and w -> s.w.twist(s) (otherwise).
std::set<WeylElt> closureOfIdentity(const weyl::TwistedWeylGroup& tW) {
  const WeylGroup& W = tW.weylGroup();
  std::set<WeylElt> found{weyl::Identity};
  std::vector<WeylElt> toDo{weyl::Identity};
  while (!toDo.empty()) {
    WeylElt w = toDo.back();
    toDo.pop_back();
    for (Generator s = 0; s < W.rank(); ++s) {
      WeylElt v = w;
      tW.twistedConjugate(v, s);
      // When s.w.twist(s) = w, conjugation makes no progress, but s.w is again a twisted
      // involution: (s.w).twist(s.w) = (s.w.twist(s)).twist(w) = w.twist(w) = e.
      if (v == w) W.leftMult(v, s);
      if (found.insert(v).second) toDo.push_back(v);
    }
  }
  return found;
}

TEST(TwistedWeylGroup, NumberOfTwistedInvolutions) {
  struct Case {
    char letter;
    std::size_t rank;
    bool split;
    std::size_t count;
  };
  // With the trivial twist the counts are the solutions of w^2 = e: 1 + 3 = 4 in S3, 1 + 5 = 6 in
  // the dihedral group of order 8. For A2 with reversal, twist(w) = w0 w w0, so w -> w w0 matches
  // the solutions with ordinary involutions, again 4.
  const Case cases[] = {{'A', 2, false, 4}, {'A', 3, false, 10},
                        {'B', 2, false, 6}, {'B', 3, false, 20},
                        {'G', 2, false, 8}, {'A', 2, true, 4}};
  for (const Case& c : cases) {
    WeylGroup W(cartan(c.letter, c.rank));
    weyl::TwistedWeylGroup tW(W, c.split ? reversal(c.rank)
                                         : identityTwist(c.rank));
    std::set<WeylElt> brute = bruteForceTwistedInvolutions(tW);
    EXPECT_EQ(brute.size(), c.count) << name(c.letter, c.rank);
    EXPECT_EQ(closureOfIdentity(tW), brute) << name(c.letter, c.rank);
  }
}

// The dimension of the kernel of M + 1 over Q (M an integer matrix).
std::size_t minusOneEigenspaceDimension(const IntMatrix& M) {
  std::size_t n = M.numRows();
  std::vector<std::vector<long long> > A(n, std::vector<long long>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j) A[i][j] = M(i, j) + (i == j ? 1 : 0);
  // This is both the number of pivots found and the row for the next one. For the swap of two
  // coordinates, M + 1 has all entries 1, so one pivot is found and the dimension is 2 - 1 = 1.
  std::size_t rank = 0;
  for (std::size_t j = 0; j < n && rank < n; ++j) {
    std::size_t p = rank;
    while (p < n && A[p][j] == 0) ++p;
    // No pivot in this column: it is a free column, and the pivot row stays where it is.
    if (p == n) continue;
    std::swap(A[p], A[rank]);
    for (std::size_t i = rank + 1; i < n; ++i) {
      // Both factors are saved before the row is overwritten. Cross-multiplying avoids fractions,
      // and the rank is unchanged because the pivot g is nonzero.
      long long f = A[i][j], g = A[rank][j];
      for (std::size_t k = 0; k < n; ++k) A[i][k] = A[i][k] * g - A[rank][k] * f;
    }
    ++rank;
  }
  return n - rank;
}

// For every twisted involution w: the reduction rebuilds w when read
// backwards, and the number of steps is
// (l(w) + dim(-1 eigenspace of w.twist) - dim(-1 eigenspace of twist)) / 2.
TEST(TwistedWeylGroup, ReductionRebuildsTheInvolutionAndCountsItsLength) {
  struct Case {
    lietype::LieType type;
    bool split;
  };
  const Case cases[] = {{{{'A', 3}}, false}, {{{'A', 4}}, true},
                        {{{'B', 3}}, false}, {{{'D', 4}}, false},
                        {{{'G', 2}}, false}, {{{'A', 1}, {'A', 1}}, false},
                        {{{'A', 2}, {'A', 2}}, true}};
  for (const Case& c : cases) {
    IntMatrix C = c.type.Cartan_matrix();
    std::size_t n = C.numRows();
    WeylGroup W(C);
    weyl::TwistedWeylGroup tW(W, c.split ? reversal(n) : identityTwist(n));
    IntMatrix twistMatrix(n, n);
    for (std::size_t i = 0; i < n; ++i) twistMatrix(tW.twist()[i], i) = 1;
    // The twist alone may have eigenvalue -1, for instance once for each pair of exchanged nodes,
    // so this part is not due to w.
    std::size_t base = minusOneEigenspaceDimension(twistMatrix);
    for (const WeylElt& w : bruteForceTwistedInvolutions(tW)) {
      // A nonnegative entry s means left multiplication by s, and a negative entry ~s means
      // twisted conjugation by s. The complement keeps generator 0 distinguishable, since ~0 = -1.
      weyl::InvolutionWord expr = tW.involution_expr(w);
      WeylElt v = weyl::Identity;
      for (std::size_t j = expr.size(); j-- > 0;)
        if (expr[j] >= 0)
          W.leftMult(v, static_cast<Generator>(expr[j]));
        else
          tW.twistedConjugate(v, static_cast<Generator>(~expr[j]));
      ASSERT_EQ(v, w);
      ASSERT_EQ(tW.involutionLength(w), expr.size());
      IntMatrix M = wordMatrix(C, W.word(w)) * twistMatrix;
      // Doubled to avoid a division. A conjugation step adds 2 to the length; a left
      // multiplication adds 1 to the length and 1 to the eigenspace. For the longest element of A2
      // with trivial twist: 2 * 2 + 0 = 3 + 1.
      ASSERT_EQ(2 * expr.size() + base,
                W.length(w) + minusOneEigenspaceDimension(M));
    }
  }
}

TEST(TwistedWeylGroup, InvolutionMatrixIsTheActionOfWTwistOnRoots) {
  IntMatrix C = lietype::LieType{{'A', 3}, {'B', 2}}.Cartan_matrix();
  WeylGroup W(C);
  rootdata::RootSystem rs(C);
  weyl::WeylInterface twist = identityTwist(5);
  // Exchanges the end nodes of A3 and leaves node 1 and the B2 nodes 3 and 4 fixed.
  twist[0] = 2;
  twist[2] = 0;
  weyl::TwistedWeylGroup tW(W, twist);
  IntMatrix twistMatrix(5, 5);
  for (std::size_t i = 0; i < 5; ++i) twistMatrix(twist[i], i) = 1;

  // Simple root j has number numPosRoots + j in the root system. With 6 + 4 = 10 positive roots,
  // the expected images are 12, 11, 10, 13, 14.
  std::vector<unsigned long> images = tW.simple_images(rs, weyl::Identity);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(images[i], rs.numPosRoots() + twist[i]);
  std::mt19937 gen(5);
  for (int trial = 0; trial < 20; ++trial) {
    // Random elements are used, not just twisted involutions: the matrix formula holds for every
    // w.
    WeylWord x = randomWord(gen, 5, 9);
    EXPECT_EQ(tW.involution_matrix(rs, WeylElt(x, W)),
              wordMatrix(C, x) * twistMatrix);
  }
}

TEST(TwistedWeylGroup, ReductionExamples) {
  WeylGroup A2(cartan('A', 2));
  weyl::TwistedWeylGroup tA2(A2, identityTwist(2));
  Generator s = A2.outer(0), t = A2.outer(1);
  weyl::InvolutionWord expr = tA2.involution_expr(A2.longest());
  // Read backwards: e becomes t by left multiplication, then s.t.s by conjugation, which is the
  // longest element. Its length is 3, but the reduction has two steps.
  EXPECT_EQ(expr, (weyl::InvolutionWord{static_cast<signed char>(~s),
                                        static_cast<signed char>(t)}));
  EXPECT_EQ(tA2.involutionLength(A2.longest()), 2u);
  EXPECT_TRUE(tA2.involution_expr(weyl::Identity).empty());
  EXPECT_EQ(tA2.involution_expr(A2.generator(1)), weyl::InvolutionWord{1});

  WeylGroup A1A1(lietype::LieType{{'A', 1}, {'A', 1}}.Cartan_matrix());
  weyl::TwistedWeylGroup t2(A1A1, identityTwist(2));
  // The two reflections commute, so conjugating by one never changes the other, and both steps are
  // left multiplications.
  EXPECT_EQ(t2.involutionLength(A1A1.longest()), 2u);
}

TEST(TwistedWeylGroup, DualTwist) {
  for (std::size_t n = 2; n <= 5; ++n) {
    WeylGroup W(cartan('A', n));
    // The dual twist composes the twist with -w0. In type A with n >= 2, -w0 is the reversal, so
    // reversal and identity are exchanged; in D4, w0 = -1 and the twist stays the same.
    EXPECT_EQ(weyl::TwistedWeylGroup(W, reversal(n)).dual_twist(),
              identityTwist(n));
    weyl::TwistedWeylGroup tW(W, identityTwist(n));
    EXPECT_EQ(tW.dual_twist(), reversal(n));
    EXPECT_EQ(weyl::TwistedWeylGroup(tW, tags::DualTag()).twist(), reversal(n));
  }
  WeylGroup D4(cartan('D', 4));
  EXPECT_EQ(weyl::TwistedWeylGroup(D4, identityTwist(4)).dual_twist(),
            identityTwist(4));
}

// The twisted class of the identity is {v.twist(v)^-1}, of size
// |W| / |W^twist|; twistedConjugate by an element agrees with the matrices.
TEST(TwistedWeylGroup, TwistedConjugacyClassOfTheIdentity) {
  const std::pair<char, std::size_t> types[] = {{'A', 2}, {'A', 3}, {'D', 4},
                                                {'E', 6}};
  std::mt19937 gen(3);
  for (const auto& t : types) {
    IntMatrix C = cartan(t.first, t.second);
    WeylGroup W(C);
    std::size_t n = t.second;
    weyl::WeylInterface twist = reversal(n);
    if (t.first == 'D') {  // exchange the last two nodes
      twist = identityTwist(n);
      twist[n - 2] = static_cast<unsigned char>(n - 1);
      twist[n - 1] = static_cast<unsigned char>(n - 2);
    }
    if (t.first == 'E') {  // the diagram automorphism of E6
      // Exchanges nodes 0 and 5 and nodes 2 and 4, and fixes nodes 1 and 3.
      const unsigned char e6[6] = {5, 1, 4, 3, 2, 0};
      for (std::size_t i = 0; i < 6; ++i) twist[i] = e6[i];
    }
    weyl::TwistedWeylGroup tW(W, twist);
    // The elements fixed by the twist form the stabilizer of e under v -> v.twist(v)^-1, so class
    // size times this count is the order. For A2 only e and w0 are fixed: 3 * 2 = 6.
    unsigned long fixed = 0;
    for (unsigned long a = 0; a < W.order().toUlong(); ++a) {
      WeylElt v = W.toWeylElt(a);
      if (W.translation(v, twist) == v) ++fixed;
    }
    weyl::WeylEltList cl;
    tW.twistedConjugacyClass(cl, weyl::Identity);
    EXPECT_EQ(cl.size() * fixed, W.order().toUlong()) << name(t.first, n);

    IntMatrix P(n, n);
    for (std::size_t i = 0; i < n; ++i) P(twist[i], i) = 1;
    for (int trial = 0; trial < 10; ++trial) {
      WeylWord x = randomWord(gen, n, 6), y = randomWord(gen, n, 5);
      WeylElt w(x, W);
      tW.twistedConjugate(w, WeylElt(y, W));
      // v w twist(v)^-1, with twist(v) = P v P^-1 on the root lattice.
      IntMatrix mv = wordMatrix(C, y);
      IntMatrix mvInverse = wordMatrix(C, W.word(W.inverse(WeylElt(y, W))));
      // Multiplying both sides by P on the right cancels the P^-1 that comes from twist(v)^-1.
      EXPECT_EQ(wordMatrix(C, W.word(w)) * P,
                mv * wordMatrix(C, x) * P * mvInverse);
    }
  }
}

TEST(TwistedWeylGroup, HashOfTheIdentityIsZero) {
  for (std::size_t m = 1; m <= (1u << 20); m <<= 1)
    EXPECT_EQ(weyl::TI_Entry(weyl::Identity).hashCode(m), 0u);
  // A hash table over a pool of Weyl group elements stores each of the 2^16
  // elements of W(A1^16) once, through many doublings.
  std::vector<lietype::SimpleLieType> factors(16, lietype::SimpleLieType('A', 1));
  WeylGroup W(lietype::LieType(factors.begin(), factors.end()).Cartan_matrix());
  std::vector<WeylElt> pool;
  // The table stores new elements in the pool and match returns the index there. The first round
  // inserts in order, so element a gets index a; the second round must find the same indices
  // without adding anything.
  hashtable::HashTable<weyl::TI_Entry, unsigned int> table(pool);
  for (int round = 0; round < 2; ++round)
    for (unsigned long a = 0; a < W.order().toUlong(); ++a)
      EXPECT_EQ(table.match(W.toWeylElt(a)), a);
  EXPECT_EQ(pool.size(), 1u << 16);
}

}  // namespace
}  // namespace vorel
