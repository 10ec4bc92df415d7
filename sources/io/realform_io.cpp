/*
 * Turns the gradings of the real forms of a fiber into a user numbering and a readable name per
 * form. Both constructors with arguments hand a fiber, its root system and a layout to build,
 * which collects one record per form, sorts the records, fills two mutually inverse number tables
 * and asks typeName for the names. typeName walks the inner class letters and the simple factors
 * side by side, cutting the grading into slices of bits, and leaves the wording to simpleType or
 * complexType.
 */
#include "io/realform_io.h"

#include <algorithm>
#include <ostream>
#include <sstream>

#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/rootdata.h"
#include "utilities/bitmap.h"
#include "utilities/bits.h"
#include "utilities/bitset.h"
#include "utilities/constants.h"

namespace vorel {
namespace realform_io {

namespace {

// Filled by brace initialization in build, so the order of the fields matters. The number travels
// with the sort keys, so the internal form can still be identified after sorting.
struct FormRecord {
  unsigned long number;
  bitset::BitSet<16> grading;
  bitmap::BitMap cayleyRoots;
};

// Fewer Cayley roots first, then the smaller grading.
bool comesFirst(const FormRecord& a, const FormRecord& b) {
  // The grading decides only between equal counts, which keeps this a strict ordering, as sorting
  // requires.
  if (a.cayleyRoots.size() != b.cayleyRoots.size())
    return a.cayleyRoots.size() < b.cayleyRoots.size();
  return a.grading.to_ulong() < b.grading.to_ulong();
}

// "(", N when k = 0, else N-d "," d with d the smaller of k and N-k, ")".
void signature(std::ostream& out, unsigned long N, unsigned long k) {
  out << "(";
  if (k == 0)
    out << N;
  else {
    // The larger part goes first: N = 5 with k = 4 gives d = 1 and (4,1), the same as k = 1.
    unsigned long d = 2 * k <= N ? k : N - k;
    out << N - d << "," << d;
  }
  out << ")";
}

// The real form of one simple factor L_n with inner class letter c whose
// simple roots are graded by g (bit i: simple root i of the factor
// noncompact).
void simpleType(std::ostream& out, char L, unsigned long n, char c, std::uint64_t g) {
  // The 1-based place of the first noncompact simple root, 0 when there is none. The cases A to D
  // depend on g through b alone.
  unsigned long b = g == 0 ? 0 : 1 + bits::firstBit(g);
  switch (L) {
    case 'A':
      // Rank 1 is taken first, whatever c is: the branches below would give the names su(1,1) and
      // sl(1,H) to some of its forms.
      if (n == 1)
        out << (g == 0 ? "su(2)" : "sl(2,R)");
      else if (c == 'c') {
        out << "su";
        signature(out, n + 1, b);
      } else if (n % 2 == 1 && g == 0)
        out << "sl(" << (n + 1) / 2 << ",H)";
      else
        out << "sl(" << n + 1 << ",R)";
      break;
    case 'B':
      out << "so";
      // For n = 2, b = 2 the call has N = 5 and k = 4, hence so(4,1).
      signature(out, 2 * n + 1, 2 * b);
      break;
    case 'C':
      if (b == n)
        out << "sp(" << 2 * n << ",R)";
      else {
        out << "sp";
        signature(out, n, b);
      }
      break;
    case 'D':
      if (c == 'c' || (c == 's' && n % 2 == 0)) {
        // True when the first noncompact root is one of the last two. For even n these two cases
        // get different suffixes: n = 4 gives [0,1] for b = 3 and [1,0] for b = 4, while n = 6
        // swaps them.
        if (b + 1 >= n) {
          out << "so*(" << 2 * n;
          if (n % 2 == 1)
            out << ")";
          else
            out << (((n % 4 != 0) == (b == n)) ? ")[0,1]" : ")[1,0]");
        } else {
          out << "so";
          signature(out, 2 * n, 2 * b);
        }
      } else {
        out << "so";
        // Here k is odd: n = 4 gives so(7,1) for b = 0 and so(5,3) for b = 1.
        signature(out, 2 * n, 2 * b + 1);
      }
      break;
    case 'E':
      out << "e" << n;
      // The compact form keeps the bare name. With n = 6 and another inner class, g = 0 goes on
      // and becomes e6(f4).
      if (g == 0 && (c == 'c' || n > 6))
        break;
      out << "(";
      if (n == 6) {
        if (c == 'c')
          out << (b == 1 || b == 6 ? "so(10).u(1)" : "su(6).su(2)");
        else
          out << (g == 0 ? "f4" : "R");
      } else if (n == 7)
        out << (b == 7 ? "e6.u(1)" : b == 2 || b == 5 ? "R" : "so(12).su(2)");
      else
        out << ((g & 0xCC) != 0 ? "e7.su(2)" : "R");  // simple roots 3, 4, 7, 8
      out << ")";
      break;
    case 'F':
    case 'f':
      if (g == 0)
        out << "f4";
      else {
        // The letter f counts the four simple roots from the other end, so its b = 1 becomes 4 and
        // gives f4(so(9)).
        if (L == 'f')
          b = 5 - b;
        out << (b < 3 ? "f4(R)" : "f4(so(9))");
      }
      break;
    case 'G':
    case 'g':
      out << (g == 0 ? "g2" : "g2(R)");
      break;
    case 'T':
      out << (c == 'c' ? "u(1)" : "gl(1,R)");
      if (n > 1)
        out << "^" << n;
      break;
    default:
      break;
  }
}

// The complex group of the factor L_n, for a pair of factors exchanged by
// the inner class.
void complexType(std::ostream& out, char L, unsigned long n) {
  switch (L) {
    case 'A':
      out << "sl(" << n + 1 << ",C)";
      break;
    case 'B':
      out << "so(" << 2 * n + 1 << ",C)";
      break;
    case 'C':
      out << "sp(" << 2 * n << ",C)";
      break;
    case 'D':
      out << "so(" << 2 * n << ",C)";
      break;
    case 'E':
      out << "e" << n << "(C)";
      break;
    case 'F':
    case 'f':
      out << "f4(C)";
      break;
    case 'G':
    case 'g':
      out << "g2(C)";
      break;
    case 'T':
      out << "gl(1,C)";
      if (n > 1)
        out << "^" << n;
      break;
    default:
      break;
  }
}

// The name of the real form with grading g of the simple roots on the
// layout lo. Torus factors carry no grading bits.
std::string typeName(const lietype::Layout& lo, bitset::BitSet<16> g) {
  std::uint64_t v = g.to_ulong();
  // Each factor's bits must be consecutive and in layout order, because the loop below cuts them
  // off from the low end.
  bits::permute(v, lo.d_perm);
  std::ostringstream out;
  const lietype::LieType& lt = lo.d_type;
  const lietype::InnerClassType& ict = lo.d_inner;
  std::size_t f = 0;
  for (std::size_t i = 0; i < ict.size() && f < lt.size(); ++i) {
    // The letter C covers two consecutive factors: the first is named and dropped here, the second
    // is dropped unnamed by the common lines at the end of the loop.
    if (ict[i] == 'C') {
      complexType(out, lt[f].type(), lt[f].rank());
      v >>= lt[f].semisimple_rank();
      ++f;
    } else {
      std::size_t r = lt[f].semisimple_rank();
      simpleType(out, lt[f].type(), lt[f].rank(), ict[i], v & constants::lMask[r]);
    }
    if (i + 1 < ict.size())
      out << ".";
    v >>= lt[f].semisimple_rank();
    ++f;
  }
  return out.str();
}

// Numbers and names the weak real forms of fiber on the layout lo.
void build(std::vector<unsigned long>& in, std::vector<unsigned long>& out,
           std::vector<std::string>& names, const cartanclass::Fiber& fiber,
           const rootdata::RootSystem& rs, const lietype::Layout& lo) {
  std::vector<FormRecord> records;
  for (unsigned long rf = 0; rf < fiber.numRealForms(); ++rf)
    records.push_back(FormRecord{rf, cartanclass::specialGrading(fiber, rf, rs),
                                 cartanclass::toMostSplit(fiber, rf, rs)});
  // Forms that agree in both keys keep their increasing internal numbers, so the user numbering is
  // reproducible.
  std::stable_sort(records.begin(), records.end(), comesFirst);
  in.assign(records.size(), 0);
  out.assign(records.size(), 0);
  names.clear();
  for (unsigned long j = 0; j < records.size(); ++j) {
    // If the sorted internal numbers are 2, 0, 1, then in is 2, 0, 1 and out is 1, 2, 0.
    in[j] = records[j].number;
    out[records[j].number] = j;
    names.push_back(typeName(lo, records[j].grading));
  }
}

}  // namespace

Interface::Interface(const complexredgp::ComplexReductiveGroup& G, const lietype::Layout& lo) {
  build(d_in, d_out, d_name, G.fundamental(), G.rootDatum(), lo);
}

Interface::Interface(const complexredgp::ComplexReductiveGroup& G, const lietype::Layout& lo,
                     tags::DualTag) {
  // Fiber, root datum and layout must all be dual together, since the gradings refer to the simple
  // roots of the dual side.
  build(d_in, d_out, d_name, G.dualFundamental(), G.dualRootDatum(), lietype::dual(lo));
}

std::ostream& printRealForms(std::ostream& strm, const Interface& I) {
  for (unsigned long i = 0; i < I.numRealForms(); ++i)
    strm << i << ": " << I.typeName(i) << "\n";
  return strm;
}

}  // namespace realform_io
}  // namespace vorel
