#include "io/interactive_lattice.h"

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
    if (a != 0 && line.lcm <= INT_MAX)
      line.lcm = std::lcm(line.lcm, static_cast<long long>(b));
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
    std::vector<long long> numerator;
    bool ok = checkGenerator(kernelgen_input_buffer, u, line);
    if (ok && !(line.lcm <= INT_MAX && makeGenerator(line, numerator))) {
      std::cerr << TooLarge << std::endl;
      ok = false;
    }
    if (ok) {
      accepted.push_back(latticetypes::makeRatLatticeElt(numerator, line.lcm));
      std::vector<matrix::Vector<int> > lattice(b);
      try {
        makeLattice(lattice, invf, accepted);
      } catch (const arithmetic::IntegerOverflow&) {
        std::cerr << TooLarge << std::endl;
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
