#include "structure/lattice.h"

#include <climits>

#include "utilities/arithmetic.h"
#include "utilities/smithnormal.h"

namespace vorel {
namespace lattice {

std::vector<latticetypes::RatLatticeElt> toCommonDenominator(
    const std::vector<latticetypes::RatLatticeElt>& list) {
  unsigned long m = 1;
  for (const latticetypes::RatLatticeElt& e : list) {
    m = arithmetic::lcm(m, static_cast<unsigned long>(e.denominator()), arithmetic::dummy);
    if (m > static_cast<unsigned long>(INT_MAX))
      throw latticetypes::RatOverflow();
  }
  std::vector<latticetypes::RatLatticeElt> result;
  result.reserve(list.size());
  for (const latticetypes::RatLatticeElt& e : list) {
    const long long factor = static_cast<long long>(m / static_cast<unsigned long>(e.denominator()));
    std::vector<long long> numerator(e.numerator().begin(), e.numerator().end());
    for (long long& x : numerator)
      x *= factor;  // |x| <= 2^31 and factor < 2^31: no 64-bit overflow
    result.push_back(latticetypes::makeRatLatticeElt(numerator, static_cast<long long>(m)));
  }
  return result;
}

matrix::Matrix<int> numeratorMatrix(const std::vector<latticetypes::RatLatticeElt>& list) {
  std::vector<matrix::Vector<int> > columns;
  columns.reserve(list.size());
  for (const latticetypes::RatLatticeElt& e : list)
    columns.push_back(e.numerator());
  return matrix::Matrix<int>(columns);
}

std::vector<matrix::Vector<int> > perp(const std::vector<matrix::Vector<int> >& b, std::size_t r) {
  std::vector<matrix::Vector<int> > s = matrix::standard_basis<int>(r);
  std::vector<int> invf;
  if (!b.empty())
    smithnormal::smithNormal(invf, s.begin(), matrix::Matrix<int>(b));
  const std::size_t k = invf.size();

  // rows k .. r-1 of the inverse of the adapted basis: its dual basis beyond k
  matrix::Matrix<int> A(s);
  A.invert();
  std::vector<matrix::Vector<int> > result;
  for (std::size_t i = k; i < r; ++i)
    result.push_back(A.row(i));
  return result;
}

}  // namespace lattice
}  // namespace vorel
