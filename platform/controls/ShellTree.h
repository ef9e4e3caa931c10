// The tree of the file system's folders. It follows changes on disk, and opens on the user's home
// folder with nothing selected.
#pragma once

#include <filesystem>

#include <QTreeView>

#include "platform/controls/ChoiceView.h"

class QFileSystemModel;

namespace torvanel {

class TShellTree : public ChoiceView<QTreeView> {
public:
    explicit TShellTree(TWinControl* owner = nullptr);

    // The selected folder, or the empty path.
    std::filesystem::path GetPath() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) override;

private:
    void OpenOnHome();
    void KeepHomeInView();

    QFileSystemModel* const folders_;
    // Valid until the user first does something with the tree.
    QPersistentModelIndex home_;
};

}  // namespace torvanel
