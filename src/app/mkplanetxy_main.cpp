// kelvaro-mkplanetxy: makes the planet file of the XY Distance Calculator from a game directory.

#include <iostream>
#include <string>
#include <string_view>

#include "travel/mkplanetxy.hpp"

namespace {

constexpr std::string_view kProgram = "kelvaro-mkplanetxy";

void usage(std::ostream& out) {
    out << "Usage: " << kProgram << " [--force] [-o FILE] GAME_DIR\n"
        << "Writes the planet file of Kelvaro's XY Distance Calculator from the map (xyplan.dat)\n"
        << "and the planet names (planet.nm) of a VGA Planets game directory.\n"
        << "\n"
        << "  -o FILE   write FILE instead of planetxy.dat in the current directory\n"
        << "  --force   replace the output file when it exists already\n"
        << "  --help    show this text\n";
}

int usage_error(const std::string& message) {
    std::cerr << kProgram << ": " << message << "\n"
              << "Try '" << kProgram << " --help'.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string game_dir;
    std::string output = kelvaro::travel::kPlanetFileName;
    bool force = false;
    bool have_dir = false;
    bool options_done = false;

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (!options_done && arg == "--help") {
            usage(std::cout);
            return 0;
        } else if (!options_done && arg == "--force") {
            force = true;
        } else if (!options_done && arg == "-o") {
            if (i + 1 >= argc) return usage_error("-o needs a file name");
            output = argv[++i];
            if (output.empty()) return usage_error("-o needs a file name");
        } else if (!options_done && arg == "--") {
            options_done = true;
        } else if (!options_done && arg.size() > 1 && arg[0] == '-') {
            return usage_error("unknown option '" + std::string(arg) + "'");
        } else if (have_dir) {
            return usage_error("only one game directory, please");
        } else {
            game_dir = arg;
            have_dir = true;
        }
    }
    if (!have_dir) return usage_error("no game directory given");

    try {
        auto records = kelvaro::travel::read_game_map(game_dir);
        kelvaro::travel::write_planet_file(output, records, force);
        std::cout << kProgram << ": wrote " << records.size() << " planets to " << output << "\n";
    } catch (const std::exception& e) {  // the tool's own messages and the library's alike
        std::cerr << kProgram << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
