#include "io/interactive_lattice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "io/stream_operators.h"
#include "io/interactive.h"
#include "io/interactive_lietype.h"
#include "structure/lattice.h"
#include "structure/prerootdata.h"
#include "utilities/error.h"
#include "../support/console.h"
#include "../support/groups.h"
#include "../support/matrices.h"

namespace vorel {
namespace {

using testsupport::Console;
typedef std::vector<matrix::Vector<int> > Basis;

using testsupport::parse;

// Asks the lattice of the Lie type with `rest` left on the type line and
// the console's lines typed.
Basis askLattice(const std::string& type, const std::string& rest,
                 prerootdata::PreRootDatum& prd) {
  lietype::LieType lt = parse(type);
  interactive::inputBuf.str(rest);
  interactive::inputBuf.reset();
  Basis b;
  interactive::getInteractive(prd, b, lt);
  return b;
}

std::string text(const Basis& b) {
  std::ostringstream s;
  basic_io::seqPrint(s, b.begin(), b.end(), ",");
  return s.str();
}

// |det| of the matrix with columns b, by Gaussian elimination in long double
// (exact enough for the small determinants of these tests).
long long absDeterminant(const Basis& b) {
  std::size_t n = b.size();
  std::vector<std::vector<long double> > a(n, std::vector<long double>(n));
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = 0; j < n; ++j)
      a[i][j] = b[j][i];
  long double det = 1;
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    while (p < n && a[p][c] == 0)
      ++p;
    if (p == n)
      return 0;
    std::swap(a[p], a[c]);
    det *= a[c][c];
    for (std::size_t r = c + 1; r < n; ++r) {
      long double f = a[r][c] / a[c][c];
      for (std::size_t k = c; k < n; ++k)
        a[r][k] -= f * a[c][k];
    }
  }
  return std::llabs(std::llround(det));
}

const char* const header =
    "elements of finite order in the center of the simply connected group:\n";
const char* const footer = "enter kernel generators, one per line\n(ad for adjoint, ? to abort):\n";

TEST(LatticeQuestion, A1CoveringsFromTheLineOrFromTheDialogue) {
  const struct {
    const char* rest;
    const char* lines;
    const char* basis;
    const char* root;
    bool dialogue;
  } cases[] = {
      {" sc", "", "[1]", "[2]", false},
      {" ad", "", "[2]", "[1]", false},
      {" adjoint", "", "[2]", "[1]", false},
      {"", "\n", "[1]", "[2]", true},
      {"", "sc\n", "[1]", "[2]", true},
      {"", "ad\n", "[2]", "[1]", true},
      {" x", "1/2\n\n", "[2]", "[1]", true},
      {"", "0/2\n\n", "[1]", "[2]", true},
  };
  for (const auto& c : cases) {
    Console console(c.lines);
    prerootdata::PreRootDatum prd;
    Basis b = askLattice("A1", c.rest, prd);
    EXPECT_EQ(text(b), c.basis) << c.rest << "|" << c.lines;
    ASSERT_EQ(prd.roots().size(), 1u);
    std::ostringstream root;
    root << prd.roots()[0];
    EXPECT_EQ(root.str(), c.root) << c.rest << "|" << c.lines;
    EXPECT_EQ(console.out(), c.dialogue ? std::string(header) + "Z/2\n" + footer : "")
        << c.rest << "|" << c.lines;
    EXPECT_EQ(console.err(), "");
  }
}

TEST(LatticeQuestion, AdjointLatticeIsSpannedByTheSimpleRoots) {
  Console console;
  prerootdata::PreRootDatum prd;
  Basis b = askLattice("B2.T1.G2", " ad", prd);
  // the simple roots in weight coordinates: the rows of the Cartan matrix
  EXPECT_EQ(text(b), "[2,-2,0,0,0],[-1,2,0,0,0],[0,0,1,0,0],[0,0,0,2,-1],[0,0,0,-3,2]");
}

