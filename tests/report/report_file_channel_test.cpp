// The report file channel where writing a file goes wrong from outside: a file the program
// reads, a directory that allows no replacement, a signal, a link planted by another user.

#include "report/report_file_channel.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/terminal/terminal_signals.hpp"
#include "report/files_in_use.hpp"
#include "support/ordinary_user.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::report {
namespace {

namespace fs = std::filesystem;
using kelvaro::testing::file_names;
using kelvaro::testing::kNobody;
using kelvaro::testing::write_file;

constexpr std::string_view kOld = "an old report\r\n";
constexpr std::string_view kReport = "Hull: Outrider Class Scout\r\n 52 Megacredits\r\n";

// The report written to name; the reason it was refused, or "" when it was written.
std::string report_to(const fs::path& name) {
    try {
        ReportFileChannel channel(name.string());
        channel.write(kReport.substr(0, kReport.size() - 2));
        channel.end_line();
        channel.close();
    } catch (const FileError& error) {
        return error.what();
    }
    return "";
}

// report_to() under a file size limit that stops any write past 8 bytes, as a full disk would
// stop it part-way.
std::string report_within_8_bytes(const fs::path& name) {
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = 8;
    auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const std::string reason = report_to(name);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, old_handler);
    return reason;
}

class ReportFileTrouble : public ::testing::Test {
protected:
    kelvaro::testing::TempDir temp;
    const fs::path dir = temp.path();
};

TEST_F(ReportFileTrouble, AFileTheProgramReadsIsNotReplacedUnderAnyOfItsNames) {
    const fs::path map = dir / "planetxy.dat";
    write_file(map, kOld);
    fs::create_symlink("planetxy.dat", dir / "by-link");
    fs::create_hard_link(map, dir / "second-name");
    {
        FileInUse reading = note_file_in_use(map);
        for (const char* name : {"planetxy.dat", "by-link", "second-name"}) {
            EXPECT_EQ(report_to(dir / name), FileError(FileFault::in_use).what()) << name;
        }
        EXPECT_EQ(testing::read_file(map), kOld);
        EXPECT_EQ(file_names(dir), (std::vector<std::string>{"by-link", "planetxy.dat", "second-name"}));
    }
    // Read no longer: an ordinary file again.
    EXPECT_EQ(report_to(dir / "by-link"), "");
    EXPECT_EQ(testing::read_file(map), kReport);
}

// A directory read by name in any letter case: no report brings a second file of a name in use
// into it, however the name is written or the directory reached.
TEST_F(ReportFileTrouble, ANameInUseIsNotTakenInAnyLetterCase) {
    const fs::path game = dir / "game";
    fs::create_directory(game);
    write_file(game / "XYPLAN.DAT", kOld);
    fs::create_directory_symlink("game", dir / "game-link");
    {
        FileInUse map = note_name_in_use(game, "xyplan.dat");
        FileInUse names = note_name_in_use(game, "planet.nm");
        for (const fs::path& name : {game / "xyplan.dat", game / "XyPlan.Dat", game / "PLANET.NM",
                                     dir / "game-link" / "xyplan.dat"}) {
            EXPECT_EQ(report_to(name), FileError(FileFault::name_in_use).what()) << name;
        }
        EXPECT_EQ(file_names(game), std::vector<std::string>{"XYPLAN.DAT"});
        EXPECT_EQ(testing::read_file(game / "XYPLAN.DAT"), kOld);
        // Any other name in the directory, and the same name elsewhere, may be written.
        EXPECT_EQ(report_to(game / "report.txt"), "");
        EXPECT_EQ(report_to(dir / "xyplan.dat"), "");
    }
    EXPECT_EQ(report_to(game / "planet.nm"), "");
}

