#include "design.h"
#include "fake_desktop.h"
#include "grade_refill.h"
#include "save_report.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList entries(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

int indexOf(const Form1Sheet& form1, Form1Id list, const QString& entry) {
    return static_cast<int>(form1.field(list).entries.indexOf(entry));
}

// The sheet as the worked design leaves it once every step has run and been checked.
void enterWorkedDesign(Design& design) {
    using enum Form1Id;
    Form1Sheet& f1 = design.form1;
    f1.setText(Textf, u"10000"_s);
    f1.setText(Textn, u"1000"_s);
    f1.setText(Textd, u"100"_s);
    f1.choose(Cmb1, indexOf(f1, Cmb1, u"径向轴承"_s));
    f1.choose(Cmb2, indexOf(f1, Cmb2, u"剖分式"_s));
    f1.setText(Textbd, u"1"_s);
    f1.setText(Textb, u"100"_s);
    f1.setText(Textpp, u"25"_s);
    f1.setText(Textvv, u"80"_s);
    f1.setText(Textpv, u"20"_s);
    f1.setText(Textp, u"1."_s);
    f1.setText(Textv, u"5.236"_s);
    f1.setText(Textpv1, u"5.236"_s);
    f1.setText(Textjx, u"0.0015"_s);
    const int family = indexOf(f1, Cmb3, u"锡锑合金"_s);
    f1.choose(Cmb3, family);
    RefillGrades(f1, family);
    f1.choose(Cmb4, indexOf(f1, Cmb4, u"ZSnSb11Cu6"_s));
    f1.choose(Cmb5, indexOf(f1, Cmb5, u"L-FD32"_s));
    f1.setText(Textmd, u"900"_s);
    f1.setText(Textcp, u"1900"_s);
    f1.setText(Texttm, u"50"_s);
    f1.setText(Textyunn, u"20"_s);
    f1.setText(Textdongn, u"0.018"_s);

    Form2Sheet& f2 = design.form2;
    using F2 = Form2Id;
    f2.setText(F2::Textcf, u"1.19274809160305"_s);
    f2.setText(F2::Textybsl, u"0.6"_s);
    f2.setText(F2::Texthmin, u"30."_s);
    f2.setText(F2::Texts, u"2"_s);
    f2.setText(F2::Textrz1, u"3.2"_s);
    f2.setText(F2::Textrz2, u"6.3"_s);
    f2.setText(F2::Textmctx, u"3"_s);
    f2.setText(F2::Textcq, u"0.1"_s);
    f2.setText(F2::Textdt, u"14.0350877192982"_s);
    f2.setText(F2::Textt1, u"42.9824561403509"_s);
    f2.setText(F2::Textmc, u"0.0045"_s);
    f2.setText(F2::Textgh, u"0.2356"_s);
    f2.setText(F2::Textqv, u"7.85E-06"_s);
    f2.setText(F2::Textzjjx, u"0.15"_s);
    f2.setText(F2::Textmin, u"0.2063"_s);
    f2.setText(F2::Textmax, u"0.2528"_s);
    // What the load coefficient leaves behind: the speed rounded to two decimals.
    design.module1.JournalSpeed = 5.24;
}

} // namespace

class TestSaveReport : public QObject {
    Q_OBJECT

private slots:
    void workedDesignByteForByte() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        desktop.reportFileName = path;

        design.form2.fire(Form2Id::Command5, Event::Pressed);

