#include "reading_checks.h"
#include "reading_marks.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace bearing;
using bearing::ui::readingFlagOf;
using namespace Qt::StringLiterals;

// Each value read off a picture is held against the program's own reading, quietly, through
// the real windows: a flag in the field's corner, the typed value against the reading as its
// tooltip and in its description; nothing else of the window changes.
namespace {

// The worked design with every reading typed as the pictures give it: the tin-antimony alloy
// (steady load: 25, 80, 20), L-FD32 at 50 ℃ on the grade-32 lines (ν 21, so η 0.0189), then
// for CF 1.1360 at B/d 1 ε ≈ 0.569, and at that ε Cμ ≈ 3.64 and Cq ≈ 0.131.
void typeReadRight(UiFixture& x) {
    using enum Form1Id;
    for (const auto& [id, text] :
         {std::pair{Textf, "10000"}, {Textn, "1000"}, {Textd, "100"}, {Textbd, "1"}})
        QTest::keyClicks(x.f1(id), QString::fromLatin1(text));
    pick(x.f1<QComboBox>(Cmb3), 0);
    pick(x.f1<QComboBox>(Cmb4), 0);
    for (const auto& [id, text] : {std::pair{Textpp, "25"},
                                   {Textvv, "80"},
                                   {Textpv, "20"},
                                   {Textjx, "0.0015"},
                                   {Textmd, "900"},
                                   {Textcp, "1900"},
                                   {Texttm, "50"}})
        QTest::keyClicks(x.f1(id), QString::fromLatin1(text));
    pick(x.f1<QComboBox>(Cmb5), 4); // L-FD32
    QTest::keyClicks(x.f1(Textyunn), QStringLiteral("21"));
}

// The worked design read right, carried to the second window and its CF worked out; false
// where the second window did not open.
bool workOutLoadCoefficient(UiFixture& x) {
    typeReadRight(x);
    if (!clickNextStep(x))
        return false;
    QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
    return true;
}

const QList<QWidget*> readingFields(UiFixture& x) {
    return {x.f1(Form1Id::Textpp),   x.f1(Form1Id::Textvv),   x.f1(Form1Id::Textpv),
            x.f1(Form1Id::Textyunn), x.f2(Form2Id::Textybsl), x.f2(Form2Id::Textmctx),
            x.f2(Form2Id::Textcq)};
}

bool flagged(QWidget* field) {
    QWidget* flag = readingFlagOf(field);
    return flag && flag->isVisibleTo(field->window());
}

} // namespace

