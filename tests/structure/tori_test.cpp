// Real tori: eigenlattices and component groups of lattice involutions,
// checked on conjugates P D P^-1 of known normal forms D, and the component
// groups of small real groups.

#include "structure/tori.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "structure/prerootdata.h"
#include "structure/rootdata.h"
#include "structure/topology.h"
#include "../support/groups.h"

namespace vorel {
namespace {

typedef matrix::Matrix<int> IntMatrix;

// The involution with a coordinates fixed, b negated and c exchanged pairs.
IntMatrix normalForm(std::size_t a, std::size_t b, std::size_t c) {
  std::size_t n = a + b + 2 * c;
  IntMatrix D(n, n);
  for (std::size_t i = 0; i < a; ++i) D(i, i) = 1;
  for (std::size_t i = a; i < a + b; ++i) D(i, i) = -1;
  for (std::size_t k = 0; k < c; ++k) {
    std::size_t i = a + b + 2 * k;
    D(i, i + 1) = 1;
    D(i + 1, i) = 1;
  }
  return D;
}

// A random unimodular P (product of elementary matrices) and its inverse.
void randomUnimodular(std::mt19937& gen, std::size_t n, IntMatrix& P,
                      IntMatrix& Pinv) {
  P = IntMatrix(n);
  Pinv = IntMatrix(n);
  if (n < 2) return;
  std::uniform_int_distribution<int> index(0, static_cast<int>(n) - 1);
  std::uniform_int_distribution<int> coefficient(-2, 2);
  for (int step = 0; step < 6; ++step) {
    std::size_t i = index(gen), j = index(gen);
    if (i == j) continue;
    int q = coefficient(gen);
    P.columnOperation(j, i, q);   // P := P (1 + q E_ij)
    Pinv.rowOperation(i, j, -q);  // Pinv := (1 - q E_ij) Pinv
  }
}

bool isMultipleOf(const matrix::Vector<int>& image,
                  const matrix::Vector<int>& v, int factor) {
  for (std::size_t i = 0; i < v.size(); ++i)
    if (image[i] != factor * v[i]) return false;
  return true;
}

TEST(RealTorus, ConjugatesOfNormalForms) {
  struct Case {
    std::size_t a, b, c;
  };
  const Case cases[] = {{3, 0, 0}, {0, 3, 0}, {0, 0, 1}, {1, 1, 1},
                        {2, 1, 2}, {0, 2, 2}, {1, 0, 0}, {0, 1, 0}};
  std::mt19937 gen(2024);
  for (const Case& c : cases)
    for (int trial = 0; trial < 5; ++trial) {
      std::size_t n = c.a + c.b + 2 * c.c;
      IntMatrix P, Pinv;
      randomUnimodular(gen, n, P, Pinv);
      ASSERT_EQ(P * Pinv, IntMatrix(n));
      IntMatrix tau = P * normalForm(c.a, c.b, c.c) * Pinv;
      tori::RealTorus T(tau);
      SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);

      EXPECT_EQ(T.rank(), n);
      EXPECT_EQ(T.plusRank(), c.a + c.c);
      EXPECT_EQ(T.minusRank(), c.b + c.c);
      EXPECT_EQ(T.complexRank(), c.c);
      // The real torus is (R^x)^b (S^1)^a (C^x)^c: component group (Z/2)^b.
      EXPECT_EQ(T.componentGroup().dimension(), c.b);

      for (const matrix::Vector<int>& v : T.plusLattice())
        EXPECT_TRUE(isMultipleOf(tau.apply(v), v, 1));
      for (const matrix::Vector<int>& v : T.minusLattice())
        EXPECT_TRUE(isMultipleOf(tau.apply(v), v, -1));
      // The coordinate matrices invert the bases.
      EXPECT_EQ(T.toPlus() * IntMatrix(T.plusLattice()),
                IntMatrix(T.plusRank()));
      EXPECT_EQ(T.toMinus() * IntMatrix(T.minusLattice()),
                IntMatrix(T.minusRank()));
      // The plus and minus lattices together have index 2^c in Z^n, with
      // invariant factors 1 and 2: the largest is 2 exactly when c > 0.
      std::vector<matrix::Vector<int> > both = T.plusLattice();
      both.insert(both.end(), T.minusLattice().begin(), T.minusLattice().end());
      if (n > 0) {
        IntMatrix B(both);
        int d;
        B.invert(d);
        EXPECT_EQ(d, c.c > 0 ? 2 : 1);
      }

      IntMatrix M;
      tori::plusMatrix(M, tau, T);
      EXPECT_EQ(M, IntMatrix(T.plusRank()));
      tori::minusMatrix(M, tau, T);
      IntMatrix minusOne(T.minusRank());
      for (std::size_t i = 0; i < T.minusRank(); ++i) minusOne(i, i) = -1;
      EXPECT_EQ(M, minusOne);

      subquotient::Subquotient pi0;
      tori::dualPi0(pi0, tau);
      EXPECT_EQ(pi0.dimension(), c.b);
      EXPECT_EQ(tori::plusBasis(tau), T.plusLattice());
      EXPECT_EQ(tori::minusBasis(tau), T.minusLattice());

      tori::RealTorus dual(T, tags::DualTag());
      EXPECT_EQ(dual.plusRank(), T.minusRank());
      EXPECT_EQ(dual.componentGroup().dimension(), c.a);

      bitvector::BitMatrix identityMap;
      T.componentMap(identityMap, IntMatrix(n), T);
      bitvector::BitMatrix identity(c.b, c.b);
      for (std::size_t i = 0; i < c.b; ++i) identity.set(i, i);
      EXPECT_EQ(identityMap, identity);
    }
}

TEST(RealTorus, EdgeCases) {
  tori::RealTorus empty((IntMatrix(0, 0)));
  EXPECT_EQ(empty.rank(), 0u);
  EXPECT_TRUE(empty.plusLattice().empty());
  EXPECT_TRUE(empty.minusLattice().empty());
  EXPECT_EQ(empty.componentGroup().dimension(), 0u);

  // The split torus of rank one (tau = -1 on the characters): R^x, two
  // components; the compact one (tau = 1): the circle, connected.
  IntMatrix minusOne(1, 1, -1);
  tori::RealTorus split(minusOne), compact((IntMatrix(1)));
  EXPECT_EQ(split.componentGroup().dimension(), 1u);
  EXPECT_EQ(split.splitRank(), 1u);
  EXPECT_EQ(split.compactRank(), 0u);
  EXPECT_EQ(compact.componentGroup().dimension(), 0u);
  EXPECT_EQ(compact.compactRank(), 1u);
  EXPECT_EQ(compact.splitRank(), 0u);

  // The exchange of the two coordinates of Z^2: lines of (1,1) and (1,-1).
  tori::RealTorus C(normalForm(0, 0, 1));
  ASSERT_EQ(C.plusLattice().size(), 1u);
  ASSERT_EQ(C.minusLattice().size(), 1u);
  matrix::Vector<int> p = C.plusLattice()[0], m = C.minusLattice()[0];
  EXPECT_EQ(p[0], p[1]);
  EXPECT_EQ(std::abs(p[0]), 1);
  EXPECT_EQ(m[0], -m[1]);
  EXPECT_EQ(std::abs(m[0]), 1);
}

using testsupport::rootDatum;

TEST(Connectivity, ComponentGroupsOfSplitGroups) {
  struct Case {
    lietype::LieType type;
    bool adjoint;
    std::size_t components;  // k with (Z/2)^k
  };
  // SL(2,R) and Sp(4,R) are connected; PGL(2,R), SO(3,2)_adjoint and
  // PGL(3,R) = SL(3,R) have 2, 2 and 1 components; R^x has two.
  const Case cases[] = {{{{'A', 1}}, false, 0}, {{{'A', 1}}, true, 1},
                        {{{'C', 2}}, false, 0}, {{{'B', 2}}, true, 1},
                        {{{'A', 2}}, true, 0},  {{{'T', 1}}, false, 1}};
  for (const Case& c : cases) {
    rootdata::RootDatum rd = rootDatum(c.type, c.adjoint ? testsupport::Adjoint : testsupport::SimplyConnected);
    std::size_t n = rd.rank();
    IntMatrix minusOne(n, n);
    for (std::size_t i = 0; i < n; ++i) minusOne(i, i) = -1;
    topology::Connectivity cn(tori::RealTorus(minusOne), rd);
    EXPECT_EQ(cn.rank(), c.components) << c.type[0].type() << c.type[0].rank();
  }
  // The compact circle is connected.
  rootdata::RootDatum t1 = rootDatum({{'T', 1}}, testsupport::SimplyConnected);
  EXPECT_EQ(topology::Connectivity(tori::RealTorus(IntMatrix(1)), t1).rank(),
            0u);
}

TEST(Connectivity, IsTrivial) {
  EXPECT_TRUE(topology::isTrivial(matrix::Vector<int>{1, 1}));
  EXPECT_FALSE(topology::isTrivial(matrix::Vector<int>{1, 2}));
  EXPECT_TRUE(topology::isTrivial(matrix::Vector<int>()));
}

}  // namespace
}  // namespace vorel
