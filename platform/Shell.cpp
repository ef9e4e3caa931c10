#include "platform/Shell.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/Unicode.h"

namespace torvanel {

decltype(ShellExecuteA) ShellExecuteA([](const AnsiString& verb, const AnsiString& address) {
    return verb == "open" && QDesktopServices::openUrl(QUrl::fromUserInput(ToQString(address)));
});

}  // namespace torvanel