TEST(LatticeQuestion, KernelGeneratorLinesAreCheckedAgainstTheCenter) {
  const struct {
    const char* type;
    const char* lines;
    const char* center;
    const char* complaints;
    long long index;  // of the lattice in the weight lattice
  } cases[] = {
      {"D4", "1/2\n1/3, 0/2\nx/2, 0/2\n1/2 0/2\n\n", "Z/2.Z/2",
       "too few valid entries\nbad input line --- ignored\n"
       "denominator in entry #1 should be 2\nbad input line --- ignored\n"
       "bad format in entry #1 (should be of the form a/2)\nbad input line --- ignored\n"
       "too few valid entries\nbad input line --- ignored\n",
       1},
      {"T2", "1/2, 0/1\n\n", "Q/Z.Q/Z", "", 2},
      {"T2", "1/0, 0/1\n1/-3, 0/1\ny, 1/2\n\n", "Q/Z.Q/Z",
       "denominator in entry #1 should be positive\nbad input line --- ignored\n"
       "denominator in entry #1 should be positive\nbad input line --- ignored\n"
       "bad format in entry #1 (should be of the form a/b, b > 0)\nbad input line --- ignored\n",
       1},
      {"D4", "1/2, 0/2\n\n", "Z/2.Z/2", "", 2},
      {"D4", "1/2, 0/2 \n0/2,1/2\n\n", "Z/2.Z/2", "", 4},
      {"A3", "1/4\n\n", "Z/4", "", 4},
      {"A3", "2/4\n\n", "Z/4", "", 2},
      {"A3", "6/4\n\n", "Z/4", "", 2},
      {"E6", "1/3\n\n", "Z/3", "", 3},
      {"A1.A2.T1", "1/2, 1/3, 1/5\n\n", "Z/2.Z/3.Q/Z", "", 30},
      {"A1.A1", "1/2, 1/2\n1/2, 0/2\nsc\n", "Z/2.Z/2", "", 1},
      {"A1.A1", "1/2, 1/2\n1/2, 0/2\nad\n", "Z/2.Z/2", "", 4},
  };
  for (const auto& c : cases) {
    Console console(c.lines);
    prerootdata::PreRootDatum prd;
    Basis b = askLattice(c.type, "", prd);
    EXPECT_EQ(console.out(), std::string(header) + c.center + "\n" + footer) << c.type << c.lines;
    EXPECT_EQ(console.err(), c.complaints) << c.type << c.lines;
    EXPECT_EQ(absDeterminant(b), c.index) << c.type << c.lines;
  }
}

const char* const TooLarge =
    "sorry, that lattice is too large for the program's integers\nbad input line --- ignored\n";

// A line is refused for its size only when its generator, in lowest terms,
// has an order beyond 32 bits; numbers beyond 32 bits in the text are
// reduced first.
TEST(LatticeQuestion, GeneratorsBeyond32BitsAreRefused) {
  const struct {
    const char* lines;
    const char* complaints;
    const char* basis;
  } cases[] = {
      {"1/2147483647, 1/2147483646\n\n", TooLarge, "[1,0],[0,1]"},
      {"3000000000/2, 0/1\n\n", "", "[1,0],[0,1]"},
      {"1/3000000000, 0/1\n\n", TooLarge, "[1,0],[0,1]"},
      {"1/99999999999999999999, 0/1\n\n",
       "bad format in entry #1 (should be of the form a/b, b > 0)\nbad input line --- ignored\n",
       "[1,0],[0,1]"},
      {"1/65537, 0/1\n0/1, 1/65539\n\n", "", "[65537,0],[0,65539]"},
      {"1/2147483647, 0/1\n\n", "", "[2147483647,0],[0,1]"},
  };
  for (const auto& c : cases) {
    Console console(c.lines);
    prerootdata::PreRootDatum prd;
    Basis b = askLattice("T2", "", prd);
    EXPECT_EQ(console.err(), c.complaints) << c.lines;
    EXPECT_EQ(text(b), c.basis) << c.lines;
  }
}

// An entry a/b is an element of the centre: lines whose text leaves 32 bits
// give the lattice of the same elements written in lowest terms, with the
// least nonnegative numerators.
TEST(LatticeQuestion, RewritingsBeyond32BitsGiveTheSameLattice) {
  const struct {
    const char* type;
    const char* lines;
    const char* canonical;
  } cases[] = {
      {"A1.T1", "1/2, 2147483647/3\n", "1/2, 1/3\n"},
      {"A1.T1", "2147483649/2, -2147483649/3\n", "1/2, 0/1\n"},
      {"T2", "2147483647/2, 1/3\n", "1/2, 1/3\n"},
      {"T2", "99999999999999999999999999/7, 7/1\n", "1/7, 0/1\n"},
      {"T2", "4/8589934588, 0/1\n", "1/2147483647, 0/1\n"},
      {"D4", "4294967297/2, -4294967296/2\n", "1/2, 0/2\n"},
      {"T10", "2/4,3/6,5/10,7/14,11/22,13/26,17/34,19/38,23/46,29/58\n",
       "1/2,1/2,1/2,1/2,1/2,1/2,1/2,1/2,1/2,1/2\n"},
      {"T3", "1/2, 0/1, 0/1\n2147483647/4, 0/1, -2147483648/6\n", "1/2, 0/1, 0/1\n3/4, 0/1, 2/3\n"},
      {"A1.A2.T1", "1/2, 1/3, 0/1\n6442450943/2, 6442450943/3, 6442450943/5\n",
       "1/2, 1/3, 0/1\n1/2, 2/3, 3/5\n"},
  };
  for (const auto& c : cases) {
    Console console(std::string(c.lines) + "\n");
    prerootdata::PreRootDatum prd;
    const Basis b = askLattice(c.type, "", prd);
    Console canonical(std::string(c.canonical) + "\n");
    prerootdata::PreRootDatum canonicalPrd;
    const Basis expected = askLattice(c.type, "", canonicalPrd);
    EXPECT_EQ(canonical.err(), "") << c.canonical;
    EXPECT_EQ(console.err(), "") << c.lines;
    EXPECT_EQ(text(b), text(expected)) << c.lines;
    EXPECT_EQ(console.out(), canonical.out()) << c.lines;
  }
}

