// The tool with its real windows, a folder of music, and settings of its own.
#pragma once

#include <QFileSystemModel>
#include <QSignalSpy>

#include "app/Unit1.h"
#include "app/Unit3.h"
#include "platform/forms/Application.h"
#include "tests/support/Checks.h"
#include "tests/support/Files.h"
#include "tests/support/Input.h"

namespace torvanel {

class ToolFixture : public testing::Test {
protected:
    ToolFixture() {
        Unit1::Initialize();
        application.CreateForm(Form1);
        application.CreateForm(AboutBox);
        // A listing of the home folder that arrived later would drop what a test has made there.
        const QSignalSpy listed(&Folders(), &QFileSystemModel::directoryLoaded);
        EXPECT_TRUE(Eventually([&] { return listed.contains(QVariantList{QDir::homePath()}); }));
        Form1->Show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    }

    static TFrame2& Fields() { return *Form1->Frame21; }
    static TCheckListBox& List() { return *Form1->CheckListBox1; }
    static TShellTree& Tree() { return *Form1->ShellTree1; }

    static QFileSystemModel& Folders() { return dynamic_cast<QFileSystemModel&>(*Tree().model()); }
    static QModelIndex InTree(const fs::path& folder) {
        return Folders().index(QString::fromStdString(folder));
    }
    static void ClickFolder(const fs::path& folder) {
        Click(*Tree().viewport(), Reveal(Tree(), InTree(folder)));
    }

    static QPoint FileAt(int row) { return Reveal(List(), List().model()->index(row, 0)); }
    static QPoint MarkAt(int row) { return {8, FileAt(row).y()}; }
    static void ClickFile(int row) { Click(*List().viewport(), FileAt(row)); }
    static void DoubleClickFile(int row) { DoubleClick(*List().viewport(), FileAt(row)); }

    // One character a file: 'x' when it is marked, else '-'.
    static std::string Marks() {
        std::string marks;
        for (int i = 0; i < List().Count(); ++i) marks += List().Checked(i) ? 'x' : '-';
        return marks;
    }

    // Title, artist, album, track, year, genre and comment, with "|" between them.
    static AnsiString Shown() {
        const TFrame2& f = Fields();
        return f.Title().Text() + "|" + f.Artist().Text() + "|" + f.Album().Text() + "|" +
               f.Track().Text() + "|" + f.Year().Text() + "|" + f.Genre().Text() + "|" +
               f.Comment().Text();
    }

    Boxes boxes;
    TempHome home;
    TApplication application;
};

}  // namespace torvanel
