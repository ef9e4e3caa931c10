/*
 * Translates Qt key events into virtual-key codes and shift states. VirtualKeyOf tries the number
 * pad's digits first, then searches kKeys from the top, and falls back to one shared code. Both
 * functions work from the event alone and keep nothing between calls.
 */
#include "platform/controls/Keys.h"

#include <QKeyEvent>

namespace torvanel {
namespace {

// `count` keys that follow each other in both numberings.
struct KeyRun {
    Qt::Key first;
    Word code;
    int count = 1;
};
// One row can stand for a run of keys: F5 is four after Key_F1, so it gets 112 + 4 = 116. Several
// Qt keys may share a code, as Return and Enter do, so a code does not lead back to one key.
constexpr KeyRun kKeys[] = {
    {Qt::Key_A, 'A', 26},          {Qt::Key_0, '0', 10},          {Qt::Key_F1, VK_F1, 24},
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},         {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Clear, VK_CLEAR},     {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},     {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},      {Qt::Key_Pause, VK_PAUSE},     {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Select, VK_SELECT},   {Qt::Key_Printer, VK_PRINT},
    {Qt::Key_Execute, VK_EXECUTE}, {Qt::Key_Print, VK_SNAPSHOT},  {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Meta, VK_LWIN},       {Qt::Key_Super_L, VK_LWIN},
    {Qt::Key_Super_R, VK_RWIN},    {Qt::Key_Menu, VK_APPS},
};

}  // namespace

Word VirtualKeyOf(const QKeyEvent& event) {
    const int key = event.key();
    // This has to come before the table, whose digit row would turn a keypad 5 into '5', which is
    // 53, instead of VK_NUMPAD0 + 5 = 101.
    if (event.modifiers().testFlag(Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<Word>(VK_NUMPAD0 + (key - Qt::Key_0));
    }
    for (const auto& [first, code, count] : kKeys) {
        if (key >= first && key < first + count) return static_cast<Word>(code + (key - first));
    }
    return VK_OEM_8;
}

TShiftState ShiftStateOf(const QKeyEvent& event) {
    TShiftState state;
    if (event.modifiers().testFlag(Qt::ShiftModifier)) state.Include(ssShift);
    if (event.modifiers().testFlag(Qt::AltModifier)) state.Include(ssAlt);
    if (event.modifiers().testFlag(Qt::ControlModifier)) state.Include(ssCtrl);
    return state;
}

}  // namespace torvanel
