// The reader's one call into the browser's loading. It stands apart so that a program which only
// opens addresses, as the tool does, starts without the network and HTML libraries.
#include "components/KHTML.h"

namespace torvanel {

void TKHTML::BrowseTo(const AnsiString& address) const {
    if (WebBrowser) WebBrowser->Navigate(address);
}

}  // namespace torvanel
