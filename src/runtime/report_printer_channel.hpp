#pragma once
// A report for the printer: the user's default print destination (LPDEST, then PRINTER, then
// the system default, as lp chooses it), sent as one plain-text job when the report is complete.

#include <chrono>
#include <string>
#include <string_view>

#include "runtime/report_channel.hpp"

namespace kelvaro::runtime {

class ReportPrinterChannel : public ReportChannel {
public:
    void write(std::string_view text) override;
    void end_line() override;
    void close() override;

private:
    std::string content_;
    bool sent_ = false;
};

// Hands a document to the printing system through lp, with an argument list and no shell; the
// job's title names the program. Throws ChannelError with lp's own message when it refuses, and
// when lp has not finished within the time limit (it is then stopped).
void print_document(std::string_view document,
                    std::chrono::milliseconds limit = std::chrono::seconds(60));

}  // namespace kelvaro::runtime
