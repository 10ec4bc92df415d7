// The KLV reports, as exact text for the rank-one blocks worked out by
// hand, the list of distinct polynomials of W(A3), and the primitive
// listing when memory runs out; the listing's sort and polynomial text
// against polynomials::compare and prettyprint::printPol.

#include "io/kl_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <cstdint>
#include <new>
#include <random>
#include <sstream>
#include <vector>

#include "../support/block_examples.h"
#include "../support/failing_new.h"
#include "gkmod/blocks.h"
#include "gkmod/kl.h"
#include "gkmod/klsupport.h"
#include "io/prettyprint.h"
#include "utilities/error.h"
#include "utilities/ioutils.h"

namespace vorel {
namespace {

using examples::Computed;

TEST(KLIo, OneElement) {
  Computed c(examples::singleBlock(examples::DS::ImaginaryCompact, 0));
  std::ostringstream out;
  kl_io::printAllKL(out, *c.context, *c.block);
  EXPECT_EQ(out.str(),
            "0: 0: 1\n\n"
            "1 nonzero polynomial, and 0 zero polynomials,\n at 1 Bruhat-comparable pair.\n");
}

TEST(KLIo, Sl2Split) {
  Computed c(examples::sl2SplitBlock());
  std::ostringstream all, primitive, list;
  kl_io::printAllKL(all, *c.context, *c.block);
  EXPECT_EQ(all.str(),
            "0: 0: 1\n\n"
            "1: 1: 1\n\n"
            "2: 0: 1\n"
            "   1: 1\n"
            "   2: 1\n\n"
            "5 nonzero polynomials, and 0 zero polynomials,\n at 5 Bruhat-comparable pairs.\n");
  // the two elements of length 0 are i1 for the descent of 2: not primitive
  kl_io::printPrimitiveKL(primitive, *c.context, *c.block);
  EXPECT_EQ(primitive.str(),
            "0: 0: 1\n\n1: 1: 1\n\n2: 2: 1\n\n"
            "3 Bruhat-comparable primitive pairs, of which 0 have null polynomial,\n"
            " and 0 incomparable primitive pairs\n");
  kl_io::printKLList(list, *c.context);
  EXPECT_EQ(list.str(), "1\n");
}

TEST(KLIo, Pgl2Primitive) {
  // element 0 is i2 for the r2 descent of 1 and 2: primitive for both
  Computed c(examples::pgl2SplitBlock());
  std::ostringstream out, mu;
  kl_io::printPrimitiveKL(out, *c.context, *c.block);
  EXPECT_EQ(out.str(),
            "0: 0: 1\n\n"
            "1: 0: 1\n"
            "   1: 1\n\n"
            "2: 0: 1\n"
            "   2: 1\n\n"
            "5 Bruhat-comparable primitive pairs, of which 0 have null polynomial,\n"
            " and 0 incomparable primitive pairs\n");
  kl_io::printMu(mu, *c.context);
  EXPECT_EQ(mu.str(), "0: \n1: (0,1)\n2: (0,1)\n");
}

TEST(KLIo, DistinctPolynomialsOfA3) {
  // the Kazhdan-Lusztig polynomials of S4 are 1 and 1 + q
  const weyl::WeylGroup W(examples::cartanMatrix('A', 3));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  std::ostringstream out;
  kl_io::printKLList(out, *c.context);
  EXPECT_EQ(out.str(), "1\nq+1\n");
}

TEST(KLIo, ListOfB4IsTheStoreSortedByDegreeThenFromTheTop) {
  const weyl::WeylGroup W(examples::cartanMatrix('B', 4));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  const kl::KLStore& store = c.context->polStore();
  std::vector<kl::KLPol> sorted(store.begin(), store.end());
  sorted.erase(sorted.begin());  // zero
  std::sort(sorted.begin(), sorted.end(), polynomials::compare<std::uint32_t>);
  std::ostringstream expected;
  for (const kl::KLPol& p : sorted)
    prettyprint::printPol(expected, p, "q") << "\n";
  std::ostringstream out;
  kl_io::printKLList(out, *c.context);
  ASSERT_GT(sorted.size(), 10u);
  EXPECT_EQ(out.str(), expected.str());
}

// Random polynomials (the zero one among them, and repeats) whose leading
// coefficients agree often, so that the sort must look past its keys, with
// some coefficients of 32 bits, so that keys hold few of them.
std::vector<kl::KLPol> randomPolynomials(unsigned seed, std::size_t count) {
  std::mt19937 random(seed);
  std::vector<kl::KLPol> result(1);
  for (std::size_t i = 1; i < count; ++i) {
    if (i % 10 == 0) {
      result.push_back(result[random() % i]);
      continue;
    }
    std::vector<std::uint32_t> coefficients(1 + random() % 14);
    const bool wide = random() % 8 == 0;
    for (std::uint32_t& c : coefficients)
      c = wide && random() % 3 == 0 ? 4294967295u - random() % 3 : random() % 3;
    coefficients.back() = 1 + random() % 2;
    result.push_back(kl::KLPol(coefficients));
  }
  return result;
}

TEST(KLIo, ListingAgreesWithThePolynomialOrder) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    std::vector<kl::KLPol> polynomials = randomPolynomials(seed, 20000);
    kl::KLStore store;
    for (const kl::KLPol& P : polynomials)
      store.push_back(kl::KLPolRef(P));
    std::ostringstream out, expected;
    kl_io::printPolynomials(out, store);
    std::sort(polynomials.begin(), polynomials.end(), polynomials::compare<std::uint32_t>);
    for (const kl::KLPol& P : polynomials)
      if (!P.isZero())
        prettyprint::printPol(expected, P, "q") << "\n";
    EXPECT_EQ(out.str(), expected.str()) << "seed " << seed;
  }
}

TEST(KLIo, PolynomialTextIsThatOfPrintPol) {
  std::ostringstream expected, out;
  {
    ioutils::BlockWriter text(out);
    for (const kl::KLPol& P : randomPolynomials(4, 5000)) {
      prettyprint::printPol(expected, P, "q") << "\n";
      kl_io::appendPol(text, kl::KLPolRef(P));
      text.append('\n');
    }
  }
  EXPECT_EQ(out.str(), expected.str());
}

TEST(KLIo, FullOrderOutOfMemory) {
  const weyl::WeylGroup W(examples::cartanMatrix('A', 2));
  Computed c(examples::weylBlock(W, examples::weylElements(W)));
  c.block->fillBruhat();
  std::ostringstream out;
  allocationsBeforeFailure = 0;  // the full order is the next allocation
  EXPECT_THROW(kl_io::printPrimitiveKL(out, *c.context, *c.block), error::MemoryOverflow);
  allocationsBeforeFailure = -1;
  EXPECT_EQ(out.str(), "");
  kl_io::printPrimitiveKL(out, *c.context, *c.block);  // the block is still sound
  EXPECT_NE(out.str(), "");
}

}  // namespace
}  // namespace vorel
