/*
 * Runs plan_trip over a table of requests and compares each figure of the resulting Trip with
 * values worked out by hand. The cases cover plain trips, rounding ties, fractional input, wide
 * coordinates and overflow to infinity.
 */
#include "travel/trip_model.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>

namespace kelvaro::travel {
namespace {

using Table = std::array<float, 9>;

struct TripCase {
    const char* what;
    TripRequest request;
    float distance;
    std::int32_t rounded;
    // Distance over warp squared, halved with accelerators: 50 / 2.5² = 8, then 4.
    float theory;
    // Theory rounded up to a whole number, so 1.25 becomes 2.
    float actual;
    // Entry i is for warp i + 1, whatever warp was requested. It uses the unrounded distance and
    // rounds up: 50 / 4 = 12.5 gives 13, and 2.5 at warp 1 gives 3.
    Table table;
};

constexpr float kInf = std::numeric_limits<float>::infinity();

const TripCase kCases[] = {
    {"typed points, warp 5",
     {1000, 1000, 1030, 1040, 5, false}, 50, 50, 2, 2, {50, 13, 6, 4, 2, 2, 2, 1, 1}},
    {"the same with gravitonic accelerators",
     {1000, 1000, 1030, 1040, 5, true}, 50, 50, 1, 1, {25, 7, 3, 2, 1, 1, 1, 1, 1}},
    {"the same point twice",
     {1337, 2352, 1337, 2352, 3, true}, 0, 0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"a half rounds to the even 2, the times use 2.5",
     {1000, 1000, 1001.5f, 1002, 1, false}, 2.5f, 2, 2.5f, 3, {3, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"a half rounds to the even 4",
     {1000, 1000, 1000, 1003.5f, 1, false}, 3.5f, 4, 3.5f, 4, {4, 1, 1, 1, 1, 1, 1, 1, 1}},
    {"fractional warp: 0.5 takes four times warp 1",
     {1000, 1000, 1030, 1040, 0.5f, false}, 50, 50, 200, 200, {50, 13, 6, 4, 2, 2, 2, 1, 1}},
    {"fractional warp 2.5 with accelerators",
     {1000, 1000, 1030, 1040, 2.5f, true}, 50, 50, 4, 4, {25, 7, 3, 2, 1, 1, 1, 1, 1}},
    {"fractional typed coordinates",
     {1500.5f, 1000, 1503.5f, 1004, 2, false}, 5, 5, 1.25f, 2, {5, 2, 1, 1, 1, 1, 1, 1, 1}},
    // Two records of a planet file at opposite corners of the 16-bit range: 92680 needs 32 bits.
    {"far-apart coordinates from a file",
     {-32768, -32768, 32767, 32767, 9, false}, 92680.484f, 92680, 1144.2035f, 1145,
     {92681, 23171, 10298, 5793, 3708, 2575, 1892, 1449, 1145}},
    {"a time past single precision is infinite, the table is not",
     {1000, 1000, 1030, 1040, 1e-25f, false}, 50, 50, kInf, kInf, {50, 13, 6, 4, 2, 2, 2, 1, 1}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in TripCase's namespace;
// otherwise a failing parameter prints as raw bytes.
void PrintTo(const TripCase& c, std::ostream* os) { *os << c.what; }

class TripModel : public ::testing::TestWithParam<TripCase> {};

TEST_P(TripModel, Figures) {
    const TripCase& c = GetParam();
    SCOPED_TRACE(c.what);
    Trip t = plan_trip(c.request);
    EXPECT_FLOAT_EQ(t.distance, c.distance);
    EXPECT_EQ(t.rounded_distance, c.rounded);
    EXPECT_FLOAT_EQ(t.time_in_theory, c.theory);
    EXPECT_EQ(t.actual_time, c.actual);
    EXPECT_EQ(t.turns_at_warp, c.table);
}

// Test names allow no spaces or punctuation, so the index stands in for the what text.
INSTANTIATE_TEST_SUITE_P(Cases, TripModel, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return "case" + std::to_string(test.index); });

}  // namespace
}  // namespace kelvaro::travel
