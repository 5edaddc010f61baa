/*
 * Tests the tolerance data behind holeLimits, shaftLimits and clearanceOf. These give limit
 * deviations in micrometres for hole classes H and for shaft classes, and the smallest and largest
 * clearance of a hole/shaft fit. Two local helpers turn drawing notation into calls: limitsOf for
 * a single class such as "f6", and fitFrom for a fit such as "H7/f6". The data rows hold expected
 * deviations at chosen sizes, including sizes on and just past a size step's border. They also
 * hold a sweep of every held class at one size per step, and inputs the module must refuse with an
 * empty optional.
 */
#include "iso_fits.h"

#include <QTest>

using namespace bearing;

namespace {

// The limits of a tolerance class written as on a drawing: "H7" for a hole, "f6" for a shaft.
std::optional<fits::Limits> limitsOf(double diameterMm, const QString& tolerance) {
    // The first character picks hole or shaft, and the rest is the grade: "H10" gives 'H' and 10.
    // at(0) needs a non-empty text. A grade that is not a number reads as 0 through toInt.
    const char letter = tolerance.at(0).toLatin1();
    const int grade = tolerance.mid(1).toInt();
    // Only an uppercase H goes to the hole function. Every other letter, "F" included, goes to
    // shaftLimits, which the refused rows expect to reject it.
    return letter == 'H' ? fits::holeLimits(diameterMm, grade)
                         : fits::shaftLimits(diameterMm, letter, grade);
}

// Reads "H7/f6" as hole grade 7, shaft letter 'f' and shaft grade 6. The hole's letter is skipped,
// not read. A text without '/' has no second part for at(1).
fits::Fit fitFrom(const QString& name) {
    const QStringList parts = name.split(u'/');
    return {parts.at(0).mid(1).toInt(), parts.at(1).at(0).toLatin1(), parts.at(1).mid(1).toInt()};
}

} // namespace

