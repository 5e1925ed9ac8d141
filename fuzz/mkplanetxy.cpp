// kelvaro-mkplanetxy's conversion: a game directory with any map and name files either gives
// the 500 planets those bytes hold, written out as a planet file that reads back the same, or
// is refused with a message; an existing planet file is only replaced when forced.

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/game_files.hpp"
#include "game/star_map.hpp"
#include "report/file_error.hpp"
#include "support.hpp"
#include "travel/mkplanetxy.hpp"
#include "travel/planet_file.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;
namespace fs = std::filesystem;

constexpr std::size_t kPlanets = game::kMapPlanets;
// The position is two little-endian 16-bit values, x at offset 0 and y at offset 2; the last two
// bytes of a record are not compared below.
constexpr std::size_t kXyRecordSize = 6;
constexpr std::size_t kXySize = kPlanets * kXyRecordSize;
constexpr std::size_t kNamesSize = kPlanets * game::kPlanetNameSize;

// The file's bytes: its exact size filled from the input over and over, or the input as it is.
std::vector<std::uint8_t> file_bytes(const std::uint8_t* data, std::size_t size, bool exact,
                                     std::size_t wanted) {
    // Unpadded bytes have the right size only when the input's share happens to match it.
    if (!exact) return {data, data + size};
    std::vector<std::uint8_t> bytes(wanted, 0);
    // The size test guards the modulo: an empty share leaves the zeros in place.
    for (std::size_t i = 0; size > 0 && i < wanted; ++i) bytes[i] = data[i % size];
    return bytes;
}

void write_file(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // anything reads them.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both control bytes must be there, or size - 2 below would wrap around.
    if (size < 2) return 0;
    // First byte: which files there are and how they are named; the rest is split between
    // them at the second byte's share.
    const std::uint8_t how = data[0];
    // Dividing by 255 lets the share run from nothing to everything: with 100 bytes left, a second
    // byte of 51 gives 20 to the map and 80 to the names.
    const std::size_t split = (size - 2) * data[1] / 255;
    const auto xy = file_bytes(data + 2, split, how & 1, kXySize);
    const auto names = file_bytes(data + 2 + split, size - 2 - split, how & 2, kNamesSize);

    // Clearing comes first because the early returns leave their files behind, and an old planet
    // file would turn an unforced write into a refusal.
    fuzz::clear_scratch_dir();
    const fs::path game = fuzz::scratch_dir() / "game";
    fs::create_directory(game);
    if (!(how & 4)) write_file(game / (how & 16 ? "XYPLAN.DAT" : "xyplan.dat"), xy);
    if (!(how & 8)) write_file(game / (how & 32 ? "Planet.Nm" : "planet.nm"), names);
    // The letter case bits 16 and 32 play no part here, so either spelling of a name must be
    // found.
    const bool complete = !(how & 12) && xy.size() == kXySize && names.size() == kNamesSize;

    std::vector<travel::PlanetRecord> records;
    try {
        records = travel::read_game_map(game);
    } catch (const game::GameFileError& e) {
        check(!complete, "a complete game directory was refused");
        check(std::strlen(e.what()) > 0, "a refusal without a message");
        return 0;
    }
    check(complete, "a game directory missing a file or holding the wrong sizes was taken");
    check(records.size() == kPlanets, "not 500 planets");
    for (std::size_t i = 0; i < records.size(); ++i) {
        check(std::memcmp(records[i].name.data(), names.data() + i * game::kPlanetNameSize,
                          travel::kNameSize) == 0, "a planet's name is not its bytes");
        check(records[i].x == game::read_le16(xy.data() + i * kXyRecordSize) &&
                  records[i].y == game::read_le16(xy.data() + i * kXyRecordSize + 2),
              "a planet's position is not its bytes");
    }

    const fs::path output = fuzz::scratch_dir() / travel::kPlanetFileName;
    // Three bytes cannot pass for a written planet file, so an untouched file is easy to tell.
    const std::vector<std::uint8_t> before{'o', 'l', 'd'};
    const bool existing = how & 64;
    if (existing) write_file(output, before);
    try {
        // Only an existing file without force may be refused: 64 alone must throw, while 0, 128
        // and 192 must write.
        travel::write_planet_file(output, records, how & 128);
    } catch (const report::FileError&) {
        check(existing && !(how & 128), "a planet file that could be written was refused");
        check(read_file(output) == before, "a refused planet file was changed");
        return 0;
    }
    check(!existing || (how & 128), "an existing planet file replaced without force");
    const auto written = read_file(output);
    check(written.size() == records.size() * travel::kRecordSize, "a planet file's size");
    std::string reason;
    bool missing = false;
    auto file = travel::PlanetFile::open(output, reason, missing);
    // This has to come before the loop, which dereferences the optional.
    check(file.has_value(), "the planet file written cannot be opened");
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Record numbers start at 1, so index 0 is record 1; a record that is absent compares
        // unequal and fails too.
        check(file->record(static_cast<std::int32_t>(i + 1)) == records[i],
              "a planet reads back other than written");
    }
    // The scan stays at the top level, where the output was written, and does not enter the game
    // directory.
    for (const auto& entry : fs::directory_iterator(fuzz::scratch_dir())) {
        check(entry.path().filename().string().front() != '.', "a temporary file left behind");
    }
    return 0;
}
