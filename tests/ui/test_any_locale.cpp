#include "numbers.h"
#include "report_file.h"
#include "report_lines.h"
#include "tool_skip.h"
#include "window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace bearing;
using enum bearing::Form1Id;

namespace {

// The folder of the locale built for this run, and why none could be built.
QByteArray localeFolder;
QString noLocale;

// ps_AF writes its decimal point as "٫" (U+066B), two bytes in UTF-8: what a number text
// takes from the C library's locale shows at once. The locale is built from glibc's own
// sources into a folder of the test's, since few systems have it installed.
void buildMultiBytePointLocale() {
    QByteArray folder = "/tmp/bearing-locale-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        noLocale = QStringLiteral("no temporary folder for the locale");
        return;
    }
    const QByteArray command = "localedef -i ps_AF -f UTF-8 " + folder + "/ps_AF.UTF-8 2>&1";
    if (std::system(command.constData()) != 0) {
        noLocale = QStringLiteral("localedef could not build ps_AF.UTF-8 (package locales)");
        return;
    }
    localeFolder = folder;
    ::setenv("LOCPATH", folder.constData(), 1);
    ::setenv("LC_ALL", "ps_AF.UTF-8", 1);
}

} // namespace

class TestAnyLocale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!noLocale.isEmpty())
            BEARING_SKIP_WITHOUT_TOOL(qPrintable(noLocale));
        // QApplication has taken the locale from the environment, as it does for the user.
        const char* point = std::localeconv()->decimal_point;
        QVERIFY2(std::strlen(point) > 1, point);
    }

    void cleanupTestCase() {
        if (!localeFolder.isEmpty())
            QDir(QString::fromLocal8Bit(localeFolder)).removeRecursively();
    }

    void numbersKeepTheirPoint_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("mask"); // -1: the general format
        QTest::addColumn<QString>("text");
        QTest::newRow("general") << 31.5 << -1 << QStringLiteral("31.5");
        QTest::newRow("exponent") << 8e-05 << -1 << QStringLiteral("8E-05");
        QTest::newRow("three decimals")
            << 7.8125 << int(Mask::Decimals3) << QStringLiteral("7.813");
        QTest::newRow("whole") << 80.0 << int(Mask::Decimals3) << QStringLiteral("80.");
        QTest::newRow("scientific")
            << 5.24e-06 << int(Mask::Scientific) << QStringLiteral("5.24E-06");
    }
    void numbersKeepTheirPoint() {
        QFETCH(double, value);
        QFETCH(int, mask);
        QFETCH(QString, text);
        const QString shown = mask < 0 ? FormatNumber(value) : FormatNumber(value, Mask(mask));
        QCOMPARE(shown, text);
        QCOMPARE(readShownNumber(shown), readShownNumber(text));
    }

    // The first window under that locale: results, the verdict, and the report all as in
    // any other.
    void designThroughTheWindow() {
        UiFixture x;
        QTest::keyClicks(x.f1(Textf), QStringLiteral("10000"));
        QTest::keyClicks(x.f1(Textn), QStringLiteral("1000"));
        QTest::keyClicks(x.f1(Textd), QStringLiteral("100"));
        QTest::keyClicks(x.f1(Textbd), QStringLiteral("0.8"));
        QCOMPARE(x.f1(Textb)->text(), QStringLiteral("80"));
        QCOMPARE(x.f1(Textp)->text(), QStringLiteral("1.25"));
        QCOMPARE(x.f1(Textv)->text(), QStringLiteral("5.236"));
        QTest::keyClicks(x.f1(Textpp), QStringLiteral("25"));
        QTest::keyClicks(x.f1(Textvv), QStringLiteral("80"));
        QTest::keyClicks(x.f1(Textpv), QStringLiteral("20"));
        QTest::mouseClick(x.f1<QPushButton>(Command1), Qt::LeftButton);
        QCOMPARE(x.f1<QLabel>(Label11)->text(), QStringLiteral("符合要求，所选轴承材料可用"));
        const QStringList lines = report::reportLines(x.design);
        QCOMPARE(lines.at(7), QStringLiteral("轴承平均压强p为1.25MPa"));
        QVERIFY(std::holds_alternative<QByteArray>(report::encodeReport(lines)));
    }
};

int main(int argc, char** argv) {
    buildMultiBytePointLocale();
    QApplication app(argc, argv);
    TestAnyLocale test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_any_locale.moc"
