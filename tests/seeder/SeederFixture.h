#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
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

    QTemporaryDir root;
    QString volume;
    QString dest;
};
