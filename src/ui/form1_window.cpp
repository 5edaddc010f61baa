/*
 * Builds the first design window and ties it to the design's first sheet. The layout comes first:
 * frames, then each frame's labels, fields and lists, the tabbed table and pictures, and the
 * bottom buttons. A FieldBinding then finds each widget by its field's name and keeps it in step
 * with the sheet. Everything after that reaches widgets through widgetFor, which asks the binding,
 * so the steps after the binding (screen-reader texts, reading marks, focus order, the report
 * button) depend on it. The focus order is set last, as one Tab chain.
 */
#include "form1_window.h"

#include "accessible_description.h"
#include "announcements.h"
#include "chart_viewer.h"
#include "field_binding.h"
#include "layout_units.h"
#include "reading_checks.h"
#include "reading_marks.h"
#include "tabbed_container.h"
#include "widget_table.h"
#include "width_ratio_table.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

using enum Look;

} // namespace

Form1Window::Form1Window(Design& design, QWidget* parent)
    : DesignWindow(QStringLiteral("Form1"), parent) {
    // The first window shows an empty picture for its icon, no icon of the program's own;
    // the second window and the boxes show the program's.
    QPixmap empty(16, 16);
    // A transparent 16 by 16 picture, so the title bar shows no visible icon.
    empty.fill(Qt::transparent);
    setWindowIcon(QIcon(empty));
    buildLayout(design.form1);
    // The binding looks widgets up by object name under this window, so it must come after
    // buildLayout; every later step uses widgetFor, which goes through binding_.
    binding_ = new FieldBinding(design.form1, this);
    announceFields();
    announceVerdicts(this, design.form1, {Form1Id::Label11});
    describeClearanceRange(design.form1);
    markReadings(this, design, checks::form1Readings);
    markPicturesFor(design);
    setFocusOrder();
    addOpenReportButton();
    // Focus starts in the load field F, the first link of the Tab chain set just before.
    widgetFor(Form1Id::Textf)->setFocus();
}

// Right of "结束", in the window's free corner: a button that takes no focus, so that the
// window's focus order stays as it is; Ctrl+O presses it from anywhere in the window.
void Form1Window::addOpenReportButton() {
    auto* button = new QPushButton(u"打开报告…"_s, this);
    button->setObjectName(u"openReportButton"_s);
    // Left out of the Tab chain: setFocusOrder only raises the focus policy of widgets in its own
    // list, so this button keeps NoFocus.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(fontFor(FontRole::SmallBold));
    button->setGeometry(twipRect(10380, 7560, 1350, 350));
    button->setToolTip(u"打开本程序保存的报告，按原来的输入重新计算（Ctrl+O）"_s);
    button->setAccessibleDescription(button->toolTip());
    connect(button, &QPushButton::clicked, this, &Form1Window::openReportRequested);
    // The shortcut belongs to this window, so Ctrl+O works while any of its widgets has the focus.
    auto* shortcut = new QShortcut(QKeySequence::Open, this);
    // Going through click() makes the shortcut emit the same clicked signal, and so
    // openReportRequested, as a mouse press.
    connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
}

// The recommended range of ψ beside its field is what a screen reader says after the field's
// name, as it changes with d.
void Form1Window::describeClearanceRange(const Form1Fields& sheet) {
    // An empty range clears the description, rather than leaving the bare word 推荐范围.
    const auto describe = [this, &sheet] {
        const QString range = sheet.text(Form1Id::Label17);
        ui::describe(widgetFor(Form1Id::Textjx),
                     range.isEmpty() ? QString() : u"推荐范围"_s + range);
    };
    // fieldChanged carries a field index, so the Label17 id is turned into its index before
    // comparing; changes to every other field are ignored.
    connect(&sheet, &FieldStore::fieldChanged, this, [describe](int id) {
        if (id == Form1Fields::index(Form1Id::Label17))
            describe();
    });
    // Run once now, so the description matches the range already shown before any change arrives.
    describe();
}

// Null for a field whose widget was not found under the window, since the binding records only
// widgets it found.
QWidget* Form1Window::widgetFor(Form1Id id) const {
    return binding_->widgetFor(Form1Fields::index(id));
}

