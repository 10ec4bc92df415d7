// Standard modules restricted to K: the lattice data against round trips,
// standardisation, K-type formulas and branching of SL(2,R) and SU(2,1)
// against their representation theory, and the triangular systems.
#include "gkmod/standardrepk.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/groups.h"
#include "gkmod/kgb.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "utilities/bitmap.h"

namespace vorel {
namespace {

using standardrepk::combination;
using standardrepk::KhatContext;
using standardrepk::StandardRepK;

// A group, one of its real forms, its KGB set and a context.
struct RealForm {
  // Each object here is built from the ones declared above it. Members are destroyed in reverse
  // order, so the context goes first and the group last; keep the declarations in this order.
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G;
  std::unique_ptr<realredgp::RealReductiveGroup> G_R;
  std::unique_ptr<kgb::KGB> kgb;
  std::unique_ptr<KhatContext> khc;

  // The first real form with the given number of Cartan classes (the
  // first real form when there is none).
  RealForm(const char* type, const char* ic, std::size_t classes,
           testsupport::Lattice lattice = testsupport::SimplyConnected)
      : G(testsupport::group(type, ic, lattice)) {
    // The number of Cartan classes picks the form within the inner class. In the compact class of
    // A2, for example, SU(3) has one and SU(2,1) two, so asking for 2 gives SU(2,1).
    std::size_t rf = 0;
    while (rf < G->numRealForms() && G->Cartan_set(rf).size() != classes) ++rf;
    // When the search runs off the end, rf equals the number of real forms and is no valid index;
    // the constructors below need one that is.
    if (rf == G->numRealForms()) rf = 0;
    G_R.reset(new realredgp::RealReductiveGroup(*G, rf));
    kgb.reset(new kgb::KGB(*G_R, G->Cartan_set(rf)));
    khc.reset(new KhatContext(*G_R, *kgb));
  }
  // The module of lambda - rho = v at KGB element x.
  StandardRepK rep(std::size_t x, matrix::Vector<int> v) const {
    // The context takes 2 lambda, so that a half-integral rho stays in integers: 2(lambda - rho) +
    // 2 rho. For SL(2), where 2 rho = 2, v = 0 gives 2, v = 1 gives 4 and v = -1 gives 0. The
    // vector came by value, so the caller's copy is untouched.
    v *= 2;
    v += G->rootDatum().twoRho();
    return khc->std_rep(v, kgb->titsElt(x));
  }
};

TEST(StandardRepK, ProjectInvertsLiftOnEveryCartanClass) {
  const char* types[][2] = {{"A1", "s"}, {"A2", "s"}, {"A2", "c"},
                            {"B2", "s"}, {"A3", "c"}, {"C3", "s"}};
  for (const auto& t : types)
    for (testsupport::Lattice l : {testsupport::SimplyConnected, testsupport::Adjoint}) {
      // The real form hardly matters here, since the loop below runs over the Cartan classes of
      // the whole group; a type without a one-class form simply falls back to form 0.
      RealForm s(t[0], t[1], 1, l);
      const std::size_t n = s.G->rank();
      for (std::size_t c = 0; c < s.G->numCartanClasses(); ++c) {
        const standardrepk::Cartan_info& ci = s.khc->Cartan_data(c);
        const std::size_t free = ci.freeLift.numColumns();
        const std::size_t tors = ci.torsionLift.size();
        ASSERT_EQ(ci.freeProjector.numRows(), free);
        ASSERT_EQ(ci.torsionProjector.numRows(), tors);
        // Matrix(n) is the identity, so this is the class on which the involution acts trivially.
        // The whole lattice must then survive as the free part, with no torsion and no fiber
        // quotient.
        if (s.G->cartan(c).involution() == matrix::Matrix<int>(n)) {  // compact: nothing dropped
          EXPECT_EQ(free, n);
          EXPECT_EQ(tors, 0u);
          EXPECT_EQ(ci.fiber_modulus.dimension(), 0u);
        }
        for (int seed = 0; seed < 8; ++seed) {
          matrix::Vector<int> f(free);
          // The coordinates run from -2 to 2, so negative ones are covered: seed 1 gives 7 % 5 - 2
          // = 0 at j = 0 and 10 % 5 - 2 = -2 at j = 1.
          for (std::size_t j = 0; j < free; ++j) f[j] = (seed * 7 + 3 * int(j)) % 5 - 2;
          // The mask keeps the low tors bits of the seed. Eight seeds thus reach all torsion parts
          // as long as tors is at most 3, and with tors = 0 the part is empty.
          const bitset::BitSet<16> t(seed & ((1u << tors) - 1));
          const standardrepk::HCParam p(f, t);
          EXPECT_EQ(s.khc->project(c, s.khc->lift(c, p)), p) << t[0] << " class " << c;
        }
        // A doubled weight must differ from 2 rho by an even vector, since the difference is
        // 2(lambda - rho). Adding 1 to one entry breaks this, and project has to refuse it rather
        // than round.
        matrix::Vector<int> odd = s.G->rootDatum().twoRho();
        odd[0] += 1;
        EXPECT_THROW(s.khc->project(c, odd), std::runtime_error);
      }
    }
}

TEST(StandardRepK, EqualityIgnoresTheFiberDimension) {
  const StandardRepK a(1, bitvector::BitVector<16>(bitset::BitSet<16>(2), 2), {1, -1},
                       bitset::BitSet<16>(1));
  const StandardRepK b(1, bitvector::BitVector<16>(bitset::BitSet<16>(2), 5), {1, -1},
                       bitset::BitSet<16>(1));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a < b || b < a);
  // Equal modules must hash alike, or a hash table would store the same module twice under two
  // numbers.
  EXPECT_EQ(a.hashCode(256), b.hashCode(256));
  // The torsion bits 7 exceed the 1 of a, yet this one must come first: the free part is compared
  // before the torsion part.
  const StandardRepK shorter(1, bitvector::BitVector<16>(bitset::BitSet<16>(2), 2), {1},
                             bitset::BitSet<16>(7));
  EXPECT_TRUE(shorter < a);  // a proper prefix first
}

// SL(2,R): trivial K-type = PS(rho) - DS+(rho) - DS-(rho); the even principal
// series has every even K-type once, a discrete series its K-types of one
// sign; the odd principal series at 2 rho is the sum of the two limits.
TEST(StandardRepK, SL2RAgainstItsKTypes) {
  RealForm s("A1", "s", 2);
  KhatContext& k = *s.khc;
  ASSERT_EQ(s.kgb->size(), 3u);
  const StandardRepK ps = s.rep(2, {0});
  std::size_t w = 0;
  ASSERT_TRUE(k.isStandard(ps, w) && k.isFinal(ps, w));
  const combination one = k.standardize(ps);
  ASSERT_EQ(one.size(), 1u);
  const standardrepk::seq_no n = one.begin()->first;
  EXPECT_EQ(k.height_of(n), 0u);
  // normalize works in place, so it gets a copy; ps itself is used again below.
  StandardRepK normal = ps;
  k.normalize(normal);
  EXPECT_TRUE(k.rep_no(n) == normal);  // a final module is stored as it is
  EXPECT_EQ(k.standardize(ps), one);  // a final module is found again
  EXPECT_EQ(k.nr_reps(), 1u);

  // The bound ~0u is the largest unsigned value, so no term of the formula is cut off by height.
  const standardrepk::CharForm kf = k.K_type_formula(ps, ~0u);
  const combination S = k.standardize(kf.second);
  ASSERT_EQ(S.size(), 3u);
  for (const auto& term : S) {
    const StandardRepK r = k.rep_no(term.first);
    EXPECT_EQ(term.second, r.Cartan() == 1 ? 1 : -1);
    EXPECT_EQ(k.height_of(term.first), r.Cartan() == 1 ? 0u : 2u);
  }

  // The K-types +-k with k > 0 have height 2(k - 1), which gives 2 for +-2 and 6 for +-4. The next
  // pair, +-6, would be at 10, above the bound 8.
  const combination B = k.branch(n, 8);
  ASSERT_EQ(B.size(), 5u);  // K-types 0, +-2, +-4
  std::vector<unsigned> heights;
  for (const auto& term : B) {
    EXPECT_EQ(term.second, 1);
    heights.push_back(k.height_of(term.first));
  }
  // The heights are compared in the order of iteration, so this also checks that a combination is
  // sorted by height.
  EXPECT_EQ(heights, (std::vector<unsigned>{0, 2, 2, 6, 6}));
  {
    // The terms go in out of order and must print in the order of the combination. A coefficient
    // of 1 or -1 shows as a bare sign, a leading minus keeps its spaces, and an empty combination
    // prints as 0.
    std::vector<standardrepk::seq_no> graded;
    for (const auto& term : B) graded.push_back(term.first);
    combination c = k.zero();
    c.emplace(graded[2], -3);
    c.emplace(graded[0], -1);
    c.emplace(graded[1], 2);
    std::ostringstream out, none;
    k.print(out, c, true);
    k.print(none, k.zero(), true);
    EXPECT_EQ(out.str(), " - R" + std::to_string(graded[0]) + " + 2*R" + std::to_string(graded[1]) +
                             " - 3*R" + std::to_string(graded[2]));
    EXPECT_EQ(none.str(), "0");
  }
  // Whatever the first call left in the context must not change the answer to the same question.
  EXPECT_TRUE(k.branch(n, 8).size() == 5u);
  const combination ds = k.standardize(s.rep(0, {0}));
  ASSERT_EQ(ds.size(), 1u);
  EXPECT_EQ(k.branch(ds.begin()->first, 8).size(), 2u);  // K-types 2, 4
  EXPECT_TRUE(k.branch(ds.begin()->first, 1).empty());   // height 2 above the bound

  // Here 2 lambda = 2 * 1 + 2 = 4, so lambda = 2 = 2 rho. The module is standard but not final,
  // and standardize must replace it by modules of the compact Cartan class 0.
  const StandardRepK odd = s.rep(2, {1});
  EXPECT_FALSE(k.isFinal(odd, w));
  const combination lds = k.standardize(odd);
  ASSERT_EQ(lds.size(), 2u);
  for (const auto& term : lds) {
    EXPECT_EQ(term.second, 1);
    EXPECT_EQ(k.rep_no(term.first).Cartan(), 0u);
    EXPECT_EQ(k.height_of(term.first), k.height(odd));  // the identity keeps the height
  }
}

// SU(2): lambda = 0 makes the compact root's pairing 0, a zero module.
TEST(StandardRepK, ZeroModuleOfTheCompactForm) {
  RealForm s("A1", "s", 1);
  KhatContext& k = *s.khc;
  const StandardRepK z = s.rep(0, {-1});
  // The start value 7 is no simple root index of A1, so finding 0 afterwards shows that the
  // witness was really written.
  std::size_t w = 7;
  EXPECT_TRUE(k.isStandard(z, w));
  EXPECT_TRUE(k.isZero(z, w));
  EXPECT_EQ(w, 0u);
  EXPECT_TRUE(k.standardize(z).empty());
  // A zero module is remembered as a non-final one whose expansion is empty, and gets no number
  // among the final ones. The second call must find that entry instead of adding another.
  EXPECT_EQ(k.nr_nonfinals(), 1u);
  EXPECT_EQ(k.nr_reps(), 0u);
  EXPECT_TRUE(k.standardize(z).empty());
  EXPECT_EQ(k.nr_nonfinals(), 1u);
}

// SU(2,1), SL(3,R), Sp(4,R), SO(3,2): the K-type matrices of final modules
// are unitriangular with non-negative entries (they are multiplicities),
// branching gives positive multiplicities, and the K-type formula undoes
// branching.
TEST(StandardRepK, KTypeMatricesAreMultiplicities) {
  const struct {
    const char* type;
    const char* ic;
    std::size_t classes;
    testsupport::Lattice lattice;
  } cases[] = {{"A2", "c", 2, testsupport::SimplyConnected},
               {"A2", "s", 2, testsupport::SimplyConnected},
               {"C2", "s", 4, testsupport::SimplyConnected},
               {"B2", "s", 4, testsupport::Adjoint}};
  std::size_t standardNonfinals = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    RealForm s(c.type, c.ic, c.classes, c.lattice);
    KhatContext& k = *s.khc;
    std::size_t tested = 0;
    for (std::size_t x = 0; x < s.kgb->size(); ++x)
      for (int a = 0; a < 2; ++a) {
        const StandardRepK rep = s.rep(x, {a, 0});
        std::size_t w = 0;
        if (!k.isStandard(rep, w) || !k.isFinal(rep, w)) continue;
        const combination S = k.standardize(rep);
        // A module can be standard and final and still be zero; begin() below would then be read
        // from an empty combination.
        if (S.empty()) continue;
        const standardrepk::seq_no n = S.begin()->first;
        // Six levels above the module's own height leave room for further K-types, so that the
        // matrix can have more than the one row of n.
        const standardrepk::level b = k.height_of(n) + 6;
        std::set<standardrepk::equation> eq;
        eq.insert(k.mu_equation(n, b));
        std::vector<standardrepk::seq_no> order;
        const matrix::Matrix<long> M = k.K_type_matrix(eq, b, order);
        ASSERT_EQ(M.numRows(), order.size());
        for (std::size_t i = 0; i < M.numRows(); ++i)
          for (std::size_t j = 0; j < M.numColumns(); ++j) {
            // A nonzero entry above the diagonal is the failure looked for, so the matrix must be
            // lower triangular in the order returned.
            EXPECT_EQ(M(i, j) != 0 && j > i, false);
            EXPECT_GE(M(i, j), 0) << "x " << x;
            if (i == j) {
              EXPECT_EQ(M(i, j), 1);
            }
          }
        const combination B = k.branch(n, b);
        // Strictly positive: a term with coefficient 0 left in the combination fails as well.
        for (const auto& term : B) EXPECT_GT(term.second, 0);
        // mu(n) is a combination of standard modules whose K-types, below
        // the bound, add up to the single K-type n.
        const standardrepk::equation e = k.mu_equation(n, b);
        // For the trivial K-type of SL(2,R) up to height 8, the principal series gives 0, +-2,
        // +-4, and subtracting the discrete series removes 2, 4 and -2, -4, leaving 0. The
        // equation needs a bound no lower than that of the branchings, or the terms cancelling the
        // upper K-types would be absent.
        combination sum = k.zero();
        for (const auto& term : e.second) sum.add_multiple(k.branch(term.first, b), term.second);
        EXPECT_EQ(sum, k.single(n)) << "x " << x;
        ++tested;
      }
    // Every rewrite of a standard module (through the real-root
    // identities) keeps the height.
    std::size_t w = 0;
    // The rewriting rules are indexed by position in the pool of non-final modules, so the same m
    // serves both. Non-standard entries are skipped, as the height is claimed to be kept for
    // standard ones.
    for (std::size_t m = 0; m < k.nr_nonfinals(); ++m) {
      if (!k.isStandard(k.nonfinalPool()[m], w)) continue;
      ++standardNonfinals;
      for (const auto& term : k.rewrites().lookup(m))
        EXPECT_EQ(k.height_of(term.first), k.height(k.nonfinalPool()[m])) << "non-final " << m;
    }
    EXPECT_GE(tested, 2u);
  }
  // Without this the height check above could pass by never having met a standard non-final
  // module.
  EXPECT_GT(standardNonfinals, 0u);
}

