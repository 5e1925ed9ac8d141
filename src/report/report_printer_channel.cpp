#include "report/report_printer_channel.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/machine.hpp"
#include "report/file_error.hpp"
#include "report/file_replacement.hpp"

namespace kelvaro::report {

namespace {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// The document goes to lp as a file on its standard input, so lp can read it at its own pace
// while its messages are collected here; no pipe can fill up on either side.
int document_file(std::string_view document) {
    int fd = ::memfd_create("kelvaro-report", MFD_CLOEXEC);
    if (fd < 0) fail_with(errno);
    Fd guard(fd);
    write_all(fd, document);
    if (::lseek(fd, 0, SEEK_SET) != 0) fail_with(errno);
    int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (kept < 0) fail_with(errno);
    return kept;
}

// lp's messages go to a file as well: lp, or a child it leaves behind, may keep writing after
// the answer has been taken, and nothing then waits on it.
int messages_file() {
    int fd = ::memfd_create("kelvaro-lp-messages", MFD_CLOEXEC);
    if (fd < 0) fail_with(errno);
    return fd;
}

// The beginning of what lp said, enough for a message.
std::string messages_of(int fd) {
    char buffer[4096];
    ssize_t n;
    do {
        n = ::pread(fd, buffer, sizeof buffer, 0);
    } while (n < 0 && errno == EINTR);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
}

// A descriptor that becomes readable when the process ends, or -1 where the kernel has none.
int process_fd(pid_t pid) {
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid, 0);
    if (fd >= 0) {
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        return static_cast<int>(fd);
    }
#else
    (void)pid;
#endif
    return -1;
}

// lp, started as the leader of a session and so of a process group of its own, which holds
// whatever lp starts. The whole group is ended when lp has answered and whenever the wait for
// it stops early (time limit, the user giving up, an exception); while it runs, the program's
// exit paths end it too. lp is reaped only after that, so its pid cannot have been given to
// another process when the group is killed.
class LpProcess {
public:
    explicit LpProcess(pid_t pid) : pid_(pid), fd_(process_fd(pid)) {}
    ~LpProcess() {
        end();
        platform::remove_child_group(pid_);
    }
    LpProcess(const LpProcess&) = delete;
    LpProcess& operator=(const LpProcess&) = delete;

    // Readable once lp has ended; -1 when it has to be looked at now and then instead.
    int fd() const { return fd_.get(); }

    // How lp ended, once it has; lp itself is left unreaped.
    std::optional<siginfo_t> ended() const {
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
            // Not our child any more (someone reaped it): nothing to wait for.
            if (errno == ECHILD) {
                info.si_pid = pid_;
                info.si_code = CLD_KILLED;
                info.si_status = SIGKILL;
                return info;
            }
            return std::nullopt;
        }
        if (info.si_pid == 0) return std::nullopt;
        return info;
    }

    // lp and everything in its group killed, lp reaped.
    void end() {
        if (reaped_) return;
        ::kill(-pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }

private:
    pid_t pid_;
    Fd fd_;
    bool reaped_ = false;
};

bool sleep_on(int fd, std::chrono::milliseconds left) {
    pollfd p{fd, POLLIN, 0};
    ::poll(&p, 1, static_cast<int>(left.count()));
    return true;
}

// lp's first line of complaint, without its line end.
std::string first_line(const std::string& text) {
    std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    std::size_t end = text.find_first_of("\r\n", start);
    std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
    return line;
}

// lp started on the document, its own messages going to `messages`; its process id. A
// session of its own: lp then has no terminal to ask a password on or to take signals from,
// its process group holds all it starts, and the program's own signal set-up does not carry
// over.
pid_t start_lp(int input, int messages) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, 0);
    // lp's "request id is ..." must not reach the terminal the program is drawing on.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, messages, 2);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    char lp[] = "lp";
    char title_flag[] = "-t";
    char title[] = "Kelvaro";
    char from_stdin[] = "-";
    char* argv[] = {lp, title_flag, title, from_stdin, nullptr};
    // A termination signal between the start and the group's registration would leave lp
    // behind: they are held until the program knows of the group.
    sigset_t termination;
    sigset_t before;
    sigemptyset(&termination);
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&termination, sig);
    ::sigprocmask(SIG_BLOCK, &termination, &before);
    pid_t pid = 0;
    int spawned = ::posix_spawnp(&pid, lp, &actions, &attributes, argv, environ);
    if (spawned == 0) platform::add_child_group(pid);
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // No lp on the PATH: the printing system's client is not installed, which says more than
    // the bare "No such file or directory".
    if (spawned == ENOENT) throw FileError("lp is not installed (it comes with cups-client)");
    if (spawned != 0) throw FileError(std::string("lp: ") + std::strerror(spawned));
    return pid;
}

// How lp ended, waited for until `limit` has passed.
siginfo_t end_of(LpProcess& process, std::chrono::milliseconds limit, const PrintWait& wait) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::optional<siginfo_t> end;
    while (!(end = process.ended())) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // A scheduler that does not answer must not hang the program.
        if (left.count() <= 0) throw FileError("lp: no answer from the printing system in time");
        if (process.fd() < 0) left = std::min(left, std::chrono::milliseconds(50));
        if (!(wait ? wait(process.fd(), left) : sleep_on(process.fd(), left))) {
            throw FileError("lp: printing cancelled before the printing system answered");
        }
    }
    process.end();
    return *end;
}

}  // namespace

ReportPrinterChannel::ReportPrinterChannel(PrintWait wait) : wait_(std::move(wait)) {}

void ReportPrinterChannel::write(std::string_view text) { content_.append(text); }

void ReportPrinterChannel::end_line() { content_.append("\r\n"); }

void ReportPrinterChannel::close() {
    if (sent_) return;
    sent_ = true;
    print_document(content_, std::chrono::seconds(60), wait_);
}

void print_document(std::string_view document, std::chrono::milliseconds limit,
                    const PrintWait& wait) {
    Fd input(document_file(document));
    Fd messages(messages_file());
    LpProcess process(start_lp(input.get(), messages.get()));
    input.reset();
    const siginfo_t end = end_of(process, limit, wait);
    if (end.si_code == CLD_EXITED && end.si_status == 0) return;
    std::string reason = first_line(messages_of(messages.get()));
    if (reason.empty()) {
        reason = end.si_code == CLD_EXITED ? "lp ended with status " + std::to_string(end.si_status)
                                           : "lp ended by signal " + std::to_string(end.si_status);
    }
    throw FileError(reason);
}

}  // namespace kelvaro::report
