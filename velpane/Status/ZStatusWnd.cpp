// ZCStatusWnd, the base of the status windows, and ZCPlayerStatusWnd, the player's own panel.
// The target panel is in ZTargetStatusWnd.cpp.
#include "ZStatusWnd.h"

#include "UnCanvas.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZNameCtrl.h"
#include "ZOutsideNumbers.h"
#include "ZStatusBarCtrl.h"

// ==== ZCStatusWnd ===============================================================================

ZCStatusWnd::~ZCStatusWnd() { ConditionalDestroy(); }

// This is the global console window, which is null before the console exists. Every caller checks
// for null.
ZConsoleWnd* ZCStatusWnd::Console() { return GConsoleWnd; }

INT ZCStatusWnd::OnCreate() {
    guard(ZCStatusWnd::OnCreate);
    ZCWnd::OnCreate();
    // The base uses a white texture as its background. ZCPlayerStatusWnd replaces it with its own
    // back piece after this call.
    m_pBackground = LoadTexture(TEXT("Default.WhiteTexture"), 0);
    Reset();
    return 1;
    unguard;
}

INT ZCStatusWnd::OnDestroy() {
    guard(ZCStatusWnd::OnDestroy);
    // Clearing the grip pointer makes the null check in WidenBy skip the grip after destruction.
    m_pResizeGrip = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCStatusWnd::OnPaint(ZCGDevice* Device) {
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
}

INT ZCStatusWnd::OnLButtonDown(WPARAM, LPARAM) { return 1; }

void ZCStatusWnd::Reset() {
    m_Name[0] = 0;
    for (INT& V : m_MemberValues) V = 0;
}

void ZCStatusWnd::SetName(const TCHAR* Name) { ZConsoleRecordCopyText(m_Name, NAME_UNITS, Name); }

void ZCStatusWnd::ShowName(ZCNameCtrl* Ctrl, const TCHAR* Text, INT Align, DWORD Color) {
    if (!Ctrl) return;
    if (!Text) Text = TEXT("");
    // Nothing is set when the control already shows this text (kind 0) with the same alignment and
    // colour.
    if (Ctrl->m_Kind == 0 && Ctrl->m_Align == Align && Ctrl->m_Color == Color && appStrcmp(*Ctrl->m_Name, Text) == 0) return;
    Ctrl->SetNameData(Text, 0, Align, Color);
}

// With Extra 190 and Max 202, a Change of 20 is cut to 12. With Extra 5, a Change of -10 is cut to
// -5. With Extra 202, a Change of 5 gives 0.
INT ZCStatusWnd::ClampWidening(INT Extra, INT Max, INT Change) {
    if (Change > 0 && Extra < Max) return Extra + Change > Max ? Max - Extra : Change;
    if (Change < 0 && Extra > 0) return Extra + Change < 0 ? -Extra : Change;
    return 0;
}

INT ZCStatusWnd::BarFill(INT BarWidth, INT Current, INT Maximum) { return ZGaugeFill(Current, Maximum, BarWidth); }

// With m_ExtraWidth 190, m_MaxExtraWidth 202 and a Change of 20, the window grows by 12 pixels and
// m_ExtraWidth becomes 202.
INT ZCStatusWnd::WidenBy(INT Change) {
    const INT Cut = ClampWidening(m_ExtraWidth, m_MaxExtraWidth, Change);
    if (!Cut) return 0;
    m_ExtraWidth += Cut;
    SetWindowSize(m_Rect.Width + (FLOAT)Cut, m_Rect.Height);
    // The grip is kept in the last 10 pixels of the new width.
    if (m_pResizeGrip) m_pResizeGrip->MoveWindowRelativeTo((INT)(m_Rect.Width - 10.f), 0, m_Rect);
    return Cut;
}

// The 8-pixel-high middle piece is stretched between the two caps. For a Height of 84, the top is
// at 0, the middle is 68 high at 8, and the bottom is at 76.
void ZCStatusWnd::DrawFrameBar(ZCGDevice* Device, INT Height) {
    Device->DrawTexture(0, 0, 12, 8, 0, 0, 12, 8, m_pFrameTop, 255);
    Device->DrawTexture(0, 8, 12, Height - 16, 0, 0, 12, 8, m_pFrameMiddle, 255);
    Device->DrawTexture(0, Height - 8, 12, 8, 0, 0, 12, 8, m_pFrameBottom, 255);
}

// ==== ZCPlayerStatusWnd =========================================================================

namespace {

constexpr INT PlayerDigitWidth = 8;  // the small digit font's cell
constexpr INT PlayerLevelY = 12;

}  // namespace

ZCPlayerStatusWnd::~ZCPlayerStatusWnd() { ConditionalDestroy(); }

INT ZCPlayerStatusWnd::OnCreate() {
    guard(ZCPlayerStatusWnd::OnCreate);
    ZCStatusWnd::OnCreate();
    // The extra width is capped at 202, so the bars can grow from 150 to at most 352 pixels.
    m_MaxExtraWidth = EXTRA_WIDTH_MAX;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;

    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 1, 1);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, 12, PANEL_HEIGHT);
    m_pFrameBar = AdoptChild(Frame, 0x4002);
    m_pFrameCtrl = m_pFrameBar;

    ZCResizeFrame* Grip = new ZCResizeFrame(2, 0);
    Grip->SetControlID(GRIP_ID);
    // The grip starts at the right edge, 10 pixels wide and as high as the panel.
    Grip->SetPosition(W - 10, 0, 10, H);
    m_pResizeGrip = AdoptChild(Grip, 0x22);

    ZCStatusBarCtrl* HP = new ZCStatusBarCtrl(TEXT("HP"), 8, 12, TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar"),
                                              TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar_back"),
                                              TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbarfill"),
                                              TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbarwarn1"));
    HP->SetControlID(HPBAR_ID);
    // The HP bar starts at the base bar width. OnResizeWnd widens it together with the panel.
    HP->SetPosition(16, 41, BASE_BAR_WIDTH, 12);
    m_pHPBar = AdoptChild(HP, 6);

    ZCNameCtrl* Name = new ZCNameCtrl();
    // The name control spans from X 40 to 10 pixels short of the right edge, leaving room for the
    // grip.
    Name->SetPosition(40, 9, W - 40 - 10, 14);
    Name->SetShowStackNumber(0);
    m_pNameCtrl = AdoptChild(Name, 0x26);

    // This replaces the white background that the base OnCreate loaded.
    m_pBackground = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.Smallwindow2_back2"), 0);
    m_pLeftBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.Smallwindow2_back1"), 0);
    m_pRightBack = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_sizecontrol1"), 0);
    m_pHPFill = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar"), 0);
    m_pMPFill = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_mpbar"), 0);
    m_pExpFill = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_expbar"), 0);
    m_pCPFill = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_cpbar"), 0);
    m_pHPBack = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar_back"), 0);
    m_pMPBack = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_mpbar_back"), 0);
    m_pExpBack = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_expbar_back"), 0);
    m_pCPBack = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_cpbar_back"), 0);
    m_pLevelBack = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_levelback"), 0);
    m_pResizeMark = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_sizecontrol2"), 0);
    return 1;
    unguard;
}

