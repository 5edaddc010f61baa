#include "key_codes.h"

#include <QTest>

using namespace bearing::ui;

class TestKeyCodes : public QObject {
    Q_OBJECT

private slots:
    void codes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code"); // -1: types no character
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("digit") << int(Qt::Key_5) << none << QStringLiteral("5") << int('5');
        QTest::newRow("keypad digit")
            << int(Qt::Key_7) << int(Qt::KeypadModifier) << QStringLiteral("7") << int('7');
        QTest::newRow("point") << int(Qt::Key_Period) << none << QStringLiteral(".") << 46;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << QStringLiteral("-") << int('-');
        QTest::newRow("letter e") << int(Qt::Key_E) << none << QStringLiteral("e") << int('e');
        QTest::newRow("full-width") << 0xFF11 << none << QStringLiteral("１") << 0xFF11;
        QTest::newRow("blank") << int(Qt::Key_Space) << none << QStringLiteral(" ") << 32;
        QTest::newRow("enter") << int(Qt::Key_Return) << none << QStringLiteral("\r") << 13;
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << QStringLiteral("\r") << 13;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << QStringLiteral("\x1b") << 27;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << QStringLiteral("\b") << 8;
        QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << ctrl << QString() << 127;
        // Offscreen gives "c"/"v"/"x", xcb the control characters: both must give 3, 22, 24.
        QTest::newRow("ctrl+c offscreen") << int(Qt::Key_C) << ctrl << QStringLiteral("c") << 3;
        QTest::newRow("ctrl+c xcb") << int(Qt::Key_C) << ctrl << QStringLiteral("\x03") << 3;
        QTest::newRow("ctrl+v") << int(Qt::Key_V) << ctrl << QStringLiteral("v") << 22;
        QTest::newRow("ctrl+x") << int(Qt::Key_X) << ctrl << QStringLiteral("\x18") << 24;
        QTest::newRow("ctrl+shift+z")
            << int(Qt::Key_Z) << int(Qt::ControlModifier | Qt::ShiftModifier) << QStringLiteral("Z")
            << 26;
        QTest::newRow("delete xcb") << int(Qt::Key_Delete) << none << QStringLiteral("\x7f") << -1;
        QTest::newRow("delete offscreen") << int(Qt::Key_Delete) << none << QString() << -1;
        QTest::newRow("left") << int(Qt::Key_Left) << none << QString() << -1;
        QTest::newRow("home") << int(Qt::Key_Home) << none << QString() << -1;
        QTest::newRow("f2") << int(Qt::Key_F2) << none << QString() << -1;
        QTest::newRow("tab") << int(Qt::Key_Tab) << none << QStringLiteral("\t") << -1;
        QTest::newRow("shift+insert")
            << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << QString() << -1;
        QTest::newRow("alt+letter")
            << int(Qt::Key_F) << int(Qt::AltModifier) << QStringLiteral("f") << -1;
    }
    void codes() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        const auto got = characterCode(event);
        QCOMPARE(got.value_or(-1), code);
    }
};

QTEST_APPLESS_MAIN(TestKeyCodes)
#include "test_key_codes.moc"
