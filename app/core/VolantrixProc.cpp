// The conversion processor: set-up, one channel's conversion and the engine's
// calls back into the application.

#include "app/core/VolantrixProc.h"

#include "app/core/LumoChInfo.h"
#include "app/core/ProcView.h"
#include "engine/control/QuarnExpMirror.h"
#include "engine/work/QuarnEditorMgr.h"
#include "engine/work/QuarnEditorUtil.h"
#include "engine/work/QuarnUtil.h"
#include "platform/CRuntime.h"
#include "platform/FileAccess.h"
#include "platform/SlotPool.h"
#include "rulegen/framework/RuleSmithDataCommon.h"
#include "rulegen/framework/RuleTextLines.h"
#include "rulegen/groups/brass/RuleSmithDataBrass.h"
#include "rulegen/groups/stroke/RuleSmithDataStroke.h"
#include "song/VolantrixDoc.h"

#include <algorithm>
#include <span>

namespace fs = std::filesystem;

namespace {

constexpr const char* UndoStepName = "Auto Articulation";
// The text ends with a line feed because LoadPreset appends the path it looked for.
constexpr const char* PresetMissingText = "Cannot find selected rule type. \nMight not be correctly installed.\n";
constexpr const char* NoEngineText =
    "Cannot perform processing right now.\nTemporarily quit VOLANTRIX ver.1.3.";
constexpr const char* NoTimeBaseText = "Failed to acquire time resolution information.";
constexpr const char* ExpressionsFailedText = "the expressions of the part could not be prepared.";
const std::string RulesNotLoadedText = "the rule text could not be loaded.";
const std::string WriteBackFailedText = "the converted part could not be written into the song.";
const std::string PassesFailedText =
    "some expressions could not be applied; the part was converted and written into the song without them.";
const std::string UnrestoredText = "what was written of the converted part could not be taken back, as the song could "
                                   "not keep a record of it; the song is not saved.";

} // namespace

// The processor starts on a rule cache of its own. m_pRuleCache is the pointer in use and may
// later point to a cache that belongs to someone else.
CVolantrixProc::CVolantrixProc(fs::path programFolder)
    : m_programFolder(std::move(programFolder)), m_pOwnRuleCache(std::make_unique<CQuarnRulCache>()),
      m_pRuleCache(m_pOwnRuleCache.get()), m_pVeloSens(std::make_unique<CVeloSens>()),
      m_pPgBsel(std::make_unique<CPgBsel>())
{
}

CVolantrixProc::~CVolantrixProc()
{
    // The core works in the facade's engine context: it goes first.
    m_pCore.reset();
    if (m_pEngine)
        m_pEngine->Clear();
    m_pEngine.reset();
}

// --- Set-up ------------------------------------------------------------------

void CVolantrixProc::LoadPatternTable()
{
    // A warning and a table can come together, so the two are handled apart. When no table was
    // loaded, the one already held stays in use.
    PatternTableLoad load = LoadPatternTableFile(m_programFolder);
    if (!load.error.empty())
        ShowMessage(load.error, MessageType::IconWarning);
    if (load.table)
        m_pPatternTable = std::move(load.table);
    m_presetPath.clear();
}

void CVolantrixProc::CreateEngine(IQuarnInteraction* interaction, CQuarnErr::DlgFactory errDialogs,
                                  std::optional<uint32_t> seed)
{
    // The engine is made once. A later call returns here, so its interaction, dialogs and seed are
    // ignored.
    if (m_pEngine)
        return;
    m_pEngine = std::make_unique<CQuarnProc>(m_pHost, this);
    m_pEngine->SetRulCache(m_pRuleCache);
    // The facade's context is current from here on: what follows is its own.
    if (interaction)
        m_pEngine->SetInteraction(interaction);
    if (errDialogs)
        CQuarnErr::SetDlgFactory(std::move(errDialogs));
    // Kept as well as used, because CreateCore has to apply the same seed again.
    m_seed = seed;
    if (seed)
        CQuarnUtil::SeedRand(*seed);
    // These are the fixed settings for a conversion. WriteBack later copies InitSep and TAD from
    // here to the core, which has settings of its own.
    CQuarnPrefSetting* s = GetPrefSetting();
    if (!s)
        return;
    s->SetWrkReNum(1);
    s->SetWrkMerge(1);
    s->SetWrkMstrConv(1);
    s->SetWrkVceOutput(1);
    s->SetTAD(0);
    s->SetVeloMusi(0);
    s->SetVeloLimit(0);
    s->SetVelo(10);
    s->SetWrkPath("");
    s->SetRulPath("");
    s->SetLibPath((m_programFolder / "Lib").string());
    s->SetInitSep(1);
    s->SetBlkEvntPriority(0);
    s->SetAllWrk(0);
    s->SetVupDlg(0);
    s->SetDelGrace(1);
}

