#include "catalogues.h"
#include "code_page.h"
#include "design.h"
#include "fake_desktop.h"
#include "files.h"
#include "random_designs.h"
#include "reading_checks.h"
#include "report_bytes.h"
#include "report_file.h"
#include "report_lines.h"
#include "report_reading.h"
#include "report_replay.h"
#include "worked_design.h"

#ifndef Q_OS_WIN
#include "unprivileged.h"
#endif

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// The bytes of a text as the report holds it, through the system's code page (Qt has no GBK
// on Windows).
QByteArray gbkOf(const QString& text) {
    return std::get<QByteArray>(report::encodeGbk(text, report::Converter::System));
}

using reports::bytesOf;

report::ReportTexts textsOf(const QByteArray& bytes) {
    auto read = report::readReport(bytes);
    if (auto* error = std::get_if<report::ReportError>(&read))
        qWarning("%s", qPrintable(error->reason));
    return std::get<report::ReportTexts>(read);
}

QString refusalOf(const QByteArray& bytes) {
    auto read = report::readReport(bytes);
    const auto* error = std::get_if<report::ReportError>(&read);
    return error ? error->reason : QString();
}

QString refusalOfFile(const QString& path) {
    auto read = report::readReport(path);
    const auto* error = std::get_if<report::ReportError>(&read);
    return error ? error->reason : QString();
}

// A design with every reaction, a desktop that answers nothing, entered from the bytes.
struct Opened {
    explicit Opened(const QByteArray& bytes) : desktop(design) {
        worked::attachReactions(design);
        found = report::enterReport(design, textsOf(bytes));
    }
    Design design;
    FakeDesktop desktop;
    report::OpenedReport found;
};

QByteArray workedBytes() {
    return reports::worked();
}

QByteArray utf8Of(const QByteArray& gbk) {
    return report::decodeWithSystem(gbk).value().toUtf8();
}

} // namespace

class TestReportReading : public QObject {
    Q_OBJECT

private slots:
    // Saved, opened in a fresh start and saved again, a report keeps every byte; S, which no
    // report holds, typed again changes none.
    void roundTripOfEveryRandomDesign_data() {
        QTest::addColumn<quint32>("seed");
        for (int i = 0; i < randomset::designCount; ++i)
            QTest::addRow("seed %d", i) << quint32(1000 + i);
    }
    void roundTripOfEveryRandomDesign() {
        QFETCH(quint32, seed);
        Design design;
        FakeDesktop desktop(design);
        worked::attachReactions(design);
        randomset::enter(design, seed);
        const QByteArray first = bytesOf(design);

        Opened opened(first);
        for (const auto& difference : opened.found.differences)
            qWarning("line %d: %s / %s", difference.line, qPrintable(difference.inFile),
                     qPrintable(difference.fromInputs));
        QCOMPARE(opened.found.differences.size(), 0);
        QCOMPARE(opened.found.unchosenLines, QList<int>{});
        QCOMPARE(opened.found.unreadLines, QList<int>{});
        QCOMPARE(bytesOf(opened.design), first);
        if (!design.form2.text(Form2Id::Texts).isEmpty())
            opened.design.form2.edit(Form2Id::Texts, design.form2.text(Form2Id::Texts));
        QCOMPARE(bytesOf(opened.design), first);
        // Every typed field and list holds what the user gave it; a family and a grade both
        // typed are one text to the report, and stay so.
        for (Form1Id id :
             {Form1Id::Textf, Form1Id::Textn, Form1Id::Textd, Form1Id::Textbd, Form1Id::Cmb1,
              Form1Id::Cmb2, Form1Id::Textjx, Form1Id::Cmb5, Form1Id::Textyunn})
            QCOMPARE(opened.design.form1.text(id), design.form1.text(id));
        const auto material = [](const Design& d) {
            return d.form1.text(Form1Id::Cmb3) + d.form1.text(Form1Id::Cmb4);
        };
        QCOMPARE(material(opened.design), material(design));
        QCOMPARE(opened.design.form2.text(Form2Id::Textybsl), design.form2.text(Form2Id::Textybsl));
    }