typedef std::vector<std::vector<long long> > Rows;

// The order of the subgroup of (Q/Z)^3 generated by the elements num[l]/den[l],
// by brute force in (Z/D)^3.
long long subgroupOrder(const Rows& num, const Rows& den) {
  long long D = 1;
  for (const auto& row : den)
    for (long long d : row)
      D = std::lcm(D, d);
  std::vector<char> seen(D * D * D, 0);
  std::vector<long long> queue = {0};
  seen[0] = 1;
  for (std::size_t head = 0; head < queue.size(); ++head)
    for (std::size_t l = 0; l < num.size(); ++l) {
      long long x = queue[head], y = 0, scale = 1;
      for (int i = 0; i < 3; ++i, x /= D, scale *= D) {
        long long step = ((num[l][i] * (D / den[l][i])) % D + D) % D;
        y += ((x % D + step) % D) * scale;
      }
      if (!seen[y]) {
        seen[y] = 1;
        queue.push_back(y);
      }
    }
  return queue.size();
}

// Whether every vector of b pairs integrally with every num[l]/den[l].
bool pairsIntegrally(const Basis& b, const Rows& num, const Rows& den) {
  for (const matrix::Vector<int>& v : b)
    for (std::size_t l = 0; l < num.size(); ++l) {
      long long D = 1;
      for (std::size_t i = 0; i < v.size(); ++i)
        D = std::lcm(D, den[l][i]);
      long long sum = 0;  // times D
      for (std::size_t i = 0; i < v.size(); ++i)
        sum += static_cast<long long>(v[i]) % D * (num[l][i] * (D / den[l][i]) % D) % D;
      if (sum % D != 0)
        return false;
    }
  return true;
}

std::string generatorLines(const Rows& num, const Rows& den) {
  std::ostringstream lines;
  for (std::size_t l = 0; l < num.size(); ++l) {
    for (std::size_t i = 0; i < num[l].size(); ++i)
      lines << (i > 0 ? ", " : "") << num[l][i] << "/" << den[l][i];
    lines << "\n";
  }
  return lines.str() + "\n";
}

// Random kernel generators of the center (Q/Z)^3 of a torus T3: the lattice
// found must pair integrally with the generator and have index its order.
// (With several generators the bases that the Smith normal form gives grow
// fast; they are tested on fixed cases.)
TEST(LatticeQuestion, RandomTorusKernelsAgainstBruteForce) {
  std::srand(61);
  for (int trial = 0; trial < 200; ++trial) {
    Rows num, den;
    int count = 1;
    for (int l = 0; l < count; ++l) {
      num.emplace_back();
      den.emplace_back();
      for (int i = 0; i < 3; ++i) {
        num[l].push_back(std::rand() % 15 - 7);
        den[l].push_back(1 + std::rand() % 4);
      }
    }
    Console console(generatorLines(num, den));
    prerootdata::PreRootDatum prd;
    Basis b = askLattice("T3", "", prd);
    EXPECT_EQ(console.err(), "") << generatorLines(num, den);
    EXPECT_TRUE(pairsIntegrally(b, num, den)) << generatorLines(num, den);
    EXPECT_EQ(absDeterminant(b), subgroupOrder(num, den)) << generatorLines(num, den);
  }
}

