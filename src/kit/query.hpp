#pragma once
// The query box: message lines under a title, with two answer buttons.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/cells.hpp"
#include "kit/palette.hpp"
#include "kit/place.hpp"
#include "platform/input.hpp"
#include "platform/screen.hpp"

namespace kelvaro::kit {

enum class Answer : std::uint8_t { first, second, cancelled };

struct QueryRequest {
    // At least one line; each is shown as it is.
    std::span<const std::string> lines = {};
    BoxPlace place = Quadrant::centre;
    // Trimmed and centred over the box.
    std::string_view title = {};
    // Labels are trimmed and centred on buttons of one width, at least 8. A hot key of the
    // button that is not highlighted moves the highlight to it.
    std::string_view first_label = {};
    std::string_view first_hot_keys = {};
    // Without a second label the box has one button, under the middle of the box.
    std::string_view second_label = {};
    std::string_view second_hot_keys = {};
    // Bright white on red with a blinking title instead of black on brown.
    bool alert = false;
    // The button lit first. A cancelled answer lights the second, so Enter confirms that one:
    // an answer left over from a cancelled box never comes back as cancelled by itself.
    Answer highlighted = Answer::first;
};

// What a key did to a query box.
enum class QueryResult : std::uint8_t {
    moved,     // the highlight went to the other button: the buttons are drawn again
    answered,  // the answer is given
    refused,   // a key with nothing to do here (the caller beeps)
};

struct QueryOutcome {
    QueryResult result = QueryResult::refused;
    Answer answer = Answer::cancelled;
};

// A query box's state: its layout and the button lit. Keys change the state and say what to
// draw again; drawing reads the state alone.
class QueryBox {
public:
    // Throws std::invalid_argument for a request without message lines. The request's texts
    // must outlive the box.
    explicit QueryBox(const QueryRequest& request);

    Answer lit() const { return first_lit_ ? Answer::first : Answer::second; }
    Rect interior() const { return interior_; }
    // The buttons' frames, which are also the areas a click hits; the second is empty in a box
    // of one button.
    Rect first_button() const { return first_button_; }
    Rect second_button() const { return second_button_; }
    int button_row() const { return button_row_; }

    QueryOutcome press(platform::Key key);
    // Whether a press at cell counts (outside the box, or on a button), and the key it stands
    // for there: Esc outside, Enter on the lit button, the other button's first hot key on it
    // (which only moves the highlight).
    bool takes_press_at(CellPoint cell) const;
    std::optional<platform::Key> key_for_press_at(CellPoint cell) const;

    void draw(platform::Screen& screen) const;
    void draw_buttons(platform::Screen& screen) const;

private:
    struct Colours {
        Pen box;
        std::uint8_t title;
        std::uint8_t message;
        Pen lit;
        Pen other;
    };
    void draw_button(platform::Screen& screen, const std::string& label, int first_col,
                     Pen pen) const;
    // The title and the labels widened to fit, and the box's width; the labels' width.
    std::size_t size_to_text(const QueryRequest& query);
    // The interior at its corner or about its quadrant's centre.
    void place_box(const BoxPlace& place);
    // The buttons on the interior's last row but one, about its centre.
    void place_buttons(int label_len);

    std::span<const std::string> lines_;
    std::string title_;
    std::string first_label_, second_label_;
    std::string_view first_hot_keys_, second_hot_keys_;
    const Colours* colours_ = nullptr;
    bool one_button_ = false;
    Rect interior_ = {};
    int width_ = 0;
    int centre_ = 0;
    int button_row_ = 0;
    int first_label_col_ = 0;
    int second_label_col_ = 0;
    Rect first_button_ = {};
    Rect second_button_ = {};

    bool first_lit_ = true;
};

// The button confirmed with Enter or a click on the lit button, or cancelled by Esc or a click
// outside the box. Throws std::invalid_argument for a request without message lines.
Answer ask_query(const QueryRequest& query);

enum class YesNo : std::uint8_t { no, yes, cancelled };

// A yes/no query box under "Q  U  E  S  T  I  O  N" with No first; highlighted as for
// QueryRequest (a cancelled answer lights Yes).
YesNo ask_question(std::span<const std::string> lines, BoxPlace place,
                   YesNo highlighted = YesNo::no);

}  // namespace kelvaro::kit
