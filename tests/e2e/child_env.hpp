#pragma once
// The environment of a program a test starts, set in the forked child before it runs.

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace kelvaro::e2e {

// Each variable set to its value, or removed when the value is empty.
inline void apply_env(const std::vector<std::pair<std::string, std::string>>& env) {
    for (const auto& [name, value] : env) {
        if (value.empty()) {
            ::unsetenv(name.c_str());
        } else {
            ::setenv(name.c_str(), value.c_str(), 1);
        }
    }
}

}  // namespace kelvaro::e2e
