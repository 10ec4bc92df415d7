/*
 * Checks that integers pass through string streams as raw bytes, lowest byte first, using fixed
 * four-byte calls (put_int, read_bytes) and calls that take the width at run time (write_bytes,
 * read_var_bytes). Expected streams are spelled out with bytes(), or values are written, read back
 * in the same order and compared. Byte counts outside the accepted range must throw before the
 * stream is touched.
 */
#include "utilities/basic_io.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace vorel {
namespace {

std::string bytes(std::initializer_list<int> list) {
  std::string s;
  for (int b : list)
    s.push_back(static_cast<char>(b));
  return s;
}

TEST(BasicIoTest, EdgeCases) {
  std::ostringstream out;
  basic_io::put_int(0x01020304u, out);
  EXPECT_EQ(out.str(), bytes({4, 3, 2, 1}));

  // Where char is signed these bytes are negative, so a reader that sign-extended them would not
  // give 2^32 - 1.
  std::istringstream all(bytes({255, 255, 255, 255}));
  EXPECT_EQ(basic_io::read_bytes<4u>(all), 4294967295ull);

  std::ostringstream three;
  basic_io::write_bytes(3, 0x0a0b0c0dull, three);
  EXPECT_EQ(three.str(), bytes({13, 12, 11}));
  std::istringstream back(three.str());
  EXPECT_EQ(basic_io::read_var_bytes(3, back), 0x0b0c0dull);

  std::ostringstream eight;
  basic_io::write_bytes(8, 0xffeeddccbbaa9988ull, eight);
  std::istringstream eightBack(eight.str());
  EXPECT_EQ(basic_io::read_var_bytes(8, eightBack), 0xffeeddccbbaa9988ull);
}

TEST(BasicIoTest, IllegalByteCounts) {
  std::ostringstream out;
  for (unsigned int n : {0u, 9u, 100u}) {
    try {
      basic_io::write_bytes(n, 1, out);
      FAIL() << "no exception for " << n;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Illegal write__bytes");
    }
    std::istringstream in("abcdefghij");
    try {
      basic_io::read_var_bytes(n, in);
      FAIL() << "no exception for " << n;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "Illegal read_var_bytes");
    }
    EXPECT_EQ(in.tellg(), 0);  // nothing read
  }
  EXPECT_TRUE(out.str().empty());  // nothing written
}

// Values written with every width read back as their low bytes, one after
// the other in the same stream.
TEST(BasicIoTest, RandomRoundTrips) {
  std::mt19937_64 gen(4);
  std::ostringstream out;
  std::vector<std::pair<unsigned int, unsigned long long> > written;
  for (int i = 0; i < 400; ++i) {
    const unsigned int n = 1 + gen() % 8;
    const unsigned long long v = gen();
    basic_io::write_bytes(n, v, out);
    written.emplace_back(n, v);
    const unsigned int w = static_cast<unsigned int>(gen());
    basic_io::put_int(w, out);
    written.emplace_back(4, w);
  }
  std::istringstream in(out.str());
  for (const auto& item : written) {
    // Shifting a 64-bit value by 64 is undefined, so width 8 gets its own mask; width 3 gives (1
    // << 24) - 1 = 0xffffff.
    const unsigned long long mask = item.first == 8 ? ~0ull : (1ull << (8 * item.first)) - 1;
    EXPECT_EQ(basic_io::read_var_bytes(item.first, in), item.second & mask);
  }
  // Reading exactly the last byte does not set eof; one more get() does, which proves that no byte
  // was left over.
  EXPECT_TRUE(in.good());
  in.get();
  EXPECT_TRUE(in.eof());
}

TEST(BasicIoTest, ReadingPastTheEndLeavesTheStreamFailed) {
  std::istringstream in(bytes({7, 1}));
  // The two missing bytes count as zero: 7 + 1 * 256 = 0x0107.
  EXPECT_EQ(basic_io::read_bytes<4u>(in), 0x0107ull);
  EXPECT_TRUE(in.fail());
}

}  // namespace
}  // namespace vorel
