// The KLV computation, checked against the Kazhdan-Lusztig polynomials of
// Weyl groups computed here by the textbook recursion, against the
// polynomials of the rank-one blocks worked out by hand and their products,
// and by the inversion formula between a block and its dual block, on those
// and on the blocks of real groups of rank at most 4 built from KGB sets.

#include "gkmod/kl.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <tuple>

#include "../support/groups.h"
#include "../support/failing_new.h"
#include "../support/block_examples.h"
#include "gkmod/blocks.h"
#include "gkmod/klhelper.h"
#include "gkmod/klsupport.h"
#include "structure/complexredgp.h"
#include "structure/weyl.h"
#include "utilities/error.h"
#include "utilities/tags.h"

namespace vorel {
namespace {

using blocks::Block;
using blocks::BlockIndex;
using examples::DS;
using examples::IntPol;
using kl::KLContext;
using klsupport::KLSupport;

// A block with its support and filled context.
using examples::Computed;

// Every stored polynomial is distinct, the store starts with 0 and 1, and
// every polynomial but these two stands in some row (the file readers bound
// the polynomial count by the row entries).
void expectStoreSound(const KLContext& klc) {
  const kl::KLStore& store = klc.polStore();
  ASSERT_GE(store.size(), 2u);
  EXPECT_TRUE(store[0].isZero());
  EXPECT_EQ(store[1], kl::One);
  for (std::size_t i = 0; i < store.size(); ++i)
    for (std::size_t j = i + 1; j < store.size(); ++j)
      EXPECT_NE(store[i], store[j]);
  for (BlockIndex y = 0; y < klc.size(); ++y) {
    ASSERT_EQ(klc.primitiveRow(y).size(), klc.klRow(y).size());
    ASSERT_FALSE(klc.primitiveRow(y).empty());
    EXPECT_EQ(klc.primitiveRow(y).back(), y);
    for (kl::KLIndex i : klc.klRow(y))
      EXPECT_NE(i, klc.zeroIndex());
  }
  std::vector<bool> listed(store.size(), false);
  listed[klc.zeroIndex()] = listed[1] = true;  // 1 is in no row of an empty block
  for (BlockIndex y = 0; y < klc.size(); ++y)
    for (kl::KLIndex i : klc.klRow(y))
      listed[i] = true;
  EXPECT_EQ(std::count(listed.begin(), listed.end(), false), 0);
}

// The order in which the rows of b are written when no thicket is needed:
// the x-packets in increasing order, in each first its elements with a C- or
// r1 descent, increasing, then those reached from done elements through r2
// cross actions, the last done first.
std::vector<BlockIndex> rowOrder(const Block& b) {
  std::vector<BlockIndex> order;
  std::vector<bool> done(b.size(), false);
  for (BlockIndex y = 0; y < b.size(); ++y) {
    if (done[y])
      continue;
    if (b.length(y) == b.length(0)) {
      order.push_back(y);
      done[y] = true;
      continue;
    }
    std::vector<BlockIndex> stack;
    for (BlockIndex z = b.firstOfX(b.x(y)); z < b.firstOfX(b.x(y) + 1); ++z)
      if (b.firstStrictGoodDescent(z) < b.rank()) {
        order.push_back(z);
        done[z] = true;
        stack.push_back(z);
      }
    while (!stack.empty()) {
      const BlockIndex z = stack.back();
      stack.pop_back();
      for (std::size_t s = 0; s < b.rank(); ++s) {
        const BlockIndex z1 = b.cross(s, z);
        if (b.descentValue(s, z) == DS::RealTypeII && !done[z1]) {
          order.push_back(z1);
          done[z1] = true;
          stack.push_back(z1);
        }
      }
    }
  }
  return order;
}

// Without thickets, the polynomials enter the store as they are first met
// when the rows are taken in the order they are written, each from its
// largest x down; those numbers are the ones the binary files carry.
void expectStoreOrder(const KLContext& klc) {
  std::vector<kl::KLPol> expected(1, kl::Zero);
  expected.push_back(kl::One);
  for (BlockIndex y : rowOrder(klc.block())) {
    const kl::KLRow& row = klc.klRow(y);
    for (std::size_t i = row.size(); i-- > 0;) {
      const kl::KLPol& p = klc.polStore()[row[i]];
      if (std::find(expected.begin(), expected.end(), p) == expected.end())
        expected.push_back(p);
    }
  }
  ASSERT_EQ(klc.polStore().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(klc.polStore()[i], expected[i]) << "polynomial " << i;
}

// mu(x, y) from the polynomials: the coefficient of degree
// (l(y) - l(x) - 1) / 2 of P(x, y).
long long muFromPol(const KLContext& klc, BlockIndex x, BlockIndex y) {
  const Block& b = klc.block();
  if (b.length(y) <= b.length(x) || (b.length(y) - b.length(x)) % 2 == 0)
    return 0;
  const std::size_t d = (b.length(y) - b.length(x) - 1) / 2;
  const kl::KLPol& p = klc.klPol(x, y);
  return p.size() == d + 1 ? p[d] : 0;
}

struct WeylCase {
  char type;
  std::size_t rank;
  bool withInversion;
};

class WeylBlockTest : public ::testing::TestWithParam<WeylCase> {};

TEST_P(WeylBlockTest, PolynomialsAreTheKazhdanLusztigPolynomials) {
  const WeylCase c = GetParam();
  const weyl::WeylGroup W(examples::cartanMatrix(c.type, c.rank));
  const std::vector<weyl::WeylElt> elements = examples::weylElements(W);
  const std::vector<std::vector<IntPol> > P = examples::classicalKL(W, elements);
  Computed computed(examples::weylBlock(W, elements));
  const KLContext& klc = *computed.context;
  ASSERT_EQ(klc.size(), elements.size());
  expectStoreSound(klc);
  expectStoreOrder(klc);

  for (BlockIndex y = 0; y < klc.size(); ++y)
    for (BlockIndex x = 0; x < klc.size(); ++x) {
      ASSERT_EQ(examples::toIntPol(klc.klPol(x, y)), P[x][y]) << "x=" << x << " y=" << y;
      ASSERT_EQ(klc.mu(x, y), muFromPol(klc, x, y)) << "x=" << x << " y=" << y;
    }

  if (c.withInversion) {
    std::vector<BlockIndex> D;
    Computed dual(examples::dualBlock(*computed.block, D));
    EXPECT_EQ(examples::inversionFailure(klc, *dual.context, D), "");
  }
}

INSTANTIATE_TEST_SUITE_P(Types, WeylBlockTest,
                         ::testing::Values(WeylCase{'A', 1, true}, WeylCase{'A', 2, true},
                                           WeylCase{'G', 2, true}, WeylCase{'A', 3, true},
                                           WeylCase{'B', 3, false}, WeylCase{'A', 4, false},
                                           WeylCase{'D', 4, false}, WeylCase{'B', 4, false}));

TEST(RankOneBlocks, PolynomialsWorkedOutByHand) {
  Computed sl2(examples::sl2SplitBlock());
  const KLContext& a = *sl2.context;
  // every nonzero polynomial is 1: P(0,2) = P(1,2) = 1, P(0,1) = 0
  EXPECT_EQ(a.polStore().size(), 2u);
  EXPECT_EQ(a.klPol(0, 2), kl::One);
  EXPECT_EQ(a.klPol(1, 2), kl::One);
  EXPECT_TRUE(a.klPol(0, 1).isZero());
  EXPECT_EQ(a.mu(0, 2), 1u);
  EXPECT_EQ(a.mu(1, 2), 1u);

  Computed pgl2(examples::pgl2SplitBlock());
  const KLContext& b = *pgl2.context;
  EXPECT_EQ(b.polStore().size(), 2u);
  EXPECT_EQ(b.klPol(0, 1), kl::One);
  EXPECT_EQ(b.klPol(0, 2), kl::One);
  EXPECT_TRUE(b.klPol(1, 2).isZero());
  EXPECT_EQ(b.primitiveRow(1), kl::PrimitiveRow({0, 1}));
}

TEST(RankOneBlocks, DualOfSl2IsPgl2) {
  Computed sl2(examples::sl2SplitBlock());
  std::vector<BlockIndex> D;
  const Block dual(examples::dualBlock(*sl2.block, D));
  const Block pgl2(examples::pgl2SplitBlock());
  ASSERT_EQ(dual.size(), 3u);
  for (BlockIndex z = 0; z < 3; ++z) {
    EXPECT_EQ(dual.descentValue(0, z), pgl2.descentValue(0, z));
    EXPECT_EQ(dual.length(z), pgl2.length(z));
  }
}

// Products of rank-one blocks: P((a,b),(a',b')) = P(a,a') P(b,b'); the
// products of PGL(2,R) blocks have thickets (r2 everywhere, no direct
// recursion), those with SL(2,R) packet completions.
TEST(ProductBlocks, PolynomialsMultiply) {
  std::vector<blocks::BlockData> factors = {examples::sl2SplitBlock(), examples::pgl2SplitBlock(),
                                            examples::singleBlock(DS::ImaginaryCompact, 0),
                                            examples::singleBlock(DS::RealNonparity, 1)};
  const std::vector<std::vector<int> > products = {{1, 1}, {1, 1, 1}, {0, 1}, {1, 0, 1},
                                                    {0, 0, 1}, {2, 1, 1}, {1, 3, 0}, {1, 1, 1, 1}};
  for (const std::vector<int>& list : products) {
    // the product of the first k factors, with the polynomials expected
    Computed first(factors[list[0]]);
    std::unique_ptr<Computed> current;
    std::vector<std::vector<IntPol> > expected(first.block->size(),
                                               std::vector<IntPol>(first.block->size()));
    for (BlockIndex x = 0; x < first.block->size(); ++x)
      for (BlockIndex y = 0; y < first.block->size(); ++y)
        expected[x][y] = examples::toIntPol(first.context->klPol(x, y));
    const Block* soFar = first.block.get();
    for (std::size_t k = 1; k < list.size(); ++k) {
      Computed factor(factors[list[k]]);
      std::vector<BlockIndex> number;
      blocks::BlockData data = examples::productBlock(*soFar, *factor.block, number);
      const std::size_t nA = soFar->size(), nB = factor.block->size();
      std::vector<std::vector<IntPol> > next(nA * nB, std::vector<IntPol>(nA * nB));
      for (BlockIndex a = 0; a < nA; ++a)
        for (BlockIndex b = 0; b < nB; ++b)
          for (BlockIndex a1 = 0; a1 < nA; ++a1)
            for (BlockIndex b1 = 0; b1 < nB; ++b1)
              next[number[a * nB + b]][number[a1 * nB + b1]] = examples::product(
                  expected[a][a1], examples::toIntPol(factor.context->klPol(b, b1)));
      current.reset(new Computed(std::move(data)));
      expected.swap(next);
      soFar = current->block.get();
    }
    const KLContext& klc = *current->context;
    expectStoreSound(klc);
    for (BlockIndex x = 0; x < klc.size(); ++x)
      for (BlockIndex y = 0; y < klc.size(); ++y) {
        ASSERT_EQ(examples::toIntPol(klc.klPol(x, y)), expected[x][y])
            << "product " << ::testing::PrintToString(list) << " x=" << x << " y=" << y;
        ASSERT_EQ(klc.mu(x, y), muFromPol(klc, x, y));
      }

    std::vector<BlockIndex> D;
    Computed dual(examples::dualBlock(*current->block, D));
    EXPECT_EQ(examples::inversionFailure(klc, *dual.context, D), "")
        << ::testing::PrintToString(list);
  }
}

TEST(ProductBlocks, ThicketOfFourElements) {
  // PGL(2,R) x PGL(2,R): the four elements of length 2 form one thicket;
  // each has P(x, y) = 1 for x the element of length 0 and the two of
  // length 1 below it, and 0 for the other two of length 1.
  Computed pgl2(examples::pgl2SplitBlock());
  std::vector<BlockIndex> number;
  Computed square(examples::productBlock(*pgl2.block, *pgl2.block, number));
  const KLContext& klc = *square.context;
  const Block& b = *square.block;
  ASSERT_EQ(b.size(), 9u);
  for (BlockIndex y = 5; y < 9; ++y) {
    ASSERT_EQ(b.length(y), 2u);
    EXPECT_EQ(b.firstStrictGoodDescent(y), b.rank());
    EXPECT_EQ(klc.klPol(0, y), kl::One);
    std::size_t below = 0;
    for (BlockIndex x = 1; x < 5; ++x)
      below += klc.klPol(x, y) == kl::One ? 1 : 0;
    EXPECT_EQ(below, 2u);
  }
}

TEST(KLContext, BlockOfOneLength) {
  // all elements of length 1: rows (y), KL rows (1), mu rows empty
  Computed c(examples::singleBlock(DS::RealNonparity, 1));
  const KLContext& klc = *c.context;
  ASSERT_EQ(klc.size(), 1u);
  EXPECT_EQ(klc.primitiveRow(0), kl::PrimitiveRow({0}));
  EXPECT_EQ(klc.klRow(0), kl::KLRow({1}));
  EXPECT_TRUE(klc.muRow(0).first.empty());
  EXPECT_EQ(klc.primMap(0).size(), 1u);
}

TEST(KLContext, EmptyBlockGivesEmptyTables) {
  blocks::BlockData data;
  data.rank = 2;
  data.xsize = 3;  // KGB elements without partners
  data.cross.assign(2, {});
  data.cayley.assign(2, {});
  Computed c(std::move(data));
  EXPECT_TRUE(c.context->isFilled());
  EXPECT_EQ(c.context->size(), 0u);
  EXPECT_EQ(c.context->polStore().size(), 2u);
  EXPECT_TRUE(c.support->lengthTable().empty());
  EXPECT_EQ(c.block->firstOfX(0), 0u);
  EXPECT_EQ(c.block->firstOfX(3), 0u);
}

TEST(KLContext, LookupsOutsideTheRows) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 2));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  const KLContext& klc = *c.context;
  for (BlockIndex y = 0; y < klc.size(); ++y) {
    EXPECT_EQ(klc.klPol(y, y), kl::One);
    for (BlockIndex x = y + 1; x < klc.size(); ++x)
      EXPECT_TRUE(klc.klPol(x, y).isZero());
  }
  // x reduced through an rn ascent in D(y) gives zero: element 0 is rn and
  // element 1 ic at the one root
  blocks::BlockData data;
  data.rank = 1;
  data.xsize = data.ysize = 2;
  data.x = {0, 1};
  data.y = {0, 1};
  data.length = {0, 1};
  data.status.resize(2);
  data.status[0].set(0, DS::RealNonparity);
  data.status[1].set(0, DS::ImaginaryCompact);
  data.cross = {{0, 1}};
  data.cayley = {{blocks::BlockIndexPair(blocks::UndefBlock, blocks::UndefBlock),
                  blocks::BlockIndexPair(blocks::UndefBlock, blocks::UndefBlock)}};
  Computed rn(std::move(data));
  EXPECT_EQ(rn.support->primitivize(0, rn.support->descentSet(1)), blocks::UndefBlock);
  EXPECT_TRUE(rn.context->klPol(0, 1).isZero());
  EXPECT_EQ(rn.context->primitiveRow(1), kl::PrimitiveRow({1}));
}

