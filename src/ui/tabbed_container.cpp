#include "tabbed_container.h"

#include "twips.h"

namespace bearing::ui {

TabbedContainer::TabbedContainer(const QStringList& captions, int stripHeightTwips,
                                 const QFont& tabFont, QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    for (const QString& caption : captions) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page") + caption);
        pages_ << page;
        bar_->addTab(caption);
    }
    bar_->setFont(tabFont);
    bar_->setExpanding(true);
    bar_->setDrawBase(false);
    bar_->setFixedHeight(px(stripHeightTwips));
    // The strip is as low as the classic container's; the style's padding would clip the
    // captions.
    bar_->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; padding: 0px 4px; }")
                            .arg(px(stripHeightTwips) - 2));
    bar_->raise();
    connect(bar_, &QTabBar::currentChanged, this, &TabbedContainer::showPage);
    showPage(bar_->currentIndex());
}

void TabbedContainer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showPage(bar_->currentIndex());
}

void TabbedContainer::showPage(int index) {
    for (int i = 0; i < pages_.size(); ++i) {
        QWidget* page = pages_.at(i);
        page->setGeometry(rect());
        page->setVisible(i == index);
    }
    bar_->setGeometry(0, 0, width(), bar_->height());
    bar_->raise();
}

} // namespace bearing::ui
