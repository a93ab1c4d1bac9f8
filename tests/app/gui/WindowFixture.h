#pragma once
// The whole window over the application core, started the way the program
// starts: a profile file of the test's own, the models, presets, pattern
// table and phrase library of the data folder copied into a scratch program
// folder, the example song copied beside them, the conversion controller as
// the view of the core, and the input filter installed.

#include "GuiTestSupport.h"

#include "app/core/ConversionController.h"
#include "app/core/LumoChInfoArray.h"
#include "app/core/ModelManager.h"
#include "app/core/VolantrixApp.h"
#include "app/gui/ChPanel.h"
#include "app/gui/ChStrip.h"
#include "app/gui/InputFilter.h"
#include "app/gui/MainFrame.h"
#include "app/gui/PictButton.h"
#include "app/gui/PictureStore.h"
#include "app/gui/QtAppUi.h"
#include "app/gui/QtSettings.h"
#include "app/gui/VolantrixView.h"
#include "song/VolantrixDoc.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <memory>

namespace guitest {

class WindowTest : public ::testing::Test {
protected:
    // Starts with a song of the scratch folder (the example song when none
    // is named); asserts that start-up succeeded.
    void Start(const std::string& song = "demo_band.mid")
    {
        const fs::path data = DataDir().toStdString();
        for (const auto& entry : fs::directory_iterator(data))
            if (entry.path().extension() == ".exm" || entry.path().extension() == ".pr5" ||
                entry.path().filename() == "Ptn.rtb")
                fs::copy_file(entry.path(), folder.path / entry.path().filename());
        fs::copy(data / "Lib", folder.path / "Lib", fs::copy_options::recursive);
        fs::copy_file(fs::path(DataDir().toStdString()) / "examples" / "demo_band.mid", folder.path / "demo_band.mid");
        pictures = std::make_unique<CPictureStore>(DataDir());
        settings = std::make_unique<CQtSettings>(folder.Q("profile.ini"));
        app = std::make_unique<CVolantrixApp>(*settings, ui);
        app->SetProgramFolder(folder.path);
        control = std::make_unique<CConversionController>(*app);
        frame = std::make_unique<CMainFrame>(*app, ui, *control, *pictures);
        filter = std::make_unique<CInputFilter>(*control, frame->View()->StopButton());
        qApp->installEventFilter(filter.get());
        ASSERT_EQ(app->InitInstance(folder / song, control.get()), AppStart::Running);
        frame->RefreshTitle();
        frame->show();
        Pump();
    }

    void TearDown() override
    {
        if (filter)
            qApp->removeEventFilter(filter.get());
        if (CVolantrixDoc* doc = app ? app->GetDocument() : nullptr)
            doc->SetModifiedFlag(FALSE);
        frame.reset();
        if (app)
            app->ExitInstance();
    }

    CVolantrixView& View() { return *frame->View(); }
    CChPanel& Panel() { return *View().Panel(); }
    CChStrip& Strip(int row) { return *Panel().Strip(row); }
    CLumoChInfo& Channel(int row) { return app->GetModelManager()->GetChInfoArray().at(row); }
    CVolantrixDoc& Doc() { return *app->GetDocument(); }

    // A message box's text; presses OK, or its first button.
    static QString TakeMessage(QMessageBox& box)
    {
        const QString text = box.text();
        if (QAbstractButton* ok = box.button(QMessageBox::Ok))
            ok->click();
        else
            box.buttons().front()->click();
        return text;
    }

    ScratchFolder folder;
    CQtAppUi ui;
    std::unique_ptr<CPictureStore> pictures;
    std::unique_ptr<CQtSettings> settings;
    std::unique_ptr<CVolantrixApp> app;
    std::unique_ptr<CConversionController> control;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<CInputFilter> filter;
};

} // namespace guitest
