/*
 * Checks the report as data, without a screen or file: inputs go through tax_figures, the figures
 * through tax_report, and the resulting lines are compared by row, column and text. Optional lines
 * take up a row only when present, so the rows below them shift.
 */
#include "planets/tax_report.hpp"

#include <gtest/gtest.h>

namespace kelvaro::planets {
namespace {

using report::ReportLine;
using report::ReportLines;

// Uses EXPECT_TRUE because a fatal assertion cannot be used in a function that returns a value;
// refused figures give an empty report, which the callers' comparisons or size checks then catch.
ReportLines report_of(const TaxInputs& in) {
    const auto figures = tax_figures(in);
    EXPECT_TRUE(figures);
    return figures ? tax_report(in, *figures) : ReportLines{};
}

TEST(TaxReport, NativesShortOfColonists) {
    const ReportLines want = {
        {7, 5, " The Planet Has The Following :"},
        {8, 5, "  5,000,000 Humanoid Natives."},
        {9, 5, "     20,000 Colonists."},
        {10, 5, "The Goverment is Monarchy"},
        {11, 5, "Max amount of tax collected @ % 10 is  600 "},
        {12, 5, "Amount collected now:  200 due to the Number of Colonists"},
        {13, 20, "You Need   40,000 more Colonists."},
        {14, 5, "Max Tax Collected at %5  is  300 "},
        {15, 5, "Max Tax Collected at %7  is  420 "},
        {16, 5, "Max Tax Collected at %10 is  600 "},
    };
    EXPECT_EQ(report_of({10, 5'000'000, 20'000, 6, 1}), want);
}

// Government and race are left out of the inputs here. With no government line, the tax line moves
// up from row 11 to row 10.
TEST(TaxReport, NoNativesHasNoGovernmentLine) {
    const ReportLines want = {
        {7, 5, " The Planet Has The Following :"},
        {8, 5, "          0  Natives."},
        {9, 5, "  1,000,000 Colonists."},
        {10, 5, "Max amount of tax collected @ % 5 is  50 "},
        {11, 5, "Max Tax Collected at %5  is  50 "},
        {12, 5, "Max Tax Collected at %7  is  70 "},
        {13, 5, "Max Tax Collected at %10 is  100 "},
    };
    EXPECT_EQ(report_of({5, 0, 1'000'000}), want);
}

// Tribal's factor of 0.8 turns 100 into a tax of 80, which occupies 8,000 colonists and leaves
// 42,000. Supplies are the smaller of 2,000,000 / 10,000 = 200 and 50,000 / 100 = 500.
TEST(TaxReport, ExtraColonistsAndSupplies) {
    const ReportLines want = {
        {7, 5, " The Planet Has The Following :"},
        {8, 5, "  2,000,000 Bovinoid Natives."},
        {9, 5, "     50,000 Colonists."},
        {10, 5, "The Goverment is Tribal"},
        {11, 5, "Max amount of tax collected @ % 5 is  80 "},
        {12, 5, "You Have    42,000 extra Colonists."},
        {13, 5, "Max Tax Collected at %5  is  80 "},
        {14, 5, "Max Tax Collected at %7  is  112 "},
        {15, 5, "Max Tax Collected at %10 is  160 "},
        {16, 5, "Extra supplies every turn:  200 "},
    };
    EXPECT_EQ(report_of({5, 2'000'000, 50'000, 4, 2}), want);
}

// A number wider than its field is printed whole behind a % sign: 1,000,000,000 takes 13
// characters where the natives' field has 11.
TEST(TaxReport, FiguresTooWideForTheirPicture) {
    const auto lines = report_of({0, 1e9f, 0, 1, 9});
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "%1,000,000,000 Siliconoid Natives.");
    // 101 x 1e9 under Unity: 1,818,000 tax, and 181,800,000 colonists still missing.
    const auto needed = report_of({101, 1e9f, 0, 9, 1});
    ASSERT_GE(needed.size(), 7u);
    EXPECT_EQ(needed[6], (ReportLine{13, 20, "You Need%181,800,000 more Colonists."}));
}

}  // namespace
}  // namespace kelvaro::planets
