#include "report/file_replacement.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/removed_on_signal.hpp"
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

}  // namespace
}  // namespace kelvaro::report
