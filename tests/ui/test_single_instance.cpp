#include "single_instance.h"
#include "unprivileged.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

    // A copy that runs holds the second place where the first was unusable when it started:
    // the first place being free again does not let another copy in.
    void liveCopyOnTheSecondPlaceIsFound() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.lock"));
        const QString second = dir.filePath(QStringLiteral("second.lock"));
        QProcess holder;
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), second});
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("held"));
        {
            const SingleInstance copy({first, second});
            QVERIFY(!copy.isFirst());
        }
        holder.kill();
        QVERIFY(holder.waitForFinished(10000));
    }

    // Places that cannot hold a lock are no reason to refuse: the next one is taken, or the
    // program runs unguarded.
    void unusablePlacesDoNotRefuse_data() {
        QTest::addColumn<bool>("readOnlyFirst");
        QTest::addColumn<bool>("readOnlySecond");
        QTest::addColumn<bool>("guarded");
        QTest::newRow("read-only runtime folder") << true << false << true;
        QTest::newRow("no folder to write") << true << true << false;
    }
    void unusablePlacesDoNotRefuse() {
        QFETCH(bool, readOnlyFirst);
        QFETCH(bool, readOnlySecond);
        QFETCH(bool, guarded);
        UNPRIVILEGED_OR_SKIP();
        QTemporaryDir first;
        QTemporaryDir second;
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
        if (readOnlyFirst)
            QVERIFY(QFile::setPermissions(first.path(), readOnly));
        if (readOnlySecond)
            QVERIFY(QFile::setPermissions(second.path(), readOnly));
        {
            const SingleInstance copy({first.filePath(QStringLiteral("a.lock")),
                                       second.filePath(QStringLiteral("b.lock"))});
            QVERIFY(copy.isFirst());
            QCOMPARE(copy.isGuarded(), guarded);
        }
        const auto writable = readOnly | QFile::WriteOwner;
        QFile::setPermissions(first.path(), writable);
        QFile::setPermissions(second.path(), writable);
    }

    // A full folder: the lock's few bytes cannot be written.
    void fullFolderDoesNotRefuse() {
        QTemporaryDir dir;
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
        bool first = false;
        bool guarded = true;
        {
            const SingleInstance copy(dir.filePath(QStringLiteral("app.lock")));
            first = copy.isFirst();
            guarded = copy.isGuarded();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previous);
        QVERIFY(first);
        QVERIFY(!guarded);
    }

    // A lock left by a copy that died, in a shared folder where only its owner may remove it:
    // no copy runs, so this one starts, in a place of its own.
    void staleLockOfAnotherUserDoesNotRefuse() {
        const QByteArray variable = "BEARING_TEST_STALE_LOCK";
        std::optional<QTemporaryDir> shared;
        if (!unprivileged::isChild()) {
            if (::geteuid() != 0)
                QSKIP("only root can leave a lock that belongs to another user");
            shared.emplace();
            // Like /tmp: everybody writes, only the owner removes.
            QCOMPARE(::chmod(QFile::encodeName(shared->path()).constData(), 01777), 0);
            const QString stale = shared->filePath(QStringLiteral("app.lock"));
            QFile lock(stale);
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(QByteArray::number(deadProcessId()) + '\n' +
                       QCoreApplication::applicationName().toUtf8() + '\n' +
                       QSysInfo::machineHostName().toUtf8() + '\n');
            lock.close();
            QCOMPARE(::chown(QFile::encodeName(stale).constData(), unprivileged::someoneElse,
                             unprivileged::someoneElse),
                     0);
            qputenv(variable.constData(), QFile::encodeName(stale));
            switch (unprivileged::run()) {
            case unprivileged::Where::Here:
            case unprivileged::Where::Nowhere:
                QSKIP("no unprivileged user to run as (setpriv)");
            case unprivileged::Where::Elsewhere:
                return;
            }
        }
        const QString stale = QFile::decodeName(qgetenv(variable.constData()));
        QTemporaryDir own;
        const SingleInstance copy({stale, own.filePath(QStringLiteral("app.lock"))});
        QVERIFY(copy.isFirst());
        QVERIFY(copy.isGuarded());
        QVERIFY(QFile::exists(stale)); // not this user's to remove
    }

    // Each user runs a copy of their own: the lock of one user's copy keeps no other user out.
    void eachUserRunsACopy() {
        std::optional<SingleInstance> mine;
        if (!unprivileged::isChild()) {
            if (::geteuid() != 0)
                QSKIP("only root can run a second user");
            mine.emplace();
            QVERIFY(mine->isFirst() && mine->isGuarded());
            switch (unprivileged::run()) {
            case unprivileged::Where::Here:
            case unprivileged::Where::Nowhere:
                QSKIP("no unprivileged user to run as (setpriv)");
            case unprivileged::Where::Elsewhere:
                return;
            }
        }
        const SingleInstance theirs;
        QVERIFY(theirs.isFirst());
    }

private:
    // The id of a process that has ended.
    static qint64 deadProcessId() {
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        if (!gone.waitForStarted(10000))
            return 999999;
        const qint64 pid = gone.processId();
        gone.waitForFinished(10000);
        return pid;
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
