/*
 * Reads a pop-up box's position string, split at its first colon into row and column or taken
 * whole as a quadrant number, and replaces unusable values instead of reporting them.
 */
#include "kit/position.hpp"

#include "platform/screen.hpp"
#include "runtime/rounding.hpp"
#include "runtime/text_value.hpp"

namespace kelvaro::kit {

namespace {

// The rounded value in low..high, or fallback for anything else (NaN and infinities included).
int whole_in(long double x, int low, int high, int fallback) {
    const long double r = runtime::nearest(x);
    // NaN fails both comparisons, and the range is tested before the cast because converting an
    // out-of-range value to int is undefined.
    return (r >= low && r <= high) ? static_cast<int>(r) : fallback;
}

}  // namespace

BoxPlace read_position(std::string_view position, int width, PositionReader reader) {
    position = runtime::trim_blanks(position);
    const std::size_t colon = position.find(':');
    if (colon == std::string_view::npos) {
        return Quadrant{whole_in(runtime::text_value(position), 0, 4, 0)};
    }

    constexpr int kFallbackRow = 2;
    constexpr int kFallbackCol = 2;
    const std::string_view row_text = position.substr(0, colon);
    const std::string_view col_text = position.substr(colon + 1);

    const int row =
        row_text.empty()
            ? (reader == PositionReader::query ? 1 : kFallbackRow)
            : whole_in(runtime::text_value(row_text), 1, platform::kLastScrollingRow, kFallbackRow);

    // An empty text has the value 0.
    const long double col_value = runtime::nearest(runtime::text_value(col_text));
    int col = kFallbackCol;
    if (col_value > platform::kCols) {
        // For a width of 20, "5:99" gives column 40 - 10 = 30.
        col = runtime::round32(platform::kCentreCol - width / 2.0L);
    } else if (col_value >= 1) {
        col = static_cast<int>(col_value);
    }
    // The + 1 steps from the frame line to the first row inside it, so the fallback row 2 returns
    // row 3.
    return CellPoint{row + 1, col};
}

}  // namespace kelvaro::kit
