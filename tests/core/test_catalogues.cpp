#include "catalogues.h"
#include "design.h"

#include <QTest>

using namespace bearing;

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void listsInOrder() {
        QCOMPARE(catalogue::bearingTypes(),
                 (QStringList{QStringLiteral("径向轴承"), QStringLiteral("止推轴承")}));
        QCOMPARE(catalogue::structureForms().at(1), QStringLiteral("剖分式"));
        const QStringList families = catalogue::materialFamilies();
        QCOMPARE(families.size(), 12);
        QCOMPARE(families.at(0), QStringLiteral("锡锑合金"));
        QCOMPARE(families.at(5), QStringLiteral("铝基合金"));
        QCOMPARE(families.at(8), QStringLiteral("聚四氟乙烯"));
        QCOMPARE(families.at(11), QStringLiteral("木材"));
        QStringList oils = catalogue::lubricantGrades();
        QCOMPARE(oils.size(), 17);
        QCOMPARE(oils.first(), QStringLiteral("L-FD7"));
        QCOMPARE(oils.at(9), QStringLiteral("L-TSA32"));
        QCOMPARE(oils.last(), QStringLiteral("L-CKC220"));
        QCOMPARE(oils.removeDuplicates(), 0);
    }

    void widthRatioTable() {
        const auto rows = catalogue::widthRatios();
        QCOMPARE(rows.size(), 6);
        QCOMPARE(rows.at(0).machines, QStringList{QStringLiteral("汽轮机及风机")});
        QCOMPARE(rows.at(0).ratio, QStringLiteral("0.3～0.8"));
        QCOMPARE(rows.at(5).machines.size(), 3);
        QCOMPARE(rows.at(5).ratio, QStringLiteral("0.8～1.2"));
    }
};

QTEST_APPLESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
