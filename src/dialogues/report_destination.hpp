#pragma once
// Where a calculator's report goes: the screen ("scrn:"), the printer ("lpt1") or a file the user
// names. One object per pass: choose and open, write lines at their rows, finish.

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <optional>
#include <variant>
#include <vector>

#include "kit/cells.hpp"
#include "platform/screen.hpp"
#include "report/report_line.hpp"

namespace kelvaro::report {
class ReportChannel;
}

namespace kelvaro::dialogues {

// What differs between the calculators.
struct ReportLayout {
    int file_name_row = 3;
    // After opening: the screen cleared in the backdrop colours before the form colours are set.
    bool clear_screen = true;
    // The window drawn around the report when it goes to the screen.
    kit::Rect window{.top = 3, .left = 4, .bottom = 21, .right = 60};
    std::string title;
    // Whether "Screen..." is among the destinations: not for a report the user is looking at,
    // who may then also close the menu to give the report up.
    bool offers_screen = true;
};

// A further page of a report on the screen.
struct ReportPage {
    // Where the page before pauses.
    int pause_row = 18;
    kit::Rect window{.top = 3, .left = 4, .bottom = 21, .right = 60};
    std::string title;
};

class ReportDestination {
public:
    // The destination menu opens on start_choice, the item of the calculator's last list.
    ReportDestination(ReportLayout layout, int start_choice);
    ~ReportDestination();
    ReportDestination(const ReportDestination&) = delete;
    ReportDestination& operator=(const ReportDestination&) = delete;

    // The "PRINT TO...." menu (shown again while closed without a choice), the file name when
    // asked for, the channel opened, and the screen made ready for the report. A destination
    // that cannot be opened is reported in an alert box: OK brings the menu back, Retry tries
    // the same destination again. Where the screen is not offered (the user is looking at the
    // report already), Esc at the menu gives the report up before anything is sent: false.
    bool choose_and_open();

    // "scrn:", "lpt1" or the file name as typed.
    const std::string& text() const { return text_; }
    bool on_screen() const;
    // The destination menu's last choice (its start until the menu was shown).
    int choice() const { return choice_; }

    // The cursor to (row, col), then the line through the report channel with a line end.
    void line(int row, int col, std::string_view text);

    // On the screen the page so far ends with its pause and the lines after stand in the new
    // page's window on a cleared screen. There a line too long for the window goes on at the
    // rows below, broken between words and indented, and the lines after it and the closing
    // pause move down as many rows. Files and the printer go straight on with the next line.
    void next_page(const ReportPage& page);

    // The cursor to (pause_row, 5); on the screen the closing pause; the channel closed. A
    // destination that failed while writing or closing is reported in the same alert box; the
    // whole report then goes to the new choice (or the same one again), window and pause
    // included when that is the screen. Returns only once the report has been delivered.
    // While the printer has not taken the job, "Printing... (Esc cancels)" stands where the
    // pause would, and Esc gives the job up with the same alert.
    void finish(int pause_row);

private:
    bool choose(bool may_give_up = false);
    std::optional<std::string> ask_file_name() const;
    void reach_destination(bool same_again);
    bool open_or_alert();
    bool alert(const std::string& reason);
    void make_screen_ready();
    void send(const report::ReportLine& line);
    void send(const ReportPage& page);
    void pause(int row);
    bool wait_for_printer(int fd, std::chrono::milliseconds left);
    void take_printing_line_away();

    ReportLayout layout_;
    int choice_;
    std::string text_;
    std::unique_ptr<report::ReportChannel> channel_;
    // Why the open channel failed; the report is then sent again once the user chose anew,
    // which is why every line and page is kept.
    std::optional<std::string> failure_;
    std::vector<std::variant<report::ReportLine, ReportPage>> sent_;
    // The page the screen shows after the first, and the rows its long lines took beyond their
    // own.
    std::optional<ReportPage> page_;
    int rows_added_ = 0;
    // The cells the printing line covers while it stands, to be put back.
    int printing_row_ = 0;
    std::vector<platform::Cell> under_printing_line_;
};

// A report made of lines alone, start to end: destination chosen and opened (the menu on
// start_choice), every line written, the report finished with its pause at pause_row. Gives
// the destination menu's last choice.
int send_report(ReportLayout layout, int start_choice, const report::ReportLines& lines,
                int pause_row);

// The same with a second page after the lines (next_page): its window and title, its lines,
// and the row of its closing pause.
struct SecondPage {
    kit::Rect window;
    std::string title;
    report::ReportLines lines;
    int pause_row = 0;
};
int send_report(ReportLayout layout, int start_choice, const report::ReportLines& lines,
                int pause_row, const SecondPage& second);

}  // namespace kelvaro::dialogues