    // The worked design opened: the lists chosen (not typed), the material checked, the look
    // of each field as typing gives it.
    void workedDesignOpensAsTyped() {
        Opened opened(workedBytes());
        const Form1Fields& f1 = opened.design.form1;
        QCOMPARE(f1.field(Form1Id::Cmb1).chosen, 0);
        QCOMPARE(f1.field(Form1Id::Cmb2).chosen, 1);
        QCOMPARE(f1.field(Form1Id::Cmb3).chosen, 0);
        QCOMPARE(f1.field(Form1Id::Cmb4).chosen, 0);
        QCOMPARE(f1.text(Form1Id::Label10), u"轴承结构为径向滑动 剖分式 轴承包角按a=180℃计算"_s);
        QCOMPARE(f1.text(Form1Id::Label11), u"符合要求，所选轴承材料可用"_s);
        QVERIFY(f1.field(Form1Id::Command2).enabled);
        QVERIFY(!f1.field(Form1Id::Textn).readOnly);
        QCOMPARE(opened.design.form2.text(Form2Id::Label48), u"主要参数：ε=0.6  B/d=1"_s);
        QVERIFY(!opened.design.form2.field(Form2Id::Textcq).readOnly);
        // S is not in the report; the checks of the second window are left to the user.
        QCOMPARE(opened.design.form2.text(Form2Id::Texts), QString());
        QCOMPARE(opened.design.form2.text(Form2Id::Label10), QString());
        QCOMPARE(opened.desktop.calls, QStringList{});
        // The worked values read off the tables (ε 0.6, Cμ 3, Cq 0.1) are the program's readings
        // (0.583, 3.28, 0.136) rounded to the digits typed: none is flagged.
        QStringList flagged;
        for (const auto& flag : opened.found.flags)
            flagged << QString::fromLatin1(flag.field);
        QCOMPARE(flagged, QStringList{});
        for (Form2Id id : checks::form2Readings)
            QCOMPARE(checks::checkReading(opened.design, id)->outcome,
                     checks::ReadingCheck::Outcome::Rounded);
    }

    // Written by hand to the report's table (not by this program): it opens, and the one result
    // left stale in it (hmin of an earlier ε) is named with both texts.
    void handWrittenReportOpens() {
        const QByteArray bytes = readAll(QStringLiteral(REPORT_TEST_DATA "/classic_report.txt"));
        QVERIFY(!bytes.isEmpty());
        Opened opened(bytes);
        QCOMPARE(opened.found.unreadLines, QList<int>{});
        QCOMPARE(opened.found.differences.size(), 1);
        const auto& stale = opened.found.differences.first();
        QCOMPARE(stale.line, 24);
        QCOMPARE(stale.inFile, u"最小油膜厚度hmin为8.μm"_s);
        QCOMPARE(stale.fromInputs, u"最小油膜厚度hmin为6.μm"_s);
        QCOMPARE(opened.design.form1.text(Form1Id::Cmb3), u"铅锑合金"_s);
        QCOMPARE(opened.design.form1.text(Form1Id::Cmb4), u"ZPbSb16Sn16Cu2"_s);
        QCOMPARE(opened.design.form2.text(Form2Id::Textrz2), u"3.2"_s);
        QCOMPARE(opened.design.form2.text(Form2Id::Textmax), u"0.0474"_s);
        QVERIFY(report::findingsOf(opened.found).join(u'\n').contains(u"第24行与输入不符"_s));
    }

