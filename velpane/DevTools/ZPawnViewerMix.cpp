// The pawn viewer's animation mix tab (ZPawnViewerTabs.h).
#include "WinMessages.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerTabs.h"
#include "ZPawnViewerWnd.h"
#include "ZViewerWorld.h"

using namespace ViewerWorld;

namespace {

// The mix tab gathers up to three animation names, copied from the character panel's list into
// read-only fields, and a hit time, then plays them on the player's pawn as one mix skill aimed at
// the current target. WindowProc sends each control notification, by its ID, to the copy, play or
// clear handler. CopyAnim reads the list's selection through the owning viewer, and
// OnPlayMixBtnClick turns the fields into the pawn's magic info. ComputeHitTime keeps each slot's
// rate and frame count in m_Rates and m_Frames between calls, so its total covers every slot
// filled so far.
constexpr INT MixCopyTitle = 443, MixPlayTitle = 428, MixClearTitle = 425;
// The hit time a mix starts with, and what it adds to the sequences' playing time.
const TCHAR* const MixDefaultHitTime = TEXT("1.8");
constexpr FLOAT MixHitTimeBase = 0.2f;
constexpr DWORD MixLabelColor = 0xFFDCDCDC;

}  // namespace

ZCPawnViewr_MixAnimWnd::ZCPawnViewr_MixAnimWnd() = default;

ZCPawnViewr_MixAnimWnd::~ZCPawnViewr_MixAnimWnd() { ConditionalDestroy(); }

INT ZCPawnViewr_MixAnimWnd::OnCreate() {
    guard(ZCPawnViewr_MixAnimWnd::OnCreate);
    ZCWnd::OnCreate();
    // Row i of the copy buttons and of the sequence fields sits at y 25 + 30i (25, 55, 85), so
    // CopyIDs[i], SeqIDs[i] and slot i of both arrays must stay in the same order; the clear
    // button sits on the third row.
    const INT CopyIDs[SEQUENCES] = {COPY1_BTN_ID, COPY2_BTN_ID, COPY3_BTN_ID};
    const INT SeqIDs[SEQUENCES] = {SEQ1_EDIT_ID, SEQ2_EDIT_ID, SEQ3_EDIT_ID};
    for (INT i = 0; i < SEQUENCES; i++)
        if ((m_pCopyBtns[i] = AddSmallButton(this, CopyIDs[i], 10, 25 + 30 * i, 32, 16))) m_pCopyBtns[i]->SetButtonName(MixCopyTitle);
    if ((m_pPlayBtn = AddSmallButton(this, PLAY_BTN_ID, 120, 120, 38, 16))) m_pPlayBtn->SetButtonName(MixPlayTitle);
    // The clear button's caption is the shared "Remove" string: it takes a little more room
    // than the copy buttons so the word is not cut.
    if ((m_pClearBtn = AddSmallButton(this, CLEAR_BTN_ID, 200, 85, 46, 16))) m_pClearBtn->SetButtonName(MixClearTitle);
    // The sequence fields are read-only: they take what is copied from the animation list.
    for (INT i = 0; i < SEQUENCES; i++)
        if ((m_pSeqEdits[i] = AddEdit(this, SeqIDs[i], 50, 25 + 30 * i, 140, 16))) m_pSeqEdits[i]->SetEnable(0);
    if ((m_pHitTimeEdit = AddEdit(this, HITTIME_EDIT_ID, 65, 120, 35, 16))) SetEditText(m_pHitTimeEdit, MixDefaultHitTime);
    return 1;
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::OnDestroy() {
    guard(ZCPawnViewr_MixAnimWnd::OnDestroy);
    for (INT i = 0; i < SEQUENCES; i++) m_pCopyBtns[i] = nullptr, m_pSeqEdits[i] = nullptr;
    m_pPlayBtn = m_pClearBtn = nullptr;
    m_pHitTimeEdit = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPawnViewr_MixAnimWnd::WindowProc);
    // The base class sees each message first, and once it reports it handled no button action
    // runs; WParam carries the control ID and each handler's result becomes the return value.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case COPY1_BTN_ID: return OnCopyAnim1();
    case COPY2_BTN_ID: return OnCopyAnim2();
    case COPY3_BTN_ID: return OnCopyAnim3();
    case PLAY_BTN_ID: return OnPlayMixBtnClick();
    case CLEAR_BTN_ID: return OnClearAnim3();
    default: return 0;
    }
    unguard;
}

// Index 0 to 2 comes only from the three copy handlers. A missing viewer, panel, list or selection
// yields an empty name, which leaves the field unchanged; the result is 1 in every case.
INT ZCPawnViewr_MixAnimWnd::CopyAnim(INT Index) {
    ZCPawnViewrWnd* Owner = Viewer();
    ZCPawnView_CharacterSelectWnd* Panel = Owner ? Owner->GetCharacterWnd() : nullptr;
    const FString Name = Panel && Panel->GetList() ? Panel->GetList()->GetSelectedName() : FString();
    if (!Name.IsEmpty()) SetEditText(m_pSeqEdits[Index], Name);
    return 1;
}

