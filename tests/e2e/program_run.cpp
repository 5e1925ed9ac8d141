/*
 * Forks a child whose standard output and error each go into a pipe of their own, reads both to
 * the end and then collects the exit status. The parent gives up its copies of the write ends
 * before reading, because a pipe reports end of file once no writer is left. Waiting comes after
 * the reads, so the child can finish writing first.
 */
#include "e2e/program_run.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e/child_env.hpp"

namespace kelvaro::e2e {

namespace {

std::string drain(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    ::close(fd);
    return text;
}

}  // namespace

// The programs' output here is small, so reading one pipe after the other cannot block them.
ProgramRun run_program(const std::string& program, const std::vector<std::string>& args,
                       const std::filesystem::path& dir,
                       const std::vector<std::pair<std::string, std::string>>& env) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::close(out[0]);
        ::close(err[0]);
        apply_env(env);
        if (::chdir(dir.c_str()) != 0) ::_exit(127);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    ProgramRun run;
    run.out = drain(out[0]);
    run.err = drain(err[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that calls exit(3) gives 3; one ended by SIGKILL has no exit code and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace kelvaro::e2e