void CVolantrixProc::SetRuleCache(CQuarnRulCache* cache)
{
    // Null goes back to the processor's own cache. A cache passed in is not owned and must stay
    // alive while it is set.
    m_pRuleCache = cache ? cache : m_pOwnRuleCache.get();
    if (m_pEngine)
        m_pEngine->SetRulCache(m_pRuleCache);
}

// Call this before CreateCore: the engine and m_pPgBsel are given a new host here, but the core
// receives it only when it is made.
void CVolantrixProc::SetHost(CVolantrixDoc* doc)
{
    m_pDoc = doc;
    m_pHost = doc ? doc->GetPLIXManager() : nullptr;
    if (m_pEngine)
        m_pEngine->SetCEditor(m_pHost);
    m_pPgBsel->SetPLIXManager(m_pHost);
}

void CVolantrixProc::CreateCore(int create)
{
    // Zero releases the core; any other value makes it unless there is one already. WriteBack
    // fails without a core, so this has to be called before Convert.
    if (!create) {
        m_pCore.reset();
        return;
    }
    if (m_pCore)
        return;
    m_pCore = std::make_unique<CQuarnCoreMN>(m_pHost, m_programFolder.string());
    // The core seeds the random generator from the clock as it is made; a
    // seed given to the engine stays the one the conversion draws from.
    if (m_seed)
        CQuarnUtil::SeedRand(*m_seed);
}

void CVolantrixProc::SetView(IProcView* view)
{
    m_pView = view;
    // The names are brought up to date as soon as there is a view; passing null just detaches it.
    if (view)
        UpdatePortNames();
}

int CVolantrixProc::ShowMessage(const std::string& text, UINT type, UINT helpId)
{
    // Without a document the message is dropped and the answer is 0.
    return m_pDoc ? m_pDoc->ShowMessage(text, type, helpId) : 0;
}

std::string CVolantrixProc::ChannelText(const std::string& text) const
{
    // Channel numbers are stored from 0, so m_byCh 0 reads "Channel 1: ". Outside Convert no
    // channel is set and the text stays as it is.
    return m_pChannel ? FormatC("Channel %d: ", m_pChannel->m_byCh + 1) + text : text;
}

std::string CVolantrixProc::EngineMessages() const
{
    CExStringList lines;
    if (m_pEngine)
        m_pEngine->GetErrStrList(lines);
    std::string text;
    // Each message starts with a line feed, so the result can be put straight after a sentence;
    // with no messages it is empty.
    for (const CExString& line : lines)
        if (!line.empty())
            text += "\n" + std::string(line);
    return text;
}

void CVolantrixProc::ShowChannelMessage(const std::string& text, UINT type) { ShowMessage(ChannelText(text), type); }

// --- One channel -----------------------------------------------------------------

