/*
 * Supplies the help mode with the texts for the main mode's commands, from a constant table that
 * pairs each command name with a help file and a one-line tag.
 */
#include "interface/mainhelp.h"

#include "interface/helpmode.h"

namespace vorel {
namespace mainhelp {

namespace {

// The help of the commands of the mode, in order of registration (a null
// file: no help file).
constexpr helpmode::HelpEntry mainHelp[] = {
    {"type", "type.help", "resets the group type"},
    {"cmatrix", "cmatrix.help", "prints the Cartan matrix"},
    {"rootdatum", "rootdatum.help", "outputs the root datum"},
    {"roots", "roots.help", "outputs the roots in the lattice basis"},
    {"coroots", "coroots.help", "outputs the coroots in the lattice basis"},
    {"simpleroots", "simpleroots.help", "outputs the simple roots in the lattice basis"},
    {"simplecoroots", "simplecoroots.help", "outputs the simple coroots in the lattice basis"},
    {"posroots", "posroots.help", "outputs the positive roots in the lattice basis"},
    {"poscoroots", "poscoroots.help", "outputs the positive coroots in the lattice basis"},
    {"realform", "realform.help", "sets the real form for the group"},
    {"showrealforms", "showrealforms.help", "outputs the weak real forms for this complex group"},
    {"showdualforms", "showdualforms.help", "outputs the weak real forms for the dual group"},
    {"blocksizes", "blocksizes.help", "outputs the matrix of blocksizes"},
    {"dualkgb", "dualkgb.help", "prints the KGB data for a dual real form"},
};

}  // namespace

// The table is passed as a template argument, which needs its static storage, so that each index
// gets a plain function without arguments: entry 0 makes "type" run printEntry<mainHelp, 0>, which
// prints "type.help". A new row is registered without further change, since the index range comes
// from the table's size.
void addMainHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpmode::addHelp<mainHelp>(helpMode, tags);
}

}  // namespace mainhelp
}  // namespace vorel
