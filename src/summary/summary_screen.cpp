#include "summary/summary_screen.hpp"

#include "dialogues/report_destination.hpp"
#include "kit/beep.hpp"
#include "kit/palette.hpp"
#include "kit/text_view.hpp"
#include "kit/windows.hpp"
#include "platform/machine.hpp"

namespace kelvaro::summary {

namespace {

constexpr kit::Rect kInterior{.top = kViewTop, .left = kViewLeft, .bottom = kViewBottom, .right = kViewRight};
constexpr std::string_view kTitle = "Turn Summary";
constexpr std::string_view kKeys = "Arrows PgUp PgDn Home End: move  P: print  Esc: back";
// Where "Printing... (Esc cancels)" stands while the printer has not taken the job.
constexpr int kPrintingRow = 12;

void show_window(const kit::TextView& view) {
    platform::color(kit::kBackdrop);
    platform::cls();
    kit::show_status_line(kKeys);
    platform::color(kit::kForm);
    kit::show_dialogue_window(kInterior, kTitle);
    view.draw(platform::screen(), kit::kit_attribute(kit::kForm));
}

// The lines to the printer or a file as every report goes there, one line a row.
void print_summary(std::span<const std::string> lines, int& print_choice) {
    dialogues::ReportDestination destination(
        {.title = std::string(kTitle), .offers_screen = false}, print_choice);
    if (!destination.choose_and_open()) return;
    for (const std::string& line : lines) destination.line(1, 1, line);
    destination.finish(kPrintingRow);
    print_choice = destination.choice();
}

bool asks_to_print(platform::Key key) { return key.ch == 'p' || key.ch == 'P'; }

}  // namespace

void show_summary(std::span<const std::string> lines, int& print_choice) {
    kit::TextView view(lines, kInterior);
    show_window(view);
    for (;;) {
        const platform::Key key = platform::wait_key();
        if (asks_to_print(key)) {
            print_summary(lines, print_choice);
            show_window(view);
            continue;
        }
        switch (view.press(key)) {
            case kit::ViewResult::closed: return;
            case kit::ViewResult::moved: view.draw(platform::screen(), kit::kit_attribute(kit::kForm)); break;
            case kit::ViewResult::unchanged:
            case kit::ViewResult::refused: kit::error_beep(); break;
        }
    }
}

}  // namespace kelvaro::summary
