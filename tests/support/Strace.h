#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// strace, for tests that watch or interrupt the system calls of a child:
//     QString why;
//     const QString strace = Strace::usable(&why);
//     if (strace.isEmpty())
//         GTEST_SKIP() << why.toStdString();
namespace Strace {

// Its path; empty, with WHY saying why, when it is missing or cannot trace here (no ptrace).
inline QString usable(QString *why)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        *why = QStringLiteral("strace is not installed");
        return {};
    }
    QProcess probe;
    probe.start(strace,
                {QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"), QStringLiteral("true")});
    if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        *why = QStringLiteral("strace cannot trace here (no ptrace)");
        return {};
    }
    return strace;
}

} // namespace Strace
