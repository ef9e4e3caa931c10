// A painted caption bar in place of the desktop's: a gradient, the form's icon, its buttons, and
// two further texts before its caption.
#pragma once

#include "components/decoration/Base.h"
#include "components/decoration/CaptionLayout.h"
#include "platform/core/DisplayText.h"
#include "platform/forms/Messages.h"
#include "platform/forms/Windowing.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Font.h"

namespace torvanel {

class TEFTitleBar;

// One of the further texts.
class TEFTBSpecialCaption : public TPersistent {
public:
    explicit TEFTBSpecialCaption(TEFTitleBar* titleBar) : titleBar_(*titleBar) {}

    const AnsiString& Caption() const { return caption_; }
    void SetCaption(const AnsiString& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TFontStyles FontStyle() const { return fontStyle_; }
    void SetFontStyle(TFontStyles style);

    void Changed();

private:
    AnsiString caption_;
    bool enabled_ = true;
    TFontStyles fontStyle_;
    TEFTitleBar& titleBar_;
};

// A new value of any property shows at once.
class TEFTitleBar : public TEFBase {
public:
    explicit TEFTitleBar(TEnhancedForm* host);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The texts, from left to right before the form's caption.
    TEFTBSpecialCaption* CompanyInfo() { return &companyInfo_; }
    TEFTBSpecialCaption* ApplicationInfo() { return &applicationInfo_; }
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

    // The gradient runs between this colour and the desktop's caption colour.
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TGradientType Type() const { return type_; }
    void SetType(TGradientType type);
    // 2 to 256 bands, or 0 to choose by the width. Any other number is ignored.
    int NbOfColors() const { return nbOfColors_; }
    void SetNbOfColors(int count);

    // What the host calls. None does anything while the title bar is disabled.
    void Update() override;
    void Redraw();
    void SystemSettingsChanged();
    void WMNCPaint(TMessage& message, const TWndMethod& formProc);
    void WMNCActivate(TMessage& message, const TWndMethod& formProc);

    // Whether the bar takes the colours of an active window.
    bool IsActive() const;
    static void GetCaptionFont(TFont* font);

    TRect GetCaptionRect() const { return Geometry().CaptionRect(); }
    TBorderIcons GetVisibleButtons() const { return Geometry().VisibleButtons(); }
    int GetButtonsWidth() const { return Geometry().ButtonsWidth(); }
    void ExcludeButtons(TRect& rect) const { rect.Right -= GetButtonsWidth(); }
    TRect GetTextRect() const { return Geometry().TextRect(); }

    // Composes the whole bar in memory and copies it to the window in one go.
    void DrawCaption(bool active);

private:
    CaptionGeometry Geometry() const;

    void DrawGradient(TCanvas& canvas, TColor color, const TRect& captionRect,
                      TColor captionColor) const;
    // Moves the text rectangle's left edge past the icon.
    void DrawIcon(TCanvas& canvas, TRect& textRect) const;
    std::vector<CaptionButton> DrawButtons(TCanvas& canvas, const TRect& captionRect) const;
    void DrawTexts(TCanvas& canvas, TRect textRect, bool active) const;
    int GetTextWidth(TFontStyles style, const DisplayText& text) const;
    void DrawCaptionText(TCanvas& canvas, const TRect& textRect, bool active, TFontStyles style,
                         const DisplayText& text) const;

    TAlignment alignment_ = taLeftJustify;
    TEFTBSpecialCaption applicationInfo_{this};
    TColor color_ = clBlack;
    TEFTBSpecialCaption companyInfo_{this};
    bool enabled_ = true;
    int nbOfColors_ = 0;
    TGradientType type_ = gtLeftToRight;
    // What the last WM_NCACTIVATE said, once there has been one.
    bool FNCActive = true;
    bool FNCActiveKnown = false;
    TFont FCaptionFont;
};

// The font that a description from the desktop stands for.
TFont FontOf(const LOGFONTA& description);

}  // namespace torvanel
