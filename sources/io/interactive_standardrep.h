// The question for a standard module of the real form of a K-type context:
// a KGB element and a weight.
#ifndef VOREL_IO_INTERACTIVE_STANDARDREP_H
#define VOREL_IO_INTERACTIVE_STANDARDREP_H

#include "gkmod/standardrepk.h"

namespace vorel {
namespace interactive {

// Asks "Choose KGB element: " (a number below the size of khc's KGB set),
// writes "2rho = " and 2rho on standard output, asks "Give lambda-rho: "
// (one integer per lattice coordinate), both on the standard module buffer,
// and returns the module of the doubled weight 2(lambda-rho) + 2rho at the
// Tits element of the chosen KGB element. Throws error::InputError when an
// answer is "?" or the weight line is unusable.
standardrepk::StandardRepK get_standardrep(const standardrepk::KhatContext& khc);

}  // namespace interactive
}  // namespace vorel

#endif
