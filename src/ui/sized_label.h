#pragma once

#include <QLabel>

namespace bearing::ui {

// A label sized to its caption on one line. The layout gives the width its caption has in
// the windows' reference face; where this face runs wider, the label is condensed to it.
class SizedLabel : public QLabel {
    Q_OBJECT

public:
    // A layout width of 0: the caption is written by the program and takes what it needs.
    SizedLabel(const QString& caption, int layoutWidth, QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    // Sizes the label to its caption; done once the label has its font.
    void fit();

private:
    int layoutWidth_;
};

} // namespace bearing::ui
