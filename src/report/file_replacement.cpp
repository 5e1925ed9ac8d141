#include "report/file_replacement.hpp"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "report/file_error.hpp"

namespace kelvaro::report {

namespace {

// As the kernel counts links in one path before it gives up.
constexpr int kMaxLinks = 40;
// Room for the dot and the random suffix within a file name's 255 bytes.
constexpr std::size_t kTempBaseMax = 200;

// The parts of a path, first part last, so that the next one to walk is at the back.
void push_parts(std::string_view path, std::vector<std::string>& todo) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    todo.insert(todo.end(), parts.rbegin(), parts.rend());
}

void refuse_planted_link(const std::string& dir, const struct stat& link) {
    struct stat st {};
    if (::stat(dir.empty() ? "/" : dir.c_str(), &st) != 0) return;
    const bool shared = (st.st_mode & S_ISVTX) != 0 && (st.st_mode & S_IWOTH) != 0;
    if (shared && link.st_uid != ::geteuid() && link.st_uid != st.st_uid) fail_with(EACCES);
}

std::string read_link(const std::string& path, const struct stat& link) {
    // Links in /proc report no size; a name is never longer than PATH_MAX anyway.
    std::string target(static_cast<std::size_t>(link.st_size > 0 ? link.st_size : 0) + PATH_MAX, '\0');
    ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) fail_with(errno);
    target.resize(static_cast<std::size_t>(n));
    return target;
}

}  // namespace

std::string follow_links(const std::string& name) {
    if (name.empty()) return name;
    // Walked part by part: done is a path without links ("" for the root directory).
    std::string done;
    if (name.front() != '/') {
        done = std::filesystem::current_path().string();
        if (done == "/") done.clear();
    }
    std::vector<std::string> todo;
    push_parts(name, todo);
    int links = 0;
    while (!todo.empty()) {
        std::string part = std::move(todo.back());
        todo.pop_back();
        if (part == ".") continue;
        if (part == "..") {
            done.resize(done.rfind('/') == std::string::npos ? 0 : done.rfind('/'));
            continue;
        }
        std::string next = done + "/" + part;
        struct stat st {};
        if (::lstat(next.c_str(), &st) != 0) {
            // Nothing further to follow; opening the path will tell what is wrong, if anything.
            done = std::move(next);
            while (!todo.empty()) {
                done += "/" + todo.back();
                todo.pop_back();
            }
            break;
        }
        if (!S_ISLNK(st.st_mode)) {
            done = std::move(next);
            continue;
        }
        if (++links > kMaxLinks) fail_with(ELOOP);
        refuse_planted_link(done, st);
        std::string target = read_link(next, st);
        if (!target.empty() && target.front() == '/') done.clear();
        push_parts(target, todo);
    }
    return done.empty() ? "/" : done;
}

void require_writable(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) fail_with(errno);
    ::close(fd);
}

void write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail_with(errno);
        }
        if (n == 0) fail_with(EIO);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void close_written(int& fd) {
    int result = ::close(fd);
    fd = -1;
    // After EINTR the descriptor is gone on Linux and the data already handed over.
    if (result != 0 && errno != EINTR) fail_with(errno);
}

void rewrite_in_place(int fd, std::string_view content) {
    if (!content.empty()) {
        struct stat before {};
        if (::fstat(fd, &before) != 0) fail_with(errno);
        // The system call itself, not posix_fallocate: where a file system cannot take room
        // for a file (an attribute of sysfs looks like a regular file), the library would write
        // bytes into it to make room, and those bytes are the file's content.
        if (::fallocate(fd, 0, 0, static_cast<off_t>(content.size())) != 0) {
            const int error = errno;
            // Space taken before the failure may have lengthened the file; nothing more can be
            // done if cutting it back fails too.
            struct stat after {};
            if (::fstat(fd, &after) == 0 && after.st_size > before.st_size) {
                (void)!::ftruncate(fd, before.st_size);
            }
            fail_with(error);
        }
    }
    write_all(fd, content);
    if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0) fail_with(errno);
    if (::fsync(fd) != 0) fail_with(errno);
}

FileReplacement::FileReplacement(const std::string& target, const struct stat* old)
    : target_(target) {
    std::size_t slash = target.rfind('/');
    std::size_t base_start = slash == std::string::npos ? 0 : slash + 1;
    std::string base = target.substr(base_start);
    if (base.size() > kTempBaseMax) base.resize(kTempBaseMax);
    std::string temp = target.substr(0, base_start) + "." + base + ".XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) fail_with(errno);
    fd_ = fd;
    temp_ = temp;
    removal_ = platform::RemovedOnSignal(temp_);

    mode_t mode;
    if (old != nullptr) {
        // Owner first: changing it may clear set-id bits that the mode then restores. Only root
        // may give a file away; an ordinary user's file simply stays theirs.
        (void)!::fchown(fd, old->st_uid, old->st_gid);
        mode = old->st_mode & 07777;
    } else {
        // mkostemp makes the file private; a new file is as readable as any other file made.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        int error = errno;
        ::close(fd_);
        fd_ = -1;
        ::unlink(temp_.c_str());
        removal_.release();
        fail_with(error);
    }
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void FileReplacement::finish_writing() {
    // A full disk or a failing device may only say so when the data is flushed.
    if (::fsync(fd_) != 0) fail_with(errno);
    close_written(fd_);
}

void FileReplacement::replace() {
    finish_writing();
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail_with(errno);
    temp_.clear();
    removal_.release();
}

void FileReplacement::create() {
    finish_writing();
    if (::link(temp_.c_str(), target_.c_str()) == 0) return;  // the temporary goes with us
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) fail_with(errno);
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail_with(errno);
    temp_.clear();
    removal_.release();
}

}  // namespace kelvaro::report
