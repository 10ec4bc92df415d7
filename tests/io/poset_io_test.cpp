// The triangle of a partial order.

#include "io/poset_io.h"

#include <gtest/gtest.h>

#include <sstream>

#include "utilities/poset.h"

namespace vorel {
namespace {

// Row i runs from column i to the last element, with a star where i lies below or equals the
// column. In the diamond 1 and 2 are incomparable, hence the dot in "*.*".
TEST(PosetTriangle, DiamondAndChainAndEmpty) {
  std::ostringstream diamond;
  poset_io::printPoset(diamond, poset::Poset(poset::HasseDiagram{{}, {0}, {0}, {1, 2}}));
  EXPECT_EQ(diamond.str(), "****\n*.*\n**\n*\n");
  std::ostringstream antichain;
  poset_io::printPoset(antichain, poset::Poset(3));
  EXPECT_EQ(antichain.str(), "*..\n*.\n*\n");
  std::ostringstream empty;
  poset_io::printPoset(empty, poset::Poset(0));
  EXPECT_EQ(empty.str(), "");
}

}  // namespace
}  // namespace vorel