TEST(TriangularSystems, InversesAndErrors) {
  // One height for each of the numbers 0 to 3 used below. All are equal, so the comparison must
  // tell terms apart by number. The comparison is given the address of h, which therefore stays in
  // scope for the whole test.
  std::vector<standardrepk::level> h(4, 0);
  const standardrepk::graded_compare cmp(&h);
  auto comb = [&cmp](std::vector<std::pair<unsigned, long long> > terms) {
    combination c(cmp);
    for (const auto& t : terms) c.emplace(t.first, t.second);
    return c;
  };
  std::vector<standardrepk::seq_no> order;
  EXPECT_EQ(standardrepk::triangularize({}, order).numRows(), 0u);
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(standardrepk::inverse_lower_triangular(matrix::Matrix<long>()).numRows(), 0u);

  // The matrix is sized by the equations, not by the numbers in them: a single equation for number
  // 3 gives a 1 by 1 matrix, and order says that its index 0 stands for 3.
  const matrix::Matrix<long> one = standardrepk::triangularize({{3, comb({{3, 1}})}}, order);
  EXPECT_EQ(order, (std::vector<standardrepk::seq_no>{3}));
  EXPECT_EQ(one, matrix::Matrix<long>(1));

  // mu(1) = [1] + 2[0], mu(0) = [0]: order 0 before 1.
  const matrix::Matrix<long> R =
      standardrepk::triangularize({{1, comb({{1, 1}, {0, 2}})}, {0, comb({{0, 1}})}}, order);
  // Column j belongs to the equation of order[j] and row i to the term order[i]. The coefficient 2
  // of [0] in mu(1) is therefore R(1, 0), and mu(0) has no [1], so R(0, 1) is 0.
  EXPECT_EQ(order, (std::vector<standardrepk::seq_no>{1, 0}));
  EXPECT_EQ(R(0, 0), 1);
  EXPECT_EQ(R(1, 0), 2);
  EXPECT_EQ(R(0, 1), 0);
  // The term 2 has no equation of its own, so the system is not closed and cannot give a square
  // matrix.
  EXPECT_THROW(standardrepk::triangularize({{1, comb({{1, 1}, {2, 1}})}}, order),
               std::runtime_error);
  // Each equation contains the other's number, so no order makes the system triangular.
  EXPECT_THROW(
      standardrepk::triangularize({{1, comb({{1, 1}, {0, 1}})}, {0, comb({{1, 1}})}}, order),
      std::runtime_error);

  matrix::Matrix<long> L(2);
  L(1, 0) = 5;
  matrix::Matrix<long> inv = standardrepk::inverse_lower_triangular(L);
  EXPECT_EQ(inv(1, 0), -5);
  L(1, 0) = 0;
  // An entry above the diagonal is ignored, not rejected: the result is the inverse of the lower
  // part, here the identity.
  L(0, 1) = 5;
  EXPECT_EQ(standardrepk::inverse_lower_triangular(L), matrix::Matrix<long>(2));
  matrix::Matrix<long> L3(3);
  L3(1, 0) = 2;
  L3(2, 1) = 3;
  L3(2, 0) = 1;
  // Size 3 is the first where entries combine: the inverse has -2 and -3 below the diagonal and 2
  // * 3 - 1 = 5 in the corner, and the last row of the product gives 1 - 3 * 2 + 5 = 0.
  const matrix::Matrix<long> P = L3 * standardrepk::inverse_lower_triangular(L3);
  EXPECT_EQ(P, matrix::Matrix<long>(3));
  EXPECT_THROW(standardrepk::inverse_lower_triangular(matrix::Matrix<long>(2, 3)),
               std::runtime_error);
  // The diagonal must consist of ones; with a 2 there the inverse would no longer be integral.
  L3(1, 1) = 2;
  EXPECT_THROW(standardrepk::inverse_lower_triangular(L3), std::runtime_error);
}

