#include "report/report_channel.hpp"

#include "report/report_printer_channel.hpp"
#include "support/channel_failure.hpp"
#include "support/ordinary_user.hpp"
#include "support/stand_in_lp.hpp"
#include "support/temp_files.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kelvaro::report {
namespace {

namespace fs = std::filesystem;

using kelvaro::testing::file_names;
using kelvaro::testing::reason_of;
using kelvaro::testing::write_file;

// Only end_line() adds CR LF, so the first two writes form one line. kSent spells out the
// resulting 34 bytes and has to change together with these calls.
void send(ReportChannel& channel) {
    channel.write("Hull: ");
    channel.write("Outrider Class Scout");
    channel.end_line();
    channel.write(" 52 ");
    channel.end_line();
}
constexpr std::string_view kSent = "Hull: Outrider Class Scout\r\n 52 \r\n";

// The step as an ordinary user that owns the test's directory.
std::string as_ordinary_user(const fs::path& dir, const std::function<std::string()>& step) {
    // Root hands the directory to kNobody first, or the step could not create files in it without
    // root's rights.
    if (::geteuid() == 0 && ::chown(dir.c_str(), testing::kNobody, testing::kNobody) != 0) {
        return "cannot hand the directory over";
    }
    return testing::as_ordinary_user(step);
}

// A directory of its own for each test, removed afterwards.
class ReportFile : public ::testing::Test {
protected:
    kelvaro::testing::TempDir temp;
    // Must stay below temp: members are initialised in order of declaration, and this one reads
    // temp.
    const fs::path dir = temp.path();
};

TEST_F(ReportFile, NewFileHoldsTheLinesWithCrLf) {
    fs::path path = dir / "ship.txt";
    auto channel = ReportChannel::open(path.string());
    EXPECT_TRUE(fs::exists(path));  // created when opened, as the old device open did
    send(*channel);
    channel->close();
    EXPECT_EQ(testing::read_file(path), kSent);
}

TEST_F(ReportFile, TypedNameIsTheFileSystemsName) {
    // The typed bytes are code page 437, while the name on disk is UTF-8: the single byte 0x84
    // becomes the two bytes C3 A4.
    auto channel = ReportChannel::open((dir / "schiff-\x84\x9b.txt").string());  // "ä", "¢"
    channel->close();
    EXPECT_EQ(file_names(dir), (std::vector<std::string>{"schiff-\u00e4\u00a2.txt"}));
}

TEST_F(ReportFile, ExistingFileIsReplacedOnlyWhenComplete) {
    fs::path path = dir / "old.txt";
    // At 44 bytes against the 34 of kSent, an overwrite that did not shorten the file would leave
    // a tail.
    write_file(path, "old report, rather longer than the new one\r\n");
    ::chmod(path.c_str(), 0640);
    fs::create_symlink("old.txt", dir / "link.txt");

    auto channel = ReportChannel::open((dir / "link.txt").string());
    send(*channel);
    // Everything has been sent but close() has not run, so a reader must still find the old text.
    EXPECT_EQ(testing::read_file(path), "old report, rather longer than the new one\r\n");
    channel->close();

    EXPECT_EQ(testing::read_file(path), kSent);
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));  // the link still leads to the real file
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(file_names(dir), (std::vector<std::string>{"link.txt", "old.txt"}));
}

TEST_F(ReportFile, OnlyTheExactDeviceNamesAreDevices) {
    const fs::path cwd = fs::current_path();
    // The names are relative, so the files land in the test's directory. The working directory
    // belongs to the whole process and is put back before the checks.
    fs::current_path(dir);
    for (const char* name : {"SCRN:", "scrn", "Lpt1", "lpt1:"}) {
        auto channel = ReportChannel::open(name);
        send(*channel);
        channel->close();
    }
    fs::current_path(cwd);
    EXPECT_EQ(file_names(dir), (std::vector<std::string>{"Lpt1", "SCRN:", "lpt1:", "scrn"}));
    EXPECT_EQ(testing::read_file(dir / "SCRN:"), kSent);
}

TEST_F(ReportFile, AbandonedReportLeavesNothingBehind) {
    write_file(dir / "old.txt", "old\r\n");
    {
        // Neither channel is closed; the end of the block destroys both, which has to discard what
        // was sent.
        auto replacing = ReportChannel::open((dir / "old.txt").string());
        auto fresh = ReportChannel::open((dir / "new.txt").string());
        send(*replacing);
        send(*fresh);
    }
    EXPECT_EQ(testing::read_file(dir / "old.txt"), "old\r\n");
    EXPECT_EQ(file_names(dir), (std::vector<std::string>{"old.txt"}));
}

TEST_F(ReportFile, DevicesAreWrittenDirectly) {
    auto channel = ReportChannel::open("/dev/null");
    send(*channel);
    EXPECT_NO_THROW(channel->close());
}

TEST_F(ReportFile, DestinationsThatCannotBeOpened) {
    write_file(dir / "plain", "x");
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {(dir / "missing" / "r.txt").string(), "No such file or directory"},
        {(dir / "plain" / "r.txt").string(), "Not a directory"},
        {dir.string(), "Is a directory"},
        {"", "No such file or directory"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(reason_of([&] { ReportChannel::open(c.name); }), c.reason) << c.name;
    }
}

TEST_F(ReportFile, ReadOnlyDirectoryRefusesANewFile) {
    const std::string failure = as_ordinary_user(dir, [&]() -> std::string {
        fs::create_directory(dir / "locked");
        ::chmod((dir / "locked").c_str(), 0555);
        const std::string reason =
            reason_of([&] { ReportChannel::open((dir / "locked" / "r.txt").string()); });
        return reason == "Permission denied" ? "" : "reason: " + reason;
    });
    EXPECT_EQ(failure, "");
}

