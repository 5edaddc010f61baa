#pragma once

#include <QKeyEvent>

#include <optional>

namespace bearing::ui {

// The character code that a keystroke types, the code the numeric entry filter judges:
// printable characters give their code, Ctrl+letter 1–26, Enter 13, Escape 27, Backspace 8
// and Ctrl+Backspace 127. Keys that type nothing (arrows, Home, End, Delete, function keys,
// Alt combinations) give none. Derived from the key and its modifiers, since the event's
// text differs between platforms for control keys.
std::optional<int> characterCode(const QKeyEvent& event);

} // namespace bearing::ui
