// What a component can ask of the desktop about windows and their frames.
#pragma once

#include <QRegion>

#include "platform/core/AnsiString.h"
#include "platform/forms/Form.h"
#include "platform/graphics/Canvas.h"

namespace torvanel {

enum TSystemMetric {
    SM_CYCAPTION = 4,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_CXFRAME = 32,
    SM_CYFRAME = 33,
    SM_CXSMICON = 49,
    SM_CYSMICON = 50,
    SM_CYSMCAPTION = 51,
    SM_CXSMSIZE = 52,
};

int GetSystemMetrics(TSystemMetric metric);

struct LOGFONTA {
    AnsiString lfFaceName;
    // In pixels when negative, else in points.
    int lfHeight = 0;
    int lfWeight = 0;
    bool lfItalic = false;
};

struct NONCLIENTMETRICSA {
    LOGFONTA lfCaptionFont;
};

enum TSystemParameter { SPI_GETNONCLIENTMETRICS = 0x29 };

NONCLIENTMETRICSA SystemParametersInfoA(TSystemParameter parameter);

struct TScreen {
    int Width() const;
    int Height() const;
};
extern const TScreen* const Screen;

TPoint GetCursorPos();

// Null while a window of another program is active.
const QWidget* GetActiveWindow();
inline bool IsIconic(const TForm& form) { return form.WindowState() == wsMinimized; }
inline bool IsZoomed(const TForm& form) { return form.WindowState() == wsMaximized; }

// In screen coordinates. It includes the form's own frame, but not one of the desktop's.
TRect GetWindowRect(const TForm& form);
// The canvas of the form's own frame, from the window's top left corner. Null when it has none.
TCanvas* GetWindowDC(TForm& form);

enum TWindowPosFlag { SWP_FRAMECHANGED = 0x20 };
// Has the window painted anew, the frame first. It keeps its place and its size.
void SetWindowPos(TForm& form, TWindowPosFlag flag);

enum TShowCommand { SW_HIDE = 0, SW_SHOW = 5 };
// Acts once the handler at work has ended. SW_SHOW also brings a minimised form back.
void ShowWindowAsync(TForm& form, TShowCommand command);
// If the program then goes on with no window at all, this one comes back minimised.
void KeepWithinReachAsync(TForm& form);

class TRegion {
public:
    explicit TRegion(const TRect& rect) : region_(ToQRect(rect)) {}

    void Exclude(const TRect& rect) { region_ -= ToQRect(rect); }
    const QRegion& Handle() const { return region_; }

private:
    QRegion region_;
};

}  // namespace torvanel
