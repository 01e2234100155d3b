#pragma once

#include <QString>
#include <QThread>

#include <atomic>

// The seeder's worker: creates the configuration directory and copies the
// installer volume's JSON files into it, then pauses so the wait window
// stays readable. The volume, the destination and the pause are parameters
// so that tests run the real worker on temporary directories.
class CopyThread : public QThread
{
    Q_OBJECT
public:
    explicit CopyThread(const QString &volumeRoot = defaultVolumeRoot(),
                        const QString &destination = defaultDestination(), int pauseMs = defaultPauseMs,
                        QObject *parent = nullptr);

    // The established interface: these names are fixed.

    // Copies the volume's Configuration/*.json into the destination, then pauses.
    // Returns false when a copy failed (the error line is printed once).
    bool extract_dmg(const QString &volumeRoot, const QString &destination);
    // Creates that one directory (a leading "~" is the home directory), no
    // parents; one of CreateResult.
    static int create_dir(const QString &path);

signals:
    // Raised by the worker itself as its very last step.
    void finished();

protected:
    void run() override;

public:
    // House names.

    static QString defaultVolumeRoot() { return QStringLiteral("/Volumes/Pelgano_Installer"); }
    static QString defaultDestination() { return QStringLiteral("~/Library/Pelgano/ConfigData"); }
    static constexpr int defaultPauseMs = 2000;
    // Files are copied and compared this many bytes at a time.
    static constexpr qint64 blockSize = 1 << 20;
    // Inside the destination: replaced files, one per replacement, dated.
    static constexpr QLatin1StringView backupFolder{"Backups"};

    // Results of create_dir.
    enum CreateResult { Created = 0, Exists = 1, PermissionDenied = 2, OtherFailure = 3 };

    static QString expandHome(const QString &path);

    // True once a directory could not be made or a copy failed; an installer
    // script reads it through the exit status.
    bool failed() const { return m_failed.load(); }

private:
    // create_dir, with the system's error number of a failure in ERROR.
    static int makeDir(const QString &path, int *error);
    bool copyOne(const QString &source, const QString &target, QString *problem) const;

    const QString m_volumeRoot;
    const QString m_destination;
    const int m_pauseMs;
    std::atomic<bool> m_failed{false};
};
