#include "interface/realhelp.h"

#include "interface/helpmode.h"

namespace vorel {
namespace realhelp {

namespace {

// The help of the commands of the mode, in order of registration (a null
// file: no help file).
constexpr helpmode::HelpEntry realHelp[] = {
    {"components", "components.help", "describes component group of the real group"},
    {"cartan", "cartan.help", "prints the conjugacy classes of Cartan subgroups"},
    {"corder", "corder.help", "shows Hasse diagram of ordering of Cartan classes"},
    {"gradings", "gradings.help", "prints gradings of imaginary roots for real forms"},
    {"realweyl", "realweyl.help", "outputs the structure of the real Weyl group"},
    {"strongreal", "strongreal.help", "outputs information about strong real forms"},
    {"kgb", "kgb.help", "prints the orbits of K on G/B"},
    {"kgborder", "kgborder.help", "prints the Bruhat ordering on K\\G/B"},
};

}  // namespace

void addRealHelp(commands::CommandMode& helpMode, commands::TagDict& tags) {
  helpmode::addHelp<realHelp>(helpMode, tags);
}

}  // namespace realhelp
}  // namespace vorel
