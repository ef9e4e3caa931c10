#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/Unicode.h"

namespace torvanel {

decltype(ShellExecuteA) ShellExecuteA([](const AnsiString& verb, const AnsiString& address) {
    return verb == "open" && QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(address)));
});

std::filesystem::path GetModuleFileNameA() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown);
}

}  // namespace torvanel
