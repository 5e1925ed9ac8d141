#include "support/turn_fixture.hpp"

#include <array>
#include <fstream>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>

#include "support/temp_files.hpp"

namespace kelvaro::testing {

namespace fs = std::filesystem;

namespace {

// Sums the half-open range from..to, wrapping at 32 bits; both ends must lie within bytes.
std::uint32_t sum_of(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to) {
    return std::accumulate(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                           bytes.begin() + static_cast<std::ptrdiff_t>(to), std::uint32_t{0});
}

std::uint32_t sum_of(const fs::path& file) {
    const auto bytes = file_bytes(file);
    return sum_of(bytes, 0, bytes.size());
}

}  // namespace

fs::path turn_data_dir() { return fs::path(KELVARO_SOURCE_DIR) / "tests" / "data" / "turn"; }

void copy_unpacked_turn(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(turn_data_dir() / "unpacked")) {
        copy_writable(entry.path(), dir / entry.path().filename());
    }
    write_host_configuration(dir);
}

void copy_result_file(const fs::path& dir, std::string_view sample) {
    copy_writable(turn_data_dir() / sample, dir / "player7.rst");
    write_host_configuration(dir);
}

void write_host_configuration(const fs::path& dir) {
    std::string bytes(340, '\0');
    const auto put = [&](std::size_t at, std::uint32_t value, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    for (std::size_t player = 1; player <= 11; ++player) put(108 + 2 * player, player == 1 ? 200 : 100, 2);
    put(154, 5, 2);     // CloakFuelBurn
    put(176, 1, 2);     // AllowNoFuelMovement
    put(290, 1, 2);     // AllowHyperWarps
    put(296, 1, 2);     // CrystalsPreferDeserts
    put(302, 5000, 4);  // MaxPlanetaryIncome
    write_file(dir / "hconfig.hst", bytes);
}

std::vector<std::uint8_t> file_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int16_t le16_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    return static_cast<std::int16_t>(bytes.at(offset) | (bytes.at(offset + 1) << 8));
}

std::int32_t le32_at(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // The mask stops a negative low half from spreading its sign into the upper 16 bits: FE FF 00
    // 00 gives 65534, not -2.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(le16_at(bytes, offset) & 0xFFFF) |
                                     static_cast<std::uint32_t>(le16_at(bytes, offset + 2)) << 16);
}

std::size_t result_section(const fs::path& file, int section) {
    // A pointer takes 4 bytes and counts from 1: section 2 is read at offset 8, and a stored 33
    // means offset 32.
    return static_cast<std::size_t>(le32_at(file_bytes(file), static_cast<std::size_t>(section) * 4)) - 1;
}

void reseal_unpacked(const fs::path& dir) {
    for (const auto& [kind, at] :
         {std::pair{"ship7", 129}, std::pair{"pdata7", 133}, std::pair{"bdata7", 137}}) {
        const std::string name = kind;
        patch_le32(dir / "gen7.dat", static_cast<std::size_t>(at),
                   static_cast<std::int32_t>(sum_of(dir / (name + ".dat")) + sum_of(dir / (name + ".dis"))));
    }
}

void reseal_result_file(const fs::path& file) {
    const auto bytes = file_bytes(file);
    const std::size_t gen = result_section(file, 6);
    const std::array<std::pair<int, std::size_t>, 3> sections = {
        std::pair{0, std::size_t{107}}, std::pair{2, kPlanetRecord}, std::pair{3, kStarbaseRecord}};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::size_t at = result_section(file, sections[i].first);
        const auto count = static_cast<std::size_t>(le16_at(bytes, at));
        // The 2-byte count before the records is left out of the sum: two planets make 170 bytes
        // from at + 2. The sums land at gen + 128, 132 and 136 for ships, planets and starbases.
        patch_le32(file, gen + 128 + 4 * i,
                   static_cast<std::int32_t>(sum_of(bytes, at + 2, at + 2 + count * sections[i].second)));
    }
}

}  // namespace kelvaro::testing