// One widget a line, in the order of the window from top left to bottom right.
// clang-format off
void Form1Window::buildLayout(const Form1Fields& sheet) {
    using enum Form1Id;
    using enum Form1Caption;
    // The frames come first, because each later list is placed inside one of them through child();
    // every entry gives field, caption, then x, y, width and height in the units twipRect takes,
    // then an optional font and look.
    buildWidgets(this, sheet, {
        {Frame1, "一 请输入已知参数", 120, 180, 3255, 1695, bold9, Frame},
        {Frame2, " 二 选择轴承形式", 3420, 180, 3315, 1695, bold9, Frame},
        {Frame3, "三 选择宽径比计算轴承宽度", 120, 1920, 6615, 855, bold9, Frame},
        {Frame5, "四 选择轴承材料", 120, 2880, 6615, 1995, bold9, Frame},
        {Frame6, "五 承载能力计算", 120, 4920, 6615, 3135, bold9, Frame},
    });
    // Positions here are within Frame1, not the window.
    buildWidgets(child(this, Frame1), sheet, {
        {Label1, "工作载荷F（N）", 180, 360, 1470, 210},
        {Textf, "", 2160, 240, 815, 350, small9},
        {Label2, "轴颈转速n（r/min）", 180, 840, 1890, 210},
        {Textn, "", 2160, 720, 815, 350, small9},
        {Label3, "轴颈直径d（mm）", 180, 1260, 1575, 210},
        {Textd, "", 2160, 1230, 815, 350, small9},
    });
    buildWidgets(child(this, Frame2), sheet, {
        {Label4, "按承载方向选", 180, 420, 1260, 210},
        {Cmb1, "", 1560, 300, 1275, 330},
        {Label9, "按结构形式选", 180, 840, 1260, 210},
        {Cmb2, "", 1560, 720, 1275, 330},
        {Label10, "", 240, 1200, 2895, 375, small9, Wrapped},
    });
    buildWidgets(child(this, Frame3), sheet, {
        {Label5, "按表一选B/d值", 180, 420, 1365, 210},
        {Textbd, "", 2160, 300, 815, 350},
        {Label6, "计算B值为", 3660, 420, 945, 210},
        {Textb, "", 4920, 300, 975, 350},
        {Label15, "mm", 5940, 420, 210, 210},
    });
    buildWidgets(child(this, Frame5), sheet, {
        {Label7, "按表二选择的轴承材料", 240, 300, 2100, 210},
        {Cmb3, "", 2640, 240, 1515, 330},
        {Cmb4, "", 4320, 240, 2055, 330},
        {Label12, "〔p〕", 180, 780, 525, 210},
        {Textpp, "", 720, 660, 815, 350},
        {Label29, "MPa", 1560, 780, 315, 210},
        {Label13, "〔v〕", 2100, 780, 495, 255},
        {Textvv, "", 2640, 660, 815, 350},
        {Label28, "m/s", 3480, 780, 315, 210},
        {Label14, "〔pv〕", 3960, 780, 555, 255},
        {Textpv, "", 4560, 660, 815, 350},
        {Label27, "MPa·m/s", 5400, 780, 840, 210},
        {Label34, "p", 360, 1140, 105, 210},
        {Textp, "", 720, 1080, 815, 350},
        {Label37, "MPa", 1560, 1200, 315, 210},
        {Label35, "v", 2280, 1140, 105, 210},
        {Textv, "", 2640, 1080, 815, 350},
        {Label38, "m/s", 3480, 1200, 315, 210},
        {Label36, "pv", 4140, 1140, 210, 210},
        {Textpv1, "", 4560, 1080, 815, 350},
        {Label39, "MPa·m/s", 5400, 1200, 840, 210},
        {Command1, "验算", 240, 1560, 850, 315, bold9},
        {Label11, "", 1200, 1620, 0, 210},
    });
    // Label17 gets no text here; it shows the range that describeClearanceRange passes on to
    // Textjx.
    buildWidgets(child(this, Frame6), sheet, {
        {Label16, "选择相对间隙ψ", 240, 300, 1470, 210},
        {Textjx, "", 1860, 240, 1115, 350},
        {Label17, "", 3060, 300, 0, 210},
        {Label18, "据表三选择的油品牌号", 240, 720, 2100, 210},
        {Cmb5, "", 3180, 660, 1755, 330},
        {Label19, "确定密度ρ", 240, 1140, 1050, 210},
        {Textmd, "", 1860, 1020, 1115, 350},
        {Label22, "(850～900kg/m3)", 3060, 1140, 1575, 210},
        {Label20, "比定压热容Cp", 240, 1560, 1260, 210},
        {Textcp, "", 1860, 1440, 1115, 350},
        {Label21, "(1680～2100J/(kg·K))", 3060, 1560, 2205, 210},
        {Label23, "初取平均温度tm", 240, 1980, 1470, 210},
        {Texttm, "", 1860, 1860, 1115, 350},
        {Label25, "(50～75℃)", 3060, 1980, 1050, 210},
        {Label26, "根据图四确定该温度下油的运动粘度γ", 180, 2340, 3570, 210},
        {Textyunn, "", 4320, 2220, 815, 350},
        {Label30, "mm2/s", 5160, 2340, 525, 210},
        {Label24, "该温度下油的动力粘度η为", 240, 2700, 2520, 210},
        {Textdongn, "", 4320, 2580, 815, 350},
        {Label31, "Pa·s", 5160, 2700, 525, 210},
    });

    // The first page holds the width-ratio table, each later one a picture named by its chart.
    const QList<charts::ViewerSpec> pictures{charts::materialViewer(),
                                             charts::oilSelectionViewer(),
                                             charts::viscosityViewer()};
    // Captions line up with pages: page 0 is the table, and picture i sits on page i + 1.
    QStringList captions{QStringLiteral("表一")};
    for (const charts::ViewerSpec& spec : pictures)
        captions << charts::captionOf(spec.chart);
    // Named SSTab1 so it can be found by name like the other widgets.
    tabs_ = new TabbedContainer(captions, 295, fontFor(FontRole::SmallBold), this);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->setGeometry(twipRect(6840, 300, 4755, 6975));
    auto* table = new WidthRatioTable(tabs_->page(0));
    table->setObjectName(QStringLiteral("Frame9"));
    table->setGeometry(twipRect(120, 360, 4515, 3675));
    // The offset of one skips the table's page.
    for (qsizetype i = 0; i < pictures.size(); ++i)
        viewers_ << charts::addViewer(tabs_->page(int(i) + 1), pictures.at(i));
    // With the table and three pictures, index 3 is the last page, the viscosity chart.
    tabs_->setCurrentIndex(3);

    // The bottom buttons belong to the window itself, below the frames and the tabs.
    buildWidgets(this, sheet, {
        {Command2, "下一步", 7260, 7560, 1115, 350, bold9},
        {Command3, "结束", 9150, 7560, 1115, 350, bold9},
    });
}

