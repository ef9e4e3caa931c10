#include "platform/File.h"

#include <cerrno>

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

}  // namespace torvanel
