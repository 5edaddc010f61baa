#include "list_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace bearing::ui {

ListCombo::ListCombo(bool editable, QWidget* parent) : QComboBox(parent) {
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!isEditable() || pickPending_) {
            pickedNow_ = true;
            emit picked(index);
        }
        pickPending_ = false;
    });
}

void ListCombo::hidePopup() {
    // activated() follows hidePopup() within the same event when an entry was clicked.
    pickPending_ = true;
    QTimer::singleShot(0, this, [this] { pickPending_ = false; });
    QComboBox::hidePopup();
}

void ListCombo::keyPressEvent(QKeyEvent* event) {
    // Stepping through the list with the arrow keys chooses, as a click does.
    const bool step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    const int before = currentIndex();
    pickPending_ = step;
    pickedNow_ = false;
    QComboBox::keyPressEvent(event);
    pickPending_ = false;
    if (step && !pickedNow_ && currentIndex() != before && currentIndex() >= 0)
        emit picked(currentIndex());
}

} // namespace bearing::ui
