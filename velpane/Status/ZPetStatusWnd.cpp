// ZCPetStatusWnd and ZCSummonedStatusWnd: the pet's and the summon's panels (ZPetStatusWnd.h).
#include "ZPetStatusWnd.h"

#include "UnCanvas.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZCountSpin.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZNameCtrl.h"
#include "ZOutsideNumbers.h"

VELPANE_CONSOLE_WINDOW(ZCPetStatusWnd)
VELPANE_CONSOLE_WINDOW(ZCSummonedStatusWnd)

// ==== ZCCreatureStatusWnd =======================================================================

ZCCreatureStatusWnd::~ZCCreatureStatusWnd() {}

INT ZCCreatureStatusWnd::OnCreate() {
    guard(ZCCreatureStatusWnd::OnCreate);
    ZCStatusWnd::OnCreate();
    m_MaxExtraWidth = EXTRA_WIDTH_MAX;
    m_Creature.ID = -1;
    // An id of -1 marks "no creature"; ShowWindow, ReadCreature and OnLButtonDown all test for it.
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    m_pBackground = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.smallwindow_back2"), 0);
    m_pLeftBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.smallwindow_back1"), 0);
    m_pRightBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.smallwindow_back3_ex"), 0);
    m_pHPFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HPBAR"), 0);
    m_pMPFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.MPBAR"), 0);
    m_pHPBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.HPBAR_BACK"), 0);
    m_pMPBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.MPBAR_BACK"), 0);
    m_pFrameTop = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar1"), 0);
    m_pFrameMiddle = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar2"), 0);
    m_pFrameBottom = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar3"), 0);
    // The gauges start at x 16 and leave 22 pixels of the width unused: a 144-pixel panel gives
    // bars 122 wide. OnResizeWnd recomputes this the same way.
    m_BarWidth = W - 22;

    // The grip covers the rightmost 10 pixels over the full height. Its notifications reach
    // OnResizeWnd through WindowProc, with the change in LParam.
    ZCResizeFrame* Grip = new ZCResizeFrame(2, 0);
    Grip->SetControlID(GetGripID());
    Grip->SetPosition(W - 10, 0, 10, H);
    m_pResizeGrip = AdoptChild(Grip, 0x22);

    ZCFrameCtrl* Frame = new ZCFrameCtrl(0, 0, 0);
    Frame->SetControlID(GetFrameID());
    Frame->SetPosition(0, 17, 12, H);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);

    // CreateExtra is the subclass hook that runs before the buff button and name control exist.
    // The pet loads its food gauge textures here; the summon creates its life-time bar.
    CreateExtra();

    ZCButton* Buff = new ZCButton(TEXT("Q5UI_VD3.Etc.pet_button"), TEXT("Q5UI_VD3.Etc.pet_button_down"), 0);
    Buff->SetControlID(GetBuffButtonID());
    Buff->SetPosition(1, 6, 11, 13);
    m_pBuffButton = AdoptChild(Buff, 0x22);
    if (m_pBuffButton) m_pBuffButton->SetToolTip(BUFF_TOOLTIP, 1);

    ZCNameCtrl* Name = new ZCNameCtrl();
    Name->SetPosition(12, 6, W - 12, 14);
    Name->SetShowStackNumber(0);
    m_pNameCtrl = AdoptChild(Name, 0x26);
    return 1;
    unguard;
}

INT ZCCreatureStatusWnd::OnDestroy() {
    guard(ZCCreatureStatusWnd::OnDestroy);
    m_pBuffButton = nullptr;
    m_pNameCtrl = nullptr;
    return ZCStatusWnd::OnDestroy();
    unguard;
}

INT ZCCreatureStatusWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCreatureStatusWnd::WindowProc);
    // The base handler goes first and wins. Only control notifications it leaves are routed: the
    // buff button toggles the icons and the grip resizes.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    if ((INT)WParam == GetBuffButtonID()) return ToggleBuffDisplay();
    if ((INT)WParam == GetGripID()) return OnResizeWnd((INT)LParam);
    return 0;
    unguard;
}

void ZCCreatureStatusWnd::ReadCreature() {
    // The info is reset and marked -1 before the console is asked. With no console, or a console
    // that fills nothing, the panel reads as having no creature.
    m_Creature = FQ5PetInfo();
    m_Creature.ID = -1;
    if (ZConsoleWnd* C = Console()) C->GetPetInfo(&m_Creature);
}

void ZCCreatureStatusWnd::ShowWindow() {
    guard(ZCCreatureStatusWnd::ShowWindow);
    ZCWnd::ShowWindow();
    ReadCreature();
    // The framework shows the window first; it is hidden again at once when there is no creature
    // or the creature is not of this panel's kind.
    if (m_Creature.ID == -1 || m_Creature.Kind != GetCreatureKind()) HideWindow();
    unguard;
}

