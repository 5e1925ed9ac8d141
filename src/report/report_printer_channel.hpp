#pragma once
// A report for the printer: the user's default print destination (LPDEST, then PRINTER, then
// the system default, as lp chooses it), sent as one plain-text job when the report is complete.

#include <chrono>
#include <string>
#include <string_view>

#include "report/report_channel.hpp"

namespace kelvaro::report {

class ReportPrinterChannel : public ReportChannel {
public:
    explicit ReportPrinterChannel(PrintWait wait = {});

    void write(std::string_view text) override;
    void end_line() override;
    void close() override;

private:
    PrintWait wait_;
    std::string content_;
    bool sent_ = false;
};

// Hands a document to the printing system through lp, with an argument list and no shell; the
// job's title names the program. lp's exit status tells whether the job was taken; the time
// until lp ends is spent in `wait` (a plain sleep without one). Throws FileError with lp's
// own message when it refuses, when it has not finished within the time limit, and when the
// wait gives up. lp runs in a process group of its own, which is ended as a whole once lp has
// answered or been given up on, so nothing it started outlives the job's hand-over.
void print_document(std::string_view document,
                    std::chrono::milliseconds limit = std::chrono::seconds(60),
                    const PrintWait& wait = {});

}  // namespace kelvaro::report