    // Where no meaning is lost, other forms of the same report read the same.
    void lenientForms_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray gbk = workedBytes();
        QByteArray lf = gbk;
        lf.replace("\r\n", "\n");
        QTest::newRow("LF line ends") << lf;
        QTest::newRow("UTF-8") << utf8Of(gbk);
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + utf8Of(gbk);
        QTest::newRow("a trailing blank line") << gbk + "\r\n";
        QTest::newRow("UTF-8, LF, blank line") << utf8Of(lf) + "\n";
        QTest::newRow("last line without its end") << gbk.chopped(2);
    }
    void lenientForms() {
        QFETCH(QByteArray, bytes);
        Opened opened(bytes);
        QCOMPARE(opened.found.unreadLines, QList<int>{});
        QCOMPARE(opened.found.differences.size(), 0);
        QCOMPARE(bytesOf(opened.design), workedBytes());
    }

    // What is not a report is refused with a reason, before anything is entered.
    void refusedBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray gbk = workedBytes();
        QTest::newRow("empty") << QByteArray() << u"空的"_s;
        QTest::newRow("not a report") << QByteArray("hello\r\nworld\r\n").repeated(17) << u"不是"_s;
        QTest::newRow("34 lines of something else")
            << QByteArray("line\r\n").repeated(34) << u"不是本程序保存的报告"_s;
        QTest::newRow("truncated") << gbk.left(gbk.size() / 2) << u"不完整"_s;
        QTest::newRow("too many lines") << gbk + gbk << u"应有 34 行"_s;
        QByteArray latin = gbk;
        latin.replace("\xb9\xa4", "\xff\xff");
        QTest::newRow("wrong encoding") << latin << u"编码"_s;
        QTest::newRow("binary") << QByteArray("\x7f"
                                              "ELF\x02\x01\x01\0\0\0",
                                              10) +
                                       gbk
                                << u"二进制"_s;
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16") << QByteArray(utf16.encode(QString::fromUtf8(utf8Of(gbk))))
                                << u"UTF-16"_s;
    }
    void refusedBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString refusal = refusalOf(bytes);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
    }

    // A line that does not read is named and left out; the rest opens.
    void unreadLineIsNamed() {
        QByteArray bytes = workedBytes();
        bytes.replace(gbkOf(u"结构形式为"_s), "XX");
        Opened opened(bytes);
        QCOMPARE(opened.found.unreadLines, QList<int>{5});
        QCOMPARE(opened.design.form1.field(Form1Id::Cmb2).chosen, -1);
        QCOMPARE(opened.design.form1.text(Form1Id::Textbd), u"1"_s);
        // The quote is the line's own text, whole: not a neighbour's.
        const QString line5 = report::decodeWithSystem(bytes.split('\n').at(4).chopped(1)).value();
        QCOMPARE(report::findingsOf(opened.found).first(),
                 u"第5行无法读取，未输入：“%1”"_s.arg(line5));
    }

    // Long junk after a value read off a table is quoted cut short, as an unread line is.
    void junkAfterAReadingIsQuotedShort_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("ε") << u"偏心率ε为"_s << u"ε"_s;
        QTest::newRow("Cμ") << u"轴承摩擦特性系数Cμ为"_s << u"Cμ"_s;
        QTest::newRow("Cq") << u"轴承流量系数Cq为"_s << u"Cq"_s;
    }
    void junkAfterAReadingIsQuotedShort() {
        QFETCH(QString, label);
        QFETCH(QString, symbol);
        QByteArray bytes = workedBytes();
        const QByteArray start = gbkOf(label);
        const qsizetype at = bytes.indexOf(start);
        QVERIFY(at >= 0);
        bytes.insert(at + start.size(), "9" + QByteArray(12000, 'x'));
        Opened opened(bytes);
        const QStringList findings = report::findingsOf(opened.found);
        const auto flagged = std::find_if(findings.begin(), findings.end(), [&](const QString& f) {
            return f.startsWith(symbol + u"："_s);
        });
        QVERIFY2(flagged != findings.end(), qPrintable(findings.join(u'\n')));
        QVERIFY2(flagged->size() < 200, qPrintable(*flagged));
        QVERIFY(flagged->contains(u"输入值 9xxx"_s));
        QVERIFY(flagged->contains(u'…'));
    }

    // Files that are no report, each refused without a hang, and none of them written.
    void refusedFiles_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"missing"_s << u"不存在"_s;
        QTest::newRow("folder") << u"folder"_s << u"文件夹"_s;
#ifndef Q_OS_WIN
        QTest::newRow("FIFO") << u"fifo"_s << u"不是普通文件"_s;
