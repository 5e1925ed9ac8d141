/*
 * Draws windows, text and the status line straight into screen cells, and works out where a box
 * centred in a quadrant fits. Window frames, shadows and fixed text all end in write_field, which
 * alone puts cells on the screen; the status message goes through the print routines instead. A
 * window's shadow is drawn after its frame, by re-colouring what is already there. Nothing under a
 * window is saved here, so restoring it is up to the caller.
 */
#include "kit/windows.hpp"

#include <array>
#include <string>

#include "kit/glyphs.hpp"
#include "platform/machine.hpp"
#include "platform/screen.hpp"
#include "runtime/rounding.hpp"

namespace kelvaro::kit {

namespace {

// The member order is the order of the values in kFrameStyles. One horizontal serves top and
// bottom, one vertical both sides.
struct FrameStyle {
    std::uint8_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

const std::string kSunText(1, static_cast<char>(kSun));

// Indexed by the window's frame value, so the rows must stay in the order of those values; row 0
// is also the fallback.
constexpr std::array<FrameStyle, 5> kFrameStyles{{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {218, 196, 191, 179, 192, 217},
    {201, 205, 187, 186, 200, 188},
    {214, 196, 183, 186, 211, 189},
    {213, 205, 184, 179, 212, 190},
}};

// One frame of a window around interior columns l..r and rows t..b.
// A frame value outside the table (only a cast can make one) draws blanks.
void draw_frame(platform::Screen& screen, int t, int l, int b, int r, const WindowRequest& window) {
    const std::uint8_t attr = kit_attribute(window.fg, window.bg);
    const auto style = static_cast<std::size_t>(window.frame);
    const FrameStyle& f = kFrameStyles[style < kFrameStyles.size() ? style : 0];
    const std::string_view title = window.title;

    // The width inside the frame; each row string is two longer to hold the border cells.
    const int w = r - l + 1;
    std::string top(static_cast<std::size_t>(w + 2), static_cast<char>(f.horizontal));
    std::string middle(static_cast<std::size_t>(w + 2), ' ');
    std::string bottom(static_cast<std::size_t>(w + 2), static_cast<char>(f.horizontal));
    top.front() = static_cast<char>(f.top_left);
    top.back() = static_cast<char>(f.top_right);
    middle.front() = middle.back() = static_cast<char>(f.vertical);
    bottom.front() = static_cast<char>(f.bottom_left);
    bottom.back() = static_cast<char>(f.bottom_right);

    // A title that does not fit is left out whole rather than cut.
    const int t_len = static_cast<int>(title.size());
    // Keeps both corners intact with the brackets added. Inside 20 columns the longest title is
    // 17: bracketed it takes 19 of the 22 border cells, starting at the second.
    if (t_len > 0 && t_len <= (w + 2) - 5) {
        const int position = runtime::round32((w + 2) / 2.0L - (t_len + 1) / 2.0L);
        // As many cells are replaced as are put in, so the row keeps its length.
        top.replace(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(t_len + 2),
                    "[" + std::string(title) + "]");
    }

    write_cells(screen, top, t - 1, l - 1, attr);
    // These rows also blank the interior, so a window's contents must be written after it is
    // shown.
    for (int row = t; row <= b; ++row) write_cells(screen, middle, row, l - 1, attr);
    write_cells(screen, bottom, b + 1, l - 1, attr);
}

// Re-colours cells in the shadow attribute, keeping the characters they show.
void shade(platform::Screen& screen, int row, int col, int n) {
    // Rows off the screen are skipped and the run is cut at the last column, since the loop below
    // reads every cell it covers.
    if (row < 1 || row > platform::kRows) return;
    if (col + n - 1 > platform::kCols) n = platform::kCols - col + 1;
    std::string text;
    for (int i = 0; i < n; ++i) text.push_back(static_cast<char>(screen.at(row, col + i).ch));
    write_cells(screen, text, row, col, kit_attribute(kShadow));
}

}  // namespace

void write_field(platform::Screen& screen, std::string_view text, int width, int row, int col,
                 std::uint8_t attr) {
    // Cells are addressed in reading order, as in display memory.
    const int start = (row - 1) * platform::kCols + (col - 1);
    // Exactly width cells are written: a longer text is cut and a shorter one filled with blanks.
    // Text running past the last column continues on the next row: four cells from row 1, column
    // 79 end at row 2, column 2.
    for (int i = 0; i < width; ++i) {
        const int cell = start + i;
        // Cells before the top left corner are skipped, while the rest of the text still appears
        // in its place.
        if (cell < 0) continue;
        const auto at = static_cast<std::size_t>(i);
        const char byte = at < text.size() ? text[at] : ' ';
        screen.put(cell / platform::kCols + 1, cell % platform::kCols + 1,
                   static_cast<std::uint8_t>(byte), attr);
    }
}

void write_cells(platform::Screen& screen, std::string_view text, int row, int col,
                 std::uint8_t attr) {
    write_field(screen, text, static_cast<int>(text.size()), row, col, attr);
}

void write_cells(std::string_view text, int row, int col, std::uint8_t attr) {
    write_cells(platform::screen(), text, row, col, attr);
}

void show_status_line(std::string_view message) {
    // The old message is wiped first. With an empty message that is all that happens, and the
    // print position and colour stay as they were.
    write_cells(std::string(platform::kCols, ' '), platform::kStatusRow, 1,
                kit_attribute(kStatusRow));
    if (message.empty()) return;

    const long double len = static_cast<long double>(message.size());
    // Leaves room for the sun and two blanks before the message: 11 characters put the sun at
    // column 31 and the text at 34-44.
    platform::locate(platform::kStatusRow, runtime::round32(platform::kCentreCol - len / 2 - 3.5L));
    platform::color(kStatusSun);
    platform::print(kSunText + "  ");
    platform::color(kStatusMessage);
    platform::print(message);
    platform::print("  ");
    platform::color(kStatusSun);
    platform::print(kSunText);
    platform::color(kAfterStatus);
}

CellPoint quadrant_centre(Quadrant quadrant, int width, int height) {
    // The centres of the quadrants, moved in as far as a box of this size needs: its right half
    // short of the last column, its lower half above the row before the status line.
    constexpr int kUpperRow = 7, kLowerRow = 18, kLeftCol = 20, kRightCol = 60;
    constexpr int kRightmost = platform::kCols - 1;
    constexpr int kLowest = platform::kLastScrollingRow - 1;
    const int half_w = width / 2;
    const int half_h = height / 2;
    // The centre matches none of the four tests below and keeps these values whatever the size of
    // the box.
    int r = platform::kLastScrollingRow / 2;
    int c = platform::kCentreCol;
    const bool upper = quadrant == Quadrant::upper_left || quadrant == Quadrant::upper_right;
    const bool lower = quadrant == Quadrant::lower_right || quadrant == Quadrant::lower_left;
    const bool left = quadrant == Quadrant::upper_left || quadrant == Quadrant::lower_left;
    const bool right = quadrant == Quadrant::upper_right || quadrant == Quadrant::lower_right;
    if (upper) {
        r = kUpperRow;
        // A box 16 high has its centre moved from row 7 to 9, so its upper half starts in row 1.
        if (r - half_h < 1) r = half_h + 1;
    } else if (lower) {
        r = kLowerRow;
        // The same box in a lower quadrant moves up from row 18 to 15, ending at row 23.
        if (half_h + r > kLowest) r = kLowest - half_h;
    }
    if (left) {
        c = kLeftCol;
        if (half_w >= c) c = half_w;
    } else if (right) {
        c = kRightCol;
        // A box 50 wide moves from column 60 to 54, so that its right half ends at 79.
        if (half_w + c > kRightmost) c = kRightmost - half_w;
    }
    return CellPoint{r, c};
}

void show_window(platform::Screen& screen, const WindowRequest& window) {
    const auto [top, left, bottom, right] = window.interior;
    if (!window.grow) {
        draw_frame(screen, top, left, bottom, right, window);
    } else {
        // Growth starts from the middle one or two columns and rows, so the edges cannot cross.
        const int hw = (right - left) / 2;
        const int hh = (bottom - top) / 2;
        int l = left + hw;
        int r = right - hw;
        int t = top + hh;
        int b = bottom - hh;
        // Each step contains the last one, so growing leaves no trail.
        for (;;) {
            // Three columns a side go with one row a side, each stopping at its final edge; the
            // test that ends the loop relies on reaching those edges exactly. Columns 10-35 start
            // from 22-23 and take four steps.
            if (left < l) l = l - 3 < left ? left : l - 3;
            if (right > r) r = r + 3 > right ? right : r + 3;
            if (top < t) --t;
            if (bottom > b) ++b;
            draw_frame(screen, t, l, b, r, window);
            if (l == left && r == right && t == top && b == bottom) break;
        }
    }

    if (window.shadow) {
        // The shadow falls to the left, in the two columns beside the frame, and along the row
        // below it. For columns 10-35 that is 7-8 down the side and 7-35 underneath. Where it
        // would start before column 1 it is left out entirely.
        const int s = left - 3;
        if (s >= 1 && s <= platform::kCols) {
            for (int row = top; row <= bottom + 1; ++row) shade(screen, row, s, 2);
            shade(screen, bottom + 2, s, right - left + 4);
        }
    }
}

void show_window(const WindowRequest& window) { show_window(platform::screen(), window); }

// The frame is not set here, so it is WindowRequest's default.
void show_dialogue_window(Rect interior, std::string_view title) {
    show_window({.interior = interior,
                 .fg = kWindowColours.fg,
                 .bg = kWindowColours.bg,
                 .grow = true,
                 .shadow = true,
                 .title = title});
}

}  // namespace kelvaro::kit
