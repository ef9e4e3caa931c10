// Saves the area of a form that a control covers as a JPEG file.
#pragma once

#include <filesystem>

#include "platform/core/Component.h"
#include "platform/forms/Form.h"

namespace torvanel {

class TKSnapShot : public TComponent {
public:
    using TComponent::TComponent;

    // The area has the control's size, and starts at its Left and Top plus the offsets, taken as a
    // place on the form. The quality is 1 to 100. True only when the whole file was written; after
    // false an existing file is as it was. Raises Exception for a null form or control.
    bool SaveToJPEGFile(int quality, const std::filesystem::path& fileName, TForm* form,
                        const TControl* control, int xOffset, int yOffset) const;
};

namespace Ksnapshot {
void Register();
}

}  // namespace torvanel
