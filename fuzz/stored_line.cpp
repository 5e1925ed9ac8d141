// Stored catalogue lines: any line either splits into fields that write back into a line
// splitting into the same fields, or is refused as malformed.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ships/stored_line.hpp"
#include "support.hpp"

namespace {

using namespace kelvaro;
using fuzz::check;

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Fields back into one line: quoted where that keeps them whole, bare where they hold a quote
// (a bare field never opens with one, holds no comma and has no blank at either end).
std::string joined(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ", ";
        if (fields[i].find('"') == std::string::npos) {
            line += '"' + fields[i] + '"';
        } else {
            line += fields[i];
        }
    }
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> fields;
    try {
        fields = ships::split_stored_line(line);
    } catch (const ships::MalformedLine&) {
        // Something other than blanks after a field: there must be a closing quote followed by
        // more than blanks before a comma.
        check(line.find('"') != std::string_view::npos, "a line without quotes refused");
        return 0;
    }
    std::size_t commas_outside = 0;
    for (const std::string& field : fields) {
        check(line.find(field) != std::string_view::npos, "a field that is not part of its line");
        if (field.find('"') != std::string::npos) {
            check(field.front() != '"' && field.find(',') == std::string::npos &&
                      !is_blank(field.front()) && !is_blank(field.back()),
                  "a bare field that cannot stand bare");
        }
    }
    for (char c : line) commas_outside += c == ',';
    check(!fields.empty() && fields.size() <= commas_outside + 1, "more fields than commas allow");

    const std::string again = joined(fields);
    std::vector<std::string> reread;
    try {
        reread = ships::split_stored_line(again);
    } catch (const ships::MalformedLine&) {
        fuzz::fail("fields written back make a malformed line");
    }
    check(reread == fields, "fields written back split differently");
    return 0;
}
