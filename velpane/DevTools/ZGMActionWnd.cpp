// ZCGMActionWnd, ZCGMPledgeWnd: the game master's clan view (ZGMActionWnd.h).
#include "ZGMActionWnd.h"

#include "GameData.h"
#include "ZButton.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

// A game master's view of a clan. ZCGMActionWnd holds a title frame and a hidden ZCGMPledgeWnd; it
// disables the clan actions in CreateDisabledIDs at creation and those in ShowDisabledIDs at each
// show, and keeps the master-power button enabled. ZCGMPledgeWnd paints the clan header from
// GetPledgeInfo: name, master, the first clan value after its label, and which holdings are set.
// All button changes go through SetButtonsEnabled, which looks buttons up by ID.
VELPANE_CONSOLE_WINDOW(ZCGMActionWnd)

namespace {

// The header's system strings.
enum {
    GMClanMasterLabel = 342,
    GMClanLevelLabel = 88,
    GMClanHoldsLabel = 343,
    GMClanCastle = 345,   // the second clan value is set
    GMClanHall = 344,     // the third clan value is set
};
// Where the holdings line starts, and the pixels between the castle and hall texts.
constexpr INT GMClanHoldingX = 61, GMClanHoldingY = 42, GMClanHoldingGap = 2;

// Null for a missing or empty string, so Label and Value draw nothing rather than an empty text.
const TCHAR* GMClanString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return (Text && Text[0]) ? Text : nullptr;
}

}  // namespace

// give nickname, register crest, start war, stop war, oust member, withdraw, ask to join,
// own privileges
const INT ZCGMActionWnd::CreateDisabledIDs[8] = {0xF013, 0xF00C, 0xF00D, 0xF00E, 0xF014, 0xF015, 0xF011, 0xF019};
// ... and delete nickname, delete crest
const INT ZCGMActionWnd::ShowDisabledIDs[10] = {0xF013, 0xF00C, 0xF00D, 0xF00E, 0xF014,
                                                0xF015, 0xF011, 0xF019, 0xF01A, 0xF01B};

// ---- ZCGMPledgeWnd ---------------------------------------------------------------------------

ZCGMPledgeWnd::ZCGMPledgeWnd() {}

ZCGMPledgeWnd::~ZCGMPledgeWnd() { ConditionalDestroy(); }

// Linear search over the PLEDGEBTN_Count rows; null when no row has the ID, so callers skip
// unknown IDs.
ZCButton* ZCGMPledgeWnd::FindButtonByID(INT ID) const {
    for (INT i = 0; i < PLEDGEBTN_Count; i++)
        if (GetPledgeButtonRow(i)->ID == ID) return GetButton(i);
    return nullptr;
}

INT ZCGMPledgeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMPledgeWnd::OnPaint);
    if (!Device) return 0;
    // Clip and origin make every coordinate below relative to the window; both are undone at the
    // end, so later drawing is not offset.
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const ZPledgeInfo& P = GetPledgeInfo();
    if (m_pBackTexture) Device->DrawTexture(0, 0, WIDTH, HEIGHT, 0, 0, WIDTH, HEIGHT, m_pBackTexture, 255);
    auto Label = [Device](INT X, INT Y, INT Index) {
        if (const TCHAR* T = GMClanString(Index)) Device->DrawTextW(X, Y, LabelColor, T);
    };
    auto Value = [Device](INT X, INT Y, const TCHAR* Text) {
        if (Text && Text[0]) Device->DrawTextW(X, Y, ValueColor, Text);
    };
    Value(19, 10, *P.Name);
    Label(19, 26, GMClanMasterLabel);
    Value(61, 26, *P.MasterName);
    Label(192, 26, GMClanLevelLabel);
    Value(208, 26, *FString::Printf(TEXT("%d"), P.Values[0]));
    Label(19, 42, GMClanHoldsLabel);
    const TCHAR* Castle = GMClanString(GMClanCastle);
    // Three cases: castle only, hall only at the same X, or both. With a castle text 40 pixels
    // wide the hall is drawn at 40 + 61 + 2 = 103.
    if (P.Values[1] != 0) {
        Value(GMClanHoldingX, GMClanHoldingY, Castle);
        if (P.Values[2] != 0) {
            FTextSize Size;
            // A missing castle string is measured as empty, width 0, so the hall then starts at
            // 63.
            ZCGDevice::GetTextSize(&Size, Castle ? Castle : TEXT(""));
            Value(Size.Width + GMClanHoldingX + GMClanHoldingGap, GMClanHoldingY, GMClanString(GMClanHall));
        }
    } else if (P.Values[2] != 0) {
        Value(GMClanHoldingX, GMClanHoldingY, GMClanString(GMClanHall));
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- ZCGMActionWnd ---------------------------------------------------------------------------

ZCGMActionWnd::ZCGMActionWnd() {}

ZCGMActionWnd::~ZCGMActionWnd() { ConditionalDestroy(); }

// Nothing happens without the pledge window; an ID with no button is skipped.
void ZCGMActionWnd::SetButtonsEnabled(const INT* IDs, INT Count, UBOOL bEnable) {
    if (!m_pPledgeWnd) return;
    for (INT i = 0; i < Count; i++)
        if (ZCButton* Btn = m_pPledgeWnd->FindButtonByID(IDs[i])) Btn->SetEnable(bEnable ? 1 : 0);
}

INT ZCGMActionWnd::OnCreate() {
    guard(ZCGMActionWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, TITLE_HEIGHT);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;
    // Hidden now; it shows with the view.
    ZCGMPledgeWnd* Pledge = new ZCGMPledgeWnd();
    Pledge->SetPosition(0, TITLE_HEIGHT, ZCPledgeWnd::WIDTH, ZCPledgeWnd::HEIGHT);
    m_pPledgeWnd = AdoptChild(Pledge, 0);
    // 8 is the length of CreateDisabledIDs.
    SetButtonsEnabled(CreateDisabledIDs, 8, 0);
    // The master-power button is enabled and renamed, so it is the clan action this view offers.
    if (ZCButton* Master = m_pPledgeWnd ? m_pPledgeWnd->FindButtonByID(MASTER_POWER_ID) : nullptr) {
        Master->SetEnable(1);
        Master->SetButtonName(MASTER_POWER_TITLE);
    }
    return 1;
    unguard;
}

INT ZCGMActionWnd::OnDestroy() {
    guard(ZCGMActionWnd::OnDestroy);
    // Dropped first, so SetButtonsEnabled and Clear do nothing from here on.
    m_pPledgeWnd = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCGMActionWnd::ShowWindow() {
    guard(ZCGMActionWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // After the base show, so these ten stay disabled whatever the show enabled; 10 is the length
    // of ShowDisabledIDs.
    SetButtonsEnabled(ShowDisabledIDs, 10, 0);
    // The clan window's show set the master's button by the game master's own standing; in
    // this view it belongs to the game master whatever his own clan.
    const INT Master[] = {MASTER_POWER_ID};
    SetButtonsEnabled(Master, 1, 1);
    unguard;
}

void ZCGMActionWnd::Clear() {
    // Does nothing when there is no pledge window.
    if (m_pPledgeWnd) m_pPledgeWnd->Clear();
}

INT ZCGMActionWnd::OnPaint(ZCGDevice* Device) {
    (void)Device;
    // Draws nothing itself; the frame and pledge window are its children.
    return 1;
}
