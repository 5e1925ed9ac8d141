#pragma once
// The report channel: the one output channel a report is written through, on the screen
// ("scrn:"), the printer ("lpt1") or a file of any other name. Lines end with CR LF in files and
// on the printer, and with the console's line end on the screen. Files and the printer get the
// text in the character set of the user's locale; the screen shows the program's own codes.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "report/file_error.hpp"

namespace kelvaro::report {

inline constexpr std::string_view kScreenDevice = "scrn:";
inline constexpr std::string_view kPrinterDevice = "lpt1";

// How the program spends the time while the printing system has not answered: back once fd is
// readable (lp has ended) or `left` has passed, true to go on waiting, false to give the job up.
// fd may be -1 (no descriptor to watch); the wait then only sleeps at most `left`.
using PrintWait = std::function<bool(int fd, std::chrono::milliseconds left)>;

class ReportChannel {
public:
    // Opens the channel on a destination text, compared exactly. Throws FileError. The
    // printer waits for its job to be taken with `wait`, or with a plain sleep without one.
    static std::unique_ptr<ReportChannel> open(std::string_view destination, PrintWait wait = {});

    // A channel destroyed without a successful close() is abandoned: no file is replaced and
    // no print job is sent.
    virtual ~ReportChannel() = default;

    virtual void write(std::string_view text) = 0;
    virtual void end_line() = 0;
    // Delivers the report: the file complete on disk, the job handed to the printing system.
    // Throws FileError; the channel is finished either way.
    virtual void close() = 0;
};

}  // namespace kelvaro::report
