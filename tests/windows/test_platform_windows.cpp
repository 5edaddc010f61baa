// The code that runs on Windows alone: the single-copy lock in the user's local application
// data, the console twin's output and exit status, code page 936 without ICU, and Windows'
// rules and locks on files. Run under Wine by the Windows build.
#include "files.h"
#include "platform.h"
#include "report_file.h"
#include "report_reading.h"
#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <windows.h>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// Builds 34 report lines that differ only in the number filled into %1, running from 1 to 34;
// codePage936 replaces the first line, so the other lines stay fixed.
QStringList worked() {
    QStringList lines;
    for (int i = 1; i <= 34; ++i)
        lines << u"承载量系数CF为%1 ψ为0.0015 温升Δt为20℃"_s.arg(i);
    return lines;
}

// Turns an optional error into its reason, or an empty string when there is none; a successful
// save compares equal to QString(), and a refusal can be checked with contains().
QString reasonOf(const std::optional<report::ReportError>& error) {
    return error ? error->reason : QString();
}

} // namespace

class TestPlatformWindows : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs text with the exact bytes the system code page must give for it. The last row
    // ends in CR LF, which codePage936 trims before putting the text into a report.
    void codePage936_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("micro") << u"μ"_s << QByteArray::fromHex("a6cc");
        QTest::newRow("degree Celsius") << u"℃"_s << QByteArray::fromHex("a1e6");
        QTest::newRow("brackets") << u"〔〕"_s << QByteArray::fromHex("a1b2a1b3");
        QTest::newRow("Greek") << u"ψργηε"_s << QByteArray::fromHex("a6d7a6d1a6c3a6c7a6c5");
        QTest::newRow("first report line")
            << u"工作载荷F为10000N\r\n"_s
            << QByteArray::fromHex("b9a4d7f7d4d8bac946ceaa31303030304e0d0a");
    }
    // Qt has no GBK here: the report goes through the code page, byte for byte as on Linux.
    void codePage936() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // Encodes through the system converter rather than Qt. The comparison is done in hex so
        // that a mismatch prints readable bytes.
        const auto encoded = report::encodeGbk(text, report::Converter::System);
        QVERIFY(std::holds_alternative<QByteArray>(encoded));
        QCOMPARE(std::get<QByteArray>(encoded).toHex(), bytes.toHex());
        QStringList lines = worked();
        // Trimmed because a report line holds no line ending of its own; otherwise the last row's
        // \r\n would go into the report as text.
        lines[0] = text.trimmed();
        // The round trip through encodeReport and decodeReport must give back the same first line,
        // so encoding and decoding agree on this text.
        const auto report = report::encodeReport(lines);
        QVERIFY(std::holds_alternative<QByteArray>(report));
        const auto decoded = report::decodeReport(std::get<QByteArray>(report));
        QVERIFY(std::holds_alternative<QStringList>(decoded));
        QCOMPARE(std::get<QStringList>(decoded).first(), text.trimmed());
    }

    // Windows would write "u" for "ü" and call it done; the report refuses, as on Linux.
    void noBestFitCharacters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        QTest::newRow("micro sign") << u"30µm"_s << u"µ"_s;
        QTest::newRow("a with diaeresis") << u"Mälzer"_s << u"ä"_s;
        QTest::newRow("Hangul") << u"轴承한"_s << u"한"_s;
        QTest::newRow("outside the BMP") << u"ε😀0.6"_s << u"😀"_s;
        QTest::newRow("private use") << u"Cq为\uE000"_s << u"\uE000"_s;
    }
    // Each text holds one character with no exact byte in the code page. The encoder must fail and
    // name that character in its reason, which QVERIFY2 prints when the check fails.
    void noBestFitCharacters() {
        QFETCH(QString, text);
        QFETCH(QString, character);
        const auto encoded = report::encodeGbk(text, report::Converter::System);
        QVERIFY(std::holds_alternative<report::ReportError>(encoded));
        QVERIFY2(std::get<report::ReportError>(encoded).reason.contains(character),
                 qPrintable(std::get<report::ReportError>(encoded).reason));
    }

    void badNamesRefusedAndNothingMade_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("device") << u"CON.txt"_s << u"保留的设备名"_s;
        QTest::newRow("trailing dot") << u"cs.txt."_s << u"以点或空格结尾"_s;
        QTest::newRow("trailing blank") << u"cs.txt "_s << u"以点或空格结尾"_s;
        QTest::newRow("stream") << u"cs.txt:x"_s << u"不允许的字符"_s;
    }
    // Every bad name must be refused with the expected reason. The temporary folder must then have
    // no entries, so a refusal leaves no partial or temporary file behind.
    void badNamesRefusedAndNothingMade() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString reasonGiven = reasonOf(report::writeReport(folder.filePath(name), worked()));
        QVERIFY2(reasonGiven.contains(reason), qPrintable(reasonGiven));
        QCOMPARE(entriesOf(folder.path()), QStringList());
    }

    // Beyond the old 260-character limit, written and read back.
    void longPathWrittenAndRead() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QString deep = folder.path();
        // Appends the same folder name until the path reaches at least 300 characters, well past
        // 260.
        while (deep.size() < 300)
            deep += u"/课程设计滑动轴承计算资料文件夹"_s;
        // mkpath creates every missing level of the deep path in one call.
        QVERIFY(QDir().mkpath(deep));
        const QString path = deep + u"/cs.txt"_s;
        QCOMPARE(reasonOf(report::writeReport(path, worked())), QString());
        const auto bytes = report::readReportBytes(path);
        QVERIFY(std::holds_alternative<QByteArray>(bytes));
        // The bytes read back must equal encodeReport of the same lines, so writeReport adds
        // nothing beyond the encoded report.
        QCOMPARE(std::get<QByteArray>(bytes), std::get<QByteArray>(report::encodeReport(worked())));
    }

    // A file another program holds open without sharing is told so, and keeps its bytes.
    void heldOpenFileKeepsItsBytes() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"cs.txt"_s);
        QVERIFY(writeAll(path, "old report\r\n"));
        const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        // Opened with FILE_SHARE_READ only, so any other attempt to open the file for writing or
        // deleting fails while this handle stays open.
        const HANDLE holder = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(holder != INVALID_HANDLE_VALUE);
        const QString reason = reasonOf(report::writeReport(path, worked()));
        // The handle is closed before any check, because a failing QVERIFY returns from the slot
        // and would leave the file locked.
        CloseHandle(holder);
        QVERIFY2(reason.contains(u"另一个程序打开"_s), qPrintable(reason));
        QCOMPARE(readAll(path), QByteArray("old report\r\n"));
        // Only cs.txt may remain, so the refused save left no temporary or replacement file beside
        // it.
        QCOMPARE(entriesOf(folder.path()), QStringList{u"cs.txt"_s});
        // Once let go, the same save goes through.
        QCOMPARE(reasonOf(report::writeReport(path, worked())), QString());
        QCOMPARE(readAll(path), std::get<QByteArray>(report::encodeReport(worked())));
    }

    void readOnlyFileAndFolderTarget() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(u"cs.txt"_s);
        QVERIFY(writeAll(path, "kept\r\n"));
        const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
        QVERIFY(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY));
        // With the read-only attribute set, writeReport must give a reason about permission and
        // leave the old bytes in place.
        QVERIFY(reasonOf(report::writeReport(path, worked())).contains(u"权限"_s));
        // Cleared straight after the save attempt, before any check can return early, so the file
        // can be deleted again.
        SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_NORMAL);
        QCOMPARE(readAll(path), QByteArray("kept\r\n"));
        // A folder whose name looks like a report file: a save to its path must be refused with a
        // reason naming a folder.
        QVERIFY(QDir(folder.path()).mkdir(u"sub.txt"_s));
        QVERIFY(reasonOf(report::writeReport(folder.filePath(u"sub.txt"_s), worked()))
                    .contains(u"文件夹"_s));
    }

    void devicesAreNotReadAsReports() {
        // Two bare device names and one device name with a drive and an extension; each must be
        // refused as not a regular file instead of being read.
        for (const QString& name : {u"NUL"_s, u"CON"_s, u"C:\\com1.txt"_s}) {
            const auto bytes = report::readReportBytes(name);
            QVERIFY2(std::holds_alternative<report::ReportError>(bytes), qPrintable(name));
            QVERIFY(std::get<report::ReportError>(bytes).reason.contains(u"不是普通文件"_s));
        }
    }

    // One copy per user: the lock in local application data holds a second start back, and
    // is free again once the first ends.
    void singleCopyPerUser() {
        QTemporaryDir local;
        QVERIFY(local.isValid());
        // The lock path is derived from a temporary folder, so the test never touches the user's
        // own lock.
        const QStringList paths = ui::SingleInstance::defaultLockPaths(local.path());
        QCOMPARE(paths.size(), 1);
        QVERIFY(paths.first().startsWith(local.path()));
        {
            const ui::SingleInstance first(paths);
            QVERIFY(first.isFirst());
            QVERIFY(first.isGuarded());
            // Made while first is still alive, in the same process, so the lock must hold back
            // even a second object of one process.
            const ui::SingleInstance second(paths);
            QVERIFY(!second.isFirst());
        }
        const ui::SingleInstance again(paths);
        QVERIFY(again.isFirst());
    }

    void processes() {
        // The test's own process must count as running, and its program name must be the test
        // executable's file name. Process id 0 must not count as running.
        QVERIFY(ui::platform::isRunning(qint64(GetCurrentProcessId())));
        QCOMPARE(ui::platform::programOf(qint64(GetCurrentProcessId())),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY(!ui::platform::isRunning(0));
    }

    void defaultLockInLocalApplicationData() {
        // Converted to forward slashes so the startsWith comparison matches Qt-style paths.
        const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
        QVERIFY(!local.isEmpty());
        QVERIFY(ui::SingleInstance::defaultLockPaths().first().startsWith(local));
    }

    // The console twin answers on the console it was started from, in UTF-8 when led into a
    // pipe, and its exit status reaches the caller.
    void consoleTwinAnswers_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("error");
        QTest::newRow("version") << QStringList{u"--version"_s} << 0 << u"bearing-design"_s
                                 << QString();
        QTest::newRow("help") << QStringList{u"--help"_s} << 0 << u"--check"_s << QString();
        // What cannot be read is a finding of the check, on standard output.
        QTest::newRow("no such report") << QStringList{u"--check"_s, u"没有这个报告.txt"_s} << 2
                                        << u"文件不存在"_s << QString();
        // An unknown option gives status 2 and a complaint on standard error that names it. The
        // empty expected output matches any standard output, since contains() of an empty string
        // is true.
        QTest::newRow("unknown option")
            << QStringList{u"--nonsense"_s} << 2 << QString() << u"--nonsense"_s;
    }
    void consoleTwinAnswers() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QProcess twin;
        twin.start(QStringLiteral(CONSOLE_TWIN), arguments);
        // Gives the console program up to 60000 ms; a timeout fails the row.
        QVERIFY(twin.waitForFinished(60000));
        // Both streams are decoded as UTF-8, because the program's output goes into pipes here.
        const QString out = QString::fromUtf8(twin.readAllStandardOutput());
        const QString err = QString::fromUtf8(twin.readAllStandardError());
        QVERIFY2(out.contains(output), qPrintable(out));
        QVERIFY2(err.contains(error), qPrintable(err));
        QCOMPARE(twin.exitCode(), status);
    }
};

// Runs the slots under a QCoreApplication, with no GUI. The application object is still needed for
// applicationFilePath in processes().
QTEST_GUILESS_MAIN(TestPlatformWindows)
#include "test_platform_windows.moc"
