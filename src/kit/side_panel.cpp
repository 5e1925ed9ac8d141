#include "kit/side_panel.hpp"

#include <algorithm>

#include "kit/palette.hpp"
#include "kit/windows.hpp"

namespace kelvaro::kit {

namespace {

// The panel's frame stands three columns right of the list's, its shadow between them.
constexpr int kFromListFrame = 3;
constexpr int kLastCol = platform::kCols - 3;

}  // namespace

SidePanel::SidePanel(const Rect& list_interior, int rows)
    : interior_{.top = list_interior.top,
                .left = list_interior.right + 1 + kFromListFrame + 1,
                .bottom = list_interior.top + rows - 1,
                .right = kLastCol} {}

Rect SidePanel::covered() const {
    // The shadow: two columns left of the frame down to the row below it, and that row.
    return {.top = interior_.top - 1,
            .left = interior_.left - 3,
            .bottom = interior_.bottom + 2,
            .right = interior_.right + 1};
}

void SidePanel::show(platform::Screen& screen, const PanelText& text) {
    if (!fits()) return;
    const Rect area = covered();
    if (under_.empty()) {
        for (int row = area.top; row <= area.bottom; ++row) {
            for (int col = area.left; col <= area.right; ++col) under_.push_back(screen.at(row, col));
        }
    }
    show_window(screen, {.interior = interior_,
                         .fg = kWindowColours.fg,
                         .bg = kWindowColours.bg,
                         .shadow = true,
                         .title = text.title});
    const int width = interior_.right - interior_.left + 1;
    const int rows = std::min(static_cast<int>(text.lines.size()), interior_.bottom - interior_.top + 1);
    for (int i = 0; i < rows; ++i) {
        write_field(screen, text.lines[static_cast<std::size_t>(i)], width, interior_.top + i,
                    interior_.left, kit_attribute(kWindowColours));
    }
}

void SidePanel::hide(platform::Screen& screen) {
    if (under_.empty()) return;
    const Rect area = covered();
    std::size_t i = 0;
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int col = area.left; col <= area.right; ++col, ++i) {
            screen.put(row, col, under_[i].ch, under_[i].attr);
        }
    }
    under_.clear();
}

}  // namespace kelvaro::kit
