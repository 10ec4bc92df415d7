/*
 * Parses Lie types such as "A2.T1" and the inner class symbols that follow them. The check
 * functions report problems on standard error and put the read position back, while the read
 * functions consume the text without testing it, so a check must succeed at a position before the
 * matching read starts there. checkLieType tests the factors one by one and then their total rank.
 * Inner class symbols are matched to the factors in order, so they can be checked only once the
 * Lie type is known.
 */
#include "io/interactive_lietype.h"

#include <cstring>
#include <iostream>

namespace vorel {
namespace interactive_lietype {

namespace {

const std::size_t RankLimit = lietype::MaxRank;

// The types on which the inner class letter "u" may be given.
const char* const UnequalRankTypes = "ADET";

// Whether c is one of the letters of the C string set (never the zero
// character).
bool isOneOf(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The read position of buf, with any failure of a previous extraction
// cleared (a failed stream hides its position).
std::streampos readPosition(input::InputBuffer& buf) {
  buf.clear();
  return buf.tellg();
}

// Extracts a type letter and a rank; the rank is 0 when none can be read.
void getSimpleType(input::InputBuffer& buf, char& letter, std::size_t& rank) {
  letter = '\0';
  buf >> letter;
  rank = 0;
  // A number too large for the type makes extraction store the largest value, so failure is mapped
  // to 0 explicitly.
  if (!(buf >> rank))
    rank = 0;
}

// Extracts the next non-blank character, the zero character when none.
char nextChar(input::InputBuffer& buf) {
  char c = '\0';
  if (!(buf >> c))
    c = '\0';
  return c;
}

// Skips one simple type (a letter and a number) in buf.
[[maybe_unused]] void skipSimpleLieType(input::InputBuffer& buf) {
  char letter;
  std::size_t rank;
  getSimpleType(buf, letter, rank);
}

}  // namespace

bool checkSimpleLieType(input::InputBuffer& buf) {
  std::streampos start = readPosition(buf);
  bool ok = true;
  char letter = nextChar(buf);
  if (!isOneOf(letter, lietype::typeLetters)) {
    std::cerr << "sorry, bad type " << letter << " (should be one of " << lietype::typeLetters
              << ")" << std::endl;
    ok = false;
  } else {
    std::size_t rank = 0;
    if (!(buf >> rank))
      rank = 0;
    // A missing or unreadable number arrives here as rank 0.
    if (!lietype::checkRank(letter, rank)) {
      printRankMessage(std::cerr, letter);
      ok = false;
    }
  }
  buf.reset(start);
  return ok;
}

bool checkTotalRank(input::InputBuffer& buf) {
  std::streampos start = readPosition(buf);
  std::size_t total = 0;
  bool ok = true;
  for (;;) {
    char letter;
    std::size_t rank;
    getSimpleType(buf, letter, rank);
    // The single rank is tested before it is added, so both terms are at most RankLimit and the
    // sum cannot wrap around. For "A5.T3" the total goes 5, then 8.
    if (rank > RankLimit || (total += rank) > RankLimit) {
      ok = false;
      break;
    }
    if (nextChar(buf) != '.')
      break;
  }
  buf.reset(start);
  return ok;
}

bool checkLieType(input::InputBuffer& buf) {
  std::streampos start = readPosition(buf);
  for (;;) {
    if (!checkSimpleLieType(buf)) {
      buf.reset(start);
      return false;
    }
    char letter;
    std::size_t rank;
    // checkSimpleLieType has put the position back, so the factor is read again to move past it to
    // a possible ".".
    getSimpleType(buf, letter, rank);
    if (nextChar(buf) != '.')
      break;
  }
  buf.reset(start);
  // Runs from the start of the type, and only after each factor has passed on its own.
  if (!checkTotalRank(buf)) {
    std::cerr << "sorry, rank should not exceed " << RankLimit << std::endl;
    return false;
  }
  return true;
}

void readLieType(lietype::LieType& lt, input::InputBuffer& buf) {
  buf.clear();
  for (;;) {
    char letter;
    std::size_t rank;
    getSimpleType(buf, letter, rank);
    // Split so that each circle takes an inner class symbol of its own: "T2" needs two symbols, or
    // one "C" for the pair.
    if (letter == 'T')
      for (std::size_t j = 0; j < rank; ++j)
        lt.push_back(lietype::SimpleLieType('T', 1));
    else
      lt.push_back(lietype::SimpleLieType(letter, rank));
    char c = '\0';
    if (!(buf >> c)) {
      // Running into the end sets the failure flags, which would block the later questions that
      // read on from this buffer.
      buf.clear();
      return;
    }
    if (c != '.') {
      buf.unget();  // the character starts the rest of the line
      return;
    }
  }
}

bool checkInnerClass(input::InputBuffer& buf, const lietype::LieType& lt, bool verbose) {
  std::streampos start = readPosition(buf);
  bool ok = true;
  std::size_t i = 0;
  while (i < lt.size()) {
    if (buf.peek() == std::char_traits<char>::eof()) {
      if (verbose)
        std::cerr << "too few inner class symbols" << std::endl;
      ok = false;
      break;
    }
    char x = nextChar(buf);
    if (!isOneOf(x, lietype::innerClassLetters)) {
      if (verbose)
        std::cerr << "bad inner class symbol " << x << " (should be one of "
                  << lietype::innerClassLetters << ")" << std::endl;
      ok = false;
      break;
    }
    if (x == 'C') {
      // The first test keeps lt[i + 1] within the list. For "A1.A1" a single "C" covers both
      // factors, hence the step of 2.
      if (i + 1 == lt.size() || lt[i] != lt[i + 1]) {
        if (verbose)
          std::cerr << "bad inner class symbol C" << std::endl
                    << "(needs two identical consecutive types)" << std::endl;
        ok = false;
        break;
      }
      i += 2;
      continue;
    }
    if (x == 'u') {
      char type = lt[i].type();
      std::size_t rank = lt[i].rank();
      // A1, E7 and E8 are refused although their letters are in the set, because their Dynkin
      // diagrams have no symmetry to give an unequal rank class.
      if (!isOneOf(type, UnequalRankTypes) || (type == 'A' && rank == 1) ||
          (type == 'E' && rank != 6)) {
        if (verbose)
          std::cerr << "sorry, bad inner class symbol u" << std::endl
                    << "(allowed only for types A_n (n>1), D_n, E6, and T_n)" << std::endl;
        ok = false;
        break;
      }
    }
    ++i;
  }
  // Restored on success too, so that readInnerClass starts at the first symbol.
  buf.reset(start);
  return ok;
}

void readInnerClass(lietype::InnerClassType& ict, input::InputBuffer& buf,
                    const lietype::LieType& lt) {
  buf.clear();
  for (std::size_t j = 0; j < lt.size();) {
    char x = nextChar(buf);
    // Synonyms are reduced to one letter: "e" is stored as "c", and "u" as "s" where the two name
    // the same class. In D of even rank the split class has equal rank, so "u" remains distinct:
    // D4 keeps "u", D5 stores "s".
    if (x == 'e')
      x = 'c';
    else if (x == 'u' && !(lt[j].type() == 'D' && lt[j].rank() % 2 == 0))
      x = 's';
    // A "C" is stored once for its two factors, so ict can be shorter than lt.
    ict.push_back(x);
    j += x == 'C' ? 2 : 1;
  }
}

void printRankMessage(std::ostream& out, char c) {
  // These bounds only word the message; lietype::checkRank makes the decision, so a change to one
  // needs the same change in the other.
  switch (c) {
    case 'A':
    case 'T':
      out << "sorry, in type " << c << " the rank must be between 1 and " << RankLimit;
      break;
    case 'B':
    case 'C':
      out << "sorry, in type " << c << " the rank must be between 2 and " << RankLimit;
      break;
    case 'D':
      out << "sorry, in type D the rank must be between 4 and " << RankLimit;
      break;
    case 'E':
      out << "sorry, in type E the rank must be 6, 7 or 8";
      break;
    case 'F':
    case 'f':
      out << "sorry, in type " << c << " the rank must be 4";
      break;
    case 'G':
    case 'g':
      out << "sorry, in type " << c << " the rank must be 2";
      break;
    // Other letters get just the line end.
    default:
      break;
  }
  out << std::endl;
}

}  // namespace interactive_lietype
}  // namespace vorel
