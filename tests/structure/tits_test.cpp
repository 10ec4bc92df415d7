// Tits groups: relations of the sigma_s, associativity, the Weyl group
// image, and words evaluated by left and by right multiplication.

#include "structure/tits.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "structure/rootdata.h"
#include "../support/groups.h"

namespace vorel {
namespace {

using tits::TitsElt;
using tits::TitsGroup;
using tits::TorusPart;
using weyl::Generator;
typedef matrix::Matrix<int> IntMatrix;

using testsupport::rootDatum;

using testsupport::identityTwist;

// A Tits group with its root datum and Weyl group, theta = 1.
struct Setting {
  rootdata::RootDatum rd;
  weyl::WeylGroup W;
  // Members are initialised in declaration order: W reads the Cartan matrix of rd, and G is built
  // from both, so rd and W must stay declared ahead of G.
  TitsGroup G;
  Setting(const lietype::LieType& type, bool adjoint)
      : rd(rootDatum(type, adjoint ? testsupport::Adjoint : testsupport::SimplyConnected)),
        W(rd.cartanMatrix()),
        G(rd, W, IntMatrix(rd.rank()), identityTwist(rd.semisimpleRank())) {}
};

TorusPart randomTorusPart(std::mt19937& gen, std::size_t n) {
  return TorusPart(bitset::BitSet<16>(gen()), n);
}

// A random element: a random torus part times the sigma_s of a random word.
TitsElt randomElement(std::mt19937& gen, const TitsGroup& G) {
  // The element starts as a pure torus part and each step multiplies by a sigma_s on the right, so
  // the 12 letters are read left to right. The word need not be reduced. With no generators the
  // loop is skipped, which also avoids a remainder by zero.
  TitsElt a(randomTorusPart(gen, G.rank()), weyl::Identity);
  std::size_t r = G.weylGroup().rank();
  for (int j = 0; j < 12 && r > 0; ++j)
    G.mult_sigma(a, static_cast<Generator>(gen() % r));
  return a;
}

// The flag selects the adjoint lattice; only A2 uses it here. A2.T1 has three torus coordinates
// but two generators, so the rank of the Tits group and that of the Weyl group differ.
const std::vector<std::pair<lietype::LieType, bool> >& cases() {
  static const std::vector<std::pair<lietype::LieType, bool> > list = {
      {{{'A', 1}}, false}, {{{'A', 2}}, true},  {{{'B', 3}}, false},
      {{{'C', 3}}, false}, {{{'G', 2}}, false}, {{{'D', 4}}, false},
      {{{'A', 2}, {'T', 1}}, false}};
  return list;
}

TEST(TitsGroup, RelationsOfTheGenerators) {
  // The fixed seed gives the same elements on every run, so a failure can be reproduced.
  std::mt19937 gen(11);
  for (const auto& c : cases()) {
    Setting S(c.first, c.second);
    const TitsGroup& G = S.G;
    std::size_t r = S.W.rank();
    for (Generator s = 0; s < r; ++s) {
      // sigma_s squared is m_s.
      TitsElt a(G);
      G.sigma_mult(s, a);
      G.sigma_mult(s, a);
      EXPECT_EQ(a, TitsElt(G.simpleCoroot(s), weyl::Identity));
      // sigma_s t sigma_s^-1 = s(t).
      for (int trial = 0; trial < 8; ++trial) {
        TorusPart t = randomTorusPart(gen, G.rank());
        TitsElt b(t, weyl::Identity);
        // b goes from t to sigma_s t and then to sigma_s t sigma_s^-1. Using mult_sigma for the
        // second step would leave an extra factor m_s, since sigma_s squares to m_s and not to 1.
        G.sigma_mult(s, b);
        G.mult_sigma_inv(b, s);
        TorusPart st = t;
        G.reflect(st, s);
        EXPECT_EQ(b, TitsElt(st, weyl::Identity));
      }
      // Braid relations: sigma_s sigma_t sigma_s ... (m factors) both ways.
      for (Generator t = 0; t < r; ++t) {
        if (t == s) continue;
        // m is the order of st in the Weyl group. For A2 it is 3, so x becomes sts and y becomes
        // tst; for commuting generators it is 2 and the check is st = ts.
        int m = S.W.coxeterEntry(s, t);
        TitsElt x(G), y(G);
        for (int k = 0; k < m; ++k) {
          G.mult_sigma(x, k % 2 == 0 ? s : t);
          G.mult_sigma(y, k % 2 == 0 ? t : s);
        }
        EXPECT_EQ(x, y);
      }
    }
  }
}

TEST(TitsGroup, ProductsAreAssociativeAndMapToTheWeylGroup) {
  std::mt19937 gen(12);
  for (const auto& c : cases()) {
    Setting S(c.first, c.second);
    const TitsGroup& G = S.G;
    std::size_t r = S.W.rank();
    for (int trial = 0; trial < 30; ++trial) {
      TitsElt a = randomElement(gen, G), b = randomElement(gen, G),
              x = randomElement(gen, G);
      EXPECT_EQ(G.prod(G.prod(a, b), x), G.prod(a, G.prod(b, x)));
      // Projection to the Weyl group is a homomorphism: whatever the torus parts are, the Weyl
      // part of the product is the product of the Weyl parts.
      weyl::WeylElt w = a.w();
      S.W.mult(w, b.w());
      EXPECT_EQ(G.prod(a, b).w(), w);

      for (Generator s = 0; s < r; ++s) {
        TitsElt u = a;
        G.mult_sigma(u, s);
        EXPECT_EQ(u, G.prod(a, TitsElt(G, S.W.generator(s))));
        G.mult_sigma_inv(u, s);
        EXPECT_EQ(u, a);
        // EXPECT_EQ does not stop the test, so u is reset to keep a failure of the right-hand
        // operations out of the left-hand checks.
        u = a;
        G.sigma_mult(s, u);
        EXPECT_EQ(u, G.prod(TitsElt(G, S.W.generator(s)), a));
        G.sigma_inv_mult(s, u);
        EXPECT_EQ(u, a);
      }

      TorusPart t = randomTorusPart(gen, G.rank());
      // pull_across applies w to a torus part and push_across applies w^-1, so one undoes the
      // other.
      EXPECT_EQ(G.pull_across(a.w(), G.push_across(t, a.w())), t);
      EXPECT_EQ(G.pull_across(weyl::Identity, t), t);
      // sigma_w t = w(t) sigma_w.
      EXPECT_EQ(G.prod(TitsElt(G, a.w()), TitsElt(t, weyl::Identity)),
                TitsElt(G.pull_across(a.w(), t), a.w()));
    }
  }
}

// A word in the sigma_s (and torus elements) evaluated from the right by
// mult_sigma equals the one evaluated from the left by sigma_mult.
TEST(TitsGroup, LeftAndRightEvaluationOfWordsAgree) {
  std::mt19937 gen(13);
  for (const auto& c : cases()) {
    Setting S(c.first, c.second);
    const TitsGroup& G = S.G;
    std::size_t r = S.W.rank();
    if (r == 0) continue;
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<Generator> word;
      for (int j = 0; j < 15; ++j) word.push_back(static_cast<Generator>(gen() % r));
      TitsElt right(G), left(G);
      for (Generator s : word) G.mult_sigma(right, s);
      // Left multiplication builds the product from its last letter: for the word s t u it holds
      // u, then tu, then stu. The index is unsigned, so it is tested before being decremented and
      // the loop ends after letter 0.
      for (std::size_t j = word.size(); j-- > 0;) G.sigma_mult(word[j], left);
      EXPECT_EQ(right, left);
    }
  }
}

TEST(TitsGroup, AdjointAndSimplyConnectedA1) {
  IntMatrix C = lietype::SimpleLieType('A', 1).Cartan_matrix();
  weyl::WeylGroup W(C);
  // Built from the Cartan matrix alone, this is the adjoint group. The coroot of A1 is 2 in
  // adjoint coordinates, hence 0 mod 2, and sigma_0 squares to the identity. In the simply
  // connected group below the coroot is 1, so the square differs from the identity.
  TitsGroup adjoint(C, W, identityTwist(1));
  TitsElt a(adjoint);
  adjoint.sigma_mult(0, a);
  adjoint.sigma_mult(0, a);
  EXPECT_EQ(a, TitsElt(adjoint));
  EXPECT_TRUE(adjoint.simpleCoroot(0).isZero());

  Setting sc({{'A', 1}}, false);
  EXPECT_TRUE(sc.G.simpleCoroot(0).nonZero());
  TitsElt b(sc.G);
  sc.G.sigma_mult(0, b);
  sc.G.sigma_mult(0, b);
  EXPECT_NE(b, TitsElt(sc.G));
}

TEST(TitsGroup, InvolutionMatrixAndTwist) {
  // Simply connected A2 with the diagram twist: theta exchanges the two
  // fundamental weights.
  rootdata::RootDatum rd = rootDatum({{'A', 2}}, testsupport::SimplyConnected);
  weyl::WeylGroup W(rd.cartanMatrix());
  // The two-argument constructor gives a zero matrix, while IntMatrix(n) is the identity, so just
  // the two exchanged entries are set.
  IntMatrix theta(2, 2);
  theta(0, 1) = 1;
  theta(1, 0) = 1;
  weyl::WeylInterface twist;
  // The twist has to describe the same diagram automorphism as theta: both exchange indices 0 and
  // 1.
  twist[0] = 1;
  twist[1] = 0;
  TitsGroup G(rd, W, theta, twist);
  EXPECT_EQ(G.involutionMatrix(weyl::WeylWord()), G.involutionMatrix());
  EXPECT_TRUE(G.involutionMatrix()(0, 1));
  EXPECT_FALSE(G.involutionMatrix()(0, 0));

  // Column i of involutionMatrix(word) is twist(w^-1(e_i)).
  std::mt19937 gen(14);
  for (int trial = 0; trial < 10; ++trial) {
    weyl::WeylWord word;
    // The longest element of A2 has length 3, so a word of five letters is never reduced. The
    // matrix must depend on the Weyl group element and not on the word chosen for it.
    for (int j = 0; j < 5; ++j) word.push_back(static_cast<Generator>(gen() % 2));
    weyl::WeylElt w(word, W);
    bitvector::BitMatrix M = G.involutionMatrix(word);
    for (std::size_t i = 0; i < 2; ++i) {
      TorusPart e(2);
      e.set(static_cast<unsigned>(i));
      EXPECT_EQ(M.column(i), G.involutionMatrix() * G.push_across(e, w));
    }
  }
}

TEST(TitsGroup, TorusOnlyAndHash) {
  // A torus has no simple roots: the Weyl group and the twist are empty, yet torus parts still
  // have two coordinates.
  rootdata::RootDatum rd = rootDatum({{'T', 2}}, testsupport::SimplyConnected);
  weyl::WeylGroup W(rd.cartanMatrix());
  TitsGroup G(rd, W, IntMatrix(2), identityTwist(0));
  EXPECT_EQ(G.rank(), 2u);
  EXPECT_EQ(TitsElt(G).t().size(), 2u);

  rootdata::RootDatum rd0 = rootDatum(lietype::LieType(), testsupport::SimplyConnected);
  weyl::WeylGroup W0(rd0.cartanMatrix());
  TitsGroup G0(rd0, W0, IntMatrix(0, 0), identityTwist(0));
  EXPECT_EQ(TitsElt(G0).t().size(), 0u);
  EXPECT_EQ(G0.involutionMatrix().numRows(), 0u);

  // The value 5 sets bits 0 and 2. With the identity as Weyl part, the hash is just these torus
  // bits.
  TitsElt a(TorusPart(bitset::BitSet<16>(5), 3), weyl::Identity);
  EXPECT_EQ(tits::TE_Entry(a).hashCode(256), 5u);
  // The same bits in four coordinates instead of three: entries compare equal despite the
  // different sizes.
  TitsElt b(TorusPart(bitset::BitSet<16>(5), 4), weyl::Identity);
  EXPECT_TRUE(tits::TE_Entry(a) == b);
}

}  // namespace
}  // namespace vorel
