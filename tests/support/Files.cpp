/*
 * Builds test files byte by byte and changes the process's surroundings: its home, file size limit
 * and file system identity. The limit and the identity are put back by destructors, whereas
 * TempHome's environment variables stay set.
 */
#include "tests/support/Files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/fsuid.h>
#include <unistd.h>

namespace torvanel {
namespace {

std::string Padded(std::string text, std::size_t width) {
    // Fills up with zero bytes and cuts what is too long.
    text.resize(width);
    return text;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, just like an empty file.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string Audio() {
    const std::string frame = Padded("\xFF\xFB\x90\x64", 417);
    return frame + frame;
}

std::string Tag::Bytes() const {
    std::string bytes = "TAG" + Padded(title, 30) + Padded(artist, 30) + Padded(album, 30) +
                        Padded(year, 4) + Padded(comment, 30) + static_cast<char>(genre);
    // The comment fills offsets 97 to 126, so the track takes its last two bytes, a zero and the
    // number; the total stays 128.
    if (track != 0) bytes.replace(125, 2, {'\0', static_cast<char>(track)});
    return bytes;
}

TempFolder::TempFolder() {
    std::string name = fs::temp_directory_path() / "brevitune-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot create " + name);
    path_ = fs::canonical(name);
    // An OrdinaryUser must be able to look inside.
    fs::permissions(path_, fs::perms(0755));
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::Write(const fs::path& name, std::string_view bytes) const {
    // An absolute name replaces the folder, so a full path may be passed too.
    fs::path path = path_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TempHome::TempHome() {
    const fs::path runtime = Path() / ".run";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("HOME", Path().c_str(), 1);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        unsetenv(variable);
    }
}

FileSizeLimit::FileSizeLimit(std::size_t bytes) {
    getrlimit(RLIMIT_FSIZE, &former_);
    // Only the soft limit is lowered, so the destructor may raise it again without privileges.
    const rlimit limit{bytes, former_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &former_); }

OrdinaryUser::OrdinaryUser() {
    constexpr uid_t kNobody = 65534;
    // The effective user stays root, which lets the destructor switch back.
    if (geteuid() == 0) setfsuid(kNobody);
}

OrdinaryUser::~OrdinaryUser() { setfsuid(geteuid()); }

}  // namespace torvanel