TEST(KLContext, FillTwiceComputesOnce) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 2));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  const kl::KLStore store = c.context->polStore();
  c.context->fill();
  EXPECT_EQ(c.context->polStore(), store);
  EXPECT_EQ(c.context->size(), 6u);
}

TEST(KLContext, PrimMapMarksTheNonzeroEntries) {
  const weyl::WeylGroup W(examples::cartanMatrix('B', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  const KLContext& klc = *c.context;
  for (BlockIndex y = 0; y < klc.size(); ++y) {
    kl::PrimitiveRow list;
    klc.makePrimitiveRow(list, y);
    const bitmap::BitMap m = klc.primMap(y);
    ASSERT_EQ(m.capacity(), list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(m.isMember(i), !klc.klPol(list[i], y).isZero());
  }
}

// Polynomials of every size from 0 to 40 coefficients, enough of them to
// fill several chunks (whose ends a polynomial does not fit in): each comes
// back as it went in, by number, in place and as a copy.
TEST(KLStore, PolynomialsComeBackByNumber) {
  std::vector<kl::KLPol> added;
  kl::KLStore store;
  std::size_t coefficients = 0;
  for (std::uint32_t i = 0; coefficients < 3 * (std::size_t(1) << kl::KLStore::ChunkBits); ++i) {
    std::vector<std::uint32_t> c(i % 41);
    for (std::size_t k = 0; k < c.size(); ++k)
      c[k] = i * 7 + static_cast<std::uint32_t>(k);
    if (!c.empty())
      c.back() = i + 1;  // nonzero top
    added.push_back(kl::KLPol(c));
    store.push_back(kl::KLPolRef(added.back()));
    coefficients += c.size();
  }
  ASSERT_EQ(store.size(), added.size());
  EXPECT_EQ(store.coefficientCount(), coefficients);
  for (kl::KLIndex i = 0; i < store.size(); ++i) {
    const kl::KLPolRef r = store.ref(i);
    ASSERT_EQ(store[i], added[i]) << "polynomial " << i;
    ASSERT_TRUE(r == kl::KLPolRef(added[i]));
    EXPECT_EQ(r.pol(), added[i]);
  }
  const std::vector<kl::KLPol> copy(store.begin(), store.end());
  EXPECT_EQ(copy, added);
  std::size_t i = 0;
  for (const kl::KLPol& p : store)
    EXPECT_EQ(p, added[i++]);
  EXPECT_EQ(i, added.size());

  kl::KLStore other;
  EXPECT_FALSE(store == other);
  for (const kl::KLPol& p : added)
    other.push_back(kl::KLPolRef(p));
  EXPECT_TRUE(store == other);
  other.swap(store);
  EXPECT_EQ(store.size(), added.size());
}

TEST(KLHelpers, FirstAndGoodAscent) {
  // dy: descents at 1 (C-), 2 (r2), 3 (ic); dx: 1 i2, 2 C+, 3 ic
  DS dx, dy;
  dy.set(1, DS::ComplexDescent);
  dy.set(2, DS::RealTypeII);
  dy.set(3, DS::ImaginaryCompact);
  dx.set(1, DS::ImaginaryTypeII);
  dx.set(2, DS::ComplexAscent);
  dx.set(3, DS::ImaginaryCompact);
  EXPECT_EQ(kl::helper::firstAscent(dx, dy, 4), 1u);
  EXPECT_EQ(kl::helper::goodAscent(dx, dy, 4), 2u);  // i2 is no good ascent
  EXPECT_EQ(kl::helper::firstAscent(dy, dy, 4), 4u);
  EXPECT_EQ(kl::helper::goodAscent(dx, dy, 2), 2u);  // none below the rank
}

// A block made up so that the r1 recursion gives q - 1: element 2 has the
// r1 descent with inverse Cayley transforms (1, 1), element 1 is r1 with
// (0, 0), element 0 is rn.
blocks::BlockData negativeBlock() {
  blocks::BlockData d;
  d.rank = 1;
  d.xsize = d.ysize = 3;
  d.x = {0, 1, 2};
  d.y = {0, 1, 2};
  d.length = {0, 1, 2};
  d.status.resize(3);
  d.status[0].set(0, DS::RealNonparity);
  d.status[1].set(0, DS::RealTypeI);
  d.status[2].set(0, DS::RealTypeI);
  d.cross = {{0, 1, 2}};
  d.cayley = {{blocks::BlockIndexPair(blocks::UndefBlock, blocks::UndefBlock),
               blocks::BlockIndexPair(0, 0), blocks::BlockIndexPair(1, 1)}};
  return d;
}

TEST(KLContextDeathTest, NegativeCoefficientIsReported) {
  EXPECT_EXIT(Computed c(negativeBlock()), [](int status) { return WIFEXITED(status); },
              "error: negative coefficient in k-l construction\nline #1544 in kl\n"
              "x = 1; y = 2");
}

TEST(KLContext, MemoryFullLeavesTheContextUnfilled) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 3));
  Block b(examples::weylBlock(W, examples::weylElements(W)));
  KLSupport kls(b);
  kls.fill();
  long needed = 0;
  {
    KLContext trial(kls);
    const long before = allocationCount;
    trial.fill();
    needed = allocationCount - before;
  }
  ASSERT_GT(needed, 100);
  KLContext klc(kls);
  bool thrown = false;
  ::testing::internal::CaptureStderr();
  allocationsBeforeFailure = needed / 2;
  try {
    klc.fill();
  } catch (error::MemoryOverflow&) {
    thrown = true;
  }
  allocationsBeforeFailure = -1;
  const std::string err = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(thrown);
  EXPECT_EQ(err, "\n memory full, KL computation abondoned.\n");
  EXPECT_FALSE(klc.isFilled());
  EXPECT_EQ(klc.size(), 0u);
  EXPECT_EQ(klc.polStore().size(), 2u);
  klc.fill();
  EXPECT_TRUE(klc.isFilled());
  EXPECT_EQ(klc.size(), 24u);
}