TEST_F(ReportFile, ReadOnlyDirectoryStillLetsAWritableFileBeRewritten) {
    const std::string failure = as_ordinary_user(dir, [&]() -> std::string {
        fs::create_directory(dir / "locked");
        // The file is writable but its directory takes no new entry, so no temporary can stand
        // beside it and the file itself has to be written over.
        write_file(dir / "locked" / "r.txt", "an old report that is long\r\n");
        ::chmod((dir / "locked").c_str(), 0555);
        const std::string reason = reason_of([&] {
            auto channel = ReportChannel::open((dir / "locked" / "r.txt").string());
            send(*channel);
            channel->close();
        });
        if (reason != "(no failure)") return "reason: " + reason;
        return testing::read_file(dir / "locked" / "r.txt") == kSent ? "" : "not rewritten";
    });
    EXPECT_EQ(failure, "");
}

// A file its owner made read-only is not theirs to overwrite, so neither is it ours to replace.
TEST_F(ReportFile, WriteProtectedFileIsLeftAsItWas) {
    const std::string failure = as_ordinary_user(dir, [&]() -> std::string {
        const fs::path path = dir / "kept.txt";
        // The directory is writable here, so the system would allow a rename over this file
        // whatever its mode. The refusal has to come from looking at the file's own permissions.
        write_file(path, "a report kept on purpose\r\n");
        ::chmod(path.c_str(), 0444);
        const std::string reason = reason_of([&] {
            auto channel = ReportChannel::open(path.string());
            send(*channel);
            channel->close();
        });
        if (reason != "Permission denied") return "reason: " + reason;
        if (testing::read_file(path) != "a report kept on purpose\r\n") return "the file was replaced";
        if (file_names(dir) != std::vector<std::string>{"kept.txt"}) return "a file was left behind";
        return "";
    });
    EXPECT_EQ(failure, "");
}

TEST_F(ReportFile, FullDeviceFailsOnClose) {
    auto channel = ReportChannel::open("/dev/full");
    // The device opens normally and fails each write with ENOSPC. An exception here would end the
    // test, so the error may surface only in close().
    send(*channel);
    EXPECT_EQ(reason_of([&] { channel->close(); }), "No space left on device");
}

// A file size limit makes the writing itself fail, for root as well.
class SizeLimit {
public:
    explicit SizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Ignored before the limit drops, because the default action of SIGXFSZ kills the process.
        // With the signal ignored, the write fails with EFBIG instead.
        old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered; under an unchanged hard limit any user may raise it
        // again.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The reverse order of the constructor: the limit is lifted before the signal gets its old
    // action back, so a low limit never meets the default action.
    ~SizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, old_handler_);
    }

private:
    rlimit saved_{};
    sighandler_t old_handler_;
};

TEST_F(ReportFile, FailedWriteLeavesTheOldFileAndNoHalfWrittenOne) {
    write_file(dir / "old.txt", "old\r\n");
    std::string reason_old;
    std::string reason_new;
    {
        // Declared before the channels and so destroyed after them: their cleanup also runs under
        // the limit. Eight bytes stop the 34 of kSent part-way, while the old file was written
        // beforehand.
        SizeLimit limit(8);
        auto replacing = ReportChannel::open((dir / "old.txt").string());
        auto fresh = ReportChannel::open((dir / "new.txt").string());
        send(*replacing);
        send(*fresh);
        reason_old = reason_of([&] { replacing->close(); });
        reason_new = reason_of([&] { fresh->close(); });
    }
    EXPECT_EQ(reason_old, "File too large");
    EXPECT_EQ(reason_new, "File too large");
    EXPECT_EQ(testing::read_file(dir / "old.txt"), "old\r\n");
    EXPECT_EQ(file_names(dir), (std::vector<std::string>{"old.txt"}));
}

using platform::EnvironmentValue;

TEST_F(ReportFile, PrinterThatIsNotThereIsReportedWithLpsReason) {
    {
        // lp may be missing or the scheduler down; either way the job is refused, with a reason.
        EnvironmentValue dest("LPDEST", "kelvaro-no-such-queue");
        auto channel = ReportChannel::open("lpt1");
        send(*channel);
        std::string reason = reason_of([&] { channel->close(); });
        EXPECT_NE(reason, "(no failure)");
        EXPECT_EQ(reason.rfind("lp", 0), 0u) << reason;
    }
    {
        EnvironmentValue path("PATH", dir.c_str());
        auto channel = ReportChannel::open("lpt1");
        send(*channel);
        // Said as what is missing and where it comes from, not as a bare "No such file".
        EXPECT_EQ(reason_of([&] { channel->close(); }),
                  "lp is not installed (it comes with cups-client)");
    }
}

TEST_F(ReportFile, PrinterThatDoesNotAnswerIsGivenUpOn) {
    // An lp that hangs, as one waiting on an unreachable print server would; had it been
    // waited for, it would end well after 30 seconds and count as printed.
    const fs::path lp = dir / "lp";
    write_file(lp, "#!/bin/sh\nexec sleep 30\n");
    fs::permissions(lp, fs::perms::owner_all);
    EnvironmentValue path("PATH", (dir.string() + ":/usr/bin:/bin").c_str());
    EXPECT_EQ(reason_of([] { print_document("x\r\n", std::chrono::milliseconds(300)); }),
              "lp: no answer from the printing system in time");
}

}  // namespace
}  // namespace kelvaro::report
