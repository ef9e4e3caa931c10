/*
 * Renders the wallpaper once into cache_, and Update then only copies the visible part of it to
 * the form. The setters store the new value, render again where that is needed, and ask the form
 * to refresh. BuildCache reads bitmap_ and display_, so it has to run after they change and before
 * the refresh.
 */
#include "components/decoration/WallPaper.h"

#include <algorithm>

#include "components/EnhancedForm.h"
#include "platform/forms/Windowing.h"

namespace torvanel {

void TEFWallPaper::SetEnabled(bool enabled) {
    if (!Change(enabled_, enabled)) return;
    // Picks up what was drawn through Bitmap() in the meantime.
    if (enabled) BuildCache();
    Host().Form().Refresh();
}

void TEFWallPaper::SetDisplay(TEFWallPaperDisplay display) {
    if (!Change(display_, display)) return;
    BuildCache();
    Host().Form().Refresh();
}

void TEFWallPaper::SetBitmap(const TBitmap* bitmap) {
    const TBitmap none;
    bitmap_.Assign(bitmap ? bitmap : &none);
    BuildCache();
    Host().Form().Refresh();
}

void TEFWallPaper::Update() {
    if (!enabled_ || bitmap_.Empty()) return;
    TForm& form = Host().Form();
    const int width = form.ClientWidth();
    const int height = form.ClientHeight();
    // BuildCache takes the larger of client area and screen, so the copy below fits again.
    if (width > cache_.Width() || height > cache_.Height()) BuildCache();

    // Lays the cache's middle on the form's. With widths of 1920 and 800 the corner is 560, so a
    // bitmap 100 wide, drawn at 910, lands at 350.
    const TPoint corner = display_ == dwCenter
                              ? TPoint{(cache_.Width() - width) / 2, (cache_.Height() - height) / 2}
                              : TPoint{};
    form.Background()->CopyRect({0, 0, width, height}, *cache_.Canvas(),
                                Bounds(corner.X, corner.Y, width, height));
}

void TEFWallPaper::BuildCache() {
    if (bitmap_.Empty()) return;
    const TForm& form = Host().Form();
    const int width = std::max(form.ClientWidth(), Screen->Width());
    const int height = std::max(form.ClientHeight(), Screen->Height());
    cache_.SetSize(width, height);

    TCanvas& canvas = *cache_.Canvas();
    if (display_ == dwTile) {
        canvas.Tile(bitmap_);
    } else {
        canvas.Brush.Color = form.Color();
        canvas.FillRect({0, 0, width, height});
        canvas.Draw((width - bitmap_.Width()) / 2, (height - bitmap_.Height()) / 2, bitmap_);
    }
}

}  // namespace torvanel
