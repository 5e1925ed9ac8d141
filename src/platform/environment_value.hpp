#pragma once
// Header only: the end-to-end tests, which link none of the program, share it too.

#include <cstdlib>
#include <optional>
#include <string>

namespace kelvaro::platform {

// An environment variable set, or removed, for a scope, and put back as it was.
class EnvironmentValue {
public:
    // nullptr removes the variable.
    EnvironmentValue(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        set_or_remove(name, value);
    }
    ~EnvironmentValue() { set_or_remove(name_, old_ ? old_->c_str() : nullptr); }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    static void set_or_remove(const char* name, const char* value) {
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }

    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace kelvaro::platform
