// The planet file: any bytes on disk read as the whole records they hold and no more, each
// record writing back to the same bytes; any typed planet number names a record or none.

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>

#include "support.hpp"
#include "travel/planet_file.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;
namespace fs = std::filesystem;

// The record n as its bytes stand in the file; nothing unless the file holds all of it.
std::optional<travel::RecordBytes> stored_bytes(const std::uint8_t* file, std::size_t size,
                                                std::int32_t n) {
    if (n < 1) return std::nullopt;
    const std::size_t start = static_cast<std::size_t>(n - 1) * travel::kRecordSize;
    // Nothing past the records a planet file may hold is read.
    if (start + travel::kRecordSize > size || static_cast<std::size_t>(n) > travel::kPlanetFileRecords) {
        return std::nullopt;
    }
    travel::RecordBytes bytes{};
    std::copy(file + start, file + start + travel::kRecordSize, bytes.begin());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    // The first four bytes are the typed planet number, the fifth how the file stands, the
    // rest its content.
    float typed;
    std::memcpy(&typed, data, sizeof typed);
    const std::uint8_t how = data[4];
    const std::uint8_t* content = data + 5;
    const std::size_t length = size - 5;

    const std::int32_t n = travel::record_number(typed);
    check(n == 0 || std::fabs(static_cast<double>(n) - static_cast<double>(typed)) <= 0.5,
          "a planet number names a record further than half a planet away");

    fuzz::clear_scratch_dir();
    const fs::path path = fuzz::scratch_dir() / travel::kPlanetFileName;
    if (how & 1) {
        fs::create_directory(path);
    } else {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(content),
                                                    static_cast<std::streamsize>(length));
        if (how & 2) ::chmod(path.c_str(), 0444);
    }

    std::string reason;
    bool missing = false;
    std::optional<travel::PlanetFile> file = travel::PlanetFile::open(path, reason, missing);
    if (how & 1) {
        check(!file && !reason.empty() && !missing, "a directory opened as the planet file");
        return 0;
    }
    check(file.has_value(), "a planet file that could not be opened");

    const auto records = static_cast<std::int32_t>(length / travel::kRecordSize) + 2;
    for (std::int32_t k : {n, std::int32_t{0}, std::int32_t{-1}}) {
        const auto want = stored_bytes(content, length, k);
        const auto record = file->record(k);
        check(want.has_value() == record.has_value() &&
                  (!want || travel::encode_record(*record) == *want),
              "a record read is not its bytes");
    }
    for (std::int32_t k = 1; k <= records; ++k) {
        const auto want = stored_bytes(content, length, k);
        const auto record = file->record(k);
        check(want.has_value() == record.has_value(), "a record read past the end or missed");
        if (!want) continue;
        check(travel::encode_record(*record) == *want, "a record read is not its bytes");
        check(travel::decode_record(*want) == *record, "a record decodes two ways");
        check(travel::planet_label(*record).size() == travel::kLabelSize, "a label of the wrong length");
    }
    return 0;
}
