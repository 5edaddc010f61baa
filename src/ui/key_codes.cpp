#include "key_codes.h"

namespace bearing::ui {

std::optional<int> characterCode(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods.testFlag(Qt::ControlModifier);
    if (mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::MetaModifier))
        return std::nullopt;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return ctrl ? 127 : 8;
    default:
        break;
    }
    if (ctrl) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return key - Qt::Key_A + 1;
        return std::nullopt;
    }
    // A printable character: the text says which one (shift and the layout decide it).
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).isPrint())
        return text.at(0).unicode();
    if (text.size() == 2 && text.at(0).isHighSurrogate())
        return 63; // outside the 16-bit range: counts as an ordinary refused character
    if (key >= 0x20 && key < 0x7f && text.isEmpty() && key != Qt::Key_Delete)
        return key >= Qt::Key_A && key <= Qt::Key_Z && !mods.testFlag(Qt::ShiftModifier)
                   ? key - Qt::Key_A + 'a'
                   : key;
    return std::nullopt;
}

} // namespace bearing::ui
