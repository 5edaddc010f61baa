#pragma once

#include <QComboBox>

namespace bearing::ui {

// A drop-down list that tells a pick from its list apart from typing: an editable list
// also "activates" on Enter or when the focus leaves a typed text that matches an entry,
// and a typed text is no choice.
class ListCombo : public QComboBox {
    Q_OBJECT

public:
    ListCombo(bool editable, QWidget* parent = nullptr);

signals:
    void picked(int index);

protected:
    void hidePopup() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pickPending_ = false;
    bool pickedNow_ = false;
};

} // namespace bearing::ui