TEST(Projections, CachedAndOrthogonal) {
  RealForm s("B2", "s", 1);
  KhatContext& k = *s.khc;
  const rootdata::RootDatum& rd = s.G->rootDatum();
  // The set holds simple root 0 alone. Projecting along one root subtracts half the coroot pairing
  // times the root, hence the denominator 2, and the root itself must go to zero.
  const standardrepk::proj_info& p = k.get_projection(bitset::BitSet<16>(1));
  EXPECT_EQ(p.denom, 2);
  EXPECT_TRUE(p.projection.apply(rd.simpleRoot(0)) == matrix::Vector<int>(rd.rank()));
  // Counted after the first request, so that only the repeated one is measured, whatever the cache
  // held before.
  const std::size_t cached = k.nr_projections();
  k.get_projection(bitset::BitSet<16>(1));
  EXPECT_EQ(k.nr_projections(), cached);
  // a dominant weight: ceiling of <lambda, 2rho^vee>/2
  const matrix::Vector<int>& tr = rd.twoRho();
  // Adding 1 before the integer division rounds up. For B2 the pairing of 2 rho with its dual is
  // 14, and (14 + 1) / 2 gives 7.
  EXPECT_EQ(k.height_bound(tr), unsigned(rd.dual_twoRho().scalarProduct(tr) + 1) / 2);
}

}  // namespace
}  // namespace vorel