bool CVolantrixProc::Convert(CLumoChInfo* channel)
{
    // The steps are preset, set-up, rule text, rules and write-back, each tried only if the one
    // before allowed it. `converted` turns true only when WriteBack answers 0, and it decides at
    // the end whether the undo step is closed or taken back.
    CQuarnEditorUtil::SetView(static_cast<IQuarnView*>(this));
    m_pChannel = channel;
    m_voice = channel ? QuarnLumoVoice{channel->m_byMsb, channel->m_byLsb, channel->m_byPro} : QuarnLumoVoice{};
    m_bPbExist = 0;
    m_bChannelUnrestored = false;

    bool converted = false;
    if (!m_pEngine) {
        ShowMessage(NoEngineText, MessageType::IconQuestion);
    } else if (channel && LoadPreset()) {
        UpdateProgress(10);
        // Everything the channel changes in the song, from the set-up
        // messages removed while reading to the lead-in, is one step.
        const bool stepOpen = m_pDoc && m_pDoc->OpenUndoStep(UndoStepName);
        // Without an open step the song could not be restored after a failure, so nothing is read
        // or changed.
        if (!stepOpen)
            ShowMessage(NoEngineText, MessageType::IconQuestion);
        if (stepOpen && PrepareConvert() == 0) {
            // The view's note value replaces the preset's group time. This must happen after
            // LoadPreset and before LoadRuleText, which builds its text from the set.
            if (m_pView)
                m_set.Common().m_ulCommonGrpTime = static_cast<ULONG>(m_pView->GetNoteValue());
            if (LoadRuleText() != 0) {
                ShowChannelMessage(RulesNotLoadedText + EngineMessages(), MessageType::IconError);
            } else {
                UpdateProgress(20);
                m_pEngine->GetCreExpMgr()->SetProcDialog(this);
                // Debug records' texts stay whole only for the listing.
                m_pEngine->GetCreExpMgr()->KeepDebugTexts(static_cast<bool>(m_listingSink));
                RunRules();
                UpdateProgress(50);
                if (WriteBack() == 0) {
                    converted = true;
                    // The part is already in the song here, so a failed pass only warns and the
                    // conversion still counts as done.
                    if (m_pCore && m_pCore->GetPassResult() != 0)
                        ShowChannelMessage(PassesFailedText + EngineMessages(), MessageType::IconWarning);
                } else
                    ShowChannelMessage(WriteBackFailedText + EngineMessages(), MessageType::IconError);
                UpdateProgress(90);
            }
            // Reached after a failed rule text or write-back too, but not when PrepareConvert
            // failed.
            m_pEngine->ClearAfterMidiCreate();
            m_pEngine->SetIsFirst(0);
            UpdateProgress(100);
        }
        if (stepOpen) {
            if (converted) {
                m_pDoc->CloseUndoStep();
            } else {
                // Taking the step back needs memory of its own, which may
                // have run out: what the conversion holds goes first.
                ClearConversion();
                SlotPool::GiveBackUnused();
                if (!m_pDoc->AbortUndoStep()) {
                    // The song dropped its history when a record of a
                    // change could not be made: the step is gone with it.
                    m_bChannelUnrestored = true;
                    ShowChannelMessage(UnrestoredText, MessageType::IconError);
                }
            }
        }
    }

    // Stored for a failed conversion as well. The flag was reset to 0 at the start, so one that
    // stops before reading the channel leaves 0.
    if (channel)
        channel->m_bPitchBend = m_bPbExist;
    // Both lists are emptied whatever the outcome, so nothing of this channel reaches the next.
    m_pPgBsel->ClearPgBselList();
    m_pVeloSens->ClearVeloSensList();
    if (converted)
        m_bPreparing = 0;
    // Cleared last, because ShowChannelMessage and the rule text and listing sinks need the
    // channel until here.
    m_pChannel = nullptr;
    return converted;
}

void CVolantrixProc::ClearConversion()
{
    // Either part may be absent; this also runs after a failure with no core made.
    if (m_pCore)
        m_pCore->Clear();
    if (m_pEngine)
        m_pEngine->Clear();
}

bool CVolantrixProc::LoadPreset()
{
    // Needs a current channel; Convert checks for one before it calls this.
    m_strPresetName = m_pChannel->GetPrmFileName();
    if (const CQuarnPrefSetting* s = GetPrefSetting())
        m_set.m_bVupDlg = s->GetVupDlg();
    RuleSmithLoadResult load;
    // A preset source, when set, is asked first. If it answers with nothing the program folder is
    // searched, but an empty block of bytes still counts as an answer.
    if (std::optional<std::vector<uint8_t>> given = m_presetSource ? m_presetSource(m_strPresetName) : std::nullopt) {
        m_presetPath = m_strPresetName;
        load = m_set.Load(*given, m_strPresetName);
    } else {
        const std::optional<fs::path> found = ResolveInFolder(m_programFolder, m_strPresetName);
        if (!found) {
            // The path is recorded although nothing was found there, so the message can show where
            // the preset was expected.
            m_presetPath = m_programFolder / m_strPresetName;
            ShowChannelMessage(std::string(PresetMissingText) + m_presetPath.string(), MessageType::IconError);
            return false;
        }
        m_presetPath = *found;
        load = m_set.LoadFile(m_presetPath);
    }
    if (!load.ok) {
        ShowChannelMessage(load.error, MessageType::IconError);
        return false;
    }
    // The orders are set up only after a good load, as they belong to the set just read.
    m_set.InitSetOrder();
    m_set.InitSubOrder();
    return true;
}

