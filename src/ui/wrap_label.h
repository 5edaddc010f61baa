#pragma once

#include <QLabel>

namespace bearing::ui {

// A label that keeps its box and breaks its text into lines inside it, at the line pitch
// of the layout's face (one line per 210 twips at 10.5 pt), so two lines fit the boxes
// that the layout gives them even where our face's own line spacing is taller.
class WrapLabel : public QLabel {
    Q_OBJECT

public:
    explicit WrapLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bearing::ui
