// Lists of file names. They keep each name as the file system's own bytes, so that two names which
// look alike on the screen still lead to two files.
#pragma once

#include <filesystem>
#include <vector>

#include <QListView>
#include <QTimer>

#include "platform/controls/ChoiceView.h"
#include "platform/core/AnsiString.h"

namespace torvanel {

using FileNames = std::vector<std::filesystem::path>;

// An index that the list does not have raises EListError.
class NameListBox : public ChoiceView<QListView> {
public:
    const FileNames& Items() const;
    int Count() const { return static_cast<int>(Items().size()); }
    const std::filesystem::path& Item(int index) const;

    // The selected item, or -1.
    int ItemIndex() const { return Selected().row(); }
    void SetItemIndex(int index);

protected:
    class Model;

    NameListBox(TWinControl* owner, bool withMarks);

    // Leaves nothing selected and nothing marked.
    void SetItems(FileNames names);

    Model* const model_;

private:
    QTimer scrollSoon_;
};

// Names, each with a mark that the user can set and clear.
class TCheckListBox : public NameListBox {
public:
    explicit TCheckListBox(TWinControl* owner = nullptr) : NameListBox(owner, true) {}

    using NameListBox::SetItems;

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);

    // Fires when both clicks hit the name of the same item, which is then the selected one.
    TNotifyEvent OnDblClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPersistentModelIndex pressed_;
};

// The regular files of a folder, and links to them, that match a mask. Neither the match nor the
// order heeds the case of letters.
class TFileListBox : public NameListBox {
public:
    explicit TFileListBox(TWinControl* owner = nullptr) : NameListBox(owner, false) {}

    // Each runs Update when the value changes. An empty path is ignored.
    const std::filesystem::path& Directory() const { return directory_; }
    void SetDirectory(const std::filesystem::path& directory);
    void SetMask(const AnsiString& mask);

    // Reads the folder again and fires OnChange. A folder that cannot be read leaves the list
    // empty and then raises Exception.
    void Update();

    TNotifyEvent OnChange;

private:
    std::filesystem::path directory_;
    AnsiString mask_ = "*";
};

}  // namespace torvanel
