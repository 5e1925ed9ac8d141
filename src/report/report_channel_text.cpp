#include "report/report_channel_text.hpp"

#include "platform/cp437.hpp"

namespace kelvaro::report {

std::string file_system_name(std::string_view typed) {
    std::string name;
    for (const char byte : typed) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 0x80) {
            name += static_cast<char>(c);
        } else {
            name += platform::cp437_utf8(c);
        }
    }
    return name;
}

}  // namespace kelvaro::report
