#include "catalogues.h"
#include "design.h"
#include "grade_refill.h"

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

    void refill_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("grades");
        QTest::addColumn<bool>("textCleared");
        QTest::newRow("tin-antimony")
            << 0 << QStringList{QStringLiteral("ZSnSb11Cu6"), QStringLiteral("ZSnSb8Cu4")} << false;
        QTest::newRow("lead-antimony")
            << 1
            << QStringList{QStringLiteral("ZPbSb16Sn16Cu2"), QStringLiteral("ZPbSb15Sn5Cu3Cd2")}
            << true;
        QTest::newRow("tin bronze")
            << 2 << QStringList{QStringLiteral("ZCuSn10P1"), QStringLiteral("ZCuSn5Pb5Zn5")}
            << false;
        QTest::newRow("lead bronze") << 3 << QStringList{QStringLiteral("ZCuPb30")} << false;
        QTest::newRow("brass") << 4
                               << QStringList{QStringLiteral("ZCuZn16Si4"),
                                              QStringLiteral("ZCuZn38Mn2Pb2")}
                               << false;
        QTest::newRow("aluminium")
            << 5 << QStringList{QStringLiteral("AlSn20Cu"), QStringLiteral("AlSi4Cd")} << false;
        QTest::newRow("cast iron")
            << 6 << QStringList{QStringLiteral("HT150"), QStringLiteral("HT200")} << false;
        for (int f = 7; f <= 11; ++f)
            QTest::addRow("family %d", f) << f << QStringList{} << true;
        QTest::newRow("none chosen") << -1 << QStringList{} << true;
    }
    void refill() {
        QFETCH(int, family);
        QFETCH(QStringList, grades);
        QFETCH(bool, textCleared);
        Design design;
        Form1Sheet& s = design.form1;
        // Start from a list that holds another family's grades and a typed text.
        RefillGrades(s, 4);
        s.setText(Form1Id::Cmb4, QStringLiteral("my grade"));
        RefillGrades(s, family);
        QCOMPARE(s.field(Form1Id::Cmb4).entries, grades);
        QCOMPARE(s.text(Form1Id::Cmb4), textCleared ? QString() : QStringLiteral("my grade"));
    }

    void leadBronzeAfterTinAntimonyListsOneGrade() {
        Design design;
        RefillGrades(design.form1, 0);
        RefillGrades(design.form1, 3);
        QCOMPARE(design.form1.field(Form1Id::Cmb4).entries, QStringList{QStringLiteral("ZCuPb30")});
    }

    void woodThenLeadAntimony() {
        Design design;
        RefillGrades(design.form1, 11);
        QVERIFY(design.form1.field(Form1Id::Cmb4).entries.isEmpty());
        QVERIFY(design.form1.text(Form1Id::Cmb4).isEmpty());
        RefillGrades(design.form1, 1);
        QCOMPARE(design.form1.field(Form1Id::Cmb4).entries.size(), 2);
        QVERIFY(design.form1.text(Form1Id::Cmb4).isEmpty());
    }

    void refillTouchesNothingElse() {
        Design design;
        Form1Sheet& s = design.form1;
        s.setText(Form1Id::Textpp, QStringLiteral("25"));
        s.setText(Form1Id::Label11, QStringLiteral("verdict"));
        RefillGrades(s, 2);
        QCOMPARE(s.text(Form1Id::Textpp), QStringLiteral("25"));
        QCOMPARE(s.text(Form1Id::Label11), QStringLiteral("verdict"));
        QCOMPARE(s.text(Form1Id::Cmb3), QStringLiteral("选择名称"));
    }
};

QTEST_APPLESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
