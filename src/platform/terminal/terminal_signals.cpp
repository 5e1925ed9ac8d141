#include "platform/terminal/terminal_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "platform/machine.hpp"
#include "platform/removed_on_signal.hpp"

namespace kelvaro::platform::terminal {

namespace {

constexpr std::array<int, 6> kWakeSignals{SIGWINCH, SIGCONT, SIGTSTP, SIGINT, SIGTERM, SIGHUP};
// Every other signal whose default action ends the process: the crash signals, Ctrl-\'s
// SIGQUIT, and those that end it quietly (timers, limits, the user's own). Each still ends it,
// as the signal would have, once the terminal is given back. The real-time signals are added
// where they are installed, as their numbers are known only at run time.
constexpr int kEndingSignals[] = {
    SIGSEGV, SIGBUS,  SIGFPE,    SIGABRT, SIGILL,  SIGTRAP, SIGSYS, SIGQUIT,
    SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};
// Signals a write raises (a pipe without a reader, a file past the size limit): ignored, the
// write fails with an error instead, and the report says so rather than the program dying.
constexpr std::array<int, 2> kWriteSignals{SIGPIPE, SIGXFSZ};

int g_pipe[2] = {-1, -1};
// A wake signal's byte is in the pipe and not yet taken: any more of the same signal until then
// are one with it, so that a storm of them neither fills the pipe nor asks for the same work
// again and again.
volatile sig_atomic_t g_pending[NSIG] = {};
// Set after each byte written to the pipe: while it is clear the pipe is empty and nobody needs
// to look (a read that finds nothing is a system call on every key).
volatile sig_atomic_t g_any_pending = 0;
volatile sig_atomic_t g_waiting = 0;
termios g_shell_modes{};
bool g_have_shell_modes = false;
char g_restore[512];
std::size_t g_restore_len = 0;

void write_all(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return;
        }
        p += w;
        n -= static_cast<std::size_t>(w);
    }
}

bool is_termination(int sig) { return sig == SIGINT || sig == SIGTERM || sig == SIGHUP; }

void on_wake_signal(int sig) {
    const int saved_errno = errno;
    if (is_termination(sig) && g_waiting == 0) {
        remove_files_on_signal();
        emergency_restore();
        ::_exit(128 + sig);
    }
    if (g_pipe[1] >= 0 && g_pending[sig] == 0) {
        g_pending[sig] = 1;
        const unsigned char byte = static_cast<unsigned char>(sig);
        (void)!::write(g_pipe[1], &byte, 1);
        g_any_pending = 1;
    }
    errno = saved_errno;
}

// The signals installed with on_fatal_signal, each given to f.
template <typename F>
void for_each_ending_signal(F f) {
    for (int sig : kEndingSignals) f(sig);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) f(sig);
}

void on_fatal_signal(int sig) {
    remove_files_on_signal();
    emergency_restore();
    // The handler was installed with SA_RESETHAND, so this ends the process as the signal would
    // have, core dump included.
    ::raise(sig);
}

}  // namespace

void install_signal_handlers() {
    if (::tcgetattr(STDIN_FILENO, &g_shell_modes) == 0) g_have_shell_modes = true;
    if (g_pipe[0] < 0) (void)!::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC);
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    for (int sig : kWakeSignals) sigaddset(&sa.sa_mask, sig);
    sa.sa_handler = on_wake_signal;
    sa.sa_flags = SA_RESTART;
    for (int sig : kWakeSignals) ::sigaction(sig, &sa, nullptr);

    struct sigaction fatal {};
    sigemptyset(&fatal.sa_mask);
    fatal.sa_handler = on_fatal_signal;
    fatal.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
    for_each_ending_signal([&](int sig) { ::sigaction(sig, &fatal, nullptr); });

    for (int sig : kWriteSignals) ::signal(sig, SIG_IGN);
}

void remove_signal_handlers() {
    for (int sig : kWakeSignals) ::signal(sig, SIG_DFL);
    for_each_ending_signal([](int sig) { ::signal(sig, SIG_DFL); });
    for (int sig : kWriteSignals) ::signal(sig, SIG_DFL);
    for (int& fd : g_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    for (volatile sig_atomic_t& pending : g_pending) pending = 0;
    g_any_pending = 0;
}

void set_restore_sequence(std::string_view bytes) {
    g_restore_len = std::min(bytes.size(), sizeof g_restore);
    std::memcpy(g_restore, bytes.data(), g_restore_len);
}

int signal_fd() { return g_pipe[0]; }

int take_signal() {
    if (g_pipe[0] < 0 || g_any_pending == 0) return 0;
    // Cleared before the read: a signal arriving after it sets it again.
    g_any_pending = 0;
    unsigned char byte = 0;
    ssize_t n;
    do {
        n = ::read(g_pipe[0], &byte, 1);
    } while (n < 0 && errno == EINTR);
    if (n != 1) return 0;
    g_any_pending = 1;  // there may be more
    // Taken before the work it asks for is done: one arriving from now on is news.
    g_pending[byte] = 0;
    return byte;
}

void set_waiting(bool waiting) { g_waiting = waiting ? 1 : 0; }

void emergency_restore() {
    end_child_groups();
    write_all(STDOUT_FILENO, g_restore, g_restore_len);
    if (g_have_shell_modes) ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_shell_modes);
}

}  // namespace kelvaro::platform::terminal
