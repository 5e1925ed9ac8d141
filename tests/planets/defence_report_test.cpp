/*
 * Compares the lines that defence_report makes from computed figures, each with its row, column
 * and exact text, trailing blanks included.
 */
#include "planets/defence_report.hpp"

#include <gtest/gtest.h>

namespace kelvaro::planets {
namespace {

using report::ReportLines;

// Refused figures fail the test here, and the empty report returned then avoids reading a result
// that is not there.
ReportLines report_of(const DefenceInputs& in) {
    const auto figures = defence_figures(in);
    EXPECT_TRUE(figures);
    return figures ? defence_report(in, *figures) : ReportLines{};
}

TEST(DefenceReport, WithoutStarbase) {
    const ReportLines want = {
        {14, 5, "Total Beam Tech Level is = 7 "},
        {15, 5, "Total Number of Defensive Beams = 5 "},
        {16, 5, "Total Number of Fighters = 10  of Which  10  are Regenerated."},
        {17, 5, "This Planet DOES NOT have a Starbase"},
        {18, 5, "The planet has shield equal to that of a 200 KT ship"},
    };
    EXPECT_EQ(report_of({100}), want);
}

TEST(DefenceReport, WithStarbaseAndFractions) {
    const ReportLines want = {
        {14, 5, "Total Beam Tech Level is = 7.5 "},
        {15, 5, "Total Number of Defensive Beams = 9 "},
        {16, 5, "Total Number of Fighters = 20  of Which  9.5  are Regenerated."},
        {17, 5, "The planet has shield equal to that of a 399.5 KT ship"},
    };
    // The fighters are 10 + 10.5 = 20.5, rounded to 20, of which 20 - 10.5 = 9.5 are regenerated;
    // the shield is 100 + 100 + 199.5.
    EXPECT_EQ(report_of({100, 199.5f, 7.5f, 10.5f}), want);
}

}  // namespace
}  // namespace kelvaro::planets
