/*
 * Runs a test step under an unprivileged user id: a forked child drops its rights, runs the step
 * and sends the answer through a pipe, which the parent empties before it reaps the child.
 */
#include "support/ordinary_user.hpp"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvaro::testing {

std::string as_ordinary_user(const std::function<std::string()>& step) {
    if (::geteuid() != 0) return step();
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::string answer = "cannot become nobody";
        // Groups and gid must go before the uid: after setuid the process may no longer change
        // them.
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
            answer = step();
        }
        if (::write(fds[1], answer.data(), answer.size()) < 0) ::_exit(2);
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string answer;
    char buffer[256];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child did not finish";
    return answer;
}

}  // namespace kelvaro::testing
