#pragma once
// A report written to a file named as typed (the program's code page 437 text, as a UTF-8
// name). An existing regular file (also through a link) is replaced only when it may be written
// and only once the new content is completely on disk, so a failed report leaves it as it was;
// a new name or a device is written directly. A file the program is reading is not replaced at
// all, and neither is one behind a link that another user planted in a shared directory (the
// rules of report/write_target). Failures throw FileError.

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/removed_on_signal.hpp"
#include "report/file_replacement.hpp"
#include "report/report_channel.hpp"

namespace kelvaro::report {

class ReportFileChannel : public ReportChannel {
public:
    explicit ReportFileChannel(std::string_view name);
    ~ReportFileChannel() override;

    void write(std::string_view text) override;
    void end_line() override;
    void close() override;

private:
    enum class Mode {
        direct,     // a new file or a device, written where it is
        replace,    // a new file beside the old one, renamed over it when complete
        overwrite,  // an old file in a directory we may not write: rewritten in place
    };

    void open_replacement(const std::string& target, const struct stat& old);
    void open_direct(const std::string& target, bool device);
    void deliver();
    void discard();

    std::string name_;
    Mode mode_ = Mode::direct;
    std::optional<FileReplacement> replacement_;
    std::string made_;  // a file that did not exist before, links followed: removed on failure
    platform::RemovedOnSignal removal_;  // ... and when a signal ends the program
    int fd_ = -1;
    std::string content_;
};

}  // namespace kelvaro::report
