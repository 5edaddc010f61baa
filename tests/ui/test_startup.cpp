#include "startup.h"
#include "window_fixture.h"

#include <QTemporaryDir>

using namespace bearing::ui;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void firstCopyRunsWithoutABox() {
        QTemporaryDir dir;
        const SingleInstance first(dir.filePath(QStringLiteral("app.lock")));
        UnexpectedModalGuard guard;
        QVERIFY(admitThisCopy(first));
    }

    void secondCopyIsToldAndRefused() {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("app.lock"));
        const SingleInstance running(lock);
        QVERIFY(running.isFirst());
        const SingleInstance second(lock);
        ModalAnswerer answer(pressOk);
        QVERIFY(!admitThisCopy(second));
        QCOMPARE(answer.text, QStringLiteral("程序正在运行，不能重复加载！"));
        QCOMPARE(answer.icon, QMessageBox::Critical);
        QVERIFY(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(),
                             QApplication::topLevelWidgets().cend(),
                             [](QWidget* w) { return w->isVisible(); }));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
