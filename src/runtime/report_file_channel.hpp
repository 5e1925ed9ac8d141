#pragma once
// A report written to a file named as typed (the program's code page 437 text, as a UTF-8
// name). An existing regular file (also through a link) is replaced only when it may be written
// and only once the new content is completely on disk, so a failed report leaves it as it was;
// a new name or a device is written directly.

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "runtime/report_channel.hpp"

namespace kelvaro::runtime {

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
    void open_direct();
    void deliver();
    void discard();

    std::string name_;
    std::string target_;  // the real file being replaced
    std::string temp_;    // the new content's file until it is renamed
    Mode mode_ = Mode::direct;
    bool created_ = false;  // a file that did not exist before: removed again on failure
    int fd_ = -1;
    std::string content_;
};

}  // namespace kelvaro::runtime
