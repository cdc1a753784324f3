// ZCBroadcastGMFenceWnd: the fence dialog of the game master's match panel (ZBroadcastGMWnd.h).
#include "ZBroadcastGMWnd.h"

#include "GameData.h"
#include "UnActor.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCBroadcastGMFenceWnd)

namespace {

// Height of the title frame. OnCreate gives the frame this height, and OnPaint draws the
// background only from this y downward, so the two never overlap.
constexpr INT FenceTitleH = 20;
constexpr INT FenceButtonW = 76, FenceButtonH = 23;
constexpr INT FenceEditW = 80, FenceEditH = 16, FenceEditExtraWidth = 264;
constexpr DWORD FenceLabelColor = 0xFFDCDCDC;

// Each row becomes one button in OnCreate, and Caption goes to SetButtonName. OnCreate pairs row i
// with the i-th entry of its Buttons pointer array (OK, Cancel, Position), so the two orders must
// stay the same.
struct FFenceButtonRow {
    INT ID;
    INT X, Y;
    INT Caption;  // system string
};
const FFenceButtonRow GFenceButtons[] = {
    {ZCBroadcastGMFenceWnd::OK_ID, 150, 100, 140},
    {ZCBroadcastGMFenceWnd::CANCEL_ID, 250, 100, 141},
    {ZCBroadcastGMFenceWnd::POSITION_ID, 415, 30, 1064},
};
// The places of x, y, z, size 1 and size 2.
const ZCPoint GFenceEdits[ZCBroadcastGMFenceWnd::FENCE_Count] = {{115, 32}, {215, 32}, {315, 32}, {55, 68}, {180, 68}};
// Each row is drawn by OnPaint as a system string at its place, in FenceLabelColor.
struct FFenceLabelRow {
    INT Text;
    INT X, Y;
};
const FFenceLabelRow GFenceLabels[] = {{1065, 25, 35}, {1066, 25, 70}, {1067, 150, 70}};

// Returns null when there is no console window, no in-game console, or the window under
// CWND_BroadcastGM is not a ZCBroadcastGMWnd. In that case OK still closes the dialog, but the
// fence is never passed on.
ZCBroadcastGMWnd* FencePanel() {
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    return Root ? Cast<ZCBroadcastGMWnd>(Root->GetWnd(CWND_BroadcastGM)) : nullptr;
}

}  // namespace

ZCBroadcastGMFenceWnd::~ZCBroadcastGMFenceWnd() { ConditionalDestroy(); }

INT ZCBroadcastGMFenceWnd::OnCreate() {
    guard(ZCBroadcastGMFenceWnd::OnCreate);
    ZCDialogBox::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Minimap.MapBack"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(TITLE_ID);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, FenceTitleH, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = TITLE_ID;

    // The loop bound 3 is the length of both this array and GFenceButtons.
    ZCButton** Buttons[] = {&m_pOKBtn, &m_pCancelBtn, &m_pPositionBtn};
    for (INT i = 0; i < 3; i++) {
        const FFenceButtonRow& Row = GFenceButtons[i];
        ZCButton* Btn = new ZCButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), 0);
        Btn->SetControlID(Row.ID);
        Btn->SetPosition(Row.X, Row.Y, FenceButtonW, FenceButtonH, 0, 0, 3);
        // When AdoptChild fails, the member stays null and no caption is set.
        if ((*Buttons[i] = AdoptChild(Btn, ZWS_SHOW))) (*Buttons[i])->SetButtonName(Row.Caption);
    }
    for (INT i = 0; i < FENCE_Count; i++) {
        ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, FenceEditExtraWidth, 0, 0);
        // All five boxes share EDIT_ID. They are told apart only by their slot in m_pEdits, which
        // follows GFenceEdits (x, y, z, size 1, size 2). Their notifications fall to WindowProc's
        // default case.
        Edit->SetControlID(EDIT_ID);
        Edit->SetPosition(GFenceEdits[i].X, GFenceEdits[i].Y, FenceEditW, FenceEditH, 0, 0, 3);
        m_pEdits[i] = AdoptChild(Edit, ZWS_SHOW);
    }
    return 1;
    unguard;
}

INT ZCBroadcastGMFenceWnd::OnDestroy() {
    guard(ZCBroadcastGMFenceWnd::OnDestroy);
    m_pOKBtn = m_pCancelBtn = m_pPositionBtn = nullptr;
    for (ZCEditBox*& E : m_pEdits) E = nullptr;
    return ZCDialogBox::OnDestroy();
    unguard;
}

INT ZCBroadcastGMFenceWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCBroadcastGMFenceWnd::WindowProc);
    // The base window handles the message first. Only control notifications it leaves alone reach
    // the switch, and WParam carries the control id.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
    case OK_ID: return OnOKBtnClick();
    case CANCEL_ID: return OnCancelBtnClick();
    case POSITION_ID: return OnCurrentPositionBtnClick();
    default: return 0;
    }
    unguard;
}

FString ZCBroadcastGMFenceWnd::GetEditText(INT Edit) const {
    ZCEditBox* Box = GetEdit(Edit);
    const TCHAR* Text = Box ? Box->GetString() : nullptr;
    return Text ? FString(Text) : FString();
}

// A null text is read as empty. The size must parse to a value within
// FENCE_SIZE_MIN..FENCE_SIZE_MAX, both bounds included.
UBOOL ZCBroadcastGMFenceWnd::IsFenceSizeText(const TCHAR* Text) {
    const INT Size = appAtoi(Text ? Text : TEXT(""));
    return Size >= FENCE_SIZE_MIN && Size <= FENCE_SIZE_MAX;
}

INT ZCBroadcastGMFenceWnd::OnOKBtnClick() {
    guard(ZCBroadcastGMFenceWnd::OnOKBtnClick);
    FString Texts[FENCE_Count];
    for (INT i = 0; i < FENCE_Count; i++) Texts[i] = GetEditText(i);
    // Only the two sizes are checked. x, y and z pass through exactly as typed, even when empty.
    // The dialog closes before the panel is told, and the panel then sends the create command.
    if (IsFenceSizeText(*Texts[FENCE_Size1]) && IsFenceSizeText(*Texts[FENCE_Size2])) {
        EndModal();
        if (ZCBroadcastGMWnd* Panel = FencePanel())
            Panel->NotifyFenceInfo(Texts[FENCE_X], Texts[FENCE_Y], Texts[FENCE_Z], Texts[FENCE_Size1], Texts[FENCE_Size2]);
    } else if (GConsoleWnd) {
        // When a size is out of range, the dialog stays open with every text kept. A missing
        // message shows an empty warning.
        const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(FENCE_SIZE_WARNING);
        GConsoleWnd->ShowWarningMessage(Msg ? *Msg->Text : TEXT(""), 0);
    }
    return 1;
    unguard;
}

INT ZCBroadcastGMFenceWnd::OnCancelBtnClick() {
    guard(ZCBroadcastGMFenceWnd::OnCancelBtnClick);
    EndModal();
    return 1;
    unguard;
}

INT ZCBroadcastGMFenceWnd::OnCurrentPositionBtnClick() {
    guard(ZCBroadcastGMFenceWnd::OnCurrentPositionBtnClick);
    // Without a character in the world there is no position to give: the texts stay.
    APawn* Pawn = GConsoleWnd && GConsoleWnd->GetPlayerInfo() ? GConsoleWnd->GetPlayerPawn() : nullptr;
    if (!Pawn) return 1;
    // Coords is indexed by the edit index itself. This holds only while FENCE_X, FENCE_Y and
    // FENCE_Z are 0, 1 and 2.
    const FLOAT Coords[3] = {Pawn->Location.X, Pawn->Location.Y, Pawn->Location.Z};
    for (INT i = FENCE_X; i <= FENCE_Z; i++) {
        ZCEditBox* Box = GetEdit(i);
        if (!Box) continue;
        // Clearing first makes the number replace the box's text instead of adding to it.
        Box->Clear();
        // The cast truncates toward zero: -1234.7 is -1234.
        Box->SetString(*FString::Printf(TEXT("%d"), (INT)Coords[i]), 1);
    }
    return 1;
    unguard;
}

INT ZCBroadcastGMFenceWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastGMFenceWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The texture region 0,0 to 256x108 is stretched over the whole area under the title.
    Device->DrawTexture(0, FenceTitleH, (INT)m_Rect.Width, (INT)m_Rect.Height - FenceTitleH, 0, 0, 256, 108, m_pBackTexture,
                        255, 1);
    for (const FFenceLabelRow& Label : GFenceLabels) {
        const TCHAR* Text = GQ5GameData.GetSystemString(Label.Text);
        Device->DrawTextW(Label.X, Label.Y, FenceLabelColor, Text ? Text : TEXT(""));
    }
    // Origin and clip are reset so painting after this window is neither shifted nor clipped.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
