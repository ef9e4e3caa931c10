#include "platform/controls/ShellTree.h"

#include <QAbstractFileIconProvider>
#include <QFileSystemModel>
#include <QScrollBar>

namespace torvanel {
namespace {

// Qt's own provider would load the desktop's whole table of file types to learn that each of these
// is a folder.
class NoFileTypes : public QAbstractFileIconProvider {
public:
    QIcon icon(const QFileInfo&) const override { return {}; }
    // Not empty: the model takes a new folder without a type for one that it already shows.
    QString type(const QFileInfo&) const override { return "Folder"; }
};

class FolderModel : public QFileSystemModel {
public:
    explicit FolderModel(QWidget* view)
        : QFileSystemModel(view),
          folderIcon_(view->style()->standardIcon(QStyle::SP_DirIcon)),
          linkIcon_(view->style()->standardIcon(QStyle::SP_DirLinkIcon)) {
        // Static, because the model's reading thread uses it until the base class is gone.
        static NoFileTypes noFileTypes;
        setIconProvider(&noFileTypes);
        setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
        setRootPath(QDir::rootPath());
    }

    int columnCount(const QModelIndex&) const override { return 1; }

    QVariant data(const QModelIndex& folder, int role) const override {
        if (role != Qt::DecorationRole) return QFileSystemModel::data(folder, role);
        return fileInfo(folder).isSymLink() ? linkIcon_ : folderIcon_;
    }

private:
    QIcon folderIcon_;
    QIcon linkIcon_;
};

}  // namespace

TShellTree::TShellTree(TWinControl* owner) : ChoiceView(owner), folders_(new FolderModel(this)) {
    setModel(folders_);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    OpenOnHome();
}

std::filesystem::path TShellTree::GetPath() const {
    return QFile::encodeName(folders_->filePath(Selected())).toStdString();
}

void TShellTree::resizeEvent(QResizeEvent* event) {
    ChoiceView::resizeEvent(event);
    KeepHomeInView();
}

// Qt would select a neighbour of a folder that disappears, which nobody chose.
void TShellTree::rowsAboutToBeRemoved(const QModelIndex& parent, int first, int last) {
    const QModelIndex before = Selected();
    ChoiceView::rowsAboutToBeRemoved(parent, first, last);
    if (Selected() != before) clearSelection();
}

void TShellTree::OpenOnHome() {
    home_ = folders_->index(QDir::homePath());
    for (QModelIndex folder = home_; folder.isValid(); folder = folder.parent()) {
        expand(folder);
        folders_->fetchMore(folder);
    }
    // Not a selection, only the place from which the arrow keys start.
    selectionModel()->setCurrentIndex(home_, QItemSelectionModel::NoUpdate);

    // The folders around it arrive and are sorted bit by bit, each time pushing it elsewhere.
    connect(folders_, &QFileSystemModel::layoutChanged, this, &TShellTree::KeepHomeInView);
    const auto letGo = [this] { home_ = QModelIndex(); };
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, letGo);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, letGo);
    connect(this, &QTreeView::expanded, this, letGo);
    connect(this, &QTreeView::collapsed, this, letGo);
}

void TShellTree::KeepHomeInView() {
    if (home_.isValid()) scrollTo(home_, PositionAtTop);
}

}  // namespace torvanel
