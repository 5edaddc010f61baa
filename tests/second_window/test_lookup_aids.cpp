#include "lookup_aids.h"
#include "second_window_fixture.h"

#include <QTest>

#include <cmath>

using namespace bearing;

namespace {

std::array<Form2Id, 5> entryOrder(const second_window::LookupPanel& p) {
    return {p.known, p.lowerArg, p.upperArg, p.lowerValue, p.upperValue};
}

bool isLocked(const Form2Fields& sheet, Form2Id id) {
    return sheet.field(id).readOnly && sheet.field(id).background == Background::ReadOnlyGrey;
}

bool isOpen(const Form2Fields& sheet, Form2Id id) {
    return !sheet.field(id).readOnly && sheet.field(id).background == Background::Window;
}

void fill(Design& design, const second_window::LookupPanel& panel, const QStringList& texts) {
    const auto order = entryOrder(panel);
    for (size_t i = 0; i < order.size(); ++i)
        design.form2.setText(order[i], texts.at(static_cast<qsizetype>(i)));
}

} // namespace

class TestLookupAids : public QObject {
    Q_OBJECT

private slots:
    void panels_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("eps from CF")
            << 0 << QStringList{"Textccf", "Textccf1", "Textccf2", "Texty1", "Texty2", "Texty"};
        QTest::newRow("Cmu from eps") << 1 << QStringList{"Textyy",    "Textyy1",   "Textyy2",
                                                          "Textccff1", "Textccff2", "Textccff"};
        QTest::newRow("Cq from eps") << 2 << QStringList{"Textyyy",  "Textyyy1", "Textyyy2",
                                                         "Textccq1", "Textccq2", "Textccq"};
    }
    void panels() {
        QFETCH(int, panel);
        QFETCH(QStringList, names);
        const second_window::LookupPanel& p =
            second_window::lookupPanels().at(static_cast<size_t>(panel));
        const QStringList actual{nameOf(p.known),      nameOf(p.lowerArg),   nameOf(p.upperArg),
                                 nameOf(p.lowerValue), nameOf(p.upperValue), nameOf(p.result)};
        QCOMPARE(actual, names);
    }

    void unlockChain_data() {
        QTest::addColumn<int>("panel");
        QTest::newRow("eps from CF") << 0;
        QTest::newRow("Cmu from eps") << 1;
        QTest::newRow("Cq from eps") << 2;
    }
    void unlockChain() {
        QFETCH(int, panel);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        const Form2Fields& s = design.form2;
        const second_window::LookupPanel& p =
            second_window::lookupPanels().at(static_cast<size_t>(panel));
        const auto order = entryOrder(p);

        QVERIFY(isOpen(s, order[0]));
        for (size_t step = 0; step < order.size(); ++step) {
            design.form2.setText(order[step], QStringLiteral("1"));
            for (size_t i = 1; i < order.size(); ++i)
                QCOMPARE(isOpen(s, order[i]), i <= step + 1);
        }
        QVERIFY(isLocked(s, p.result));

        // Clearing a field never locks its successors again.
        for (Form2Id id : order)
            design.form2.setText(id, QString());
        for (Form2Id id : order)
            QVERIFY(isOpen(s, id));
        QVERIFY(isLocked(s, p.result));
    }

    void interpolate_data() {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("result");
        // 0.638000011… in single precision; the mask hides it.
        QTest::newRow("eps worked example")
            << 0 << QStringList{"1.19", "1.0", "1.5", "0.6", "0.7"} << QStringLiteral("0.638");
        QTest::newRow("extrapolation")
            << 1 << QStringList{"0.8", "0.6", "0.7", "2", "1.5"} << QStringLiteral("1.");
        QTest::newRow("reversed bounds")
            << 2 << QStringList{"0.65", "0.7", "0.6", "1.5", "2"} << QStringLiteral("1.75");
        QTest::newRow("at the lower bound")
            << 0 << QStringList{"1.0", "1.0", "1.5", "0.6", "0.7"} << QStringLiteral("0.6");
        QTest::newRow("known value empty")
            << 1 << QStringList{"", "1", "2", "3", "5"} << QStringLiteral("1.");
        QTest::newRow("Cq column of table 7")
            << 2 << QStringList{"0.62", "0.6", "0.65", "0.136", "0.141"} << QStringLiteral("0.138");
        // 0.6384: three decimals are shown, no more.
        QTest::newRow("rounded to three decimals")
            << 0 << QStringList{"1.192", "1.0", "1.5", "0.6", "0.7"} << QStringLiteral("0.638");
    }
    void interpolate() {
        QFETCH(int, panel);
        QFETCH(QStringList, entries);
        QFETCH(QString, result);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        const second_window::LookupPanel& p =
            second_window::lookupPanels().at(static_cast<size_t>(panel));
        fill(design, p, entries);
        QCOMPARE(design.form2.text(p.result), result);
    }

    // Only y2 computes: later entries of x, x1, x2 or y1 leave the result.
    void onlyUpperValueComputes() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        const second_window::LookupPanel& p = second_window::lookupPanels().at(0);
        fill(design, p, {"1.19", "1.0", "1.5", "0.6", "0.7"});
        for (Form2Id id : {p.known, p.lowerArg, p.upperArg, p.lowerValue})
            design.form2.setText(id, QStringLiteral("1.3"));
        QCOMPARE(design.form2.text(p.result), QStringLiteral("0.638"));
        design.form2.setText(p.known, QStringLiteral("1.25"));
        design.form2.setText(p.lowerArg, QStringLiteral("1.0"));
        design.form2.setText(p.upperArg, QStringLiteral("1.5"));
        design.form2.setText(p.lowerValue, QStringLiteral("0.6"));
        design.form2.setText(p.upperValue, QStringLiteral("0.70"));
        QCOMPARE(design.form2.text(p.result), QStringLiteral("0.65"));
    }

    // Without a usable line the result stays as the last good interpolation left it.
    void faults_data() {
        QTest::addColumn<QStringList>("entries");
        const QString beyondSingle = QStringLiteral("1") + QString(50, QLatin1Char('0'));
        const QString beyondDouble = QStringLiteral("1") + QString(400, QLatin1Char('0'));
        QTest::newRow("equal bounds") << QStringList{"1.19", "1.5", "1.5", "0.6", "0.8"};
        QTest::newRow("bounds empty") << QStringList{"1.19", "", "", "0.6", "0.8"};
        QTest::newRow("y2 before the bounds") << QStringList{"", "", "", "", "0.8"};
        QTest::newRow("known beyond single precision")
            << QStringList{beyondSingle, "1.0", "1.5", "0.6", "0.8"};
        QTest::newRow("value beyond a double")
            << QStringList{"1.19", "1.0", "1.5", "0.6", beyondDouble};
        QTest::newRow("bound beyond single precision")
            << QStringList{"1.19", "1.0", beyondSingle, "0.6", "0.8"};
        QTest::newRow("slope overflows")
            << QStringList{"1" + QString(30, QLatin1Char('0')), "0", "0.000001", "0",
                           "1" + QString(30, QLatin1Char('0'))};
    }
    void faults() {
        QFETCH(QStringList, entries);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        const second_window::LookupPanel& p = second_window::lookupPanels().at(0);
        fill(design, p, {"1.19", "1.0", "1.5", "0.6", "0.7"});
        QCOMPARE(design.form2.text(p.result), QStringLiteral("0.638"));

        fill(design, p, entries);

        QCOMPARE(design.form2.text(p.result), QStringLiteral("0.638"));
        // A number beyond single precision is never stored as an infinity.
        const Module1& m = design.module1;
        for (float value : {m.InterpX, m.InterpX1, m.InterpX2, m.InterpY1, m.InterpY2, m.InterpY})
            QVERIFY(std::isfinite(value));
        QVERIFY(desktop.calls.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestLookupAids)
#include "test_lookup_aids.moc"
