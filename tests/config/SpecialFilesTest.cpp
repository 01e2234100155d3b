// Every reader of a file that comes from outside takes regular files of
// bounded size only: a FIFO, a link to /dev/zero, a directory or an oversized
// file in place of the configuration, a template, a list file, the language
// file, the key file or a data file is refused at once, with the reader's
// own outcome (a message, or its fallback), and never blocks or fills the
// memory.

#include "config/ConfigClass.h"
#include "config/ReadLimits.h"
#include "tests/support/EncryptedFixture.h"
#include "tests/support/TempConfigDir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Kind { Fifo, ZeroLink, Directory, Oversized };

// Puts a special file of KIND at PATH, in place of whatever was there; an
// oversized file is sparse, one byte beyond LIMIT.
bool makeSpecial(Kind kind, const QString &path, qint64 limit)
{
    QFile::remove(path);
    QDir(path).removeRecursively();
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo: return ::mkfifo(native.constData(), 0600) == 0;
    case Kind::ZeroLink: return ::symlink("/dev/zero", native.constData()) == 0;
    case Kind::Directory: return QDir().mkpath(path);
    case Kind::Oversized: {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(limit + 1);
    }
    }
    return false;
}

// Should a reader block on a FIFO, this opens the FIFO's other end for a
// moment once the reader has had a second: the reader then sees an end of
// file and returns, and fired() makes the test fail instead of hanging the
// suite.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString &path)
        : m_path(QFile::encodeName(path)),
          m_thread([this] { watch(); })
    {
    }
    ~FifoWatchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    FifoWatchdog(const FifoWatchdog &) = delete;
    FifoWatchdog &operator=(const FifoWatchdog &) = delete;

    bool fired() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_fired;
    }

private:
    void watch()
    {
        using namespace std::chrono_literals;
        std::unique_lock<std::mutex> lock(m_mutex);
        auto wait = 1000ms;
        while (!m_wake.wait_for(lock, wait, [this] { return m_done; })) {
            // Succeeds only while someone holds the FIFO open for reading.
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_fired = true;
                ::close(fd);
            }
            wait = 50ms;
        }
    }

    const QByteArray m_path;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    bool m_fired = false;
    std::thread m_thread;
};

struct Scene
{
    TempConfigDir home;
    EncryptedFixture data;
};

// What a reader made of the special file: refused, and the message or the
// value the user sees.
struct Outcome
{
    bool refused = false;
    QString message;
};

struct Reader
{
    const char *name;
    std::function<QString(const Scene &)> path;
    qint64 limit;
    std::function<Outcome(const Scene &)> read;
    // Whether the outcome carries the reason (the language file has only
    // its fallback to show).
    bool tellsReason;
};

QString reasonOf(Kind kind)
{
    switch (kind) {
    case Kind::Fifo:
    case Kind::ZeroLink: return QStringLiteral("not a regular file");
    case Kind::Directory: return QStringLiteral("directory");
    case Kind::Oversized: return QStringLiteral("larger than");
    }
    return QString();
}

const char *nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Fifo: return "FIFO";
    case Kind::ZeroLink: return "link to /dev/zero";
    case Kind::Directory: return "directory";
    case Kind::Oversized: return "oversized file";
    }
    return "";
}

