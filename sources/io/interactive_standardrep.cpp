/*
 * Turns two typed answers, a KGB element number and then a weight, into a standard module; an
 * abandoned or unusable answer leaves by exception, so no partial module is returned.
 */
#include "io/interactive_standardrep.h"

#include <iostream>

#include "io/interactive.h"
#include "io/prettyprint.h"
#include "structure/rootdata.h"
#include "utilities/error.h"

namespace vorel {
namespace interactive {

matrix::Vector<int> get_doubled_weight(const rootdata::RootDatum& rd) {
  std::cout << "2rho = ";
  prettyprint::printVector(std::cout, rd.twoRho(), 2) << std::endl;
  matrix::Vector<int> lambda = get_weight(sr_input(), "Give lambda-rho: ", rd.rank());
  const int limit = standardrepk::weight_limit;
  for (std::size_t i = 0; i < lambda.size(); ++i)
    if (lambda[i] > limit || lambda[i] < -limit) {
      std::cout << "sorry, the entries of lambda-rho must lie between " << -limit << " and "
                << limit << std::endl;
      throw error::InputError();
    }
  // Holds 2 lambda, so entries stay integers even when rho has halves: lambda-rho = (1,0) with
  // 2rho = (2,2) gives (4,2).
  lambda *= 2;
  lambda += rd.twoRho();
  return lambda;
}

standardrepk::StandardRepK get_standardrep(const standardrepk::KhatContext& khc) {
  const unsigned long x = get_bounded_int(sr_input(), "Choose KGB element: ", khc.kgb().size());
  // Reads a new line into the same buffer, so anything typed after the element number is dropped.
  const matrix::Vector<int> lambda = get_doubled_weight(khc.rootDatum());
  return khc.std_rep(lambda, khc.kgb().titsElt(x));
}

}  // namespace interactive
}  // namespace vorel
