/*
 * Tests the report writer: GBK encoding through both converters, CRLF line endings, and
 * writeReport on disk. On disk it replaces a regular file whole, handles names too long for a
 * temporary name beside them, and rewrites in place in a read-only folder. It refuses pipes,
 * sockets, devices and link loops. Each failure case sets up a scene, writes, and then checks
 * three things: the returned ReportError reason, the bytes of the kept file, and the directory
 * listing, so nothing may be left behind. Expected bytes are kept as hex and compared through
 * toHex, so a mismatch prints both sides readably.
 */
#include "blocked_places.h"
#include "file_size_limit.h"
#include "files.h"
#include "report_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "unprivileged.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace bearing;
using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH only accept types registered with the meta-type system, so the
// converter enum must be declared before it can be a data column.
Q_DECLARE_METATYPE(report::Converter)

namespace {

// A 34-line report whose lines differ only by their index, long enough to be larger than any
// one-line report used below.
QStringList longReport() {
    QStringList lines;
    for (int i = 1; i <= 34; ++i)
        lines << u"表面微观不平度十点高度分别为Rz1为%1μm Rz2为6.3μm"_s.arg(i);
    return lines;
}

// One value per row of failureKeepsWhatWasThere; the switch there turns each into a scene.
enum class Failure { TargetIsDirectory, ParentIsFile, ReadOnlyDirectory, NoGbkCode, DiskLimit };

} // namespace

Q_DECLARE_METATYPE(Failure)

class TestReportFile : public QObject {
    Q_OBJECT

private slots:
    void encodeGbk_data() {
        QTest::addColumn<report::Converter>("converter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        const struct {
            const char* name;
            QString text;
            QByteArray hex;
        } cases[] = {
            {"micro", u"μ"_s, "a6cc"},
            {"middle dot", u"·"_s, "a1a4"},
            {"full-width tilde", u"～"_s, "a1ab"},
            {"degree Celsius", u"℃"_s, "a1e6"},
            {"triangle", u"△"_s, "a1f7"},
            {"opening bracket", u"〔"_s, "a1b2"},
            {"closing bracket", u"〕"_s, "a1b3"},
            {"Greek letters", u"ψργηε"_s, "a6d7a6d1a6c3a6c7a6c5"},
            {"first report line", u"工作载荷F为10000N\r\n"_s,
             "b9a4d7f7d4d8bac946ceaa31303030304e0d0a"},
        };
        // Every case runs once per converter, so the nine cases give eighteen rows, labelled by
        // the name given in via.
        for (const auto converter : {report::Converter::Qt, report::Converter::System}) {
            const char* via = converter == report::Converter::Qt ? "Qt" : "iconv";
            for (const auto& c : cases)
                QTest::addRow("%s, %s", c.name, via)
                    << converter << c.text << QByteArray::fromHex(c.hex);
        }
    }
    void encodeGbk() {
        QFETCH(report::Converter, converter);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // encodeGbk returns either the bytes or a ReportError; the alternative is checked before
        // std::get so a refusal fails the check instead of throwing.
        const auto encoded = report::encodeGbk(text, converter);
        QVERIFY(std::holds_alternative<QByteArray>(encoded));
        QCOMPARE(std::get<QByteArray>(encoded).toHex(), bytes.toHex());
    }

    // A character without a GBK code is refused, never replaced by "?".
    void characterWithoutGbkCode_data() {
        QTest::addColumn<report::Converter>("converter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        for (const auto converter : {report::Converter::Qt, report::Converter::System}) {
            const char* via = converter == report::Converter::Qt ? "Qt" : "iconv";
            // The micro sign U+00B5 is a different code point from the Greek mu U+03BC that
            // encodeGbk_data accepts, and only the Greek one is expected to encode.
            QTest::addRow("micro sign, %s", via) << converter << u"30µm"_s << u"µ"_s;
            QTest::addRow("Hangul, %s", via) << converter << u"轴承한"_s << u"한"_s;
            QTest::addRow("outside the BMP, %s", via) << converter << u"ε😀0.6"_s << u"😀"_s;
            // Qt's codec alone would put it into GBK's user-defined area.
            QTest::addRow("private use, %s", via) << converter << u"Cq为\uE000"_s << u"\uE000"_s;
            // A high surrogate with no low surrogate after it, so it is not a whole character in
            // any encoding.
            const QString loneSurrogate(QChar(0xD83D));
            QTest::addRow("lone surrogate, %s", via)
                << converter << u"Cq为"_s + loneSurrogate + u"0.1"_s << loneSurrogate;
        }
    }
    void characterWithoutGbkCode() {
        QFETCH(report::Converter, converter);
        QFETCH(QString, text);
        QFETCH(QString, character);
        const auto encoded = report::encodeGbk(text, converter);
        // The reason must quote the refused character itself, so a user can find it in the text.
        QVERIFY(std::holds_alternative<report::ReportError>(encoded));
        QVERIFY2(std::get<report::ReportError>(encoded).reason.contains(character),
                 qPrintable(std::get<report::ReportError>(encoded).reason));
    }

