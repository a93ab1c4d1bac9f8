#pragma once
// Helpers of the window tests: the data folder the build wrote, a scratch
// folder per test, screenshots, running the event queue, waiting with a
// bound, acting on a modal dialog once it has opened, a conversion held in
// one state, and the guard that fails a modal box nobody answers.
//
// Every wait of a window test is bounded and says what it waited for: a
// modal box holds the test inside its exec() until someone answers it, so an
// unexpected box (a conversion that failed and says so) would otherwise
// hold the test program until its time limit, with no word of why.

#include "app/core/ConversionControl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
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

// How long a test waits for a window, a box or a state before it fails.
constexpr int kWaitMs = 5000;
// How long a modal box may stay open with nobody answering it.
constexpr int kUnansweredMs = 3000;

// The modal box (or pop-up) in front, if any.
inline QWidget* OpenBox()
{
    QWidget* box = QApplication::activePopupWidget();
    if (!box)
        box = QApplication::activeModalWidget();
    return box && box->isVisible() ? box : nullptr;
}

// A box as a failure message names it: its class, its caption and, for a
// message box, its text.
inline std::string Describe(const QWidget& box)
{
    std::string text = box.metaObject()->className();
    if (!box.windowTitle().isEmpty())
        text += " \"" + box.windowTitle().toStdString() + "\"";
    if (const auto* message = qobject_cast<const QMessageBox*>(&box))
        text += " saying \"" + message->text().toStdString() + "\"";
    return text;
}

// Closes a box as Esc would, whatever buttons it has.
inline void CloseBox(QWidget& box)
{
    if (auto* dialog = qobject_cast<QDialog*>(&box))
        dialog->done(QDialog::Rejected);
    else
        box.close();
}

// Runs the event queue until the condition holds; a failure naming `what`
// (and the box open then, if any) when it still does not after `ms`.
inline ::testing::AssertionResult WaitFor(const std::string& what, const std::function<bool()>& condition,
                                          int ms = kWaitMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) {
            auto failure = ::testing::AssertionFailure() << "gave up after " << ms << " ms waiting for " << what;
            if (const QWidget* box = OpenBox())
                failure << "; open instead: " << Describe(*box);
            return failure;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return ::testing::AssertionSuccess();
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

// Runs each act on the next modal dialog (or pop-up) that opens, once the
// event loop shows it; the acts queue up and each waits for a window it has
// not seen. An act names what it waits for and may ask for a class of box:
// a box of another class is failed and closed, and the act waits on.
class ModalActor {
public:
    ModalActor() { Live().push_back(this); }
    ~ModalActor() { Live().erase(std::find(Live().begin(), Live().end(), this)); }
    ModalActor(const ModalActor&) = delete;
    ModalActor& operator=(const ModalActor&) = delete;

    template <class Box = QWidget, class Act>
    void Then(std::string what, Act act)
    {
        if (m_last && !m_last->isVisible())
            m_last = nullptr;
        m_acts.push_back({std::move(what), [](QWidget& w) { return dynamic_cast<Box*>(&w) != nullptr; },
                          [act](QWidget& w) { act(dynamic_cast<Box&>(w)); }});
        Arm();
    }
    // How many acts have run.
    int Done() const { return m_done; }
    // Every act has run, or a failure naming the first still waiting once
    // `ms` has passed.
    ::testing::AssertionResult Finished(int ms = kWaitMs)
    {
        return WaitFor(Awaited(), [this] { return m_done >= static_cast<int>(m_acts.size()); }, ms);
    }
    // What the next act waits for; empty when every act has run.
    std::string Awaited() const
    {
        return m_done < static_cast<int>(m_acts.size()) ? m_acts[static_cast<size_t>(m_done)].what : std::string();
    }
    // The actors of the running test.
    static std::vector<ModalActor*>& Live()
    {
        static std::vector<ModalActor*> actors;
        return actors;
    }

private:
    struct Step {
        std::string what;
        std::function<bool(QWidget&)> fits;
        std::function<void(QWidget&)> act;
    };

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
        QWidget* modal = OpenBox();
        if (modal && modal != m_last) {
            m_last = modal;
            const Step step = m_acts[static_cast<size_t>(m_done)];
            if (step.fits(*modal)) {
                ++m_done;
                step.act(*modal);
            } else {
                ADD_FAILURE() << "waited for " << step.what << ", but " << Describe(*modal)
                              << " opened; it is closed unanswered";
                CloseBox(*modal);
            }
        }
        Arm();
    }

    QObject m_context;
    std::vector<Step> m_acts;
    QPointer<QWidget> m_last;
    int m_done = 0;
    bool m_armed = false;
};

// Fails and closes a modal box (or pop-up) that stays open longer than
// kUnansweredMs: the test it holds would otherwise wait for ever. One guard
// watches the whole test program from its start.
class UnansweredBoxGuard {
public:
    UnansweredBoxGuard()
    {
        m_timer.setInterval(50);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

private:
    void Poll()
    {
        QWidget* box = OpenBox();
        if (box != m_box) {
            m_box = box;
            m_since.start();
            return;
        }
        if (!box || m_since.elapsed() < kUnansweredMs)
            return;
        std::string awaited;
        for (const ModalActor* actor : ModalActor::Live())
            if (!actor->Awaited().empty())
                awaited = actor->Awaited();
        ADD_FAILURE() << Describe(*box) << " stayed open " << kUnansweredMs << " ms with nobody answering it"
                      << (awaited.empty() ? std::string("; no act of the test waits for a box")
                                          : "; the test waits for " + awaited)
                      << "; it is closed unanswered";
        m_box = nullptr;
        CloseBox(*box);
    }

    QTimer m_timer;
    QPointer<QWidget> m_box;
    QElapsedTimer m_since;
};

} // namespace guitest