void ZCCreatureStatusWnd::ClearBuffs() {
    // Both arrays are emptied together so that each skill id keeps the same index as its icon.
    m_BuffSkillIDs.Empty();
    m_BuffIcons.Empty();
}

void ZCCreatureStatusWnd::AddBuff(INT SkillID, INT Value) {
    (void)Value;
    m_BuffSkillIDs.AddItem(SkillID);
    const TCHAR* IconName = GConsoleWnd ? GConsoleWnd->GetMSIconName(SkillID, 1) : nullptr;
    // A missing console or icon name still appends a null icon, which keeps the two arrays
    // parallel.
    m_BuffIcons.AddItem(IconName ? LoadTexture(IconName, 0) : nullptr);
}

INT ZCCreatureStatusWnd::ToggleBuffDisplay() {
    m_bBuffDisplay = !m_bBuffDisplay;
    return 1;
}

INT ZCCreatureStatusWnd::OnLButtonDown(WPARAM, LPARAM LParam) {
    guard(ZCCreatureStatusWnd::OnLButtonDown);
    // The point is compared with m_Rect.X, so it is in screen coordinates. Clicks on the frame bar
    // strip at the left edge do nothing.
    if (UnpackPointX(LParam) <= m_Rect.X + FRAME_BAR) return 1;
    ZConsoleWnd* C = Console();
    if (!C || !C->GetPlayerInfo() || m_Creature.ID == -1) return 1;
    FLOAT X, Y, Z;
    C->GetPlayerPawnPosition(X, Y, Z);
    // The target request carries the player's pawn position, read just before.
    C->RequestTargetAt(m_Creature.ID, X, Y, Z);
    return 1;
    unguard;
}

INT ZCCreatureStatusWnd::OnResizeWnd(INT Change) {
    guard(ZCCreatureStatusWnd::OnResizeWnd);
    // WidenBy returns the change actually applied; 0 means the width stayed and nothing else
    // moves. The name control and the extra gauge then widen by that same amount.
    const INT Cut = WidenBy(Change);
    if (!Cut) return 1;
    m_BarWidth = (INT)(m_Rect.Width - 22.f);
    if (m_pNameCtrl) m_pNameCtrl->SetWindowSize(m_pNameCtrl->m_Rect.Width + (FLOAT)Cut, m_pNameCtrl->m_Rect.Height);
    ResizeExtra(Cut);
    return 1;
    unguard;
}

