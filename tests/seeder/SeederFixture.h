#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A temporary installer volume and destination for the seeder's tests.
class SeederFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // Readable for the unprivileged child processes of the permission cases.
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
        volume = root.filePath("Volume");
        dest = root.filePath("Home/Library/Pelgano/ConfigData");
        ASSERT_TRUE(QDir().mkpath(volume + "/Configuration"));
    }

    void put(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void putSource(const QString &name, const QByteArray &bytes) { put(volume + "/Configuration/" + name, bytes); }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Runs BODY in a child process that has dropped root (permission bits stop
    // no write for root); its return value is the child's exit status.
    static int asUnprivileged(const std::function<int()> &body)
    {
        const pid_t pid = ::fork();
        if (pid == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(100);
            ::_exit(body());
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The exit status of runOrvaneAsNobody when the child could not be given
    // its own /Volumes.
    static constexpr int notIsolated = 120;
    // The exit status of runOrvaneAsNobody when nobody cannot reach the
    // program's copy (the temporary directory lies where nobody may not go).
    static constexpr int unreachable = 121;

    // Why a test that ran the program as nobody cannot judge STATUS here, or
    // empty when it can.
    std::string skipReason(int status) const
    {
        if (status == notIsolated)
            return "the child could not get a private mount namespace and drop to nobody here";
        if (status == unreachable)
            return "nobody cannot reach the program's copy below " + root.path().toStdString()
                + ": it lies below a directory closed to other users";
        return {};
    }

    // A copy of the built program in the test's own directory, which nobody
    // may enter: the build itself may lie in a checkout that only its owner
    // can enter (a home of mode 0700, a clone under mktemp -d). Empty when the
    // copy cannot be made.
    QString reachableOrvane()
    {
        const QString dir = root.filePath("bin");
        const QString copy = dir + "/Orvane";
        if (QFileInfo::exists(copy))
            return copy;
        if (!QDir().mkpath(dir) || !QFile::copy(PELGANO_RUNTIME_DIR "/Orvane", copy))
            return QString();
        ::chmod(QFile::encodeName(dir).constData(), 0755);
        ::chmod(QFile::encodeName(copy).constData(), 0755);
        return copy;
    }

    // Starts PROGRAM (a copy of the real program, see reachableOrvane) as
    // nobody with HOME and with VOLUMES seen as /Volumes (the installer
    // volume's path is fixed): the child enters a private mount namespace,
    // binds VOLUMES there and only then drops root, so the machine's own
    // /Volumes stays as it is. Needs root. Returns the exit status; the
    // program's standard output goes to OUTPUT. A program still running after
    // TIMEOUTMS is killed: the result is then timedOut.
    static constexpr int timedOut = -2;
    static int runOrvaneAsNobody(const QString &orvane, const QString &home, const QString &volumes, QByteArray *output,
                                 int timeoutMs = 60000)
    {
        const QByteArray program = QFile::encodeName(orvane);
        const QByteArray workDir = QFile::encodeName(home);
        QByteArray name("Orvane");
        QByteArray mountPoint("/Volumes");
        const QByteArray source = QFile::encodeName(volumes);
        QByteArray homeVariable = "HOME=" + QFile::encodeName(home);
        QByteArray platform("QT_QPA_PLATFORM=offscreen");
        char *const argv[] = {name.data(), nullptr};
        char *const envp[] = {homeVariable.data(), platform.data(), nullptr};
        int out[2];
        if (::pipe(out) != 0)
            return -1;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(out[0]);
            ::close(out[1]);
            return -1;
        }
        if (pid == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
                || ::mount(source.constData(), mountPoint.constData(), nullptr, MS_BIND, nullptr) != 0
                || ::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(notIsolated);
            // The test's working directory (the build's) may be closed to nobody.
            if (::access(program.constData(), X_OK) != 0 || ::chdir(workDir.constData()) != 0)
                ::_exit(unreachable);
            ::execve(program.constData(), argv, envp);
            ::_exit(127);
        }
        ::close(out[1]);
        QElapsedTimer clock;
        clock.start();
        bool killed = false;
        char block[4096];
        for (;;) {
            const qint64 left = timeoutMs - clock.elapsed();
            pollfd ready{out[0], POLLIN, 0};
            if (left <= 0 || ::poll(&ready, 1, int(left)) == 0) {
                ::kill(pid, SIGKILL);
                killed = true;
                break;
            }
            const ssize_t n = ::read(out[0], block, sizeof block);
            if (n <= 0)
                break;
            output->append(block, n);
        }
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (killed)
            return timedOut;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QTemporaryDir root;
    QString volume;
    QString dest;
};
