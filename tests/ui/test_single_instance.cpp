#include "single_instance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

#include <csignal>

using bearing::ui::SingleInstance;

// Run as a child with "--hold PATH": takes the lock, says so, and waits to be killed.
static int holdLock(const QString& path) {
    SingleInstance instance(path);
    std::printf(instance.isFirst() ? "held\n" : "refused\n");
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
}

class TestSingleInstance : public QObject {
    Q_OBJECT

private slots:
    void secondProcessIsRefusedUntilTheFirstDies() {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("app.lock"));
        QProcess first;
        first.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), lock});
        QVERIFY(first.waitForReadyRead(10000));
        QCOMPARE(first.readAllStandardOutput().trimmed(), QByteArray("held"));

        {
            SingleInstance second(lock);
            QVERIFY(!second.isFirst());
        }
        // A copy that was killed must not block the next start.
        ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
        QVERIFY(first.waitForFinished(10000));
        SingleInstance next(lock);
        QVERIFY(next.isFirst());
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--hold")
        return holdLock(QString::fromLocal8Bit(argv[2]));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"
