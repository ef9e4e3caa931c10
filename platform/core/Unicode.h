// The edge between our 8-bit texts and the Unicode that Qt shows. For use inside the layer.
#pragma once

#include <string_view>

#include <QString>

#include "platform/core/AnsiString.h"
#include "platform/core/DisplayText.h"

namespace torvanel {

QString ToQString(const DisplayText& text);

// Composes the text first, and writes "?" for each character that the code page lacks.
AnsiString ToAnsi(const QString& text);

QString FromWindows1252(std::string_view bytes);

// For bytes of unknown encoding: UTF-8 when they are valid as such, else Windows-1252.
QString FromUtf8OrWindows1252(std::string_view bytes);

}  // namespace torvanel
