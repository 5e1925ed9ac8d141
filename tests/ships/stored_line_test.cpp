/*
 * Checks how a stored line is cut into fields, which malformed lines are refused, and how the
 * resulting text reads as numbers. The last test passes split_stored_line's output to text_value,
 * so it covers the two working together.
 */
#include "ships/stored_line.hpp"

#include <gtest/gtest.h>

#include "runtime/text_value.hpp"

namespace kelvaro::ships {
namespace {

using Fields = std::vector<std::string>;

TEST(StoredLine, SplitsFieldsByTheQuotingRule) {
    struct Case {
        const char* line;
        Fields fields;
    };
    // Commas separate fields only outside quotes, and blanks around a field are dropped. One comma
    // always yields two fields, even if the second is empty, and an empty line yields one empty
    // field.
    const Case cases[] = {
        {R"("Outrider Class Scout","1","260")", {"Outrider Class Scout", "1", "260"}},
        {" \t\"a\" , \"b\"\t", {"a", "b"}},
        // An unquoted field keeps a quote as an ordinary character.
        {R"("a",55","b")", {"a", "55\"", "b"}},
        {R"("a",,"b")", {"a", "", "b"}},
        {R"("a",)", {"a", ""}},
        {"", {""}},
        {R"("")", {""}},
        {"a b \t,c\n", {"a b", "c"}},
        {R"("a,b",c)", {"a,b", "c"}},
        {R"x("Cat's Paw Class Destroyer(C)","2")x", {"Cat's Paw Class Destroyer(C)", "2"}},
        // A quote left open runs to the end of the line.
        {R"("a","open)", {"a", "open"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(split_stored_line(c.line), c.fields) << c.line;
    }
}

TEST(StoredLine, RefusesTextAfterAClosingQuote) {
    EXPECT_THROW(split_stored_line(R"("55"x,"1")"), MalformedLine);
    // A doubled quote is no escape: the second one counts as text after the closing quote.
    EXPECT_THROW(split_stored_line(R"("a","55"")"), MalformedLine);
}

TEST(StoredLine, FieldsReadAsTheNumberTheyBeginWith) {
    const Fields fields = split_stored_line(R"("55",55","",x5,  7 )");
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(runtime::text_value(fields[0]), 55.0);
    // The field holds 55 and a stray quote, and reading stops at the quote.
    EXPECT_EQ(runtime::text_value(fields[1]), 55.0);
    EXPECT_EQ(runtime::text_value(fields[2]), 0.0);
    EXPECT_EQ(runtime::text_value(fields[3]), 0.0);
    EXPECT_EQ(runtime::text_value(fields[4]), 7.0);
}

}  // namespace
}  // namespace kelvaro::ships
