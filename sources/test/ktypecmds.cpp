// The K-type and KGB test commands of the real mode.
#include "test/ktypecmds.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gkmod/kgb.h"
#include "gkmod/standardrepk.h"
#include "interface/helpmode.h"
#include "interface/realmode.h"
#include "io/stream_operators.h"
#include "io/interactive.h"
#include "io/interactive_standardrep.h"
#include "io/files.h"
#include "utilities/ioutils.h"
#include "io/kgb_io.h"
#include "io/prettyprint.h"
#include "structure/cartanclass.h"
#include "structure/complexredgp.h"
#include "structure/realredgp.h"
#include "structure/rootdata.h"
#include "utilities/error.h"

namespace vorel {
namespace test {

namespace {

using standardrepk::KhatContext;
using standardrepk::StandardRepK;

// The KGB set of the real form over the Cartan classes it carries.
std::unique_ptr<kgb::KGB> realFormKGB(const realredgp::RealReductiveGroup& G_R) {
  // Restricting the set to the Cartan classes of this real form is what sets it apart from the
  // full construction that examine compares it with.
  const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
  return std::make_unique<kgb::KGB>(G_R, G.Cartan_set(G_R.realForm()));
}

// A printed combination folded at width 79 with indent 1, then a newline.
void printFolded(std::ostream& strm, const std::string& text, const char* before = "+\n- ") {
  ioutils::foldLine(strm, text, before, "", 1, 79) << '\n';
}

std::string comboText(const KhatContext& khc, const standardrepk::combination& c,
                      bool as_numbers) {
  // The text is gathered in a string first because printFolded needs the whole line before it can
  // fold it.
  std::ostringstream s;
  khc.print(s, c, as_numbers);
  return s.str();
}

// The coroot of the simple imaginary (imaginary true) or simple real root
// at position w of rep's Cartan class.
const matrix::Vector<int>& witnessCoroot(const KhatContext& khc, const StandardRepK& rep,
                                         std::size_t w, bool imaginary) {
  // w is an index into one of two different lists, so the flag must match the test that set it:
  // true after isStandard fails, false after isFinal fails.
  const cartanclass::Fiber& f = khc.complexGroup().cartan(rep.Cartan()).fiber();
  const rootdata::RootNbr r = imaginary ? f.simpleImaginary()[w] : f.simpleReal()[w];
  return khc.rootDatum().coroot(r);
}

void notMessage(const KhatContext& khc, const StandardRepK& rep, const char* what,
                const matrix::Vector<int>& coroot) {
  std::cout << "Representation ";
  khc.print(std::cout, rep) << " is not " << what << ", as witnessed by coroot " << coroot
                            << ".\n";
}

// Runs body(khc) on the K-type context of the current real form over its
// KGB set.
template <typename Body>
void withContext(Body body) {
  const realredgp::RealReductiveGroup& G_R = realmode::currentRealGroup();
  // The context is built on this KGB set, so the set is declared first and is destroyed after the
  // context. Both are built anew for each command and are gone when body returns.
  const std::unique_ptr<kgb::KGB> kgb = realFormKGB(G_R);
  KhatContext khc(G_R, *kgb);
  body(khc);
}

// Reports memory overflow and aborted input itself, whereas the other commands here let such
// errors pass to their caller.
void test_f() {
  try {
    const realredgp::RealReductiveGroup& G_R = realmode::currentRealGroup();
    const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
    const rootdata::RootDatum& rd = G.rootDatum();
    const std::unique_ptr<kgb::KGB> kgb = realFormKGB(G_R);
    // The KGB set has to exist before this question because its size bounds the answer. The
    // context is built only after both questions, so an aborted answer does not reach that step.
    const unsigned long x =
        interactive::get_bounded_int(interactive::sr_input(), "Choose KGB element: ", kgb->size());
    const matrix::Vector<int> lambda = interactive::get_doubled_weight(rd);
    KhatContext khc(G_R, *kgb);
    const StandardRepK rep = khc.std_rep(lambda, kgb->titsElt(x));
    std::cout << "Weight (1/2)";
    // lambda holds doubled coordinates, and so does the lifted weight below; the printed factor
    // (1/2) accounts for this.
    prettyprint::printVector(std::cout, lambda, 2) << " converted to (1/2)";
    prettyprint::printVector(std::cout, khc.lift(rep), 2);
    const weyl::WeylElt& canonical = G.involution_of_Cartan(rep.Cartan());
    // The converted weight refers to the canonical involution of the Cartan class. That involution
    // is named only when the chosen element x lies over a different one.
    if (kgb->involution(x) != canonical) {
      std::cout << " at involution ";
      prettyprint::printWeylElt(std::cout, canonical, G.weylGroup());
    }
    std::cout << "\nHeight is " << khc.height(rep) << std::endl;
    khc.go(rep);
  } catch (const error::MemoryOverflow& e) {
    e("error: memory overflow");
  } catch (const error::InputError& e) {
    e("aborted");
  }
}

void KGB_f() {
  // The output file comes first, so if its question is aborted the KGB set is not built.
  ioutils::OutputFile file;
  const realredgp::RealReductiveGroup& G_R = realmode::currentRealGroup();
  const std::unique_ptr<kgb::KGB> kgb = realFormKGB(G_R);
  kgb_io::var_print_KGB(file, G_R.complexGroup(), *kgb);
}

void sub_KGB_f() {
  withContext([](KhatContext& khc) {
    const StandardRepK rep = interactive::get_standardrep(khc);
    weyl::WeylWord word;
    // word is an output of this call and holds the conjugating word printed below.
    const standardrepk::PSalgebra P = khc.theta_stable_parabolic(rep, word);
    const std::vector<kgb::KGBIndex> X = khc.sub_KGB(P);
    std::cout << "Conjugating word [";
    // The operator is named with its namespace because WeylWord is a typedef of a standard vector,
    // so argument-dependent lookup would not search weyl.
    weyl::operator<<(std::cout, word) << "]\n";
    kgb_io::print_sub_KGB(std::cout, khc.kgb(), X);
  });
}

void trivial_f() {
  withContext([](KhatContext& khc) {
    const standardrepk::combination S = trivial(khc);
    printFolded(std::cout, comboText(khc, S, false));
  });
}

void Ktypeform_f() {
  withContext([](KhatContext& khc) {
    const StandardRepK rep = interactive::get_standardrep(khc);
    std::size_t w = 0;
    // On failure w holds the position of the simple real root that witnesses it. Returning here,
    // before the output file is created, means that no file is asked for a representation that is
    // refused.
    if (!khc.isFinal(rep, w)) {
      notMessage(khc, rep, "final", witnessCoroot(khc, rep, w, false));
      return;
    }
    ioutils::OutputFile file;
    const standardrepk::CharForm kf = khc.K_type_formula(rep, ~standardrepk::level(0));
    file << "K-type formula for mu(";
    khc.print(file.stream(), kf.first) << "):\n";
    {
      // The formula is first shown with its own terms, which are representations not yet
      // standardized; the converted form follows below.
      std::ostringstream s;
      khc.print(s, kf.second);
      printFolded(file.stream(), s.str());
    }
    // Each term standardizes to a combination of its own, which is scaled by the coefficient of
    // the term and added, so equal final terms gather. A term with coefficient -1 that
    // standardizes to 2a + b contributes -2a - b.
    standardrepk::combination S = khc.zero();
    for (const auto& term : kf.second)
      S.add_multiple(khc.standardize(term.first), term.second);
    file << "Converted to Standard normal final limit form:\n";
    printFolded(file.stream(), comboText(khc, S, false));
  });
}

// The common steps of "Ktypemat" and "branch": the module question, the
// standard, final and zero tests, the height line and the height bound.
// Returns false when the command ends early.
bool finalModuleAndBound(KhatContext& khc, standardrepk::seq_no& n, standardrepk::level& b) {
  // n and b are meaningful only when the result is true; on the early returns b keeps the value
  // the caller gave it.
  const StandardRepK rep = interactive::get_standardrep(khc);
  std::size_t w = 0;
  // w is reused by the two tests, so each failure must be reported before the next test runs. Here
  // it is a position among the simple imaginary roots, in the next test among the simple real
  // ones.
  if (!khc.isStandard(rep, w)) {
    notMessage(khc, rep, "standard", witnessCoroot(khc, rep, w, true));
    return false;
  }
  if (!khc.isFinal(rep, w)) {
    notMessage(khc, rep, "final", witnessCoroot(khc, rep, w, false));
    return false;
  }
  const standardrepk::combination S = khc.standardize(rep);
  // A representation can pass both tests and still standardize to nothing. This check must also
  // come before begin() is read.
  if (S.empty()) {
    std::cout << "Representation ";
    khc.print(std::cout, rep) << " is zero.\n";
    return false;
  }
  // The key of a term is the number under which the context knows the representation; height_of
  // and rep_no take such numbers.
  n = S.begin()->first;
  std::cout << "Height of representation ";
  khc.print(std::cout, rep) << " is " << khc.height_of(n) << ".\n";
  b = interactive::get_bounded_int(interactive::common_input(), "Give height bound: ", 9999);
  return true;
}

// The common opening of "Ktypemat" and "branch": body(khc, n, b) runs on
// the context of the current real form when finalModuleAndBound succeeds
// with final number n and height bound b.
template <typename Body>
void withFinalModule(Body body) {
  // body is captured by reference, which is sound because withContext runs the lambda before it
  // returns.
  withContext([&body](KhatContext& khc) {
    standardrepk::seq_no n = 0;
    standardrepk::level b = 0;
    if (finalModuleAndBound(khc, n, b))
      body(khc, n, b);
  });
}

// Width 3 while every entry takes at most two characters; otherwise the
// widest entry plus one blank, so that entries never run together.
unsigned long columnWidth(const matrix::Matrix<long>& M) {
  // The minus sign counts as a character: -1 takes two and keeps width 3, while -12 takes three
  // and gives width 4. A matrix without entries also gets width 3.
  std::size_t widest = 0;
  for (std::size_t i = 0; i < M.numRows(); ++i)
    for (std::size_t j = 0; j < M.numColumns(); ++j)
      widest = std::max(widest, std::to_string(M(i, j)).size());
  return std::max<std::size_t>(3, widest + 1);
}

void Ktypemat_f() {
  withFinalModule([](KhatContext& khc, standardrepk::seq_no n, standardrepk::level b) {
    ioutils::OutputFile file;
    // The equation for n is both printed as the initial formula and used as the sole seed of the
    // system that saturate builds up to height b.
    const standardrepk::equation e = khc.mu_equation(n, b);
    file << "Initial formula: mu(";
    khc.print(file.stream(), khc.rep_no(n)) << ") =\n";
    printFolded(file.stream(), comboText(khc, e.second, false));
    std::set<standardrepk::equation> singleton;
    singleton.insert(e);
    const std::vector<standardrepk::equation> system = khc.saturate(singleton, b);
    std::vector<standardrepk::seq_no> order;
    // order is filled by this call, so the listing below cannot be moved ahead of it. It gives the
    // meaning of the rows and columns of R.
    const matrix::Matrix<long> R = standardrepk::triangularize(system, order);
    file << "Ordering of representations/K-types:\n";
    for (standardrepk::seq_no q : order) {
      khc.print(file.stream(), khc.rep_no(q)) << ", height " << khc.height_of(q) << '\n';
    }
    // The inverse of a lower triangular matrix is lower triangular in the same ordering, so the
    // list just printed labels this matrix too.
    const matrix::Matrix<long> M = standardrepk::inverse_lower_triangular(R);
    file << "Matrix of K-type multiplicites:\n";
    prettyprint::printMatrix(file.stream(), M, columnWidth(M));
  });
}

void mod_lattice_f() {
  const realredgp::RealReductiveGroup& G_R = realmode::currentRealGroup();
  const complexredgp::ComplexReductiveGroup& G = G_R.complexGroup();
  const unsigned long c = interactive::get_Cartan_class(G.Cartan_set(G_R.realForm()));
  std::vector<matrix::Vector<int> > b;
  std::vector<int> invf;
  // b receives basis vectors and invf the invariant factors of theta - 1. Only the first d vectors
  // are read below, one for each factor.
  standardrepk::smithOfThetaMinusOne(G.cartan(c).involution(), b, invf);
  const std::size_t d = invf.size();
  std::size_t i = 0;
  // Each invariant factor divides the next, so the ones come first and i counts them. As theta is
  // an involution, the remaining factors are 2, hence the words "even multiples". With factors 1
  // and 2 the text names multiples of b[0] and even multiples of b[1].
  while (i < d && invf[i] == 1)
    ++i;
  std::cout << "At Cartan class " << c;
  if (d == 0) {
    std::cout << " weights are used unchanged";
  } else {
    std::cout << " weights are modulo";
    if (i > 0) {
      std::cout << " multiples of ";
      for (std::size_t j = 0; j < i; ++j)
        std::cout << (j == 0 ? "" : ", ") << b[j];
      if (i < d)
        std::cout << " and";
    }
    if (i < d) {
      std::cout << " even multiples of ";
      for (std::size_t j = i; j < d; ++j)
        std::cout << (j == i ? "" : ", ") << b[j];
    }
  }
  std::cout << ".\n";
}

void branch_f() {
  withFinalModule([](KhatContext& khc, standardrepk::seq_no n, standardrepk::level b) {
    ioutils::OutputFile file;
    const standardrepk::combination B = khc.branch(n, b);
    printFolded(file.stream(), comboText(khc, B, false), "+");
  });
}

void examine_f() {
  std::cout << "kgb and KGB " << (examine(realmode::currentRealGroup()) ? "agree" : "differ")
            << std::endl;
}

// The commands, in order of registration (a null file: no help file).
constexpr helpmode::CommandEntry ktypeCommands[] = {
    {"test", test_f, "test.help", "gives information about a representation"},
    {"sub_KGB", sub_KGB_f, nullptr, "computes subset of KGB data used in Ktypeform"},
    {"KGB", KGB_f, "KGB_.help", "computes KGB data (more information than the kgb command)"},
    {"trivial", trivial_f, nullptr, "tries to compute Ktypeform for trivial representation"},
    {"Ktypeform", Ktypeform_f, "Ktypeform.help", "computes formula for a K-type"},
    {"Ktypemat", Ktypemat_f, "Ktypemat.help",
     "computes matrix relating K-types and standard modules"},
    {"mod_lattice", mod_lattice_f, "mod_lattice.help",
     "gives a basis of quotient of character lattice"},
    {"branch", branch_f, "branch.help", "computes restriction of representation to K"},
    {"examine", examine_f, nullptr, "tests if kgb and KGB commands generate identical numberings"},
};

}  // namespace

// Forms an alternating sum over the whole KGB set, with one standard representation at each
// element, all for the same weight. Elements of the greatest length L count with sign +1 and the
// sign flips with each step down in length.
standardrepk::combination trivial(KhatContext& khc) {
  const kgb::KGB& kgb = khc.kgb();
  const matrix::Vector<int>& twoRho = khc.rootDatum().twoRho();
  std::size_t L = 0;
  // L must be known before any sign can be set, which is why the set is traversed twice.
  for (kgb::KGBIndex x = 0; x < kgb.size(); ++x)
    if (kgb.length(x) > L)
      L = kgb.length(x);
  standardrepk::combination S = khc.zero();
  for (kgb::KGBIndex x = 0; x < kgb.size(); ++x) {
    // L is the maximum, so the unsigned difference cannot wrap. With lengths 0, 1, 1 the signs are
    // -1, +1, +1.
    const long long sign = ((L - kgb.length(x)) & 1) ? -1 : 1;
    // std_rep takes doubled weights, as in test_f, so twoRho stands for rho here.
    S.add_multiple(khc.standardize(khc.std_rep(twoRho, kgb.titsElt(x))), sign);
  }
  return S;
}

// Compares two constructions of the same KGB set element by element under equal numbers, so two
// sets that differ merely in their numbering count as different.
bool examine(const realredgp::RealReductiveGroup& G_R) {
  const kgb::KGB full(G_R, bitmap::BitMap());
  const std::unique_ptr<kgb::KGB> partial = realFormKGB(G_R);
  // Equal sizes are needed before the loop, since i indexes both sets.
  if (full.size() != partial->size())
    return false;
  for (kgb::KGBIndex i = 0; i < full.size(); ++i) {
    // Cross actions and Cayley transforms are compared for each simple generator, and the status
    // once per element; the first mismatch ends the comparison.
    for (std::size_t k = 0; k < full.rank(); ++k)
      if (full.cross(k, i) != partial->cross(k, i) || full.cayley(k, i) != partial->cayley(k, i))
        return false;
    if (full.info(i).status != partial->info(i).status)
      return false;
  }
  return true;
}

void addKtypeCommands(commands::CommandMode& mode) {
  // Commands and help entries are both taken from ktypeCommands, so a new command needs a line in
  // that table and no change here.
  helpmode::addCommands(mode, ktypeCommands);
}

void addKtypeHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  // The table is passed as a template argument, which requires an object with static storage, so
  // it cannot become an ordinary local variable.
  helpmode::addHelp<ktypeCommands>(helpMode, tags);
}

}  // namespace test
}  // namespace vorel
