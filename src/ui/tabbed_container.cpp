#include "tabbed_container.h"

#include "focus_marked_tab_bar.h"
#include "layout_units.h"

#include <QShortcut>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace bearing::ui {

TabbedContainer::TabbedContainer(const QStringList& captions, int stripHeightTwips,
                                 const QFont& tabFont, QWidget* parent)
    : QWidget(parent), bar_(new FocusMarkedTabBar(this)) {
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
    // A click on a tab takes the focus, so that the field the user leaves for a table is
    // left (its focus-out reaction runs) as with any other click.
    bar_->setFocusPolicy(Qt::StrongFocus);
    bar_->setFixedHeight(px(stripHeightTwips));
    // The strip is only 295 twips high; the style's padding would clip the captions.
    bar_->setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; padding: 0px 4px; }")
                            .arg(px(stripHeightTwips) - 2));
    bar_->raise();
    connect(bar_, &QTabBar::currentChanged, this, &TabbedContainer::showPage);
    // Ctrl+Tab and Ctrl+Shift+Tab turn the pages from anywhere in the window, as in a tab
    // widget; the arrow keys do once the tab strip has the focus.
    const auto turn = [this](int by) {
        setCurrentIndex((currentIndex() + by + bar_->count()) % bar_->count());
    };
    new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this, this, [turn] { turn(1); });
    for (const QKeySequence& back : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)})
        new QShortcut(back, this, this, [turn] { turn(-1); });
    showPage(bar_->currentIndex());
}

void TabbedContainer::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    showPage(bar_->currentIndex());
}

void TabbedContainer::paintEvent(QPaintEvent*) {
    // The container's own face below the strip, framed like a tab widget's pane.
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = rect().adjusted(0, bar_->height() - 1, 0, 0);
    option.tabBarSize = bar_->size();
    option.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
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
