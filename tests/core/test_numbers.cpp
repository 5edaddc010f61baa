/*
 * Tests the text rules of the numbers module. ReadNumber reads a leading number, holdsNumber must
 * agree with it, and readShownNumber reads back the texts the formats write. FormatNumber is
 * tested in its general form and under each Mask, along with asShown, allFinite, formatSignificant
 * and formatRounded. Most slots pair an input with the exact expected text or value in data rows.
 * The round-trip slots instead check that formatting and then reading gives back what was shown,
 * with asShown required to match that reading to the bit and the sign.
 */
#include "numbers.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <string>

using namespace bearing;

// Registers Mask with the meta-type system so it can serve as a QTest data column and be fetched
// with QFETCH.
Q_DECLARE_METATYPE(bearing::Mask)

class TestNumbers : public QObject {
    Q_OBJECT

private slots:
    // The rule skips leading blanks and tabs, then takes one optional sign, digits and a single
    // point. It stops at the first character that does not fit, and reading nothing gives 0. So
    // "12.5.3" reads 12.5, "40mm" reads 40 and "1e5" reads only 1.
    void readNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal") << QStringLiteral("12.5") << 12.5;
        QTest::newRow("second point ends it") << QStringLiteral("12.5.3") << 12.5;
        QTest::newRow("three parts") << QStringLiteral("3.2.1") << 3.2;
        QTest::newRow("unit after number") << QStringLiteral("40mm") << 40.0;
        QTest::newRow("empty") << QStringLiteral("") << 0.0;
        QTest::newRow("point alone") << QStringLiteral(".") << 0.0;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
        QTest::newRow("leading blanks") << QStringLiteral("   7") << 7.0;
        QTest::newRow("leading tab") << QStringLiteral("\t7") << 7.0;
        QTest::newRow("tabs and blanks") << QStringLiteral(" \t \t2.5") << 2.5;
        QTest::newRow("trailing point") << QStringLiteral("12.") << 12.0;
        QTest::newRow("leading point") << QStringLiteral(".5") << 0.5;
        QTest::newRow("negative") << QStringLiteral("-3") << -3.0;
        QTest::newRow("plus sign") << QStringLiteral("+2.5") << 2.5;
        QTest::newRow("sign alone") << QStringLiteral("-") << 0.0;
        QTest::newRow("no exponent") << QStringLiteral("1e5") << 1.0;
        QTest::newRow("blank inside ends it") << QStringLiteral("1 2") << 1.0;
        // Only ASCII digits count: the full-width first character stops the reading, so the 2
        // after it is never reached.
        QTest::newRow("full-width digit") << QString::fromUtf8("１2") << 0.0;
        // A 1 after 400 zeros lies below the smallest double and reads as 0.
        QTest::newRow("vanishing fraction")
            << QStringLiteral("0.") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << 0.0;
    }
    void readNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(ReadNumber(text), value);
    }

    // A field holds a number exactly where the leading-number rule finds a digit.
    void holdsNumber_data() {
        // "..5" holds no number, since the second point stops the reading before the 5. "+-5"
        // holds none because a second sign stops it too.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("holds");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blanks") << QStringLiteral(" \t") << false;
        QTest::newRow("digit") << QStringLiteral("5") << true;
        QTest::newRow("blanks, sign, point") << QStringLiteral(" \t-.5") << true;
        QTest::newRow("plus and point") << QStringLiteral("+.5") << true;
        QTest::newRow("a point alone") << QStringLiteral(".") << false;
        QTest::newRow("two points first") << QStringLiteral("..5") << false;
        QTest::newRow("second point after a digit") << QStringLiteral("1.2.3") << true;
        QTest::newRow("sign after a sign") << QStringLiteral("+-5") << false;
        QTest::newRow("letters first") << QStringLiteral("abc5") << false;
        QTest::newRow("exponent alone") << QStringLiteral("E5") << false;
        QTest::newRow("full-width digit") << QStringLiteral("５") << false;
        QTest::newRow("Arabic-Indic digit") << QStringLiteral("١") << false;
    }
    void holdsNumber() {
        QFETCH(QString, text);
        QFETCH(bool, holds);
        QCOMPARE(bearing::holdsNumber(text), holds);
        // Where it holds none, the rule reads 0.
        if (!holds)
            QCOMPARE(ReadNumber(text), 0.0);
    }

    // Every text the formats write reads back as the value it shows.
    void shownNumberReadsTheExponent_data() {
        // Unlike ReadNumber, this reads an uppercase E with a signed power: "8E-05" is 8e-05. A
        // lowercase e is not the formats' and ends the number. An E without a power leaves just
        // the mantissa.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("small") << QStringLiteral("8E-05") << 8e-05;
        QTest::newRow("small with decimals") << QStringLiteral("1.5E-07") << 1.5e-07;
        QTest::newRow("large") << QStringLiteral("1.2E+15") << 1.2e15;
        QTest::newRow("negative") << QStringLiteral("-2.5E-12") << -2.5e-12;
        QTest::newRow("scientific mask") << QStringLiteral("5.24E-06") << 5.24e-06;
        QTest::newRow("plain") << QStringLiteral("31.5") << 31.5;
        QTest::newRow("mask point") << QStringLiteral("30.") << 30.0;
        QTest::newRow("E without power") << QStringLiteral("3E") << 3.0;
        QTest::newRow("lower e is not the format's") << QStringLiteral("3e5") << 3.0;
        // Powers beyond a double's range give infinity or 0 rather than failing, and a power of 30
        // digits still reads as 0.
        QTest::newRow("beyond a double") << QStringLiteral("1E+400") << qInf();
        QTest::newRow("below a double") << QStringLiteral("1E-400") << 0.0;
        QTest::newRow("long power")
            << QStringLiteral("0.5E-") + QString(30, QLatin1Char('9')) << 0.0;
    }
    void shownNumberReadsTheExponent() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(readShownNumber(text), value);
    }

    void formattedTextReadsBackAsShown_data() {
        QTest::addColumn<double>("value");
        // Values near the general form's edges: 1e15 switches to an exponent, and
        // 9.99999999999999e-05 fills all 15 figures below 1E-4.
        for (double v : {8e-05, 1.5e-07, 1.2e15, 9.99999999999999e-05, 1e15, 123456.789, 0.3,
                         -4.2e-9, 6.02214076e23})
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void formattedTextReadsBackAsShown() {
        QFETCH(double, value);
        const QString shown = FormatNumber(value);
        // 15 significant digits are what the text keeps of the value.
        QCOMPARE(readShownNumber(shown), std::stod(shown.toStdString()));
        // The relative error must be at most 1e-14. A 15-figure text is within half a unit of its
        // last figure, at most 5e-15 of the value.
        QVERIFY(qAbs(readShownNumber(shown) - value) <= qAbs(value) * 1e-14);
    }

    // The engine rounds each result as its window shows it without writing the text: the same
    // number, to the bit and the sign, as reading the text back.
    void asShownIsTheTextReadBack_data() {
        // 21 values, each under five masks and in the general form, give 126 rows. They include
        // signed zeros, halves that round away from zero, values that round to zero or carry, and
        // the largest, smallest and subnormal doubles.
        QTest::addColumn<double>("value");
        QTest::addColumn<Mask>("mask");
        QTest::addColumn<bool>("general"); // the general format, not the mask
        // clang-format off
        const double values[] = {0.0, -0.0, 0.00004, -0.00004, 0.00005, -0.00005, 0.125, 2.675,
                                 1.0049999999999999, 30.26, 0.999995, 9.9999999e-5, 123456.789,
                                 -4.2e-9, 6.02214076e23, 1.7976931348623157e308,
                                 -1.7976931348623157e308, 4.9406564584124654e-324, 1e-310,
                                 9.99999999999999e14, 1.7976931348623e308};
        // clang-format on
        const std::pair<Mask, const char*> masks[] = {{Mask::Decimals2, "0.##"},
                                                      {Mask::Decimals3, "0.###"},
                                                      {Mask::Decimals4, "0.####"},
                                                      {Mask::Decimals6, "0.######"},
                                                      {Mask::Scientific, "0.00E+00"}};
        for (double v : values) {
            for (const auto& [mask, name] : masks)
                QTest::addRow("%.17g %s", v, name) << v << mask << false;
            // General rows carry Decimals2 only to fill the column; the test ignores it when
            // general is set.
            QTest::addRow("%.17g general", v) << v << Mask::Decimals2 << true;
        }
    }
    void asShownIsTheTextReadBack() {
        QFETCH(double, value);
        QFETCH(Mask, mask);
        QFETCH(bool, general);
        const double read =
            readShownNumber(general ? FormatNumber(value) : FormatNumber(value, mask));
        const double shown = general ? asShown(value) : asShown(value, mask);
        QCOMPARE(shown, read);
        // QCOMPARE counts 0.0 and −0.0 as equal, so the sign is checked separately. For example,
        // −0.00004 under Decimals2 shows "0." with no sign, so asShown must give +0.
        QCOMPARE(std::signbit(shown), std::signbit(read));
    }

    // The one rule of every reaction: all results are numbers, or none is written.
    void allFiniteHoldsOnlyForNumbers() {
        // An empty list holds no non-number, so it counts as all finite. 0·∞ is NaN and fails.
        QVERIFY(allFinite({}));
        QVERIFY(allFinite({0.0, -1e308, 5e-324}));
        QVERIFY(!allFinite({1.0, qInf()}));
        QVERIFY(!allFinite({-qInf(), 1.0}));
        QVERIFY(!allFinite({qQNaN()}));
        QVERIFY(!allFinite({1.0, 2.0, 0.0 * qInf()}));
    }

    void readNumberOverflowIsInfinite() {
        // 9 followed by 400 zeros exceeds a double's largest finite value (about 1.8e308), so it
        // reads as infinity carrying the sign.
        const QString huge = QStringLiteral("9") + QString(400, QLatin1Char('0'));
        QCOMPARE(ReadNumber(huge), std::numeric_limits<double>::infinity());
        QCOMPARE(ReadNumber(QStringLiteral("-") + huge), -std::numeric_limits<double>::infinity());
    }

    // Decimal masks round half away from zero to their places, drop trailing zeros and keep the
    // point on whole results ("5."). A negative that rounds to zero shows "0." without a sign. The
    // scientific mask keeps two decimals and a signed exponent of at least two digits, using three
    // when needed.
    void mask_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<Mask>("mask");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole keeps point") << 5.0 << Mask::Decimals3 << QStringLiteral("5.");
        QTest::newRow("zero") << 0.0 << Mask::Decimals3 << QStringLiteral("0.");
        QTest::newRow("below half") << 0.0004 << Mask::Decimals3 << QStringLiteral("0.");
        QTest::newRow("half rounds up") << 0.0005 << Mask::Decimals3 << QStringLiteral("0.001");
        QTest::newRow("2.3456") << 2.3456 << Mask::Decimals3 << QStringLiteral("2.346");
        QTest::newRow("0.5") << 0.5 << Mask::Decimals3 << QStringLiteral("0.5");
        // The double nearest 1.005 lies a little below it, yet the mask shows 1.01: it rounds the
        // number's decimal form, not its binary value.
        QTest::newRow("1.005 on its decimal form")
            << 1.005 << Mask::Decimals2 << QStringLiteral("1.01");
        QTest::newRow("31.415926") << 31.415926 << Mask::Decimals2 << QStringLiteral("31.42");
        QTest::newRow("0.00072") << 0.00072 << Mask::Decimals4 << QStringLiteral("0.0007");
        QTest::newRow("2.0005") << 2.0005 << Mask::Decimals3 << QStringLiteral("2.001");
        QTest::newRow("7.8125") << 7.8125 << Mask::Decimals3 << QStringLiteral("7.813");
        QTest::newRow("0.018") << 0.018 << Mask::Decimals4 << QStringLiteral("0.018");
        QTest::newRow("2.094395") << 2.094395 << Mask::Decimals2 << QStringLiteral("2.09");
        // 9.9996 rounds to 10.000 and, with the zeros dropped, shows "10.".
        QTest::newRow("carry into integer") << 9.9996 << Mask::Decimals3 << QStringLiteral("10.");
        QTest::newRow("carry from zero") << 0.9996 << Mask::Decimals3 << QStringLiteral("1.");
        QTest::newRow("six decimals") << 0.003 << Mask::Decimals6 << QStringLiteral("0.003");
        QTest::newRow("six decimals rounding")
            << 0.0000125 << Mask::Decimals6 << QStringLiteral("0.000013");
        QTest::newRow("negative") << -15.0 << Mask::Decimals4 << QStringLiteral("-15.");
        QTest::newRow("negative half") << -2.0005 << Mask::Decimals3 << QStringLiteral("-2.001");
        QTest::newRow("negative rounds to zero")
            << -0.0001 << Mask::Decimals3 << QStringLiteral("0.");
        QTest::newRow("large") << 123456789012.25 << Mask::Decimals2
                               << QStringLiteral("123456789012.25");
        // Beyond 15 digits, the whole part is still written out in full rather than in exponent
        // form.
        QTest::newRow("beyond 15 digits")
            << 1e20 << Mask::Decimals3 << QStringLiteral("100000000000000000000.");
        QTest::newRow("sci small") << 0.0000123 << Mask::Scientific << QStringLiteral("1.23E-05");
        QTest::newRow("sci large") << 123456.0 << Mask::Scientific << QStringLiteral("1.23E+05");
        QTest::newRow("sci zero") << 0.0 << Mask::Scientific << QStringLiteral("0.00E+00");
        // 9.996e-06 rounds to 10.00E-06, which carries into the exponent as 1.00E-05.
        QTest::newRow("sci carry") << 0.000009996 << Mask::Scientific << QStringLiteral("1.00E-05");
        QTest::newRow("sci flow") << 5.2359876666e-06 << Mask::Scientific
                                  << QStringLiteral("5.24E-06");
        QTest::newRow("sci one") << 1.0 << Mask::Scientific << QStringLiteral("1.00E+00");
        QTest::newRow("sci half up") << 1.005 << Mask::Scientific << QStringLiteral("1.01E+00");
        QTest::newRow("sci three-digit exponent")
            << 1.5e-120 << Mask::Scientific << QStringLiteral("1.50E-120");
        QTest::newRow("sci negative")
            << -0.00025 << Mask::Scientific << QStringLiteral("-2.50E-04");
    }
    void mask() {
        QFETCH(double, value);
        QFETCH(Mask, mask);
        QFETCH(QString, text);
        QCOMPARE(FormatNumber(value, mask), text);
    }

    // The general form keeps up to 15 significant figures and drops trailing zeros and the point.
    // It writes plainly from 1E-4 up to just below 1E15, and in exponent form otherwise. So 0.1 +
    // 0.2, which is 0.30000000000000004 as a double, shows 0.3, and −0.0 shows 0.
    void general_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 32.0 << QStringLiteral("32");
        QTest::newRow("40 x 0.8") << 40 * 0.8 << QStringLiteral("32");
        QTest::newRow("45 x 0.7") << 45 * 0.7 << QStringLiteral("31.5");
        QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << QStringLiteral("0.3");
        QTest::newRow("below one") << 0.5 << QStringLiteral("0.5");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
        QTest::newRow("CF") << 1.19274809160305 << QStringLiteral("1.19274809160305");
        // The computed value must show the same 15 figures as the CF literal in the row above.
        QTest::newRow("fifteen digits")
            << 1.0 * 0.0015 * 0.0015 * 10000000 / (2 * 0.018 * 5.24 * 100)
            << QStringLiteral("1.19274809160305");
        QTest::newRow("delta t") << 3 * 0.8 * 1.0 * 1000000 / (1900 * 0.1 * 900)
                                 << QStringLiteral("14.0350877192982");
        QTest::newRow("t1") << 50 - 14.0350877192982 / 2 << QStringLiteral("42.9824561403509");
        QTest::newRow("negative") << -15.25 << QStringLiteral("-15.25");
        QTest::newRow("1E-4 stays plain") << 0.0001 << QStringLiteral("0.0001");
        QTest::newRow("below 1E-4") << 0.00000015 << QStringLiteral("1.5E-07");
        QTest::newRow("1E-5") << 0.00001 << QStringLiteral("1E-05");
        QTest::newRow("just below 1E15") << 999999999999999.0 << QStringLiteral("999999999999999");
        QTest::newRow("1E15") << 1e15 << QStringLiteral("1E+15");
        // Rounded to 15 figures this becomes 1000000000000000, which reaches 1E15 and so takes the
        // exponent form.
        QTest::newRow("rounds up to 1E15") << 999999999999999.9 << QStringLiteral("1E+15");
        QTest::newRow("large mantissa") << 1.234e20 << QStringLiteral("1.234E+20");
        QTest::newRow("negative exponent form") << -2.5e-9 << QStringLiteral("-2.5E-09");
        QTest::newRow("exponent 100+") << 1e300 << QStringLiteral("1E+300");
    }
    void general() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatNumber(value), text);
    }

    // Texts that are no field's: a number to so many figures, or rounded as a mask rounds it,
    // never with a dangling point.
    void significantAndRounded_data() {
        // formatSignificant rounds to the given number of figures, half away from zero, and uses
        // the general form's exponent switch: 0.000907571 stays plain, while 7.8539815e-06 takes
        // an exponent. formatRounded rounds as the mask does but leaves no trailing point. A
        // non-number gives empty text.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("4 figures") << formatSignificant(1.19274809160305, 4) << "1.193";
        QTest::newRow("carry") << formatSignificant(9.9996, 4) << "10";
        QTest::newRow("no trailing zeros") << formatSignificant(30, 4) << "30";
        QTest::newRow("small") << formatSignificant(0.000907571, 3) << "0.000908";
        QTest::newRow("exponent") << formatSignificant(7.8539815e-06, 3) << "7.85E-06";
        QTest::newRow("half away from zero") << formatSignificant(-2.0005, 4) << "-2.001";
        QTest::newRow("rounded, no point") << formatRounded(30, Mask::Decimals4) << "30";
        QTest::newRow("rounded") << formatRounded(0.42762, Mask::Decimals4) << "0.4276";
        QTest::newRow("not a number") << formatSignificant(qQNaN(), 4) << "";
    }
    void significantAndRounded() {
        QFETCH(QString, text);
        QTEST(text, "expected");
    }

    // Infinities and NaN give empty text in the general form and under masks alike.
    void nonFiniteGivesNoText() {
        const double inf = std::numeric_limits<double>::infinity();
        QVERIFY(FormatNumber(inf).isEmpty());
        QVERIFY(FormatNumber(std::numeric_limits<double>::quiet_NaN(), Mask::Decimals3).isEmpty());
        QVERIFY(FormatNumber(-inf, Mask::Scientific).isEmpty());
    }
};

// A test main without a QApplication.
QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
