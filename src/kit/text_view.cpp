#include "kit/text_view.hpp"

#include <algorithm>
#include <string_view>

#include "kit/glyphs.hpp"
#include "kit/windows.hpp"

namespace kelvaro::kit {

using platform::Key;

TextView::TextView(std::span<const std::string> lines, Rect interior)
    : lines_(lines), interior_(interior) {
    for (const std::string& line : lines_) widest_ = std::max(widest_, static_cast<int>(line.size()));
}

int TextView::last_top() const { return std::max(0, static_cast<int>(lines_.size()) - rows()); }
int TextView::last_left() const { return std::max(0, widest_ - columns()); }

ViewResult TextView::move_to(int top, int left) {
    top = std::clamp(top, 0, last_top());
    left = std::clamp(left, 0, last_left());
    if (top == top_ && left == left_) return ViewResult::unchanged;
    top_ = top;
    left_ = left;
    return ViewResult::moved;
}

ViewResult TextView::press(Key key) {
    if (!key.is_extended()) {
        const bool closes = key.ch == platform::kEsc || key.ch == platform::kEnter;
        return closes ? ViewResult::closed : ViewResult::refused;
    }
    switch (key.scan) {
        case platform::scan::kUp: return move_to(top_ - 1, left_);
        case platform::scan::kDown: return move_to(top_ + 1, left_);
        case platform::scan::kPgUp: return move_to(top_ - rows(), left_);
        case platform::scan::kPgDn: return move_to(top_ + rows(), left_);
        case platform::scan::kHome: return move_to(0, left_);
        case platform::scan::kEnd: return move_to(last_top(), left_);
        case platform::scan::kLeft: return move_to(top_, left_ - kSidewaysStep);
        case platform::scan::kRight: return move_to(top_, left_ + kSidewaysStep);
        default: return ViewResult::refused;
    }
}

std::string TextView::position() const {
    const auto count = static_cast<int>(lines_.size());
    const int last_shown = std::min(count, top_ + rows());
    std::string text = count == 0 ? "No lines"
                                  : "Lines " + std::to_string(top_ + 1) + "-" +
                                        std::to_string(last_shown) + " of " + std::to_string(count);
    if (widest_ > columns()) {
        text += ", columns " + std::to_string(left_ + 1) + "-" +
                std::to_string(std::min(widest_, left_ + columns())) + " of " +
                std::to_string(widest_);
    }
    return " " + text + " ";
}

void TextView::draw(platform::Screen& screen, std::uint8_t attr) const {
    for (int r = 0; r < rows(); ++r) {
        const auto line = static_cast<std::size_t>(top_ + r);
        std::string_view text = line < lines_.size() ? std::string_view(lines_[line]) : std::string_view();
        text = text.substr(std::min(text.size(), static_cast<std::size_t>(left_)));
        write_field(screen, text, columns(), interior_.top + r, interior_.left, attr);
    }
    // The frame's line under the interior, the position in its middle.
    const std::string rule(static_cast<std::size_t>(columns()), static_cast<char>(kSingleRule));
    write_cells(screen, rule, interior_.bottom + 1, interior_.left, attr);
    const std::string shown = position();
    const int col = interior_.left + std::max(0, (columns() - static_cast<int>(shown.size())) / 2);
    write_cells(screen, shown, interior_.bottom + 1, col, attr);
}

}  // namespace kelvaro::kit
