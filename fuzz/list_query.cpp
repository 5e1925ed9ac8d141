// The pop-up list and the query box: any items, lines, labels and places (a cell or a
// quadrant), then keys, clicks and pointer moves. A list gives one of its
// items or none, a query box one of its answers; a first Enter takes what was lit first.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "kit/list.hpp"
#include "kit/query.hpp"
#include "platform/machine.hpp"
#include "platform/scripted/scripted_backend.hpp"
#include "runtime/text_value.hpp"
#include "support.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;

// The input read front to back, zeros once it is used up.
class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    // A text of up to max bytes, its length first.
    std::string text(std::size_t max) {
        const std::size_t n = byte() % (max + 1);
        std::string out;
        for (std::size_t i = 0; i < n && at_ < size_; ++i) out.push_back(static_cast<char>(byte()));
        return out;
    }
    std::span<const std::uint8_t> rest() const { return {data_ + at_, size_ - at_}; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A place anywhere a box may start: the first cell inside its frame below the top row, or a
// quadrant.
kit::BoxPlace place(Reader& in) {
    if (in.byte() % 2 == 0) return static_cast<kit::Quadrant>(in.byte() % 5);
    return kit::CellPoint{.row = 2 + in.byte() % platform::kLastScrollingRow,
                          .col = 1 + in.byte() % platform::kCols};
}

bool first_is_enter(const std::vector<platform::InputEvent>& events) {
    if (events.empty()) return false;
    const auto* key = std::get_if<platform::Key>(&events.front());
    return key != nullptr && *key == platform::Key::character(platform::kEnter);
}

void list(Reader& in, platform::scripted::ScriptedBackend& script) {
    const std::uint8_t flags = in.byte();
    std::vector<std::string> items(in.byte() % 40);
    for (std::string& item : items) item = in.text(40);
    const std::string title = in.text(40);
    kit::ListRequest request{.title = title, .items = items, .place = place(in)};
    if (flags & 1) request.page_size = static_cast<int>(in.byte() % 30) - 2;
    request.fg = in.byte() % 32;
    request.bg = in.byte() % 8;
    request.shadow = (flags & 2) != 0;
    request.start = static_cast<int>(in.byte() % 48) - 4;
    const auto events = fuzz::decode_input(in.rest());
    fuzz::play_bytes(script, in.rest());

    const int count = static_cast<int>(items.size());
    if (flags & 4) {
        int chosen = 0;
        try {
            chosen = kit::choose_until_chosen(request);
        } catch (const std::invalid_argument&) {
            check(count == 0, "a menu with items refused");
            return;
        }
        check(chosen >= 1 && chosen <= count, "a menu chose no item of its own");
        return;
    }
    const std::optional<int> chosen = kit::choose_from_list(request);
    check(!chosen || (*chosen >= 1 && *chosen <= count), "a list chose no item of its own");
    if (count == 0) {
        check(!chosen && script.pending() == events.size(), "an empty list waited for input");
    } else if (first_is_enter(events)) {
        const int lit = request.start >= 1 && request.start <= count ? request.start : 1;
        check(chosen == lit, "Enter did not take the item lit first");
    }
}

void query(Reader& in, platform::scripted::ScriptedBackend& script) {
    const std::uint8_t flags = in.byte();
    std::vector<std::string> lines(in.byte() % 12);
    for (std::string& line : lines) line = in.text(80);
    const kit::BoxPlace where = place(in);
    const std::string title = in.text(40);
    const std::string first = in.text(20);
    const std::string first_keys = in.text(3);
    const std::string second = in.text(20);
    const std::string second_keys = in.text(3);
    const auto lit = static_cast<kit::Answer>(in.byte() % 3);
    const auto events = fuzz::decode_input(in.rest());
    fuzz::play_bytes(script, in.rest());

    kit::Answer answer;
    try {
        answer = kit::ask_query({.lines = lines,
                                 .place = where,
                                 .title = title,
                                 .first_label = first,
                                 .first_hot_keys = first_keys,
                                 .second_label = second,
                                 .second_hot_keys = second_keys,
                                 .alert = (flags & 1) != 0,
                                 .highlighted = lit});
    } catch (const std::invalid_argument&) {
        check(lines.empty(), "a query box with message lines refused");
        return;
    }
    check(!lines.empty(), "a query box without message lines shown");
    check(answer == kit::Answer::first || answer == kit::Answer::second ||
              answer == kit::Answer::cancelled, "a query box answer of no kind");
    if (first_is_enter(events)) {
        // A box without a second label has only the first button, lit whatever was asked.
        const bool one_button = runtime::trim_blanks(second).empty();
        const kit::Answer want =
            one_button || lit == kit::Answer::first ? kit::Answer::first : kit::Answer::second;
        check(answer == want, "Enter did not take the button lit first");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::uint8_t what = in.byte();
    platform::scripted::ScriptedBackend script;
    script.set_mouse((what & 2) == 0);
    platform::install(&script);
    try {
        if (what & 1) {
            query(in, script);
        } else {
            list(in, script);
        }
    } catch (const platform::scripted::ScriptExhausted&) {
        // The input ended before a choice.
    }
    fuzz::check_screen();
    platform::install(nullptr);
    return 0;
}
