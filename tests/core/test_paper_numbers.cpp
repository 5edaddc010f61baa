/*
 * Checks how numbers and minus signs are set for printing. onPaper rounds to four significant
 * figures and drops trailing zeros and a bare point. Very small values become a power of ten whose
 * exponent comes from superscript. minusSigns turns a typed hyphen into a true minus.
 */
#include "paper_numbers.h"

#include <QTest>

using namespace bearing;

// Numbers on the sheet as an engineer writes them.
class TestPaperNumbers : public QObject {
    Q_OBJECT

private slots:
    // Rounding is by significant figures, not decimals: 14.0350877… becomes 14.04, and 12345.6
    // becomes 12350 with no exponent. Only 7.85e-6 is written as 7.85×10⁻⁶, while 0.2063 stays a
    // plain decimal.
    void onPaper_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a whole number, no point") << 1.0 << QStringLiteral("1");
        QTest::newRow("a whole number of two figures") << 30.0 << QStringLiteral("30");
        QTest::newRow("four figures of many") << 1.19274809160305 << QStringLiteral("1.193");
        QTest::newRow("rounded up") << 14.0350877192982 << QStringLiteral("14.04");
        QTest::newRow("trailing zeros dropped") << 2.12044105173876 << QStringLiteral("2.12");
        QTest::newRow("small, as a power of ten") << 7.85e-6 << QStringLiteral("7.85×10⁻⁶");
        QTest::newRow("a small decimal") << 0.2063 << QStringLiteral("0.2063");
        QTest::newRow("negative") << -0.072 << QStringLiteral("-0.072");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("large") << 12345.6 << QStringLiteral("12350");
    }
    void onPaper() {
        QFETCH(double, value);
        QTEST(bearing::onPaper(value), "text");
    }

    // Zero must give ⁰, not an empty string, and a negative value gets the superscript minus ⁻.
    void superscript_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("negative") << -6 << QStringLiteral("⁻⁶");
        QTest::newRow("every digit") << 1234567890 << QStringLiteral("¹²³⁴⁵⁶⁷⁸⁹⁰");
        QTest::newRow("zero") << 0 << QStringLiteral("⁰");
    }
    void superscript() {
        QFETCH(int, value);
        QTEST(bearing::superscript(value), "text");
    }

    // The minus as print sets it: a sign closed up to its number, an operation held to its
    // terms by narrow unbreakable spaces; a hyphen between letters stays a hyphen.
    void minusSigns_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("printed");
        // An operation's minus sits between two U+202F narrow no-break spaces, with spaces typed
        // around it dropped. A sign at the start or after "(" or "/" closes up to its digits as a
        // bare U+2212, and a hyphen between letters, as in L-FD32, stays.
        const QString op = QStringLiteral("\u202F\u2212\u202F");
        QTest::newRow("between terms") << "(1-ε)"
                                       << "(1" + op + "ε)";
        QTest::newRow("after a symbol") << "tm-Δt/2"
                                        << "tm" + op + "Δt/2";
        QTest::newRow("spaced") << "(t - 20)"
                                << "(t" + op + "20)";
        QTest::newRow("a sign") << "-20～130"
                                << "\u221220～130";
        QTest::newRow("signs in brackets") << "d9(-0.120/-0.207)"
                                           << "d9(\u22120.120/\u22120.207)";
        QTest::newRow("an oil's grade") << "L-FD32、L-TSA32"
                                        << "L-FD32、L-TSA32";
    }
    void minusSigns() {
        QFETCH(QString, typed);
        QTEST(bearing::minusSigns(typed), "printed");
    }
};

QTEST_APPLESS_MAIN(TestPaperNumbers)
#include "test_paper_numbers.moc"
