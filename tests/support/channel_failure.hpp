#pragma once
// What a report channel said when a step failed: the reason the alert box shows the user.

#include <functional>
#include <string>

#include "report/report_channel.hpp"

namespace kelvaro::testing {

// The failure's reason, or "(no failure)".
inline std::string reason_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const report::FileError& error) {
        return error.what();
    }
    return "(no failure)";
}

}  // namespace kelvaro::testing
