// A holder for KLV computations over the whole set of twisted involutions
// of a complex group: the involution set with four lists that start empty.
// Nothing in the program builds one yet.
#ifndef VOREL_GKMOD_KLCOMPUTATIONS_H
#define VOREL_GKMOD_KLCOMPUTATIONS_H

#include <cstdint>
#include <vector>

#include "gkmod/involutions.h"

namespace vorel {
namespace complexredgp {
class ComplexReductiveGroup;
}

namespace klcomputations {

class KLComputations {
  involutions::InvolutionSet d_involutionSet;
  std::vector<std::uint64_t> d_list0;
  std::vector<std::uint64_t> d_list1;
  std::vector<std::uint64_t> d_list2;
  std::vector<std::uint64_t> d_list3;
  complexredgp::ComplexReductiveGroup* d_group;  // not owned

 public:
  // An empty involution set and a null group.
  KLComputations();
  // The involution set of G (which builds every Cartan class object of G);
  // G is kept by pointer and must outlive this object.
  explicit KLComputations(complexredgp::ComplexReductiveGroup& G);
};

}  // namespace klcomputations
}  // namespace vorel

#endif
