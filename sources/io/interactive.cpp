/*
 * Turns typed answers into a complex group, a real form, a Cartan class, a weight or an open
 * output file. The group dialogue is a chain over one line: the Lie type answer is copied to
 * inputBuf, and the lattice and inner class questions each read on from where the previous reader
 * stopped, so they must run in that order. Group results are built in locals and handed over at
 * the end, which leaves the caller's objects unchanged when a question is abandoned. Questions
 * that ask again do so in a loop that calls checkAbandon before it looks at the answer.
 */
#include "io/interactive.h"

#include <cctype>
#include <iostream>
#include <memory>
#include <sstream>

#include "io/complexredgp_io.h"
#include "io/interactive_lattice.h"
#include "io/interactive_lietype.h"
#include "io/realform_io.h"
#include "structure/complexredgp.h"
#include "structure/lattice.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "utilities/arithmetic.h"
#include "utilities/error.h"
#include "utilities/ioutils.h"

namespace vorel {
namespace interactive {

input::InputBuffer type_input_buffer;
input::InputBuffer inputBuf;
input::InputBuffer realform_input_buffer;
input::InputBuffer Cartan_input_buffer;
input::InputBuffer sr_input_buffer;

// The lattice question reaches inputBuf through this, which is how it continues the line that gave
// the Lie type.
input::InputBuffer& common_input() { return inputBuf; }
input::InputBuffer& sr_input() { return sr_input_buffer; }

namespace {

// Throws the input error when the buffer's answer abandons the dialogue ("?"
// first, or the end of standard input).
void checkAbandon(input::InputBuffer& buf) {
  if (input::hasQuestionMark(buf))
    throw error::InputError();
}

// Extracts an unsigned number when the next non-blank character of buf is a
// digit; false when there is none or it does not fit.
bool getNumber(input::InputBuffer& buf, unsigned long& v) {
  // An earlier read that ran into the end of the line leaves the stream failed; without this, peek
  // would report the end whatever the position.
  buf.clear();
  ioutils::skipSpaces(buf);
  // Extraction into an unsigned type accepts "-1" and wraps it to a huge number, so a sign is
  // refused before extracting.
  if (!std::isdigit(buf.peek()))
    return false;
  return static_cast<bool>(buf >> v);
}

void writeMembers(std::ostream& out, const bitmap::BitMap& set) {
  bool first = true;
  for (bitmap::BitMap::iterator it = set.begin(); it(); ++it) {
    if (!first)
      out << ",";
    out << *it;
    first = false;
  }
}

}  // namespace

void getInteractive(lietype::LieType& lt) {
  type_input_buffer.getline(std::cin, "Lie type: ");
  for (;;) {
    // Tested before the type check, so that "?" ends the dialogue instead of drawing a complaint
    // about a bad type.
    checkAbandon(type_input_buffer);
    if (interactive_lietype::checkLieType(type_input_buffer))
      break;
    type_input_buffer.getline(std::cin, "Lie type (? to abort): ");
  }
  // With the line "A2 sc u", readLieType takes "A2", the lattice question then takes "sc" and the
  // inner class question "u", all from this copy.
  inputBuf.str(type_input_buffer.str());
  inputBuf.reset();
  // readLieType appends its factors, so it needs an empty type; lt is replaced only after the
  // reading is done.
  lietype::LieType result;
  interactive_lietype::readLieType(result, inputBuf);
  lt.swap(result);
}

void getInteractive(prerootdata::PreRootDatum& prd, std::vector<matrix::Vector<int> >& b,
                    const lietype::LieType& lt) {
  std::vector<int> invf;
  std::vector<matrix::Vector<int> > basis = lt.Smith_basis(invf);
  // On 0 the basis has been rewritten to the lattice given by the kernel generators; on 1 or 2 it
  // is still the Smith basis and is replaced below.
  int kind = interactive_lattice::getLattice(invf, basis);
  if (kind == 1)
    basis = matrix::standard_basis<int>(lt.rank());
  else if (kind == 2) {
    // Starting from the standard basis leaves torus factors with their unit vectors. For T1.A1 the
    // offset is 1 at the A1 factor, whose Cartan matrix is (2), so the basis becomes (1,0), (0,2).
    basis = matrix::standard_basis<int>(lt.rank());
    std::size_t offset = 0;
    for (std::size_t k = 0; k < lt.size(); ++k) {
      const lietype::SimpleLieType& factor = lt[k];
      if (factor.type() != 'T')
        for (std::size_t i = 0; i < factor.rank(); ++i)
          for (std::size_t j = 0; j < factor.rank(); ++j)
            basis[offset + i][offset + j] = factor.Cartan_entry(i, j);
      offset += factor.rank();
    }
  }
  prerootdata::PreRootDatum result(lt, basis);
  prd.swap(result);
  b.swap(basis);
}

void getInteractive(lietype::InnerClassType& ict, const lietype::LieType& lt) {
  // A silent trial of what is left of inputBuf: the user has not been asked yet, so an unusable
  // rest leads to the question and not to a complaint.
  if (!interactive_lietype::checkInnerClass(inputBuf, lt, false)) {
    inputBuf.getline(std::cin, "enter inner class(es): ");
    for (;;) {
      checkAbandon(inputBuf);
      if (interactive_lietype::checkInnerClass(inputBuf, lt, true))
        break;
      inputBuf.getline(std::cin, "enter inner class(es) (? to abort): ");
    }
  }
  lietype::InnerClassType result;
  // Does no checking of its own; it relies on checkInnerClass having accepted the same position,
  // which that check restores.
  interactive_lietype::readInnerClass(result, inputBuf, lt);
  ict.swap(result);
}

matrix::Matrix<int> getInnerClass(lietype::Layout& lo, const std::vector<matrix::Vector<int> >& b) {
  for (;;) {
    lietype::InnerClassType ict;
    getInteractive(ict, lo.d_type);
    matrix::Matrix<int> M = lietype::involution(lo.d_type, ict);
    // The involution is still in the coordinates of the simply connected lattice here; only one
    // that maps the chosen lattice to itself can be rewritten in the basis b.
    if (lattice::preservesLattice(M, b)) {
      lo.d_inner.swap(ict);
      return matrix::Matrix<int>(M, b);
    }
    // The refused symbols are already consumed, so the next round tries the rest of the line first
    // and prompts only if that does not give an inner class.
    std::cerr << "sorry, that inner class is not compatible with the weight lattice" << std::endl;
  }
}

void getGroupData(lietype::Layout& lo, prerootdata::PreRootDatum& prd,
                  matrix::Matrix<int>& theta) {
  lietype::LieType lt;
  getInteractive(lt);
  prerootdata::PreRootDatum datum;
  std::vector<matrix::Vector<int> > b;
  getInteractive(datum, b, lt);
  // The layout must carry the Lie type before getInnerClass, which reads it from d_type and fills
  // in d_inner.
  lietype::Layout layout(lt);
  matrix::Matrix<int> M = getInnerClass(layout, b);
  std::swap(lo, layout);
  prd.swap(datum);
  theta.swap(M);
}

void getInteractive(complexredgp::ComplexReductiveGroup*& G, complexredgp_io::Interface*& I) {
  lietype::Layout lo;
  prerootdata::PreRootDatum prd;
  matrix::Matrix<int> theta;
  // Declared before the interface, which is built on *group, so that on an exception the interface
  // is destroyed first.
  std::unique_ptr<complexredgp::ComplexReductiveGroup> group;
  std::unique_ptr<complexredgp_io::Interface> interface;
  try {
    getGroupData(lo, prd, theta);
    rootdata::RootDatum rd(prd);
    group = std::make_unique<complexredgp::ComplexReductiveGroup>(rd, theta);
    interface = std::make_unique<complexredgp_io::Interface>(*group, lo);
  } catch (const arithmetic::IntegerOverflow& e) {
    std::cerr << "sorry, " << e.what() << std::endl;
    throw error::InputError();
  }
  // Nothing can throw from here on, so both pointers change or neither does. The old values are
  // overwritten, not deleted.
  G = group.release();
  I = interface.release();
}

namespace {

// A form of rfi by its user number, listed under `heading`, or the only one.
unsigned long chooseForm(const realform_io::Interface& rfi, const char* unique,
                         const char* heading) {
  // Form 0 is then the only user number; typeName takes user numbers, while the caller gets the
  // internal number from in().
  if (rfi.numRealForms() == 1) {
    std::cout << unique << rfi.typeName(0) << std::endl;
    return rfi.in(0);
  }
  std::cout << heading << std::endl;
  realform_io::printRealForms(std::cout, rfi);
  unsigned long user =
      get_bounded_int(realform_input_buffer, "enter your choice: ", rfi.numRealForms());
  return rfi.in(user);
}

}  // namespace

void getInteractive(unsigned long& rf, const complexredgp_io::Interface& I) {
  rf = chooseForm(I.realFormInterface(), "there is a unique real form: ",
                  "(weak) real forms are:");
}

realredgp::RealReductiveGroup getRealGroup(const complexredgp_io::Interface& I) {
  unsigned long rf;
  getInteractive(rf, I);
  return realredgp::RealReductiveGroup(I.complexGroup(), rf);
}

void getInteractive(unsigned long& d, const complexredgp_io::Interface& I, tags::DualTag) {
  d = chooseForm(I.dualRealFormInterface(), "there is a unique dual real form: ",
                 "(weak) dual real forms are:");
}

void getInteractive(unsigned long& d, const complexredgp_io::Interface& I,
                    const std::vector<unsigned long>& list, tags::DualTag) {
  const realform_io::Interface& drfi = I.dualRealFormInterface();
  if (list.size() == 1) {
    std::cout << "there is a unique dual real form choice: " << drfi.typeName(drfi.out(list[0]))
              << std::endl;
    d = list[0];
    return;
  }
  // The list holds internal numbers but the user sees outer ones, so out() translates on the way
  // in and in() on the way back. Repeated entries collapse to one member.
  bitmap::BitMap users(drfi.numRealForms());
  for (std::size_t i = 0; i < list.size(); ++i)
    users.insert(users.begin(), drfi.out(list[i]));
  std::cout << "possible (weak) dual real forms are:" << std::endl;
  for (bitmap::BitMap::iterator it = users.begin(); it(); ++it)
    std::cout << *it << ": " << drfi.typeName(*it) << std::endl;
  unsigned long user;
  getInteractive(user, "enter your choice: ", users);
  d = drfi.in(user);
}

unsigned long getAttachedDualForm(const complexredgp_io::Interface& I, unsigned long rf) {
  const complexredgp::ComplexReductiveGroup& G = I.complexGroup();
  const complexredgp::CartanNbr a = G.mostSplit(rf);
  G.cartan(a);  // builds the class and its labels when missing

  std::vector<unsigned long> list;
  // Fetched after the call to cartan(a), which may have to build these labels first.
  const bitmap::BitMap& forms = G.dual_real_forms(a);
  for (bitmap::BitMap::iterator it = forms.begin(); it != forms.end(); ++it)
    list.push_back(*it);
  unsigned long d;
  getInteractive(d, I, list, tags::DualTag());
  return d;
}

unsigned long get_bounded_int(input::InputBuffer& buf, const char* prompt, unsigned long n) {
  buf.getline(std::cin, prompt);
  for (;;) {
    checkAbandon(buf);
    unsigned long v;
    // The bound is strict: with n = 5 the answers 0 to 4 pass. n must be at least 1, since no
    // number is below 0.
    if (getNumber(buf, v) && v < n)
      return v;
    std::cout << "sorry, value must be between 0 and " << n - 1 << std::endl;
    buf.getline(std::cin, "try again (? to abort): ");
  }
}

void getInteractive(unsigned long& c, const char* prompt, const bitmap::BitMap& set,
                    input::InputBuffer* buf) {
  unsigned long v;
  // The order of the tests matters: v is set only when getNumber succeeds, and isMember is asked
  // only about numbers below the capacity. A number refused here stays consumed in buf.
  if (buf != nullptr && getNumber(*buf, v) && v < set.capacity() && set.isMember(v)) {
    c = v;
    return;
  }
  // A separate buffer, so that the question does not overwrite the line held in buf.
  input::InputBuffer answer;
  answer.getline(std::cin, prompt);
  for (;;) {
    checkAbandon(answer);
    if (getNumber(answer, v) && v < set.capacity() && set.isMember(v)) {
      c = v;
      return;
    }
    std::cout << "sorry, value must be one of ";
    writeMembers(std::cout, set);
    std::cout << std::endl;
    answer.getline(std::cin, "try again (? to abort): ");
  }
}

void bitMapPrompt(std::string& out, const char* text, const bitmap::BitMap& set) {
  std::ostringstream prompt;
  prompt << text << " (one of ";
  writeMembers(prompt, set);
  prompt << "): ";
  out = prompt.str();
}

unsigned long get_Cartan_class(const bitmap::BitMap& set) {
  if (set.size() == 1) {
    unsigned long c = set.front();
    std::cout << "the unique conjugacy class of Cartan subgroups is #" << c << "." << std::endl;
    return c;
  }
  // Must outlive the question, which uses the pointer from c_str().
  std::string prompt;
  bitMapPrompt(prompt, "choose Cartan class", set);
  unsigned long c;
  getInteractive(c, prompt.c_str(), set, &Cartan_input_buffer);
  return c;
}

matrix::Vector<int> get_weight(input::InputBuffer& buf, const char* prompt, unsigned long n) {
  buf.getline(std::cin, prompt);
  checkAbandon(buf);
  matrix::Vector<int> v(n);
  for (unsigned long i = 0; i < n; ++i) {
    ioutils::skipSpaces(buf);
    int c = buf.peek();
    // Also catches a short line, where peek gives the end of file: for n = 3, "1 -2" throws at the
    // third entry. Entries beyond the n-th are not looked at.
    if (!std::isdigit(c) && c != '-')
      throw error::InputError();
    if (!(buf >> v[i]))  // a lone "-", or a number out of the range of int
      throw error::InputError();
  }
  return v;
}

std::string getFileName(const std::string& prompt) {
  input::InputBuffer answer;
  answer.getline(std::cin, prompt.c_str());
  checkAbandon(answer);
  std::string name;
  // Extraction stops at the first blank, so a name cannot contain blanks; on an empty line it
  // fails and name stays empty.
  answer >> name;
  return name;
}

bool open_binary_file(std::ofstream& f, const std::string& prompt) {
  for (;;) {
    std::string name = getFileName(prompt);
    // f is not touched in this case: a stream that came in open stays open.
    if (name.empty())
      return false;
    // Opening a stream that is already open fails, so the old file has to be closed first.
    if (f.is_open())
      f.close();
    // Drops the failure left by the previous attempt, so that it does not carry over to the new
    // file.
    f.clear();
    f.open(name.c_str(), std::ios_base::out | std::ios_base::binary | std::ios_base::trunc);
    if (f.is_open())
      return true;
    std::cerr << "Failed to open file for writing, try again." << std::endl;
  }
}

}  // namespace interactive
}  // namespace vorel
