#include "window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using namespace bearing;

// The field table and the windows' layouts against each other: every field of the table is a
// widget of its window, of the kind the table says, and every input or button of a window is a
// field of its table.
namespace {

QString kindOf(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w))
        return QStringLiteral("Entry");
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->isEditable() ? QStringLiteral("EditableList") : QStringLiteral("PickList");
    if (qobject_cast<const QPushButton*>(w))
        return QStringLiteral("Button");
    if (qobject_cast<const QLabel*>(w))
        return QStringLiteral("Label");
    return QStringLiteral("other");
}

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Entry:
        return QStringLiteral("Entry");
    case Kind::PickList:
        return QStringLiteral("PickList");
    case Kind::EditableList:
        return QStringLiteral("EditableList");
    case Kind::Label:
        return QStringLiteral("Label");
    case Kind::Button:
        return QStringLiteral("Button");
    }
    return {};
}

} // namespace

class TestFieldTable : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreWidgetsOfTheirKind_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("Form1") << 1;
        QTest::newRow("Form2") << 2;
    }
    void fieldsAreWidgetsOfTheirKind() {
        QFETCH(int, window);
        UiFixture x;
        const FieldStore& sheet = window == 1 ? static_cast<const FieldStore&>(x.design.form1)
                                              : static_cast<const FieldStore&>(x.design.form2);
        QWidget* root = window == 1 ? static_cast<QWidget*>(x.desktop.form1())
                                    : static_cast<QWidget*>(x.desktop.form2());
        QStringList fields;
        for (int id = 0; id < sheet.count(); ++id) {
            const QString name = QString::fromLatin1(sheet.nameAt(id));
            fields << name;
            const auto found = root->findChildren<QWidget*>(name);
            QVERIFY2(found.size() == 1, qPrintable(name));
            QCOMPARE(kindOf(found.first()), kindName(sheet.fieldAt(id).kind));
        }
        // Whatever the user can type into, choose from or press is a field of the design.
        static const QRegularExpression input(QStringLiteral("^(Text|Cmb|Command)"));
        for (const QWidget* w : root->findChildren<QWidget*>())
            if (input.match(w->objectName()).hasMatch())
                QVERIFY2(fields.contains(w->objectName()), qPrintable(w->objectName()));
    }

    // The numeric filter guards exactly the fields the table gives it: a letter typed into an
    // open one is refused there, and taken by an open field that is free to type into.
    void filterGuardsTheNumericFields() {
        UiFixture x;
        x.desktop.showWindow(Window::Form2);
        for (int window : {1, 2}) {
            const FieldStore& sheet = window == 1 ? static_cast<const FieldStore&>(x.design.form1)
                                                  : static_cast<const FieldStore&>(x.design.form2);
            QWidget* root = window == 1 ? static_cast<QWidget*>(x.desktop.form1())
                                        : static_cast<QWidget*>(x.desktop.form2());
            for (int id = 0; id < sheet.count(); ++id) {
                const Field& f = sheet.fieldAt(id);
                if (f.kind != Kind::Entry || f.readOnly)
                    continue;
                auto* edit = root->findChild<QLineEdit*>(QString::fromLatin1(sheet.nameAt(id)));
                QTest::keyClicks(edit, QStringLiteral("7x"));
                const QString expected =
                    f.typing == Typing::Numeric ? QStringLiteral("7") : QStringLiteral("7x");
                QVERIFY2(edit->text() == expected, sheet.nameAt(id));
            }
        }
    }
};

QTEST_MAIN(TestFieldTable)
#include "test_field_table.moc"
