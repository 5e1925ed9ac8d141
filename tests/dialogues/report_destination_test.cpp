#include "dialogues/report_destination.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/environment_value.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "support/attributes.hpp"
#include "support/screen_picture.hpp"
#include "support/scripted_screen.hpp"
#include "support/temp_files.hpp"

namespace kelvaro::dialogues {
namespace {

namespace fs = std::filesystem;
using testing::attr_at;
using testing::picture;
using testing::row_text;
using testing::screen_dump;

// A script that can also act at a given point of the dialogue: when only `remaining` inputs
// are left, just before the next one is read (to look at the screen, or to change the world
// between two attempts).
class ActingScript : public platform::scripted::ScriptedBackend {
public:
    void when(std::size_t remaining, std::function<void()> act) {
        acts_.emplace_back(remaining, std::move(act));
    }
    std::optional<platform::InputEvent> poll_event() override {
        for (auto& [remaining, act] : acts_) {
            if (act && pending() == remaining) std::exchange(act, nullptr)();
        }
        return ScriptedBackend::poll_event();
    }

private:
    std::vector<std::pair<std::size_t, std::function<void()>>> acts_;
};

const ReportLayout kShip{3, false, {3, 4, 21, 60}, "The Ship"};
const ReportLayout kDefence{4, true, {14, 5, 20, 65}, "Planet Defenses"};

constexpr std::string_view kReportBytes = "Hull: Outrider\r\n 52 Megacredits\r\n";

// The top of the ship's report window once the report and its pause are shown.
const char* const kShipWindowTop =
    "┌───────────────────────[The Ship]────────────────────────┐\n"
    "│ Hull: Outrider                                          │\n"
    "│  52 Megacredits                                         │\n"
    "│                                                         │\n"
    "│ Press any key to continue...                            │\n"
    "│                                                         │\n";

void write_report(ReportDestination& report) {
    report.line(3, 5, "Hull: Outrider");
    report.line(4, 5, " 52 Megacredits");
}

bool on_screen_somewhere(std::string_view text) {
    return screen_dump().find(text) != std::string::npos;
}

// The row and column where text first stands on the screen.
std::optional<std::pair<int, int>> find_on_screen(std::string_view text) {
    for (int row = 1; row <= platform::kRows; ++row) {
        std::string line = row_text(row, 1, platform::kCols);
        if (std::size_t at = line.find(text); at != std::string::npos) {
            return std::pair{row, static_cast<int>(at) + 1};
        }
    }
    return std::nullopt;
}

class ReportDialogue : public testing::ScriptedTestOn<ActingScript> {
protected:
    // What the alert box showed, taken when the dialogue reads the alert's first key.
    void look_at_alert_when(std::size_t remaining) {
        script.when(remaining, [this] {
            alert_screen = screen_dump();
            if (auto at = find_on_screen("E  R  R  O  R")) alert_title_attr = attr_at(at->first, at->second);
        });
    }

