/*
 * Tests saving the report: pressing Command5 in the second window asks the desktop for a file
 * name, then writes the report there or tells the desktop why it could not. Every test builds a
 * Design with a FakeDesktop, calls report::attach, enters the worked design, and sets
 * desktop.reportFileName before firing. It then checks the desktop's recorded calls, the entries
 * of a temporary directory and module1.JournalSpeed. The desktop stands in for the dialog and the
 * message boxes, so each run needs no user.
 */
#include "blocked_places.h"
#include "design.h"
#include "fake_desktop.h"
#include "files.h"
#include "report_lines.h"
#include "save_report.h"
#include "worked_design.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// Names in the directory, compared before and after a save to show that nothing else was written
// or left behind.
QStringList entries(const QTemporaryDir& dir) {
    return entriesOf(dir.path());
}

// The reactions are attached before either window is typed, and the first window is entered before
// the second.
void enterWorkedDesign(Design& design) {
    worked::attachReactions(design);
    worked::enterFirstWindow(design);
    worked::enterSecondWindow(design);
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
        // The report has 34 lines, each ended by CR LF, so a file with LF-only ends or a missing
        // last end fails here.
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
        // After saving, the speed is π·d·n/60000 with π as 3.1415926, here 100 × 1000 × 3.1415926
        // / 60000 ≈ 5.23599, not rounded.
        QCOMPARE(design.module1.JournalSpeed, 100.0 * 1000.0 * 3.1415926 / 60000);
    }

    // The CF calculation leaves the speed rounded to two decimals; the report's own speed
    // replaces it with the unrounded one.
    void refreshesTheSharedSpeed() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        // CF computed last: it leaves the speed rounded.
        design.form2.fire(Form2Id::Command1, Event::Pressed);
        // 5.236 rounded to two decimals; the save below must replace it.
        QCOMPARE(design.module1.JournalSpeed, 5.24);
        QTemporaryDir dir;
        desktop.reportFileName = dir.filePath(u"cs.txt"_s);
        design.form2.fire(Form2Id::Command5, Event::Pressed);
        QCOMPARE(design.module1.JournalSpeed, 100.0 * 1000.0 * 3.1415926 / 60000);
        // Index 8 is the report's ninth line, written with three decimals from the unrounded
        // speed.
        QCOMPARE(report::reportLines(design).at(8), u"轴承速度v为5.236m/s"_s);
    }

    void cancelWritesNothing() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        design.form2.fire(Form2Id::Command1, Event::Pressed);
        // No name: the dialog was cancelled.
        desktop.reportFileName = std::nullopt;
        // A name chosen without the dialog would land in the working directory.
        QTemporaryDir dir;
        // Running from the temporary directory makes any file written under a relative name show
        // up in entries(dir); the old directory is restored right after the press.
        const QString previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // Counts every field change in both windows; a cancelled save must change none.
        int changes = 0;
        QObject::connect(&design.form1, &FieldStore::fieldChanged, &design.form1,
                         [&changes] { ++changes; });
        QObject::connect(&design.form2, &FieldStore::fieldChanged, &design.form2,
                         [&changes] { ++changes; });

        design.form2.fire(Form2Id::Command5, Event::Pressed);
        QDir::setCurrent(previousDirectory);

        QCOMPARE(desktop.calls, QStringList{u"askReportFileName"_s});
        QCOMPARE(entries(dir), QStringList());
        QCOMPARE(changes, 0);
        // Cancelling also leaves the rounded speed alone: nothing is recomputed.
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

        // Typed with setText, so the first window's reactions do not run; CF is cleared so its
        // line is written empty.
        design.form1.setText(Form1Id::Textf, u"2000"_s);
        design.form2.setText(Form2Id::Textcf, QString());
        design.form2.fire(Form2Id::Command5, Event::Pressed);

        const QByteArray second = readAll(path);
        QCOMPARE(second.count("\r\n"), 34);
        // The same path is written again, and the smaller file shows that the first file's bytes
        // were replaced, not kept beyond the new end.
        QVERIFY(second.size() < first.size());
        QVERIFY(second.startsWith(QByteArray::fromHex("b9a4d7f7d4d8bac946ceaa323030304e0d0a")));
        // 2000 N on 100 mm × 100 mm: p = 0.2 MPa.
        QVERIFY(
            second.contains(QByteArray::fromHex("d6e1b3d0c6bdbef9d1b9c7bf70ceaa302e324d50610d0a")));
        QVERIFY(second.contains(QByteArray::fromHex("b3d0d4d8c1bfcfb5cafd4346ceaa0d0a")));
        // Only the report remains, with no temporary or backup file beside it.
        QCOMPARE(entries(dir), QStringList{u"cs.txt"_s});
    }

    // The desktop is told; what was at the place stays.
    void failedSaveIsReported_data() { addBlockedPlaceRows(); }
    void failedSaveIsReported() {
        QFETCH(BlockedPlace, place);
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        QTemporaryDir dir;
        // scene.target is where the save is sent; scene.kept is a file holding oldReport that the
        // failed save must not touch.
        const BlockedScene scene = makeBlockedPlace(place, dir.path());
        const QStringList before = entries(dir);
        desktop.reportFileName = scene.target;

        design.form2.fire(Form2Id::Command5, Event::Pressed);

        // A failure makes exactly two calls, in this order, and names the target as it was given.
        QCOMPARE(desktop.calls, (QStringList{u"askReportFileName"_s, u"reportSaveFailed"_s}));
        QCOMPARE(desktop.failedFile, scene.target);
        QVERIFY(!desktop.failReason.isEmpty());
        QCOMPARE(readAll(scene.kept), oldReport);
        QCOMPARE(entries(dir), before);
    }

    // The calculation sheet is set in fonts, which only a GUI application has: elsewhere the
    // desktop is told, and nothing is written.
    void sheetWithoutAGuiApplication() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        QTemporaryDir dir;
        // The .pdf name asks for the calculation sheet instead of the text report.
        desktop.reportFileName = dir.filePath(u"cs.pdf"_s);

        design.form2.fire(Form2Id::Command5, Event::Pressed);

        QCOMPARE(desktop.calls, (QStringList{u"askReportFileName"_s, u"reportSaveFailed"_s}));
        QCOMPARE(desktop.failReason, u"本系统无法生成PDF文件。"_s);
        QCOMPARE(entries(dir), QStringList());
    }

    // A path longer than the system takes: the box names it exactly as chosen, and says why.
    void pathBeyondTheSystemLimitIsNamedAsChosen() {
        Design design;
        FakeDesktop desktop(design);
        report::attach(design);
        enterWorkedDesign(design);
        QTemporaryDir dir;
        QString path = dir.path();
        // Linux takes 4096 bytes; Windows, in the long form the program uses, 32767 characters.
#ifdef Q_OS_WIN
        const qsizetype beyond = 33000;
#else
        const qsizetype beyond = 4200;
#endif
        // Each step adds 201 bytes: on Linux, a 20-byte start needs 21 steps to reach 4241 bytes,
        // past 4200.
        while (QFile::encodeName(path).size() <= beyond)
            path += u'/' + QString(200, u'd');
        path += u"/cs.txt"_s;
        desktop.reportFileName = path;

        design.form2.fire(Form2Id::Command5, Event::Pressed);

        QCOMPARE(desktop.calls, (QStringList{u"askReportFileName"_s, u"reportSaveFailed"_s}));
        QCOMPARE(desktop.failedFile, path);
        QVERIFY2(desktop.failReason.contains(u"太长"_s), qPrintable(desktop.failReason));
        // The message must not show the path resolved against the working directory.
        QVERIFY(!desktop.failReason.contains(QDir::currentPath()));
    }
};

// No GUI application is made here, which is why the PDF save above is expected to fail.
QTEST_GUILESS_MAIN(TestSaveReport)
#include "test_save_report.moc"
