/*
 * Checks the code page 437 tables in both directions: from a code to its Unicode glyph and its
 * plain ASCII substitute, and from a typed Unicode character back to its code. The two tables are
 * indexed by the same code.
 */
#include "platform/cp437.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kelvaro::platform {
namespace {

TEST(Cp437, GlyphsOfControlCodesBoxesAndUpperHalf) {
    struct Case {
        std::size_t code;
        char32_t glyph;
        char plain;
    };
    const Case cases[] = {
        {0, U' ', ' '},       {1, U'☺', 'o'},      {3, U'♥', '*'},      {16, U'►', '>'},
        {24, U'↑', '^'},      {30, U'▲', '^'},     {31, U'▼', 'v'},     {'A', U'A', 'A'},
        {127, U'⌂', '^'},     {128, U'Ç', 'C'},    {176, U'░', '.'},    {179, U'│', '|'},
        {186, U'║', '|'},     {191, U'┐', '+'},    {196, U'─', '-'},    {201, U'╔', '+'},
        {205, U'═', '-'},     {212, U'╘', '+'},    {213, U'╒', '+'},    {219, U'█', '#'},
        {224, U'α', 'a'},     {254, U'■', '#'},    {255, U'\u00A0', ' '},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kCp437Unicode[c.code], c.glyph) << "code " << c.code;
        EXPECT_EQ(kCp437Ascii[c.code], c.plain) << "code " << c.code;
    }
}

TEST(Cp437, EveryCodeHasItsOwnGlyphAndAPrintableFallback) {
    // Code 0 is skipped because it shows a blank, the same glyph as code 32; counting it would
    // still give 255 distinct glyphs, hiding whether the other codes are unique.
    std::set<char32_t> seen(kCp437Unicode.begin() + 1, kCp437Unicode.end());
    EXPECT_EQ(seen.size(), 255u);
    for (std::size_t code = 0; code < 256; ++code) {
        EXPECT_GE(kCp437Ascii[code], ' ') << "code " << code;
        EXPECT_LE(kCp437Ascii[code], '~') << "code " << code;
    }
}

TEST(Cp437, TypedCharactersFindTheirCodes) {
    EXPECT_EQ(cp437_from_unicode(U'é'), 130);
    EXPECT_EQ(cp437_from_unicode(U'═'), 205);
    EXPECT_EQ(cp437_from_unicode(U'☺'), 1);
    // Codes 0 and 32 share the blank glyph, so the reverse lookup has to prefer 32; a typed space
    // must not become code 0.
    EXPECT_EQ(cp437_from_unicode(U' '), 32);
    EXPECT_EQ(cp437_from_unicode(U'z'), 'z');
    EXPECT_EQ(cp437_from_unicode(U'€'), std::nullopt);
    EXPECT_EQ(cp437_from_unicode(U'\u4e2d'), std::nullopt);
}

}  // namespace
}  // namespace kelvaro::platform
