#include "dialogues/report_destination.hpp"

#include <array>
#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "kit/palette.hpp"
#include "kit/list.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"
#include "runtime/line_input.hpp"
#include "report/report_channel.hpp"
#include "report/report_channel_text.hpp"
#include "runtime/text_value.hpp"
#include "dialogues/error_alert.hpp"

namespace kelvaro::dialogues {

namespace {

const std::array<std::string, 3> kDestinations = {"Screen...", "Printer..", "File....."};

// The alert box must fit between the screen's edges with its frame and shadow.
constexpr std::size_t kAlertWidth = 60;

// Long texts keep their end, where a file name or the gist of a message is.
std::string fitted(std::string text) { return runtime::keep_end(std::move(text), kAlertWidth); }

// The printing system's messages say what matters first: up to two lines, broken between
// words, and what does not fit after that cut off.
std::vector<std::string> message_lines(std::string text) {
    std::vector<std::string> lines;
    if (text.size() > kAlertWidth) {
        std::size_t cut = text.rfind(' ', kAlertWidth);
        if (cut == std::string::npos || cut == 0) cut = kAlertWidth;
        lines.push_back(text.substr(0, cut));
        const std::size_t rest = text.find_first_not_of(' ', cut);
        text = rest == std::string::npos ? std::string() : text.substr(rest);
    }
    if (text.size() > kAlertWidth) text = text.substr(0, kAlertWidth - 3) + "...";
    if (!text.empty() || lines.empty()) lines.push_back(text);
    return lines;
}

// The screen cleared in the colours behind the windows.
void clear_to_backdrop() {
    platform::color(kit::kBackdrop);
    platform::cls();
}

// Where the pause would stand on the screen, while lp has not answered.
constexpr std::string_view kPrinting = "Printing... (Esc cancels)";

}  // namespace

ReportDestination::ReportDestination(ReportLayout layout, int start_choice)
    : layout_(std::move(layout)), choice_(start_choice) {}

// An unfinished report is abandoned with its channel: no file replaced, no job sent.
ReportDestination::~ReportDestination() = default;

bool ReportDestination::on_screen() const { return text_ == report::kScreenDevice; }

void ReportDestination::choose_and_open() {
    lines_.clear();
    failure_.reset();
    reach_destination(false);
    make_screen_ready();
}

void ReportDestination::choose() {
    clear_to_backdrop();
    choice_ = kit::choose_until_chosen(
        {.title = "PRINT TO....", .items = kDestinations, .position = "1:23", .start = choice_});

    if (choice_ == 1) {
        text_ = report::kScreenDevice;
    } else if (choice_ == 2) {
        text_ = report::kPrinterDevice;
    } else {
        const int row = layout_.file_name_row;
        platform::color(kit::kForm);
        kit::show_dialogue_window({.top = row, .left = 4, .bottom = 5, .right = 50}, "File Name...");
        platform::locate(row, 5);
        text_ = runtime::input_text("Please enter File Name=");
    }
}

// Until a channel is open: the same destination tried again first when asked for, otherwise
// (and after every failure not retried) the destination menu.
void ReportDestination::reach_destination(bool same_again) {
    if (same_again) {
        clear_to_backdrop();
        if (open_or_alert()) return;
    }
    do {
        choose();
    } while (!open_or_alert());
}

// Opens the channel on the destination text. A destination that cannot be opened is reported;
// false sends the user back to the destination menu.
bool ReportDestination::open_or_alert() {
    for (;;) {
        try {
            channel_ = report::ReportChannel::open(
                text_, [this](int fd, std::chrono::milliseconds left) { return wait_for_printer(fd, left); });
            return true;
        } catch (const report::FileError& error) {
            channel_.reset();
            if (!alert(error.what())) return false;
            clear_to_backdrop();
        }
    }
}

// The alert box: OK goes back to the destination menu, Retry tries the same destination again.
bool ReportDestination::alert(const std::string& reason) {
    std::vector<std::string> lines;
    if (text_ == report::kPrinterDevice) {
        lines.push_back("The report could not be printed:");
        for (std::string& line : message_lines(report::cp437_message(reason))) lines.push_back(std::move(line));
    } else {
        lines.push_back("The report could not be written to the file");
        lines.push_back(fitted("\"" + text_ + "\""));  // code page 437 already, as typed
        lines.push_back(fitted(report::cp437_message(reason)));
    }
    return retry_after_error(std::move(lines));
}

void ReportDestination::make_screen_ready() {
    if (layout_.clear_screen) clear_to_backdrop();
    platform::color(kit::kForm);
    if (on_screen()) {
        kit::show_dialogue_window(layout_.window, layout_.title);
    }
}

void ReportDestination::send(const report::ReportLine& line) {
    platform::locate(line.row, line.col);
    if (failure_ || !channel_) return;
    try {
        channel_->write(line.text);
        channel_->end_line();
    } catch (const report::FileError& error) {
        failure_ = error.what();
    }
}

void ReportDestination::line(int row, int col, std::string_view text) {
    lines_.push_back(report::ReportLine{row, col, std::string(text)});
    send(lines_.back());
}

void ReportDestination::finish(int pause_row) {
    for (;;) {
        platform::locate(pause_row, 5);
        if (on_screen()) {
            platform::print("Press any key to continue...");
            platform::line_end();
            // Clicks only move the mouse state; a key ends the pause, ordinary or extended.
            platform::wait_key();
        }
        if (!failure_ && channel_) {
            printing_row_ = pause_row;
            try {
                channel_->close();
            } catch (const report::FileError& error) {
                failure_ = error.what();
            }
            take_printing_line_away();
        }
        channel_.reset();
        if (!failure_) return;

        // Nothing of the report is lost: the user picks a destination again (or retries the
        // same one) and every line goes there.
        std::string reason = *failure_;
        failure_.reset();
        reach_destination(alert(reason));
        make_screen_ready();
        for (const report::ReportLine& line : lines_) send(line);
    }
}

// Called while lp has not answered. The first time shows that the program is printing; later
// calls read what was typed meanwhile, and Esc gives the job up. Other keys are dropped: they
// were typed before anything asked for them.
bool ReportDestination::wait_for_printer(int fd, std::chrono::milliseconds left) {
    if (under_printing_line_.empty()) {
        const std::uint8_t attr = platform::screen().print_attr();
        for (std::size_t i = 0; i < kPrinting.size(); ++i) {
            const int col = 5 + static_cast<int>(i);
            under_printing_line_.push_back(platform::screen().at(printing_row_, col));
            platform::put_cell(printing_row_, col, static_cast<std::uint8_t>(kPrinting[i]), attr);
        }
    } else {
        while (std::optional<platform::Key> key = platform::key_if_typed()) {
            if (*key == platform::Key::character(platform::kEsc)) return false;
        }
    }
    platform::idle_or_ready(fd, left);
    return true;
}

void ReportDestination::take_printing_line_away() {
    for (std::size_t i = 0; i < under_printing_line_.size(); ++i) {
        const platform::Cell& cell = under_printing_line_[i];
        platform::put_cell(printing_row_, 5 + static_cast<int>(i), cell.ch, cell.attr);
    }
    under_printing_line_.clear();
}

int send_report(ReportLayout layout, int start_choice, const report::ReportLines& lines,
                int pause_row) {
    ReportDestination destination(std::move(layout), start_choice);
    destination.choose_and_open();
    for (const report::ReportLine& line : lines) destination.line(line.row, line.col, line.text);
    destination.finish(pause_row);
    return destination.choice();
}

}  // namespace kelvaro::dialogues
