#include "form2_window.h"

#include "chart_viewer.h"
#include "layout_units.h"
#include "sheet_binding.h"
#include "tabbed_container.h"
#include "widget_table.h"

namespace bearing::ui {

namespace {

using enum WidgetKind;
constexpr auto bold9 = FontRole::SmallBold;
constexpr auto small9 = FontRole::Small;

// The six small fields of an interpolation panel are all 735 × 315 twips.
constexpr int cellWidth = 735;
constexpr int cellHeight = 315;

} // namespace

Form2Window::Form2Window(Design& design, QWidget* parent)
    : DesignWindow(QStringLiteral("Form2"), parent) {
    buildLayout();
    using enum Form2Id;
    QSet<int> numeric;
    for (Form2Id id :
         {Textrz1, Textrz2, Texts, Textmctx, Textccf, Textccf1, Textccf2, Texty1, Texty2, Textyy,
          Textyy1, Textyy2, Textccff2, Textyyy, Textyyy1, Textyyy2, Textccq1, Textccq2})
        numeric.insert(Form2Sheet::index(id));
    binding_ = new SheetBinding(
        design.form2, this, [](int id) { return nameOf(static_cast<Form2Id>(id)); }, numeric);
    setFocusOrder();
}

QWidget* Form2Window::widgetFor(Form2Id id) const {
    return binding_->widgetFor(Form2Sheet::index(id));
}

void Form2Window::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownBefore_) {
        shownBefore_ = true;
        widgetFor(Form2Id::Command1)->setFocus();
    }
}

