#include "dialogues/error_alert.hpp"

#include <cstdint>

#include "kit/query.hpp"

namespace kelvaro::dialogues {

bool retry_after_error(std::vector<std::string> lines) {
    for (std::string& line : lines) line = " " + line + " ";  // a margin inside the frame
    std::string position = "0";
    std::string title = "E  R  R  O  R";
    std::string ok = "OK";
    std::string retry = "Retry";
    std::int16_t answer = 0;
    kit::QUERY(static_cast<int>(lines.size()) - 1, lines, position, title, ok, "Oo", retry, "Rr", 1,
               answer);
    return answer == 1;
}

}  // namespace kelvaro::dialogues
