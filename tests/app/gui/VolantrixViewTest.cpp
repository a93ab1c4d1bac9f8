// The main view over the example song: channel rows, model picture, hover
// pictures, voice lists, check boxes, the note value, and the Convert road.

#include "WindowFixture.h"

#include "app/core/LumoVoiceTable.h"
#include "app/core/QuarnModel.h"
#include "app/gui/BusyAnimWnd.h"
#include "app/gui/NoteValueDlg.h"
#include "app/gui/NoteValueWnd.h"
#include "app/gui/PictLabel.h"
#include "app/gui/VoiceComboEx.h"
#include "app/gui/VoicePictWnd.h"

#include <QFileDialog>
#include <QTest>

using namespace guitest;

namespace {

class VolantrixViewTest : public WindowTest {
protected:
    // The point of a strip's voice area, in the strip.
    static QPoint VoiceArea() { return {100, 12}; }
    // A click at the centre of a strip's check box (its hit area).
    void ClickCheck(int row)
    {
        QTest::mouseClick(Strip(row).CheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
        Pump();
    }
    int LargePictureOf(int type) { return LumoVoice::GetRecord(LumoVoice::RecordOfType(type)).pictLarge; }
};

TEST_F(VolantrixViewTest, ExampleSongShowsItsChannelsAndTheModelPicture)
{
    Start();
    const QImage shot = Shot(*frame, "start");

    struct Row {
        int channel;
        const char* bankProg;
        const char* programName;
        bool ticked;
        bool convertible;
    };
    const Row rows[] = {
        {1, "0-0-26", "Acoustic Guitar (steel)", true, true}, {2, "0-0-34", "Electric Bass (finger)", true, true},
        {3, "0-0-49", "String Ensemble 1", true, true},       {4, "0-0-62", "Brass Section", true, true},
        {5, "0-0-67", "Tenor Sax", true, true},               {6, "0-0-53", "Choir Aahs", false, true},
        {7, "0-0-1", "Acoustic Grand Piano", false, false},   {10, "127-0-1", "", false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.channel);
        const int row = r.channel - 1;
        EXPECT_EQ(Panel().BankProgText(row).toStdString(), r.bankProg);
        EXPECT_EQ(Panel().ProgramName(row).toStdString(), r.programName);
        EXPECT_EQ(Strip(row).CheckBox()->GetState(), r.ticked ? 3 : 0);
        EXPECT_EQ(Strip(row).CheckBox()->IsButtonEnabled(), r.convertible);
        EXPECT_EQ(Panel().ResetButton(row)->isVisible(), r.convertible);
    }

    // A ticked channel shows the small picture of its voice at x 30 of the
    // strip; an unticked one shows none there.
    const QImage strip1 = Strip(0).grab().toImage();
    const int small = LumoVoice::GetRecord(LumoVoice::RecordOfType(Channel(0).m_iType)).pictSmall;
    const QImage& voice = pictures->Picture(small);
    EXPECT_EQ(strip1.pixel(30 + 5, 5), voice.pixel(5, 5));
    EXPECT_EQ(strip1.pixel(30 + 20, 12), voice.pixel(20, 12));
    const QImage strip6 = Strip(5).grab().toImage();
    EXPECT_NE(strip6.pixel(30 + 5, 5), pictures->Picture(LumoVoice::GetRecord(LumoVoice::RecordOfType(Channel(5).m_iType)).pictSmall).pixel(5, 5));

    // The voice name of a ticked channel is cyan, of an unticked one grey.
    const auto hasColour = [](const QImage& image, QRgb colour) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 72; x < 219; ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    // Row texts: dark teal for a channel that can be converted, grey-blue
    // for one that cannot.
    const QImage panel = Panel().grab().toImage();
    const auto rowHasColour = [&panel](int row, QRgb colour) {
        for (int y = 26 * row; y < 26 * row + 25; ++y)
            for (int x = 0; x < 68; ++x)
                if (panel.pixel(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(rowHasColour(0, qRgb(51, 102, 102)));
    EXPECT_FALSE(rowHasColour(0, qRgb(150, 163, 179)));
    EXPECT_TRUE(rowHasColour(6, qRgb(150, 163, 179)));
    EXPECT_FALSE(rowHasColour(6, qRgb(51, 102, 102)));

    EXPECT_TRUE(hasColour(strip1, qRgb(0, 255, 255)));
    EXPECT_TRUE(hasColour(strip6, qRgb(162, 174, 186)));
    EXPECT_FALSE(hasColour(strip6, qRgb(0, 255, 255)));

    // The model picture lies at 24, 33 of the view, pixel for pixel the
    // model's bytes (rows bottom-up, blue-green-red, rows of 544 bytes).
    const QImage view = View().grab().toImage();
    const std::vector<BYTE>& bytes = Doc().GetCurModel()->GetPict();
    for (int y : {0, 17, 35})
        for (int x : {0, 90, 180}) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const size_t at = static_cast<size_t>((35 - y) * 544 + 3 * x);
            EXPECT_EQ(view.pixel(24 + x, 33 + y), qRgb(bytes[at + 2], bytes[at + 1], bytes[at]));
        }
    EXPECT_EQ(shot.isNull(), false);
}

TEST_F(VolantrixViewTest, AModelPictureThatIsNotCompleteLeavesTheBackground)
{
    Start();
    CQuarnModel* model = Doc().GetCurModel();
    std::vector<BYTE> cut = model->GetPict();
    cut.resize(cut.size() - 1);
    std::fill(cut.begin(), cut.end(), BYTE{0x11});
    model->SetPict(cut);
    View().repaint();
    const QImage view = View().grab().toImage();
    const QImage& background = pictures->Picture(CVolantrixView::BackgroundPicture);
    for (int x : {24, 100, 204})
        EXPECT_EQ(view.pixel(x, 50), background.pixel(x, 50));
    Shot(*frame, "model-picture-cut");
}

TEST_F(VolantrixViewTest, HoveringAStripShowsItsVoiceAndLeavingRestoresTheDefault)
{
    Start();
    CVoicePictWnd& picture = *View().VoicePicture();
    EXPECT_EQ(picture.GetShownPicture(), CVoicePictWnd::DefaultPicture);

    Move(&Strip(2), VoiceArea());
    EXPECT_EQ(picture.GetShownPicture(), LargePictureOf(Channel(2).m_iType));
    EXPECT_EQ(Strip(2).GetState(), 2);
    EXPECT_TRUE(Strip(2).CheckBox()->GetAlternate());
    // The strip shows the highlighted small picture of its voice.
    const LumoVoice::Record& record = LumoVoice::GetRecord(LumoVoice::RecordOfType(Channel(2).m_iType));
    EXPECT_EQ(Strip(2).grab().toImage().pixel(30 + 20, 12), pictures->Picture(record.pictSmall2).pixel(20, 12));
    const QImage shown = picture.grab().toImage();
    EXPECT_EQ(shown.pixel(60, 100), pictures->Picture(picture.GetShownPicture()).pixel(60, 100));
    Shot(*frame, "hover");

    // An on check box keeps the strip highlighted while the pointer is on
    // it; leaving the strip brings the default picture and state back.
    Move(Strip(2).CheckBox(), QPoint(15, 12));
    EXPECT_EQ(picture.GetShownPicture(), LargePictureOf(Channel(2).m_iType));
    EXPECT_EQ(Strip(2).GetState(), 2);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(Strip(2).CheckBox(), &leave);
    QCoreApplication::sendEvent(&Strip(2), &leave);
    EXPECT_EQ(picture.GetShownPicture(), CVoicePictWnd::DefaultPicture);
    EXPECT_EQ(Strip(2).GetState(), 1);
    EXPECT_FALSE(Strip(2).CheckBox()->GetAlternate());

    // A channel that is off neither highlights nor opens its list.
    Move(&Strip(5), VoiceArea());
    QTest::mouseClick(&Strip(5), Qt::LeftButton, Qt::NoModifier, VoiceArea());
    Pump();
    EXPECT_EQ(picture.GetShownPicture(), CVoicePictWnd::DefaultPicture);
    EXPECT_FALSE(Strip(5).IsListDropped());
}

TEST_F(VolantrixViewTest, TheVoiceListChoosesAVoiceOffersEveryVoiceAfterOtherAndResetUndoesIt)
{
    Start();
    const int row = 2; // strings: a group with a choice
    CLumoChInfo& channel = Channel(row);
    const int evaluated = channel.m_iType;
    QTest::mouseClick(&Strip(row), Qt::LeftButton, Qt::NoModifier, VoiceArea());
    Pump();
    CVoiceComboEx& list = *Strip(row).VoiceList();
    ASSERT_TRUE(list.IsDropped());
    EXPECT_EQ(list.GetList(), &channel.m_voiceList);
    EXPECT_EQ(list.GetEntryName(list.GetSelection()), channel.GetVoiceName());
    Shot(list, "list-open");

    // Pointing at an entry shows that voice's picture.
    int other = -1;
    for (int i = 0; i < list.GetCount(); ++i)
        if (channel.m_voiceList[static_cast<size_t>(i)].GetType() != evaluated &&
            channel.m_voiceList[static_cast<size_t>(i)].GetType() != LumoVoice::Other) {
            other = i;
            break;
        }
    ASSERT_GE(other, 0);
    const CLumoVoiceEntry chosen = channel.m_voiceList[static_cast<size_t>(other)];
    const QPoint item(20, CVoiceComboEx::ItemHeight * other + 5);
    Move(&list, item);
    EXPECT_EQ(list.GetHotItem(), other);
    EXPECT_EQ(View().VoicePicture()->GetShownPicture(), chosen.m_iPictLarge);

    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, item);
    Pump();
    EXPECT_FALSE(list.IsDropped());
    EXPECT_EQ(channel.m_iType, chosen.GetType());
    EXPECT_EQ(channel.m_byPro, chosen.m_byPro);
    EXPECT_EQ(channel.m_byLsb, chosen.m_byLsb);
    EXPECT_EQ(app->GetAlgLastSel(channel.m_iGroup), chosen.GetType());
    EXPECT_EQ(Strip(row).CheckBox()->GetState(), 3);

    // "Other" (the last entry) opens the list again with every voice.
    QTest::mouseClick(&Strip(row), Qt::LeftButton, Qt::NoModifier, VoiceArea());
    Pump();
    ASSERT_TRUE(list.IsDropped());
    const int otherItem = list.GetCount() - 1;
    ASSERT_EQ(list.GetEntryName(otherItem), "Other");
    const int typeBefore = channel.m_iType;
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(20, CVoiceComboEx::ItemHeight * 
        std::min(otherItem, CVoiceComboEx::ListHeight / CVoiceComboEx::ItemHeight - 1) + 5));
    Pump(6);
    if (otherItem < CVoiceComboEx::ListHeight / CVoiceComboEx::ItemHeight) {
        EXPECT_TRUE(list.IsDropped());
        EXPECT_EQ(list.GetList(), &channel.m_allVoiceList);
        EXPECT_EQ(list.GetCount(), static_cast<int>(channel.m_allVoiceList.size()));
        EXPECT_EQ(channel.m_iType, typeBefore);
        EXPECT_EQ(Strip(row).GetState(), 2);
        Shot(list, "list-every-voice");
        list.hide();
        Pump();
        EXPECT_EQ(list.GetList(), &channel.m_voiceList);
    }

    // Reset restores the evaluated voice.
    QTest::mouseClick(Panel().ResetButton(row), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    Pump();
    EXPECT_EQ(channel.m_iType, evaluated);
    EXPECT_EQ(channel.m_byPro, channel.m_byDefPro);
    EXPECT_EQ(Strip(row).CheckBox()->GetState(), 3);
}

TEST_F(VolantrixViewTest, ADisabledCheckBoxTellsWhyAndTheBoxSwitchesChannels)
{
    Start();
    ModalActor user;
    QString shown;
    user.Then<QMessageBox>("the reason the box is disabled", [&](QMessageBox& box) {
        Shot(box, "reason");
        shown = TakeMessage(box);
    });
    ClickCheck(6); // channel 7 has no notes
    ASSERT_TRUE(user.Finished());
    EXPECT_EQ(shown, QStringLiteral("The Channel which has no note event can't be converted."));
    EXPECT_FALSE(Channel(6).m_bEnable);
    EXPECT_EQ(Strip(6).CheckBox()->GetState(), 0);

    // Channel 6 switches on and off.
    ClickCheck(5);
    EXPECT_TRUE(Channel(5).m_bEnable);
    EXPECT_EQ(Strip(5).CheckBox()->GetState(), 3);
    Shot(Panel(), "channel-6-on");
    ClickCheck(5);
    EXPECT_FALSE(Channel(5).m_bEnable);
    EXPECT_EQ(Strip(5).CheckBox()->GetState(), 0);

    // A press outside the box's hit area changes nothing.
    QTest::mouseClick(Strip(5).CheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    Pump();
    EXPECT_FALSE(Channel(5).m_bEnable);
}

TEST_F(VolantrixViewTest, TheNoteValueChooserOpensUnderItsDisplayAndSetsTheValue)
{
    Start();
    CNoteValueWnd& display = *View().NoteValueDisplay();
    CNoteValueDlg& chooser = *View().NoteValueChooser();
    const int before = control->GetNoteValueIndex();
    ASSERT_EQ(display.GetFrame(), before);
    ModalActor user;
    QPoint opened;
    int hotColumn = -2, hotRow = -2;
    user.Then("the note value chooser", [&](QWidget& w) {
        opened = w.pos();
        // Hover highlights the cell of index 8 (column 2, row 2), a click
        // chooses it.
        Move(&w, QPoint(2 * 27 + 10, 2 * 32 + 10));
        hotColumn = chooser.HotColumn();
        hotRow = chooser.HotRow();
        Shot(w, "chooser");
        QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(2 * 27 + 10, 2 * 32 + 10));
    });
    QTest::mouseClick(&display, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    ASSERT_TRUE(user.Finished());
    Pump();
    EXPECT_EQ(opened, display.mapToGlobal(QPoint(0, display.height())));
    EXPECT_EQ(hotColumn, 2);
    EXPECT_EQ(hotRow, 2);
    EXPECT_EQ(control->GetNoteValueIndex(), 8);
    EXPECT_EQ(control->GetNoteValue(), 720);
    EXPECT_EQ(display.GetFrame(), 8);
    const QImage frame8 = display.grab().toImage();
    EXPECT_EQ(frame8.pixel(33, 20), pictures->Picture(CNoteValueWnd::FilmPicture).pixel(33, 8 * 43 + 20));

    // A click outside the chooser keeps the value.
    user.Then("the note value chooser, to be clicked outside",
              [](QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(-20, 200)); });
    QTest::mouseClick(&display, Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
    ASSERT_TRUE(user.Finished());
    EXPECT_EQ(control->GetNoteValueIndex(), 8);
}

TEST_F(VolantrixViewTest, ConvertShowsTheBusyScreenIgnoresInputAndSavesTheResult)
{
    Start();
    CBusyAnimWnd& busy = *View().BusyAnimation();
    std::vector<int> frames;
    bool convertingSeen = false, checkKept = false, stillOpen = false;
    QString status;
    // Runs inside the conversion's progress steps.
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // The first step comes with the change of state, before the screen
        // shows it; the channels' steps come after.
        if (control->GetConvertState() != 1 || !busy.isVisible())
            return;
        frames.push_back(busy.GetShownPicture());
        if (convertingSeen)
            return;
        convertingSeen = true;
        status = View().StatusLabel()->GetText();
        EXPECT_TRUE(busy.isVisible());
        EXPECT_FALSE(View().ConvertButton()->isVisible());
        EXPECT_FALSE(View().StopButton()->isVisible());
        Shot(*frame, "converting");
        // A click on a check box and a key change nothing now.
        QTest::mouseClick(Strip(5).CheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(15, 12));
        QCoreApplication::processEvents();
        checkKept = !Channel(5).m_bEnable && Strip(5).CheckBox()->GetState() == 0;
        QTest::keyClick(frame.get(), Qt::Key_X, Qt::AltModifier);
        stillOpen = frame->isVisible();
    });
    probe.start();

    ModalActor user;
    QString proposed, filter;
    user.Then<QFileDialog>("the save-as dialog of the converted song", [&](QFileDialog& dialog) {
        EXPECT_EQ(View().StatusLabel()->GetText(), QString(CVolantrixView::DoneText));
        EXPECT_TRUE(View().Panel()->isVisible()); // the rest still shows the conversion
        proposed = dialog.selectedFiles().value(0);
        Shot(dialog, "save-as");
        filter = dialog.selectedNameFilter();
        dialog.selectFile(folder.Q("demo_band_lumo.mid"));
        static_cast<QDialog&>(dialog).accept();
    });
    QTest::mouseClick(View().ConvertButton(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    ASSERT_TRUE(user.Finished());
    probe.stop();
    Pump();

    EXPECT_TRUE(convertingSeen);
    EXPECT_EQ(status, QString(CVolantrixView::ConvertingText));
    // Every step shows the next of the frames 6161 to 6190; each of the five
    // channels reports at least the steps 10, 10, 20, 50, 90 and 100.
    ASSERT_GE(frames.size(), 5u * 6u);
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_EQ(frames[i], frames[i - 1] == 6190 ? 6161 : frames[i - 1] + 1);
    EXPECT_TRUE(checkKept);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("demo_band_lumo.mid"))) << proposed.toStdString();
    EXPECT_TRUE(filter.startsWith(QStringLiteral("SMF format1"))) << filter.toStdString();
    EXPECT_TRUE(fs::exists(folder / "demo_band_lumo.mid"));
    EXPECT_EQ(control->GetConvertState(), 2);
    EXPECT_EQ(View().StatusLabel()->GetText(), QString(CVolantrixView::DoneText));
    EXPECT_FALSE(View().ConvertButton()->isVisible());
    EXPECT_FALSE(View().Panel()->isVisible());
    EXPECT_TRUE(View().ExitButton()->isVisible());
    Shot(*frame, "done");

    // Alt+C in the done state converts nothing.
    View().OnConvertKey();
    Pump();
    EXPECT_EQ(control->GetConvertState(), 2);
}

TEST_F(VolantrixViewTest, ConvertWithoutEnabledChannelsSaysSoAndReturnsToIdle)
{
    Start();
    for (int row = 0; row < 16; ++row)
        Channel(row).m_bEnable = FALSE;
    ModalActor user;
    QString shown;
    user.Then<QMessageBox>("the report that no channel is enabled",
                           [&](QMessageBox& box) { shown = TakeMessage(box); });
    View().OnConvertKey();
    ASSERT_TRUE(user.Finished());
    Pump();
    EXPECT_EQ(shown, QStringLiteral("There is no process channel"));
    EXPECT_EQ(control->GetConvertState(), 0);
    EXPECT_TRUE(View().ConvertButton()->isVisible());
    EXPECT_EQ(View().StatusLabel()->GetText(), QString(CVolantrixView::IdleText));
    EXPECT_FALSE(fs::exists(folder / "demo_band_lumo.mid"));
}

} // namespace
