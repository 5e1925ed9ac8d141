/*
 * Checks the 24-byte planet record and the lookup by number built on it. Where files are involved,
 * each test makes its own temporary directory, puts a planet file or something unsuitable there,
 * and calls PlanetFile::open. Open answers through its result and two out-parameters: a reason
 * text, and a flag that tells an absent file from one that exists but cannot be used. The last
 * test covers the step before a lookup, turning a typed number into a record number.
 */
#include "travel/planet_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "travel/travel_fixtures.hpp"

namespace kelvaro::travel {
namespace {

using namespace kelvaro::travel::testing;

const std::string kNulLabel(kLabelSize, '\0');

TEST(PlanetRecord, LaysOutNameThenLittleEndianXAndY) {
    RecordBytes bytes = encode_record({padded_name("Ceti Alpha one"), 1337, -2});
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 20), "Ceti Alpha one      ");
    EXPECT_EQ(bytes[20], 0x39);  // 1337 = 0x0539
    EXPECT_EQ(bytes[21], 0x05);
    // -2 is 0xFFFE in two's complement, so the low byte FE comes first.
    EXPECT_EQ(bytes[22], 0xFE);  // -2
    EXPECT_EQ(bytes[23], 0xFF);
    PlanetRecord back = decode_record(bytes);
    EXPECT_EQ(back.x, 1337);
    EXPECT_EQ(back.y, -2);
    // The label is the first 17 of the 20 name bytes: 14 letters and blanks, then 3 more blanks.
    EXPECT_EQ(planet_label(back), "Ceti Alpha one   ");
}

TEST(PlanetFile, ReadsWholeRecordsAndNothingPastThem) {
    TempDir dir;
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    // A fourth record cut short after its X field.
    auto bytes = read_bytes(dir / "planetxy.dat");
    auto fourth = encode_record({padded_name("Cut Short"), 1500, 1600});
    // 22 bytes are the 20 of the name and 2 of X. Y is absent, so the file holds 3 * 24 + 22 = 94
    // bytes and only three whole records.
    bytes.insert(bytes.end(), fourth.begin(), fourth.begin() + 22);
    write_bytes(dir / "planetxy.dat", bytes);

    std::string reason;
    // Starts at the opposite of the expected value, so the check below shows that open itself sets
    // the flag.
    bool missing = true;
    auto file = PlanetFile::open(dir / "planetxy.dat", reason, missing);
    ASSERT_TRUE(file) << reason;
    EXPECT_FALSE(missing);

    for (int n = 1; n <= 3; ++n) {
        const std::optional<PlanetRecord> r = file->record(n);
        ASSERT_TRUE(r) << n;
        const auto& expected = kStandardMap[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(planet_label(*r), std::string(padded_name(expected.name).data(), 17));
        EXPECT_EQ(r->x, expected.x);
        EXPECT_EQ(r->y, expected.y);
    }
    // The cut record and everything past it name no planet, and neither does a number below 1.
    for (int n : {4, 5, 500, 0, -1}) EXPECT_FALSE(file->record(n)) << n;
    // Reading never changes the file.
    EXPECT_EQ(fs::file_size(dir / "planetxy.dat"), 3 * 24 + 22);
}

TEST(PlanetFile, NeverMakesAMissingFile) {
    TempDir dir;
    std::string reason;
    bool missing = false;
    EXPECT_FALSE(PlanetFile::open(dir / "planetxy.dat", reason, missing));
    EXPECT_TRUE(missing);
    EXPECT_FALSE(fs::exists(dir / "planetxy.dat"));
}

TEST(PlanetFile, ReadsAFileItMayNotWrite) {
    TempDir dir;
    write_planet_file(dir / "planetxy.dat", kStandardMap);
    fs::permissions(dir / "planetxy.dat", fs::perms::owner_read | fs::perms::group_read |
                                               fs::perms::others_read);
    // Opening a file needs search permission on its directory, so others get execute here. Without
    // it the open could fail before the file's own mode mattered.
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_read |
                                    fs::perms::group_exec | fs::perms::others_read |
                                    fs::perms::others_exec);
    // Root ignores mode bits, so only an ordinary user shows that read permission is enough. The
    // lambda returns its verdict as text, and the empty string means success.
    std::string failure = as_ordinary_user([&]() -> std::string {
        std::string reason;
        bool missing = false;
        auto file = PlanetFile::open(dir / "planetxy.dat", reason, missing);
        if (!file) return "not opened: " + reason;
        const std::optional<PlanetRecord> r = file->record(2);
        if (!r || planet_label(*r) != "Orionis I        " || r->x != 2117 || r->y != 1269) {
            return "wrong record";
        }
        return "";
    });
    EXPECT_EQ(failure, "");
}

TEST(PlanetFile, SaysWhyItCannotOpen) {
    TempDir dir;
    fs::create_directory(dir / "planetxy.dat");
    std::string reason;
    bool missing = true;
    EXPECT_FALSE(PlanetFile::open(dir / "planetxy.dat", reason, missing));
    EXPECT_EQ(reason, "Is a directory");
    EXPECT_FALSE(missing);

    reason.clear();
    // An absent parent directory counts as a missing file too. The flag is false from the check
    // above, so true must come from this call.
    EXPECT_FALSE(PlanetFile::open(dir / "missing" / "planetxy.dat", reason, missing));
    EXPECT_EQ(reason, "No such file or directory");
    EXPECT_TRUE(missing);
}

// Only a regular file is a planet file: a FIFO (here with a writer, so that opening it would not
// even wait) or a device behind the name gets the alert's reason, and the calculator never
// waits on it.
TEST(PlanetFile, RefusesAnythingButARegularFile) {
    TempDir dir;
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // O_RDWR holds both ends of the FIFO on Linux, so this open does not wait for a peer.
    const int writer = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    fs::create_symlink("/dev/zero", dir / "device");
    for (const char* name : {"fifo", "device"}) {
        std::string reason;
        bool missing = true;
        EXPECT_FALSE(PlanetFile::open(dir / name, reason, missing)) << name;
        EXPECT_EQ(reason, "Not a regular file") << name;
        EXPECT_FALSE(missing) << name;
    }
    ::close(writer);

    // With no writer at all, opening it for reading would wait for one; the child that tries
    // is given five seconds.
    const pid_t pid = ::fork();
    // The child reports through its exit status alone. _exit runs no destructors, which leaves the
    // temporary directory to the parent. If open blocks, SIGALRM ends the child and the parent
    // sees a signal instead of an exit code.
    if (pid == 0) {
        ::alarm(5);
        std::string reason;
        bool missing = false;
        const bool opened = PlanetFile::open(fifo, reason, missing).has_value();
        ::_exit(!opened && reason == "Not a regular file" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "still waiting after five seconds" : "opened, or another reason");
}

TEST(PlanetFile, PlanetNumbersRoundHalvesToEven) {
    // The halves are exact in a float, so they are true ties: 12.5 goes down to 12 and 13.5 up to
    // 14. 0.5 gives 0, a number that names no record.
    const std::pair<float, std::int32_t> cases[] = {
        {12.5f, 12}, {13.5f, 14}, {500.4f, 500}, {1.5f, 2}, {0.5f, 0}, {0.4f, 0}, {7, 7},
    };
    for (auto [typed, record] : cases) EXPECT_EQ(record_number(typed), record) << typed;
}

}  // namespace
}  // namespace kelvaro::travel
