// Folders and files to test on, and ways to make the file system refuse that also hold for root.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <sys/resource.h>

namespace torvanel {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);

// Two silent MPEG 1 layer III frames.
std::string Audio();

// A tag, laid out by hand and not by the code under test.
struct Tag {
    std::string title{}, artist{}, album{}, year{}, comment{};
    int track = 0;
    int genre = 12;

    std::string Bytes() const;
};

// A folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const fs::path& Path() const { return path_; }
    // Makes the folders on the way, and returns the file's full path.
    fs::path Write(const fs::path& name, std::string_view bytes) const;

private:
    fs::path path_;
};

// Makes a new folder the user's home from now on, so that nothing touches the real settings.
class TempHome : public TempFolder {
public:
    TempHome();
};

// While it lives, no file can be written beyond the given offset, as if the disk were full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit former_{};
};

// While it lives, permissions apply even when the tests run as root.
class OrdinaryUser {
public:
    OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;
    ~OrdinaryUser();
};

}  // namespace torvanel
