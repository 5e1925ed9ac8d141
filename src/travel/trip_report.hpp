#pragma once
// The lines of the "Distances & Times" report, with the screen cell where each starts.

#include <string>

#include "report/report_line.hpp"
#include "travel/trip_model.hpp"

namespace kelvaro::travel {

// One end of a trip: typed coordinates with a blank label, or a planet of the planet file
// labelled with the first 17 bytes of its name.
struct Endpoint {
    float x = 0;
    float y = 0;
    std::string label;
};

// Zero bytes of a planet's name (a record past the end of the file is all zeros) come out as
// blanks, so a report file stays plain text. A trip at warp 0 that has somewhere to go has one
// time line, which says the ship never gets there.
report::ReportLines trip_report(const Endpoint& from, const Endpoint& to, const Trip& trip);

}  // namespace kelvaro::travel
