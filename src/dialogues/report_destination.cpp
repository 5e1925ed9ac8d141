#include "dialogues/report_destination.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "kit/palette.hpp"
#include "kit/list.hpp"
#include "kit/windows.hpp"
#include "platform/foreign_text.hpp"
#include "platform/machine.hpp"
#include "report/report_channel.hpp"
#include "runtime/text_value.hpp"
#include "dialogues/error_alert.hpp"
#include "dialogues/question.hpp"

namespace kelvaro::dialogues {

namespace {

const std::array<std::string, 3> kDestinations = {"Screen...", "Printer..", "File....."};

// The alert box must fit between the screen's edges with its frame and shadow.
constexpr std::size_t kAlertWidth = 60;

// Long texts keep their end, where a file name or the gist of a message is.
std::string fitted(std::string text) { return runtime::keep_end(std::move(text), kAlertWidth); }

// The printing system's messages say what matters first: up to two lines, broken between
// words, and what does not fit after that cut off.
std::vector<std::string> message_lines(std::string_view text) {
    std::vector<std::string> lines;
    if (text.size() > kAlertWidth) {
        const auto [row, rest] = runtime::broken_once(text, kAlertWidth);
        lines.emplace_back(row);
        text = rest;
    }
    std::string last(text);
    if (last.size() > kAlertWidth) last = last.substr(0, kAlertWidth - 3) + "...";
    if (!last.empty() || lines.empty()) lines.push_back(std::move(last));
    return lines;
}

// The screen cleared in the colours behind the windows.
void clear_to_backdrop() {
    platform::color(kit::kBackdrop);
    platform::cls();
}

// A report's row too long for room broken after the last comma that fits, else at the last
// blank that fits and does not follow a digit (a number keeps its unit: "13 kt Duranium"
// stays whole where it can), else as runtime::broken_once breaks.
std::pair<std::string_view, std::string_view> report_row_broken(std::string_view text,
                                                                std::size_t room) {
    const auto last_blank = [&](auto fits) {
        for (std::size_t cut = std::min(room, text.size() - 1); cut > 0; --cut) {
            if (text[cut] == ' ' && fits(text[cut - 1])) return cut;
        }
        return std::string_view::npos;
    };
    std::size_t cut = last_blank([](char before) { return before == ','; });
    if (cut == std::string_view::npos) {
        cut = last_blank([](char before) { return before < '0' || before > '9'; });
    }
    if (cut == std::string_view::npos) return runtime::broken_once(text, room);
    std::string_view rest = text.substr(cut);
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return {text.substr(0, cut), rest};
}

// The rows a text takes in width columns, each broken as report_row_broken breaks; later rows
// are kContinuationIndent narrower.
constexpr int kContinuationIndent = 2;

std::vector<std::string> broken_between_words(std::string_view text, int width) {
    std::vector<std::string> rows;
    std::size_t room = static_cast<std::size_t>(std::max(width, kContinuationIndent + 1));
    while (text.size() > room) {
        const auto [row, rest] = report_row_broken(text, room);
        rows.emplace_back(row);
        text = rest;
        if (rows.size() == 1) room -= kContinuationIndent;
    }
    rows.emplace_back(text);
    return rows;
}

// Where the pause would stand on the screen, while lp has not answered.
constexpr std::string_view kPrinting = "Printing... (Esc cancels)";

}  // namespace

ReportDestination::ReportDestination(ReportLayout layout, int start_choice)
    : layout_(std::move(layout)), choice_(start_choice) {}

// An unfinished report is abandoned with its channel: no file replaced, no job sent.
ReportDestination::~ReportDestination() = default;

bool ReportDestination::on_screen() const { return text_ == report::kScreenDevice; }

bool ReportDestination::choose_and_open() {
    sent_.clear();
    failure_.reset();
    if (layout_.offers_screen) {
        reach_destination(false);
    } else {
        if (!choose(true)) return false;
        if (!open_or_alert()) reach_destination(false);
    }
    make_screen_ready();
    return true;
}

// Esc on the empty file name goes back to the menu; Esc at the menu gives up when may_give_up
// (false), and shows the menu again otherwise.
bool ReportDestination::choose(bool may_give_up) {
    for (;;) {
        clear_to_backdrop();
        // The menu's items from the first destination offered; choice_ counts them as shown.
        const std::size_t first = layout_.offers_screen ? 0 : 1;
        const kit::ListRequest menu{.title = "PRINT TO....",
                                    .items = std::span(kDestinations).subspan(first),
                                    .place = kit::CellPoint{.row = 2, .col = 23},
                                    .start = choice_};
        if (may_give_up) {
            const std::optional<int> chosen = kit::choose_from_list(menu);
            if (!chosen) return false;
            choice_ = *chosen;
        } else {
            choice_ = kit::choose_until_chosen(menu);
        }

        const int destination = choice_ + static_cast<int>(first);
        if (destination == 1) {
            text_ = report::kScreenDevice;
            return true;
        }
        if (destination == 2) {
            text_ = report::kPrinterDevice;
            return true;
        }
        if (std::optional<std::string> name = ask_file_name()) {
            text_ = std::move(*name);
            return true;
        }
    }
}

// The file name, asked again while it is empty; nothing for Esc on an empty answer.
std::optional<std::string> ReportDestination::ask_file_name() const {
    const int row = layout_.file_name_row;
    constexpr int kRightCol = 50;
    for (;;) {
        platform::color(kit::kForm);
        kit::show_dialogue_window({.top = row, .left = 4, .bottom = 5, .right = kRightCol},
                                  "File Name...");
        std::optional<std::string> name = ask_text({.prompt_at = {.row = row, .col = 5},
                                                    .prompt = "Please enter File Name=",
                                                    .last_col = kRightCol});
        if (!name || !name->empty()) return name;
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
        for (std::string& line : message_lines(platform::screen_codes(reason))) lines.push_back(std::move(line));
    } else {
        lines.push_back("The report could not be written to the file");
        lines.push_back(fitted("\"" + text_ + "\""));  // code page 437 already, as typed
        lines.push_back(fitted(platform::screen_codes(reason)));
    }
    return retry_after_error(std::move(lines));
}

void ReportDestination::make_screen_ready() {
    page_.reset();
    rows_added_ = 0;
    if (layout_.clear_screen) clear_to_backdrop();
    platform::color(kit::kForm);
    if (on_screen()) {
        kit::show_dialogue_window(layout_.window, layout_.title);
    }
}

void ReportDestination::send(const report::ReportLine& line) {
    // Only the screen breaks lines. A page after the first keeps its last column clear; the
    // first breaks only a line that would run into its frame, so that its lines stand as laid.
    std::vector<std::string> rows{line.text};
    if (page_ && on_screen()) {
        rows = broken_between_words(line.text, page_->window.right - line.col);
    } else if (on_screen() && static_cast<int>(line.text.size()) > layout_.window.right - line.col + 1) {
        rows = broken_between_words(line.text, layout_.window.right - line.col + 1);
    }
    const int row = line.row + rows_added_;
    rows_added_ += static_cast<int>(rows.size()) - 1;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int indent = k == 0 ? 0 : kContinuationIndent;
        platform::locate(row + static_cast<int>(k), line.col + indent);
        if (failure_ || !channel_) return;
        try {
            channel_->write(rows[k]);
            channel_->end_line();
        } catch (const report::FileError& error) {
            failure_ = error.what();
        }
    }
}

