#pragma once

#include <QWidget>

namespace bearing::ui {

// Table 1, the recommended width ratios, drawn as a grid of rules with each text on its
// own text line between them.
class WidthRatioTable : public QWidget {
    Q_OBJECT

public:
    explicit WidthRatioTable(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bearing::ui