INT ZCPlayerStatusWnd::OnDestroy() {
    guard(ZCPlayerStatusWnd::OnDestroy);
    m_pFrameBar = nullptr;
    m_pHPBar = nullptr;
    m_pNameCtrl = nullptr;
    m_pPlayer = nullptr;
    return ZCStatusWnd::OnDestroy();
    unguard;
}

INT ZCPlayerStatusWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCPlayerStatusWnd::WindowProc);
    // The base window procedure gets the message first. Only a notification from the grip, whose
    // LParam is the change in width, resizes the panel.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == GRIP_ID) return OnResizeWnd((INT)LParam);
    return 0;
    unguard;
}

INT ZCPlayerStatusWnd::OnLButtonDown(WPARAM, LPARAM) {
    if (ZConsoleWnd* C = Console()) C->RequestSelfTarget();
    return 1;
}

INT ZCPlayerStatusWnd::OnResizeWnd(INT Change) {
    guard(ZCPlayerStatusWnd::OnResizeWnd);
    const INT Cut = WidenBy(Change);
    if (!Cut) return 1;
    // The HP bar and the name control grow by the same cut as the window. The CP, MP and
    // experience bars follow on their own, because OnPaint draws them from m_ExtraWidth.
    for (ZCWnd* Child : {(ZCWnd*)m_pHPBar, (ZCWnd*)m_pNameCtrl})
        if (Child) Child->SetWindowSize(Child->m_Rect.Width + (FLOAT)Cut, Child->m_Rect.Height);
    return 1;
    unguard;
}

