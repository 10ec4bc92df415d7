#include "io/interactive_lattice.h"

#include <climits>
#include <cstddef>
#include <iostream>
#include <numeric>
#include <string>

#include "io/interactive.h"
#include "utilities/error.h"

namespace vorel {
namespace interactive_lattice {

input::InputBuffer kernelgen_input_buffer;

namespace {

// The entries of one generator line, before they are scaled to the least
// common multiple of the denominators.
struct GeneratorLine {
  std::vector<long long> numerators;
  std::vector<long long> denominators;
  long long lcm = 1;  // of the denominators with a nonzero numerator
};

bool fitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// Writes the center of the simply connected group: Z/d for d > 1, Q/Z for 0,
// joined by ".".
void printCenter(std::ostream& out, const std::vector<int>& u) {
  for (std::size_t i = 0; i < u.size(); ++i) {
    if (i > 0)
      out << ".";
    if (u[i] == 0)
      out << "Q/Z";
    else
      out << "Z/" << u[i];
  }
  out << std::endl;
}

// Checks the generator line in buf against the center u and reads its
// entries into line. On failure prints the complaint (standard error) and
// returns false. The read position is restored in every case.
bool checkGenerator(input::InputBuffer& buf, const std::vector<int>& u, GeneratorLine& line) {
  buf.clear();
  std::streampos start = buf.tellg();
  bool ok = true;
  line = GeneratorLine();
  for (std::size_t i = 0; i < u.size() && ok; ++i) {
    if (i > 0) {
      char separator = '\0';
      if (!(buf >> separator) || separator != ',') {
        std::cerr << "too few valid entries" << std::endl;
        ok = false;
        break;
      }
    }
    char slash = '\0';
    int a = 0;
    buf >> std::ws;
    if (buf.peek() == std::char_traits<char>::eof()) {
      std::cerr << "too few valid entries" << std::endl;
      ok = false;
      break;
    }
    int b = 0;
    // a number out of the range of int fails to extract and is refused here
    if (!(buf >> a) || !(buf >> slash) || slash != '/' || !(buf >> b)) {
      std::cerr << "bad format in entry #" << i + 1 << " (should be of the form a/";
      if (u[i] != 0)
        std::cerr << u[i] << ")" << std::endl;
      else
        std::cerr << "b, b > 0)" << std::endl;
      ok = false;
      break;
    }
    if (u[i] != 0 && b != u[i]) {
      std::cerr << "denominator in entry #" << i + 1 << " should be " << u[i] << std::endl;
      ok = false;
      break;
    }
    if (u[i] == 0 && b < 1) {
      std::cerr << "denominator in entry #" << i + 1 << " should be positive" << std::endl;
      ok = false;
      break;
    }
    line.numerators.push_back(a);
    line.denominators.push_back(b);
    if (a != 0) {
      line.lcm = std::lcm(line.lcm, static_cast<long long>(b));
      if (line.lcm > INT_MAX)
        ok = false;  // reported only as a bad line
    }
  }
  buf.reset(start);
  return ok;
}

// The generator of a checked line: numerators a_i (d / b_i) over d, or false
// when a scaled numerator would not fit in 32 bits.
bool makeGenerator(const GeneratorLine& line, std::vector<long long>& numerator) {
  numerator.clear();
  for (std::size_t i = 0; i < line.numerators.size(); ++i) {
    long long v = line.numerators[i] * (line.lcm / line.denominators[i]);
    if (!fitsInt(v))
      return false;
    numerator.push_back(v);
  }
  return true;
}

// The first word of buf from its read position (empty when none); the read
// position is restored.
std::string firstWord(input::InputBuffer& buf) {
  buf.clear();
  std::streampos start = buf.tellg();
  std::string word;
  buf >> word;
  buf.reset(start);
  return word;
}

bool startsWith(const std::string& word, const char* prefix) {
  return word.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// The lattice of the kernel generators is computed in 64-bit arithmetic:
// the Smith normal form steps overflow 32 bits already for a few generators
// with small denominators (three generators of (Q/Z)^3 with denominators up
// to 6 suffice). Every operation is watched; a value beyond the watch's
// limit makes the computation fail, and the generator line that caused it
// is refused.
class OverflowWatch {
  long long d_limit;
  bool d_ok = true;

 public:
  explicit OverflowWatch(long long limit) : d_limit(limit) {}
  bool ok() const { return d_ok; }
  long long operator()(long long v) {
    if (v < -d_limit || v > d_limit)
      d_ok = false;
    return d_ok ? v : 0;
  }
  // a + q b, refused before anything leaves the range.
  long long addProduct(long long a, long long q, long long b) {
    if (q != 0 && (b > d_limit / (q < 0 ? -q : q) || b < -d_limit / (q < 0 ? -q : q))) {
      d_ok = false;
      return 0;
    }
    return (*this)(a + q * b);
  }
};

const long long WideLimit = 1ll << 62;  // sums of two such values fit in 64 bits

typedef std::vector<std::vector<long long> > Table;  // rows of a matrix, or vectors

long long floorDivide(long long x, long long pivot) {
  return x >= 0 ? x / pivot : -((-x - 1) / pivot) - 1;
}

// The Smith normal form of the rows x columns matrix A over the standard
// basis of Z^rows, by the steps of smithnormal::smithNormal: basis receives
// the adapted basis, factors the invariant factors, and dual the rows of
// the inverse of the matrix whose columns are the adapted basis (updated
// along with every change of basis).
void smithNormal64(Table A, Table& basis, Table& dual, std::vector<long long>& factors,
                   OverflowWatch& watch) {
  const std::size_t rows = A.size();
  const std::size_t columns = rows == 0 ? 0 : A[0].size();
  basis.assign(rows, std::vector<long long>(rows, 0));
  for (std::size_t i = 0; i < rows; ++i)
    basis[i][i] = 1;
  dual = basis;
  factors.clear();
  long long f = 1;
  for (std::size_t t = 0; t < rows && t < columns && watch.ok(); ++t) {  // corner at (t, t)
    bool zero = true;
    for (std::size_t i = t; i < rows; ++i)
      for (std::size_t j = t; j < columns; ++j)
        zero = zero && A[i][j] == 0;
    if (zero)
      return;
    auto columnOperation = [&](std::size_t c, std::size_t d, long long q) {  // col c += q col d
      for (std::size_t i = t; i < rows; ++i)
        A[i][c] = watch.addProduct(A[i][c], q, A[i][d]);
    };
    auto addMultiple = [&](std::size_t k, long long q) {  // basis t += q basis k
      for (std::size_t i = 0; i < rows; ++i) {
        basis[t][i] = watch.addProduct(basis[t][i], q, basis[k][i]);
        dual[k][i] = watch.addProduct(dual[k][i], -q, dual[t][i]);
      }
    };
    auto swapBasis = [&](std::size_t k) {
      std::swap(basis[t], basis[k]);
      std::swap(dual[t], dual[k]);
    };
    for (;;) {
      // pivot: the first entry of least nonzero absolute value, made positive
      std::size_t pr = t, pc = t;
      long long best = 0;
      for (std::size_t i = t; i < rows && best != 1; ++i)
        for (std::size_t j = t; j < columns; ++j) {
          long long a = A[i][j] < 0 ? -A[i][j] : A[i][j];
          if (a != 0 && (best == 0 || a < best)) {
            pr = i, pc = j, best = a;
            if (a == 1)
              break;
          }
        }
      if (pr != t) {
        std::swap(A[t], A[pr]);
        swapBasis(pr);
      }
      if (pc != t)
        for (std::size_t i = t; i < rows; ++i)
          std::swap(A[i][t], A[i][pc]);
      if (A[t][t] < 0)
        for (std::size_t i = t; i < rows; ++i)
          A[i][t] = -A[i][t];
      // remainders in row t, then in column t
      for (;;) {
        const long long pivot = A[t][t];
        std::size_t rc = 0, rr = 0;
        if (pivot != 1) {
          for (std::size_t c = t + 1; c < columns && rc == 0; ++c)
            if (A[t][c] % pivot != 0)
              rc = c;
          for (std::size_t k = t + 1; k < rows && rc == 0 && rr == 0; ++k)
            if (A[k][t] % pivot != 0)
              rr = k;
        }
        if (rc != 0) {
          columnOperation(rc, t, -floorDivide(A[t][rc], pivot));
          for (std::size_t i = t; i < rows; ++i)
            std::swap(A[i][t], A[i][rc]);
        } else if (rr != 0) {
          const long long q = floorDivide(A[rr][t], pivot);
          for (std::size_t j = t; j < columns; ++j)
            A[rr][j] = watch.addProduct(A[rr][j], -q, A[t][j]);
          addMultiple(rr, q);
          std::swap(A[t], A[rr]);
          swapBasis(rr);
        } else
          break;
        if (!watch.ok())
          return;
      }
      // clear row t and column t
      const long long pivot = A[t][t];
      for (std::size_t c = t + 1; c < columns; ++c)
        if (A[t][c] != 0)
          columnOperation(c, t, -(A[t][c] / pivot));
      for (std::size_t k = t + 1; k < rows; ++k)
        if (A[k][t] != 0) {
          const long long q = A[k][t] / pivot;
          A[k][t] = 0;
          addMultiple(k, q);
        }
      // an entry of the rest that the pivot does not divide starts again
      std::size_t bc = 0;
      if (pivot != 1)
        for (std::size_t c = t + 1; c < columns && bc == 0; ++c)
          for (std::size_t k = t + 1; k < rows; ++k)
            if (A[k][c] % pivot != 0) {
              bc = c;
              break;
            }
      if (bc == 0 || !watch.ok())
        break;
      columnOperation(t, bc, 1);
    }
    const long long a = A[t][t];
    if (a != 1)
      for (std::size_t i = t + 1; i < rows; ++i)
        for (std::size_t j = t + 1; j < columns; ++j)
          A[i][j] /= a;
    f = watch.addProduct(0, f, a);
    factors.push_back(f);
  }
}

// For kernel generators gens of the center with k factors and the Smith
// basis vectors c of the nontrivial factors: cM := the columns of (matrix of
// c) times M, M the transposed inverse of the basis adapted to the
// numerators of gens over one denominator D, and q_j := D / gcd(s_j, D) for
// the invariant factors s_j (1 beyond them, and all 1 without generators).
// False when a value, the products q_j (cM)_j included, does not fit in
// int.
bool kernelLattice(const std::vector<latticetypes::RatLatticeElt>& gens, std::size_t k,
                   const std::vector<matrix::Vector<int> >& c,
                   std::vector<matrix::Vector<int> >& cM, std::vector<int>& q) {
  OverflowWatch wide(WideLimit), narrow(INT_MAX);
  long long D = 1;
  for (std::size_t j = 0; j < gens.size(); ++j)
    D = narrow(std::lcm(D, static_cast<long long>(gens[j].denominator())));
  Table A(k, std::vector<long long>(gens.size()));
  for (std::size_t j = 0; j < gens.size() && narrow.ok(); ++j)
    for (std::size_t i = 0; i < k; ++i)
      A[i][j] = narrow.addProduct(0, gens[j].numerator()[i], D / gens[j].denominator());
  if (!narrow.ok())
    return false;
  Table basis, dual;
  std::vector<long long> factors;
  smithNormal64(A, basis, dual, factors, wide);
  if (!wide.ok())
    return false;

  q.assign(k, 1);
  if (!gens.empty())
    for (std::size_t j = 0; j < factors.size(); ++j)
      q[j] = narrow(D / std::gcd(factors[j], D));

  // column j of M is dual[j]
  const std::size_t rank = c.empty() ? 0 : c[0].size();
  cM.assign(c.size(), matrix::Vector<int>(rank));
  for (std::size_t j = 0; j < c.size(); ++j)
    for (std::size_t r = 0; r < rank; ++r) {
      long long entry = 0;
      for (std::size_t i = 0; i < c.size(); ++i)
        entry = wide.addProduct(entry, c[i][r], dual[j][i]);
      cM[j][r] = narrow(entry);
      narrow.addProduct(0, q[j], entry);
    }
  return wide.ok() && narrow.ok();
}

// The lattice of the characters on which the kernel generators gens are
// trivial, written into the Smith basis b with invariant factors invf; the
// generators were accepted by kernelLattice.
void makeLattice(std::vector<matrix::Vector<int> >& b, const std::vector<int>& invf,
                 const std::vector<latticetypes::RatLatticeElt>& gens, std::size_t k) {
  std::vector<matrix::Vector<int> > c, cM;
  localBasis(c, b, invf);
  std::vector<int> q;
  kernelLattice(gens, k, c, cM, q);
  adjustBasis(b, invf, cM, q);
}

}  // namespace

void getUniversal(std::vector<int>& u, const std::vector<int>& invf) {
  u.clear();
  for (std::size_t i = 0; i < invf.size(); ++i)
    if (invf[i] != 1)
      u.push_back(invf[i]);
}

void localBasis(std::vector<matrix::Vector<int> >& out, const std::vector<matrix::Vector<int> >& b,
                const std::vector<int>& invf) {
  for (std::size_t i = 0; i < invf.size(); ++i)
    if (invf[i] != 1)
      out.push_back(b[i]);
}

void adjustBasis(std::vector<matrix::Vector<int> >& b, const std::vector<int>& invf,
                 const std::vector<matrix::Vector<int> >& c, const std::vector<int>& q) {
  std::size_t j = 0;
  for (std::size_t i = 0; i < invf.size(); ++i)
    if (invf[i] != 1) {
      b[i] = c[j];
      b[i] *= q[j];
      ++j;
    }
}

namespace {

// getGenerators, refusing also the lines with which the lattice of the
// generators would not fit in 32 bits; c holds the Smith basis vectors of
// the nontrivial center factors.
int readGenerators(std::vector<latticetypes::RatLatticeElt>& gens, const std::vector<int>& u,
                   const std::vector<matrix::Vector<int> >& c) {
  input::InputBuffer& common = interactive::common_input();
  common.clear();
  std::string word;
  common >> word;
  if (startsWith(word, "sc"))
    return 1;
  if (startsWith(word, "ad"))
    return 2;

  std::cout << "elements of finite order in the center of the simply connected group:"
            << std::endl;
  printCenter(std::cout, u);
  std::cout << "enter kernel generators, one per line" << std::endl
            << "(ad for adjoint, ? to abort):" << std::endl;

  std::vector<latticetypes::RatLatticeElt> accepted;
  for (;;) {
    kernelgen_input_buffer.getline(std::cin, "");
    if (input::hasQuestionMark(kernelgen_input_buffer))
      throw error::InputError();
    std::string first = firstWord(kernelgen_input_buffer);
    if (first.empty()) {
      gens.swap(accepted);
      return 0;
    }
    if (startsWith(first, "sc"))
      return 1;
    if (startsWith(first, "ad"))
      return 2;
    GeneratorLine line;
    std::vector<long long> numerator;
    bool ok = checkGenerator(kernelgen_input_buffer, u, line) && makeGenerator(line, numerator);
    if (ok) {
      accepted.push_back(latticetypes::makeRatLatticeElt(numerator, line.lcm));
      std::vector<matrix::Vector<int> > cM;
      std::vector<int> q;
      if (!kernelLattice(accepted, u.size(), c, cM, q)) {
        accepted.pop_back();
        ok = false;
      }
    }
    if (!ok)
      std::cerr << "bad input line --- ignored" << std::endl;
  }
}

}  // namespace

int getGenerators(std::vector<latticetypes::RatLatticeElt>& gens, const std::vector<int>& u) {
  return readGenerators(gens, u, matrix::standard_basis<int>(u.size()));
}

int getLattice(const std::vector<int>& invf, std::vector<matrix::Vector<int> >& b) {
  std::vector<int> u;
  getUniversal(u, invf);
  std::vector<matrix::Vector<int> > c;
  localBasis(c, b, invf);
  std::vector<latticetypes::RatLatticeElt> gens;
  int result = readGenerators(gens, u, c);
  if (result == 0)
    makeLattice(b, invf, gens, u.size());
  return result;
}

}  // namespace interactive_lattice
}  // namespace vorel