void ReportDestination::send(const ReportPage& page) {
    if (!on_screen()) return;
    pause(page.pause_row);
    page_ = page;
    rows_added_ = 0;
    clear_to_backdrop();
    platform::color(kit::kForm);
    kit::show_dialogue_window(page.window, page.title);
}

void ReportDestination::line(int row, int col, std::string_view text) {
    sent_.emplace_back(report::ReportLine{row, col, std::string(text)});
    send(std::get<report::ReportLine>(sent_.back()));
}

void ReportDestination::next_page(const ReportPage& page) {
    sent_.emplace_back(page);
    send(page);
}

void ReportDestination::pause(int row) {
    platform::locate(row + rows_added_, 5);
    platform::print("Press any key to continue...");
    platform::line_end();
    // Clicks only move the mouse state; a key ends the pause, ordinary or extended.
    platform::wait_key();
}

void ReportDestination::finish(int pause_row) {
    for (;;) {
        // Off the screen the report is one page, which ends where the first page's pause stands.
        int end_row = pause_row;
        if (on_screen()) {
            pause(pause_row);
        } else {
            for (const auto& entry : sent_) {
                if (const auto* page = std::get_if<ReportPage>(&entry)) {
                    end_row = page->pause_row;
                    break;
                }
            }
            platform::locate(end_row, 5);
        }
        if (!failure_ && channel_) {
            printing_row_ = end_row;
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
        for (const auto& entry : sent_) std::visit([this](const auto& item) { send(item); }, entry);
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

namespace {

int send_pages(ReportLayout layout, int start_choice, const report::ReportLines& lines,
               int pause_row, const SecondPage* second) {
    ReportDestination destination(std::move(layout), start_choice);
    destination.choose_and_open();
    const auto send_lines = [&](const report::ReportLines& page_lines) {
        for (const report::ReportLine& line : page_lines) {
            destination.line(line.row, line.col, line.text);
        }
    };
    send_lines(lines);
    if (second) {
        destination.next_page(
            {.pause_row = pause_row, .window = second->window, .title = second->title});
        send_lines(second->lines);
        pause_row = second->pause_row;
    }
    destination.finish(pause_row);
    return destination.choice();
}

}  // namespace

int send_report(ReportLayout layout, int start_choice, const report::ReportLines& lines,
                int pause_row) {
    return send_pages(std::move(layout), start_choice, lines, pause_row, nullptr);
}

int send_report(ReportLayout layout, int start_choice, const report::ReportLines& lines,
                int pause_row, const SecondPage& second) {
    return send_pages(std::move(layout), start_choice, lines, pause_row, &second);
}

}  // namespace kelvaro::dialogues
