#include "catalogues.h"

namespace bearing::catalogue {

QStringList bearingTypes() {
    return {QStringLiteral("径向轴承"), QStringLiteral("止推轴承")};
}

QStringList structureForms() {
    return {QStringLiteral("整体式"), QStringLiteral("剖分式"), QStringLiteral("调隙式"),
            QStringLiteral("调心式")};
}

QStringList materialFamilies() {
    // Families 5 and 8 carry the names of their materials: the grades of 5 are aluminium
    // alloys, and 8 is PTFE ("氟", fluorine).
    return {QStringLiteral("锡锑合金"), QStringLiteral("铅锑合金"), QStringLiteral("锡青铜"),
            QStringLiteral("铅青铜"),   QStringLiteral("黄铜"),     QStringLiteral("铝基合金"),
            QStringLiteral("灰铸铁"),   QStringLiteral("酚醛塑料"), QStringLiteral("聚四氟乙烯"),
            QStringLiteral("碳石墨"),   QStringLiteral("橡胶"),     QStringLiteral("木材")};
}

QStringList gradesOf(int family) {
    switch (family) {
    case 0:
        return {QStringLiteral("ZSnSb11Cu6"), QStringLiteral("ZSnSb8Cu4")};
    case 1:
        return {QStringLiteral("ZPbSb16Sn16Cu2"), QStringLiteral("ZPbSb15Sn5Cu3Cd2")};
    case 2:
        return {QStringLiteral("ZCuSn10P1"), QStringLiteral("ZCuSn5Pb5Zn5")};
    case 3:
        return {QStringLiteral("ZCuPb30")};
    case 4:
        return {QStringLiteral("ZCuZn16Si4"), QStringLiteral("ZCuZn38Mn2Pb2")};
    case 5:
        return {QStringLiteral("AlSn20Cu"), QStringLiteral("AlSi4Cd")};
    case 6:
        return {QStringLiteral("HT150"), QStringLiteral("HT200")};
    default:
        return {};
    }
}

QStringList lubricantGrades() {
    return {QStringLiteral("L-FD7"),    QStringLiteral("L-FD10"),  QStringLiteral("L-FD15"),
            QStringLiteral("L-FD22"),   QStringLiteral("L-FD32"),  QStringLiteral("L-FD46"),
            QStringLiteral("L-FD68"),   QStringLiteral("L-FD100"), QStringLiteral("L-FD150"),
            QStringLiteral("L-TSA32"),  QStringLiteral("L-TSA46"), QStringLiteral("L-HL46"),
            QStringLiteral("L-HL68"),   QStringLiteral("L-CKC68"), QStringLiteral("L-CKC100"),
            QStringLiteral("L-CKC150"), QStringLiteral("L-CKC220")};
}

QList<WidthRatioRow> widthRatios() {
    return {
        {{QStringLiteral("汽轮机及风机")}, QStringLiteral("0.3～0.8")},
        {{QStringLiteral("离心机")}, QStringLiteral("0.5～0.8")},
        {{QStringLiteral("机床")}, QStringLiteral("0.5～1.5")},
        {{QStringLiteral("轧钢机")}, QStringLiteral("0.6～1.5")},
        {{QStringLiteral("离心泵")}, QStringLiteral("0.7～1.5")},
        {{QStringLiteral("电机"), QStringLiteral("齿轮减速器"), QStringLiteral("蜗轮减速器")},
         QStringLiteral("0.8～1.2")},
    };
}

} // namespace bearing::catalogue
