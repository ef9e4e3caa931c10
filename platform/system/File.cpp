#include "platform/system/File.h"

#include <cerrno>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace torvanel {
namespace {

// Repeats pread or pwrite, each of which may do less than it was asked.
template <class Call, class Byte>
bool TransferAll(Call call, int descriptor, std::int64_t offset, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t done = call(descriptor, bytes.data(), bytes.size(), offset);
        if (done < 0 && errno == EINTR) continue;
        if (done <= 0) return false;
        bytes = bytes.subspan(done);
        offset += done;
    }
    return true;
}

}  // namespace

// Without O_NONBLOCK, opening a named pipe would wait for its other end.
File::File(const std::filesystem::path& path, Access access)
    : descriptor_(open(path.c_str(), (access == Access::kRead ? O_RDONLY : O_RDWR) | O_NONBLOCK |
                                         O_NOCTTY | O_CLOEXEC)) {
    struct stat status {};
    if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
        size_ = status.st_size;
        identity_ = {status.st_dev, status.st_ino};
    }
}

File::~File() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool File::Read(std::int64_t offset, std::span<char> bytes) const {
    return TransferAll(pread, descriptor_, offset, bytes);
}

bool File::Write(std::int64_t offset, std::span<const char> bytes) const {
    // Network file systems report a failed write only when a descriptor is closed. Closing a copy
    // gets that report while the file is still open for repair.
    return TransferAll(pwrite, descriptor_, offset, bytes) && close(dup(descriptor_)) == 0;
}

bool File::Truncate(std::int64_t size) const { return ftruncate(descriptor_, size) == 0; }

bool ReplaceFile(const std::filesystem::path& path, std::span<const char> bytes) {
    // Through a link, so that the link stays one.
    std::error_code error;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    // Renaming would replace even a file that its owner has protected.
    if (error || (exists && !File(target, File::Access::kUpdate).IsOpen())) return false;

    const auto draft = target.parent_path() / (".draft-" + std::to_string(std::random_device()()));
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0) return false;
    // Not every file system has permissions to pass on.
    if (exists) fchmod(descriptor, old.st_mode & ACCESSPERMS);
    const bool written = TransferAll(pwrite, descriptor, 0, bytes) && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && rename(draft.c_str(), target.c_str()) == 0)
        return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace torvanel
