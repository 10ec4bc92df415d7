// The dialogues that ask the user for a group and for the small parameters
// of the commands: the Lie type, lattice and inner class of a complex group,
// a number below a bound, a member of a set, a real form, a weight and the
// names of files. Every question throws error::InputError when its answer
// begins with "?" (after blanks) or when standard input has ended, so that
// no dialogue asks for ever.
#ifndef VOREL_IO_INTERACTIVE_H
#define VOREL_IO_INTERACTIVE_H

#include <fstream>
#include <string>
#include <vector>

#include "io/input.h"
#include "structure/lietype.h"
#include "structure/prerootdata.h"
#include "utilities/bitmap.h"
#include "utilities/matrix.h"
#include "utilities/tags.h"

namespace vorel {

namespace complexredgp {
class ComplexReductiveGroup;
}
namespace complexredgp_io {
class Interface;
}
namespace realredgp {
class RealReductiveGroup;
}

namespace interactive {

// The line that answered "Lie type: ".
extern input::InputBuffer type_input_buffer;
// A copy of that line, whose rest answers the lattice and inner class
// questions; also the buffer of the test commands' numeric questions.
extern input::InputBuffer inputBuf;
// Real form and dual real form choices.
extern input::InputBuffer realform_input_buffer;
// Cartan class choices (no dialogue fills it, so the question is asked).
extern input::InputBuffer Cartan_input_buffer;
// The answers that describe a standard module.
extern input::InputBuffer sr_input_buffer;

input::InputBuffer& common_input();
input::InputBuffer& sr_input();

// Group dialogues.

// The whole group dialogue: Lie type, lattice, inner class; then a new
// complex group and its printing interface, stored in G and I (the caller
// owns them). Throws error::InputError when a question is abandoned, or
// after "sorry, the lattice is too large for the program's integers" (on
// standard error) when the group does not fit the program's integers; then
// G and I are unchanged and nothing is left behind.
void getInteractive(complexredgp::ComplexReductiveGroup*& G,
                    complexredgp_io::Interface*& I);

// The three questions of the group dialogue without building the group:
// lo := the Lie type, the inner class type and the identity permutation;
// prd := the pre-root datum of the chosen lattice; theta := the involution of
// the inner class in the lattice basis. Throws error::InputError when a
// question is abandoned; then the arguments are unchanged.
void getGroupData(lietype::Layout& lo, prerootdata::PreRootDatum& prd,
                  matrix::Matrix<int>& theta);

// The Lie type question: asks "Lie type: " (again with "Lie type (? to
// abort): " after a complaint on standard error) into type_input_buffer,
// then copies the line to inputBuf and reads the Lie type from it, leaving
// inputBuf just after the type. A torus factor Tn gives n factors T1.
void getInteractive(lietype::LieType& lt);

// The lattice question: b := a basis of the chosen lattice (rank of lt
// vectors, in the coordinates in which the simply connected lattice has the
// standard basis) and prd := the pre-root datum of lt and b. Reads the next
// word of inputBuf first ("sc" simply connected, "ad" adjoint), else asks
// for kernel generators.
void getInteractive(prerootdata::PreRootDatum& prd, std::vector<matrix::Vector<int> >& b,
                    const lietype::LieType& lt);

// The inner class question, answered by the rest of inputBuf when it can,
// else asked with "enter inner class(es): ". An inner class whose
// involution does not preserve the lattice of basis b is refused with "sorry,
// that inner class is not compatible with the weight lattice" and asked
// again. Stores the inner class type in lo (whose Lie type must be set) and
// returns the involution written in the basis b.
matrix::Matrix<int> getInnerClass(lietype::Layout& lo, const std::vector<matrix::Vector<int> >& b);

// The inner class question without the lattice test.
void getInteractive(lietype::InnerClassType& ict, const lietype::LieType& lt);

// Choice dialogues. Complaints go to standard output.

// A number below n: asks prompt into buf; a first number below n is the
// answer (the rest of the line is left unread); otherwise complains "sorry,
// value must be between 0 and " n-1 and asks "try again (? to abort): ".
unsigned long get_bounded_int(input::InputBuffer& buf, const char* prompt, unsigned long n);

// A member of set. When buf is given and its next number is a member (below
// the set's capacity), that is the answer and nothing is asked. Otherwise
// asks prompt in a fresh buffer until a member is given, complaining "sorry,
// value must be one of " and the members joined by ",".
void getInteractive(unsigned long& c, const char* prompt, const bitmap::BitMap& set,
                    input::InputBuffer* buf = nullptr);

// out := text, " (one of ", the members of set joined by ",", "): ".
void bitMapPrompt(std::string& out, const char* text, const bitmap::BitMap& set);

// A Cartan class number from set: the only member without asking (writing
// "the unique conjugacy class of Cartan subgroups is #" n "."), else the set
// question with the prompt "choose Cartan class (one of ...): ".
unsigned long get_Cartan_class(const bitmap::BitMap& set);

// A real form of I's group, as its internal number: with one form writes
// "there is a unique real form: " and its name; otherwise lists "(weak) real
// forms are:" by user number and asks "enter your choice: " in
// realform_input_buffer.
void getInteractive(unsigned long& rf, const complexredgp_io::Interface& I);

// The real group of I's complex group and the real form asked as above.
realredgp::RealReductiveGroup getRealGroup(const complexredgp_io::Interface& I);

// The same for the dual real forms ("there is a unique dual real form: ",
// "(weak) dual real forms are:").
void getInteractive(unsigned long& d, const complexredgp_io::Interface& I, tags::DualTag);

// A dual real form among the internal numbers in list: the only one without
// asking ("there is a unique dual real form choice: " and its name), else
// lists "possible (weak) dual real forms are:" by user number and asks the
// set question "enter your choice: " (no buffer).
void getInteractive(unsigned long& d, const complexredgp_io::Interface& I,
                    const std::vector<unsigned long>& list, tags::DualTag);

// A dual real form, asked as above, among those attached to the most split
// Cartan class of real form rf of I's complex group (whose class object is
// built when missing).
unsigned long getAttachedDualForm(const complexredgp_io::Interface& I, unsigned long rf);

// n integers from one line read into buf with prompt. An entry that is not
// an integer (a lone "-", a number outside the range of int) or a short line
// throws error::InputError without a complaint; nothing is asked again.
matrix::Vector<int> get_weight(input::InputBuffer& buf, const char* prompt, unsigned long n);

// File names.

// The first word of a line read into a fresh buffer with prompt (the empty
// string for an empty line).
std::string getFileName(const std::string& prompt);

// Asks for a file name with prompt until f opens on it for binary writing
// (truncated); returns true then. An empty name opens nothing and returns
// false. A name that cannot be opened writes "Failed to open file for
// writing, try again." on standard error and asks again.
bool open_binary_file(std::ofstream& f, const std::string& prompt);

}  // namespace interactive
}  // namespace vorel

#endif
