#include "io/interactive_standardrep.h"

#include <iostream>

#include "io/interactive.h"
#include "io/prettyprint.h"
#include "structure/rootdata.h"

namespace vorel {
namespace interactive {

standardrepk::StandardRepK get_standardrep(const standardrepk::KhatContext& khc) {
  const rootdata::RootDatum& rd = khc.rootDatum();
  const unsigned long x = get_bounded_int(sr_input(), "Choose KGB element: ", khc.kgb().size());
  std::cout << "2rho = ";
  prettyprint::printVector(std::cout, rd.twoRho(), 2) << std::endl;
  matrix::Vector<int> lambda = get_weight(sr_input(), "Give lambda-rho: ", rd.rank());
  lambda *= 2;
  lambda += rd.twoRho();
  return khc.std_rep(lambda, khc.kgb().titsElt(x));
}

}  // namespace interactive
}  // namespace vorel
