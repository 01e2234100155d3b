// The guard of a log whose writer may be killed mid-write (see LogGuard):
//
//   pelgano-logguard START     3: the log, open for writing
//                              4: the log, open for reading
//                              5: a socket to the writing process
//
// It waits until the writing process ends. One byte on the socket means the
// writes ended as they should, and the file stays as it is; the end of the
// socket without it means the process died, and the file is cut back to its
// last line end, never below START. By the time the socket ends, every
// thread of the dead process has left its writes, so nothing writes after
// the cut. It keeps the writer's standard output and error open, so that
// whoever reads them to their end finds the log mended. Plain system calls
// only: it starts for every log.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWriter = 3;
constexpr int kReader = 4;
constexpr int kSocket = 5;

// The offset just past the last line feed between START and END, or START.
off_t lastLineEnd(off_t start, off_t end)
{
    static char block[64 * 1024];
    while (end > start) {
        const off_t from = end - start > off_t(sizeof block) ? end - off_t(sizeof block) : start;
        const size_t bytes = size_t(end - from);
        size_t read = 0;
        while (read < bytes) {
            const ssize_t step = ::pread(kReader, block + read, bytes - read, from + off_t(read));
            if (step < 0 && errno == EINTR)
                continue;
            if (step <= 0)
                return -1; // unreadable: better no cut than a wrong one
            read += size_t(step);
        }
        if (const void *last = memrchr(block, '\n', bytes))
            return from + (static_cast<const char *>(last) - block) + 1;
        end = from;
    }
    return start;
}

} // namespace

int main(int argc, char *argv[])
{
    const char *usage = "Usage: pelgano-logguard START\n"
                        "Started by the programs that write a run log, with the log open for writing at\n"
                        "descriptor 3 and for reading at 4 and a socket to the program at 5: when the\n"
                        "program dies without closing the socket, cuts the log back to its last whole\n"
                        "line, never below START.\n";
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage, stdout);
        return 0;
    }
    char *end = nullptr;
    const long long from = argc == 2 ? std::strtoll(argv[1], &end, 10) : -1;
    if (argc != 2 || argv[1][0] == '-' || end == argv[1] || *end != '\0' || from < 0) {
        std::fprintf(stderr, "pelgano-logguard: %s%s (\"pelgano-logguard --help\" shows the usage)\n",
                     argc == 2 ? "not a start offset: " : "one start offset, please", argc == 2 ? argv[1] : "");
        return 2;
    }
    for (const int fd : {kWriter, kReader, kSocket}) {
        if (::fcntl(fd, F_GETFD) < 0) {
            std::fprintf(stderr, "pelgano-logguard: descriptor %d is not open\n", fd);
            return 2;
        }
    }
    const off_t start = off_t(from);
    // The writer's terminal or session ending, or a stop asked of its whole
    // process group, must not end the guard before its writer.
    for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        std::signal(number, SIG_IGN);
    // Nothing else of the writer's is held open.
    ::close_range(kSocket + 1, ~0U, 0);

    char done = 0;
    ssize_t got;
    do {
        got = ::read(kSocket, &done, 1);
    } while (got < 0 && errno == EINTR);
    if (got == 1)
        return 0;

    struct stat file = {};
    if (::fstat(kReader, &file) != 0 || file.st_size <= start)
        return 0;
    const off_t cut = lastLineEnd(start, file.st_size);
    if (cut >= 0 && cut < file.st_size && ::ftruncate(kWriter, cut) != 0)
        return 1;
    return 0;
}