class TestReadingChecks : public QObject {
    Q_OBJECT

private slots:
    // With every reading typed right no flag shows; one value typed otherwise flags its field
    // alone, says what the picture gives, and changes nothing else.
    void flagsTheValueReadWrong_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        // Read by ε, Cμ and Cq follow it: typed for another ε, they are read wrong too.
        QTest::addColumn<QStringList>("alsoFlagged");
        const auto row = [](const char* name, int window, const char* field, const char* typed,
                            const char* said, const QStringList& also = {}) {
            QTest::newRow(name) << window << QString::fromLatin1(field) << QString::fromUtf8(typed)
                                << QString::fromUtf8(said) << also;
        };
        row("all right", 0, "", "", "");
        row("[p]", 1, "Textpp", "15",
            "输入值 15 与表二读数 〔p〕 = 25、20（锡锑合金 ZSnSb11Cu6）不符");
        row("[v]", 1, "Textvv", "8",
            "输入值 8 与表二读数 〔v〕 = 80、60（锡锑合金 ZSnSb11Cu6）不符");
        row("[pv]", 1, "Textpv", "2",
            "输入值 2 与表二读数 〔pv〕 = 20、15（锡锑合金 ZSnSb11Cu6）不符");
        row("ν", 1, "Textyunn", "40",
            "输入值 40 与图四读数 ν ≈ 21～22.1 mm²/s（L-HL32、L-TSA32 曲线，tm=50℃）不符");
        row("ε", 2, "Textybsl", "0.5", "输入值 0.5 与表五读数 ε ≈ 0.569 不符",
            {"Textmctx", "Textcq"});
        row("Cμ", 2, "Textmctx", "3", "输入值 3 与表六读数 Cμ ≈ 3.64 不符");
        // "0.1" would be the reading rounded to the digits typed; "0.10" is not.
        row("Cq", 2, "Textcq", "0.10", "输入值 0.10 与表七读数 Cq ≈ 0.131 不符");
    }
    void flagsTheValueReadWrong() {
        QFETCH(int, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QFETCH(QStringList, alsoFlagged);
        UiFixture x;
        UnexpectedModalGuard guard;
        QVERIFY(workOutLoadCoefficient(x));
        using enum Form2Id;
        for (const auto& [id, text] : {std::pair{Textybsl, "0.569"},
                                       {Texts, "2"},
                                       {Textrz1, "3.2"},
                                       {Textrz2, "6.3"},
                                       {Textmctx, "3.64"},
                                       {Textcq, "0.131"}})
            QTest::keyClicks(x.f2(id), QString::fromLatin1(text));
        for (QWidget* f : readingFields(x))
            QVERIFY2(!flagged(f), qPrintable(f->objectName()));

        if (window == 0)
            return;
        QWidget* root = window == 1 ? static_cast<QWidget*>(x.desktop.form1())
                                    : static_cast<QWidget*>(x.desktop.form2());
        auto* edit = root->findChild<QLineEdit*>(field);
        const QString unit = edit->accessibleDescription();
        if (window == 1)
            QTest::mouseClick(x.f2<QPushButton>(Command7), Qt::LeftButton);
        retype(edit, typed);
        QWidget* focused = QApplication::focusWidget();
        for (QWidget* f : readingFields(x))
            QVERIFY2(flagged(f) == (f == edit || alsoFlagged.contains(f->objectName())),
                     qPrintable(f->objectName()));
        QCOMPARE(edit->toolTip(), said);
        QCOMPARE(edit->accessibleDescription(), unit.isEmpty() ? said : unit + u"；"_s + said);
        // The field keeps what was typed, and the focus stays where it was.
        QCOMPARE(edit->text(), typed);
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // ε typed as 0.5 where the table gives 0.569: the checks go as ever (hmin 37.5 μm passes),
    // the ε field shows the table's reading, and nothing is asked.
    void checksGoOnAsEver() {
        UiFixture x;
        UnexpectedModalGuard guard;
        QVERIFY(workOutLoadCoefficient(x));
        using enum Form2Id;
        QTest::keyClicks(x.f2(Textybsl), QStringLiteral("0.5"));
        for (const auto& [id, text] : {std::pair{Texts, "2"}, {Textrz1, "3.2"}, {Textrz2, "6.3"}})
            QTest::keyClicks(x.f2(id), QString::fromLatin1(text));
        QTest::mouseClick(x.f2<QPushButton>(Command2), Qt::LeftButton);
        QCOMPARE(x.f2(Texthmin)->text(), QStringLiteral("37.5"));
        QCOMPARE(x.f2<QLabel>(Label10)->text(), QStringLiteral("符合条件,可实现液体动力润滑"));
        QVERIFY(flagged(x.f2(Textybsl)));
        QCOMPARE(x.f2(Textybsl)->toolTip(), QStringLiteral("输入值 0.5 与表五读数 ε ≈ 0.569 不符"));
    }

    // A careful reading is no fault: the worked design's ν of 20 mm²/s, where figure 4's lines
    // give 21～22.1 at 50 ℃, is read to within a tenth.
    void carefulReadingRaisesNoFlag() {
        UiFixture x;
        UnexpectedModalGuard guard;
        typeReadRight(x);
        QLineEdit* nu = x.f1(Form1Id::Textyunn);
        retype(nu, QStringLiteral("20"));
        QVERIFY(!flagged(nu));
        QVERIFY(nu->toolTip().isEmpty());
        retype(nu, QStringLiteral("18.5"));
        QVERIFY(flagged(nu));
    }

    // Where the picture has nothing to read, the flag says why.
    void offTheTableSaysWhy() {
        UiFixture x;
        QVERIFY(workOutLoadCoefficient(x));
        using enum Form2Id;
        QTest::keyClicks(x.f2(Textybsl), QStringLiteral("0.2"));
        QTest::keyClicks(x.f2(Textmctx), QStringLiteral("3"));
        QVERIFY(flagged(x.f2(Textmctx)));
        QCOMPARE(x.f2(Textmctx)->toolTip(),
                 QStringLiteral("无法核对：表六中 ε 为 0.3～0.99，ε=0.2 不在表中"));
        // What was typed is kept with a check that could not be made, as with any other.
        const auto check = checks::checkReading(x.design, Textmctx);
        QVERIFY(check);
        QCOMPARE(check->outcome, checks::ReadingCheck::Outcome::OffTable);
        QCOMPARE(check->typed, QStringLiteral("3"));
    }
};

QTEST_MAIN(TestReadingChecks)
#include "test_reading_checks.moc"
