#pragma once

namespace bearing::ui {

// The exit status of a start that found no display to open its windows on.
inline constexpr int noDisplayStatus = 3;

// Held while QApplication is made. Where Qt finds no display (none set, one that does not
// answer, or a platform it does not have), it would end the program with an English text
// that speaks of reinstalling; instead the program says in one Chinese line which display
// it tried, and ends with `noDisplayStatus`. What Qt says on the way is kept back until it
// is clear that the start goes on, and then passed on as it came.
class DisplayCheck {
public:
    DisplayCheck(int argc, char** argv);
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;
};

} // namespace bearing::ui
