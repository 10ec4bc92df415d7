// The question for a standard module of the real form of a K-type context:
// a KGB element and a weight.
#ifndef VOREL_IO_INTERACTIVE_STANDARDREP_H
#define VOREL_IO_INTERACTIVE_STANDARDREP_H

#include "gkmod/standardrepk.h"

namespace vorel {
namespace interactive {

// Writes "2rho = " and 2rho of rd on standard output, asks "Give
// lambda-rho: " (one integer per lattice coordinate) on the standard module
// buffer and returns the doubled weight 2(lambda-rho) + 2rho. An entry of
// absolute value above standardrepk::weight_limit is refused: "sorry, the
// entries of lambda-rho must lie between -L and L" on standard output, then
// error::InputError. Throws error::InputError also when the answer is "?"
// or the line is unusable.
matrix::Vector<int> get_doubled_weight(const rootdata::RootDatum& rd);

// Asks "Choose KGB element: " (a number below the size of khc's KGB set)
// on the standard module buffer, then the weight as get_doubled_weight
// does, and returns the module of that doubled weight at the Tits element
// of the chosen KGB element. Throws error::InputError as the two questions
// do.
standardrepk::StandardRepK get_standardrep(const standardrepk::KhatContext& khc);

}  // namespace interactive
}  // namespace vorel

#endif
