#include "key_timing.hpp"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "e2e/pty_session.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::bench {

namespace {

using e2e::Cell;
using e2e::Key;
using e2e::Options;
using e2e::PtySession;
using Clock = std::chrono::steady_clock;

// Nanoseconds the process has spent on a processor, or -1.
long long cpu_ns(pid_t pid) {
    const std::string stat = testing::read_file("/proc/" + std::to_string(pid) + "/schedstat");
    return stat.empty() ? -1 : std::stoll(stat);
}

bool same_look(const Cell& a, const Cell& b) {
    return a.fg == b.fg && a.bg == b.bg && a.bold == b.bold && a.reverse == b.reverse;
}

// A program at its menu: where its first two entries stand, and how each looks lit and unlit.
class MenuSession {
public:
    MenuSession(const MenuProgram& program, const std::string& term) : program_(program) {
        Options o;
        o.argv = program.argv;
        o.env = {{"TERM", term}};
        s_ = std::make_unique<PtySession>(o);
    }

    void find_entries() {
        if (!s_->wait_for([&] { return locate(); })) throw std::runtime_error(program_.name + " showed no menu");
        s_->settle(std::chrono::milliseconds(300));
        locate();
        lit_ = s_->cell(first_row_, first_col_);
        unlit_ = s_->cell(second_row_, second_col_);
        if (same_look(lit_, unlit_)) throw std::runtime_error(program_.name + ": no bar on the first entry");
    }

    // Moves the bar down (even i) or back up, timed to the last byte of the answer.
    double move(int i) {
        const bool down = i % 2 == 0;
        const auto sent = Clock::now();
        s_->key(down ? Key::down : Key::up);
        const bool done = s_->wait_for([&] {
            const Cell first = s_->cell(first_row_, first_col_), second = s_->cell(second_row_, second_col_);
            return same_look(down ? second : first, lit_) && same_look(down ? first : second, unlit_);
        });
        if (!done) throw std::runtime_error(program_.name + ": a bar move was not answered");
        return std::chrono::duration<double, std::milli>(s_->last_output_time() - sent).count();
    }

    long long cpu() const { return cpu_ns(s_->pid()); }
    void end() {
        s_->signal(SIGTERM);
        s_->wait_exit();
    }

private:
    // The third letter of each entry: the first may be drawn as a hot key.
    bool locate() {
        return find(program_.first_entry, first_row_, first_col_) && find(program_.second_entry, second_row_, second_col_);
    }
    bool find(std::string_view text, int& row, int& col) const {
        for (int r = 1; r <= s_->rows(); ++r) {
            const std::string line = s_->row_text(r);
            const std::size_t at = line.find(text);
            if (at == std::string::npos) continue;
            row = r;
            col = e2e::cells_of(std::string_view(line).substr(0, at)) + 3;
            return true;
        }
        return false;
    }

    const MenuProgram& program_;
    std::unique_ptr<PtySession> s_;
    int first_row_ = 0, first_col_ = 0, second_row_ = 0, second_col_ = 0;
    Cell lit_, unlit_;
};

}  // namespace

std::vector<KeyTiming> time_bar_moves(const std::vector<MenuProgram>& programs, const std::string& term, int keys) {
    constexpr int kBatch = 20;  // keys a program gets before the next one's turn
    std::vector<std::unique_ptr<MenuSession>> sessions;
    for (const MenuProgram& p : programs) sessions.push_back(std::make_unique<MenuSession>(p, term));
    for (auto& s : sessions) s->find_entries();
    std::vector<std::vector<double>> ms(programs.size());
    std::vector<long long> cpu(programs.size(), 0);
    std::vector<int> moves(programs.size(), 0);
    for (int done = 0; done < keys; done += kBatch) {
        const int batch = std::min(kBatch, keys - done);
        for (std::size_t p = 0; p < sessions.size(); ++p) {
            const long long before = sessions[p]->cpu();
            // Even batches end with the bar back on the first entry, where the next begins.
            for (int i = 0; i < batch; ++i) ms[p].push_back(sessions[p]->move(i));
            if (batch % 2 == 1) sessions[p]->move(1);
            cpu[p] += sessions[p]->cpu() - before;
            moves[p] += batch + batch % 2;
        }
    }
    std::vector<KeyTiming> result;
    for (std::size_t p = 0; p < sessions.size(); ++p) {
        sessions[p]->end();
        std::vector<double>& t = ms[p];
        std::sort(t.begin(), t.end());
        const double median = t[t.size() / 2];
        const double p95 = t[std::min(t.size() - 1, t.size() * 95 / 100)];
        const double per_key = static_cast<double>(cpu[p]) / 1000.0 / static_cast<double>(moves[p]);
        result.push_back({programs[p].name, median, p95, per_key});
    }
    return result;
}

}  // namespace kelvaro::bench
