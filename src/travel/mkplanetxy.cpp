#include "travel/mkplanetxy.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <string_view>

#include "game/game_directory.hpp"
#include "game/game_files.hpp"
#include "game/star_map.hpp"
#include "report/file_error.hpp"
#include "report/file_replacement.hpp"
#include "report/files_in_use.hpp"
#include "report/write_target.hpp"

namespace kelvaro::travel {

namespace fs = std::filesystem;

namespace {

using game::quoted;

// The tool's message for a file it may not write, naming the file.
[[noreturn]] void refuse(const fs::path& output, const report::FileError& error) {
    std::string message;
    switch (error.fault()) {
    case report::FileFault::in_use:
        message = quoted(output) + " is one of the game files it is made from";
        break;
    case report::FileFault::name_in_use:
        message = quoted(output) + " has the name of one of the game's files";
        break;
    case report::FileFault::not_regular:
        message = quoted(output) + " is not a regular file; --force replaces only regular files";
        break;
    case report::FileFault::system:
        message = error.error() == EEXIST
                      ? quoted(output) + " already exists; give --force to replace it"
                      : "cannot write " + quoted(output) + ": " + error.what();
        break;
    case report::FileFault::other:
        message = "cannot write " + quoted(output) + ": " + error.what();
        break;
    }
    throw report::FileError(error.fault(), error.error(), message);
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

}  // namespace

std::vector<PlanetRecord> read_game_map(const fs::path& game_dir) {
    std::vector<fs::path> files_read;
    return game::read_star_map(game_dir, files_read);
}

void write_planet_file(const fs::path& output, const std::vector<PlanetRecord>& records,
                       bool force) {
    try {
        struct stat st {};
        if (!force && ::lstat(output.c_str(), &st) == 0) report::fail_with(EEXIST);
        // Only a plain file is replaced: a FIFO or a device (as root, /dev/full) stays what it is.
        const report::WriteTarget target =
            report::check_write_target(output.string(), {.devices_allowed = false});
        report::FileReplacement file(target.path, target.existing ? &*target.existing : nullptr);
        file.write(encoded(records));
        if (target.existing) {
            file.replace();
        } else {
            file.create();
        }
    } catch (const report::FileError& error) {
        refuse(output, error);
    }
}

std::size_t convert_game_directory(const fs::path& game_dir, const fs::path& output, bool force) {
    std::vector<fs::path> files_read;
    const std::vector<PlanetRecord> records = game::read_star_map(game_dir, files_read);
    // The files it is made from are not written over, and the game is read by name in any
    // letter case: a new xyplan.dat beside its XYPLAN.DAT would be read as its map from then on,
    // and a player7.rst would be taken for the player's turn.
    std::vector<report::FileInUse> in_use;
    for (const fs::path& file : files_read) in_use.push_back(report::note_file_in_use(file));
    for (const std::string& name : game::kept_game_names()) {
        in_use.push_back(report::note_name_in_use(game_dir, name));
    }
    write_planet_file(output, records, force);
    return records.size();
}

}  // namespace kelvaro::travel
