/*
 * Shows file names as text while keeping their exact bytes underneath. A new folder or mask goes
 * through TFileListBox::Update to ListFiles, which filters and sorts, and then through SetItems
 * into the model, whose reset drops the selection and the marks. TCheckListBox uses the same model
 * with marks switched on, and sorts out double clicks on a name from those on a mark.
 */
#include "platform/controls/FileLists.h"

#include <algorithm>

#include <QAbstractListModel>
#include <QRegularExpression>

#include "platform/core/DisplayText.h"
#include "platform/core/Exception.h"
#include "platform/core/Strings.h"
#include "platform/core/Unicode.h"

namespace torvanel {
namespace {

namespace fs = std::filesystem;

QString Shown(const fs::path& name) { return FromUtf8OrWindows1252(name.native()); }

// The mask is matched against the text that shows, not the bytes, so "*.TXT" takes "notes.txt". A
// folder that fails to open or breaks off halfway gives no names at all, with the reason in error.
FileNames ListFiles(const fs::path& folder, const AnsiString& mask, std::error_code& error) {
    const auto pattern = QRegularExpression::fromWildcard(ToQString(mask), Qt::CaseInsensitive);
    std::vector<std::pair<QString, std::string>> byFoldedName;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const fs::path name = entry->path().filename();
        const QString shown = Shown(name);
        std::error_code brokenLink;
        // This follows links, so one to a regular file counts and one whose target is gone does
        // not. Its error is kept apart, because error speaks for the whole folder.
        if (pattern.match(shown).hasMatch() && entry->is_regular_file(brokenLink)) {
            byFoldedName.emplace_back(shown.toCaseFolded(), name.native());
        }
    }
    if (error) return {};

    // Pairs compare by folded text, then by bytes: "a.txt" comes before "B.txt", and "A.txt"
    // before "a.txt", in whatever order the folder lists them.
    std::ranges::sort(byFoldedName);
    FileNames names;
    names.reserve(byFoldedName.size());
    for (auto& [folded, name] : byFoldedName) names.emplace_back(std::move(name));
    return names;
}

}  // namespace

class NameListBox::Model : public QAbstractListModel {
public:
    Model(QObject* owner, bool withMarks) : QAbstractListModel(owner), withMarks_(withMarks) {}

    const FileNames& Names() const { return names_; }
    void SetNames(FileNames names) {
        beginResetModel();
        names_ = std::move(names);
        // Marks belong to names by position, so both must change inside the same reset.
        marks_.assign(names_.size(), false);
        endResetModel();
    }

    bool Marked(int row) const { return marks_[row]; }
    void SetMarked(int row, bool marked) {
        marks_[row] = marked;
        Q_EMIT dataChanged(index(row), index(row), {Qt::CheckStateRole});
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(names_.size());
    }

    Qt::ItemFlags flags(const QModelIndex& item) const override {
        return QAbstractListModel::flags(item).setFlag(Qt::ItemIsUserCheckable, withMarks_);
    }

    QVariant data(const QModelIndex& item, int role) const override {
        if (!item.isValid()) return {};
        // A line break in a file name would make its row taller than the rest. Only the shown copy
        // changes.
        if (role == Qt::DisplayRole) return Shown(names_[item.row()]).replace('\n', ' ');
        if (role == Qt::CheckStateRole && withMarks_) {
            return Marked(item.row()) ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    }

    bool setData(const QModelIndex& item, const QVariant& value, int role) override {
        if (role != Qt::CheckStateRole) return false;
        SetMarked(item.row(), value.toInt() == Qt::Checked);
        return true;
    }

private:
    bool withMarks_;
    FileNames names_;
    std::vector<bool> marks_;
};

NameListBox::NameListBox(TWinControl* owner, bool withMarks)
    : ChoiceView(owner), model_(new Model(this, withMarks)) {
    setModel(model_);
    setUniformItemSizes(true);
    // Names in one folder tend to differ at both ends, so a long one gives way in the middle.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideMiddle);
    // Each start(0) begins the wait again, so a loop over 5000 items that handles no messages
    // scrolls once, afterwards, to whatever is selected by then.
    scrollSoon_.setSingleShot(true);
    scrollSoon_.callOnTimeout(this, [this] { scrollTo(Selected()); });
}

const FileNames& NameListBox::Items() const { return model_->Names(); }

const fs::path& NameListBox::Item(int index) const {
    CheckIndex(index, Count());
    return Items()[index];
}

void NameListBox::SetItemIndex(int index) {
    // Scroll later and once, not for each of the thousands of items that a loop may pass over.
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(model_->index(index), QItemSelectionModel::ClearAndSelect);
    setAutoScroll(true);
    scrollSoon_.start(0);
}

void NameListBox::SetItems(FileNames names) { model_->SetNames(std::move(names)); }

bool TCheckListBox::Checked(int index) const {
    CheckIndex(index, Count());
    return model_->Marked(index);
}

void TCheckListBox::SetChecked(int index, bool checked) {
    CheckIndex(index, Count());
    model_->SetMarked(index, checked);
}

void TCheckListBox::mousePressEvent(QMouseEvent* event) {
    // A persistent index follows its item when rows move, and turns invalid when the list is
    // filled again.
    pressed_ = indexAt(event->pos());
    NameListBox::mousePressEvent(event);
}

void TCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex item = indexAt(event->pos());
    // The list may have scrolled or changed since the first click.
    const bool onOneItem = item.isValid() && item == pressed_;
    // Two quick clicks on a mark are two changes of that mark and nothing more.
    const bool onMark = edit(item, NoEditTriggers, event);
    // This overwrites pressed_, so the comparison above has to come first. It also selects the
    // item before OnDblClick fires.
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && onOneItem && !onMark) Fire(OnDblClick, this);
}

void TFileListBox::SetDirectory(const fs::path& directory) {
    // A folder that could not be read still becomes directory_, so setting it again does nothing.
    // Calling Update tries it again.
    if (directory.empty() || directory == directory_) return;
    directory_ = directory;
    Update();
}

void TFileListBox::SetMask(const AnsiString& mask) {
    if (mask == mask_) return;
    mask_ = mask;
    Update();
}

void TFileListBox::Update() {
    std::error_code error;
    SetItems(directory_.empty() ? FileNames() : ListFiles(directory_, mask_, error));
    // The list is already empty when reading has failed, so handlers run before the exception and
    // never see the old folder's names.
    Fire(OnChange, this);
    if (error) {
        throw Exception("Cannot read the folder " + DisplayText::OfPath(directory_) + "\n" +
                        DisplayText::OfBytes(error.message()));
    }
}

}  // namespace torvanel
