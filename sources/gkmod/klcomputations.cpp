/*
 * Sets up the holder either around a given group or with a null group pointer, computing nothing.
 */
#include "gkmod/klcomputations.h"

namespace vorel {
namespace klcomputations {

KLComputations::KLComputations() : d_group(nullptr) {}

KLComputations::KLComputations(complexredgp::ComplexReductiveGroup& G)
    : d_involutionSet(G), d_group(&G) {}

}  // namespace klcomputations
}  // namespace vorel
