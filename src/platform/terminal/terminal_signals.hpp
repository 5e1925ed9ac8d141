#pragma once
// Signals while the terminal is in the program's modes. Handlers only write the signal's number
// into a pipe that the input wait watches, so the wait wakes at once and the work is done
// outside the handler; the exceptions are a termination signal that arrives while the program
// is busy elsewhere and every other signal that ends the process, which put the terminal back
// with async-signal-safe writes before the process ends.

#include <signal.h>

#include <string_view>

namespace kelvaro::platform::terminal {

// Saves the terminal's modes as the shell left them and installs the handlers (before curses
// starts, so that curses keeps its hands off these signals).
void install_signal_handlers();
// Puts the default dispositions back and closes the pipe.
void remove_signal_handlers();

// The bytes that take the terminal out of the program's modes (mouse reporting off, attributes
// reset, cursor shown, keypad mode and alternate screen left), written by the emergency path.
void set_restore_sequence(std::string_view bytes);

// The read end of the pipe, for poll().
int signal_fd();
// The next signal that has arrived, or 0. However often one signal arrives before it is taken,
// it is taken once.
int take_signal();

// While set, termination signals are left to the wait (which restores through curses);
// otherwise the handler restores and ends the process itself.
void set_waiting(bool waiting);

// set_waiting for a scope: the program waits for input.
class WaitingFlag {
public:
    WaitingFlag() { set_waiting(true); }
    ~WaitingFlag() { set_waiting(false); }
    WaitingFlag(const WaitingFlag&) = delete;
    WaitingFlag& operator=(const WaitingFlag&) = delete;
};

// SIGTTOU held back for a scope: terminal calls made then go through even when the shell has
// the terminal.
class TtouBlocked {
public:
    TtouBlocked() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGTTOU);
        sigprocmask(SIG_BLOCK, &set, &old_);
    }
    ~TtouBlocked() { sigprocmask(SIG_SETMASK, &old_, nullptr); }
    TtouBlocked(const TtouBlocked&) = delete;
    TtouBlocked& operator=(const TtouBlocked&) = delete;

private:
    sigset_t old_{};
};

// Ends the child process groups, writes the restore sequence and puts the saved modes back;
// async-signal-safe.
void emergency_restore();

}  // namespace kelvaro::platform::terminal
