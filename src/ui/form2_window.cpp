#include "form2_window.h"

#include "announcements.h"
#include "chart_viewer.h"
#include "design_studies_window.h"
#include "field_binding.h"
#include "layout_units.h"
#include "reading_checks.h"
#include "reading_marks.h"
#include "report_labels.h"
#include "tabbed_container.h"
#include "widget_table.h"

#include <QPushButton>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

using enum Look;
constexpr auto regular = FontRole::Default;

// The six small fields of an interpolation panel are all 735 × 315 twips.
constexpr int cellWidth = 735;
constexpr int cellHeight = 315;

} // namespace

Form2Window::Form2Window(Design& design, QWidget* parent)
    : DesignWindow(QStringLiteral("Form2"), parent), design_(design) {
    buildLayout(design.form2);
    addClearanceButton();
    binding_ = new FieldBinding(design.form2, this);
    announceFields();
    announceVerdicts(this, design.form2, {Form2Id::Label10, Form2Id::Label15});
    markReadings(this, design, checks::form2Readings);
    markPicturesFor(design);
    setFocusOrder();
}

// In the free space of section 七, left of "计算": a button that takes no focus, so that the
// window's focus order stays as it is; Alt+J presses it from anywhere in the window.
void Form2Window::addClearanceButton() {
    auto* button = new QPushButton(u"相对间隙选择图(&J)"_s, child(this, Form2Caption::Frame3));
    button->setObjectName(u"clearanceChartButton"_s);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(twipRect(240, 2040, 1800, 350));
    button->setToolTip(u"按相对间隙ψ作出 hmin 与 t1 的曲线，显示两项校验均满足的ψ范围（Alt+J）"_s);
    button->setAccessibleDescription(button->toolTip());
    connect(button, &QPushButton::clicked, this, [this] {
        DesignStudiesWindow* window = studiesWindow();
        window->show();
        window->raise();
        window->activateWindow();
    });
}

DesignStudiesWindow* Form2Window::studiesWindow() {
    if (!clearanceWindow_)
        clearanceWindow_ = new DesignStudiesWindow(design_, this);
    return clearanceWindow_;
}

void Form2Window::hideEvent(QHideEvent* event) {
    // It belongs to this window: it goes with it.
    if (clearanceWindow_)
        clearanceWindow_->hide();
    DesignWindow::hideEvent(event);
}

QWidget* Form2Window::widgetFor(Form2Id id) const {
    return binding_->widgetFor(Form2Fields::index(id));
}

void Form2Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        widgetFor(Form2Id::Command1)->setFocus();
    }
}

