// A bitmap behind a form's controls and drawings, repeated or in the middle.
#pragma once

#include <cstdint>

#include "components/decoration/Base.h"
#include "platform/graphics/Canvas.h"

namespace torvanel {

enum TEFWallPaperDisplay : std::uint8_t { dwTile, dwCenter };

// A new value of any property shows at once.
class TEFWallPaper : public TEFBase {
public:
    explicit TEFWallPaper(TEnhancedForm* host) : TEFBase(host) {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    TEFWallPaperDisplay Display() const { return display_; }
    void SetDisplay(TEFWallPaperDisplay display);
    // Drawing on this bitmap shows only when the wallpaper is next rendered.
    TBitmap* Bitmap() { return &bitmap_; }
    // Takes a copy. Null means no wallpaper.
    void SetBitmap(const TBitmap* bitmap);

    // Paints the client area.
    void Update() override;

private:
    void BuildCache();

    bool enabled_ = true;
    TEFWallPaperDisplay display_ = dwTile;
    TBitmap bitmap_;
    // The rendered wallpaper. It is as large as the screen, so that resizing needs no new one.
    TBitmap cache_;
};

}  // namespace torvanel
