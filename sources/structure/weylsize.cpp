// Orders of Weyl groups of Lie types.

#include "structure/weylsize.h"

namespace vorel {
namespace weylsize {

// Picks a closed formula by type letter; result keeps its initial 1 when no case sets it, so a
// torus factor leaves the product below unchanged.
size::SizeType weylSize(const lietype::SimpleLieType& t) {
  std::size_t n = t.rank();
  size::SizeType result(1);
  switch (t.type()) {
    case 'A':
      result = size::factorial(n + 1);
      break;
    case 'B':
    case 'C':
      // Permutations times sign changes, n! * 2^n: rank 3 gives 6 * 8 = 48.
      result = size::factorial(n);
      result *= size::SizeType(1ul << n);
      break;
    case 'D':
      result = size::factorial(n);
      // Only even numbers of sign changes count, half as many as in type B: rank 4 gives 24 * 8 =
      // 192.
      result *= size::SizeType(1ul << (n - 1));
      break;
    case 'E':
      if (n == 6)
        result = size::SizeType(51840ul);  // 2^7.3^4.5
      else if (n == 7)
        result = size::SizeType(2903040ul);  // 2^10.3^4.5.7
      else if (n == 8)
        result = size::SizeType(696729600ul);  // 2^14.3^5.5^2.7
      break;
    case 'F':
    case 'f':
      result = size::SizeType(1152ul);
      break;
    case 'G':
    case 'g':
      result = size::SizeType(12ul);
      break;
    default:  // a torus
      break;
  }
  return result;
}

size::SizeType weylSize(const lietype::LieType& t) {
  // An empty type keeps the 1, the order of the trivial group.
  size::SizeType result(1);
  for (const lietype::SimpleLieType& factor : t) result *= weylSize(factor);
  return result;
}

}  // namespace weylsize
}  // namespace vorel
