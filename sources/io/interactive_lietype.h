// Reading and validating the text forms of Lie types and inner classes.
// A Lie type is typed as factors joined by "." (blanks allowed), each a type
// letter of "ABCDEFGT" and a rank; the inner class as letters of "Ccesu",
// one per factor, "C" covering two equal consecutive factors.
#ifndef VOREL_IO_INTERACTIVE_LIETYPE_H
#define VOREL_IO_INTERACTIVE_LIETYPE_H

#include <iosfwd>

#include "io/input.h"
#include "structure/lietype.h"

namespace vorel {
namespace interactive_lietype {

// Whether the buffer, from its read position, holds a Lie type whose factors
// have allowed ranks and whose total rank is at most 16. Complaints go to
// standard error. The read position is left where it was found.
bool checkLieType(input::InputBuffer& buf);

// Whether the buffer starts with one simple type: a letter of "ABCDEFGT"
// ("sorry, bad type ..." otherwise) and an allowed rank (the rank complaint
// otherwise). The read position is left where it was found.
bool checkSimpleLieType(input::InputBuffer& buf);

// Whether the ranks of the factors of the buffer's Lie type sum to at most
// 16. Prints nothing; the read position is left where it was found.
bool checkTotalRank(input::InputBuffer& buf);

// Appends the factors of a validated Lie type read from buf to lt (Tn as n
// factors T1); the buffer is left at the first character after the type.
void readLieType(lietype::LieType& lt, input::InputBuffer& buf);

// Whether the buffer, from its read position, holds inner class letters for
// every factor of lt; characters after them are not examined. When verbose,
// complaints go to standard error. The read position is left where it was
// found.
bool checkInnerClass(input::InputBuffer& buf, const lietype::LieType& lt, bool verbose);

// Appends validated inner class letters read from buf to ict: "e" is stored
// as "c", and "u" as "s" except on a factor of type D of even rank.
void readInnerClass(lietype::InnerClassType& ict, input::InputBuffer& buf,
                    const lietype::LieType& lt);

// The line explaining the allowed ranks of type letter c (an empty line for
// a letter that is not a type letter).
void printRankMessage(std::ostream& out, char c);

}  // namespace interactive_lietype
}  // namespace vorel

#endif
