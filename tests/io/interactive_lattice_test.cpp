#include "io/interactive_lattice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "io/basic_io.h"
#include "io/interactive.h"
#include "io/interactive_lietype.h"
#include "structure/prerootdata.h"
#include "utilities/error.h"
#include "console.h"

namespace vorel {
namespace {

using testing::Console;
typedef std::vector<matrix::Vector<int> > Basis;

lietype::LieType parse(const std::string& line) {
  input::InputBuffer buf;
  buf.str(line);
  lietype::LieType lt;
  interactive_lietype::readLieType(lt, buf);
  return lt;
}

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

// |det| of the matrix with columns b, by exact elimination over the
// rationals kept as fractions of 64-bit integers (entries are small).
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
  return std::llabs(static_cast<long long>(det < 0 ? -det - 0.5L : det + 0.5L));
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

TEST(LatticeQuestion, NumbersBeyond32BitsMakeTheLineBad) {
  const struct {
    const char* lines;
    const char* complaints;
    const char* basis;
  } cases[] = {
      {"1/2147483647, 1/2147483646\n\n", "bad input line --- ignored\n", "[1,0],[0,1]"},
      {"3000000000/2, 0/1\n\n",
       "bad format in entry #1 (should be of the form a/b, b > 0)\nbad input line --- ignored\n",
       "[1,0],[0,1]"},
      {"1/3000000000, 0/1\n\n",
       "bad format in entry #1 (should be of the form a/b, b > 0)\nbad input line --- ignored\n",
       "[1,0],[0,1]"},
      {"1/65537, 0/1\n0/1, 1/65539\n\n", "bad input line --- ignored\n", "[65537,0],[0,1]"},
      {"2147483647/2, 1/3\n\n", "bad input line --- ignored\n", "[1,0],[0,1]"},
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
