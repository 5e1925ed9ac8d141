#include "report/report_file_channel.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "report/file_error.hpp"
#include "report/report_channel_text.hpp"
#include "report/write_target.hpp"

namespace kelvaro::report {

namespace {

// Regular files are flushed to the disk before they count as written: a full disk or a failing
// device may only say so here.
void sync_regular(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0) fail_with(errno);
}

}  // namespace

ReportFileChannel::ReportFileChannel(std::string_view name) : name_(file_system_name(name)) {
    const WriteTarget target = check_write_target(name_);
    if (target.existing) {
        open_replacement(target.path, *target.existing);
    } else {
        open_direct(target.path, target.device);
    }
}

ReportFileChannel::~ReportFileChannel() { discard(); }

void ReportFileChannel::open_replacement(const std::string& target, const struct stat& old) {
    try {
        replacement_.emplace(target, &old);
        mode_ = Mode::replace;
        return;
    } catch (const FileError& error) {
        if (error.error() != EACCES && error.error() != EPERM) throw;
    }
    // The directory is closed to us but the file is ours to write: rewrite it in place, as the user asked for, once the whole report is there.
    int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) fail_with(errno);
    fd_ = fd;
    mode_ = Mode::overwrite;
}

void ReportFileChannel::open_direct(const std::string& target, bool device) {
    // Nothing standing where the name leads: a link to nothing yet makes a file at the link's
    // target, and that file is the one to take away again.
    if (!device) {
        made_ = target;
        removal_ = platform::RemovedOnSignal(made_);
    }
    // Non-blocking only for the open itself, so a pipe without a reader or a device that waits
    // for a line fails at once instead of hanging the program. A new file is made where the check
    // found nothing, and only there: should a file or a link turn up at that place in between,
    // the open fails rather than write through it.
    const int flags_to_open = O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = device ? ::open(name_.c_str(), flags_to_open | O_TRUNC)
                    : ::open(target.c_str(), flags_to_open | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
    if (fd < 0) {
        int error = errno;
        removal_.release();
        fail_with(error);
    }
    fd_ = fd;
    mode_ = Mode::direct;
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        int error = errno;
        discard();
        fail_with(error);
    }
}

void ReportFileChannel::write(std::string_view text) { content_.append(text); }

void ReportFileChannel::end_line() { content_.append("\r\n"); }

void ReportFileChannel::close() {
    if (fd_ < 0 && !replacement_) return;
    try {
        deliver();
    } catch (...) {
        discard();
        throw;
    }
}

void ReportFileChannel::deliver() {
    switch (mode_) {
    case Mode::direct:
        write_all(fd_, content_);
        sync_regular(fd_);
        // Complete on disk: from here a signal may end the program without taking it along.
        removal_.release();
        close_written(fd_);
        break;
    case Mode::replace:
        replacement_->write(content_);
        replacement_->replace();
        replacement_.reset();
        break;
    case Mode::overwrite:
        rewrite_in_place(fd_, content_);
        close_written(fd_);
        break;
    }
    made_.clear();
}

void ReportFileChannel::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    replacement_.reset();
    if (!made_.empty()) {
        ::unlink(made_.c_str());
        made_.clear();
    }
    removal_.release();
}

}  // namespace kelvaro::report
