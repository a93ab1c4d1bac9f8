// volantrix-gui: the window application. A second start hands its command
// line to the running instance and ends.

#include "app/core/ConversionController.h"
#include "app/core/VolantrixApp.h"
#include "app/gui/InputFilter.h"
#include "app/gui/DetailEditor.h"
#include "app/gui/MainFrame.h"
#include "app/gui/PictureStore.h"
#include "app/gui/PromptWindow.h"
#include "app/gui/QtAppUi.h"
#include "app/gui/QtSettings.h"
#include "app/gui/QtQuarnInteraction.h"
#include "app/gui/QuarnErrDlgWindow.h"
#include "app/gui/SingleInstance.h"
#include "app/gui/VolantrixView.h"
#include "app/gui/PictButton.h"
#include "engine/work/QuarnErr.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments().mid(1);
    const QString commandLine = arguments.join(QLatin1Char(' '));

    CSingleInstance instance;
    if (!instance.Start()) {
        CSingleInstance::HandOver(CSingleInstance::DefaultName, commandLine);
        return 0;
    }

    const QString folder = QApplication::applicationDirPath();
    CPictureStore pictures(folder);
    CQtSettings settings;
    CQtAppUi ui;
    if (const QString problem = settings.Problem(); !problem.isEmpty())
        ui.MessageBox(problem.toStdString(), 0x30);
    CQuarnErr::SetDlgFactory([] { return std::make_unique<CQuarnErrDlgWindow>(); });

    CVolantrixApp app(settings, ui);
    app.SetProgramFolder(QDir(folder).absolutePath().toStdString());
    CConversionController control(app);
    CMainFrame frame(app, ui, control, pictures);
    // Every conversion's engine context shows its errors, notices, pages and
    // its Channel Setting dialog in windows over the frame.
    CPromptWindow prompt(&frame);
    CDetailEditor editor(&frame, QDir(folder).filePath(QStringLiteral("Lib")));
    ProcessorSetup setup;
    setup.prompt = &prompt;
    setup.editor = &editor;
    CQtQuarnInteraction channelSetting(ui, &frame);
    setup.channelSetting = &channelSetting;
    setup.errorDialogs = [&frame] { return std::make_unique<CQuarnErrDlgWindow>(&frame); };
    control.SetProcessorSetup(std::move(setup));
    CInputFilter filter(control, frame.View()->StopButton());
    application.installEventFilter(&filter);
    QObject::connect(&instance, &CSingleInstance::HandedOver, &frame, &CMainFrame::OnHandOver);

    const AppStart start = app.InitInstance(arguments.isEmpty() ? std::string() : commandLine.toStdString(), &control);
    if (start != AppStart::Running) {
        app.ExitInstance();
        // Closing File Open without a song is the user's choice; anything
        // else that ends start-up is a failure.
        return start == AppStart::NoSongChosen ? 0 : 1;
    }
    frame.RefreshTitle();
    frame.show();
    const int result = application.exec();
    app.ExitInstance();
    settings.Sync();
    return result;
}
