#include "interface/realhelp.h"

#include <iostream>

#include "io/io.h"

namespace vorel {
namespace realhelp {

namespace {

// Writes a help file of the help directory on standard error.
void printHelp(const char* file) {
  io::printFile(std::cerr, file, io::MESSAGE_DIR);
}

const char* const components_tag =
    "describes component group of the real group";
const char* const cartan_tag =
    "prints the conjugacy classes of Cartan subgroups";
const char* const corder_tag =
    "shows Hasse diagram of ordering of Cartan classes";
const char* const gradings_tag =
    "prints gradings of imaginary roots for real forms";
const char* const realweyl_tag = "outputs the structure of the real Weyl group";
const char* const strongreal_tag =
    "outputs information about strong real forms";
const char* const kgb_tag = "prints the orbits of K on G/B";
const char* const kgborder_tag = "prints the Bruhat ordering on K\\G/B";

void components_h() { printHelp("components.help"); }
void cartan_h() { printHelp("cartan.help"); }
void corder_h() { printHelp("corder.help"); }
void gradings_h() { printHelp("gradings.help"); }
void realweyl_h() { printHelp("realweyl.help"); }
void strongreal_h() { printHelp("strongreal.help"); }
void kgb_h() { printHelp("kgb.help"); }
void kgborder_h() { printHelp("kgborder.help"); }

}  // namespace

void addRealHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpMode.add("components", components_h);
  commands::insertTag(tags, "components", components_tag);
  helpMode.add("cartan", cartan_h);
  commands::insertTag(tags, "cartan", cartan_tag);
  helpMode.add("corder", corder_h);
  commands::insertTag(tags, "corder", corder_tag);
  helpMode.add("gradings", gradings_h);
  commands::insertTag(tags, "gradings", gradings_tag);
  helpMode.add("realweyl", realweyl_h);
  commands::insertTag(tags, "realweyl", realweyl_tag);
  helpMode.add("strongreal", strongreal_h);
  commands::insertTag(tags, "strongreal", strongreal_tag);
  helpMode.add("kgb", kgb_h);
  commands::insertTag(tags, "kgb", kgb_tag);
  helpMode.add("kgborder", kgborder_h);
  commands::insertTag(tags, "kgborder", kgborder_tag);
}

}  // namespace realhelp
}  // namespace vorel