INT ZCCreatureStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCCreatureStatusWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height, BH = BackHeight(H);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    DrawFrameBar(Device, H);
    // The background has three parts: a 16-pixel left piece at x 12, a tiled middle from x 28 to
    // W-16, and a 19-pixel right piece at W-16.
    Device->DrawTexture(12, 0, 16, BH, 0, 0, 16, BH, m_pLeftBack, 255);
    Device->DrawTextureTiled(28, 0, W - 44, H, 0, 0, 16, BH, m_pBackground, 255);
    Device->DrawTexture(W - 16, 0, 19, BH, 0, 0, 19, BH, m_pRightBack, 255, 0);

    // The creature is re-read on every paint, so the gauges follow the console's current values
    // without any push.
    ReadCreature();
    const INT B = m_BarWidth, F = FillHeight();
    auto Fill = [B](INT Cur, INT Max) { return ZGaugeFill(Cur, Max, B); };
    if (m_Creature.Name.Len()) ShowName(m_pNameCtrl, *m_Creature.Name, 2, STATUSCOLOR_Text);
    const INT HP = Fill(m_Creature.HP, m_Creature.MaxHP), MP = Fill(m_Creature.MP, m_Creature.MaxMP);
    // Each back strip spans the whole bar width. Its fill is drawn only when the computed width is
    // positive, at FillHeight's height.
    Device->DrawTexture(16, 19, B, 5, 0, 0, 8, 6, m_pHPBack, 255);
    if (HP > 0) Device->DrawTexture(16, 19, HP, F, 0, 0, 8, 6, m_pHPFill, 255);
    Device->DrawTexture(16, 26, B, 5, 0, 0, 8, 6, m_pMPBack, 255);
    if (MP > 0) Device->DrawTexture(16, 26, MP, F, 0, 0, 8, 6, m_pMPFill, 255);
    PaintExtra(Device, B);

    if (m_bBuffDisplay && m_BuffIcons.Num() > 0) {
        // The icons stand right of the panel: the clip widens to take them in.
        Device->ReleaseClip();
        // The clip grows by 1 + 16·12 = 193 pixels to the right. This holds the icon rows, which
        // start one pixel past the panel's width.
        Device->SetClip(m_Rect.X, m_Rect.Y, W + 1 + BUFF_ICON * BUFFS_PER_ROW, H);
        const INT Count = m_BuffIcons.Num() < BUFF_ICONS_SHOWN ? m_BuffIcons.Num() : BUFF_ICONS_SHOWN;
        // At most 24 icons are drawn. The first 12 sit at y 5 and the rest at y 21; for example,
        // icon 13 goes to x W+17, y 21.
        for (INT i = 0; i < Count; i++)
            Device->DrawTextureRect(W + BUFF_ICON * (i % BUFFS_PER_ROW) + 1, i < BUFFS_PER_ROW ? 5 : 21, BUFF_ICON,
                                    BUFF_ICON, m_BuffIcons[i], 1, 255);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ==== ZCPetStatusWnd ============================================================================

ZCPetStatusWnd::~ZCPetStatusWnd() { ConditionalDestroy(); }

void ZCPetStatusWnd::CreateExtra() {
    m_pFoodFill = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.FATIGUEBAR"), 0);
    m_pFoodBack = LoadTexture(TEXT("Q5UI_VD3.SmallWnd.FATIGUEBAR_BACK"), 0);
}

void ZCPetStatusWnd::PaintExtra(ZCGDevice* Device, INT BarWidth) {
    // The food gauge sits at y 33, under the MP bar at y 26, and uses the same bar width.
    const INT Food = ZGaugeFill(m_Creature.Fed, m_Creature.MaxFed, BarWidth);
    Device->DrawTexture(16, 33, BarWidth, 5, 0, 0, 8, 6, m_pFoodBack, 255);
    if (Food > 0) Device->DrawTexture(16, 33, Food, FillHeight(), 0, 0, 8, 6, m_pFoodFill, 255);
}

void ZCPetStatusWnd::SetPetStatus(Q5ParamStack* Stack) {
    guard(ZCPetStatusWnd::SetPetStatus);
    if (!Stack) return;
    // The packet's first values: the pet's object id and its name.
    if (Stack->GetKind(0) == PK_Int) {
        Stack->SetReadIndex(0);
        m_ObjectID = Stack->Top();
    }
    if (Stack->GetKind(1) == PK_String) {
        Stack->SetReadIndex(1);
        SetName(*Stack->TopString());
    }
    unguard;
}

// ==== ZCSummonedStatusWnd =======================================================================

ZCSummonedStatusWnd::~ZCSummonedStatusWnd() { ConditionalDestroy(); }

INT ZCSummonedStatusWnd::OnDestroy() {
    // The pointer is cleared before the base tears down the children.
    m_pLifeTime = nullptr;
    return ZCCreatureStatusWnd::OnDestroy();
}

void ZCSummonedStatusWnd::CreateExtra() {
    ZCProgressCtrl* Bar = new ZCProgressCtrl(TEXT("Q5UI_VD3.SmallWnd.FATIGUEBAR_BACK"), TEXT("Q5UI_VD3.SmallWnd.FATIGUEBAR"), 0);
    Bar->SetControlID(LIFETIME_ID);
    // The life-time bar is created 150 wide at the food gauge's place. It gets the default time
    // and is reset until StartLifeTime runs.
    Bar->SetPosition(16, 33, 150, 6);
    m_pLifeTime = AdoptChild(Bar, ZWS_SHOW);
    if (m_pLifeTime) {
        m_pLifeTime->SetProgressTime(LIFETIME_DEFAULT_MS);
        m_pLifeTime->Reset();
    }
}

void ZCSummonedStatusWnd::ResizeExtra(INT Change) {
    // Only the width follows the resize; the height stays 6.
    if (m_pLifeTime) m_pLifeTime->SetWindowSize(m_pLifeTime->m_Rect.Width + (FLOAT)Change, 6.f);
}

void ZCSummonedStatusWnd::StartLifeTime(INT Total) {
    // Buffs are cleared and the flag is set even when there is no bar to start.
    ClearBuffs();
    m_bLifeTimeStarted = 1;
    if (!m_pLifeTime) return;
    m_pLifeTime->SetProgressTime(Total);
    m_pLifeTime->Start();
}

void ZCSummonedStatusWnd::SetLifeTimePos(INT Position) {
    if (m_pLifeTime) m_pLifeTime->SetPos(Position);
}

void ZCSummonedStatusWnd::StopLifeTime() {
    m_bLifeTimeStarted = 0;
    if (!m_pLifeTime) return;
    // The bar is stopped and then reset, so it shows its idle state until the next start.
    m_pLifeTime->Stop();
    m_pLifeTime->Reset();
}
