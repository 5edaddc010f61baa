#include "single_instance.h"
#include "unprivileged.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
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

// Run as a child with "--hold-for MS PATH": takes the lock, says so, and lets go after MS
// milliseconds, as a start that is busy with the lock for a moment does.
static int holdLockFor(int milliseconds, const QString& path) {
    QLockFile lock(path);
    std::printf(lock.tryLock(0) ? "held\n" : "refused\n");
    std::fflush(stdout);
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    return 0;
}

// Run as a child with "--hold-default FOLDER": takes the lock at the program's own places,
// FOLDER standing for /tmp, under the environment it was started with.
static int holdDefaultLock(const QString& sharedFolder) {
    SingleInstance instance(SingleInstance::defaultLockPaths(sharedFolder));
    std::printf(instance.isFirst() ? "held\n" : "refused\n");
    std::fflush(stdout);
    QThread::sleep(60);
    return 0;
}

// Sets an environment variable, or removes it for a null value, for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable() {
        if (wasSet_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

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

    // A copy still starting holds the second place (its lock file made, its details not yet
    // written) where the first was unusable when it started: the first place being free does
    // not let another copy in.
    void startingCopyOnTheSecondPlaceIsFound() {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.lock"));
        const QString second = dir.filePath(QStringLiteral("second.lock"));
        const int holder =
            ::open(QFile::encodeName(second).constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
        QVERIFY(holder >= 0);
        QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        bool isFirst = true;
        {
            const SingleInstance copy({first, second});
            isFirst = copy.isFirst();
        }
        ::close(holder);
        QVERIFY(!isFirst);
        QVERIFY(!QFileInfo::exists(first));
    }

    // A copy was killed; two starts then find its lock at the same moment. While one removes
    // the dead lock (holding Qt's ".rmlock" meanwhile), the other cannot take it and must look
    // again rather than give the place up and run unguarded.
    void deadLockBeingTakenOverByAnotherStart_data() {
        QTest::addColumn<bool>("idUsedAgain");
        QTest::newRow("the holder's id unused") << false;
        QTest::newRow("the holder's id now another program's") << true;
    }
    void deadLockBeingTakenOverByAnotherStart() {
        QFETCH(bool, idUsedAgain);
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("app.lock"));
        QProcess other;
        if (idUsedAgain) {
            other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(other.waitForStarted(10000));
        }
        QFile stale(lock);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        stale.write(QStringLiteral("%1\n%2\n%3\n")
                        .arg(idUsedAgain ? other.processId() : deadProcessId())
                        .arg(program, QSysInfo::machineHostName())
                        .toUtf8());
        stale.close();
        QProcess remover;
        remover.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--hold-for"), QStringLiteral("300"),
                       lock + QStringLiteral(".rmlock")});
        QVERIFY(remover.waitForReadyRead(10000));
        QCOMPARE(remover.readAllStandardOutput().trimmed(), QByteArray("held"));
        bool isFirst = false;
        bool guarded = false;
        {
            const SingleInstance copy(lock);
            isFirst = copy.isFirst();
            guarded = copy.isGuarded();
        }
        remover.waitForFinished(10000);
        other.kill();
        other.waitForFinished(10000);
        QVERIFY(isFirst);
        QVERIFY(guarded);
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

    // A start from the desktop has XDG_RUNTIME_DIR; one from su, ssh or cron may not. Both
    // are copies of the same user's, and the second is refused whichever came first.
    void copiesAgreeWhateverTheirEnvironment_data() {
        QTest::addColumn<bool>("firstHasRuntime");
        QTest::addColumn<bool>("secondHasRuntime");
        QTest::newRow("desktop, then cron") << true << false;
        QTest::newRow("cron, then desktop") << false << true;
        QTest::newRow("both from cron") << false << false;
    }
    void copiesAgreeWhateverTheirEnvironment() {
        QFETCH(bool, firstHasRuntime);
        QFETCH(bool, secondHasRuntime);
        QTemporaryDir shared;
        QTemporaryDir runtime;
        const auto start = [&](QProcess& copy, bool hasRuntime) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            if (hasRuntime)
                environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
            else
                environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            copy.setProcessEnvironment(environment);
            copy.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--hold-default"), shared.path()});
            return copy.waitForReadyRead(10000) ? copy.readAllStandardOutput().trimmed()
                                                : QByteArray();
        };
        QProcess first;
        QProcess second;
        const QByteArray firstSaid = start(first, firstHasRuntime);
        const QByteArray secondSaid = start(second, secondHasRuntime);
        first.kill();
        second.kill();
        first.waitForFinished(10000);
        second.waitForFinished(10000);
        QCOMPARE(firstSaid, QByteArray("held"));
        QCOMPARE(secondSaid, QByteArray("refused"));
    }

    // Two copies started at the same instant: the one that made the lock file first has not
    // yet written its details when the other looks. Such a file counts as held for a few
    // seconds; one left like that for longer is taken over. A holder that runs keeps its
    // file locked (flock) from the moment it made it, as Qt does; one that died does not.
    void lockWithoutDetails_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("holderRuns");
        QTest::addColumn<bool>("refused");
        // "PID" stands for the id of a process that runs, as the holder writes its own.
        QTest::newRow("empty, just made") << QByteArray() << 0 << true << true;
        QTest::newRow("id cut short, just made") << QByteArray("PID") << 0 << true << true;
        QTest::newRow("only the id, just made") << QByteArray("PID\n") << 0 << true << true;
        QTest::newRow("empty, just left") << QByteArray() << 0 << false << true;
        QTest::newRow("empty, left an hour ago") << QByteArray() << 3600 << false << false;
        QTest::newRow("only the id, left an hour ago")
            << QByteArray("PID\n") << 3600 << false << false;
    }
    void lockWithoutDetails() {
        QFETCH(QByteArray, content);
        QFETCH(int, ageSeconds);
        QFETCH(bool, holderRuns);
        QFETCH(bool, refused);
        content.replace("PID", QByteArray::number(QCoreApplication::applicationPid()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("app.lock"));
        const int holder =
            ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL, 0644);
        QVERIFY(holder >= 0);
        QCOMPARE(::write(holder, content.constData(), size_t(content.size())), content.size());
        const timespec times[2] = {{::time(nullptr) - ageSeconds, 0},
                                   {::time(nullptr) - ageSeconds, 0}};
        QCOMPARE(::futimens(holder, times), 0);
        if (holderRuns)
            QCOMPARE(::flock(holder, LOCK_EX | LOCK_NB), 0);
        else
            ::close(holder);
        bool first = false;
        bool guarded = false;
        {
            const SingleInstance copy(path);
            first = copy.isFirst();
            guarded = copy.isGuarded();
        }
        if (holderRuns)
            ::close(holder);
        QCOMPARE(first, !refused);
        if (!refused)
            QVERIFY(guarded);
    }

    // The lock's folder in /tmp is named after the user, so another user can make it first,
    // or put a link there. Such a place is not used: no lock goes where someone else decides,
    // and nobody is refused for it.
    void plantedPlaceIsNotUsed_data() {
        QTest::addColumn<QString>("planted");
        QTest::newRow("link to a folder") << QStringLiteral("link");
        QTest::newRow("folder others may write into") << QStringLiteral("open folder");
        QTest::newRow("folder its group may write into") << QStringLiteral("group folder");
        QTest::newRow("folder of another user") << QStringLiteral("foreign folder");
    }
    void plantedPlaceIsNotUsed() {
        QFETCH(QString, planted);
        const ScopedVariable noRuntime("XDG_RUNTIME_DIR", QByteArray());
        QTemporaryDir shared;
        QTemporaryDir elsewhere;
        const QString place =
            QFileInfo(SingleInstance::defaultLockPaths(shared.path()).at(0)).path();
        QString watched = place;
        if (planted == QStringLiteral("link")) {
            QVERIFY(QFile::link(elsewhere.path(), place));
            watched = elsewhere.path();
        } else {
            QVERIFY(QDir().mkdir(place));
            const mode_t mode = planted == QStringLiteral("group folder") ? 0770 : 0777;
            QCOMPARE(::chmod(QFile::encodeName(place).constData(), mode), 0);
            if (planted == QStringLiteral("foreign folder")) {
                if (::geteuid() != 0)
                    QSKIP("only root can give a folder to another user");
                QCOMPARE(::chmod(QFile::encodeName(place).constData(), 0700), 0);
                QCOMPARE(::chown(QFile::encodeName(place).constData(), unprivileged::someoneElse,
                                 unprivileged::someoneElse),
                         0);
            }
        }
        {
            const SingleInstance copy(SingleInstance::defaultLockPaths(shared.path()));
            QVERIFY(copy.isFirst());
            QVERIFY(!copy.isGuarded());
            QVERIFY(QDir(watched).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                          QDir::System));
        }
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
    if (argc == 4 && QByteArray(argv[1]) == "--hold-for")
        return holdLockFor(QByteArray(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]));
    if (argc == 3 && QByteArray(argv[1]) == "--hold-default")
        return holdDefaultLock(QString::fromLocal8Bit(argv[2]));
    TestSingleInstance test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_single_instance.moc"
