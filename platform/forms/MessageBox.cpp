#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/core/Unicode.h"

namespace torvanel {
namespace {

QMessageBox::Icon IconOf(unsigned flags) {
    constexpr unsigned kIconBits = 0xF0;
    switch (flags & kIconBits) {
        case MB_ICONERROR: return QMessageBox::Critical;
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONWARNING: return QMessageBox::Warning;
        default: return QMessageBox::NoIcon;
    }
}

TAnswer ShowBox(const DisplayText& text, const DisplayText& caption, unsigned flags) {
    const bool asks = (flags & MB_YESNO) != 0;
    QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text),
                    asks ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    // Messages quote what the user typed, which Qt would otherwise try to read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(asks ? QMessageBox::Yes : QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, (flags & MB_SYSTEMMODAL) != 0);

    const int pressed = box.exec();
    if (!asks) return IDOK;
    return pressed == QMessageBox::Yes ? IDYES : IDNO;
}

}  // namespace

decltype(MessageBoxA) MessageBoxA(ShowBox);

}  // namespace torvanel