// The number of elements whose rows come from thickets: the components of
// the r2 cross actions in an x-packet of more than one element, none with a
// C- or r1 descent.
std::size_t thicketElements(const Block& b) {
  std::size_t count = 0;
  for (std::size_t x = 0; x < b.xsize(); ++x) {
    const BlockIndex first = b.firstOfX(x), last = b.firstOfX(x + 1);
    std::vector<bool> seen(last - first, false);
    for (BlockIndex z = first; z < last; ++z) {
      if (seen[z - first])
        continue;
      seen[z - first] = true;
      std::vector<BlockIndex> stack(1, z);
      std::size_t members = 0;
      bool direct = false;
      while (!stack.empty()) {
        const BlockIndex u = stack.back();
        stack.pop_back();
        ++members;
        direct = direct || b.firstStrictGoodDescent(u) < b.rank();
        for (std::size_t s = 0; s < b.rank(); ++s)
          if (b.descentValue(s, u) == DS::RealTypeII && !seen[b.cross(s, u) - first]) {
            seen[b.cross(s, u) - first] = true;
            stack.push_back(b.cross(s, u));
          }
      }
      if (!direct && members > 1)
        count += members;
    }
  }
  return count;
}

using testsupport::GroupCase;

TEST(RealBlocks, InversionFormulaWithTheDualBlock) {
  const GroupCase cases[] = {
      {"A1", "s", testsupport::SimplyConnected}, {"A2", "s", testsupport::SimplyConnected},
      {"B2", "s", testsupport::SimplyConnected}, {"G2", "s", testsupport::SimplyConnected},
      {"A3", "s", testsupport::Adjoint},         {"A3", "c", testsupport::SimplyConnected},
      {"B3", "s", testsupport::SimplyConnected}, {"C3", "s", testsupport::Adjoint},
      {"A4", "s", testsupport::SimplyConnected}, {"B4", "s", testsupport::SimplyConnected},
      {"C4", "s", testsupport::SimplyConnected}, {"D4", "s", testsupport::SimplyConnected},
      {"D4", "u", testsupport::Adjoint},         {"F4", "s", testsupport::SimplyConnected},
      {"A2.A2", "C", testsupport::SimplyConnected}, {"B2.T1", "sc", testsupport::SimplyConnected},
  };
  std::size_t thickets = 0, ordered = 0;
  for (const GroupCase& c : cases) {
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    complexredgp::ComplexReductiveGroup dG(*G, tags::DualTag());
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        const std::string name = std::string(c.type) + " " + c.innerClass + " " +
                                 std::to_string(rf) + "," + std::to_string(drf);
        Block b(*G, rf, drf, true);
        Block db(dG, drf, rf, true);
        const std::size_t inThickets = thicketElements(b);
        thickets += inThickets;
        KLSupport kls(b), dkls(db);
        KLContext klc(kls), dklc(dkls);
        klc.fill();
        dklc.fill();
        expectStoreSound(klc);
        if (inThickets == 0) {
          expectStoreOrder(klc);
          ++ordered;
        }
        EXPECT_EQ(examples::inversionFailure(klc, dklc, blocks::dual_map(b, db)), "") << name;
        for (BlockIndex y = 0; y < klc.size(); ++y)
          for (BlockIndex x = 0; x < klc.size(); ++x)
            ASSERT_EQ(klc.mu(x, y), muFromPol(klc, x, y)) << name;
      }
  }
  EXPECT_GE(thickets, 50u);
  EXPECT_GE(ordered, 40u);
}

