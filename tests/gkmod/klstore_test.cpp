// The hash table of the polynomial store, against a numbering kept by an
// ordered map: every polynomial gets the number of its first appearance,
// through the growths of the table.

#include "gkmod/klstore.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

namespace vorel {
namespace {

TEST(KLPolTable, EachPolynomialKeepsTheNumberOfItsFirstMatch) {
  kl::KLStore store;
  const kl::KLPol zero, one(0);
  store.push_back(kl::KLPolRef(zero));
  store.push_back(kl::KLPolRef(one));
  kl::KLPolTable table(store);
  std::map<std::vector<std::uint32_t>, kl::KLIndex> number = {{{}, 0}, {{1}, 1}};
  std::mt19937 gen(5);
  // few distinct coefficients and sizes, so that most draws repeat a
  // polynomial; enough new ones to grow the table several times
  for (unsigned trial = 0; trial < 20000; ++trial) {
    std::vector<std::uint32_t> c(gen() % 5);
    for (std::uint32_t& a : c)
      a = gen() % 12;
    if (!c.empty())
      c.back() = 1 + gen() % 12;  // nonzero top
    const kl::KLPol p(c);
    const kl::KLIndex expected = number.emplace(c, number.size()).first->second;
    ASSERT_EQ(table.match(kl::KLPolRef(p)), expected) << "trial " << trial;
  }
  EXPECT_EQ(store.size(), number.size());
  EXPECT_GT(table.slotCount(), 256u);
  EXPECT_GE(table.slotCount() * 4, store.size() * 5);
  for (const auto& entry : number)
    EXPECT_EQ(store[entry.second], kl::KLPol(entry.first));
  // a table built on the full store finds every polynomial where it is
  kl::KLPolTable again(store);
  for (const auto& entry : number)
    EXPECT_EQ(again.match(kl::KLPolRef(kl::KLPol(entry.first))), entry.second);
  EXPECT_EQ(store.size(), number.size());
}

}  // namespace
}  // namespace vorel
