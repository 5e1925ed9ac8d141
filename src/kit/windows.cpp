#include "kit/windows.hpp"

#include <array>
#include <string>

#include "platform/machine.hpp"
#include "platform/screen.hpp"
#include "runtime/rounding.hpp"

namespace kelvaro::kit {

namespace {

struct FrameStyle {
    std::uint8_t top_left, horizontal, top_right, vertical, bottom_left, bottom_right;
};

constexpr std::array<FrameStyle, 5> kFrameStyles{{
    {' ', ' ', ' ', ' ', ' ', ' '},
    {218, 196, 191, 179, 192, 217},
    {201, 205, 187, 186, 200, 188},
    {214, 196, 183, 186, 211, 189},
    {213, 205, 184, 179, 212, 190},
}};

constexpr std::uint8_t kShadowAttribute = 7;

// One frame of a window around interior columns l..r and rows t..b.
void draw_frame(int t, int l, int b, int r, std::int16_t& style, int fg, int bg,
                std::string_view title) {
    const std::uint8_t attr = kit_attribute(fg, bg);
    if (style < 0 || style > 4) style = 0;
    const FrameStyle& f = kFrameStyles[static_cast<std::size_t>(style)];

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
    if (t_len > 0 && t_len <= (w + 2) - 5) {
        const int position = runtime::round32((w + 2) / 2.0L - (t_len + 1) / 2.0L);
        top.replace(static_cast<std::size_t>(position - 1), static_cast<std::size_t>(t_len + 2),
                    "[" + std::string(title) + "]");
    }

    std::int16_t status = 0;
    CELLWRITE(top, t - 1, l - 1, attr, status);
    for (int row = t; row <= b; ++row) CELLWRITE(middle, row, l - 1, attr, status);
    CELLWRITE(bottom, b + 1, l - 1, attr, status);
}

// Re-colours cells in the shadow attribute, keeping the characters they show.
void shade(int row, int col, int n) {
    if (row < 1 || row > platform::kRows) return;
    if (col + n - 1 > platform::kCols) n = platform::kCols - col + 1;
    std::string text;
    for (int i = 0; i < n; ++i) text.push_back(static_cast<char>(platform::char_at(row, col + i)));
    std::int16_t status = 0;
    CELLWRITE(text, row, col, kShadowAttribute, status);
}

}  // namespace

void CELLWRITE(std::string_view text, int row, int col, int attr, std::int16_t& status) {
    status = 0;
    // Cells are addressed in reading order, as in display memory.
    const int start = (row - 1) * platform::kCols + (col - 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int cell = start + static_cast<int>(i);
        if (cell < 0) continue;
        platform::put_cell(cell / platform::kCols + 1, cell % platform::kCols + 1,
                           static_cast<std::uint8_t>(text[i]), static_cast<std::uint8_t>(attr));
    }
}

void ROW25(std::string_view message, std::int16_t& status) {
    status = 0;
    CELLWRITE(std::string(platform::kCols, ' '), 25, 1, kit_attribute(9, 1), status);
    if (message.empty()) return;

    const long double len = static_cast<long double>(message.size());
    platform::locate(25, runtime::round32(40 - len / 2 - 3.5L));
    platform::color(31, 1);
    platform::print("\x0f  ");
    platform::color(15, 1);
    platform::print(message);
    platform::print("  ");
    platform::color(31, 1);
    platform::print("\x0f");
    platform::color(7, 1);
    status = 0;
}

void SETQUAD(std::int16_t& quadrant, std::int16_t& row, std::int16_t& col, int width, int height,
             std::int16_t& status) {
    status = 0;
    const int half_w = width / 2;
    const int half_h = height / 2;
    int r = 12;
    int c = 40;
    switch (quadrant) {
        case 0:
            break;
        case 1:
            r = 7;
            c = 20;
            if (half_w >= c) c = half_w;
            if (r - half_h < 1) r = half_h + 1;
            break;
        case 2:
            r = 7;
            c = 60;
            if (half_w + c >= 80) c = 79 - half_w;
            if (r - half_h < 1) r = half_h + 1;
            break;
        case 3:
            r = 18;
            c = 60;
            if (half_w + c >= 80) c = 79 - half_w;
            if (half_h + r > 23) r = 23 - half_h;
            break;
        case 4:
            r = 18;
            c = 20;
            if (half_w >= c) c = half_w;
            if (half_h + r > 23) r = 23 - half_h;
            break;
        default:
            quadrant = 0;
            status = -2;
            break;
    }
    row = static_cast<std::int16_t>(r);
    col = static_cast<std::int16_t>(c);
}

void MAKEWIND(int top, int left, int bottom, int right, std::int16_t& style, int fg, int bg,
              std::int16_t& explode, std::int16_t& shadow, std::string_view title,
              std::int16_t& status) {
    status = 0;
    if (explode == 0) {
        draw_frame(top, left, bottom, right, style, fg, bg, title);
    } else {
        const int hw = (right - left) / 2;
        const int hh = (bottom - top) / 2;
        int l = left + hw;
        int r = right - hw;
        int t = top + hh;
        int b = bottom - hh;
        // Each step contains the last one, so growing leaves no trail.
        for (;;) {
            if (left < l) l = l - 3 < left ? left : l - 3;
            if (right > r) r = r + 3 > right ? right : r + 3;
            if (top < t) --t;
            if (bottom > b) ++b;
            draw_frame(t, l, b, r, style, fg, bg, title);
            if (l == left && r == right && t == top && b == bottom) break;
        }
    }

    if (shadow != 0) {
        const int s = left - 3;
        if (s < 1 || s > 80) {
            shadow = 0;
        } else {
            for (int row = top; row <= bottom + 1; ++row) shade(row, s, 2);
            shade(bottom + 2, s, right - left + 4);
        }
    }
    explode = 0;
}

void framed_window(int top, int left, int bottom, int right, std::string_view title) {
    std::int16_t style = 1, explode = 1, shadow = 1, status = 0;
    MAKEWIND(top, left, bottom, right, style, 0, 7, explode, shadow, title, status);
}

}  // namespace kelvaro::kit