        QCOMPARE(desktop.calls, QStringList{u"askReportFileName"_s});
        const QByteArray expected = readAll(QStringLiteral(REPORT_TEST_DATA "/full_design.txt"));
        QVERIFY(!expected.isEmpty());
        const QByteArray written = readAll(path);
        QCOMPARE(written.count("\r\n"), 34);
        QCOMPARE(written.left(19).toHex(' '),
                 QByteArray("b9 a4 d7 f7 d4 d8 ba c9 46 ce aa 31 30 30 30 30 4e 0d 0a"));
        // Line by line first, so that a difference names its line.
        const QList<QByteArray> writtenLines = written.split('\n');
        const QList<QByteArray> expectedLines = expected.split('\n');
        QCOMPARE(writtenLines.size(), expectedLines.size());
        for (qsizetype i = 0; i < writtenLines.size(); ++i)
            QCOMPARE(writtenLines.at(i).toHex(' '), expectedLines.at(i).toHex(' '));
        QCOMPARE(written, expected);
        QCOMPARE(design.module1.JournalSpeed, 100.0 * 1000.0 * 3.1415926 / 60000);
    }

    void cancelWritesNothing() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        desktop.reportFileName = std::nullopt;
        // A name chosen without the dialog would land in the working directory.
        QTemporaryDir dir;
        const QString previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        int changes = 0;
        QObject::connect(&design.form1, &Sheet::fieldChanged, &design.form1,
                         [&changes] { ++changes; });
        QObject::connect(&design.form2, &Sheet::fieldChanged, &design.form2,
                         [&changes] { ++changes; });

        design.form2.fire(Form2Id::Command5, Event::Pressed);
        QDir::setCurrent(previousDirectory);

        QCOMPARE(desktop.calls, QStringList{u"askReportFileName"_s});
        QCOMPARE(entries(dir), QStringList());
        QCOMPARE(changes, 0);
        QCOMPARE(design.module1.JournalSpeed, 5.24);
    }

    void secondSaveReplacesTheFirst() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        desktop.reportFileName = path;
        design.form2.fire(Form2Id::Command5, Event::Pressed);
        const QByteArray first = readAll(path);

        design.form1.setText(Form1Id::Textf, u"2000"_s);
        design.form2.setText(Form2Id::Textcf, QString());
        design.form2.fire(Form2Id::Command5, Event::Pressed);

        const QByteArray second = readAll(path);
        QCOMPARE(second.count("\r\n"), 34);
        QVERIFY(second.size() < first.size());
        QVERIFY(second.startsWith(QByteArray::fromHex("b9a4d7f7d4d8bac946ceaa323030304e0d0a")));
        // 2000 N on 100 mm × 100 mm: p = 0.2 MPa.
        QVERIFY(
            second.contains(QByteArray::fromHex("d6e1b3d0c6bdbef9d1b9c7bf70ceaa302e324d50610d0a")));
        QVERIFY(second.contains(QByteArray::fromHex("b3d0d4d8c1bfcfb5cafd4346ceaa0d0a")));
        QCOMPARE(entries(dir), QStringList{u"cs.txt"_s});
    }

    // The desktop is told; what was at the place stays.
    void failedSaveIsReported_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a directory of that name") << u"cs.txt"_s << u"cs.txt/old.txt"_s;
        QTest::newRow("a folder that is a file") << u"old.txt/cs.txt"_s << u"old.txt"_s;
    }
    void failedSaveIsReported() {
        QFETCH(QString, target);
        QFETCH(QString, kept);
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(dir.filePath(kept)).path()));
        {
            QFile old(dir.filePath(kept));
            QVERIFY(old.open(QIODevice::WriteOnly));
            QCOMPARE(old.write("old\r\n"), 5);
        }
        const QStringList before = entries(dir);
        desktop.reportFileName = dir.filePath(target);

        design.form2.fire(Form2Id::Command5, Event::Pressed);

        QCOMPARE(desktop.calls, (QStringList{u"askReportFileName"_s, u"reportSaveFailed"_s}));
        QCOMPARE(desktop.failedFile, dir.filePath(target));
        QVERIFY(!desktop.failReason.isEmpty());
        QCOMPARE(readAll(dir.filePath(kept)), QByteArray("old\r\n"));
        QCOMPARE(entries(dir), before);
    }

    // A path longer than the system takes: the box names it exactly as chosen, and says why.
    void pathBeyondTheSystemLimitIsNamedAsChosen() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        QTemporaryDir dir;
        QString path = dir.path();
        while (QFile::encodeName(path).size() <= 4200)
            path += u'/' + QString(200, u'd');
        path += u"/cs.txt"_s;
        desktop.reportFileName = path;

        design.form2.fire(Form2Id::Command5, Event::Pressed);

        QCOMPARE(desktop.calls, (QStringList{u"askReportFileName"_s, u"reportSaveFailed"_s}));
        QCOMPARE(desktop.failedFile, path);
        QVERIFY2(desktop.failReason.contains(u"太长"_s), qPrintable(desktop.failReason));
        QVERIFY(!desktop.failReason.contains(QDir::currentPath()));
    }
};

QTEST_GUILESS_MAIN(TestSaveReport)
#include "test_save_report.moc"
