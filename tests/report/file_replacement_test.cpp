#include "report/file_replacement.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/removed_on_signal.hpp"
#include "report/file_error.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::report {
namespace {

namespace fs = std::filesystem;

// A program without the terminal (kelvaro-mkplanetxy) told to end while its new file is still
// the temporary beside the output.
TEST(FileReplacement, ATerminationSignalTakesTheTemporaryAlong) {
    kelvaro::testing::TempDir dir;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            platform::remove_files_on_termination_signals();
            FileReplacement file((dir / "planetxy.dat").string(), nullptr);
            file.write("half a planet file");
            ::raise(sig);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Ended by the signal itself, as the shell expects of a program it sent one to.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
        EXPECT_TRUE(fs::is_empty(dir.path())) << sig;
    }
}

// A file that only looks regular (this thread's name under /proc, like an attribute of sysfs)
// cannot take room for a report: the rewrite gives the system's reason before it writes a byte.
TEST(FileReplacement, ARewriteInPlaceWritesNothingWhereNoRoomCanBeTaken) {
    const std::string name = "/proc/self/task/" + std::to_string(::gettid()) + "/comm";
    const std::string before = kelvaro::testing::read_file(name);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    std::string reason;
    try {
        rewrite_in_place(fd, "a report of more than a name's sixteen bytes\r\n");
    } catch (const FileError& error) {
        reason = error.what();
    }
    ::close(fd);
    const std::string after = kelvaro::testing::read_file(name);
    ::prctl(PR_SET_NAME, before.substr(0, before.find('\n')).c_str());
    EXPECT_EQ(reason, std::strerror(EOPNOTSUPP));
    EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace kelvaro::report
