#include "runtime/report_channel.hpp"

#include "platform/machine.hpp"
#include "runtime/report_file_channel.hpp"
#include "runtime/report_printer_channel.hpp"

namespace kelvaro::runtime {

namespace {

// The screen as an output device: text at the cursor in the print colour, as the console
// prints it.
class ScreenChannel : public ReportChannel {
public:
    void write(std::string_view text) override { platform::print(text); }
    void end_line() override { platform::line_end(); }
    void close() override {}
};

}  // namespace

std::unique_ptr<ReportChannel> ReportChannel::open(std::string_view destination) {
    if (destination == kScreenDevice) return std::make_unique<ScreenChannel>();
    if (destination == kPrinterDevice) return std::make_unique<ReportPrinterChannel>();
    return std::make_unique<ReportFileChannel>(destination);
}

}  // namespace kelvaro::runtime