// Stopping at the length of y changes no lookup: whenever the search for a
// primitive element stops, the full one ends above y (or at UndefBlock).
TEST(RealBlocks, PrimitivizationStoppedAtTheLengthOfY) {
  const GroupCase cases[] = {
      {"B3", "s", testsupport::SimplyConnected}, {"A4", "s", testsupport::SimplyConnected},
      {"G2", "s", testsupport::SimplyConnected},
  };
  std::size_t stopped = 0;
  for (const GroupCase& c : cases) {
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf) {
      Block b(*G, rf, 0, true);
      KLSupport kls(b);
      kls.fill();
      for (BlockIndex y = 0; y < b.size(); ++y)
        for (BlockIndex x = 0; x < b.size(); ++x) {
          const BlockIndex full = kls.primitivize(x, kls.descentSet(y));
          const BlockIndex cut = kl::helper::primitiveBelow(kls, x, y);
          if (cut == blocks::UndefBlock && full != blocks::UndefBlock) {
            ++stopped;
            ASSERT_GT(full, y) << c.type << " x=" << x << " y=" << y;
          } else {
            ASSERT_EQ(cut, full) << c.type << " x=" << x << " y=" << y;
          }
        }
    }
  }
  EXPECT_GT(stopped, 100u);
}

// mu(x, y) for l(x) = l(y) - 1 found without polynomials, by a search
// through the r2 cross actions of y, is the mu of the rows.
TEST(RealBlocks, MuOfLengthOneWithoutPolynomials) {
  const GroupCase cases[] = {
      {"A3", "s", testsupport::Adjoint}, {"B3", "s", testsupport::SimplyConnected},
      {"C3", "s", testsupport::Adjoint}, {"A4", "s", testsupport::SimplyConnected},
      {"D4", "s", testsupport::SimplyConnected}, {"G2", "s", testsupport::SimplyConnected},
      {"B4", "s", testsupport::SimplyConnected}, {"C4", "s", testsupport::SimplyConnected},
  };
  std::size_t searched = 0, nonzero = 0;
  for (const GroupCase& c : cases) {
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        Block b(*G, rf, drf, true);
        KLSupport kls(b);
        KLContext klc(kls);
        klc.fill();
        const kl::helper::Helper h(klc);
        for (BlockIndex y = 0; y < b.size(); ++y) {
          const std::size_t l = b.length(y);
          if (l == b.length(0))
            continue;
          for (BlockIndex x = kls.lengthLess(l - 1); x < kls.lengthLess(l); ++x) {
            ASSERT_EQ(h.type2Mu(x, y), klc.mu(x, y))
                << c.type << " " << rf << "," << drf << " x=" << x << " y=" << y;
            if (b.firstStrictGoodDescent(y) == b.rank() &&
                kls.descentSet(x).contains(kls.descentSet(y)))
              ++searched;
            nonzero += klc.mu(x, y) != 0;
          }
        }
      }
  }
  EXPECT_GE(searched, 300u);
  EXPECT_GE(nonzero, 3000u);
}

