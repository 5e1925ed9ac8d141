#include "travel/trip_report.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/foreign_text.hpp"

namespace kelvaro::travel {
namespace {

using report::ReportLine;

// Labels are 17 characters wide, so a blank one still takes up its full column in the expected
// text.
const std::string kBlankLabel(17, ' ');

TEST(TripReport, LinesOfATripBetweenTypedPoints) {
    Endpoint from{1000, 1000, kBlankLabel};
    Endpoint to{1030, 1040, kBlankLabel};
    auto lines = trip_report(from, to, plan_trip({1000, 1000, 1030, 1040, 5, false}));

    // The distance is sqrt(30² + 40²) = 50, and each warp time is 50 / warp² rounded up: warp 2
    // gives 12.5, shown as 13, and warp 4 gives 3.125, shown as 4.
    const std::vector<ReportLine> expected{
        {3, 5, "Time to travel between                  ( 1000 , 1000 ) and "},
        {4, 28, "                 ( 1030 , 1040 )."},
        {6, 5, "Time Needed (in Theory)= 2 "},
        {7, 5, "Time Needed (Actually)= 2 "},
        {8, 5, "Distance Travelled = 50 Light Years."},
        {9, 5, ""},
        {10, 5, "At Warp 1 , The Time Needed is = 50 "},
        {11, 5, "At Warp 2 , The Time Needed is = 13 "},
        {12, 5, "At Warp 3 , The Time Needed is = 6 "},
        {13, 5, "At Warp 4 , The Time Needed is = 4 "},
        {14, 5, "At Warp 5 , The Time Needed is = 2 "},
        {15, 5, "At Warp 6 , The Time Needed is = 2 "},
        {16, 5, "At Warp 7 , The Time Needed is = 2 "},
        {17, 5, "At Warp 8 , The Time Needed is = 1 "},
        {18, 5, "At Warp 9 , The Time Needed is = 1 "},
    };
    EXPECT_EQ(lines, expected);
}

TEST(TripReport, PlanetLabelsFractionsAndTimesBeyondReach) {
    Endpoint planet{1337, 2352, "Ceti Alpha one   "};
    Endpoint nowhere{0, 0, std::string(17, '\0')};  // a record past the end of the file
    Endpoint typed{1500.5f, 1000.25f, kBlankLabel};

    auto lines = trip_report(planet, nowhere, plan_trip({1337, 2352, 0, 0, 9, true}));
    EXPECT_EQ(lines[0].text, "Time to travel between Ceti Alpha one   ( 1337 , 2352 ) and ");
    // Its NULs are blanks in the report's bytes (and on the screen, code 0's glyph).
    EXPECT_EQ(platform::LocaleText("ISO-8859-1")(lines[1].text), "                 ( 0 , 0 ).");

    lines = trip_report(typed, planet, plan_trip({1500.5f, 1000.25f, 1337, 2352, 1e-25f, false}));
    EXPECT_EQ(lines[0].text, "Time to travel between                  ( 1500.5 , 1000.25 ) and ");
    // No number of turns can be told there: the times say so plainly.
    EXPECT_EQ(lines[2].text, "Time Needed (in Theory)= Inf ");
    EXPECT_EQ(lines[3].text, "Time Needed (Actually)= Inf ");
    EXPECT_EQ(lines[4].text, "Distance Travelled = 1362 Light Years.");

    // Warp 0, which only a ship's pass takes: one time line in place of two, the distances kept.
    lines = trip_report(planet, typed, plan_trip({1337, 2352, 1500.5f, 1000.25f, 0, false}));
    EXPECT_EQ(lines[2], (ReportLine{6, 5, "Time Needed: never (at Warp 0 the ship does not move)"}));
    EXPECT_EQ(lines[3], (ReportLine{8, 5, "Distance Travelled = 1362 Light Years."}));
    EXPECT_EQ(lines[13].text, "At Warp 9 , The Time Needed is = 17 ");
    EXPECT_EQ(lines.size(), 14U);
}

}  // namespace
}  // namespace kelvaro::travel
