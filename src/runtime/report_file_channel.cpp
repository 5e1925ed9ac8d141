#include "runtime/report_file_channel.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/report_channel_text.hpp"

namespace kelvaro::runtime {

namespace {

[[noreturn]] void fail(int error) { throw ChannelError(std::strerror(error)); }

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(errno);
        }
        if (n == 0) fail(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Regular files are flushed to the disk before they count as written: a full disk or a failing
// device may only say so here.
void sync_regular(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::fsync(fd) != 0) fail(errno);
}

void close_fd(int& fd) {
    int result = ::close(fd);
    fd = -1;
    // After EINTR the descriptor is gone on Linux and the data already handed over.
    if (result != 0 && errno != EINTR) fail(errno);
}

}  // namespace

ReportFileChannel::ReportFileChannel(std::string_view name) : name_(file_system_name(name)) {
    struct stat st {};
    if (::stat(name_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        char* real = ::realpath(name_.c_str(), nullptr);
        if (real == nullptr) fail(errno);
        target_ = real;
        std::free(real);
        open_replacement(target_, st);
    } else {
        open_direct();
    }
}

ReportFileChannel::~ReportFileChannel() { discard(); }

void ReportFileChannel::open_replacement(const std::string& target, const struct stat& old) {
    std::size_t slash = target.rfind('/');
    std::string base = target.substr(slash + 1);
    // Room for the dot and the random suffix within a file name's 255 bytes.
    if (base.size() > 200) base.resize(200);
    std::string temp = target.substr(0, slash + 1) + "." + base + ".XXXXXX";
    // Only a file we may write is replaced: renaming over it needs no more than the directory,
    // and a file its owner made read-only must stay as it is. Opening it changes nothing yet.
    int own = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (own < 0) fail(errno);
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        int error = errno;
        if (error != EACCES && error != EPERM) {
            ::close(own);
            fail(error);
        }
        // The directory is closed to us but the file is ours to write: rewrite it in place, as
        // the user asked for, once the whole report is there.
        fd_ = own;
        mode_ = Mode::overwrite;
        return;
    }
    ::close(own);
    fd_ = fd;
    temp_ = temp;
    mode_ = Mode::replace;
    // Owner first: changing it may clear set-id bits that the mode then restores.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Only root may give a file away; an ordinary user's report stays theirs.
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0) {
        int error = errno;
        discard();
        fail(error);
    }
}

void ReportFileChannel::open_direct() {
    struct stat before {};
    bool existed = ::lstat(name_.c_str(), &before) == 0;
    // Non-blocking only for the open itself, so a pipe without a reader or a device that waits
    // for a line fails at once instead of hanging the program.
    int fd = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
                    0666);
    if (fd < 0) fail(errno);
    fd_ = fd;
    created_ = !existed;
    mode_ = Mode::direct;
    int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        int error = errno;
        discard();
        fail(error);
    }
}

void ReportFileChannel::write(std::string_view text) { content_.append(text); }

void ReportFileChannel::end_line() { content_.append("\r\n"); }

void ReportFileChannel::close() {
    if (fd_ < 0) return;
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
        close_fd(fd_);
        break;
    case Mode::replace:
        write_all(fd_, content_);
        sync_regular(fd_);
        close_fd(fd_);
        if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
        temp_.clear();
        break;
    case Mode::overwrite:
        write_all(fd_, content_);
        if (::ftruncate(fd_, static_cast<off_t>(content_.size())) != 0) fail(errno);
        sync_regular(fd_);
        close_fd(fd_);
        break;
    }
    created_ = false;
}

void ReportFileChannel::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    if (created_) {
        ::unlink(name_.c_str());
        created_ = false;
    }
}

}  // namespace kelvaro::runtime