// The recursion through any C- or r1 descent of y gives y's row (the fill
// takes the one with the cheapest mu correction, not always the least).
TEST(RealBlocks, EveryDirectDescentGivesTheRow) {
  const GroupCase cases[] = {
      {"B3", "s", testsupport::SimplyConnected}, {"C3", "s", testsupport::Adjoint},
      {"A4", "s", testsupport::SimplyConnected}, {"D4", "s", testsupport::SimplyConnected},
      {"G2", "s", testsupport::SimplyConnected}, {"B4", "s", testsupport::SimplyConnected},
      {"C4", "s", testsupport::SimplyConnected},
  };
  std::size_t rows = 0, moved = 0;
  for (const GroupCase& c : cases) {
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G =
        testsupport::group(c.type, c.innerClass, c.lattice);
    for (std::size_t rf = 0; rf < G->numRealForms(); ++rf)
      for (std::size_t drf = 0; drf < G->numDualRealForms(); ++drf) {
        Block b(*G, rf, drf, true);
        KLSupport kls(b);
        KLContext klc(kls);
        klc.fill();
        kl::helper::Helper h(klc);
        for (BlockIndex y = 0; y < b.size(); ++y) {
          const std::size_t chosen = h.directDescent(y);
          if (b.firstStrictGoodDescent(y) == b.rank()) {
            ASSERT_EQ(chosen, b.rank());
            continue;
          }
          ASSERT_LT(chosen, b.rank());
          ASSERT_TRUE(b.descentValue(chosen, y) == DS::ComplexDescent ||
                      b.descentValue(chosen, y) == DS::RealTypeI);
          moved += chosen != b.firstStrictGoodDescent(y);
          kl::PrimitiveRow e;
          klc.makeExtremalRow(e, y);
          for (std::size_t s = 0; s < b.rank(); ++s) {
            if (b.descentValue(s, y) != DS::ComplexDescent &&
                b.descentValue(s, y) != DS::RealTypeI)
              continue;
            kl::helper::PolRow R;
            h.recursionRow(R, e, y, s);
            for (std::size_t j = 0; j < e.size(); ++j)
              ASSERT_TRUE(R[j] == klc.klPolRef(e[j], y))
                  << c.type << " " << rf << "," << drf << " x=" << e[j] << " y=" << y
                  << " s=" << s;
            ++rows;
          }
        }
      }
  }
  EXPECT_GT(rows, 1800u);
  EXPECT_GT(moved, 100u);
}

