#include "travel/trip_report.hpp"

#include "runtime/number_form.hpp"

namespace kelvaro::travel {

namespace {

std::string place(const Endpoint& p) {
    using runtime::number_form;
    return p.label + "(" + number_form(p.x) + "," + number_form(p.y) + ")";
}

}  // namespace

report::ReportLines trip_report(const Endpoint& from, const Endpoint& to, const Trip& trip) {
    using runtime::number_form;

    report::ReportLines lines{
        {3, 5, "Time to travel between " + place(from) + " and "},
        // Continues the sentence under the first line's point, at the column after "between ".
        {4, 28, place(to) + "."},
    };
    if (trip.never_arrives) {
        lines.push_back({6, 5, "Time Needed: never (at Warp 0 the ship does not move)"});
    } else {
        lines.push_back({6, 5, "Time Needed (in Theory)=" + number_form(trip.time_in_theory)});
        lines.push_back({7, 5, "Time Needed (Actually)=" + number_form(trip.actual_time)});
    }
    lines.push_back({8, 5, "Distance Travelled =" + number_form(trip.rounded_distance) + "Light Years."});
    lines.push_back({9, 5, ""});
    for (int w = 1; w <= 9; ++w) {
        lines.push_back({9 + w, 5,
                         "At Warp" + number_form(static_cast<std::int32_t>(w)) +
                             ", The Time Needed is =" + number_form(trip.turns_at_warp[static_cast<std::size_t>(w - 1)])});
    }
    return lines;
}

}  // namespace kelvaro::travel