int CVolantrixProc::PrepareConvert()
{
    if (!m_pEngine)
        return 1;
    CQuarnEditorUtil::SetView(static_cast<IQuarnView*>(this));
    CQuarnEditorMgr* mgr = m_pEngine->GetEditorMgr();
    CQuarnPref* pref = m_pEngine->GetPref();
    if (!mgr || !pref) {
        ShowMessage(NoEngineText, MessageType::IconQuestion);
        return 1;
    }
    // The static helpers are pointed at this engine before the channel is read, and again for each
    // conversion.
    CQuarnEditorUtil::SetEditorMgr(mgr);
    CQuarnEditorUtil::SetPref(pref);

    ULONG timeBase = 960;
    // The base is divided by 480 as a whole number: 960 gives 2, 480 gives 1, and 720 is cut to 1.
    // Anything below 480 would give a multiplier of 0, so it is refused.
    if (!GetTimeBase(&timeBase) || timeBase < 480) {
        ShowMessage(NoTimeBaseText, MessageType::IconWarning);
        return 1;
    }
    mgr->SetClientBeatMul(static_cast<int>(timeBase / 480));

    // What the last channel left is cleared before the new one is read, so the two cannot mix.
    m_pEngine->Clear();
    if (m_pCore)
        m_pCore->Clear();
    m_pEngine->SetIsFirst(1);
    m_bNewConversion = 0;
    m_bPreparing = 0;
    CQuarnEditorUtil::ClearOutEvntList();

    std::unique_ptr<CQuarnWrk> work;
    // A failure from here on makes Convert abort the undo step, which takes back whatever reading
    // had already removed.
    if (!ReadChannel(work))
        return 1;
    if (!MakeExpressions(std::move(work)))
        return 1;

    m_bNewConversion = 0;
    return 0;
}

BOOL CVolantrixProc::MakeExpressions(std::unique_ptr<CQuarnWrk> work)
{
    auto exp = std::make_unique<CQuarnExp>();
    // The expressions are made before the engine is touched, so on failure it stays empty and the
    // work is freed on return.
    if (!work || CQuarnExpMirror::CreExpFromWrk(work.get(), exp.get()) != 0) {
        ShowChannelMessage(ExpressionsFailedText, MessageType::IconError);
        return FALSE;
    }
    // `work` is empty after the move below; this pointer still reaches the object, which the
    // engine then owns.
    CQuarnWrk* wrk = work.get();
    m_pEngine->Replace(std::move(work), std::move(exp));
    const CQuarnPrefSetting* s = GetPrefSetting();
    // CreateEngine switches both steps on; without settings neither runs.
    if (s && s->GetWrkMerge())
        m_pEngine->MergeWrkBlk();
    if (s && s->GetWrkReNum())
        m_pEngine->RenumberWrk();
    m_pEngine->GetEditorMgr()->SearchVceSet(wrk);
    return TRUE;
}

int CVolantrixProc::LoadRuleText()
{
    // The flag is passed inverted: TRUE when the part has no pitch bend. It is set before the text
    // is built, and reading the channel must have settled it by then.
    m_set.SetPbFlags(m_bPbExist ? FALSE : TRUE);
    // The header ends with a line feed: its lines and the body's are the
    // lines of the text joined, so the two are never put together. The
    // engine's list takes each line where it is cut, an emptied list written
    // over the lines of the last channel's text.
    std::string header;
    m_set.BuildRuleText(header, m_strRuleBody);
    CExStringList* list = m_pEngine->GetStrRulList();
    const size_t first = list->size();
    // The spare list brings its old strings along so that their memory is used again. If it holds
    // 500 lines and the new text has 300, `count` ends at 300 and the resize drops the other 200.
    if (first == 0)
        list->swap(*m_pEngine->GetSpareRulList());
    size_t count = first;
    WriteRuleTextLines(header, *list, count);
    WriteRuleTextLines(m_strRuleBody, *list, count);
    list->resize(count);
    // Covers only the lines added by this call, and is taken after the resize, which could move
    // them.
    const auto lines = std::span<const CExString>(*list).subspan(first);
    // The sink receives copies, so it may keep them after the engine's list changes.
    if (m_ruleTextSink && m_pChannel)
        m_ruleTextSink(*m_pChannel, std::vector<std::string>(lines.begin(), lines.end()));
    // A preset whose parameters call for no rule set leaves nothing to run;
    // the part is still written back with its new voice.
    m_bHasRuleSets = std::any_of(lines.begin(), lines.end(),
                                 [](const CExString& line) { return line.rfind("#set:", 0) == 0; });
    m_pEngine->SetKeepRul(m_bKeepRuleText);
    // With no rule set 0 is answered, so Convert goes on and RunRules returns at once.
    return m_bHasRuleSets ? m_pEngine->LoadRul() : 0;
}