// The traversal of a thicket from any of its elements reaches every element
// once, the first one first, each other one through an edge from an element
// reached before; the thicket holds the elements joined by r2 cross actions.
TEST(RealBlocks, ThicketTraversal) {
  std::unique_ptr<complexredgp::ComplexReductiveGroup> G = testsupport::group("A4", "s");
  Block b(*G, 0, 0, true);
  KLSupport kls(b);
  KLContext klc(kls);
  klc.fill();
  kl::helper::Helper h(klc);
  std::size_t largest = 0;
  for (BlockIndex y = 0; y < b.size(); ++y) {
    if (b.firstStrictGoodDescent(y) < b.rank())
      continue;
    const kl::helper::Thicket t(h, y);
    largest = std::max(largest, t.size());
    const std::vector<BlockIndex>& elements = t.elements();
    ASSERT_TRUE(std::is_sorted(elements.begin(), elements.end()));
    ASSERT_TRUE(std::binary_search(elements.begin(), elements.end(), y));
    for (std::size_t v = 0; v < t.size(); ++v) {
      EXPECT_EQ(b.x(elements[v]), b.x(y));
      for (const kl::helper::Thicket::Edge& e : t.edges(v)) {
        EXPECT_EQ(e.source, v);
        EXPECT_EQ(b.descentValue(e.s, elements[v]), DS::RealTypeII);
        EXPECT_EQ(elements[e.target], b.cross(e.s, elements[v]));
      }
    }
    for (std::size_t c = 0; c < t.size(); ++c) {
      std::vector<bool> visited(t.size(), false);
      kl::helper::ThicketIterator it(t, c);
      ASSERT_EQ(*it, c);
      visited[c] = true;
      std::size_t count = 1;
      for (++it; it(); ++it) {
        ASSERT_FALSE(visited[*it]);
        EXPECT_EQ(it.edge().target, *it);
        EXPECT_TRUE(visited[it.edge().source]);
        visited[*it] = true;
        ++count;
      }
      EXPECT_EQ(count, t.size());
    }
  }
  EXPECT_GE(largest, 3u);
}