INT ZCPawnViewr_MixAnimWnd::OnCopyAnim1() {
    guard(ZCPawnViewr_MixAnimWnd::OnCopyAnim1);
    return CopyAnim(0);
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::OnCopyAnim2() {
    guard(ZCPawnViewr_MixAnimWnd::OnCopyAnim2);
    return CopyAnim(1);
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::OnCopyAnim3() {
    guard(ZCPawnViewr_MixAnimWnd::OnCopyAnim3);
    return CopyAnim(2);
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::OnClearAnim3() {
    guard(ZCPawnViewr_MixAnimWnd::OnClearAnim3);
    if (m_pSeqEdits[2]) m_pSeqEdits[2]->Clear();
    return 1;
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::ComputeHitTime(const TCHAR* Sequence, INT Index) {
    guard(ZCPawnViewr_MixAnimWnd::ComputeHitTime);
    if (Index < 0 || Index >= SEQUENCES) return 1;
    FQ5MeshSeqData Seq;
    // When the sequence is not found, slot Index keeps its earlier rate and frames, yet the total
    // below is still rebuilt and written.
    if (AQ5Pawn* Pawn = GetPlayerPawn(); Pawn && Pawn->FindSeq(Sequence, Seq)) {
        m_Rates[Index] = Seq.Rate;
        m_Frames[Index] = Seq.NumFrames;
    }
    // Example: slots of 30 frames at rate 30 and 15 frames at rate 10 give 0.2 + 1.0 + 1.5 = 2.7,
    // shown as "2.70"; a slot with a rate of 0 or below adds nothing, which also keeps the
    // division off zero.
    m_fTotal = MixHitTimeBase;
    for (INT i = 0; i < SEQUENCES; i++)
        if (m_Rates[i] > 0.f) m_fTotal += m_Frames[i] / m_Rates[i];
    SetEditText(m_pHitTimeEdit, FString::Printf(TEXT("%2.2f"), m_fTotal));
    return 1;
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::OnPlayMixBtnClick() {
    guard(ZCPawnViewr_MixAnimWnd::OnPlayMixBtnClick);
    const FString HitText = EditText(m_pHitTimeEdit);
    FString Names[SEQUENCES];
    for (INT i = 0; i < SEQUENCES; i++) Names[i] = EditText(m_pSeqEdits[i]);
    const FLOAT HitTime = appAtof(*HitText);
    // The first two sequences are required and the third is optional; appAtof gives 0 for text
    // that is not a number, so such a hit time is refused like an empty one.
    if (HitText.IsEmpty() || Names[0].IsEmpty() || Names[1].IsEmpty() || HitTime <= 0.f) return 1;
    AQ5Pawn* Pawn = GetPlayerPawn();
    // The mix is aimed at the target: without one there is nothing to play it on.
    AQ5Pawn* Target = GetTarget();
    if (!Pawn || !Target) return 1;
    // The controller is stopped before the target's flag is checked, so a target the cursor
    // ignores still halts the pawn, and that case returns 0 rather than 1.
    if (Pawn->Controller) Pawn->Controller->Stop();
    if (Target->PawnFlags & PAWNF_CursorIgnored) return 0;

    FZMagicInfo& Info = Pawn->MagicInfo;
    Info.Clear(1);
    Pawn->TargetList.Empty();
    Info.HitTime = HitTime;
    Info.Value1 = 1.f;
    Info.Value2 = 0.f;
    Info.Target = Target;
    Info.Kind = MAGICKIND_Mix;
    Info.NumSequences = Names[2].IsEmpty() ? 2 : 3;
    Info.Origin = Pawn->Location;
    Info.Rotation = FRotator(0, MIX_YAW, 0);
    for (INT i = 0; i < Info.NumSequences; i++) Info.Sequences[i] = Names[i];
    // The pawn takes the magic action toward the target only when InitSkillProcess succeeds;
    // otherwise the filled info stays and the action is unchanged.
    if (Pawn->InitSkillProcess()) {
        Pawn->Action = PACT_Magic;
        Pawn->ActionTarget = Target;
    }
    return 1;
    unguard;
}

INT ZCPawnViewr_MixAnimWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPawnViewr_MixAnimWnd::OnPaint);
    ZCWnd::OnPaint(Device);
    if (!Device) return 1;
    // The label is placed relative to the tab by moving the origin and clipping to its rectangle;
    // both are reset afterwards so later painting is not offset or clipped to this tab.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    DrawLabel(Device, 10, 120, 50, 16, MixLabelColor, TEXT("HITTIME"));
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