// One widget a line, in the order of the window from top left to bottom right.
// clang-format off
void Form2Window::buildLayout(const Form2Fields& sheet) {
    using enum Form2Id;
    using enum Form2Caption;
    buildWidgets(this, sheet, {
        {Frame1, "续五 承载能力计算", 120, 240, 6615, 2895, bold9, Frame},
        {Frame2, "六 热平衡计算", 120, 3240, 6615, 2055, bold9, Frame},
        {Frame3, "七 摩擦功耗计算", 120, 5400, 6615, 2595, bold9, Frame},
    });
    buildWidgets(child(this, Frame1), sheet, {
        {Command1, "计算CF", 240, 360, 1115, 350},
        {Textcf, "", 1620, 360, 855, 350},
        {Label1, "根据CF值和B/d值,180℃轴承查表五确定ε", 2580, 300, 2235, 435, regular, Wrapped},
        {Textybsl, "", 4920, 360, 850, 350},
        {Label2, "hmin值为", 300, 960, 840, 210},
        {Texthmin, "", 1620, 840, 850, 350},
        {Label11, "μm", 2520, 960, 315, 210},
        {Label8, "S值为", 3840, 960, 525, 210},
        {Texts, "", 4380, 840, 850, 350},
        {Label9, "(S≥2)", 5220, 960, 630, 210},
        {Label3, "确定Rz1值", 300, 1500, 945, 210},
        {Textrz1, "", 1320, 1380, 850, 350},
        {Label5, "(Rz1≤2.5μm,经磨削3.2～0.4μm    抛光0.8～0.05μm)", 2280, 1320, 3420, 450, regular, Wrapped},
        {Label4, "确定Rz2值", 300, 2040, 945, 210},
        {Textrz2, "", 1320, 1920, 850, 350},
        {Label6, "(Rz2≤5.0μm,经拉削或铰削10～1.6μm    刮孔10～3.2μm,精镗6.3～0.8μm)", 2220, 1860, 3915, 450, regular, Wrapped},
        {Command2, "校验hmin", 240, 2400, 1115, 350},
        {Label10, "", 1380, 2460, 0, 210},
    });
    buildWidgets(child(this, Frame2), sheet, {
        {Label7, "由表六确定轴承摩擦特性系数Cμ", 360, 360, 3045, 210},
        {Textmctx, "", 3900, 240, 850, 350},
        {Label12, "由表七确定轴承流量系数Cq", 360, 780, 2520, 210},
        {Textcq, "", 3900, 660, 850, 350},
        {Label13, "润滑油温升△t为", 420, 1200, 1575, 210},
        {Textdt, "", 2100, 1080, 850, 350},
        {Label14, "℃ 进油温度t1为", 3060, 1200, 1575, 210},
        {Textt1, "", 4680, 1080, 850, 350},
        {Label25, "℃", 5580, 1200, 210, 210},
        {Command3, "验算t1", 300, 1560, 1115, 350},
        {Label15, "", 1500, 1620, 0, 210},
    });
    buildWidgets(child(this, Frame3), sheet, {
        {Label16, "摩擦因数μ为", 360, 480, 1260, 210},
        {Textmc, "", 2160, 360, 850, 350},
        {Label17, "摩擦功耗Pμ为", 3660, 480, 1365, 210},
        {Textgh, "", 5340, 360, 850, 350},
        {Label18, "kW", 6240, 480, 210, 210},
        {Label19, "轴承流量qv为", 420, 1020, 1260, 210},
        {Textqv, "", 1920, 900, 1155, 350},
        {Label20, "m3/s 轴承直径间隙△为", 3120, 1020, 2205, 210},
        {Textzjjx, "", 5340, 900, 850, 350},
        {Label21, "mm", 6240, 1020, 210, 210},
        {Label22, "制造保证间隙范围为  △min", 480, 1500, 2625, 210},
        {Textmin, "", 3240, 1380, 850, 350},
        {Label23, "mm～△max", 4260, 1500, 945, 210},
        {Textmax, "", 5340, 1380, 850, 350},
        {Label24, "mm", 6240, 1500, 210, 210},
        {Command4, "计算", 4740, 2040, 1115, 350},
    });

    // A picture on each page, named by its chart.
    const QList<charts::ViewerSpec> pictures{charts::loadCoefficientViewer(),
                                             charts::frictionCoefficientViewer(),
                                             charts::flowCoefficientViewer()};
    QStringList captions;
    for (const charts::ViewerSpec& spec : pictures)
        captions << charts::captionOf(spec.chart);
    tabs_ = new TabbedContainer(captions, 295, fontFor(FontRole::TabBold), this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setGeometry(twipRect(6840, 120, 4755, 7395));

    for (qsizetype i = 0; i < pictures.size(); ++i)
        viewers_ << charts::addViewer(tabs_->page(int(i)), pictures.at(i));

    QWidget* epsPage = tabs_->page(0);
    buildWidgets(epsPage, sheet, {
        {Frame9, "如表中没有使用插值法", 120, 5460, 4515, 1395, small9, Frame},
        {Label26, "", 360, 7020, 0, 180, bold9},
    });
    buildWidgets(child(epsPage, Frame9), sheet, {
        {Label32, "已知CF值", 840, 300, 0, 180, bold9},
        {Textccf, "", 1800, 240, cellWidth, cellHeight},
        {Label33, "所求的ε为", 2580, 360, 0, 180, bold9},
        {Texty, "", 3600, 240, cellWidth, cellHeight},
        {Label30, "CF介于下限", 780, 720, 0, 180, bold9},
        {Textccf1, "", 1800, 600, cellWidth, cellHeight},
        {Label29, "和上限", 2760, 720, 0, 180, bold9},
        {Textccf2, "", 3600, 600, cellWidth, cellHeight},
        {Label28, "对应的ε介于下限", 240, 1080, 0, 180, bold9},
        {Texty1, "", 1800, 960, cellWidth, cellHeight},
        {Label31, "和上限", 2760, 1080, 0, 180, bold9},
        {Texty2, "", 3600, 960, cellWidth, cellHeight},
    });

    QWidget* frictionPage = tabs_->page(1);
    buildWidgets(frictionPage, sheet, {
        {Frame8, "如表中没有使用插值法", 120, 5100, 4515, 1515, small9, Frame},
        {Label48, "", 360, 6780, 0, 180, bold9},
    });
    buildWidgets(child(frictionPage, Frame8), sheet, {
        {Label35, "已知ε值", 960, 360, 0, 180, bold9},
        {Textyy, "", 1800, 300, cellWidth, cellHeight},
        {Label34, "所求Cμ为", 2580, 420, 0, 180, bold9},
        {Textccff, "", 3480, 300, cellWidth, cellHeight},
        {Label37, "ε介于下限", 780, 780, 0, 180, bold9},
        {Textyy1, "", 1800, 660, cellWidth, cellHeight},
        {Label38, "和上限", 2760, 780, 0, 180, bold9},
        {Textyy2, "", 3480, 660, cellWidth, cellHeight},
        {Label39, "对应的Cμ介于下限", 120, 1140, 0, 180, bold9},
        {Textccff1, "", 1800, 1020, cellWidth, cellHeight},
        {Label36, "和上限", 2760, 1140, 0, 180, bold9},
        {Textccff2, "", 3480, 1020, cellWidth, cellHeight},
    });

    QWidget* flowPage = tabs_->page(2);
    buildWidgets(flowPage, sheet, {
        {Frame7, "如表中没有使用插值法", 120, 5160, 4515, 1455, small9, Frame},
        {Label49, "", 300, 6780, 0, 180, bold9},
    });
    buildWidgets(child(flowPage, Frame7), sheet, {
        {Label46, "已知ε值", 840, 420, 0, 180, bold9},
        {Textyyy, "", 1680, 300, cellWidth, cellHeight},
        {Label47, "所求Cq为", 2520, 420, 0, 180, bold9},
        {Textccq, "", 3360, 300, cellWidth, cellHeight},
        {Label44, "ε介于下限", 660, 780, 0, 180, bold9},
        {Textyyy1, "", 1680, 660, cellWidth, cellHeight},
        {Label43, "和上限", 2640, 780, 0, 180, bold9},
        {Textyyy2, "", 3360, 660, cellWidth, cellHeight},
        {Label42, "对应的Cq介于下限", 120, 1140, 0, 180, bold9},
        {Textccq1, "", 1680, 1020, cellWidth, cellHeight},
        {Label45, "和上限", 2640, 1140, 0, 180, bold9},
        {Textccq2, "", 3360, 1020, cellWidth, cellHeight},
    });

    buildWidgets(this, sheet, {
        {Command5, "保存主要参数", 6960, 7620, 1455, 350, bold9},
        {Command7, "上一步", 8640, 7620, 975, 350, bold9},
        {Command6, "结束", 10380, 7620, 975, 350, bold9},
    });
}

// Who announces each field to a screen reader: its label (in a look-up panel after the caption
// of its row), then its unit or hint. A result without a label of its own is named as the
// report names it.
void Form2Window::announceFields() {
    using enum Form2Id;
    using enum Form2Caption;
    announce(this, {
        {Textcf, {}, {}, report::reportLabelOf(Textcf).before},
        {Textybsl, Label1},
        {Texthmin, Label2, {}, {}, Label11},
        {Texts, Label8, {}, {}, Label9},
        {Textrz1, Label3, {}, {}, Label5},
        {Textrz2, Label4, {}, {}, Label6},
        {Textmctx, Label7},
        {Textcq, Label12},
        {Textdt, Label13, {}, {}, {}, report::reportLabelOf(Textdt).unit},
        {Textt1, Label14, {}, report::reportLabelOf(Textt1).before, Label25},
        {Textmc, Label16},
        {Textgh, Label17, {}, {}, Label18},
        {Textqv, Label19, {}, {}, {}, report::reportLabelOf(Textqv).unit},
        {Textzjjx, Label20, {}, report::reportLabelOf(Textzjjx).before, Label21},
        {Textmin, Label22, {}, {}, {}, report::reportLabelOf(Textmin).unit},
        {Textmax, Label23, {}, u"制造保证间隙范围为  △max"_s, Label24},
        {Textccf, Label32},
        {Texty, Label33},
        {Textccf1, Label30},
        {Textccf2, Label29, Label30},
        {Texty1, Label28},
        {Texty2, Label31, Label28},
        {Textyy, Label35},
        {Textccff, Label34},
        {Textyy1, Label37},
        {Textyy2, Label38, Label37},
        {Textccff1, Label39},
        {Textccff2, Label36, Label39},
        {Textyyy, Label46},
        {Textccq, Label47},
        {Textyyy1, Label44},
        {Textyyy2, Label43, Label44},
        {Textccq1, Label42},
        {Textccq2, Label45, Label42},
    });
}

// clang-format on

void Form2Window::setFocusOrder() {
    using enum Form2Id;
    QList<QWidget*> order;
    for (Form2Id id :
         {Command1, Textcf, Textybsl, Texts, Texthmin, Textrz1, Textrz2, Command2, Textmctx, Textcq,
          Textdt, Textt1, Command3, Textmc, Textgh, Command4, Command5, Textqv, Textzjjx})
        order << widgetFor(id);
    order << tabs_->tabBar();
    for (Form2Id id : {Textmin, Textmax})
        order << widgetFor(id);
    for (const charts::Viewer& viewer : std::as_const(viewers_))
        order << viewer.horizontalBar;
    for (Form2Id id : {Textccq,  Textyyy,  Textyyy1,  Textyyy2,  Textccq1, Textccq2, Textyy,
                       Textyy1,  Textyy2,  Textccff1, Textccff2, Textccff, Texty,    Textccf,
                       Textccf1, Textccf2, Texty1,    Texty2,    Command6, Command7})
        order << widgetFor(id);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

} // namespace bearing::ui
