#include "runtime/report_printer_channel.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace kelvaro::runtime {

namespace {

[[noreturn]] void fail(int error) { throw ChannelError(std::strerror(error)); }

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
    if (fd < 0) fail(errno);
    Fd guard(fd);
    while (!document.empty()) {
        ssize_t n = ::write(fd, document.data(), document.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail(n < 0 ? errno : EIO);
        document.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::lseek(fd, 0, SEEK_SET) != 0) fail(errno);
    int kept = ::dup(fd);
    if (kept < 0) fail(errno);
    ::fcntl(kept, F_SETFD, FD_CLOEXEC);
    return kept;
}

// lp's messages until it closes its end, or nothing more once the time is up (false).
bool read_messages(int fd, std::chrono::milliseconds limit, std::string& text) {
    const auto end = std::chrono::steady_clock::now() + limit;
    char buffer[512];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return false;
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return true;
        // Enough for a message; the rest is read and dropped so lp never blocks on it.
        if (text.size() < 4096) text.append(buffer, static_cast<std::size_t>(n));
    }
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

}  // namespace

void ReportPrinterChannel::write(std::string_view text) { content_.append(text); }

void ReportPrinterChannel::end_line() { content_.append("\r\n"); }

void ReportPrinterChannel::close() {
    if (sent_) return;
    sent_ = true;
    print_document(content_);
}

void print_document(std::string_view document, std::chrono::milliseconds limit) {
    Fd input(document_file(document));
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) fail(errno);
    Fd messages(pipe_fds[0]);
    Fd messages_out(pipe_fds[1]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input.get(), 0);
    // lp's "request id is ..." must not reach the terminal the program is drawing on.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, messages_out.get(), 2);

    // A session of its own: lp then has no terminal to ask a password on or to take signals
    // from, and the program's own signal set-up does not carry over.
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
    pid_t pid = 0;
    int spawned = ::posix_spawnp(&pid, lp, &actions, &attributes, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) throw ChannelError(std::string("lp: ") + std::strerror(spawned));

    messages_out.reset();
    input.reset();
    std::string said;
    // A scheduler that does not answer must not hang the program.
    const bool finished = read_messages(messages.get(), limit, said);
    if (!finished) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) fail(errno);
    }
    if (!finished) throw ChannelError("lp: no answer from the printing system in time");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string reason = first_line(said);
    if (reason.empty()) {
        reason = WIFEXITED(status) ? "lp ended with status " + std::to_string(WEXITSTATUS(status))
                                   : "lp ended by signal " + std::to_string(WTERMSIG(status));
    }
    throw ChannelError(reason);
}

}  // namespace kelvaro::runtime
