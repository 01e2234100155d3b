#pragma once

#include <QApplication>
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
    void poll()
    {
        auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
        if (!window || !window->isVisible() || window == m_last)
            return;
        m_last = window;
        if (++m_count >= m_times)
            m_timer.stop();
        if (m_action)
            m_action(window);
        if (m_last && m_last->isVisible())
            m_last->close();
    }

    std::function<void(Window *)> m_action;
    int m_times;
    QTimer m_timer;
    QPointer<Window> m_last;
    int m_count = 0;
};
