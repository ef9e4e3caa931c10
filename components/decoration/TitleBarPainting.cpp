// How the title bar is drawn.
#include <algorithm>

#include "components/EnhancedForm.h"
#include "components/decoration/TitleBar.h"
#include "platform/forms/Application.h"
#include "platform/forms/FrameDrawing.h"

namespace torvanel {
namespace {

constexpr int kGapBetweenTexts = 3;

unsigned SymbolOf(TBorderIcon button, const TForm& form) {
    switch (button) {
        case biSystemMenu: return DFCS_CAPTIONCLOSE;
        case biMaximize: return IsZoomed(form) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX;
        case biMinimize: return IsIconic(form) ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN;
        default: return DFCS_CAPTIONHELP;
    }
}

TIcon IconOf(const TForm& form) {
    if (!form.Icon().Empty()) return form.Icon();
    const TIcon applications = Application ? Application->Icon() : TIcon();
    return applications.Empty() ? LoadIconA(IDI_APPLICATION) : applications;
}

}  // namespace

void TEFTitleBar::DrawCaption(bool active) {
    TForm& form = Host().Form();
    const CaptionGeometry geometry = Geometry();
    const TRect captionRect = geometry.CaptionRect();
    TCanvas* window = GetWindowDC(form);
    if (!window || captionRect.Width() <= 0) return;

    TBitmap bar(captionRect.Right, captionRect.Bottom, *window);
    TCanvas& canvas = *bar.Canvas();
    TRect textRect = geometry.TextRect();

    DrawGradient(canvas, color_, captionRect, active ? clActiveCaption : clInactiveCaption);
    if (IsFullWindow(geometry.style) && geometry.icons.Contains(biSystemMenu))
        DrawIcon(canvas, textRect);
    std::vector<CaptionButton> buttons = DrawButtons(canvas, captionRect);
    // The buttons cover more than the room that is set aside for them.
    if (!buttons.empty()) textRect.Right = std::min(textRect.Right, buttons.back().place.Left);
    DrawTexts(canvas, textRect, active);

    window->CopyRect(captionRect, canvas, captionRect);
    form.SetCaptionButtons(std::move(buttons));
}

void TEFTitleBar::DrawGradient(TCanvas& canvas, TColor color, const TRect& captionRect,
                               TColor captionColor) const {
    TRect gradient = captionRect;
    ExcludeButtons(gradient);
    std::vector<Band> bands = GradientBands(type_, ColorToRGB(color), ColorToRGB(captionColor),
                                            gradient.Left, gradient.Width(), nbOfColors_);
    bands.push_back({gradient.Right, captionRect.Right, captionColor});
    for (const Band& band : bands) {
        canvas.Brush.Color = band.color;
        canvas.FillRect({band.left, captionRect.Top, band.right, captionRect.Bottom});
    }
}

void TEFTitleBar::DrawIcon(TCanvas& canvas, TRect& textRect) const {
    const int width = GetSystemMetrics(SM_CXSMICON);
    const int height = GetSystemMetrics(SM_CYSMICON);
    DrawIconEx(canvas, Bounds(textRect.Left + 2, textRect.Top + 1, width, height),
               IconOf(Host().Form()));
    textRect.Left += 1 + width;
}

std::vector<CaptionButton> TEFTitleBar::DrawButtons(TCanvas& canvas,
                                                    const TRect& captionRect) const {
    const CaptionGeometry geometry = Geometry();
    std::vector<CaptionButton> buttons = geometry.Buttons(captionRect);
    for (const auto& [kind, place] : buttons) {
        // Minimise and maximise come as a pair, also for a form that has only one of them.
        const unsigned dimming = geometry.icons.Contains(kind) ? 0 : DFCS_INACTIVE;
        DrawFrameControl(canvas, place, SymbolOf(kind, Host().Form()) | dimming);
    }
    return buttons;
}

void TEFTitleBar::DrawTexts(TCanvas& canvas, TRect textRect, bool active) const {
    struct Text {
        DisplayText words;
        TFontStyles style;
    };
    const auto textOf = [](const TEFTBSpecialCaption& segment) {
        return Text{segment.Enabled() ? segment.Caption() : "", segment.FontStyle()};
    };
    const auto roomFor = [this](const Text& text) {
        return text.words.Utf8().empty() ? 0
                                         : GetTextWidth(text.style, text.words) + kGapBetweenTexts;
    };
    const auto draw = [&](const Text& text, int room) {
        if (room != 0) DrawCaptionText(canvas, textRect, active, text.style, text.words);
        textRect.Left += room;
    };

    const Text company = textOf(companyInfo_);
    const Text application = textOf(applicationInfo_);
    const Text caption{Host().Form().Caption(), FCaptionFont.Style};
    const TextLayout layout = LayOutTexts(
        textRect, {roomFor(company), roomFor(application), roomFor(caption)}, alignment_);
    textRect.Left = layout.left;
    draw(company, layout.widths.company);
    draw(application, layout.widths.application);
    draw(caption, layout.widths.caption);
}

int TEFTitleBar::GetTextWidth(TFontStyles style, const DisplayText& text) const {
    return TextWidth({FCaptionFont.Name, FCaptionFont.Height, style}, text) + 2;
}

void TEFTitleBar::DrawCaptionText(TCanvas& canvas, const TRect& textRect, bool active,
                                  TFontStyles style, const DisplayText& text) const {
    DrawTextA(canvas, text, textRect, {FCaptionFont.Name, FCaptionFont.Height, style},
              active ? clCaptionText : clInactiveCaptionText);
}

}  // namespace torvanel