TEST(LatticeQuestion, LatticesWithLargeSmithBasesAreKeptExactly) {
  {
    // the basis that the Smith normal form gives for all three has entries
    // near 2^36; the lattice itself (index 300) has its Hermite basis
    Rows num = {{-6, -7, 4}, {-1, 3, 4}, {1, -3, -2}}, den = {{2, 1, 5}, {4, 5, 1}, {1, 5, 3}};
    Console console(generatorLines(num, den));
    prerootdata::PreRootDatum prd;
    Basis b = askLattice("T3", "", prd);
    EXPECT_EQ(console.err(), "");
    EXPECT_TRUE(pairsIntegrally(b, num, den));
    EXPECT_EQ(absDeterminant(b), subgroupOrder(num, den));
    EXPECT_EQ(b, lattice::hermiteBasis(b));
  }
  {
    // intermediate values beyond 32 bits, but the lattice of index
    // 2147483647 (the second generator is minus the first) has a basis in
    // 32 bits
    Console console("1/2147483647, 2147483646/2147483647\n2147483646/2147483647, 1/2147483647\n\n");
    prerootdata::PreRootDatum prd;
    Basis b = askLattice("T2", "", prd);
    EXPECT_EQ(console.err(), "");
    EXPECT_EQ(absDeterminant(b), 2147483647);
    EXPECT_TRUE(pairsIntegrally(b, {{1, 2147483646}}, {{2147483647, 2147483647}}));
  }
}

// Lines on T8 whose lattice the Smith normal form cannot reach in 128 bits:
// the Hermite basis, of index the order of the subgroup.
TEST(LatticeQuestion, KernelsBeyondTheSmithFormAreFoundModuloTheExponent) {
  const struct {
    Rows num, den;
    long long order;
  } cases[] = {
      // one element, of order lcm(7, 9, 19, 24, 28, 5, 43)
      {{{5, 8, 5, 13, 23, 13, 4, 36}}, {{7, 9, 19, 24, 28, 19, 5, 43}}, 2058840},
  };
  for (const auto& c : cases) {
    Console console(generatorLines(c.num, c.den));
    prerootdata::PreRootDatum prd;
    const Basis b = askLattice("T8", "", prd);
    EXPECT_EQ(console.err(), "") << generatorLines(c.num, c.den);
    EXPECT_TRUE(pairsIntegrally(b, c.num, c.den));
    EXPECT_EQ(absDeterminant(b), c.order);
    EXPECT_EQ(b, lattice::hermiteBasis(b));
  }
}

// One generator per line: numerators and denominators, one per nontrivial
// factor of the centre.
struct Generator {
  std::vector<long long> num, den;
};

std::string lines(const std::vector<Generator>& gens) {
  Rows num, den;
  for (const Generator& g : gens) {
    num.push_back(g.num);
    den.push_back(g.den);
  }
  return generatorLines(num, den);
}

using testsupport::subsets;  // the index sets of minors

// The order of the subgroup of the centre generated by gens: with every
// generator over the common denominator D, the numerators are the columns of
// an integer k x m matrix N and the order is D^k over the index of the
// lattice spanned by the columns of (N | D I), the gcd of its k x k minors.
long long subgroupOrderByMinors(const std::vector<Generator>& gens, std::size_t k) {
  long long D = 1;
  for (const Generator& g : gens)
    for (long long d : g.den)
      D = std::lcm(D, d);
  std::vector<std::vector<long long> > columns;
  for (const Generator& g : gens) {
    columns.emplace_back();
    for (std::size_t i = 0; i < k; ++i)
      columns.back().push_back(g.num[i] * (D / g.den[i]));
  }
  for (std::size_t i = 0; i < k; ++i) {
    columns.emplace_back(k, 0);
    columns.back()[i] = D;
  }
  std::vector<std::vector<std::size_t> > choices;
  std::vector<std::size_t> scratch;
  subsets(columns.size(), k, choices, scratch);
  long long g = 0;
  for (const auto& choice : choices) {
    matrix::Matrix<int> minor(k, k);
    for (std::size_t j = 0; j < k; ++j)
      for (std::size_t i = 0; i < k; ++i)
        minor(i, j) = static_cast<int>(columns[choice[j]][i]);
    g = std::gcd(g, std::llabs(testsupport::determinant(minor)));
  }
  long long order = 1;
  for (std::size_t i = 0; i < k; ++i)
    order *= D;
  return order / g;
}

