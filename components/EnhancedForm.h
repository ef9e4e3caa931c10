// Decorates the form that owns it with a painted caption bar, an icon in the notification area and
// a wallpaper. It puts itself before the form's window procedure and passes the messages on to
// them.
#pragma once

#include <memory>

#include "components/decoration/TitleBar.h"
#include "components/decoration/TrayIcon.h"
#include "components/decoration/WallPaper.h"
#include "platform/core/Component.h"
#include "platform/forms/Form.h"

namespace torvanel {

class TEnhancedForm : public TComponent {
public:
    // Raises Exception unless the owner is a form that has no such component yet.
    explicit TEnhancedForm(TOwner* owner);
    ~TEnhancedForm() override;

    // While false, every message goes straight to the form's own procedure.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TEFTitleBar* TitleBar() const { return titleBar_.get(); }
    TEFTrayIcon* TrayIcon() const { return trayIcon_.get(); }
    TEFWallPaper* WallPaper() const { return wallPaper_.get(); }

    TForm& Form() const { return form_; }
    bool Designing() const { return ComponentState.Contains(csDesigning); }

    // Gives the form the frame that the settings call for, and has it painted.
    virtual void Paint();
    void Loaded() override;

    void WindowProc(TMessage& message);
    void BeforeOrigWindowProc(TMessage& message);
    void AfterOrigWindowProc(TMessage& message);

private:
    bool enabled_ = true;
    TForm& form_;
    std::unique_ptr<TEFTitleBar> titleBar_;
    std::unique_ptr<TEFTrayIcon> trayIcon_;
    std::unique_ptr<TEFWallPaper> wallPaper_;
    // The form's procedure from before. Empty until ours has taken its place.
    TWndMethod formProc_;
};

namespace Enhancedform {
void Register();
}

}  // namespace torvanel