// The layout tables stay one widget a line, as the layouts list them.
// clang-format off
void Form2Window::buildLayout() {
    buildWidgets(this, {
        {"Frame1", Frame, "续五 承载能力计算", 120, 240, 6615, 2895, bold9},
        {"Frame2", Frame, "六 热平衡计算", 120, 3240, 6615, 2055, bold9},
        {"Frame3", Frame, "七 摩擦功耗计算", 120, 5400, 6615, 2595, bold9},
    });
    buildWidgets(child(this, "Frame1"), {
        {"Command1", Button, "计算CF", 240, 360, 1115, 350},
        {"Textcf", Entry, "", 1620, 360, 855, 350},
        {"Label1", WrapLabel, "根据CF值和B/d值,180℃轴承查表五确定ε", 2580, 300, 2235, 435},
        {"Textybsl", Entry, "", 4920, 360, 850, 350},
        {"Label2", Label, "hmin值为", 300, 960, 840, 210},
        {"Texthmin", Entry, "", 1620, 840, 850, 350},
        {"Label11", Label, "μm", 2520, 960, 315, 210},
        {"Label8", Label, "S值为", 3840, 960, 525, 210},
        {"Texts", Entry, "", 4380, 840, 850, 350},
        {"Label9", Label, "(S≥2)", 5220, 960, 630, 210},
        {"Label3", Label, "确定Rz1值", 300, 1500, 945, 210},
        {"Textrz1", Entry, "", 1320, 1380, 850, 350},
        {"Label5", WrapLabel, "(Rz1≤2.5μm,经磨削3.2～0.4μm    抛光0.8～0.05μm)", 2280, 1320, 3420, 450},
        {"Label4", Label, "确定Rz2值", 300, 2040, 945, 210},
        {"Textrz2", Entry, "", 1320, 1920, 850, 350},
        {"Label6", WrapLabel, "(Rz2≤5.0μm,经拉削或铰削10～1.6μm    刮孔10～3.2μm,精镗6.3～0.8μm)", 2220, 1860, 3915, 450},
        {"Command2", Button, "校验hmin", 240, 2400, 1115, 350},
        {"Label10", Label, "", 1380, 2460, 0, 210},
    });
    buildWidgets(child(this, "Frame2"), {
        {"Label7", Label, "由表六确定轴承摩擦特性系数Cμ", 360, 360, 3045, 210},
        {"Textmctx", Entry, "", 3900, 240, 850, 350},
        {"Label12", Label, "由表七确定轴承流量系数Cq", 360, 780, 2520, 210},
        {"Textcq", Entry, "", 3900, 660, 850, 350},
        {"Label13", Label, "润滑油温升△t为", 420, 1200, 1575, 210},
        {"Textdt", Entry, "", 2100, 1080, 850, 350},
        {"Label14", Label, "℃ 进油温度t1为", 3060, 1200, 1575, 210},
        {"Textt1", Entry, "", 4680, 1080, 850, 350},
        {"Label25", Label, "℃", 5580, 1200, 210, 210},
        {"Command3", Button, "验算t1", 300, 1560, 1115, 350},
        {"Label15", Label, "", 1500, 1620, 0, 210},
    });
    buildWidgets(child(this, "Frame3"), {
        {"Label16", Label, "摩擦因数μ为", 360, 480, 1260, 210},
        {"Textmc", Entry, "", 2160, 360, 850, 350},
        {"Label17", Label, "摩擦功耗Pμ为", 3660, 480, 1365, 210},
        {"Textgh", Entry, "", 5340, 360, 850, 350},
        {"Label18", Label, "kW", 6240, 480, 210, 210},
        {"Label19", Label, "轴承流量qv为", 420, 1020, 1260, 210},
        {"Textqv", Entry, "", 1920, 900, 1155, 350},
        {"Label20", Label, "m3/s 轴承直径间隙△为", 3120, 1020, 2205, 210},
        {"Textzjjx", Entry, "", 5340, 900, 850, 350},
        {"Label21", Label, "mm", 6240, 1020, 210, 210},
        {"Label22", Label, "制造保证间隙范围为  △min", 480, 1500, 2625, 210},
        {"Textmin", Entry, "", 3240, 1380, 850, 350},
        {"Label23", Label, "mm～△max", 4260, 1500, 945, 210},
        {"Textmax", Entry, "", 5340, 1380, 850, 350},
        {"Label24", Label, "mm", 6240, 1500, 210, 210},
        {"Command4", Button, "计算", 4740, 2040, 1115, 350},
    });

    tabs_ = new TabbedContainer({QStringLiteral("表五"), QStringLiteral("表六"),
                                 QStringLiteral("表七")},
                                295, fontFor(FontRole::TabBold), this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setGeometry(twipRect(6840, 120, 4755, 7395));

    for (const auto& [page, spec] : {std::pair{0, charts::loadCoefficientViewer()},
                                     std::pair{1, charts::frictionCoefficientViewer()},
                                     std::pair{2, charts::flowCoefficientViewer()}})
        charts::addViewer(tabs_->page(page), spec);

    QWidget* epsPage = tabs_->page(0);
    buildWidgets(epsPage, {
        {"Frame9", Frame, "如表中没有使用插值法", 120, 5460, 4515, 1395, small9},
        {"Label26", Label, "", 360, 7020, 0, 180, bold9},
    });
    buildWidgets(child(epsPage, "Frame9"), {
        {"Label32", Label, "已知CF值", 840, 300, 0, 180, bold9},
        {"Textccf", Entry, "", 1800, 240, cellWidth, cellHeight},
        {"Label33", Label, "所求的ε为", 2580, 360, 0, 180, bold9},
        {"Texty", Entry, "", 3600, 240, cellWidth, cellHeight},
        {"Label30", Label, "CF介于下限", 780, 720, 0, 180, bold9},
        {"Textccf1", Entry, "", 1800, 600, cellWidth, cellHeight},
        {"Label29", Label, "和上限", 2760, 720, 0, 180, bold9},
        {"Textccf2", Entry, "", 3600, 600, cellWidth, cellHeight},
        {"Label28", Label, "对应的ε介于下限", 240, 1080, 0, 180, bold9},
        {"Texty1", Entry, "", 1800, 960, cellWidth, cellHeight},
        {"Label31", Label, "和上限", 2760, 1080, 0, 180, bold9},
        {"Texty2", Entry, "", 3600, 960, cellWidth, cellHeight},
    });

    QWidget* frictionPage = tabs_->page(1);
    buildWidgets(frictionPage, {
        {"Frame8", Frame, "如表中没有使用插值法", 120, 5100, 4515, 1515, small9},
        {"Label48", Label, "", 360, 6780, 0, 180, bold9},
    });
    buildWidgets(child(frictionPage, "Frame8"), {
        {"Label35", Label, "已知ε值", 960, 360, 0, 180, bold9},
        {"Textyy", Entry, "", 1800, 300, cellWidth, cellHeight},
        {"Label34", Label, "所求Cμ为", 2580, 420, 0, 180, bold9},
        {"Textccff", Entry, "", 3480, 300, cellWidth, cellHeight},
        {"Label37", Label, "ε介于下限", 780, 780, 0, 180, bold9},
        {"Textyy1", Entry, "", 1800, 660, cellWidth, cellHeight},
        {"Label38", Label, "和上限", 2760, 780, 0, 180, bold9},
        {"Textyy2", Entry, "", 3480, 660, cellWidth, cellHeight},
        {"Label39", Label, "对应的Cμ介于下限", 120, 1140, 0, 180, bold9},
        {"Textccff1", Entry, "", 1800, 1020, cellWidth, cellHeight},
        {"Label36", Label, "和上限", 2760, 1140, 0, 180, bold9},
        {"Textccff2", Entry, "", 3480, 1020, cellWidth, cellHeight},
    });

    QWidget* flowPage = tabs_->page(2);
    buildWidgets(flowPage, {
        {"Frame7", Frame, "如表中没有使用插值法", 120, 5160, 4515, 1455, small9},
        {"Label49", Label, "", 300, 6780, 0, 180, bold9},
    });
    buildWidgets(child(flowPage, "Frame7"), {
        {"Label46", Label, "已知ε值", 840, 420, 0, 180, bold9},
        {"Textyyy", Entry, "", 1680, 300, cellWidth, cellHeight},
        {"Label47", Label, "所求Cq为", 2520, 420, 0, 180, bold9},
        {"Textccq", Entry, "", 3360, 300, cellWidth, cellHeight},
        {"Label44", Label, "ε介于下限", 660, 780, 0, 180, bold9},
        {"Textyyy1", Entry, "", 1680, 660, cellWidth, cellHeight},
        {"Label43", Label, "和上限", 2640, 780, 0, 180, bold9},
        {"Textyyy2", Entry, "", 3360, 660, cellWidth, cellHeight},
        {"Label42", Label, "对应的Cq介于下限", 120, 1140, 0, 180, bold9},
        {"Textccq1", Entry, "", 1680, 1020, cellWidth, cellHeight},
        {"Label45", Label, "和上限", 2640, 1140, 0, 180, bold9},
        {"Textccq2", Entry, "", 3360, 1020, cellWidth, cellHeight},
    });

    buildWidgets(this, {
        {"Command5", Button, "保存主要参数", 6960, 7620, 1455, 350, bold9},
        {"Command7", Button, "上一步", 8640, 7620, 975, 350, bold9},
        {"Command6", Button, "结束", 10380, 7620, 975, 350, bold9},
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
    for (const char* bar : {"HScroll1", "HScroll2", "HScroll3"})
        order << child(tabs_, bar);
    for (Form2Id id : {Textccq,  Textyyy,  Textyyy1,  Textyyy2,  Textccq1, Textccq2, Textyy,
                       Textyy1,  Textyy2,  Textccff1, Textccff2, Textccff, Texty,    Textccf,
                       Textccf1, Textccf2, Texty1,    Texty2,    Command6, Command7})
        order << widgetFor(id);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

} // namespace bearing::ui
