// What the desktop does for a program.
#pragma once

#include <filesystem>

#include "platform/core/AnsiString.h"
#include "platform/core/Seam.h"

class QUrl;

namespace torvanel {

// Hands an address to the program that the user has for it. The only verb is "open".
extern Seam<bool(const AnsiString& verb, const AnsiString& address)> ShellExecuteA;

// The full path of the running program, or the empty path when the system does not tell.
std::filesystem::path GetModuleFileNameA();

// For use inside the layer: the file of that name if there is one, else a web address.
QUrl UrlOf(const AnsiString& address);

}  // namespace torvanel
