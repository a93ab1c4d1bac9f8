#pragma once
// Helpers of the window tests: the data folder the build wrote, a scratch
// folder per test, screenshots, running the event queue, and acting on a
// modal dialog once it has opened, a conversion held in one state.

#include "app/core/ConversionControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace guitest {

namespace fs = std::filesystem;

inline QString DataDir() { return QStringLiteral(VOLANTRIX_DATA_DIR); }

// A conversion that stays in the state the test sets (1: converting).
class FixedConvertState : public IConversionControl {
public:
    void SetConversionView(IConversionView*) override {}
    int GetConvertState() const override { return state; }
    bool IsFolderRunning() const override { return false; }
    int GetNoteValueIndex() const override { return 4; }
    void SetNoteValueIndex(int) override {}
    void Convert() override {}
    void Stop() override {}
    int state = 0;
};

inline void Pump(int rounds = 3)
{
    for (int i = 0; i < rounds; ++i)
        QCoreApplication::processEvents();
}

// Runs the event queue until the condition holds; false when it still does
// not after `ms` milliseconds.
inline bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A pointer move over the widget, delivered to it at once on every
// platform (the test tools move the real pointer on some, which arrives
// later or not at all).
inline void Move(QWidget* widget, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// Saves what the widget shows as <test suite>_<name>.png in the screenshot
// folder; the image is returned for looking at its pixels.
inline QImage Shot(QWidget& widget, const QString& name)
{
    const QImage image = widget.grab().toImage();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    QDir().mkpath(QStringLiteral(VOLANTRIX_SHOTS_DIR));
    image.save(QDir(QStringLiteral(VOLANTRIX_SHOTS_DIR))
                   .filePath(QStringLiteral("%1_%2.png").arg(info ? info->test_suite_name() : "shot", name)));
    return image;
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = fs::temp_directory_path() /
               ("vx_gui_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~ScratchFolder() { fs::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return (path / name).string(); }
    QString Q(const std::string& name = {}) const { return QString::fromStdString(name.empty() ? path.string() : *this / name); }
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(path / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(const std::string& name) const
    {
        std::ifstream in(path / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path path;
};

// Runs `act` on the next modal dialog (or pop-up) that opens, once the event
// loop shows it. The acts queue up: each waits for a window it has not seen.
class ModalActor {
public:
    using Act = std::function<void(QWidget&)>;

    void Then(Act act)
    {
        if (m_last && !m_last->isVisible())
            m_last = nullptr;
        m_acts.push_back(std::move(act));
        Arm();
    }
    // How many acts have run.
    int Done() const { return m_done; }
    bool AllDone() const { return m_done == static_cast<int>(m_acts.size()); }

private:
    void Arm()
    {
        if (m_armed)
            return;
        m_armed = true;
        QTimer::singleShot(5, &m_context, [this] { Poll(); });
    }
    void Poll()
    {
        m_armed = false;
        if (m_done >= static_cast<int>(m_acts.size()))
            return;
        if (m_last && !m_last->isVisible())
            m_last = nullptr;
        QWidget* modal = QApplication::activePopupWidget();
        if (!modal)
            modal = QApplication::activeModalWidget();
        if (modal && modal != m_last && modal->isVisible()) {
            m_last = modal;
            const Act act = m_acts[static_cast<size_t>(m_done)];
            ++m_done;
            act(*modal);
        }
        Arm();
    }

    QObject m_context;
    std::vector<Act> m_acts;
    QPointer<QWidget> m_last;
    int m_done = 0;
    bool m_armed = false;
};

} // namespace guitest
