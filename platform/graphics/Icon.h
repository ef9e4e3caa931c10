// Small pictures that can be drawn at any size, singly and in numbered lists.
#pragma once

#include <filesystem>
#include <vector>

#include <QIcon>

#include "platform/core/Component.h"

namespace torvanel {

class TIcon {
public:
    TIcon() = default;
    // From a picture file, or from a compiled-in one when the name starts with ":/".
    explicit TIcon(const std::filesystem::path& file) : icon_(QString::fromStdString(file)) {}
    explicit TIcon(QIcon icon) : icon_(std::move(icon)) {}

    bool Empty() const { return icon_.isNull(); }
    const QIcon& Handle() const { return icon_; }

private:
    QIcon icon_;
};

class TImageList : public TComponent {
public:
    using TComponent::TComponent;

    int Count() const { return static_cast<int>(icons_.size()); }
    void AddIcon(const TIcon& icon) { icons_.push_back(icon); }
    // An empty icon for an index that the list does not have.
    TIcon GetIcon(int index) const {
        return index >= 0 && index < Count() ? icons_[index] : TIcon();
    }

private:
    std::vector<TIcon> icons_;
};

}  // namespace torvanel
