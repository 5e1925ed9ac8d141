#pragma once
// Tests of what the program does where the user may not write. Root may write anywhere, so
// under root such a test would prove nothing.

#include <sys/types.h>

#include <functional>
#include <string>

namespace kelvaro::testing {

inline constexpr uid_t kNobody = 65534;

// Runs step as an ordinary user and gives its answer: under root in a child that has become
// nobody (no supplementary groups either), otherwise right here. A child that cannot drop its
// privileges or does not finish says so in the answer instead.
std::string as_ordinary_user(const std::function<std::string()>& step);

}  // namespace kelvaro::testing