class TestIsoFits : public QObject {
    Q_OBJECT

private slots:
    // Limit deviations (μm) as the ISO 286-2 tables print them; sizes on a step's upper border
    // belong to that step.
    void limits_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("tolerance");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        // clang-format off
        QTest::newRow("100 H7") << 100.0 << "H7" << 35 << 0;
        QTest::newRow("100 f6") << 100.0 << "f6" << -36 << -58;
        QTest::newRow("100 e8") << 100.0 << "e8" << -72 << -126;
        QTest::newRow("100 d9") << 100.0 << "d9" << -120 << -207;
        QTest::newRow("100 g6") << 100.0 << "g6" << -12 << -34;
        QTest::newRow("100 h5") << 100.0 << "h5" << 0 << -15;
        // 0.5 mm falls in the smallest step, with the same H6 limits as the 2 mm sweep row.
        QTest::newRow("0.5 H6") << 0.5 << "H6" << 6 << 0;
        // 3 mm sits on the 0–3 border and takes that step's limits (H7 +10/0). 3.01 mm, just past
        // the border, moves to the 3–6 step (f6 −10/−18).
        QTest::newRow("3 H7") << 3.0 << "H7" << 10 << 0;
        QTest::newRow("3 f6") << 3.0 << "f6" << -6 << -12;
        QTest::newRow("3 g6") << 3.0 << "g6" << -2 << -8;
        QTest::newRow("3 e8") << 3.0 << "e8" << -14 << -28;
        QTest::newRow("3 d9") << 3.0 << "d9" << -20 << -45;
        QTest::newRow("3.01 f6") << 3.01 << "f6" << -10 << -18;
        QTest::newRow("10 g5") << 10.0 << "g5" << -5 << -11;
        QTest::newRow("30 H8") << 30.0 << "H8" << 33 << 0;
        QTest::newRow("30 f7") << 30.0 << "f7" << -20 << -41;
        QTest::newRow("30 e9") << 30.0 << "e9" << -40 << -92;
        QTest::newRow("30 g6") << 30.0 << "g6" << -7 << -20;
        QTest::newRow("50.5 H9") << 50.5 << "H9" << 74 << 0;
        QTest::newRow("50.5 f7") << 50.5 << "f7" << -30 << -60;
        QTest::newRow("50.5 e9") << 50.5 << "e9" << -60 << -134;
        QTest::newRow("50.5 d9") << 50.5 << "d9" << -100 << -174;
        // The same border rule at 120: 120 keeps the 80–120 values, and 120.5 takes the 120–180
        // ones.
        QTest::newRow("120 f6") << 120.0 << "f6" << -36 << -58;
        QTest::newRow("120.5 f6") << 120.5 << "f6" << -43 << -68;
        QTest::newRow("280 f9") << 280.0 << "f9" << -56 << -186;
        // 500 mm is the largest size accepted; 500.001 is refused.
        QTest::newRow("500 H6") << 500.0 << "H6" << 40 << 0;
        QTest::newRow("500 e8") << 500.0 << "e8" << -135 << -232;
        QTest::newRow("500 f6") << 500.0 << "f6" << -68 << -108;
        QTest::newRow("500 f7") << 500.0 << "f7" << -68 << -131;
        QTest::newRow("500 g6") << 500.0 << "g6" << -20 << -60;
        QTest::newRow("500 h9") << 500.0 << "h9" << 0 << -155;
        QTest::newRow("500 d9") << 500.0 << "d9" << -230 << -385;
        // clang-format on
    }
    // limitsOf must give a value, and QTEST then compares each field with its named column.
    void limits() {
        QFETCH(double, diameter);
        QFETCH(QString, tolerance);
        const std::optional<fits::Limits> limits = limitsOf(diameter, tolerance);
        QVERIFY(limits);
        QTEST(limits->upperMicrometres, "upper");
        QTEST(limits->lowerMicrometres, "lower");
    }

    // Every hole and shaft class the program holds, at one size of every size step, against
    // the limit deviations (μm, upper/lower) that the ISO 286-2 tables print: a value copied
    // from a neighbouring step or letter shows here.
    void everySizeStepAndClass_data() {
        // Each published string alternates a class name and its "upper/lower" text. The four hole
        // classes come first, then shaft letters d, e, f, g and h with grades 5 to 9 each.
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("published"); // "H6 +22/0 … h9 0/-87"
        // clang-format off
        QTest::newRow("0–3 mm") << 2.0
            << "H6 +6/0 H7 +10/0 H8 +14/0 H9 +25/0 "
               "d5 -20/-24 d6 -20/-26 d7 -20/-30 d8 -20/-34 d9 -20/-45 "
               "e5 -14/-18 e6 -14/-20 e7 -14/-24 e8 -14/-28 e9 -14/-39 "
               "f5 -6/-10 f6 -6/-12 f7 -6/-16 f8 -6/-20 f9 -6/-31 "
               "g5 -2/-6 g6 -2/-8 g7 -2/-12 g8 -2/-16 g9 -2/-27 "
               "h5 0/-4 h6 0/-6 h7 0/-10 h8 0/-14 h9 0/-25";
        QTest::newRow("3–6 mm") << 5.0
            << "H6 +8/0 H7 +12/0 H8 +18/0 H9 +30/0 "
               "d5 -30/-35 d6 -30/-38 d7 -30/-42 d8 -30/-48 d9 -30/-60 "
               "e5 -20/-25 e6 -20/-28 e7 -20/-32 e8 -20/-38 e9 -20/-50 "
               "f5 -10/-15 f6 -10/-18 f7 -10/-22 f8 -10/-28 f9 -10/-40 "
               "g5 -4/-9 g6 -4/-12 g7 -4/-16 g8 -4/-22 g9 -4/-34 "
               "h5 0/-5 h6 0/-8 h7 0/-12 h8 0/-18 h9 0/-30";
        QTest::newRow("6–10 mm") << 8.0
            << "H6 +9/0 H7 +15/0 H8 +22/0 H9 +36/0 "
               "d5 -40/-46 d6 -40/-49 d7 -40/-55 d8 -40/-62 d9 -40/-76 "
               "e5 -25/-31 e6 -25/-34 e7 -25/-40 e8 -25/-47 e9 -25/-61 "
               "f5 -13/-19 f6 -13/-22 f7 -13/-28 f8 -13/-35 f9 -13/-49 "
               "g5 -5/-11 g6 -5/-14 g7 -5/-20 g8 -5/-27 g9 -5/-41 "
               "h5 0/-6 h6 0/-9 h7 0/-15 h8 0/-22 h9 0/-36";
        QTest::newRow("10–18 mm") << 14.0
            << "H6 +11/0 H7 +18/0 H8 +27/0 H9 +43/0 "
               "d5 -50/-58 d6 -50/-61 d7 -50/-68 d8 -50/-77 d9 -50/-93 "
               "e5 -32/-40 e6 -32/-43 e7 -32/-50 e8 -32/-59 e9 -32/-75 "
               "f5 -16/-24 f6 -16/-27 f7 -16/-34 f8 -16/-43 f9 -16/-59 "
               "g5 -6/-14 g6 -6/-17 g7 -6/-24 g8 -6/-33 g9 -6/-49 "
               "h5 0/-8 h6 0/-11 h7 0/-18 h8 0/-27 h9 0/-43";
        QTest::newRow("18–30 mm") << 25.0
            << "H6 +13/0 H7 +21/0 H8 +33/0 H9 +52/0 "
               "d5 -65/-74 d6 -65/-78 d7 -65/-86 d8 -65/-98 d9 -65/-117 "
               "e5 -40/-49 e6 -40/-53 e7 -40/-61 e8 -40/-73 e9 -40/-92 "
               "f5 -20/-29 f6 -20/-33 f7 -20/-41 f8 -20/-53 f9 -20/-72 "
               "g5 -7/-16 g6 -7/-20 g7 -7/-28 g8 -7/-40 g9 -7/-59 "
               "h5 0/-9 h6 0/-13 h7 0/-21 h8 0/-33 h9 0/-52";
        QTest::newRow("30–50 mm") << 40.0
            << "H6 +16/0 H7 +25/0 H8 +39/0 H9 +62/0 "
               "d5 -80/-91 d6 -80/-96 d7 -80/-105 d8 -80/-119 d9 -80/-142 "
               "e5 -50/-61 e6 -50/-66 e7 -50/-75 e8 -50/-89 e9 -50/-112 "
               "f5 -25/-36 f6 -25/-41 f7 -25/-50 f8 -25/-64 f9 -25/-87 "
               "g5 -9/-20 g6 -9/-25 g7 -9/-34 g8 -9/-48 g9 -9/-71 "
               "h5 0/-11 h6 0/-16 h7 0/-25 h8 0/-39 h9 0/-62";
        QTest::newRow("50–80 mm") << 65.0
            << "H6 +19/0 H7 +30/0 H8 +46/0 H9 +74/0 "
               "d5 -100/-113 d6 -100/-119 d7 -100/-130 d8 -100/-146 d9 -100/-174 "
               "e5 -60/-73 e6 -60/-79 e7 -60/-90 e8 -60/-106 e9 -60/-134 "
               "f5 -30/-43 f6 -30/-49 f7 -30/-60 f8 -30/-76 f9 -30/-104 "
               "g5 -10/-23 g6 -10/-29 g7 -10/-40 g8 -10/-56 g9 -10/-84 "
               "h5 0/-13 h6 0/-19 h7 0/-30 h8 0/-46 h9 0/-74";
        QTest::newRow("80–120 mm") << 100.0
            << "H6 +22/0 H7 +35/0 H8 +54/0 H9 +87/0 "
               "d5 -120/-135 d6 -120/-142 d7 -120/-155 d8 -120/-174 d9 -120/-207 "
               "e5 -72/-87 e6 -72/-94 e7 -72/-107 e8 -72/-126 e9 -72/-159 "
               "f5 -36/-51 f6 -36/-58 f7 -36/-71 f8 -36/-90 f9 -36/-123 "
               "g5 -12/-27 g6 -12/-34 g7 -12/-47 g8 -12/-66 g9 -12/-99 "
               "h5 0/-15 h6 0/-22 h7 0/-35 h8 0/-54 h9 0/-87";
        QTest::newRow("120–180 mm") << 150.0
            << "H6 +25/0 H7 +40/0 H8 +63/0 H9 +100/0 "
               "d5 -145/-163 d6 -145/-170 d7 -145/-185 d8 -145/-208 d9 -145/-245 "
               "e5 -85/-103 e6 -85/-110 e7 -85/-125 e8 -85/-148 e9 -85/-185 "
               "f5 -43/-61 f6 -43/-68 f7 -43/-83 f8 -43/-106 f9 -43/-143 "
               "g5 -14/-32 g6 -14/-39 g7 -14/-54 g8 -14/-77 g9 -14/-114 "
               "h5 0/-18 h6 0/-25 h7 0/-40 h8 0/-63 h9 0/-100";
        QTest::newRow("180–250 mm") << 200.0
            << "H6 +29/0 H7 +46/0 H8 +72/0 H9 +115/0 "
               "d5 -170/-190 d6 -170/-199 d7 -170/-216 d8 -170/-242 d9 -170/-285 "
               "e5 -100/-120 e6 -100/-129 e7 -100/-146 e8 -100/-172 e9 -100/-215 "
               "f5 -50/-70 f6 -50/-79 f7 -50/-96 f8 -50/-122 f9 -50/-165 "
               "g5 -15/-35 g6 -15/-44 g7 -15/-61 g8 -15/-87 g9 -15/-130 "
               "h5 0/-20 h6 0/-29 h7 0/-46 h8 0/-72 h9 0/-115";
        QTest::newRow("250–315 mm") << 280.0
            << "H6 +32/0 H7 +52/0 H8 +81/0 H9 +130/0 "
               "d5 -190/-213 d6 -190/-222 d7 -190/-242 d8 -190/-271 d9 -190/-320 "
               "e5 -110/-133 e6 -110/-142 e7 -110/-162 e8 -110/-191 e9 -110/-240 "
               "f5 -56/-79 f6 -56/-88 f7 -56/-108 f8 -56/-137 f9 -56/-186 "
               "g5 -17/-40 g6 -17/-49 g7 -17/-69 g8 -17/-98 g9 -17/-147 "
               "h5 0/-23 h6 0/-32 h7 0/-52 h8 0/-81 h9 0/-130";
        QTest::newRow("315–400 mm") << 350.0
            << "H6 +36/0 H7 +57/0 H8 +89/0 H9 +140/0 "
               "d5 -210/-235 d6 -210/-246 d7 -210/-267 d8 -210/-299 d9 -210/-350 "
               "e5 -125/-150 e6 -125/-161 e7 -125/-182 e8 -125/-214 e9 -125/-265 "
               "f5 -62/-87 f6 -62/-98 f7 -62/-119 f8 -62/-151 f9 -62/-202 "
               "g5 -18/-43 g6 -18/-54 g7 -18/-75 g8 -18/-107 g9 -18/-158 "
               "h5 0/-25 h6 0/-36 h7 0/-57 h8 0/-89 h9 0/-140";
        QTest::newRow("400–500 mm") << 450.0
            << "H6 +40/0 H7 +63/0 H8 +97/0 H9 +155/0 "
               "d5 -230/-257 d6 -230/-270 d7 -230/-293 d8 -230/-327 d9 -230/-385 "
               "e5 -135/-162 e6 -135/-175 e7 -135/-198 e8 -135/-232 e9 -135/-290 "
               "f5 -68/-95 f6 -68/-108 f7 -68/-131 f8 -68/-165 f9 -68/-223 "
               "g5 -20/-47 g6 -20/-60 g7 -20/-83 g8 -20/-117 g9 -20/-175 "
               "h5 0/-27 h6 0/-40 h7 0/-63 h8 0/-97 h9 0/-155";

        // clang-format on
    }
    void everySizeStepAndClass() {
        QFETCH(double, diameter);
        QFETCH(QString, published);
        const QStringList words = published.split(u' ');
        // 2·(4 + 5·5) = 58 words, so a dropped or doubled class in a row string fails here before
        // any limit is read.
        QCOMPARE(words.size(), 2 * (4 + 5 * 5));
        for (qsizetype i = 0; i < words.size(); i += 2) {
            const QString& tolerance = words.at(i);
            // "+22/0" splits into "+22" and "0"; toInt accepts the leading plus.
            const QStringList limits = words.at(i + 1).split(u'/');
            const std::optional<fits::Limits> held = limitsOf(diameter, tolerance);
            // QVERIFY2 returns from the slot on failure, so held is dereferenced below only when
            // present. The message names the class.
            QVERIFY2(held, qPrintable(tolerance));
            QVERIFY2(
                held->upperMicrometres == limits.at(0).toInt() &&
                    held->lowerMicrometres == limits.at(1).toInt(),
                qPrintable(QStringLiteral("%1 %2: %3/%4, published %5")
                               .arg(QString::number(diameter), tolerance,
                                    QString::number(held->upperMicrometres),
                                    QString::number(held->lowerMicrometres), words.at(i + 1))));
        }
    }

    // Sizes outside the held range (zero, negative, above 500, NaN and infinity) must be refused.
    // So must classes not held: H outside grades 6 to 9, shaft grades outside 5 to 9, the letters
    // c and k, and an uppercase F.
    void refused_data() {
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("tolerance");
        // clang-format off
        QTest::newRow("zero") << 0.0 << "H7";
        QTest::newRow("negative") << -10.0 << "f6";
        QTest::newRow("above 500") << 500.001 << "H7";
        QTest::newRow("far above") << 1000.0 << "d9";
        QTest::newRow("not a number") << qQNaN() << "H7";
        QTest::newRow("infinite") << qInf() << "f6";
        QTest::newRow("H5") << 100.0 << "H5";
        QTest::newRow("H10") << 100.0 << "H10";
        QTest::newRow("f4") << 100.0 << "f4";
        QTest::newRow("e10") << 100.0 << "e10";
        QTest::newRow("c9") << 100.0 << "c9";
        QTest::newRow("k6") << 100.0 << "k6";
        QTest::newRow("F7") << 100.0 << "F7";
        // A NUL character followed by '6', so at(0) exists but is no letter.
        QTest::newRow("no letter") << 100.0 << QString(QChar(0)).append(u'6');
        // clang-format on
    }
    void refused() {
        QFETCH(double, diameter);
        QFETCH(QString, tolerance);
        QVERIFY(!limitsOf(diameter, tolerance));
    }

    // Smallest EI − es and largest ES − ei, μm.
    void clearance_data() {
        // Worked for 100 H7/f6: H7 is +35/0 and f6 is −36/−58. The smallest is 0 − (−36) = 36, and
        // the largest is 35 − (−58) = 93.
        QTest::addColumn<double>("diameter");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        // clang-format off
        QTest::newRow("100 H7/f6") << 100.0 << "H7/f6" << 36 << 93;
        QTest::newRow("100 H7/e8") << 100.0 << "H7/e8" << 72 << 161;
        // H8 +54/0 with d9 −120/−207 gives 120 and 54 + 207 = 261. H9, at +87, raises the largest
        // to 294.
        QTest::newRow("100 H8/d9") << 100.0 << "H8/d9" << 120 << 261;
        QTest::newRow("100 H9/d9") << 100.0 << "H9/d9" << 120 << 294;
        // 18 mm sits on the 10–18 border: H8 +27/0 and e8 −32/−59 give 32 and 27 + 59 = 86.
        QTest::newRow("18 H8/e8") << 18.0 << "H8/e8" << 32 << 86;
        QTest::newRow("18 H9/f9") << 18.0 << "H9/f9" << 16 << 102;
        // At the top size 500, H7 +63/0 with g6 −20/−60 gives 20 and 123.
        QTest::newRow("500 H7/g6") << 500.0 << "H7/g6" << 20 << 123;
        // clang-format on
    }
    void clearance() {
        QFETCH(double, diameter);
        QFETCH(QString, fit);
        // fitName must rebuild the row's text from the parsed Fit, so parsing and naming
        // round-trip.
        QCOMPARE(fits::fitName(fitFrom(fit)), fit);
        // clearanceOf takes the fit first and the diameter second, the reverse of limitsOf.
        const std::optional<fits::Clearance> clearance = fits::clearanceOf(fitFrom(fit), diameter);
        QVERIFY(clearance);
        QTEST(clearance->smallestMicrometres, "smallest");
        QTEST(clearance->largestMicrometres, "largest");
    }

    // A zero size, hole grade 5 and shaft letter k each make the clearance refused, as their
    // single limits are.
    void clearanceRefused() {
        QVERIFY(!fits::clearanceOf({7, 'f', 6}, 0));
        QVERIFY(!fits::clearanceOf({5, 'f', 6}, 100));
        QVERIFY(!fits::clearanceOf({7, 'k', 6}, 100));
    }
};

// A test main without a QApplication.
QTEST_APPLESS_MAIN(TestIsoFits)
#include "test_iso_fits.moc"
