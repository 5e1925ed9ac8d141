#include "travel/mkplanetxy.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "game/game_directory.hpp"
#include "game/game_files.hpp"
#include "game/star_map.hpp"
#include "report/file_replacement.hpp"

namespace kelvaro::travel {

namespace fs = std::filesystem;

namespace {

using game::quoted;

[[noreturn]] void throw_exists(const fs::path& output) {
    throw MkplanetxyError(quoted(output) + " already exists; give --force to replace it");
}

[[noreturn]] void cannot_write(const fs::path& output, int error) {
    throw MkplanetxyError("cannot write " + quoted(output) + ": " + std::strerror(error));
}

std::string encoded(const std::vector<PlanetRecord>& records) {
    std::string bytes;
    bytes.reserve(records.size() * kRecordSize);
    for (const auto& r : records) {
        auto rec = encode_record(r);
        bytes.append(reinterpret_cast<const char*>(rec.data()), rec.size());
    }
    return bytes;
}

struct GameMap {
    std::vector<PlanetRecord> records;
    std::vector<fs::path> files_read;
};

GameMap read_game_files(const fs::path& game_dir) {
    GameMap result;
    try {
        for (const game::MapPlanet& p : game::read_star_map(game_dir, result.files_read)) {
            result.records.push_back({p.name, p.x, p.y});
        }
    } catch (const game::GameFileError& e) {
        throw MkplanetxyError(e.what());
    }
    return result;
}

}  // namespace

std::vector<PlanetRecord> read_game_map(const fs::path& game_dir) {
    return read_game_files(game_dir).records;
}

void write_planet_file(const fs::path& output, const std::vector<PlanetRecord>& records,
                       bool force, const std::vector<report::FileIdentity>& sources) {
    struct stat st {};
    if (!force && ::lstat(output.c_str(), &st) == 0) throw_exists(output);

    std::string target;
    try {
        target = report::follow_links(output.string());
    } catch (const std::system_error& error) {
        cannot_write(output, error.code().value());
    }
    const bool replacing = ::stat(target.c_str(), &st) == 0;
    if (replacing) {
        // Only a plain file is replaced: a FIFO or a device (as root, /dev/full) stays what it is.
        if (S_ISDIR(st.st_mode)) cannot_write(output, EISDIR);
        if (!S_ISREG(st.st_mode)) {
            throw MkplanetxyError(quoted(output) +
                                  " is not a regular file; --force replaces only regular files");
        }
        const report::FileIdentity existing{st.st_dev, st.st_ino};
        if (std::find(sources.begin(), sources.end(), existing) != sources.end()) {
            throw MkplanetxyError(quoted(output) + " is one of the game files it is made from");
        }
    }
    if (report::is_name_in_use(target)) {
        throw MkplanetxyError(quoted(output) + " has the name of one of the game's files");
    }
    try {
        if (replacing) report::require_writable(target);
        report::FileReplacement file(target, replacing ? &st : nullptr);
        file.write(encoded(records));
        if (replacing) {
            file.replace();
        } else {
            file.create();
        }
    } catch (const std::system_error& error) {
        if (error.code().value() == EEXIST) throw_exists(output);
        cannot_write(output, error.code().value());
    }
}

std::size_t convert_game_directory(const fs::path& game_dir, const fs::path& output, bool force) {
    GameMap map = read_game_files(game_dir);
    std::vector<report::FileIdentity> sources;
    for (const fs::path& file : map.files_read) {
        if (auto identity = report::identity_of(file)) sources.push_back(*identity);
    }
    // The game is read by name in any letter case: a new xyplan.dat beside its XYPLAN.DAT would
    // be read as its map from then on.
    std::vector<report::FileInUse> names;
    for (std::string_view name : game::kGameFileNames) {
        names.push_back(report::note_name_in_use(game_dir, name));
    }
    write_planet_file(output, map.records, force, sources);
    return map.records.size();
}

}  // namespace kelvaro::travel