void CVolantrixProc::RunRules()
{
    if (!m_bHasRuleSets)
        return;
    // A rule text without expressions answers 1 and changes nothing.
    m_pEngine->CreateAll();
    // The listing is taken before the results are dropped below, as it would otherwise miss them.
    if (m_listingSink && m_pChannel) {
        CExStringList work, expressions;
        m_pEngine->GetWrkStrListOfWrk(work, 0, 0);
        m_pEngine->OutExpStrList(expressions);
        m_listingSink(*m_pChannel, {work.begin(), work.end()}, {expressions.begin(), expressions.end()});
    }
    // What the sets left on the notes has made its expressions: the
    // write-back reads none of it, and its copies of the work would carry
    // it along.
    if (CQuarnWrk* wrk = m_pEngine->GetWrk())
        wrk->DropResults();
    // Nor does it need the memory the run's results took.
    SlotPool::GiveBackBatch();
}

int CVolantrixProc::WriteBack()
{
    CQuarnEditorMgr* mgr = m_pEngine->GetEditorMgr();
    // The port and channel of the first item converted.
    LONG channel = 0;
    // With converted positions the host is asked for the channel of the first one's track; without
    // them the first work track whose number is not 0 supplies it. If neither gives an answer the
    // channel stays 0.
    if (!m_posList.IsEmpty()) {
        MPPOS pos{m_posList.GetHead()->GetTrk(), nullptr, nullptr};
        _MPTRACKINFO track;
        if (m_pHost && SUCCEEDED(m_pHost->GetData(&pos, MP_KIND_TRACK, &track, 0)))
            channel = static_cast<LONG>(track.channel);
        MPFreeTrackInfo(track);
    } else if (const CQuarnWrk* wrk = m_pEngine->GetWrk()) {
        for (const CQuarnWrkTrk* trk : *wrk->GetTrkList())
            if (trk->GetTrkNo() != 0) {
                channel = static_cast<LONG>(trk->GetCh());
                break;
            }
    }
    // A track channel of -1 selects mode 1, any other value mode 0. The mode is read back at once
    // because the core is given it below.
    m_pEngine->SetTransMode(channel == -1 ? 1 : 0);
    const char transMode = m_pEngine->GetTransMode();
    const char selMode = m_pEngine->GetSelMode();
    if (!m_pCore)
        return 1;

    m_pCore->SetProcDialog(this);
    // The core keeps settings of its own, so these two are carried over on each run.
    if (const CQuarnPrefSetting* s = GetPrefSetting()) {
        m_pCore->GetPrefSetting()->SetInitSep(s->GetInitSep());
        m_pCore->GetPrefSetting()->SetTAD(s->GetTAD());
    }
    POSITION trks[CQuarnCoreMN::kOutputs] = {};
    int nos[CQuarnCoreMN::kOutputs] = {};
    // The selection is read while the engine still holds its work, which is handed over further
    // down.
    m_pEngine->GetSelTrk(trks, nos, CQuarnCoreMN::kOutputs);
    // Stays null except in event mode, where the block selected in the first track is looked up.
    POSITION block = nullptr;
    if (selMode == kEventMode)
        mgr->GetSelBlkID(trks[0], &block);
    // The core converts copies of the engine's work and expressions, and
    // nothing reads the engine's after it: they go as the copies are made.
    std::unique_ptr<CQuarnWrk> wrk;
    std::unique_ptr<CQuarnExp> exp;
    // Both now belong to this function and move on into ConvertRep; the engine has no work or
    // expressions after this.
    m_pEngine->ReleaseWrkExp(&wrk, &exp);
    const int r = m_pCore->ConvertRep(std::move(wrk), std::move(exp), trks, block, nos, transMode, selMode,
                                      static_cast<ULONG>(mgr->GetFirstNoteOnTime()), mgr->GetUsedArrayCh(),
                                      mgr->GetOrigiArrayCh(), mgr->GetClientArrayCh());
    // Any answer but 0 counts as failure, and Convert then takes the undo step back.
    if (r != 0)
        return r;
    const CQuarnPosList* out = m_pCore->GetCore()->GetTransMgr()->GetOutPosList();
    // The lead-in is placed by the first output position, so a run that put nothing out reserves
    // none. It is still part of the open undo step.
    if (m_pDoc && out && !out->IsEmpty())
        m_pDoc->ReserveLeadIn(out->GetHead()->GetTrk(), out->GetHead()->GetBlk(), mgr->GetFirstNoteOnTime(),
                              mgr->GetClientBeatMul());
    return 0;
}