INT ZCPlayerStatusWnd::LevelDigitX(INT Digits, INT Index, INT DigitWidth) {
    // A single digit is centred on 27, so with a width of 8 it starts at 23. Level 85 puts its
    // digits at 20 and 27, and level 100 at 20, 27 and 34.
    if (Digits <= 1) return 27 - DigitWidth / 2;
    // Every digit of a longer level gets its cell, so a level of three digits loses none.
    return 20 + 7 * Index;
}

void ZCPlayerStatusWnd::DrawValueRow(ZCGDevice* Device, const TCHAR* Caption, INT Y, INT Current, INT Maximum,
                                     INT BarWidth) {
    // For a width of 150, H2 is 75. The slash is centred on 91, the current value ends at 83
    // because it is right-aligned there, and the maximum starts at 95.
    const INT H2 = BarWidth / 2;
    TCHAR Cur[16], Max[16];
    appSprintf(Cur, TEXT("%d"), Current);
    appSprintf(Max, TEXT("%d"), Maximum);
    Device->DrawSpecialDigit(GDD_Number, 25, Y, STATUSCOLOR_Text, Caption, 255);
    const INT Slash = ZCGDevice::GetDigitTextWidth(GDD_Number, TEXT("/"));
    Device->DrawSpecialDigit(GDD_Number, H2 - Slash / 2 + 16, Y, STATUSCOLOR_Text, TEXT("/"), 255);
    Device->DrawSpecialDigit(GDD_Number, H2 - ZCGDevice::GetDigitTextWidth(GDD_Number, Cur) + 8, Y, STATUSCOLOR_Text, Cur,
                             255);
    Device->DrawSpecialDigit(GDD_Number, H2 + 20, Y, STATUSCOLOR_Text, Max, 255);
}

