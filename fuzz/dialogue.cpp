// Whole dialogues: the program from its main menu, every calculator and every report
// destination, played on the scripted terminal from bytes. The run ends at Exit or where the
// bytes run out; any other way out of the program is a finding.
//
// The first byte sets the scene: bit 0 makes planetxy.dat a directory, so that it cannot be
// opened; bit 1 makes the stand-in lp refuse the job; bit 2 leaves the terminal without a mouse.
// The rest is the user's input (see play_bytes). The program runs in a directory of its own,
// emptied for each run, and prints through a stand-in lp found first on PATH.
// With KELVARO_FUZZ_SCREEN set, the screen is written to standard error at the end of each run.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "support.hpp"
#include "travel/planet_file.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;
namespace fs = std::filesystem;

fs::path& work_dir() {
    static fs::path dir;
    return dir;
}

// Three planets, one named with a character outside ASCII.
std::string planet_file_bytes() {
    std::string bytes;
    const struct {
        const char* name;
        std::int16_t x, y;
    } planets[] = {{"Ceti Alpha", 1500, 1600}, {"Z\x94rn", 2000, 2100}, {"Organia", 1010, 2990}};
    for (const auto& p : planets) {
        travel::PlanetRecord record;
        std::string name(p.name);
        name.resize(travel::kNameSize, ' ');
        std::copy(name.begin(), name.end(), record.name.begin());
        record.x = p.x;
        record.y = p.y;
        const auto encoded = travel::encode_record(record);
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::install_stand_in_lp();
    work_dir() = fuzz::private_dir();
    if (::chdir(work_dir().c_str()) != 0) fuzz::fail("cannot enter the working directory");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t scene = data[0];
    static const std::string planets = planet_file_bytes();

    fuzz::clear_dir(work_dir());
    if (scene & 1) {
        fs::create_directory(travel::kPlanetFileName);
    } else {
        std::ofstream(travel::kPlanetFileName, std::ios::binary) << planets;
    }
    if (scene & 2) std::ofstream("lp-refuses") << "";

    platform::scripted::ScriptedBackend script;
    script.set_mouse(!(scene & 4));
    fuzz::play_bytes(script, {data + 1, size - 1});
    platform::install(&script);
    fuzz::play_program([] { app::run_program(); });
    constexpr std::string_view kNoReports[] = {travel::kPlanetFileName, "lp-refuses"};
    fuzz::check_reports(".", kNoReports);
    if (!(scene & 1)) {
        check(fuzz::file_bytes(travel::kPlanetFileName) == planets,
              "the planet file the calculator reads was changed");
    }
    platform::install(nullptr);
    return 0;
}
