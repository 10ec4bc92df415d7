// KGB and Bruhat order listings: exact lines of SU(2,2) (21 elements, so
// two-digit columns) and of the compact form SU(4), in the plain and the
// extended forms, and the order listing of a single element.

#include "io/kgb_io.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../support/groups.h"
#include "gkmod/bruhat.h"
#include "gkmod/kgb.h"
#include "structure/realredgp.h"

namespace vorel {
namespace {

std::string line(const std::string& text, std::size_t n) {
  std::istringstream in(text);
  std::string result;
  for (std::size_t i = 0; i <= n; ++i)
    std::getline(in, result);
  return result;
}

class KGBListing : public ::testing::Test {
 protected:
  // A3 with inner class "c": internal real form 0 is SU(2,2), the last one
  // the compact SU(4)
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G = testsupport::group("A3", "c");
  realredgp::RealReductiveGroup su22{*G, 0};
  realredgp::RealReductiveGroup su4{*G, G->numRealForms() - 1};
  kgb::KGB kgb{su22, bitmap::BitMap(G->numCartanClasses())};
};

TEST_F(KGBListing, PlainListing) {
  std::ostringstream out;
  kgb_io::printKGB(out, kgb);
  ASSERT_EQ(kgb.size(), 21u);
  EXPECT_EQ(line(out.str(), 0), " 0:  0  0  [n,n,n]    1   2   3    10   8   6  e");
  EXPECT_EQ(line(out.str(), 20), "20:  4  2  [C,r,C]   17  20  17     *   *   *  1,2,1,3,2,1");
  EXPECT_EQ(line(out.str(), 21), "");

  const kgb::KGB compact(su4, bitmap::BitMap(G->numCartanClasses()));
  std::ostringstream one;
  kgb_io::printKGB(one, compact);
  EXPECT_EQ(one.str(), "0:  0  0  [c,c,c]   0  0  0    *  *  *  e\n");
}

TEST_F(KGBListing, ExtendedListings) {
  std::ostringstream out;
  kgb_io::var_print_KGB(out, *G, kgb);
  EXPECT_EQ(line(out.str(), 0), "Base grading: [111].");
  EXPECT_EQ(line(out.str(), 1), " 0:  0  [n,n,n]    1   2   3    10   8   6  (0,0,0)#0  e");
  // the marker only for the canonical involution of the class
  EXPECT_EQ(line(out.str(), 7), " 6:  1  [n,C,r]    7  13   6    12   *   *  (0,0,0) 1  3");

  // the widths of the whole set, the numbers of the list, no marker
  std::ostringstream sub;
  kgb_io::print_sub_KGB(sub, kgb, {20, 3});
  EXPECT_EQ(sub.str(),
            "Base grading: [111].\n"
            "20:  4  [C,r,C]   17  20  17     *   *   *  (0,0,0) 2  1,2,1,3,2,1\n"
            " 3:  0  [n,c,n]    4   3   0    11   *   6  (0,0,1) 0  e\n");
}

TEST(BruhatListing, OrdersOfOneAndOfFourElements) {
  std::ostringstream one;
  kgb_io::printBruhatOrder(one, bruhat::BruhatOrder(bruhat::Hasse{{}}));
  EXPECT_EQ(one.str(), "0:\nNumber of comparable pairs = 1\n");
  std::ostringstream diamond;
  kgb_io::printBruhatOrder(diamond, bruhat::BruhatOrder(bruhat::Hasse{{}, {0}, {0}, {1, 2}}));
  EXPECT_EQ(diamond.str(), "0:\n1: 0\n2: 0\n3: 1,2\nNumber of comparable pairs = 9\n");
}

}  // namespace
}  // namespace vorel
