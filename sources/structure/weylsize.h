// Orders of Weyl groups of Lie types, without building the groups.
#ifndef VOREL_STRUCTURE_WEYLSIZE_H
#define VOREL_STRUCTURE_WEYLSIZE_H

#include "structure/lietype.h"
#include "utilities/size.h"

namespace vorel {
namespace weylsize {

// The order of the Weyl group of a simple Lie type (1 for a torus factor).
size::SizeType weylSize(const lietype::SimpleLieType& t);

// The order of the Weyl group of a Lie type: the product over its factors.
size::SizeType weylSize(const lietype::LieType& t);

}  // namespace weylsize
}  // namespace vorel

#endif
