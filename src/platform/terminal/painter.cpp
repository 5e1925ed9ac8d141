#include "platform/terminal/painter.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace kelvaro::platform::terminal {

namespace {

std::string call(const std::function<std::string(int)>& f, int n) { return f ? f(n) : std::string(); }

// The parameters of an ECMA-48 SGR sequence (ESC [ params m); empty when it is not one.
std::string_view sgr_params(std::string_view seq) {
    if (seq.size() < 3 || !seq.starts_with("\x1b[") || seq.back() != 'm') return {};
    // For ESC [ 31 m this leaves 31. The result points into seq, which must outlive it.
    return seq.substr(2, seq.size() - 3);
}

// A colour's sequence, from those made for the sixteen colours when it is one of them.
void add_colour(std::string& out, const std::array<std::string, 16>& made,
                const std::function<std::string(int)>& set, int c) {
    if (c >= 0 && c < 16) {
        out += made[static_cast<std::size_t>(c)];
    } else {
        out += call(set, c);
    }
}

// An SGR sequence put together on the stack: the pen changes on most keys.
class SgrText {
public:
    explicit SgrText(std::string_view start) { add(start); }
    void param(std::string_view p) {
        if (params_ > 0) add(";");
        add(p);
        ++params_;
    }
    void add(std::string_view s) {
        // Text beyond the 64 bytes is cut off, so size_ cannot pass the end of the array.
        const std::size_t n = std::min(s.size(), sizeof text_ - size_);
        std::copy_n(s.data(), n, text_ + size_);
        size_ += n;
    }
    std::size_t size() const { return size_; }
    std::string_view text() const { return {text_, size_}; }

private:
    char text_[64];
    std::size_t size_ = 0;
    int params_ = 0;
};

}  // namespace

Painter::Painter(Sequences seq) : seq_(std::move(seq)) {
    for (int c = 0; c < 16; ++c) {
        fg_sequences_[static_cast<std::size_t>(c)] = call(seq_.setaf, c);
        bg_sequences_[static_cast<std::size_t>(c)] = call(seq_.setab, c);
    }
}

void Painter::set_size(int rows, int cols) {
    term_rows_ = rows;
    term_cols_ = cols;
}

void Painter::forget() {
    // Rows count from 1, so 0 matches no target and leaves move() only cup; visible_ at -1 makes
    // the next cursor() call send its sequence either way.
    row_ = 0;
    col_ = 0;
    pen_known_ = false;
    visible_ = -1;
}

bool Painter::erases_to(const Look& look) const {
    // A blank shows no foreground, so any is accepted; a background of its own needs a terminal
    // that fills with the pen's.
    return !look.bold && !look.blink && !look.reverse && (seq_.bce || look.bg < 0);
}

void Painter::clear(std::string& out, std::span<PaintCell> shown, const Look& look) {
    PaintCell blank;
    if (erases_to(look)) blank.look = look;
    // Either branch sets the pen before the clear goes out, because the clear may fill with the
    // pen's background.
    if (blank.look == Look{}) {
        out += seq_.sgr0;
        pen_ = Look{};
        pen_known_ = true;
    } else {
        pen(out, blank.look);
    }
    out += seq_.clear;
    row_ = 1;
    col_ = 1;
    for (PaintCell& cell : shown) cell = blank;
}

void Painter::move(std::string& out, int row, int col, std::span<const PaintCell> rewrite) {
    if (row == row_ && col == col_) return;
    std::optional<std::string> best;
    const auto offer = [&](std::string s) {
        if (!s.empty() && (!best || s.size() < best->size())) best = std::move(s);
    };
    // The one motion that needs no known position. It must be present and return something: when
    // row_ is 0 it is the only offer, and best is read unchecked at the end.
    offer(seq_.cup(row, col));
    if (row_ == row) {
        offer(call(seq_.hpa, col));
        // A carriage return works even with the column unknown, as long as the row is known; from
        // column 1, reaching column 5 takes cuf(4).
        if (!seq_.cr.empty()) {
            if (col == 1) {
                offer(seq_.cr);
            } else if (std::string right = call(seq_.cuf, col - 1); !right.empty()) {
                offer(seq_.cr + right);
            }
        }
        if (col_ > 0 && col > col_) offer(call(seq_.cuf, col - col_));
        if (col_ > 0 && col < col_) {
            offer(call(seq_.cub, col_ - col));
            if (!seq_.cub1.empty() && col_ - col <= 4) {
                std::string back;
                for (int i = col; i < col_; ++i) back += seq_.cub1;
                offer(back);
            }
        }
        if (!rewrite.empty()) {
            std::size_t bytes = 0;
            for (const PaintCell& cell : rewrite) bytes += cell.text().size();
            if (!best || bytes < best->size()) {
                for (const PaintCell& cell : rewrite) out += cell.text();
                row_ = row;
                col_ = col;
                return;
            }
        }
    } else if (row_ > 0) {
        // Vertical motions keep the column, so they serve alone only when it is already right, or
        // after a carriage return when the target is column 1.
        const std::string vertical[] = {call(seq_.vpa, row),
                                        row > row_ ? call(seq_.cud, row - row_) : call(seq_.cuu, row_ - row)};
        for (const std::string& v : vertical) {
            if (v.empty()) continue;
            if (col_ == col) offer(v);
            if (col == 1 && !seq_.cr.empty()) offer(seq_.cr + v);
        }
    }
    out += *best;
    row_ = row;
    col_ = col;
}