// Whether every vector of b pairs integrally with every generator: its
// coordinates x in the Smith basis S (unimodular, S^-1 = det(S) adj(S))
// give sum_j x_(i_j) num_j / den_j, over the nontrivial factors i_j.
bool pairsIntegrallyInSmithCoordinates(const Basis& b, const Basis& S, const std::vector<int>& invf,
                                       const std::vector<Generator>& gens) {
  const std::size_t n = S.size();
  const matrix::Matrix<int> SM(S);
  const long long det = testsupport::determinant(SM);
  for (const matrix::Vector<int>& v : b) {
    std::vector<long long> x(n, 0);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = 0; j < n; ++j)
        x[i] += det * testsupport::adjugateEntry(SM, i, j) * v[j];
    for (const Generator& g : gens) {
      long long D = 1;
      for (long long d : g.den)
        D = std::lcm(D, d);
      long long sum = 0;  // times D
      for (std::size_t i = 0, j = 0; i < n; ++i)
        if (invf[i] != 1) {
          sum += x[i] * g.num[j] * (D / g.den[j]);
          ++j;
        }
      if (sum % D != 0)
        return false;
    }
  }
  return true;
}

// Random kernels of two to four generators on tori and on A1 and A2 times
// tori: the lattice pairs integrally with the generators and has for index
// the order of the subgroup they generate (so it is the lattice they
// define), and another set of generators of the same kernel (the lines in
// the other order, with the sum of the first two added) gives the same
// lattice. The pre-root datum is built each time.
TEST(LatticeQuestion, RandomKernelsAgainstTheSubgroupOrder) {
  std::mt19937 gen(1404);
  const char* const types[] = {"T3", "T4", "A1.T2", "A1.T3", "A2.T1", "A2.T2", "T1.A2.T1"};
  int trials = 0;
  for (const char* type : types)
    for (int trial = 0; trial < 40; ++trial, ++trials) {
      const lietype::LieType lt = parse(type);
      std::vector<int> invf;
      const Basis S = lt.Smith_basis(invf);
      std::vector<int> u;
      interactive_lattice::getUniversal(u, invf);
      std::vector<Generator> gens(2 + gen() % 3);
      for (Generator& g : gens)
        for (int m : u) {
          const long long d = m != 0 ? m : 1 + gen() % 6;
          g.den.push_back(d);
          g.num.push_back(static_cast<long long>(gen() % 13) - 6);
        }
      std::vector<Generator> other(gens.rbegin(), gens.rend());
      Generator sum;
      for (std::size_t j = 0; j < u.size(); ++j) {
        const long long a = gens[0].num[j], b = gens[0].den[j];
        const long long c = gens[1].num[j], d = gens[1].den[j];
        sum.den.push_back(u[j] != 0 ? b : b * d);
        sum.num.push_back(u[j] != 0 ? a + c : a * d + c * b);
      }
      other.push_back(sum);

      Console console(lines(gens));
      prerootdata::PreRootDatum prd;
      const Basis b = askLattice(type, "", prd);
      ASSERT_EQ(console.err(), "") << type << "\n" << lines(gens);
      EXPECT_TRUE(pairsIntegrallyInSmithCoordinates(b, S, invf, gens)) << type << "\n" << lines(gens);
      EXPECT_EQ(absDeterminant(b), subgroupOrderByMinors(gens, u.size())) << type << "\n"
                                                                            << lines(gens);

      Console again(lines(other));
      prerootdata::PreRootDatum otherPrd;
      const Basis c = askLattice(type, "", otherPrd);
      ASSERT_EQ(again.err(), "") << type << "\n" << lines(other);
      EXPECT_EQ(lattice::hermiteBasis(c), lattice::hermiteBasis(b)) << type << "\n" << lines(gens);
    }
  EXPECT_EQ(trials, 280);
}

TEST(LatticeQuestion, QuestionMarkAbandons) {
  Console console("1/2\n ? \n");
  prerootdata::PreRootDatum prd;
  EXPECT_THROW(askLattice("A1", "", prd), error::InputError);
  EXPECT_EQ(prd.rank(), 0u);
}

TEST(LatticeHelpers, CenterAndSmithBasisVectorsOfTheNontrivialFactors) {
  std::vector<int> invf = {1, 2, 1, 0};
  std::vector<int> u;
  interactive_lattice::getUniversal(u, invf);
  EXPECT_EQ(u, (std::vector<int>{2, 0}));
  Basis b = matrix::standard_basis<int>(4);
  Basis local;
  interactive_lattice::localBasis(local, b, invf);
  EXPECT_EQ(text(local), "[0,1,0,0],[0,0,0,1]");
  Basis c = {matrix::Vector<int>{1, 1, 0, 0}, matrix::Vector<int>{0, 0, 1, 1}};
  interactive_lattice::adjustBasis(b, invf, c, std::vector<int>{3, 2});
  EXPECT_EQ(text(b), "[1,0,0,0],[3,3,0,0],[0,0,1,0],[0,0,2,2]");
}

}  // namespace
}  // namespace vorel
