#include "interface/mainhelp.h"

#include <iostream>

#include "io/io.h"

namespace vorel {
namespace mainhelp {

namespace {

// Writes a help file of the help directory on standard error.
void printHelp(const char* file) {
  io::printFile(std::cerr, file, io::MESSAGE_DIR);
}

const char* const type_tag = "resets the group type";
const char* const cmatrix_tag = "prints the Cartan matrix";
const char* const rootdatum_tag = "outputs the root datum";
const char* const roots_tag = "outputs the roots in the lattice basis";
const char* const coroots_tag = "outputs the coroots in the lattice basis";
const char* const simpleroots_tag =
    "outputs the simple roots in the lattice basis";
const char* const simplecoroots_tag =
    "outputs the simple coroots in the lattice basis";
const char* const posroots_tag =
    "outputs the positive roots in the lattice basis";
const char* const poscoroots_tag =
    "outputs the positive coroots in the lattice basis";
const char* const realform_tag = "sets the real form for the group";
const char* const showrealforms_tag =
    "outputs the weak real forms for this complex group";
const char* const showdualforms_tag =
    "outputs the weak real forms for the dual group";
const char* const blocksizes_tag = "outputs the matrix of blocksizes";
const char* const dualkgb_tag = "prints the KGB data for a dual real form";

void type_h() { printHelp("type.help"); }
void cmatrix_h() { printHelp("cmatrix.help"); }
void rootdatum_h() { printHelp("rootdatum.help"); }
void roots_h() { printHelp("roots.help"); }
void coroots_h() { printHelp("coroots.help"); }
void simpleroots_h() { printHelp("simpleroots.help"); }
void simplecoroots_h() { printHelp("simplecoroots.help"); }
void posroots_h() { printHelp("posroots.help"); }
void poscoroots_h() { printHelp("poscoroots.help"); }
void realform_h() { printHelp("realform.help"); }
void showrealforms_h() { printHelp("showrealforms.help"); }
void showdualforms_h() { printHelp("showdualforms.help"); }
void blocksizes_h() { printHelp("blocksizes.help"); }
void dualkgb_h() { printHelp("dualkgb.help"); }

}  // namespace

void addMainHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpMode.add("type", type_h);
  commands::insertTag(tags, "type", type_tag);
  helpMode.add("cmatrix", cmatrix_h);
  commands::insertTag(tags, "cmatrix", cmatrix_tag);
  helpMode.add("rootdatum", rootdatum_h);
  commands::insertTag(tags, "rootdatum", rootdatum_tag);
  helpMode.add("roots", roots_h);
  commands::insertTag(tags, "roots", roots_tag);
  helpMode.add("coroots", coroots_h);
  commands::insertTag(tags, "coroots", coroots_tag);
  helpMode.add("simpleroots", simpleroots_h);
  commands::insertTag(tags, "simpleroots", simpleroots_tag);
  helpMode.add("simplecoroots", simplecoroots_h);
  commands::insertTag(tags, "simplecoroots", simplecoroots_tag);
  helpMode.add("posroots", posroots_h);
  commands::insertTag(tags, "posroots", posroots_tag);
  helpMode.add("poscoroots", poscoroots_h);
  commands::insertTag(tags, "poscoroots", poscoroots_tag);
  helpMode.add("realform", realform_h);
  commands::insertTag(tags, "realform", realform_tag);
  helpMode.add("showrealforms", showrealforms_h);
  commands::insertTag(tags, "showrealforms", showrealforms_tag);
  helpMode.add("showdualforms", showdualforms_h);
  commands::insertTag(tags, "showdualforms", showdualforms_tag);
  helpMode.add("blocksizes", blocksizes_h);
  commands::insertTag(tags, "blocksizes", blocksizes_tag);
  helpMode.add("dualkgb", dualkgb_h);
  commands::insertTag(tags, "dualkgb", dualkgb_tag);
}

}  // namespace mainhelp
}  // namespace vorel
