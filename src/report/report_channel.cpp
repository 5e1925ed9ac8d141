#include "report/report_channel.hpp"

#include <utility>

#include "platform/foreign_text.hpp"
#include "platform/machine.hpp"
#include "report/report_file_channel.hpp"
#include "report/report_printer_channel.hpp"

namespace kelvaro::report {

namespace {

// The screen as an output device: text at the cursor in the print colour, as the console
// prints it.
class ScreenChannel : public ReportChannel {
public:
    void write(std::string_view text) override { platform::print(text); }
    void end_line() override { platform::line_end(); }
    void close() override {}
};

// A file or the printer: what the user reads there outside the program, so the text goes out
// in the locale's character set. The screen keeps the codes.
class LocaleTextChannel : public ReportChannel {
public:
    explicit LocaleTextChannel(std::unique_ptr<ReportChannel> channel)
        : channel_(std::move(channel)), text_(platform::LocaleText::of_current_locale()) {}
    void write(std::string_view text) override { channel_->write(text_(text)); }
    void end_line() override { channel_->end_line(); }
    void close() override { channel_->close(); }

private:
    std::unique_ptr<ReportChannel> channel_;
    platform::LocaleText text_;
};

}  // namespace

std::unique_ptr<ReportChannel> ReportChannel::open(std::string_view destination, PrintWait wait) {
    if (destination == kScreenDevice) return std::make_unique<ScreenChannel>();
    if (destination == kPrinterDevice) {
        return std::make_unique<LocaleTextChannel>(std::make_unique<ReportPrinterChannel>(std::move(wait)));
    }
    return std::make_unique<LocaleTextChannel>(std::make_unique<ReportFileChannel>(destination));
}

}  // namespace kelvaro::report
