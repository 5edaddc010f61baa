#pragma once

#include <QTabBar>
#include <QWidget>

namespace bearing::ui {

// A tabbed container whose pages cover the whole container, tab strip included, so that
// widgets on a page are placed from the container's outer corner, tab strip included.
class TabbedContainer : public QWidget {
    Q_OBJECT

public:
    TabbedContainer(const QStringList& captions, int stripHeightTwips, const QFont& tabFont,
                    QWidget* parent = nullptr);

    QWidget* page(int index) const { return pages_.at(index); }
    QTabBar* tabBar() const { return bar_; }
    int currentIndex() const { return bar_->currentIndex(); }
    void setCurrentIndex(int index) { bar_->setCurrentIndex(index); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(int index);

    QTabBar* bar_;
    QList<QWidget*> pages_;
};

} // namespace bearing::ui
