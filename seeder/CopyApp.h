#pragma once

#include <QWidget>

#include <memory>

class CopyThread;

// The seeder's wait window: four fixed wait texts while the worker copies;
// it closes itself when the worker is done.
class CopyApp : public QWidget
{
    Q_OBJECT
public:
    explicit CopyApp(const QString &volumeRoot, const QString &destination, int pauseMs, QWidget *parent = nullptr);
    CopyApp();
    ~CopyApp() override;

    // The established interface: these names are fixed.

    void init_ui();

public slots:
    void close_app();

public:
    // House names.

    // 0 when every directory and copy succeeded, 1 otherwise; waits for the worker.
    int exitStatus();
    // True once the worker has ended.
    bool copyingFinished() const;

private:
    // The established name of the worker.
    std::unique_ptr<CopyThread> copy_thread;
};
