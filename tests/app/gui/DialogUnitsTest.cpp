// The dialogs' texts at the font the window gives them: the fitting that
// makes room for them, and every dialog of the window, opened with the
// longest texts it can show, showing each of them whole.

#include "DialogTexts.h"
#include "GuiTestSupport.h"

#include "app/core/ModelManager.h"
#include "app/gui/AboutDlg.h"
#include "app/gui/ContinueDlg.h"
#include "app/gui/ConvFolderDlg.h"
#include "app/gui/DetailDlg.h"
#include "app/gui/DialogUnits.h"
#include "app/gui/HelpDlg.h"
#include "app/gui/ModelSelDlg.h"
#include "app/gui/PictureStore.h"
#include "app/gui/PromptDlg.h"
#include "app/gui/QtAppUi.h"
#include "app/gui/QuarnErrDlgWindow.h"
#include "engine/work/QuarnContext.h"
#include "engine/work/QuarnErr.h"
#include "rulegen/framework/RuleSmithVersion.h"
#include "rulegen/groups/RuleSmithParamSet.h"
#include "rulegen/groups/RuleSmithSetEditor.h"
#include "song/VolantrixDoc.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <memory>

using namespace guitest;

namespace {

using DialogUnits::FitTexts;
using DialogUnits::Rect;
using DialogUnits::Size;
using DialogUnits::WidenAt;

QLabel* Label(QWidget& parent, const char* text, QRect at)
{
    auto* label = new QLabel(QString::fromUtf8(text), &parent);
    label->setGeometry(at);
    return label;
}

QLineEdit* Field(QWidget& parent, QRect at)
{
    auto* field = new QLineEdit(&parent);
    field->setGeometry(at);
    return field;
}

// Two groups of rows side by side: the label column of the left group
// widens to its longest label, every row's field and the right group move
// along alike, and the left group grows to hold its rows.
TEST(FitTextsTest, AColumnOfLabelsWidensAsOneAndTheGridKeepsItsShape)
{
    QDialog dialog;
    dialog.setFixedSize(Size(200, 80));
    auto* left = new QGroupBox(QStringLiteral("Left"), &dialog);
    left->setGeometry(Rect(5, 5, 90, 60));
    QLabel* shortLabel = Label(dialog, "Depth", Rect(10, 20, 30, 10));
    QLabel* longLabel = Label(dialog, "A label far longer than its place", Rect(10, 35, 30, 10));
    QLineEdit* shortField = Field(dialog, Rect(42, 18, 30, 12));
    QLineEdit* longField = Field(dialog, Rect(42, 33, 30, 12));
    auto* right = new QGroupBox(QStringLiteral("Right"), &dialog);
    right->setGeometry(Rect(100, 5, 90, 60));
    QLabel* rightLabel = Label(dialog, "Rate", Rect(105, 20, 30, 10));
    QLineEdit* rightField = Field(dialog, Rect(137, 18, 30, 12));

    const std::vector<QWidget*> rightOfColumn = {shortField, longField, right, rightLabel, rightField};
    std::vector<QRect> before;
    for (QWidget* w : rightOfColumn)
        before.push_back(w->geometry());

    FitTexts(dialog);
    const int grown = longLabel->width() - Rect(10, 35, 30, 10).width();
    ASSERT_GT(grown, 0);
    EXPECT_LE(longLabel->sizeHint().width(), longLabel->width());
    EXPECT_EQ(shortLabel->width(), longLabel->width());
    for (size_t i = 0; i < rightOfColumn.size(); ++i)
        EXPECT_EQ(rightOfColumn[i]->geometry(), before[i].translated(grown, 0)) << "control " << i;
    EXPECT_EQ(left->width(), Rect(0, 0, 90, 0).width() + grown);
    EXPECT_EQ(dialog.width(), Size(200, 80).width() + grown);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "a dialog of fixed size stays fixed";
    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});
}