    kelvaro::testing::TempDir temp;
    const fs::path dir = temp.path();
    // The destination menu's starting item.
    int choice = 0;
    std::string alert_screen;
    std::uint8_t alert_title_attr = 0;
};

TEST_F(ReportDialogue, ScreenReportStandsInItsWindowAndWaitsForAKey) {
    script.type("\r");
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    EXPECT_EQ(report.text(), "scrn:");
    EXPECT_TRUE(report.on_screen());
    EXPECT_EQ(report.choice(), 1);
    EXPECT_EQ(picture(2, 3, 1, 1) + picture(22, 61, 1, 1), "┌\n┘\n")
        << screen_dump();
    EXPECT_NE(row_text(2, 1, 80).find("[The Ship]"), std::string::npos);

    write_report(report);
    EXPECT_EQ(row_text(3, 5, 14), "Hull: Outrider");
    EXPECT_EQ(row_text(4, 5, 15), " 52 Megacredits");
    EXPECT_EQ(attr_at(4, 6), testing::attr::kWindow);

    // A click does not end the pause; any key does, an extended one too.
    script.click(10, 10).extended(platform::scan::kDown);
    report.finish(6);
    EXPECT_EQ(picture(2, 3, 59, 6), kShipWindowTop) << screen_dump();
    EXPECT_EQ(platform::screen().cursor_row(), 7);
    EXPECT_EQ(script.pending(), 0u);
}

// The first page keeps a line that ends on the window's last column whole, and breaks one
// that would run into the frame, moving what follows down.
TEST_F(ReportDialogue, FirstPageBreaksOnlyALineThatWouldMeetTheFrame) {
    script.type("\r").type("x");
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    const std::string full(56, 'a');  // columns 5 to 60
    report.line(3, 5, full);
    report.line(4, 5, "Highest rates that keep happiness from falling: colonists 9 %");
    report.line(5, 5, "Last line");
    report.finish(7);
    EXPECT_EQ(picture(3, 5, 57, 6),
              full + "│\n"
              "Highest rates that keep happiness from falling:         │\n"
              "  colonists 9 %                                         │\n"
              "Last line                                               │\n"
              "                                                        │\n"
              "Press any key to continue...                            │\n")
        << screen_dump();
}

TEST_F(ReportDialogue, ThePauseWaitsForItsKey) {
    script.type("\r");
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    write_report(report);
    EXPECT_THROW(report.finish(6), platform::scripted::ScriptExhausted);
}

TEST_F(ReportDialogue, MenuOpensOnTheChoiceVariable) {
    const struct {
        int choice;
        std::string text;
    } cases[] = {{0, "scrn:"}, {1, "scrn:"}, {2, "lpt1"}, {4, "scrn:"}, {-1, "scrn:"}};
    for (const auto& c : cases) {
        choice = c.choice;
        script.type("\r");
        ReportDestination report(kDefence, choice);
        report.choose_and_open();
        EXPECT_EQ(report.text(), c.text) << c.choice;
        EXPECT_EQ(report.choice(), c.text == "lpt1" ? 2 : 1) << c.choice;
    }
}

TEST_F(ReportDialogue, TheMenuAsItStands) {
    // The ship builder does not clear the screen, so the menu stays visible behind a printer
    // report.
    choice = 2;
    script.type("\r");
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    EXPECT_EQ(picture(1, 22, 14, 7),
              "╒════════════╕\n"
              "│PRINT TO....│\n"
              "│════════════│\n"
              "│Screen...   │\n"
              "│Printer..   │\n"
              "│File.....   │\n"
              "╘════════════╛\n");  // no fourth entry
    EXPECT_EQ(attr_at(5, 23), testing::attr::kMenuBar);  // highlighted
    EXPECT_EQ(attr_at(4, 23), testing::attr::kWindow);
    EXPECT_EQ(attr_at(10, 1), testing::attr::kBackdrop);  // the screen cleared first
}

TEST_F(ReportDialogue, EscInTheMenuShowsItAgain) {
    choice = 2;
    script.type("\x1b\r");
    ReportDestination report(kDefence, choice);
    report.choose_and_open();
    EXPECT_EQ(report.text(), "scrn:");  // reopened on the first item, since Esc left 0
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(ReportDialogue, FileNamePromptOnTheCallersRow) {
    for (const ReportLayout& layout : {kShip, kDefence}) {
        choice = 3;
        script.type("\r");
        ReportDestination report(layout, choice);
        EXPECT_THROW(report.choose_and_open(), platform::scripted::ScriptExhausted);
        const int r = layout.file_name_row;
        EXPECT_EQ(row_text(r, 5, 23), "Please enter File Name=") << screen_dump();
        EXPECT_EQ(platform::screen().cursor_row(), r);
        EXPECT_EQ(platform::screen().cursor_col(), 28);
        EXPECT_NE(row_text(r - 1, 1, 80).find("[File Name...]"), std::string::npos);
        EXPECT_EQ(attr_at(5, 50), testing::attr::kWindow);  // the window reaches down to row 5
    }
}

// Esc on the empty file name goes back to the menu (here on to the screen); an empty name, or
// one of blanks, is asked for again without an alert; Esc with a name typed only rubs it out.
TEST_F(ReportDialogue, TheFileNameIsNeverATrap) {
    const fs::path path = dir / "defence.txt";
    const struct {
        const char* what;
        std::string keys;
        std::string text;
    } cases[] = {
        {"Esc: back to the menu", "\r\x1b" "S\r", "scrn:"},
        {"an empty name is asked again", "\r\r   \r" + path.string() + "\r", path.string()},
        {"Esc rubs a typed name out first", "\rabc\x1b" + path.string() + "\r", path.string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choice = 3;
        script.type(c.keys);
        ReportDestination report(kDefence, choice);
        report.choose_and_open();
        EXPECT_EQ(report.text(), c.text);
        EXPECT_EQ(script.pending(), 0u);
        EXPECT_FALSE(on_screen_somewhere("could not be written")) << screen_dump();
    }
}

TEST_F(ReportDialogue, FileGetsTheExactBytesWithoutWindowOrPause) {
    const fs::path path = dir / "defence.txt";
    choice = 3;
    script.type("\r").type("  " + path.string() + "  \r");
    ReportDestination report(kDefence, choice);
    report.choose_and_open();
    EXPECT_EQ(report.text(), path.string());
    EXPECT_FALSE(report.on_screen());
    write_report(report);
    EXPECT_EQ(row_text(3, 5, 14), std::string(14, ' '));  // nothing shown
    report.finish(6);  // no key given: it must not pause
    EXPECT_EQ(testing::read_file(path), kReportBytes);  // complete on disk before the caller goes on
    EXPECT_FALSE(on_screen_somewhere("Press any key"));
    EXPECT_EQ(platform::screen().cursor_row(), 6);
    EXPECT_EQ(platform::screen().cursor_col(), 5);
}

TEST_F(ReportDialogue, TypedDeviceNamesAreTheDevices) {
    choice = 3;
    script.type("\rscrn:\r");
    {
        ReportDestination report(kShip, choice);
        report.choose_and_open();
        EXPECT_TRUE(report.on_screen());
        write_report(report);
        script.type("x");
        report.finish(6);
        EXPECT_EQ(picture(2, 3, 59, 6), kShipWindowTop) << screen_dump();
        EXPECT_EQ(script.pending(), 0u);
    }
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);
    script.type("\rlpt1\r");
    {
        ReportDestination report(kShip, choice);
        report.choose_and_open();
        EXPECT_EQ(report.text(), "lpt1");
    }  // abandoned unfinished: nothing is printed
    fs::current_path(cwd);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(ReportDialogue, UnopenableFileIsReportedAndTheMenuComesBack) {
    const fs::path path = dir / "missing" / "r.txt";
    choice = 3;
    script.type("\r" + path.string() + "\r");
    look_at_alert_when(4);
    script.type("\r");    // OK
    script.type("S\r");   // the menu again, on File: move to Screen
    script.type("x");     // the pause
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    EXPECT_NE(alert_screen.find(path.string()), std::string::npos) << alert_screen;
    EXPECT_NE(alert_screen.find("No such file or directory"), std::string::npos) << alert_screen;
    EXPECT_EQ(alert_title_attr, testing::attr::kAlertTitle);
    EXPECT_EQ(report.text(), "scrn:");
    write_report(report);
    report.finish(6);
    EXPECT_EQ(row_text(3, 5, 14), "Hull: Outrider");
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(ReportDialogue, RetryTriesTheSameFileAgain) {
    const fs::path path = dir / "later" / "r.txt";
    choice = 3;
    script.type("\r" + path.string() + "\r");
    script.when(2, [&] { fs::create_directory(dir / "later"); });
    script.type("r\r");  // Retry, once the directory is there
    ReportDestination report(kDefence, choice);
    report.choose_and_open();
    write_report(report);
    report.finish(6);
    EXPECT_EQ(testing::read_file(path), kReportBytes);
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(ReportDialogue, FailedWriteSendsTheWholeReportToTheNewChoice) {
    const fs::path path = dir / "second.txt";
    choice = 3;
    script.type("\r/dev/full\r");
    ReportDestination report(kDefence, choice);
    report.choose_and_open();
    write_report(report);

    const std::string second = "\r" + path.string() + "\r";
    look_at_alert_when(1 + second.size());
    script.type("\r").type(second);  // OK, then File again with another name
    report.finish(6);
    EXPECT_NE(alert_screen.find("/dev/full"), std::string::npos) << alert_screen;
    EXPECT_NE(alert_screen.find("No space left on device"), std::string::npos) << alert_screen;
    EXPECT_EQ(report.text(), path.string());
    EXPECT_EQ(testing::read_file(path), kReportBytes);
    EXPECT_EQ(script.pending(), 0u);
}

// A second page: a line of 70 characters in a window 40 wide goes on at the rows below.
const ReportPage kSecondPage{.pause_row = 6, .window = {3, 4, 12, 44}, .title = "Second"};
const std::string kLongLine =
    "Four score and seven years ago our fathers brought forth on this continent";

void write_second_page(ReportDestination& report) {
    report.next_page(kSecondPage);
    report.line(3, 5, "First line");
    report.line(4, 5, kLongLine);
    report.line(5, 5, "Last line");
}

// Sent first to a file that fails, then to the screen: the first page with its pause, then
// the second with the long line broken between words and the rest moved down.
TEST_F(ReportDialogue, SecondPageOnTheScreenBreaksLongLinesBetweenWords) {
    choice = 3;
    script.type("\r/dev/full\r");
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    write_report(report);
    write_second_page(report);

    std::string first_page;
    script.when(2, [&] { first_page = picture(2, 3, 59, 6); });
    script.type("\r").type("S\r");  // OK, then Screen
    script.type("x").type("y");  // the two pauses
    report.finish(6);  // two rows further down
    EXPECT_EQ(first_page, kShipWindowTop);
    EXPECT_EQ(picture(2, 3, 43, 9),
              "┌────────────────[Second]─────────────────┐\n"
              "│ First line                              │\n"
              "│ Four score and seven years ago our      │\n"
              "│   fathers brought forth on this         │\n"
              "│   continent                             │\n"
              "│ Last line                               │\n"
              "│ Press any key to continue...            │\n"
              "│                                         │\n"
              "│                                         │\n")
        << screen_dump();
    EXPECT_FALSE(on_screen_somewhere("Hull: Outrider"));  // the first page is gone
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(ReportDialogue, SecondPageInAFileFollowsTheLastLineWhole) {
    const fs::path path = dir / "two pages.txt";
    choice = 3;
    script.type("\r" + path.string() + "\r");
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    write_report(report);
    write_second_page(report);
    report.finish(11);  // no pause at all
    EXPECT_EQ(testing::read_file(path),
              std::string(kReportBytes) + "First line\r\n" + kLongLine + "\r\nLast line\r\n");
    // One page: the cursor ends where the screen's first page would pause.
    EXPECT_EQ(platform::screen().cursor_row(), kSecondPage.pause_row);
    EXPECT_EQ(script.pending(), 0u);
}

TEST_F(ReportDialogue, PrinterFailureThenTheScreenDrawsTheReportWindow) {
    const platform::EnvironmentValue queue("LPDEST", "kelvaro-no-such-queue");

    choice = 2;
    script.type("\r");
    ReportDestination report(kShip, choice);
    report.choose_and_open();
    EXPECT_EQ(report.text(), "lpt1");
    write_report(report);

    look_at_alert_when(4);
    script.type("\r").type("S\r").type("x");
    report.finish(6);

    EXPECT_NE(alert_screen.find("The report could not be printed:"), std::string::npos)
        << alert_screen;
    EXPECT_EQ(report.text(), "scrn:");
    EXPECT_EQ(picture(2, 3, 59, 6), kShipWindowTop) << screen_dump();
    EXPECT_EQ(script.pending(), 0u);
}

}  // namespace
}  // namespace kelvaro::dialogues