// The block of the complex group of W (type X.X, inner class "C") has the
// Kazhdan-Lusztig polynomials of W: the same polynomials for pairs of the
// same lengths, counted with multiplicity.
TEST(RealBlocks, ComplexGroupsHaveTheKazhdanLusztigPolynomials) {
  const std::pair<const char*, char> cases[] = {{"A2.A2", 'A'}, {"B2.B2", 'B'}, {"G2.G2", 'G'},
                                                {"A3.A3", 'A'}, {"B3.B3", 'B'}};
  for (const auto& c : cases) {
    std::unique_ptr<complexredgp::ComplexReductiveGroup> G = testsupport::group(c.first, "C");
    Block b(*G, 0, 0, true);
    KLSupport kls(b);
    KLContext klc(kls);
    klc.fill();
    const std::size_t rank = c.first[1] - '0';
    const weyl::WeylGroup W(examples::cartanMatrix(c.second, rank));
    const std::vector<weyl::WeylElt> elements = examples::weylElements(W);
    ASSERT_EQ(b.size(), elements.size()) << c.first;
    const std::vector<std::vector<IntPol> > P = examples::classicalKL(W, elements);
    std::multiset<std::tuple<std::size_t, std::size_t, IntPol> > expected, found;
    for (BlockIndex x = 0; x < b.size(); ++x)
      for (BlockIndex y = 0; y < b.size(); ++y) {
        if (!P[x][y].empty())
          expected.insert(std::make_tuple(W.length(elements[x]), W.length(elements[y]), P[x][y]));
        const IntPol p = examples::toIntPol(klc.klPol(x, y));
        if (!p.empty())
          found.insert(std::make_tuple(b.length(x) - b.length(0), b.length(y) - b.length(0), p));
      }
    EXPECT_EQ(found, expected) << c.first;
  }
}

}  // namespace
}  // namespace vorel
