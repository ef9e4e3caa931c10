// The main window: its making, and which handler serves which event. The handlers themselves are
// in the folder "window", by subject.
#include "app/Unit1.h"

#include <functional>

#include "app/Unit3.h"
#include "platform/forms/Application.h"
#include "tag/Mp3TagFile.h"

namespace torvanel {
namespace {

// In the order of the tool buttons' "ImageIndex".
constexpr const char* kToolPictures[] = {
    ":/load-settings.svg", ":/save-settings.svg", ":/load-tag.svg", ":/save-tag.svg",
    ":/extract.svg",       ":/batch.svg",         ":/album.svg",    ":/exit.svg",
};

constexpr TColor kSplitterColor = RGB(221, 221, 221);
// First sizes for Splitter1 and Splitter2, given once in the constructor.
constexpr int kFrameWidth = 520;
constexpr int kPanelHeight = 327;

}  // namespace

// Starts null. WinMain hands it to CreateForm before the message loop runs.
TForm1* Form1 = nullptr;

// Runs before WinMain, so the tag object is made before a command of the window can use it.
void Unit1::Initialize() { CreateTagFile(); }

// The tag object holds no file open, so it can be left to the end of the process.
void Unit1::Finalize() {}

TForm1::TForm1(TWinControl* owner) : TForm(owner) {
    // Makes the controls that the lines below use, so it has to come first. KReg1 and ImageList1
    // exist already, through their initialisers in the class.
    setupUi(this);

    KReg1->Firmenname = "torvanel";
    KReg1->Programmname = "BRVTUN";
    Frame21->FileListBox1->SetMask(kMp3Mask);
    for (const char* picture : kToolPictures) ImageList1->AddIcon(TIcon(picture));
    ToolBar1->SetImages(*ImageList1);
    Splitter1->BarColor = Splitter2->BarColor = kSplitterColor;
    Splitter1->SetFirstSize(kFrameWidth);
    Splitter2->SetFirstSize(kPanelHeight);

    // Comes last, so that the events bound here reach no handler while the controls are still
    // being set up.
    BindEvents();
}

// Joins each tool button to the menu item of the same command and to the handler that both run.
// BindEvents wires the commands from this list and RunUndisturbed locks them from it, so a new row
// gets both. The numbers do not run in step: ToolButton1 belongs to Button5Click.
std::vector<TForm1::Command> TForm1::Commands() const {
    return {
        {ToolButton1, LoadfromRegistry1, &TForm1::Button5Click},
        {ToolButton2, SavetoRegistry1, &TForm1::Button4Click},
        {ToolButton3, LoadDatafromMP3IDTag1, &TForm1::Button1Click},
        {ToolButton4, SaveDatatoMP3IDTag1, &TForm1::Button2Click},
        {ToolButton5, ExtractfromFilename1, &TForm1::Button3Click},
        {ToolButton6, RenameAllselectedFiles1, &TForm1::Button6Click},
        {ToolButton7, GetAlbumfromFoldername1, &TForm1::Button7Click},
        {ToolButton11, Exit1, &TForm1::Exit1Click},
    };
}

void TForm1::BindEvents() {
    for (const auto& [button, item, handler] : Commands()) {
        // bind_front fixes the form as the object and leaves the sender open, which makes a plain
        // event handler of a member function.
        button->OnClick = std::bind_front(handler, this);
        AddOnClick(item, button->OnClick);
    }
    // About has no tool button and so no row in Commands, which also keeps it out of what
    // RunUndisturbed adds to its lock.
    AddOnClick(About1, std::bind_front(&TForm1::About1Click, this));

    // Each row holds its event by reference, so the loop below assigns to the control's own event
    // and not to a copy. The const of the array does not reach through the reference.
    const struct {
        TNotifyEvent& event;
        Handler handler;
    } events[] = {
        {OnResize, &TForm1::FormResize},
        {ShellTree1->OnClick, &TForm1::ShellTree1Click},
        {CheckListBox1->OnClick, &TForm1::CheckListBox1Click},
        {CheckListBox1->OnDblClick, &TForm1::CheckListBox1DblClick},
        {Frame21->FileListBox1->OnChange, &TForm1::Frame21FileListBox1Change},
        {Frame21->Button1->OnClick, &TForm1::Frame21Button1Click},
        {Frame21->CheckBox1->OnClick, &TForm1::Frame21CheckBox1Click},
        {Frame21->CheckBox2->OnClick, &TForm1::Frame21CheckBox2Click},
        {Frame21->CheckBox3->OnClick, &TForm1::Frame21CheckBox3Click},
        {Frame21->CheckBox4->OnClick, &TForm1::Frame21CheckBox4Click},
        {Frame21->CheckBox5->OnClick, &TForm1::Frame21CheckBox5Click},
        {Frame21->CheckBox6->OnClick, &TForm1::Frame21CheckBox6Click},
        {Frame21->CheckBox7->OnClick, &TForm1::Frame21CheckBox7Click},
        {Frame21->CheckBox8->OnClick, &TForm1::Frame21CheckBox8Click},
        {Frame21->CheckBox9->OnClick, &TForm1::Frame21CheckBox9Click},
        {Frame21->CheckBox10->OnClick, &TForm1::Frame21CheckBox10Click},
        {Frame21->CheckBox11->OnClick, &TForm1::Frame21CheckBox11Click},
        {Frame21->Edit2->OnChange, &TForm1::Frame21Edit2Change},
        {Frame21->Edit3->OnChange, &TForm1::Frame21Edit3Change},
        {Frame21->Edit4->OnChange, &TForm1::Frame21Edit4Change},
        {Frame21->Edit2->OnDblClick, &TForm1::Frame21Edit2DblClick},
        {Frame21->Edit3->OnDblClick, &TForm1::Frame21Edit3DblClick},
        {Frame21->Edit6->OnDblClick, &TForm1::Frame21Edit6DblClick},
        {Frame21->Edit7->OnDblClick, &TForm1::Frame21Edit7DblClick},
        {Frame21->Edit8->OnDblClick, &TForm1::Frame21Edit8DblClick},
    };
    for (const auto& [event, handler] : events) event = std::bind_front(handler, this);
}

void TForm1::FormResize(TObject*) { ToolBar1->SetTop(1); }

// The one command that RunUndisturbed leaves out of its lock. RunMarkedFiles checks Terminated
// before each file, so a batch begins no further file after this.
void TForm1::Exit1Click(TObject*) { Application->Terminate(); }

void TForm1::About1Click(TObject*) { AboutBox->ShowModal(); }

}  // namespace torvanel
