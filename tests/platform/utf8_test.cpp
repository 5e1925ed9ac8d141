#include "platform/utf8.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kelvaro::platform {
namespace {

// Every character read back from the text, nothing standing for each broken byte.
std::vector<std::optional<char32_t>> read_all(std::string_view text) {
    std::vector<std::optional<char32_t>> out;
    for (std::size_t at = 0; at < text.size();) out.push_back(next_utf8(text, at));
    return out;
}

TEST(Utf8, CharactersOfOneToFourBytesReadBackAsWritten) {
    for (const char32_t c : {U'A', U'é', U'═', U'\U0001F680'}) {
        std::string bytes;
        append_utf8(bytes, c);
        EXPECT_EQ(read_all(bytes), std::vector<std::optional<char32_t>>{c}) << bytes;
    }
    std::string sizes;
    for (const char32_t c : {U'A', U'é', U'═', U'\U0001F680'}) append_utf8(sizes, c);
    EXPECT_EQ(sizes.size(), 1u + 2 + 3 + 4);
}

TEST(Utf8, EachBrokenByteCountsOnce) {
    using R = std::vector<std::optional<char32_t>>;
    const struct {
        std::string_view text;
        R read;
    } cases[] = {
        {"\x80x", {std::nullopt, U'x'}},                                // a stray continuation
        {"\xC3", {std::nullopt}},                                       // cut short at the end
        {"\xE2\x95x", {std::nullopt, std::nullopt, U'x'}},              // cut short by a letter
        {"\xF8\x80\x80\x80", R(4, std::nullopt)},                       // no character starts so
        {"a\xC3\xA9z", {U'a', U'é', U'z'}},
    };
    for (const auto& c : cases) EXPECT_EQ(read_all(c.text), c.read) << c.text;
}

}  // namespace
}  // namespace kelvaro::platform
