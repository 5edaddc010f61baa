#pragma once

#include <QMessageBox>

class QScrollArea;

namespace bearing::ui {

// A message box whose informative text scrolls where the box would not fit on its screen: a
// report of junk may give forty findings, and the box's buttons must stay within reach.
class FindingsBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // A text whose quoted names ("“校验hmin”") never break across lines: a button's name cut
    // in two is no longer the name on the button.
    static QString quotedKeptWhole(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void keepWithinScreen();

    QScrollArea* scroll_ = nullptr;
};

} // namespace bearing::ui
