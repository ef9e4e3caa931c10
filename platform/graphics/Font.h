// The looks of a text.
#pragma once

#include "platform/core/AnsiString.h"
#include "platform/core/Numbers.h"
#include "platform/core/Set.h"

namespace torvanel {

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = Set<TFontStyle>;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

struct TFont {
    AnsiString Name;
    // Minus the size in pixels. 0 is the desktop's usual size.
    int Height = 0;
    TFontStyles Style;

    void SetSize(int points) { Height = -MulDiv(points, 96, 72); }
};

}  // namespace torvanel
