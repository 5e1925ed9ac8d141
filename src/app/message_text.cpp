#include "app/message_text.hpp"

#include "platform/foreign_text.hpp"

namespace kelvaro::app {

void say(std::FILE* to, std::string_view program, std::string_view message) {
    const std::string line = std::string(program) + ": " + platform::stderr_text(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), to);
    std::fflush(to);
}

}  // namespace kelvaro::app
