#include "platform/system/Shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/core/DisplayText.h"
#include "platform/core/Unicode.h"

namespace torvanel {

decltype(ShellExecuteA) ShellExecuteA([](const AnsiString& verb, const AnsiString& address) {
    return verb == "open" && QDesktopServices::openUrl(UrlOf(address));
});

QUrl UrlOf(const AnsiString& address) {
    if (address.View().find("://") == std::string_view::npos) {
        // A name may come as the file system's own bytes, or as a text that somebody typed.
        for (const DisplayText& name :
             {DisplayText::OfBytes(address.View()), DisplayText(address)}) {
            std::error_code unknown;
            const auto file = std::filesystem::absolute(name.Utf8(), unknown);
            if (exists(file, unknown)) return QUrl::fromLocalFile(QString::fromStdString(file));
        }
    }
    return QUrl::fromUserInput(ToQString(address));
}

std::filesystem::path GetModuleFileNameA() {
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown);
}

}  // namespace torvanel
