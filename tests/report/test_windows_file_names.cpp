#include "windows_file_names.h"

#include <QTest>

#include <optional>

using namespace bearing;
using namespace Qt::StringLiterals;

// Windows' rules for names are plain text rules: they are checked on every system, and the
// writer applies them on Windows.
class TestWindowsFileNames : public QObject {
    Q_OBJECT

private slots:
    void nameFault_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("fault"); // -1: none
        const int none = -1;
        // Faults go into the table as plain ints, so the column can hold -1 for "no fault" beside
        // real enum values.
        const auto code = [](report::WriteFault fault) { return int(fault); };
        QTest::newRow("plain") << u"C:\\设计\\cs.txt"_s << none;
        QTest::newRow("forward slashes") << u"C:/设计/cs.txt"_s << none;
        QTest::newRow("dots inside") << u"C:\\a\\cs.v2.txt"_s << none;
        QTest::newRow("device CON") << u"C:\\a\\CON"_s << code(report::WriteFault::ReservedName);
        // Device names are matched regardless of case and of what follows a dot, so nul.txt and
        // com9.txt are refused like CON.
        QTest::newRow("device with extension")
            << u"C:\\a\\nul.txt"_s << code(report::WriteFault::ReservedName);
        QTest::newRow("device, blank before the dot")
            << u"C:\\a\\aux .txt"_s << code(report::WriteFault::ReservedName);
        QTest::newRow("COM9") << u"com9.txt"_s << code(report::WriteFault::ReservedName);
        QTest::newRow("LPT superscript one")
            << u"LPT¹.txt"_s << code(report::WriteFault::ReservedName);
        // After COM and LPT, only a single digit from one to nine or ¹ makes a device name, and a
        // longer word that starts with a device name is an ordinary name.
        QTest::newRow("COM0 is a name") << u"COM0.txt"_s << none;
        QTest::newRow("COM10 is a name") << u"COM10.txt"_s << none;
        QTest::newRow("CONSOLE is a name") << u"console.txt"_s << none;
        QTest::newRow("CONOUT$") << u"CONOUT$"_s << code(report::WriteFault::ReservedName);
        QTest::newRow("device path")
            << u"\\\\.\\PhysicalDrive0"_s << code(report::WriteFault::ReservedName);
        QTest::newRow("trailing dot")
            << u"C:\\a\\cs.txt."_s << code(report::WriteFault::NameEndsBadly);
        QTest::newRow("trailing blank")
            << u"C:\\a\\cs.txt "_s << code(report::WriteFault::NameEndsBadly);
        // A colon after the drive's own colon is a bad character, as it would name a stream of
        // cs.txt; the drive-relative row shows the drive colon itself is allowed.
        QTest::newRow("stream of another file")
            << u"C:\\a\\cs.txt:hidden"_s << code(report::WriteFault::BadCharacter);
        QTest::newRow("question mark") << u"cs?.txt"_s << code(report::WriteFault::BadCharacter);
        QTest::newRow("tab") << u"cs\t.txt"_s << code(report::WriteFault::BadCharacter);
        QTest::newRow("drive-relative") << u"C:cs.txt"_s << none;
        // Trailing dots and blanks are judged on the last component only.
        QTest::newRow("a folder's trailing dot is not looked at") << u"C:\\a.\\cs.txt"_s << none;
    }
    void nameFault() {
        QFETCH(QString, path);
        QFETCH(int, fault);
        const std::optional<report::WriteFault> found = report::windowsNameFault(path);
        QCOMPARE(found ? int(*found) : -1, fault);
    }

    void longPath_data() {
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("longForm");
        QTest::newRow("drive") << u"C:/Users/学生/cs.txt"_s << u"\\\\?\\C:\\Users\\学生\\cs.txt"_s;
        QTest::newRow("backslashes") << u"C:\\a\\b.txt"_s << u"\\\\?\\C:\\a\\b.txt"_s;
        QTest::newRow("dots resolved") << u"C:/a/./b/../c.txt"_s << u"\\\\?\\C:\\a\\c.txt"_s;
        QTest::newRow("network share")
            << u"//server/share/课设/cs.txt"_s << u"\\\\?\\UNC\\server\\share\\课设\\cs.txt"_s;
        // A path already in long form comes back unchanged.
        QTest::newRow("already long") << u"\\\\?\\C:\\a.txt"_s << u"\\\\?\\C:\\a.txt"_s;
    }
    void longPath() {
        QFETCH(QString, absolute);
        QFETCH(QString, longForm);
        QCOMPARE(report::windowsLongPath(absolute), longForm);
    }
};

QTEST_GUILESS_MAIN(TestWindowsFileNames)
#include "test_windows_file_names.moc"
