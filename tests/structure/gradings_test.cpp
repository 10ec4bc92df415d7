// Gradings: their order, maximal orthogonal sets of noncompact roots, and
// the status word.

#include "structure/gradings.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "structure/lietype.h"
#include "structure/rootdata.h"

namespace vorel {
namespace {

using gradings::Grading;

TEST(GradingCompare, FewerBitsFirstThenSmallerNumber) {
  gradings::GradingCompare less;
  EXPECT_TRUE(less(Grading(0b100), Grading(0b011)));
  EXPECT_FALSE(less(Grading(0b011), Grading(0b100)));
  EXPECT_TRUE(less(Grading(0b011), Grading(0b101)));
  EXPECT_FALSE(less(Grading(0b101), Grading(0b011)));
  for (unsigned long g = 0; g < 64; ++g) EXPECT_FALSE(less(Grading(g), Grading(g)));
}

TEST(Status, NewStatusIsComplexAndSetKeepsOtherRoots) {
  gradings::Status status;
  for (std::size_t s = 0; s < 16; ++s)
    EXPECT_EQ(status[s], gradings::Status::Complex);
  status.set(3, gradings::Status::ImaginaryNoncompact);
  status.set(15, gradings::Status::Real);
  status.set(4, gradings::Status::ImaginaryCompact);
  status.set(3, gradings::Status::Real);
  EXPECT_EQ(status[3], gradings::Status::Real);
  EXPECT_EQ(status[4], gradings::Status::ImaginaryCompact);
  EXPECT_EQ(status[15], gradings::Status::Real);
  EXPECT_EQ(status[2], gradings::Status::Complex);
}

rootdata::RootSet allRoots(const rootdata::RootSystem& rs) {
  rootdata::RootSet all(rs.numRoots());
  all.fill();
  return all;
}

TEST(MaxOrth, SmallCases) {
  rootdata::RootSystem A2(lietype::SimpleLieType('A', 2).Cartan_matrix());
  rootdata::RootSet all = allRoots(A2);
  rootdata::RootSet none(A2.numRoots());
  EXPECT_TRUE(gradings::max_orth(none, all, A2).empty());

  for (rootdata::RootNbr a = A2.numPosRoots(); a < A2.numRoots(); ++a) {
    rootdata::RootSet one(A2.numRoots());
    one.insert(a);
    EXPECT_EQ(gradings::max_orth(one, all, A2), one);
  }

  // Both simple roots noncompact: the first pick is simple root 0, and no
  // other root is orthogonal to it.
  rootdata::RootSet simple(A2.numRoots());
  simple.insert(A2.simpleRootNumber(0));
  simple.insert(A2.simpleRootNumber(1));
  rootdata::RootSet expected(A2.numRoots());
  expected.insert(A2.simpleRootNumber(0));
  EXPECT_EQ(gradings::max_orth(simple, all, A2), expected);
}

// On random sets of noncompact roots: the result is a set of mutually
// orthogonal positive roots among the allowed ones (or their long
// replacements), and no two of them have a root as their sum.
TEST(MaxOrth, ResultIsStronglyOrthogonal) {
  const lietype::SimpleLieType types[] = {{'B', 3}, {'C', 4}, {'D', 4},
                                          {'G', 2}, {'F', 4}, {'A', 5}};
  std::mt19937 gen(31);
  for (const lietype::SimpleLieType& t : types) {
    rootdata::RootSystem rs(t.Cartan_matrix());
    for (int trial = 0; trial < 20; ++trial) {
      rootdata::RootSet nc(rs.numRoots());
      for (rootdata::RootNbr a = 0; a < rs.numRoots(); ++a)
        if (gen() % 3 == 0) nc.insert(a);
      rootdata::RootSet result = gradings::max_orth(nc, allRoots(rs), rs);
      bool anyPositiveNoncompact = false;
      for (rootdata::RootNbr a = rs.numPosRoots(); a < rs.numRoots(); ++a)
        anyPositiveNoncompact = anyPositiveNoncompact || nc.isMember(a);
      EXPECT_EQ(result.empty(), !anyPositiveNoncompact);
      for (rootdata::RootSet::iterator i = result.begin(); i(); ++i) {
        EXPECT_TRUE(rs.isPositiveRoot(*i));
        for (rootdata::RootSet::iterator j = result.begin(); j(); ++j) {
          if (*i == *j) continue;
          EXPECT_EQ(rs.bracket(*i, *j), 0);
          rootdata::RootNbr sum;
          EXPECT_FALSE(rs.sumIsRoot(*i, *j, sum));
        }
      }
    }
  }
}

}  // namespace
}  // namespace vorel
