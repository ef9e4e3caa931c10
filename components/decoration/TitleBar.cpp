// The title bar's properties, state and message handlers. Its drawing is in TitleBarPainting.cpp.
#include "components/decoration/TitleBar.h"

#include "components/EnhancedForm.h"
#include "platform/core/ScopedValue.h"
#include "platform/forms/Application.h"

namespace torvanel {
namespace {

CaptionMetrics DesktopMetrics() {
    return {
        .sizeableBorder = {GetSystemMetrics(SM_CXFRAME), GetSystemMetrics(SM_CYFRAME)},
        .fixedBorder = {GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME)},
        .captionHeight = GetSystemMetrics(SM_CYCAPTION),
        .toolCaptionHeight = GetSystemMetrics(SM_CYSMCAPTION),
        .smallIconWidth = GetSystemMetrics(SM_CXSMICON),
        .toolButtonWidth = GetSystemMetrics(SM_CXSMSIZE),
    };
}

}  // namespace

TFont FontOf(const LOGFONTA& description) {
    constexpr int kBoldWeight = 700;
    TFont font{description.lfFaceName, description.lfHeight, {}};
    if (description.lfHeight > 0) font.SetSize(description.lfHeight);
    if (description.lfItalic) font.Style.Include(fsItalic);
    if (description.lfWeight >= kBoldWeight) font.Style.Include(fsBold);
    return font;
}

void TEFTBSpecialCaption::SetCaption(const AnsiString& caption) {
    if (Change(caption_, caption)) Changed();
}

void TEFTBSpecialCaption::SetEnabled(bool enabled) {
    if (Change(enabled_, enabled)) titleBar_.Update();
}

void TEFTBSpecialCaption::SetFontStyle(TFontStyles style) {
    if (Change(fontStyle_, style)) Changed();
}

void TEFTBSpecialCaption::Changed() {
    if (enabled_) titleBar_.Update();
}

TEFTitleBar::TEFTitleBar(TEnhancedForm* host) : TEFBase(host) {
    applicationInfo_.SetFontStyle({fsBold});
    companyInfo_.SetFontStyle({fsBold, fsItalic});
    GetCaptionFont(&FCaptionFont);
}

void TEFTitleBar::SetEnabled(bool enabled) {
    if (Change(enabled_, enabled)) Host().Paint();
}

void TEFTitleBar::SetAlignment(TAlignment alignment) {
    if (Change(alignment_, alignment)) Update();
}

void TEFTitleBar::SetColor(TColor color) {
    if (Change(color_, color)) Update();
}

void TEFTitleBar::SetType(TGradientType type) {
    if (Change(type_, type)) Update();
}

void TEFTitleBar::SetNbOfColors(int count) {
    const bool isValid = count == 0 || (count >= kFewestBands && count <= kMostBands);
    if (isValid && Change(nbOfColors_, count)) Update();
}

void TEFTitleBar::Update() {
    if (enabled_) Host().Paint();
}

void TEFTitleBar::Redraw() {
    if (enabled_) DrawCaption(IsActive());
}

void TEFTitleBar::SystemSettingsChanged() {
    if (!enabled_) return;
    GetCaptionFont(&FCaptionFont);
    Update();
}

void TEFTitleBar::WMNCPaint(TMessage& message, const TWndMethod& formProc) {
    if (!enabled_) return;
    const TRect window = GetWindowRect(Host().Form());
    const TRect caption = GetCaptionRect();
    TRegion allButTheCaption(window);
    allButTheCaption.Exclude(Bounds(window.Left + caption.Left, window.Top + caption.Top,
                                    caption.Width(), caption.Height()));
    try {
        const ScopedValue<std::uintptr_t> region(
            message.WParam, reinterpret_cast<std::uintptr_t>(&allButTheCaption));
        formProc(message);
    } catch (const std::exception&) {
        // A message box would uncover the frame, fail the same way, and so on without end.
    }
    DrawCaption(IsActive());
    message.Result = 0;
}

void TEFTitleBar::WMNCActivate(TMessage& message, const TWndMethod& formProc) {
    if (!enabled_) return;
    FNCActive = message.WParam != 0;
    FNCActiveKnown = true;
    const TForm& form = Host().Form();
    if (form.FormStyle == fsMDIChild && form.WindowState() == wsMinimized) formProc(message);
    DrawCaption(IsActive());
    message.Result = 1;
}

bool TEFTitleBar::IsActive() const {
    if (FNCActiveKnown) return FNCActive;
    const TForm& form = Host().Form();
    const TForm* mainForm = MainForm();
    const bool isActiveChild =
        form.FormStyle == fsMDIChild && mainForm != nullptr && mainForm->ActiveMDIChild() == &form;
    return GetActiveWindow() == &form || (isActiveChild && GetActiveWindow() == mainForm);
}

void TEFTitleBar::GetCaptionFont(TFont* font) {
    *font = FontOf(SystemParametersInfoA(SPI_GETNONCLIENTMETRICS).lfCaptionFont);
}

// A form that is being designed has the full caption bar, whatever it will have later.
CaptionGeometry TEFTitleBar::Geometry() const {
    const TForm& form = Host().Form();
    const bool designing = Host().Designing();
    return {DesktopMetrics(), GetWindowRect(form).Width(),
            designing ? bsSizeable : form.BorderStyle(),
            designing ? kStandardBorderIcons : form.BorderIcons(), IsIconic(form)};
}

}  // namespace torvanel