INT ZCPlayerStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPlayerStatusWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The back pieces' 76-texel height is stretched to the panel's 84 pixels. The middle piece
    // fills the width between the left piece and the 4-pixel right piece.
    Device->DrawTexture(12, 0, 16, 84, 0, 0, 16, 76, m_pLeftBack, 255);
    Device->DrawTexture(28, 0, W - 32, 84, 0, 0, 16, 76, m_pBackground, 255);
    Device->DrawTexture(W - 4, 0, 4, 84, 0, 0, 4, 76, m_pRightBack, 255);
    Device->DrawTexture(16, 6, 22, 20, 0, 0, 22, 20, m_pLevelBack, 255);
    // The resize mark moves right by the extra width, so it stays beside the grip.
    Device->DrawTexture(m_ExtraWidth + 167, 4, 9, 13, 0, 0, 9, 13, m_pResizeMark, 255);

    ZConsoleWnd* C = Console();
    // The player's record is read again on every paint, and nothing is drawn while it is missing.
    m_pPlayer = C ? C->GetPlayerInfo() : nullptr;
    if (User* P = m_pPlayer) {
        if (m_pHPBar) m_pHPBar->SetPoint(P->HP, P->MaxHP);
        const INT B = BASE_BAR_WIDTH + m_ExtraWidth;
        const INT MPFill = BarFill(B, P->MP, P->MaxMP), CPFill = BarFill(B, P->CP, P->MaxCP);
        const DOUBLE Progress = GetExpProgress(P->Exp, P->Level);
        // The experience fill is the progress times the bar width, capped at the width. For
        // example, a progress of 0.5 on a 150-pixel bar gives 75.
        INT ExpFill = ZFloatToInt(Progress * (DOUBLE)B);
        if (ExpFill > B) ExpFill = B;
        Device->DrawTexture(16, 27, B, 12, 0, 0, 8, 12, m_pCPBack, 255);
        Device->DrawTexture(16, 55, B, 12, 0, 0, 8, 12, m_pMPBack, 255);
        Device->DrawTexture(16, 69, B, 12, 0, 0, 8, 12, m_pExpBack, 255);
        if (CPFill > 0) Device->DrawTexture(16, 27, CPFill, 12, 0, 0, 8, 12, m_pCPFill, 255);
        if (MPFill > 0) Device->DrawTexture(16, 55, MPFill, 12, 0, 0, 8, 12, m_pMPFill, 255);
        if (ExpFill > 0) Device->DrawTexture(16, 69, ExpFill, 12, 0, 0, 8, 12, m_pExpFill, 255);

        TCHAR Text[32];
        // A progress of 0.5 prints as "50.00%", centred on the bar's middle.
        appSprintf(Text, TEXT("%.2f%s"), Progress * 100.0, TEXT("%"));
        const INT TW = ZCGDevice::GetDigitTextWidth(GDD_Number, Text);
        Device->DrawSpecialDigit(GDD_Number, B / 2 - TW / 2 + 12, 71, STATUSCOLOR_Text, Text, 255);

        ShowName(m_pNameCtrl, P->GetName(), 1, STATUSCOLOR_Text);
        appSprintf(Text, TEXT("%d"), P->Level);
        const INT Digits = appStrlen(Text);
        // A one-digit level is drawn as a whole. Longer levels are drawn one digit per call, so
        // each digit lands on its own cell from LevelDigitX.
        if (Digits <= 1) {
            Device->DrawSpecialDigit(GDD_Number, LevelDigitX(Digits, 0, PlayerDigitWidth), PlayerLevelY, STATUSCOLOR_Value,
                                     Text, 255);
        } else {
            TCHAR One[2] = {0, 0};
            for (INT i = 0; i < Digits; i++) {
                One[0] = Text[i];
                Device->DrawSpecialDigit(GDD_Number, LevelDigitX(Digits, i, PlayerDigitWidth), PlayerLevelY,
                                         STATUSCOLOR_Value, One, 255);
            }
        }
        // The text rows sit 2 pixels below the tops of the CP bar (27) and the MP bar (55).
        DrawValueRow(Device, TEXT("CP"), 29, P->CP, P->MaxCP, B);
        DrawValueRow(Device, TEXT("MP"), 57, P->MP, P->MaxMP, B);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== The host's player panel ===================================================================

namespace {
// The player's panel that VelpaneShowPlayerStatus made; the reference answers null once the
// window is gone.
ZCWndRef GHostPlayerStatusWnd;
}  // namespace

// The host's way to have the player's own panel (its scenario command "playerstatus"): the
// engine's class system makes the class, which nothing in the module makes. Made at first use
// in the in-game root at (X, Y), 172 x 84, filed under "GamingState" and shown. 1 when shown;
// 0 without a console or an in-game root.
extern "C" DLL_EXPORT INT VelpaneShowPlayerStatus(INT X, INT Y) {
    guard(VelpaneShowPlayerStatus);
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    if (!Root) return 0;
    // When an earlier panel is gone or none was ever made, a new one is made. Otherwise the
    // existing panel is shown again, and X and Y are ignored.
    ZCWnd* Panel = GHostPlayerStatusWnd.Get();
    if (!Panel) {
        UObject* Made = UObject::StaticConstructObject(ZCPlayerStatusWnd::StaticClass(), UObject::GetTransientPackage());
        ZCPlayerStatusWnd* New = Cast<ZCPlayerStatusWnd>(Made);
        if (!New) return 0;
        New->SetPosition(X, Y, 172, ZCPlayerStatusWnd::PANEL_HEIGHT);
        Panel = Root->AdoptChild(New, ZWS_SHOW | ZWS_STUCKABLE | ZWS_NOTRANSPARENCY);
        if (!Panel) return 0;
        // Only a panel that was adopted successfully is remembered, so a failed attempt lets the
        // next call try again.
        GHostPlayerStatusWnd = ZCWndRef::To(Panel);
        GConsoleWnd->RegisterUIState(Panel, TEXT("GamingState"));
    }
    Panel->ShowWindow();
    return 1;
    unguard;
}