// Where the directory allows no file beside the old one, the old one is written over.
TEST_F(ReportFileTrouble, AnInPlaceRewriteThatCannotBeCompletedChangesNothing) {
    if (::geteuid() == 0 && ::chown(dir.c_str(), kNobody, kNobody) != 0) FAIL();
    const std::string failure = testing::as_ordinary_user([&]() -> std::string {
        const fs::path locked = dir / "locked";
        fs::create_directory(locked);
        write_file(locked / "r.txt", kOld);
        ::chmod(locked.c_str(), 0555);

        const std::string reason = report_within_8_bytes(locked / "r.txt");

        if (reason != "File too large") return "reason: " + reason;
        if (testing::read_file(locked / "r.txt") != kOld) {
            return "the file now holds: " + testing::read_file(locked / "r.txt");
        }
        // Without the limit, the same rewrite goes through and ends at the report's length.
        if (std::string again = report_to(locked / "r.txt"); !again.empty()) return again;
        return testing::read_file(locked / "r.txt") == kReport ? "" : "not rewritten";
    });
    EXPECT_EQ(failure, "");
}

// A report that fails on the way (stopped by the size limit) takes the
// file it made along, whatever name led to it: a new name, a link to nothing yet, a name in a
// linked directory.
TEST_F(ReportFileTrouble, AFailedReportLeavesNoFileItMade) {
    fs::create_directory(dir / "sub");
    fs::create_directory_symlink("sub", dir / "sub-link");
    fs::create_symlink("made.txt", dir / "dangling");
    const std::vector<std::string> before = file_names(dir);
    for (const char* name : {"new.txt", "dangling", "sub-link/new.txt"}) {
        const std::string reason = report_within_8_bytes(dir / name);

        EXPECT_EQ(reason, "File too large") << name;
        EXPECT_EQ(file_names(dir), before) << name;
        EXPECT_TRUE(fs::is_empty(dir / "sub")) << name;
    }
}

// A report under way (its temporary beside the old file, or the new file made empty) when the
// program is told to end.
TEST_F(ReportFileTrouble, AReportCutShortByASignalLeavesNothingBehind) {
    write_file(dir / "old.txt", kOld);
    for (int sig : {SIGTERM, SIGHUP}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            platform::terminal::install_signal_handlers();
            ReportFileChannel replacing((dir / "old.txt").string());
            ReportFileChannel fresh((dir / "new.txt").string());
            ::raise(sig);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig) << sig;
        EXPECT_EQ(file_names(dir), (std::vector<std::string>{"old.txt"})) << sig;
        EXPECT_EQ(testing::read_file(dir / "old.txt"), kOld);
    }
}

// Root writing through a link in a shared directory such as /tmp: whose link it is decides.
TEST_F(ReportFileTrouble, RootFollowsALinkInASharedDirectoryOnlyWhenTheLinkIsTrusted) {
    if (::geteuid() != 0) GTEST_SKIP() << "the rule only matters to root";
    const fs::path secret = dir / "secret";
    const fs::path shared = dir / "shared";
    const struct {
        uid_t link_owner;
        uid_t directory_owner;
        bool followed;
    } cases[] = {
        {kNobody, 0, false},     // another user's link in root's sticky directory
        {0, 0, true},            // our own link
        {kNobody, kNobody, true},  // the directory's owner's link
    };
    for (const auto& c : cases) {
        fs::remove_all(shared);
        fs::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        ASSERT_EQ(::chown(shared.c_str(), c.directory_owner, c.directory_owner), 0);
        write_file(secret, kOld);
        fs::create_symlink(secret, shared / "report.txt");
        fs::create_symlink(dir / "planted-new", shared / "new.txt");
        ASSERT_EQ(::lchown((shared / "report.txt").c_str(), c.link_owner, c.link_owner), 0);
        ASSERT_EQ(::lchown((shared / "new.txt").c_str(), c.link_owner, c.link_owner), 0);

        const std::string refused = c.followed ? "" : "Permission denied";
        EXPECT_EQ(report_to(shared / "report.txt"), refused) << c.link_owner;
        EXPECT_EQ(testing::read_file(secret), c.followed ? kReport : kOld) << c.link_owner;
        EXPECT_EQ(report_to(shared / "new.txt"), refused) << c.link_owner;
        EXPECT_EQ(fs::exists(dir / "planted-new"), c.followed) << c.link_owner;
        fs::remove(dir / "planted-new");
    }
}

}  // namespace
}  // namespace kelvaro::report
