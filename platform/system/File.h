// An open regular file, read and written at given offsets and without a buffer in between.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace torvanel {

class File {
public:
    enum class Access { kRead, kUpdate };

    // Tells a file from another that has taken its name.
    struct Identity {
        std::uint64_t device = 0, number = 0;

        bool operator==(const Identity&) const = default;
    };

    // Never creates, never truncates and never waits. Only a regular file counts as opened.
    File(const std::filesystem::path& path, Access access);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    bool IsOpen() const { return size_ >= 0; }
    // The length in bytes at the moment of opening.
    std::int64_t Size() const { return size_; }
    Identity Id() const { return identity_; }

    // Each is true only when all of it was done.
    [[nodiscard]] bool Read(std::int64_t offset, std::span<char> bytes) const;
    [[nodiscard]] bool Write(std::int64_t offset, std::span<const char> bytes) const;
    [[nodiscard]] bool Truncate(std::int64_t size) const;

private:
    int descriptor_;
    std::int64_t size_ = -1;
    Identity identity_;
};

// Makes the file hold these bytes, in one step: after false it is as it was, or still not there.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::span<const char> bytes);

}  // namespace torvanel