    void everyLineEndsWithCrLf_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        // An empty list gives no bytes at all, not a lone line break, while one empty line still
        // gives its line ending.
        QTest::newRow("none") << QStringList() << QByteArray();
        QTest::newRow("one empty line") << QStringList{QString()} << QByteArray("\r\n");
        QTest::newRow("two lines") << QStringList{u"a"_s, u"b"_s} << QByteArray("a\r\nb\r\n");
        // The expected bytes start with the first character's code, so any byte-order mark put in
        // front would fail the comparison.
        QTest::newRow("no byte-order mark")
            << QStringList{u"承载量系数CF为"_s}
            << QByteArray::fromHex("b3d0d4d8c1bfcfb5cafd4346ceaa0d0a");
    }
    void everyLineEndsWithCrLf() {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        const auto encoded = report::encodeReport(lines);
        QVERIFY(std::holds_alternative<QByteArray>(encoded));
        QCOMPARE(std::get<QByteArray>(encoded).toHex(), bytes.toHex());
    }

    void writesTheEncodedLines() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        // writeReport returns an empty optional on success, hence the negation.
        QVERIFY(!report::writeReport(path, {u"工作载荷F为10000N"_s, u"轴承pv值MPa·m/s"_s}));
        // Each line's bytes follow the other with its own ending; the first half equals the "first
        // report line" case of encodeGbk_data.
        QCOMPARE(readAll(path).toHex(), QByteArray("b9a4d7f7d4d8bac946ceaa31303030304e0d0a"
                                                   "d6e1b3d07076d6b54d5061a1a46d2f730d0a"));
    }

    // A new report replaces the old file as a whole; nothing of a longer old one remains.
    void replacesAnExistingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        // The 34-line report is written first so that a shorter second write would leave a tail
        // behind if the file were only overwritten from the start.
        QVERIFY(!report::writeReport(path, longReport()));
        QVERIFY(!report::writeReport(path, {u"偏心率ε为0.6"_s}));
        QCOMPARE(readAll(path).toHex(),
                 QByteArray::fromHex("c6abd0c4c2caa6c5ceaa302e360d0a").toHex());
        // Hidden entries are listed too, so a leftover temporary or backup file beside the report
        // fails the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"cs.txt"_s});
    }

    // Only a regular file is ever replaced: a device, a pipe or a socket (also behind a link)
    // stays what it is, and so does a link that leads round in a circle.
    void onlyARegularFileIsReplaced_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // Every special kind must give a reason containing this text; the two link loops expect a
        // different one.
        const QString special = u"不是普通文件"_s;
        QTest::newRow("pipe") << u"fifo"_s << special;
        QTest::newRow("socket") << u"socket"_s << special;
        QTest::newRow("device") << u"device"_s << special;
        QTest::newRow("link to a pipe") << u"link to fifo"_s << special;
        QTest::newRow("link to itself") << u"self link"_s << u"循环"_s;
        QTest::newRow("links in a circle") << u"link loop"_s << u"循环"_s;
    }
    void onlyARegularFileIsReplaced() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        // The POSIX calls below need the path in the file-system encoding, so both names are
        // encoded once here.
        const QByteArray target = QFile::encodeName(dir.filePath(u"cs.txt"_s));
        const QByteArray pipe = QFile::encodeName(dir.filePath(u"pipe"_s));
        // Stays -1 unless the socket case runs; it is closed only when set.
        int socketFd = -1;
        if (kind == u"fifo"_s) {
            QCOMPARE(::mkfifo(target.constData(), 0644), 0);
        } else if (kind == u"socket"_s) {
            socketFd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // The path must be strictly shorter than sun_path so that the zero-initialised address
            // keeps a terminating zero after the copy.
            QVERIFY(size_t(target.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, target.constData(), size_t(target.size()));
            QCOMPARE(::bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        } else if (kind == u"device"_s) {
            if (::geteuid() != 0)
                QSKIP("only root makes a device node");
            // Another name for the null device, in the test's own folder.
            QCOMPARE(::mknod(target.constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        } else if (kind == u"link to fifo"_s) {
            // The pipe sits under another name and the target is a symbolic link to it, so the
            // check must follow the link before deciding.
            QCOMPARE(::mkfifo(pipe.constData(), 0644), 0);
            QCOMPARE(::symlink(pipe.constData(), target.constData()), 0);
        } else if (kind == u"self link"_s) {
            // A link naming itself, so resolving it never reaches a file.
            QCOMPARE(::symlink(target.constData(), target.constData()), 0);
        } else {
            // Two links pointing at each other; the second symlink replaces the dangling "pipe"
            // name left by the first.
            QCOMPARE(::symlink(pipe.constData(), target.constData()), 0);
            QCOMPARE(::symlink(target.constData(), pipe.constData()), 0);
        }
        // lstat describes the entry itself and not what a link leads to, so equal mode and inode
        // afterwards prove the link or node was not replaced.
        struct stat before {};
        QCOMPARE(::lstat(target.constData(), &before), 0);

        const auto error = report::writeReport(QFile::decodeName(target), longReport());

        // The socket is closed before any check, so an early return from a failed QVERIFY cannot
        // leave it open.
        if (socketFd >= 0)
            ::close(socketFd);
        QVERIFY(error);
        QVERIFY2(error->reason.contains(reason), qPrintable(error->reason));
        struct stat after {};
        QCOMPARE(::lstat(target.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        // System is included so pipes, sockets and devices are listed; "cs.txt" itself does not
        // contain ".cs", so only other entries with that text fail the check.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::System | QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .filter(u".cs"_s),
            QStringList());
    }

    // A name as long as a name can be (255 bytes) leaves no room for a longer temporary name;
    // the report replaces such a file all the same.
    void replacesAFileWithTheLongestName_data() {
        QTest::addColumn<QString>("name");
        // 251 + 4 = 255 bytes, the longest name, and 245 + 4 = 249 bytes, just below it.
        QTest::newRow("255 bytes") << QString(251, u'a') + u".txt"_s;
        QTest::newRow("249 bytes") << QString(245, u'b') + u".txt"_s;
        // In UTF-8 each of these characters takes three bytes: 83 × 3 = 249, plus the three bytes
        // of ".tx", gives 252.
        QTest::newRow("Chinese, 252 bytes") << QString(83, u'轴') + u".txt"_s.left(3);
    }
    void replacesAFileWithTheLongestName() {
        QFETCH(QString, name);
        // Guards the rows themselves: a name outside 249 to 255 bytes would not press against the
        // name-length limit.
        QVERIFY(QFile::encodeName(name).size() >= 249 && QFile::encodeName(name).size() <= 255);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(writeAll(path, "old report\r\n"));
        QVERIFY(!report::writeReport(path, {u"偏心率ε为0.6"_s}));
        QCOMPARE(readAll(path).toHex(),
                 QByteArray::fromHex("c6abd0c4c2caa6c5ceaa302e360d0a").toHex());
        // Only the report's own name may remain; no temporary name is left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{name});
    }

    // A file the user may write, in a folder the user may not: no new file can be made beside
    // it, so it is rewritten in place. A failure then puts its old bytes back.
    void rewritesInPlaceInAReadOnlyFolder_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("written") << false;
        QTest::newRow("failed and put back") << true;
    }
    void rewritesInPlaceInAReadOnlyFolder() {
        QFETCH(bool, fails);
        UNPRIVILEGED_OR_SKIP();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        // 102 bytes of old content, known exactly so the failed row can compare it byte for byte.
        const QByteArray oldReport = QByteArray(100, 'x') + "\r\n";
        QVERIFY(writeAll(path, oldReport));
        // The owner keeps read and search access to the folder but loses write, so no new entry
        // can be created there.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        std::optional<FileSizeLimit> limit;
        if (fails)
            limit.emplace(200); // more than the old report, less than the new one

        const auto error = report::writeReport(path, longReport());

        // The limit is ended and the folder made writable again before any check, so a failed
        // check cannot leave a folder the temporary directory cannot delete.
        limit.reset();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"cs.txt"_s});
        if (fails) {
            QVERIFY(error);
            QVERIFY2(error->reason.contains(u"大小"_s), qPrintable(error->reason));
            QCOMPARE(readAll(path), oldReport);
        } else {
            QVERIFY2(!error, qPrintable(error ? error->reason : QString()));
            // The file must hold exactly what encodeReport gives for the same lines.
            QCOMPARE(readAll(path), std::get<QByteArray>(report::encodeReport(longReport())));
        }
    }

    // A file the user may not write is not replaced, even where its folder would allow it.
    void readOnlyFileStays() {
        UNPRIVILEGED_OR_SKIP();
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        QVERIFY(writeAll(path, "old report\r\n"));
        // Only the file loses write permission; the folder stays writable, so making a new file
        // beside it would still succeed.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        const auto error = report::writeReport(path, longReport());
        QVERIFY(error);
        QVERIFY2(error->reason.contains(u"权限"_s), qPrintable(error->reason));
        QCOMPARE(readAll(path), QByteArray("old report\r\n"));
    }

    // On any failure the reason is told and whatever was at the place stays as it was.
    void failureKeepsWhatWasThere_data() {
        QTest::addColumn<Failure>("failure");
        QTest::newRow("target is a directory") << Failure::TargetIsDirectory;
        QTest::newRow("parent is a regular file") << Failure::ParentIsFile;
        QTest::newRow("read-only directory") << Failure::ReadOnlyDirectory;
        QTest::newRow("character without a GBK code") << Failure::NoGbkCode;
        QTest::newRow("file size limit reached") << Failure::DiskLimit;
    }
    void failureKeepsWhatWasThere() {
        QFETCH(Failure, failure);
        QTemporaryDir dir;
        // By default the report is aimed at the very file that must survive; the cases below can
        // change either path.
        BlockedScene scene{dir.filePath(u"cs.txt"_s), dir.filePath(u"cs.txt"_s)};
        QStringList lines = longReport();
        std::optional<FileSizeLimit> limit;
        switch (failure) {
        case Failure::TargetIsDirectory:
            scene = makeBlockedPlace(BlockedPlace::FolderOfThatName, dir.path());
            break;
        case Failure::ParentIsFile:
            scene = makeBlockedPlace(BlockedPlace::FolderIsAFile, dir.path());
            break;
        case Failure::ReadOnlyDirectory:
            UNPRIVILEGED_OR_SKIP();
            // A new report cannot go there; the file beside it is untouched.
            scene.kept = dir.filePath(u"other.txt"_s);
            break;
        case Failure::NoGbkCode:
            // The 24th line gets the micro sign U+00B5, which has no GBK code, so encoding fails
            // before anything is written.
            lines[23] = u"最小油膜厚度hmin为30µm"_s;
            break;
        case Failure::DiskLimit:
            break;
        }
        // The old report is written only where no file already exists, so a scene that made its
        // own file keeps it.
        if (!QFile::exists(scene.kept))
            QVERIFY(writeAll(scene.kept, oldReport));
        // The folder is made read-only and the size limit applied only after the kept file is
        // written, so the setup itself is not blocked.
        if (failure == Failure::ReadOnlyDirectory)
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (failure == Failure::DiskLimit)
            limit.emplace(64);
        // Taken after setup, so any entry the failed write adds or removes shows up in the final
        // comparison.
        const QStringList before = entriesOf(dir.path());

        const std::optional<report::ReportError> error = report::writeReport(scene.target, lines);

        limit.reset();
        // Restored before the checks, for the same reason as in rewritesInPlaceInAReadOnlyFolder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(error);
        // The reason names the cause.
        QVERIFY2(!error->reason.isEmpty() && !error->reason.contains(u"Unknown error"_s),
                 qPrintable(error->reason));
        QCOMPARE(readAll(scene.kept), oldReport);
        QCOMPARE(entriesOf(dir.path()), before);
    }
};

// A main that runs the slots without a GUI application; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestReportFile)
#include "test_report_file.moc"
