#include "components/KHTML.h"

#include "components/Palette.h"
#include "platform/Shell.h"

namespace torvanel {

void TKHTML::CallExternUrl(const AnsiString& address) const { ShellExecuteA("open", address); }

void Khtml::Register() { RegisterComponents<TKHTML>(kPalettePage); }

}  // namespace torvanel
