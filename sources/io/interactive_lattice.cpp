#include "io/interactive_lattice.h"

#include <cctype>
#include <climits>
#include <cstddef>
#include <iostream>
#include <numeric>
#include <string>

#include "io/interactive.h"
#include "structure/lattice.h"
#include "utilities/arithmetic.h"
#include "utilities/error.h"

namespace vorel {
namespace interactive_lattice {

input::InputBuffer kernelgen_input_buffer;

namespace {

bool fitsInt(long long v) { return v >= INT_MIN && v <= INT_MAX; }

// An entry a/b as typed: the sign and digits of a, and b.
struct Entry {
  bool negative = false;
  std::string digits;
  long long denominator = 0;
};

// The entries of one generator line, before they are scaled to the least
// common multiple of the denominators.
typedef std::vector<Entry> GeneratorLine;

// Reads an optional sign and at least one decimal digit, as stream
// extraction of an integer does after skipping white space.
bool readInteger(std::istream& in, bool& negative, std::string& digits) {
  negative = false;
  digits.clear();
  in >> std::ws;
  const int sign = in.peek();
  if (sign == '+' || sign == '-') {
    negative = sign == '-';
    in.get();
  }
  while (std::isdigit(in.peek()))
    digits.push_back(static_cast<char>(in.get()));
  return !digits.empty();
}

// The value of the digits, or false when it exceeds limit.
bool valueOf(const std::string& digits, unsigned long long limit, unsigned long long& value) {
  value = 0;
  for (char c : digits) {
    const unsigned long long digit = static_cast<unsigned long long>(c - '0');
    if (value > (limit - digit) / 10)
      return false;
    value = 10 * value + digit;
  }
  return true;
}

// The entry as two ints, when both fit.
bool asInts(const Entry& e, long long& a, long long& b) {
  unsigned long long value;
  if (!valueOf(e.digits, e.negative ? 1ULL + INT_MAX : INT_MAX, value) ||
      e.denominator > INT_MAX)
    return false;
  a = e.negative ? -static_cast<long long>(value) : static_cast<long long>(value);
  b = e.denominator;
  return true;
}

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
  line.clear();
  for (std::size_t i = 0; i < u.size() && ok; ++i) {
    if (i > 0) {
      char separator = '\0';
      if (!(buf >> separator) || separator != ',') {
        std::cerr << "too few valid entries" << std::endl;
        ok = false;
        break;
      }
    }
    buf >> std::ws;
    if (buf.peek() == std::char_traits<char>::eof()) {
      std::cerr << "too few valid entries" << std::endl;
      ok = false;
      break;
    }
    Entry entry;
    char slash = '\0';
    bool negativeDenominator = false;
    std::string denominator;
    unsigned long long value = 0;
    // a numerator of any length; a denominator beyond 63 bits is refused
    if (!readInteger(buf, entry.negative, entry.digits) || !(buf >> slash) || slash != '/' ||
        !readInteger(buf, negativeDenominator, denominator) ||
        !valueOf(denominator, negativeDenominator ? 1ULL + LLONG_MAX : LLONG_MAX, value)) {
      std::cerr << "bad format in entry #" << i + 1 << " (should be of the form a/";
      if (u[i] != 0)
        std::cerr << u[i] << ")" << std::endl;
      else
        std::cerr << "b, b > 0)" << std::endl;
      ok = false;
      break;
    }
    entry.denominator = negativeDenominator ? static_cast<long long>(0 - value)
                                            : static_cast<long long>(value);
    if (u[i] != 0 && entry.denominator != u[i]) {
      std::cerr << "denominator in entry #" << i + 1 << " should be " << u[i] << std::endl;
      ok = false;
      break;
    }
    if (u[i] == 0 && entry.denominator < 1) {
      std::cerr << "denominator in entry #" << i + 1 << " should be positive" << std::endl;
      ok = false;
      break;
    }
    line.push_back(entry);
  }
  buf.reset(start);
  return ok;
}

// The generator of a checked line as typed, when its entries fit in 32 bits:
// numerators a_i (d / b_i) over d, d the least common multiple of the
// denominators of the entries with a nonzero numerator; false when d or a
// scaled numerator would not fit in 32 bits.
bool makeGenerator(const GeneratorLine& line, std::vector<long long>& numerator, long long& d) {
  std::vector<long long> a(line.size()), b(line.size());
  d = 1;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (!asInts(line[i], a[i], b[i]))
      return false;
    if (a[i] != 0) {
      d = std::lcm(d, b[i]);
      if (d > INT_MAX)
        return false;
    }
  }
  numerator.clear();
  for (std::size_t i = 0; i < line.size(); ++i) {
    long long v = a[i] * (d / b[i]);
    if (!fitsInt(v))
      return false;
    numerator.push_back(v);
  }
  return true;
}

// The generator of a checked line with its entries reduced first: each a/b
// becomes (a mod b) / b in lowest terms, which is the same element of the
// centre. False when its order, the common denominator, exceeds 32 bits.
bool makeReducedGenerator(const GeneratorLine& line, std::vector<long long>& numerator,
                          long long& d) {
  std::vector<long long> a, b;
  d = 1;
  for (const Entry& e : line) {
    const unsigned long long m = static_cast<unsigned long long>(e.denominator);
    unsigned long long r = 0;
    for (char c : e.digits)
      r = static_cast<unsigned long long>(
          (static_cast<unsigned __int128>(r) * 10 + static_cast<unsigned>(c - '0')) % m);
    if (e.negative && r != 0)
      r = m - r;
    const unsigned long long g = std::gcd(r, m);
    a.push_back(static_cast<long long>(r / g));
    b.push_back(static_cast<long long>(m / g));
    if (b.back() > INT_MAX)
      return false;
    d = std::lcm(d, b.back());  // both at most INT_MAX: no overflow
    if (d > INT_MAX)
      return false;
  }
  numerator.clear();
  for (std::size_t i = 0; i < a.size(); ++i)
    numerator.push_back(a[i] * (d / b[i]));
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

const char* TooLarge = "sorry, that lattice is too large for the program's integers";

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

// The lattice of the characters on which the kernel generators gens are
// trivial, written into the Smith basis b with invariant factors invf.
void makeLattice(std::vector<matrix::Vector<int> >& b, const std::vector<int>& invf,
                 const std::vector<latticetypes::RatLatticeElt>& gens) {
  std::vector<matrix::Vector<int> > result = lattice::kernelBasis(b, invf, gens);
  b.swap(result);
}

// getGenerators, refusing also the lines with which the lattice of the
// generators would not fit in 32 bits; b is the Smith basis with invariant
// factors invf.
int readGenerators(std::vector<latticetypes::RatLatticeElt>& gens, const std::vector<int>& u,
                   const std::vector<int>& invf, const std::vector<matrix::Vector<int> >& b) {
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
    bool ok = checkGenerator(kernelgen_input_buffer, u, line);
    if (ok) {
      // the line as typed where its arithmetic fits, else its entries
      // reduced; the lattice is computed with the generators accepted so far
      std::vector<long long> numerator;
      long long d = 1;
      if (makeGenerator(line, numerator, d) || makeReducedGenerator(line, numerator, d)) {
        accepted.push_back(latticetypes::makeRatLatticeElt(numerator, d));
        std::vector<matrix::Vector<int> > lattice(b);
        try {
          makeLattice(lattice, invf, accepted);
        } catch (const arithmetic::IntegerOverflow&) {
          accepted.pop_back();
          ok = false;
        }
      } else {
        ok = false;
      }
      if (!ok)
        std::cerr << TooLarge << std::endl;
    }
    if (!ok)
      std::cerr << "bad input line --- ignored" << std::endl;
  }
}

}  // namespace

int getGenerators(std::vector<latticetypes::RatLatticeElt>& gens, const std::vector<int>& u) {
  return readGenerators(gens, u, u, matrix::standard_basis<int>(u.size()));
}

int getLattice(const std::vector<int>& invf, std::vector<matrix::Vector<int> >& b) {
  std::vector<int> u;
  getUniversal(u, invf);
  std::vector<latticetypes::RatLatticeElt> gens;
  int result = readGenerators(gens, u, invf, b);
  if (result == 0)
    makeLattice(b, invf, gens);
  return result;
}

}  // namespace interactive_lattice
}  // namespace vorel