// --- What the engine calls -----------------------------------------------------------

int CVolantrixProc::UpdateProgress(int value) { return m_pView ? m_pView->StepBusyAnimation(value) : 0; }

HRESULT CVolantrixProc::TimeConvert(LONGLONG time, DWORD fromFormat, DWORD fromOption, LONGLONG* out, DWORD toFormat,
                                    DWORD toOption)
{
    // Without a host the call fails and leaves `out` unwritten.
    return m_pHost ? m_pHost->TimeConvert(time, fromFormat, fromOption, out, toFormat, toOption) : E_FAIL;
}

BOOL CVolantrixProc::TimeToMeas(LONGLONG time, DWORD format, DWORD option, DWORD* measure, DWORD* beat, DWORD* tick)
{
    // The engine expects yes or no here, so a missing host and a failed call both answer FALSE.
    return m_pHost && SUCCEEDED(m_pHost->TimeToMeas(time, format, option, measure, beat, tick));
}

BOOL CVolantrixProc::MeasToTime(DWORD measure, DWORD beat, DWORD tick, LONGLONG* out, DWORD format, DWORD option)
{
    return m_pHost && SUCCEEDED(m_pHost->MeasToTime(measure, beat, tick, out, format, option));
}

BOOL CVolantrixProc::GetTimeBase(ULONG* out)
{
    DWORD base = 0;
    // `out` is written only on success, so on failure the caller's value stays.
    if (!m_pHost || !out || FAILED(m_pHost->GetTimeBase(MP_TIMEFORMAT_TICK, &base)))
        return FALSE;
    *out = base;
    return TRUE;
}

int CVolantrixProc::LoadExpEvnt(const CExString& line, DWORD number, CQuarnExpTrk* track, CQuarnExpBlk* block)
{
    // Without an engine the answer is 1, which stands for failure as in the other int results
    // here.
    return m_pEngine ? m_pEngine->GetLoadMgr()->LoadExpEvnt(line, number, track, block) : 1;
}

CQuarnPref* CVolantrixProc::GetPref() const { return m_pEngine ? m_pEngine->GetPref() : nullptr; }

CQuarnPrefSetting* CVolantrixProc::GetPrefSetting() const
{
    // Null until CreateEngine has run, so callers have to test the result.
    CQuarnPref* pref = GetPref();
    return pref ? pref->GetSetting() : nullptr;
}

// This and the getters below answer from the preset set loaded last, so they fit the current
// channel only after LoadPreset has succeeded.
int CVolantrixProc::GetCategory() const { return m_set.m_iCategory; }

int CVolantrixProc::GetVoiceKind() const { return m_set.m_iVoiceKind; }

ULONG CVolantrixProc::GetCommonGrpTime() const
{
    // During a conversion with a view this is the view's note value, which Convert writes over the
    // preset's.
    return m_set.Common().m_ulCommonGrpTime;
}

char CVolantrixProc::GetLumoBrass() const { return m_set.Brass().m_cLumoBrass; }

int CVolantrixProc::GetQedChkStrokPtn() const
{
    return m_set.Stroke().m_bQedChkStrokPtn;
}

double CVolantrixProc::GetPhraseMabikiTime() const
{
    return m_set.Stroke().GetPhraseMabikiTime();
}
