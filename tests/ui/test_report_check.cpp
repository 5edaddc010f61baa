#include "command_line.h"
#include "design.h"
#include "files.h"
#include "pdf_text.h"
#include "report_bytes.h"
#include "report_check.h"
#include "tool_skip.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// The worked design with ε, Cμ and Cq typed as the tables give them: consistent, and with S 2
// every check passes. ε 0.6 keeps the worked design's own readings, which the tables do not
// give.
QByteArray workedReport(const QString& epsilon, const QString& cmu, const QString& cq) {
    return reports::worked([&](Design& design) {
        design.form2.edit(Form2Id::Textybsl, epsilon);
        design.form2.edit(Form2Id::Textmctx, cmu);
        design.form2.edit(Form2Id::Textcq, cq);
        design.form2.fire(Form2Id::Command4, Event::Pressed);
    });
}

QByteArray readTablesReport() {
    return workedReport(u"0.583"_s, u"3.477"_s, u"0.133"_s);
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

#ifdef Q_OS_WIN
using FileSize = qint64;
constexpr FileSize unlimited = -1;
#else
using FileSize = rlim_t;
constexpr FileSize unlimited = RLIM_INFINITY;
#endif

// The program as a teacher runs it: no display, no runtime folder of a desktop; with a limit
// on the size of the files it may write (ulimit -f), in bytes, where one is given (Linux).
Run run(const QStringList& arguments, FileSize fileSizeLimit = unlimited) {
    QProcess process;
#ifndef Q_OS_WIN
    if (fileSizeLimit != unlimited)
        process.setChildProcessModifier([fileSizeLimit] {
            // As a shell starts it: SIGXFSZ as the system has it, whatever this test ignores.
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
#else
    Q_UNUSED(fileSizeLimit);
#endif
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BEARING_DESIGN), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

class TestReportCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(writeAll(dir.filePath(u"good.txt"_s), readTablesReport()));
        QVERIFY(writeAll(dir.filePath(u"worked.txt"_s), workedReport(u"0.6"_s, u"3"_s, u"0.1"_s)));
        QVERIFY(QFile::copy(QStringLiteral(REPORT_TEST_DATA "/classic_report.txt"),
                            dir.filePath(u"stale.txt"_s)));
        QVERIFY(writeAll(dir.filePath(u"broken.txt"_s), "not a report\r\n"));
    }

    // Consistent and passing with S given; the film check and the fit not made without it.
    void consistentReportPasses() {
        const Run given =
            run({u"--check"_s, u"--safety-factor"_s, u"2"_s, dir.filePath(u"good.txt"_s)});
        QCOMPARE(given.status, 0);
        QVERIFY(given.out.contains(u"与输入一致"_s));
        QVERIFY(given.out.contains(u"hmin校验：符合条件,可实现液体动力润滑"_s));
        QVERIFY(given.out.contains(u"t1校验：35℃≤t1≤45℃，符合温度要求"_s));
        QVERIFY(given.out.contains(u"推荐配合：φ100 H"_s));
        QVERIFY(given.out.contains(u"结论：一致，各项校验均满足。"_s));
        QCOMPARE(given.err, QString());

        const Run without = run({u"--check"_s, dir.filePath(u"good.txt"_s)});
        QCOMPARE(without.status, 1);
        QVERIFY(without.out.contains(u"hmin校验：未校验：报告中没有安全系数S"_s));
        QVERIFY(without.out.contains(u"推荐配合：未推荐"_s));
    }

    // A folder of reports in one command: each one's findings, and the worst status.
    void aClassInOneCommand() {
        const Run all =
            run({u"--check"_s, u"--safety-factor"_s, u"2"_s, dir.filePath(u"good.txt"_s),
                 dir.filePath(u"worked.txt"_s), dir.filePath(u"stale.txt"_s)});
        QCOMPARE(all.status, 1);
        QCOMPARE(all.out.count(u"报告："_s), 3);
        // The worked ε 0.6 is the reading 0.583 rounded to the digits typed: no finding.
        QVERIFY(!all.out.contains(u"ε：输入值 0.6"_s));
        QVERIFY(all.out.contains(
            u"第24行与输入不符：报告中为“最小油膜厚度hmin为8.μm”，按输入应为“最小油膜厚度hmin为6.μm”"_s));
        // t1 of the stale report lies far below 35 ℃.
        QVERIFY(all.out.contains(u"t1校验：不符合条件,请重新选择相对间隙ψ"_s));

        const Run broken = run({u"--check"_s, dir.filePath(u"good.txt"_s),
                                dir.filePath(u"broken.txt"_s), dir.filePath(u"missing.txt"_s)});
        QCOMPARE(broken.status, 2);
        QVERIFY(broken.out.contains(u"无法读取：文件只有 1 行"_s));
        QVERIFY(broken.out.contains(u"无法读取：文件不存在。"_s));
    }

    void jsonNamesFieldsByTheirReadableNames() {
        const Run json = run({u"--check"_s, u"--json"_s, dir.filePath(u"stale.txt"_s),
                              dir.filePath(u"broken.txt"_s)});
        QCOMPARE(json.status, 2);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.out.toUtf8(), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        const QJsonArray files = document.array();
        QCOMPARE(files.size(), 2);
        const QJsonObject stale = files.at(0).toObject();
        QCOMPARE(stale[u"readable"_s].toBool(), true);
        QCOMPARE(stale[u"consistent"_s].toBool(), false);
        QCOMPARE(stale[u"fields"_s][u"load"_s].toString(), u"10000"_s);
        QCOMPARE(stale[u"fields"_s][u"materialGrade"_s].toString(), u"ZPbSb16Sn16Cu2"_s);
        QCOMPARE(stale[u"fields"_s][u"eccentricity"_s].toString(), u"0.7"_s);
        QVERIFY(!stale[u"fields"_s].toObject().contains(u"safetyFactor"_s));
        const QJsonObject difference = stale[u"differences"_s].toArray().at(0).toObject();
        QCOMPARE(difference[u"line"_s].toInt(), 24);
        QCOMPARE(difference[u"fields"_s].toArray(), QJsonArray{u"filmThickness"_s});
        QCOMPARE(stale[u"checkMaterial"_s][u"state"_s].toString(), u"passes"_s);
        QCOMPARE(stale[u"checkFilm"_s][u"state"_s].toString(), u"notMade"_s);
        QCOMPARE(stale[u"checkInletTemperature"_s][u"state"_s].toString(), u"fails"_s);
        QVERIFY(stale[u"safetyFactor"_s].isNull());
        QVERIFY(stale[u"fit"_s].isNull());
        const QJsonObject broken = files.at(1).toObject();
        QCOMPARE(broken[u"readable"_s].toBool(), false);
        QVERIFY(broken[u"error"_s].toString().contains(u"34 行"_s));
    }

    // A name with a line break in it stays on its report's first line, quoted.
    void nameWithALineBreak() {
#ifdef Q_OS_WIN
        QSKIP("Windows takes no line break in a file's name.");
#endif
        QTemporaryDir here;
        QVERIFY(here.isValid());
        const QString name = here.filePath(u"第一\n结论：一致，各项校验均满足。.txt"_s);
        QVERIFY(writeAll(name, readTablesReport()));
        const Run check = run({u"--check"_s, name});
        QCOMPARE(check.status, 1);
        const QStringList lines = check.out.split(u'\n');
        QCOMPARE(lines.first(),
                 u"报告：“%1/第一\\n结论：一致，各项校验均满足。.txt”"_s.arg(here.path()));
        for (const QString& line : lines.mid(1, lines.size() - 2))
            QVERIFY2(line.startsWith(u"  "_s), qPrintable(line));
    }

    // The sheet of a report, written with no display at all.
    void sheetWithoutAWindow() {
        const QString out = dir.filePath(u"good.pdf"_s);
        const Run sheet = run({u"--sheet"_s, dir.filePath(u"good.txt"_s), u"-o"_s, out,
                               u"--safety-factor"_s, u"2"_s});
        QCOMPARE(sheet.err, QString());
        QCOMPARE(sheet.status, 0);
        QVERIFY(readAll(out).startsWith("%PDF-"));
        if (!pdf::canReadText())
            BEARING_SKIP_WITHOUT_TOOL(pdf::missingTool());
        const std::optional<QString> text = pdf::textOf(out);
        QVERIFY(text);
        QVERIFY(pdf::withoutBlanks(*text).contains(u"工作载荷"_s));

        const Run missing = run(
            {u"--sheet"_s, dir.filePath(u"missing.txt"_s), u"-o"_s, dir.filePath(u"none.pdf"_s)});
        QCOMPARE(missing.status, 2);
        QVERIFY(missing.err.contains(u"文件不存在"_s));
        QVERIFY(!QFile::exists(dir.filePath(u"none.pdf"_s)));
    }

    // A sheet made with no window makes the checks itself, as --check does: with S, both; without
    // it, the film check is said not to be made (a report holds no S) and no fit is chosen, so
    // that no film is called "满足" against an [h] of 0.
    void sheetMakesItsOwnChecks_data() {
        QTest::addColumn<QStringList>("safety");
        QTest::addColumn<QStringList>("said");
        QTest::addColumn<QStringList>("neverSaid");
        QTest::newRow("no S") << QStringList{}
                              << QStringList{u"缺少S，〔h〕无值，hmin未校验"_s, u"选用配合未选择"_s,
                                             u"结论：35℃≤t1≤45℃，符合温度要求"_s}
                              << QStringList{u"〔h〕=0μm"_s, u"窗口中尚未"_s,
                                             u"两端各按其热平衡"_s};
        QTest::newRow("S 2") << QStringList{u"--safety-factor"_s, u"2"_s}
                             << QStringList{u"符合条件，可实现液体动力润滑"_s, u"选用配合φ100H9"_s}
                             << QStringList{u"窗口中尚未"_s, u"缺少S"_s};
    }
    void sheetMakesItsOwnChecks() {
        QFETCH(QStringList, safety);
        QFETCH(QStringList, said);
        QFETCH(QStringList, neverSaid);
        const QString out = dir.filePath(u"checks.pdf"_s);
        const Run sheet =
            run(QStringList{u"--sheet"_s, dir.filePath(u"good.txt"_s), u"-o"_s, out} + safety);
        QCOMPARE(sheet.status, 0);
        if (!pdf::canReadText())
            BEARING_SKIP_WITHOUT_TOOL(pdf::missingTool());
        const std::optional<QString> text = pdf::textOf(out);
        QVERIFY(text);
        const QString packed = pdf::withoutBlanks(*text);
        for (const QString& words : said)
            QVERIFY2(packed.contains(words), qPrintable(words));
        for (const QString& words : neverSaid)
            QVERIFY2(!packed.contains(words), qPrintable(words));
    }

    // A check that cannot be made is said not to be made, never to fail: Rz1 and Rz2 so rough
    // that [h] lies beyond any number. A report consistent in itself whose check fails is still
    // consistent in --json.
    void notMadeIsNeitherPassNorFailure() {
        const QString rough = dir.filePath(u"rough.txt"_s);
        // Typed, an exponent is not read: 10³⁰⁰ written out.
        const QString huge = u'1' + QString(300, u'0');
        QVERIFY(writeAll(rough, reports::worked([&huge](Design& design) {
                             design.form2.edit(Form2Id::Textrz1, huge);
                             design.form2.edit(Form2Id::Textrz2, huge);
                         })));
        const report_checks::CheckedReport notMade = report_checks::checkReport(rough, 1e10);
        QVERIFY(!notMade.unreadable);
        QCOMPARE(notMade.film.state, report_checks::CheckVerdict::State::NotMade);
        QVERIFY2(notMade.film.text.contains(u"〔h〕超出数值范围"_s), qPrintable(notMade.film.text));
        QVERIFY(!notMade.fit);

        // S 100: [h] = 950 μm, the film fails, and the report is still what its inputs give.
        const report_checks::CheckedReport fails =
            report_checks::checkReport(dir.filePath(u"good.txt"_s), 100.0);
        QVERIFY(fails.opened.consistent());
        QCOMPARE(fails.film.state, report_checks::CheckVerdict::State::Fails);
        QVERIFY(!fails.passes());
        QCOMPARE(report_checks::checkJson(fails)[u"consistent"_s].toBool(), true);
    }

    // Beyond the windows' checks, --json carries the chosen fit's clearance when running and the
    // transition speed. The worked design's babbitt follows its steel backing (no change); as a
    // tin-bronze bush its smallest clearance opens to 0.138 mm at 47.9 ℃. n_tr is 383 r/min,
    // n/n_tr 2.61: short of the margin of 3.
    void jsonGivesRunningConditions() {
        const Run json = run({u"--check"_s, u"--json"_s, u"--safety-factor"_s, u"2"_s,
                              dir.filePath(u"worked.txt"_s)});
        QCOMPARE(json.status, 0);
        const QJsonObject worked =
            QJsonDocument::fromJson(json.out.toUtf8()).array().at(0).toObject();
        const QJsonObject small = worked[u"runningClearance"_s][u"smallest"_s].toObject();
        QCOMPARE(small[u"coldMm"_s].toDouble(), 0.12);
        QCOMPARE(small[u"runningMm"_s].toDouble(), 0.12);
        QCOMPARE(small[u"temperatureFrom"_s].toString(), u"balance"_s);
        QVERIFY(small[u"passes"_s].toBool());
        QCOMPARE(worked[u"runningClearance"_s][u"largest"_s][u"coldMm"_s].toDouble(), 0.294);
        const QJsonObject transition = worked[u"transitionSpeed"_s].toObject();
        QVERIFY(std::abs(transition[u"speed"_s].toDouble() - 382.93) < 0.02 * 382.93);
        QVERIFY(std::abs(transition[u"ratio"_s].toDouble() - 2.611) < 0.02 * 2.611);
        QCOMPARE(transition[u"enoughMargin"_s].toBool(true), false);

        const QString bronze = dir.filePath(u"bronze.txt"_s);
        QVERIFY(writeAll(bronze, reports::worked([](Design& design) {
                             design.form1.edit(Form1Id::Cmb3, u"锡青铜"_s);
                         })));
        const QJsonObject warm = report_checks::checkJson(report_checks::checkReport(bronze, 2.0));
        const QJsonObject opened = warm[u"runningClearance"_s][u"smallest"_s].toObject();
        QVERIFY2(std::abs(opened[u"runningMm"_s].toDouble() - 0.1382) < 0.01 * 0.1382,
                 qPrintable(QString::number(opened[u"runningMm"_s].toDouble())));
        QVERIFY(std::abs(opened[u"temperature"_s].toDouble() - 47.94) < 0.1);

        // Without S neither is given, and the JSON says why.
        const report_checks::CheckedReport none =
            report_checks::checkReport(dir.filePath(u"worked.txt"_s), std::nullopt);
        QVERIFY(!none.transition && !none.running);
        QVERIFY(report_checks::checkJson(none)[u"transitionSpeed"_s].isNull());
        QVERIFY(!report_checks::checkJson(none)[u"runningNote"_s].toString().isEmpty());
    }

    // S is taken as given: 2e15 is not read back as 2, and makes the film fail.
    void safetyFactorTakenAsGiven() {
        const Run huge =
            run({u"--check"_s, u"--safety-factor"_s, u"2e15"_s, dir.filePath(u"good.txt"_s)});
        QCOMPARE(huge.status, 1);
        QVERIFY2(huge.out.contains(u"hmin校验：不符合条件"_s), qPrintable(huge.out));
    }

    // Beyond the size the user may write, the sheet is refused with its reason; the program
    // lives to say so, and leaves neither the sheet nor its temporary file behind.
    void sheetBeyondTheFileSizeLimit() {
#ifdef Q_OS_WIN
        QSKIP("Windows sets no limit on the size of the files a program writes.");
#endif
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString pdf = out.filePath(u"limited.pdf"_s);
        const Run sheet = run({u"--sheet"_s, dir.filePath(u"good.txt"_s), u"-o"_s, pdf}, 8 * 512);
        QCOMPARE(sheet.status, 1);
        QVERIFY2(sheet.err.contains(u"文件超过了允许写入的大小"_s), qPrintable(sheet.err));
        QCOMPARE(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // The sheet is never written over the report it is made from, by whatever name -o gives it.
    void sheetNeverReplacesItsReport_data() {
        QTest::addColumn<QString>("output");
        QTest::newRow("the same name") << u"good.txt"_s;
        QTest::newRow("another path") << u"sub/../good.txt"_s;
#ifndef Q_OS_WIN
        // Windows' QFile::link makes a shortcut, a file of its own.
        QTest::newRow("a link to it") << u"link.txt"_s;
#endif
        QTest::newRow("a hard link") << u"hard.txt"_s;
    }
    void sheetNeverReplacesItsReport() {
        QFETCH(QString, output);
        QTemporaryDir here;
        QVERIFY(here.isValid());
        const QString report = here.filePath(u"good.txt"_s);
        QVERIFY(writeAll(report, readTablesReport()));
        QVERIFY(QDir(here.path()).mkpath(u"sub"_s));
#ifdef Q_OS_WIN
        QVERIFY(CreateHardLinkW(
            reinterpret_cast<const wchar_t*>(
                QDir::toNativeSeparators(here.filePath(u"hard.txt"_s)).utf16()),
            reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(report).utf16()), nullptr));
#else
        QVERIFY(QFile::link(report, here.filePath(u"link.txt"_s)));
        QCOMPARE(::link(QFile::encodeName(report).constData(),
                        QFile::encodeName(here.filePath(u"hard.txt"_s)).constData()),
                 0);
#endif
        const Run sheet = run({u"--sheet"_s, report, u"-o"_s, here.path() + u'/' + output});
        QVERIFY(sheet.status > 0);
        QVERIFY2(sheet.err.contains(u"不能把说明书写到报告"_s), qPrintable(sheet.err));
        QCOMPARE(readAll(report), readTablesReport());
    }

    // What the options cannot mean is refused before any file is read.
    void optionsMisused_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reason");
        QTest::newRow("check without files") << "--check"
                                             << "--check 后须给出报告文件";
        QTest::newRow("json alone") << "--json"
                                    << "--json 只能与 --check 同用";
        QTest::newRow("S alone") << "--safety-factor 2"
                                 << "--safety-factor 只能与 --check 或 --sheet 同用";
        QTest::newRow("S not a number") << "--check --safety-factor two a.txt"
                                        << "安全系数S须为正数：two";
        QTest::newRow("S zero") << "--check --safety-factor 0 a.txt"
                                << "安全系数S须为正数：0";
        QTest::newRow("S beyond any number") << "--check --safety-factor 1e309 a.txt"
                                             << "安全系数S太大：1e309";
        QTest::newRow("S negative beyond any number") << "--check --safety-factor -1e309 a.txt"
                                                      << "安全系数S须为正数：-1e309";
        QTest::newRow("S infinite") << "--check --safety-factor inf a.txt"
                                    << "安全系数S须为正数：inf";
        QTest::newRow("sheet without -o") << "--sheet a.txt"
                                          << "--sheet 须用 -o 给出PDF文件名";
        QTest::newRow("-o alone") << "-o a.pdf"
                                  << "-o 只能与 --sheet 同用";
        QTest::newRow("check and sheet") << "--check a.txt --sheet b.txt -o c.pdf"
                                         << "--check 与 --sheet 不能同用";
        QTest::newRow("sheet and json") << "--sheet a.txt -o c.pdf --json"
                                        << "--json 只能与 --check 同用";
    }
    void optionsMisused() {
        QFETCH(QString, line);
        QFETCH(QString, reason);
        const ui::CommandLineAnswer answer =
            ui::readCommandLine(QStringList{u"bearing-design"_s} + QProcess::splitCommand(line));
        QVERIFY(!answer.start);
        QCOMPARE(answer.exitStatus, 2);
        QVERIFY2(answer.standardError.startsWith(u"bearing-design: "_s + reason + u'\n'),
                 qPrintable(answer.standardError));
    }

    // An empty name is no name: said so, not blamed on the name's characters.
    void emptyOutputName() {
        const ui::CommandLineAnswer answer = ui::readCommandLine(
            {u"bearing-design"_s, u"--sheet"_s, u"a.txt"_s, u"-o"_s, QString()});
        QCOMPARE(answer.exitStatus, 2);
        QVERIFY2(answer.standardError.startsWith(u"bearing-design: -o 后未给出文件名\n"_s),
                 qPrintable(answer.standardError));
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestReportCheck)
#include "test_report_check.moc"
