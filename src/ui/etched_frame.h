#pragma once

#include <QGroupBox>

namespace bearing::ui {

// A frame with an etched border whose top runs through the middle of the caption, the caption
// breaking the line near its left end. The caption takes no room
// of its own, so the children sit where the layout places them, clear of the border.
class EtchedFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit EtchedFrame(const QString& title, QWidget* parent = nullptr);

    // The border's rectangle (its outer line), in the frame's own coordinates.
    QRect borderRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace bearing::ui
