#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal windows of a given class while a test's call runs
// them (a preview, an About box, a PDF viewer, a question box): the action
// looks at each window, then the driver closes it unless the action already
// did. Up to TIMES windows are handled, one after the other.
//     ModalDriver<PDFView> viewer([&](PDFView *v) { pages = v->document()->pageCount(); });
//     window.Documentation();
//     EXPECT_TRUE(viewer.handled());
// A modal window of another class that nothing takes within a few seconds while
// the driver waits is the wrong window: the test fails naming both classes and
// the driver closes it, so the call returns instead of waiting for ever.
template <class Window>
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(Window *)> action = {}, int times = 1)
        : m_action(std::move(action)),
          m_times(times)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    bool handled() const { return m_count > 0; }
    int count() const { return m_count; }

private:
    // How long a window of another class may stay unanswered: long enough for the other
    // seams of a test to take it, short against a test's run.
    static constexpr qint64 kForeignGraceMs = 3000;

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        auto *window = qobject_cast<Window *>(modal);
        if (!window) {
            watchForeign(modal);
            return;
        }
        if (window == m_last)
            return;
        m_last = window;
        window->setProperty(kTaken, true);
        if (++m_count >= m_times)
            m_timer.stop();
        if (m_action)
            m_action(window);
        if (m_last && m_last->isVisible())
            m_last->close();
    }

    void watchForeign(QWidget *modal)
    {
        if (modal->property(kTaken).toBool())
            return; // another driver is at work on it
        if (modal != m_foreign) {
            m_foreign = modal;
            m_foreignSince.start();
            return;
        }
        if (m_foreignSince.elapsed() < kForeignGraceMs)
            return;
        ADD_FAILURE() << "wrong window: " << modal->metaObject()->className() << " came up, "
                      << Window::staticMetaObject.className() << " was awaited";
        m_foreign = nullptr;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject(); // a box without an Escape button ignores close()
        else
            modal->close();
    }

    static constexpr const char *kTaken = "pelganoModalDriverTaken";

    std::function<void(Window *)> m_action;
    int m_times;
    QTimer m_timer;
    QPointer<Window> m_last;
    int m_count = 0;
    QPointer<QWidget> m_foreign;
    QElapsedTimer m_foreignSince;
};
