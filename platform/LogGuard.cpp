#include "platform/LogGuard.h"

#include <QByteArray>
#include <QFile>

#ifdef Q_OS_LINUX
#include "platform/Descriptor.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Above the numbers the guard gets them at, so that placing one there
// cannot overwrite another before it is placed.
int above(int fd) { return fd < 0 ? -1 : ::fcntl(fd, F_DUPFD_CLOEXEC, 10); }

// The guard's numbers for what it is handed; pelgano-logguard reads them there.
constexpr int kWriter = 3;
constexpr int kReader = 4;
constexpr int kSocket = 5;

} // namespace
#endif

QString LogGuard::program()
{
#ifdef Q_OS_LINUX
    // Found from the program's own file, so that the console programs, the
    // window and the tests, which all lie in one directory, find it alike.
    static const QString path = [] {
        char self[PATH_MAX];
        const ssize_t size = ::readlink("/proc/self/exe", self, sizeof self - 1);
        if (size <= 0)
            return QString();
        QString exe = QFile::decodeName(QByteArray(self, size));
        return exe.left(exe.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("pelgano-logguard");
    }();
    return path;
#else
    return QString();
#endif
}

LogGuard::LogGuard(int descriptor, qint64 start)
{
#ifdef Q_OS_LINUX
    const QByteArray guard = QFile::encodeName(program());
    if (descriptor < 0 || guard.isEmpty() || ::access(guard.constData(), X_OK) != 0)
        return;
    // The guard reads the file's end through a descriptor of its own: the
    // writer's may be open for writing only.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(descriptor);
    const Descriptor reader(above(::open(self.constData(), O_RDONLY | O_CLOEXEC)));
    const Descriptor writer(above(descriptor));
    int pair[2];
    if (reader.get() < 0 || writer.get() < 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return;
    Descriptor ours(pair[0]);
    const Descriptor theirs(above(pair[1]));
    ::close(pair[1]);
    if (theirs.get() < 0)
        return;

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, writer.get(), kWriter);
    posix_spawn_file_actions_adddup2(&actions, reader.get(), kReader);
    posix_spawn_file_actions_adddup2(&actions, theirs.get(), kSocket);
    // The thread that starts it may block signals the guard must see.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // A session of its own: a kill of the writer's whole process group
    // (SIGKILL to a job) leaves the guard to mend the log.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSID);
    const QByteArray from = QByteArray::number(start);
    char name[] = "pelgano-logguard";
    char *const arguments[] = {name, const_cast<char *>(from.constData()), nullptr};
    pid_t process = -1;
    const int failed = ::posix_spawn(&process, guard.constData(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return;
    m_socket = ours.release();
    m_process = process;
#else
    Q_UNUSED(descriptor);
    Q_UNUSED(start);
#endif
}

LogGuard::~LogGuard()
{
#ifdef Q_OS_LINUX
    if (m_process <= 0)
        return;
    // One byte says the writes ended well; a guard that is gone already
    // must not end this process (SIGPIPE).
    const char done = 'x';
    ::send(m_socket, &done, 1, MSG_NOSIGNAL);
    ::close(m_socket);
    while (::waitpid(pid_t(m_process), nullptr, 0) < 0 && errno == EINTR) {
    }
#endif
}
