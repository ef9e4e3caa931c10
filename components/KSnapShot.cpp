#include "components/KSnapShot.h"

#include "components/Palette.h"
#include "platform/core/Exception.h"
#include "platform/graphics/JpegImage.h"

namespace torvanel {

bool TKSnapShot::SaveToJPEGFile(int quality, const std::filesystem::path& fileName, TForm* form,
                                const TControl* control, int xOffset, int yOffset) const {
    if (!form || !control) throw Exception("A snapshot needs a form and a control");

    const int width = control->Width();
    const int height = control->Height();
    TBitmap area(width, height);
    area.Canvas()->CopyRect(
        {0, 0, width, height}, *form->Canvas(),
        Bounds(control->Left() + xOffset, control->Top() + yOffset, width, height));
    try {
        TJPEGImage jpeg;
        jpeg.Assign(&area);
        jpeg.CompressionQuality = static_cast<std::uint8_t>(quality);
        jpeg.Compress();
        jpeg.SaveToFile(fileName);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void Ksnapshot::Register() { RegisterComponents<TKSnapShot>(kPalettePage); }

}  // namespace torvanel