#endif
        QTest::newRow("device") << u"device"_s << u"不是普通文件"_s;
        QTest::newRow("huge") << u"huge"_s << u"太大"_s;
    }
    void refusedFiles() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = reports::makeNonReport(kind, dir.filePath(u"cs.txt"_s));
        QVERIFY(!path.isEmpty());
        QElapsedTimer timer;
        timer.start();
        const QString refusal = refusalOfFile(path);
        QVERIFY2(refusal.contains(reason), qPrintable(refusal));
        QVERIFY(timer.elapsed() < 10000);
    }

    void unreadableFileIsRefused() {
#ifdef Q_OS_WIN
        QSKIP("Windows' permissions are lists of users, not the owner's bits this test sets.");
#else
        UNPRIVILEGED_OR_SKIP();
#endif
        QTemporaryDir dir;
        const QString path = reports::makeNonReport(u"unreadable"_s, dir.filePath(u"cs.txt"_s));
        QVERIFY(!path.isEmpty());
        QVERIFY(refusalOfFile(path).contains(u"权限"_s));
    }

    // Opening only reads: the file keeps its bytes and its time.
    void openingNeverWrites() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        QVERIFY(writeAll(path, workedBytes()));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        const QDateTime before = QFileInfo(path).lastModified();
        auto read = report::readReport(path);
        QVERIFY(std::holds_alternative<report::ReportTexts>(read));
        Design design;
        worked::attachReactions(design);
        report::enterReport(design, std::get<report::ReportTexts>(read));
        QCOMPARE(readAll(path), workedBytes());
        QCOMPARE(QFileInfo(path).lastModified(), before);
    }

    // Line 11 apart again: by the catalogue where it explains the text, as typed where not.
    void materialSplit_data() {
        QTest::addColumn<QString>("joined");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("grade");
        QTest::newRow("both chosen") << u"锡锑合金ZSnSb11Cu6"_s << u"锡锑合金"_s << u"ZSnSb11Cu6"_s;
        QTest::newRow("never chosen") << u"选择名称选择代号"_s << u"选择名称"_s << u"选择代号"_s;
        QTest::newRow("family, grade cleared") << u"铅锑合金"_s << u"铅锑合金"_s << QString();
        QTest::newRow("family, grade at prompt")
            << u"锡青铜选择代号"_s << u"锡青铜"_s << u"选择代号"_s;
        QTest::newRow("family, grade typed") << u"锡青铜ZX-1"_s << u"锡青铜"_s << u"ZX-1"_s;
        QTest::newRow("family typed, grade at prompt")
            << u"自选选择代号"_s << u"自选"_s << u"选择代号"_s;
        QTest::newRow("family typed, grade chosen") << u"自选HT200"_s << u"自选"_s << u"HT200"_s;
        QTest::newRow("nothing explains it") << u"巴氏合金"_s << u"巴氏合金"_s << QString();
        QTest::newRow("prompt, grade typed") << u"选择名称ABC"_s << u"选择名称"_s << u"ABC"_s;
    }
    void materialSplit() {
        QFETCH(QString, joined);
        QFETCH(QString, family);
        QFETCH(QString, grade);
        const auto [gotFamily, gotGrade] = report::splitMaterial(joined);
        QCOMPARE(gotFamily, family);
        QCOMPARE(gotGrade, grade);
    }

    // Opening starts the design afresh: nothing of the design before stays behind.
    void openingReplacesTheWholeDesign() {
        Design design;
        FakeDesktop desktop(design);
        worked::attachReactions(design);
        randomset::enter(design, 7);
        design.form2.edit(Form2Id::Textccf, u"1.2"_s);
        design.form2.edit(Form2Id::Texts, u"2"_s);
        QVERIFY(design.holdsInput());
        report::enterReport(
            design, textsOf(readAll(QStringLiteral(REPORT_TEST_DATA "/classic_report.txt"))));
        QCOMPARE(design.form2.text(Form2Id::Textccf), QString());
        QCOMPARE(design.form2.text(Form2Id::Texts), QString());
        QVERIFY(design.form2.field(Form2Id::Textccf1).readOnly);
        Design fresh;
        QVERIFY(!fresh.holdsInput());
    }
};

QTEST_GUILESS_MAIN(TestReportReading)
#include "test_report_reading.moc"