std::vector<Reader> readers()
{
    const auto config = [](const Scene &s) { return s.home.configFile(QStringLiteral("Pelgano.json")); };
    const auto templ = [](const Scene &s) { return s.home.configFile(QStringLiteral("Hostile.json")); };
    return {
        {"configuration", config, ReadLimits::ConfigFileBytes,
         [config](const Scene &s) {
             ConfigClass cc;
             cc.SetConfigFile(config(s));
             const ConfigLoad load = cc.LoadConfig();
             const JsonFileResult read = cc.ReadJSON(config(s));
             return Outcome{load.message == QLatin1String("Error in Reading Configuration") && load.record.isEmpty()
                                && !read.ok,
                            read.message};
         },
         true},
        {"template", templ, ReadLimits::ConfigFileBytes,
         [](const Scene &) {
             const TemplateLoad load = ConfigClass().LoadTemplate(
                 QStringLiteral("Hostile"), {QStringLiteral("Hostile")}, {QStringLiteral("Hostile")});
             return Outcome{!load.ok && load.templ.isEmpty(), load.message};
         },
         false},
        {"template search", templ, ReadLimits::ConfigFileBytes,
         [](const Scene &s) {
             // A real template beside the special file is still found.
             TempConfigDir::writeBytes(s.home.configFile(QStringLiteral("Real.json")),
                                       R"({"Template":"Real","Templateincluded":"x"})");
             const TemplateSearch search = ConfigClass().Look_For_Templates(ConfigRecord());
             return Outcome{search.ok && search.templates.fileStems == QStringList{QStringLiteral("Real")},
                            search.templates.fileStems.join(QLatin1Char(','))};
         },
         false},
        {"list file", [](const Scene &) { return ConfigClass::GetTemplateFileList(QStringLiteral("Hostile")); },
         ReadLimits::ListFileBytes,
         [](const Scene &) {
             const TextFileResult read =
                 ConfigClass().ReadFile(ConfigClass::GetTemplateFileList(QStringLiteral("Hostile")));
             return Outcome{!read.ok && read.lines.isEmpty(), QString()};
         },
         false},
        {"language file", [](const Scene &) { return ConfigClass::GetLanguageFile(); }, ReadLimits::LanguageFileBytes,
         [](const Scene &) {
             const QString language = ConfigClass().ReadLanguageFile();
             return Outcome{language == QLatin1String(":/languages/en"), language};
         },
         false},
        {"key file", [](const Scene &s) { return s.data.keyFile(); }, ReadLimits::KeyFileBytes,
         [](const Scene &s) {
             const CryptoKeyResult key = ConfigClass().CryptoKey_Read(s.data.keyFile());
             return Outcome{key.error == DataFileError::MissingKeyFile && key.key.isEmpty(), key.message};
         },
         true},
        {"data file", [](const Scene &s) { return s.data.dir() + QStringLiteral("/DE_Forename.enc"); },
         ReadLimits::DataFileBytes,
         [](const Scene &s) {
             ConfigClass cc;
             const DataFileResult read =
                 cc.ReadTestFileResult(true, QStringLiteral("DE_Forename"), s.data.dir(), s.data.keyEnding());
             return Outcome{!read.ok() && read.lines.isEmpty(), read.message};
         },
         true},
    };
}

} // namespace

TEST(SpecialFiles, EveryReaderRefusesThemAtOnce)
{
    for (const Reader &reader : readers()) {
        for (const Kind kind : {Kind::Fifo, Kind::ZeroLink, Kind::Directory, Kind::Oversized}) {
            const std::string label = std::string(reader.name) + ", " + nameOf(kind);
            Scene scene;
            ASSERT_TRUE(scene.home.isValid() && scene.data.isValid()) << label;
            ASSERT_TRUE(scene.data.addTable(QStringLiteral("DE_Forename"), {QStringLiteral("Forename;Gender")}));
            const QString path = reader.path(scene);
            ASSERT_TRUE(makeSpecial(kind, path, reader.limit)) << label;
            Outcome outcome;
            bool blocked = false;
            {
                std::unique_ptr<FifoWatchdog> watchdog;
                if (kind == Kind::Fifo)
                    watchdog = std::make_unique<FifoWatchdog>(path);
                outcome = reader.read(scene);
                blocked = watchdog && watchdog->fired();
            }
            EXPECT_FALSE(blocked) << label << ": the reader blocked on the FIFO";
            EXPECT_TRUE(outcome.refused) << label << ": " << outcome.message.toStdString();
            if (reader.tellsReason) {
                EXPECT_TRUE(outcome.message.contains(reasonOf(kind))) << label << ": " << outcome.message.toStdString();
            }
        }
    }
}

TEST(SpecialFiles, FilesUpToTheLimitStillRead)
{
    // The bound itself is allowed: a configuration padded with blanks to
    // exactly the limit reads, one byte more is refused.
    TempConfigDir home;
    const QString path = home.configFile(QStringLiteral("Padded.json"));
    QByteArray text = R"({"Key":"value"})";
    text.append(QByteArray(ReadLimits::ConfigFileBytes - text.size(), ' '));
    ASSERT_TRUE(TempConfigDir::writeBytes(path, text));
    const JsonFileResult read = ConfigClass().ReadJSON(path);
    ASSERT_TRUE(read.ok) << read.message.toStdString();
    EXPECT_EQ(read.object.text(QStringLiteral("Key")), QStringLiteral("value"));
    ASSERT_TRUE(TempConfigDir::writeBytes(path, text + ' '));
    EXPECT_FALSE(ConfigClass().ReadJSON(path).ok);
}