// Who announces each field to a screen reader: its label, then its unit or hint.
void Form1Window::announceFields() {
    using enum Form1Id;
    using enum Form1Caption;
    // Each entry names the field, the label that names it, an optional spoken name where no label
    // fits (Cmb4 has none), and last the label giving its unit or range, as mm for Textb.
    announce(this, {
        {Textf, Label1},
        {Textn, Label2},
        {Textd, Label3},
        {Cmb1, Label4},
        {Cmb2, Label9},
        {Textbd, Label5},
        {Textb, Label6, {}, {}, Label15},
        {Cmb3, Label7, {}, u"按表二选择的轴承材料：名称"_s},
        {Cmb4, {}, {}, u"按表二选择的轴承材料：代号"_s},
        {Textpp, Label12, {}, {}, Label29},
        {Textvv, Label13, {}, {}, Label28},
        {Textpv, Label14, {}, {}, Label27},
        {Textp, Label34, {}, {}, Label37},
        {Textv, Label35, {}, {}, Label38},
        {Textpv1, Label36, {}, {}, Label39},
        {Textjx, Label16},
        {Cmb5, Label18},
        {Textmd, Label19, {}, {}, Label22},
        {Textcp, Label20, {}, {}, Label21},
        {Texttm, Label23, {}, {}, Label25},
        {Textyunn, Label26, {}, {}, Label30},
        {Textdongn, Label24, {}, {}, Label31},
    });
}

// clang-format on

void Form1Window::setFocusOrder() {
    using enum Form1Id;
    // Tab runs through the inputs and the check button, then the tab strip and the picture scroll
    // bars, and ends with the results p, v and pv and the exit button.
    QList<QWidget*> order;
    for (Form1Id id : {Textf, Textn,  Textd,  Cmb1,   Cmb2,     Textbd,    Textb,
                       Cmb3,  Cmb4,   Textpp, Textvv, Textpv,   Command1,  Textjx,
                       Cmb5,  Textmd, Textcp, Texttm, Textyunn, Textdongn, Command2})
        order << widgetFor(id);
    // The strip gets the focus between the inputs and the pictures, so the keyboard can change
    // pages.
    order << tabs_->tabBar();
    // Only the bars of the page shown take the focus: the others are hidden with their page.
    for (const charts::Viewer& viewer : std::as_const(viewers_))
        order << viewer.horizontalBar << viewer.verticalBar;
    for (Form1Id id : {Textp, Textv, Textpv1, Command3})
        order << widgetFor(id);
    // A widget with NoFocus is skipped by Tab, so the scroll bars and any other such widget in the
    // list are given StrongFocus to take their place in the chain.
    for (QWidget* w : order)
        if (w->focusPolicy() == Qt::NoFocus)
            w->setFocusPolicy(Qt::StrongFocus);
    // Linking each neighbouring pair builds the whole chain: Textf to Textn, Textn to Textd, and
    // so on up to Command3.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

} // namespace bearing::ui
