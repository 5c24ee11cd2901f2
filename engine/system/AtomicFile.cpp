#include "engine/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {

namespace {

AtomicFile::BeforeRenameHook& Hook() {
    static AtomicFile::BeforeRenameHook hook;
    return hook;
}

AtomicFile::WrittenHook& Written() {
    static AtomicFile::WrittenHook hook;
    return hook;
}

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), path.string());
}

// Closes the descriptor, and removes the temporary file unless the rename happened.
class TemporaryFile {
public:
    TemporaryFile(std::filesystem::path path, int fd) : path_(std::move(path)), fd_(fd) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (owned_ && !renamed_) {
            ::unlink(path_.c_str());
        }
        ::close(fd_);
    }

    int fd() const { return fd_; }
    void Own() { owned_ = true; }
    void Renamed() { renamed_ = true; }

private:
    std::filesystem::path path_;
    int fd_;
    bool owned_ = false, renamed_ = false;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            Fail(path, written < 0 ? errno : EIO);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

bool SameFile(int fd, const std::filesystem::path& path) {
    struct stat opened {
    }, current{};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &current) == 0 &&
           opened.st_ino == current.st_ino && opened.st_dev == current.st_dev;
}

void SyncFolder(const std::filesystem::path& file) {
    auto folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& path) {
    auto temporary = path;
    temporary += ".tmp";
    return temporary;
}

void AtomicFile::RemoveStaleTemporary(const std::filesystem::path& path) {
    if (path.empty()) {
        return;
    }
    const auto temporaryPath = TemporaryPath(path);
    int fd = ::open(temporaryPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return;
    }
    // Holding the lock on the file still at the path, no writer can rename or reuse it.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && SameFile(fd, temporaryPath)) {
        ::unlink(temporaryPath.c_str());
    }
    ::close(fd);
}

void AtomicFile::SetBeforeRenameHook(BeforeRenameHook hook) {
    Hook() = std::move(hook);
}

void AtomicFile::SetWrittenHook(WrittenHook hook) {
    Written() = std::move(hook);
}

void AtomicFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    auto temporaryPath = TemporaryPath(path);
    int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(temporaryPath, errno);
    }
    TemporaryFile temporary(temporaryPath, fd);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        Fail(path, errno == EWOULDBLOCK ? EBUSY : errno);
    }
    // Another writer may have renamed this file away between our open and our lock.
    if (!SameFile(fd, temporaryPath)) {
        Fail(path, EBUSY);
    }
    temporary.Own();
    if (::ftruncate(fd, 0) != 0) {
        Fail(temporaryPath, errno);
    }
    WriteAll(fd, bytes, temporaryPath);
    if (::fsync(fd) != 0) {
        Fail(temporaryPath, errno);
    }
    if (Hook()) {
        Hook()(temporaryPath);
    }
    if (::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        Fail(path, errno);
    }
    temporary.Renamed();
    SyncFolder(path);
    if (Written()) {
        Written()(path);
    }
}

}  // namespace engine
