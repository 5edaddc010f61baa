#include "report_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace bearing;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(report::Converter)

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Limits the size of files this process may write, for one test; writing beyond the limit
// then fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

QStringList longReport() {
    QStringList lines;
    for (int i = 1; i <= 34; ++i)
        lines << u"表面微观不平度十点高度分别为Rz1为%1μm Rz2为6.3μm"_s.arg(i);
    return lines;
}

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
        for (const auto converter : {report::Converter::Qt, report::Converter::Iconv}) {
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
        const auto encoded = report::encodeGbk(text, converter);
        QVERIFY(std::holds_alternative<QByteArray>(encoded));
        QCOMPARE(std::get<QByteArray>(encoded).toHex(), bytes.toHex());
    }

    // A character without a GBK code is refused, never replaced by "?".
    void characterWithoutGbkCode_data() {
        QTest::addColumn<report::Converter>("converter");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("character");
        for (const auto converter : {report::Converter::Qt, report::Converter::Iconv}) {
            const char* via = converter == report::Converter::Qt ? "Qt" : "iconv";
            QTest::addRow("micro sign, %s", via) << converter << u"30µm"_s << u"µ"_s;
            QTest::addRow("Hangul, %s", via) << converter << u"轴承한"_s << u"한"_s;
            QTest::addRow("outside the BMP, %s", via) << converter << u"ε😀0.6"_s << u"😀"_s;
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
        QVERIFY(std::holds_alternative<report::ReportError>(encoded));
        QVERIFY2(std::get<report::ReportError>(encoded).reason.contains(character),
                 qPrintable(std::get<report::ReportError>(encoded).reason));
    }

    void everyLineEndsWithCrLf_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("none") << QStringList() << QByteArray();
        QTest::newRow("one empty line") << QStringList{QString()} << QByteArray("\r\n");
        QTest::newRow("two lines") << QStringList{u"a"_s, u"b"_s} << QByteArray("a\r\nb\r\n");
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
        QVERIFY(!report::writeReport(path, {u"工作载荷F为10000N"_s, u"轴承pv值MPa·m/s"_s}));
        QCOMPARE(readAll(path).toHex(), QByteArray("b9a4d7f7d4d8bac946ceaa31303030304e0d0a"
                                                   "d6e1b3d07076d6b54d5061a1a46d2f730d0a"));
    }

    // A new report replaces the old file as a whole; nothing of a longer old one remains.
    void replacesAnExistingFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        QVERIFY(!report::writeReport(path, longReport()));
        QVERIFY(!report::writeReport(path, {u"偏心率ε为0.6"_s}));
        QCOMPARE(readAll(path).toHex(),
                 QByteArray::fromHex("c6abd0c4c2caa6c5ceaa302e360d0a").toHex());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{u"cs.txt"_s});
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
        const QByteArray oldReport = "old report\r\n";
        QString target = dir.filePath(u"cs.txt"_s);
        QString kept = target; // the file whose bytes must survive
        QStringList lines = longReport();
        std::optional<FileSizeLimit> limit;
        switch (failure) {
        case Failure::TargetIsDirectory:
            QVERIFY(QDir(dir.path()).mkdir(u"cs.txt"_s));
            kept = dir.filePath(u"cs.txt/inside.txt"_s);
            break;
        case Failure::ParentIsFile:
            kept = dir.filePath(u"parent"_s);
            target = dir.filePath(u"parent/cs.txt"_s);
            break;
        case Failure::ReadOnlyDirectory:
            if (geteuid() == 0)
                QSKIP("root writes into read-only directories");
            break;
        case Failure::NoGbkCode:
            lines[23] = u"最小油膜厚度hmin为30µm"_s;
            break;
        case Failure::DiskLimit:
            break;
        }
        QVERIFY(writeAll(kept, oldReport));
        if (failure == Failure::ReadOnlyDirectory)
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        if (failure == Failure::DiskLimit)
            limit.emplace(64);
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

        const std::optional<report::ReportError> error = report::writeReport(target, lines);

        limit.reset();
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(error);
        // The reason names the cause.
        QVERIFY2(!error->reason.isEmpty() && !error->reason.contains(u"Unknown error"_s),
                 qPrintable(error->reason));
        QCOMPARE(readAll(kept), oldReport);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 before);
    }
};

QTEST_GUILESS_MAIN(TestReportFile)
#include "test_report_file.moc"
