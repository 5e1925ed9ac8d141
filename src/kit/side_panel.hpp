#pragma once
// A framed window beside a list box that shows what the highlighted item holds. The cells it
// covers are kept when it is first shown and put back when it is hidden, so the screen under
// it comes back whole.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kit/cells.hpp"
#include "platform/screen.hpp"

namespace kelvaro::kit {

// What a panel shows: its title on the top frame and its lines, each cut to the panel's width.
struct PanelText {
    std::string title;
    std::vector<std::string> lines;
};

class SidePanel {
public:
    // The panel's interior: its rows, one line each, from the list's title row; its columns
    // from right of the list's frame and the panel's own shadow up to the screen's last
    // column but two. A list too wide to leave 16 columns gets no panel.
    SidePanel(const Rect& list_interior, int rows);

    bool fits() const { return interior_.right - interior_.left + 1 >= kNarrowest; }
    Rect interior() const { return interior_; }

    void show(platform::Screen& screen, const PanelText& text);
    void hide(platform::Screen& screen);

private:
    static constexpr int kNarrowest = 16;
    // The frame and the shadow's cells with the interior's.
    Rect covered() const;

    Rect interior_;
    std::vector<platform::Cell> under_;
};

}  // namespace kelvaro::kit
