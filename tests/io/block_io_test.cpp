// Block listings of the block of SL(2,R) (two discrete series i1 below the
// principal series r1) and of an empty block; the descent status codes.

#include "io/block_io.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../support/block_examples.h"
#include "../support/groups.h"
#include "gkmod/blocks.h"

namespace vorel {
namespace {

typedef descents::DescentStatus DS;

class BlockListing : public ::testing::Test {
 protected:
  // G must stay declared before block: the initializer of block calls data(), which dereferences
  // G, and the data keeps a pointer into the group.
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G = testsupport::group("A1", "s");
  blocks::Block block{data()};

  blocks::BlockData data() const {
    blocks::BlockData d = examples::sl2SplitBlock();
    d.twistedWeylGroup = &G->twistedWeylGroup();
    // Elements 0 and 1 lie on Cartan 0 with the identity as involution, element 2 on Cartan 1 with
    // the simple reflection; the listings show these as "e" and "1".
    d.cartan = {0, 0, 1};
    d.involution = {weyl::WeylElt(), weyl::WeylElt(), G->weylGroup().generator(0)};
    return d;
  }
};

TEST_F(BlockListing, FullListings) {
  std::ostringstream out;
  block_io::printBlock(out, block);
  EXPECT_EQ(out.str(),
            "0(0,1):  0  0  [i1]  1   (2,*)   e\n"
            "1(1,1):  0  0  [i1]  0   (2,*)   e\n"
            "2(2,0):  1  1  [r1]  2   (0,1)   1\n");
  std::ostringstream d;
  block_io::printBlockD(d, block);
  // Only the last column differs from printBlock: the identity leaves it empty, and the reflection
  // reads "1^".
  EXPECT_EQ(d.str(),
            "0(0,1):  0  0  [i1]  1   (2,*)   \n"
            "1(1,1):  0  0  [i1]  0   (2,*)   \n"
            "2(2,0):  1  1  [r1]  2   (0,1)   1^\n");
}

TEST_F(BlockListing, UnitaryListingKeepsElementsDescendingOnTheirSupport) {
  std::ostringstream out;
  block_io::printBlockU(out, block);
  EXPECT_EQ(out.str(),
            "0(0,1):  0  0  [i1]  [* ]  \n"
            "1(1,1):  0  0  [i1]  [* ]  \n"
            "2(2,0):  1  1  [r1]  [r1]  1^\n");

  // Status i2 is not a descent, so element 2 no longer descends on its support and its line must
  // vanish. Elements 0 and 1 have empty support, shown as "* ", and meet the condition trivially.
  blocks::BlockData ascending = data();  // the r1 element turned into i2
  ascending.status[2].set(0, DS::ImaginaryTypeII);
  std::ostringstream skipped;
  block_io::printBlockU(skipped, blocks::Block(ascending));
  EXPECT_EQ(skipped.str().find("2(2,0)"), std::string::npos);
}

TEST(BlockListings, EmptyBlockAndDescentCodes) {
  blocks::BlockData none;
  const blocks::Block empty(none);
  std::ostringstream out;
  block_io::printBlock(out, empty);
  block_io::printBlockD(out, empty);
  block_io::printBlockU(out, empty);
  EXPECT_EQ(out.str(), "");

  DS status;
  // Generator s gets the status with value s, so one line shows the codes in order of value.
  for (std::size_t s = 0; s < 8; ++s)
    status.set(s, static_cast<DS::Value>(s));
  std::ostringstream codes;
  // 0xF5 is 11110101 in binary: bits 1 and 3 are clear, so those two places print "* " instead of
  // their code.
  block_io::printDescent(codes, status, 8, bitset::BitSet<16>(0xF5));
  EXPECT_EQ(codes.str(), "[C+,* ,i1,* ,ic,C-,r2,r1]");
  std::ostringstream rank0;
  block_io::printDescent(rank0, status, 0, bitset::BitSet<16>());
  EXPECT_EQ(rank0.str(), "[]");
}

}  // namespace
}  // namespace vorel
