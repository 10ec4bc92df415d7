// The K-type and KGB test commands of the real mode: "test", "sub_KGB",
// "KGB", "trivial", "Ktypeform", "Ktypemat", "mod_lattice", "branch"
// and "examine".
#ifndef VOREL_TEST_KTYPECMDS_H
#define VOREL_TEST_KTYPECMDS_H

#include "gkmod/standardrepk.h"
#include "interface/commands.h"

namespace vorel {
namespace realredgp {
class RealReductiveGroup;
}

namespace test {

// Adds the nine commands to mode's table, in the order listed above.
void addKtypeCommands(commands::CommandMode& mode);

// Adds to the help mode a printer for each of the nine commands and inserts
// its one-line tag into `tags`, in the same order.
void addKtypeHelp(commands::CommandMode& helpMode, commands::TagDict& tags);

// The trivial representation restricted to K, as a combination of final
// modules of khc: the sum over the KGB elements x of khc of
// (-1)^(L - length(x)) times the standardised module of weight rho at x, L
// the largest length (the character formula of the trivial representation).
standardrepk::combination trivial(standardrepk::KhatContext& khc);

// Whether the full KGB set of G_R and its KGB set over the Cartan classes of
// its real form have the same size and, element by element, the same cross
// actions, Cayley transforms and status words.
bool examine(const realredgp::RealReductiveGroup& G_R);

}  // namespace test
}  // namespace vorel

#endif