// Room made at one place reaches into the frames across it: the label
// column of a page inside a frame, and the captions above the frame.
TEST(FitTextsTest, RoomMadeAtAPlaceReachesIntoTheFramesAcrossIt)
{
    QDialog dialog;
    dialog.setFixedSize(300, 200);
    QLabel* caption = Label(dialog, "Part", QRect(10, 5, 50, 12));
    QLabel* nextCaption = Label(dialog, "Port", QRect(60, 5, 50, 12));
    auto* frame = new QFrame(&dialog);
    frame->setGeometry(10, 20, 280, 150);
    auto* page = new QWidget(frame);
    page->setGeometry(0, 0, 278, 148);
    QLabel* label = Label(*page, "No.1", QRect(5, 5, 30, 12));
    QLineEdit* field = Field(*page, QRect(40, 5, 60, 12));
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->setGeometry(220, 175, 70, 20);

    // x 45 in the dialog is 35 in the page: the labels' right edge.
    WidenAt(dialog, 45, 20);
    EXPECT_EQ(caption->geometry(), QRect(10, 5, 70, 12));
    EXPECT_EQ(nextCaption->geometry(), QRect(80, 5, 50, 12));
    EXPECT_EQ(frame->geometry(), QRect(10, 20, 300, 150));
    EXPECT_EQ(page->geometry(), QRect(0, 0, 298, 148));
    EXPECT_EQ(label->geometry(), QRect(5, 5, 50, 12));
    EXPECT_EQ(field->geometry(), QRect(60, 5, 60, 12));
    EXPECT_EQ(button->geometry(), QRect(240, 175, 70, 20));
    EXPECT_EQ(dialog.size(), QSize(320, 200));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

// A control on its own moves only its row along; a wrapped label grows
// down, or across for a word wider than itself, and moves what lies below.
TEST(FitTextsTest, AControlOnItsOwnMovesItsRowAndAWrappedLabelWhatLiesBelow)
{
    QDialog dialog;
    dialog.setFixedSize(Size(180, 110));
    QLabel* label = Label(dialog, "A label that its place cannot hold", Rect(7, 7, 40, 10));
    auto* sameRow = new QPushButton(QStringLiteral("Go"), &dialog);
    sameRow->setGeometry(Rect(60, 5, 40, 14));
    auto* rowBelow = new QPushButton(QStringLiteral("Stop"), &dialog);
    rowBelow->setGeometry(Rect(60, 25, 40, 14));
    QLabel* wrapped = Label(dialog, "Many short words that need several lines at this width", Rect(7, 45, 60, 10));
    wrapped->setWordWrap(true);
    QLabel* word = Label(dialog, "m_pTransMgr->ConvToCEditorRep()", Rect(7, 60, 30, 10));
    word->setWordWrap(true);
    auto* below = new QPushButton(QStringLiteral("OK"), &dialog);
    below->setGeometry(Rect(7, 80, 40, 14));

    FitTexts(dialog);
    const int wider = label->width() - Rect(7, 7, 40, 10).width();
    ASSERT_GT(wider, 0);
    EXPECT_EQ(sameRow->geometry(), Rect(60, 5, 40, 14).translated(wider, 0));
    EXPECT_EQ(rowBelow->geometry(), Rect(60, 25, 40, 14));
    EXPECT_EQ(wrapped->width(), Rect(7, 45, 60, 10).width()) << "a wrapped label keeps its width";
    const int taller = wrapped->height() - Rect(7, 45, 60, 10).height();
    ASSERT_GT(taller, 0);
    EXPECT_GE(word->width(), word->minimumSizeHint().width());
    EXPECT_GE(word->y(), wrapped->y() + wrapped->height());
    EXPECT_GE(below->y(), Rect(7, 80, 40, 14).y() + taller);
    EXPECT_GE(dialog.height(), below->y() + below->height());
    EXPECT_EQ(CutTexts(dialog), std::vector<std::string>{});

    // A word wider than the screen cannot be shown whole: the dialog keeps
    // to the screen, where its buttons can be reached.
    word->setText(QString(400, QLatin1Char('W')));
    FitTexts(dialog);
    EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
    EXPECT_GT(word->width(), Rect(7, 60, 30, 10).width());
}

// A dialog whose texts fit stays as it was laid out.
TEST(FitTextsTest, ADialogWhoseTextsFitStaysAsItWas)
{
    QDialog dialog;
    dialog.setFixedSize(Size(200, 80));
    QLabel* label = Label(dialog, "Hi", Rect(7, 7, 60, 10));
    QLabel* other = Label(dialog, "Lo", Rect(7, 20, 60, 10));
    auto* list = new QComboBox(&dialog);
    list->addItems({QStringLiteral("A"), QStringLiteral("B")});
    list->setGeometry(Rect(7, 35, 80, 14));
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setGeometry(Rect(140, 60, 50, 14));
    const std::vector<QRect> before = {label->geometry(), other->geometry(), list->geometry(), ok->geometry()};

    FitTexts(dialog);
    EXPECT_EQ((std::vector<QRect>{label->geometry(), other->geometry(), list->geometry(), ok->geometry()}), before);
    EXPECT_EQ(dialog.size(), Size(200, 80));
}

// A text that no installed font draws shows as boxes whatever its room:
// the measure finds it and names what to install, where the window's
// half-width katakana labels would only come out too small or as boxes of
// the right size. On a machine without a Japanese font the katakana label
// is reported here too, with the package that has it.
TEST(FitTextsTest, ATextNoFontDrawsIsCutAndTheMeasureNamesWhatToInstall)
{
    QDialog dialog;
    dialog.setFixedSize(Size(200, 80));
    Label(dialog, "Port", Rect(7, 7, 60, 10));
    Label(dialog, "ﾊﾟｰﾄ", Rect(7, 20, 60, 10));
    Label(dialog, "A\uE000", Rect(7, 35, 60, 10));
    EXPECT_EQ(CutTexts(dialog),
              std::vector<std::string>{"A\uE000 (no installed font draws \uE000 (U+E000): install a font that has it)"});
}

QString ShotName(const char* name) { return QStringLiteral("whole-texts-") + QString::fromUtf8(name).replace(QLatin1Char(' '), QLatin1Char('-')); }

// Every dialog the window opens, with the longest texts it shows, shows each
// of them whole at the application's default font.
TEST(DialogTextTest, EveryDialogShowsItsTextsWhole)
{
    CPictureStore pictures(DataDir());
    const std::string current = RuleSmithVersion::kCurrent;
    const std::string convert = "Convert [1.104] to [" + current + "]";
    struct Row {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> open;
    };
    const Row rows[] = {
        {"Convert Folder's confirmation", [] { return std::make_unique<CConvFolderDlg>(nullptr); }},
        {"the GS question",
         [] {
             return std::make_unique<CContinueDlg>(nullptr,
                                                   QString::fromStdString(LoadDocString(DocString::MaybeGsSong)));
         }},
        // The models of the data folder, and one a user installed under a
        // longer name.
        {"Which Model?",
         [] {
             CModelManager models(DataDir().toStdString());
             models.LoadModels();
             std::vector<std::string> names;
             models.GetModelNames(names);
             EXPECT_FALSE(names.empty()) << "the data folder holds no model";
             names.push_back("Stage Keyboard 88 Deluxe");
             return std::make_unique<CModelSelDlg>(nullptr, names);
         }},
        {"the tempo prompt",
         [&] {
             return std::make_unique<CPromptDlg>(
                 nullptr, QString::fromStdString(convert + "\nPlease input standard tempo."), true, 300, 10, 120);
         }},
        {"the group time prompt",
         [&] {
             return std::make_unique<CPromptDlg>(
                 nullptr, QString::fromStdString(convert + "\nPlease input Group-Time of CutAlt."), true, 960, 80, 120);
         }},
        {"the refusal of an old preset",
         [&] {
             return std::make_unique<CPromptDlg>(
                 nullptr,
                 QString::fromStdString("This Version [1.000] is not supported.\nIt is too old.[1.000]を[" + current +
                                        "]に変換できません。"),
                 false, 0, 0, 0);
         }},
        // The version of a preset the loader does not know is read from
        // the file: one word, as long as the file makes it.
        {"the refusal of an unknown preset version",
         [&] {
             return std::make_unique<CPromptDlg>(
                 nullptr, QStringLiteral("Input Error.ver.3.073.20261219.1842.preview.of.the.next.preset.format"), false,
                 0, 0, 0);
         }},
        {"About", [&] { return std::make_unique<CAboutDlg>(nullptr, pictures); }},
        {"Help",
         [] {
             return std::make_unique<CHelpDlg>(nullptr, QStringLiteral("How deep the vibrato goes, in cents."));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<QWidget> dialog = row.open();
        dialog->show();
        Pump();
        EXPECT_EQ(CutTexts(*dialog), std::vector<std::string>{});
        Shot(*dialog, ShotName(row.name));
        dialog->close();
    }
}

TEST(DialogTextTest, TheEngineErrorDialogShowsItsLongestMessagesWhole)
{
    CQuarnContextScope scope;
    CQuarnErr::SetDlgFactory([] { return std::make_unique<CQuarnErrDlgWindow>(); });
    struct Row {
        const char* name;
        const char* heading;
        const char* content, *cls, *func, *detail;
    };
    const Row rows[] = {
        {"engine error", "", "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄに対応するﾎﾟｼﾞｼｮﾝ配列を変更する際にｴﾗｰが発生した。", "CQuarnWrk",
         "CQuarnWrkｸﾗｽのResetEvntPosﾒｿｯﾄﾞを参照して下さい。", "ｲﾍﾞﾝﾄ番号 = 4294967295    ｲﾍﾞﾝﾄ登録可能な数 = 18446744073709551615"},
        {"engine list error", "音符ﾃﾞｰﾀ（MIDI出力用）を文字列ﾘｽﾄに変換する際にｴﾗｰが発生しました。",
         "中間音符ﾃﾞｰﾀ・ｲﾍﾞﾝﾄをMIDIﾃﾞｰﾀに変換する際にｴﾗｰが発生しました。", "CQuarnCore", "TransferRep",
         "m_pTransMgr->ConvToCEditorRep()"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CQuarnErr::Clear();
        CQuarnErr::Set(row.content, row.cls, row.func, row.detail);
        CExString latest;
        CQuarnErr::Get(&latest);
        std::vector<std::string> cut = {"not shown"};
        ModalActor user;
        user.Then("the engine error dialog", [&](QWidget& w) {
            cut = CutTexts(w);
            Shot(w, ShotName(row.name));
            for (QPushButton* b : w.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK"))
                    b->click();
        });
        CQuarnErr::DoModalErrDlg(CExString(row.heading) + "\r" + latest, 0x10);
        EXPECT_EQ(cut, std::vector<std::string>{});
    }
}

TEST(DialogTextTest, AMessageBoxShowsALongPathWhole)
{
    CQtAppUi ui;
    std::vector<std::string> cut = {"not shown"};
    ModalActor user;
    user.Then<QMessageBox>("the message box", [&](QMessageBox& box) {
        cut = CutTexts(box);
        Shot(box, ShotName("message box"));
        box.button(QMessageBox::Ok)->click();
    });
    ui.MessageBox("'/home/someone/Music/MIDI collection/band arrangements/2024/a_rather_long_song_file_name_"
                  "for_the_strummed_guitar_part.mid' could not be opened.",
                  0x10);
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// The Detail dialog of every rule set's page, with the names and row labels
// the groups give them.
class AllPages : public IRuleSmithSetEditor {
public:
    bool EditPage(CRuleSmithParamSet& set, CRuleSmithEditPage& page) override
    {
        CDetailDlg dialog(nullptr, set, page);
        for (const std::string& text : CutTexts(dialog))
            cut.push_back(std::to_string(setNo) + ": " + text);
        ++pages;
        if (dialog.width() > widest) {
            widest = dialog.width();
            dialog.show();
            Pump();
            Shot(dialog, "widest-detail-page");
        }
        return false;
    }
    int setNo = 0;
    int pages = 0;
    int widest = 0;
    std::vector<std::string> cut;
};

TEST(DialogTextTest, EveryDetailPageShowsItsTextsWhole)
{
    CRuleSmithParamSet set;
    AllPages editor;
    set.SetEditor(&editor);
    for (editor.setNo = 0; editor.setNo < CRuleSmithParamSet::kSetCount; ++editor.setNo)
        set.EditSetParameters(editor.setNo);
    EXPECT_GT(editor.pages, 100);
    EXPECT_EQ(editor.cut, std::vector<std::string>{});
}

} // namespace