void Painter::pen(std::string& out, const Look& look) {
    if (pen_known_ && look == pen_) return;
    if (seq_.ansi_sgr) {
        const auto colour = [](const std::array<std::string, 16>& made, int c) -> std::string_view {
            return c >= 0 && c < 16 ? sgr_params(made[static_cast<std::size_t>(c)]) : std::string_view();
        };
        // From nothing: a reset (the empty first parameter) and everything the look has.
        SgrText full(look == Look{} ? "\x1b[" : "\x1b[;");
        if (look.fg >= 0) full.param(colour(fg_sequences_, look.fg));
        if (look.bg >= 0) full.param(colour(bg_sequences_, look.bg));
        if (look.bold) full.param("1");
        if (look.blink) full.param("5");
        if (look.reverse) full.param("7");
        full.add("m");
        // With the pen known, the changes alone compete with a full reset. If red is ESC [ 31 m,
        // going from bold red to red costs 5 bytes as ESC [ 22 m against 6 for the reset; going to
        // the plain look costs 8 as changes but 3 as ESC [ m, so the reset wins.
        if (pen_known_) {
            SgrText change("\x1b[");
            if (look.fg != pen_.fg) change.param(look.fg < 0 ? "39" : colour(fg_sequences_, look.fg));
            if (look.bg != pen_.bg) change.param(look.bg < 0 ? "49" : colour(bg_sequences_, look.bg));
            if (look.bold != pen_.bold) change.param(look.bold ? "1" : "22");
            if (look.blink != pen_.blink) change.param(look.blink ? "5" : "25");
            if (look.reverse != pen_.reverse) change.param(look.reverse ? "7" : "27");
            change.add("m");
            if (change.size() < full.size()) {
                out += change.text();
            } else {
                out += full.text();
            }
        } else {
            out += full.text();
        }
    } else {
        out += seq_.sgr0;
        if (look.bold) out += seq_.bold;
        if (look.blink) out += seq_.blink;
        if (look.reverse) out += seq_.rev;
        if (look.fg >= 0) add_colour(out, fg_sequences_, seq_.setaf, look.fg);
        if (look.bg >= 0) add_colour(out, bg_sequences_, seq_.setab, look.bg);
    }
    pen_ = look;
    pen_known_ = true;
}

void Painter::update(std::string& out, std::span<PaintCell> shown, std::span<const PaintCell> wanted, int cols,
                     int first_row, int first_col) {
    const std::size_t width = static_cast<std::size_t>(cols);
    for (std::size_t i = 0; i < wanted.size() && i < shown.size(); ++i) {
        if (shown[i] == wanted[i]) continue;
        const int row = static_cast<int>(i / width) + first_row;
        const int col = static_cast<int>(i % width) + first_col;
        // A run of blanks in one look, erased rather than written where that is shorter: to the
        // end of the line when the line is the terminal's, else a count of characters.
        if (wanted[i].text() == " " && erases_to(wanted[i].look)) {
            std::size_t run = 1, differ = 1;
            const int last_col = first_col + cols - 1;
            while (col + static_cast<int>(run) <= last_col && wanted[i + run] == wanted[i]) {
                differ += shown[i + run] != wanted[i + run];
                ++run;
            }
            const bool to_end = col + static_cast<int>(run) > last_col && last_col == term_cols_ && !seq_.el.empty();
            const std::string erase = to_end ? seq_.el : call(seq_.ech, static_cast<int>(run));
            // Erasing leaves the cursor where it was, so what follows needs a move (some 4 bytes).
            if (!erase.empty() && erase.size() + (to_end ? 0 : 4) < differ) {
                move(out, row, col);
                pen(out, wanted[i].look);
                out += erase;
                for (std::size_t k = 0; k < run; ++k) shown[i + k] = wanted[i + k];
                i += run - 1;
                continue;
            }
        }
        shown[i] = wanted[i];
        if (seq_.corner_scrolls && row == term_rows_ && col == term_cols_) continue;
        // The unchanged cells between the cursor and this one, written again, when they are in
        // the pen's look already.
        std::span<const PaintCell> rewrite;
        if (row == row_ && col_ > 0 && col_ < col && pen_known_) {
            rewrite = wanted.subspan(i - static_cast<std::size_t>(col - col_), static_cast<std::size_t>(col - col_));
            for (const PaintCell& gap : rewrite) {
                if (gap.look != pen_) {
                    rewrite = {};
                    break;
                }
            }
        }
        move(out, row, col, rewrite);
        pen(out, wanted[i].look);
        out += wanted[i].text();
        // Past the last column the terminal's cursor waits to wrap: only an absolute move or a
        // carriage return is sure to land where meant.
        col_ = col < term_cols_ ? col + 1 : 0;
    }
}

void Painter::cursor(std::string& out, bool visible, int row, int col) {
    if (visible) {
        move(out, row, col);
        if (visible_ != 1) out += seq_.cnorm;
        visible_ = 1;
    } else {
        if (visible_ != 0) out += seq_.civis;
        visible_ = 0;
    }
}

void Painter::text_at(std::string& out, int row, int col, std::string_view text) {
    pen(out, Look{});
    move(out, row, col);
    out += text;
    // Bytes are counted as columns, so the text must be one byte a character. On 80 columns, 5
    // characters from column 76 end at 81, and the column becomes unknown.
    const int end = col + static_cast<int>(text.size());
    col_ = end <= term_cols_ ? end : 0;
}

}  // namespace kelvaro::platform::terminal
