/*
 * Translates between code page 437 and what a terminal can show or send. Two 256-character
 * literals, indexed by code, feed the Unicode and plain ASCII tables; the UTF-8 strings and the
 * reverse index are derived from the Unicode table on first use and kept from then on.
 */
#include "platform/cp437.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "platform/utf8.hpp"

namespace kelvaro::platform {

namespace {

// Code 0 drew nothing, so it shows as a blank; 255 is the no-break space.
constexpr std::u32string_view kGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// The nearest plain character: letters without their accents, lines as + - |, blocks as #.
constexpr std::string_view kPlain =
    " oo*****#o#**dd*><|!PS_|^v><L-^v"
    " !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    "`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao?--//!<>.:#|++++++|+++++"
    "++++-++++++++-+++++++++++++#####"
    "aBGpSsutFTOd8fen=+><||/=o..vn2# ";

// Position in the literal is the code, so one glyph dropped or doubled would shift all codes after
// it; the size checks stop the build when the count is off.
static_assert(kGlyphs.size() == 256);
static_assert(kPlain.size() == 256);

constexpr std::array<char32_t, 256> unicode_table() {
    std::array<char32_t, 256> t{};
    for (std::size_t i = 0; i < 256; ++i) t[i] = kGlyphs[i];
    return t;
}

}  // namespace

const std::array<char32_t, 256> kCp437Unicode = unicode_table();

const std::array<char, 256> kCp437Ascii = [] {
    std::array<char, 256> t{};
    for (std::size_t i = 0; i < 256; ++i) t[i] = kPlain[i];
    return t;
}();

std::string_view cp437_utf8(std::uint8_t code) {
    // Static because the returned view points into these strings and has to stay valid after the
    // call.
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (std::size_t i = 0; i < 256; ++i) append_utf8(t[i], kCp437Unicode[i]);
        return t;
    }();
    return table[code];
}

std::optional<std::uint8_t> cp437_from_unicode(char32_t c) {
    // Sorted once: (code point, code), the lowest code first where two share a glyph.
    static const std::array<std::pair<char32_t, std::uint8_t>, 255> index = [] {
        std::array<std::pair<char32_t, std::uint8_t>, 255> t{};
        // Code 0 is left out: it shares the blank with code 32, and a typed space has to come back
        // as 32.
        for (int code = 1; code < 256; ++code) {
            t[static_cast<std::size_t>(code - 1)] = {kCp437Unicode[static_cast<std::size_t>(code)],
                                                    static_cast<std::uint8_t>(code)};
        }
        std::sort(t.begin(), t.end());
        return t;
    }();
    // Pairs sort by character first, so searching with code 0 lands on the lowest code for c. For
    // é the search key {0xE9, 0} stops at {0xE9, 130}, giving 130; a character without a code
    // stops at a different one or at the end.
    auto it = std::lower_bound(index.begin(), index.end(), std::pair<char32_t, std::uint8_t>{c, 0});
    if (it == index.end() || it->first != c) return std::nullopt;
    return it->second;
}

}  // namespace kelvaro::platform
