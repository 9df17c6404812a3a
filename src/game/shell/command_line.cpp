/*
 * Turns the program's arguments into one of three requests and builds the text that answers it,
 * without printing anything or touching the disk itself.
 */
#include "game/shell/command_line.h"

namespace vorsti {
namespace {

// UTF-8 whatever the platform's own path encoding; the bytes are copied one by one because C++20
// returns char8_t text, which does not convert to std::string.
std::string Shown(const std::filesystem::path& p) {
    const auto u8 = p.u8string();
    return std::string(u8.begin(), u8.end());
}

// Each label is padded to 24 columns so the paths line up; a new label must keep that width.
std::string Folders(const GameFolders& f) {
    std::string out = "Pelin kansio:           " + Shown(f.game) + "\n";
    out += "Pelaajan tiedostot:     " + Shown(f.player) + "\n";
    out += "Tallennetut tilanteet:  " + Shown(f.player / "Data" / "Tilanteet") + "\n";
    return out;
}

}  // namespace

// Unknown arguments are passed over, so "-style x -v --help" gives Version. An empty list gives
// Play.
CommandLineAsk ReadCommandLine(const std::vector<std::string>& args) {
    // The first of the two asked wins; the program's own name is skipped.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h" || a == "-?") return CommandLineAsk::Help;
        if (a == "--version" || a == "-v") return CommandLineAsk::Version;
        // Nothing after "--" counts as an option: "-- --help" starts the game.
        if (a == "--") break;
    }
    return CommandLineAsk::Play;
}

std::string CommandLineAnswer(CommandLineAsk ask, std::string_view program,
                              std::string_view version, const GameFolders& folders) {
    const std::string name(program);
    switch (ask) {
        case CommandLineAsk::Play:
            return {};
        case CommandLineAsk::Version:
            return name + " " + std::string(version) + "\n" + Folders(folders);
        // Leaves the switch for the longer text below.
        case CommandLineAsk::Help:
            break;
    }
    std::string out = "Vorsti " + std::string(version) + ": kiihdytysmanageri\n\n";
    out += "Käyttö: " + name + " [--help | --version]\n\n";
    out += "  --help, -h      näyttää tämän ohjeen ja lopettaa\n";
    out += "  --version, -v   näyttää version ja pelin kansiot ja lopettaa\n\n";
    out += Folders(folders);
    if (folders.apart())
        out +=
            "\nPeli lukee kuvat, äänet ja musiikit pelin kansiosta ja kirjoittaa tilanteet,\n"
            "tallin, top-10-listan, asetukset, tilastot ja aikakortit pelaajan kansioon.\n";
    return out;
}

}  // namespace vorsti
