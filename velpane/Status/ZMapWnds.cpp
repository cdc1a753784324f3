// The map cover, town map and observer windows (ZMapWnds.h).
#include "ZMapWnds.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZMapDraw.h"
#include "ZIcon.h"
#include "ZMinimapWnd.h"
#include "ZOutsideNumbers.h"

VELPANE_CONSOLE_WINDOW(ZTownMapWnd)
VELPANE_CONSOLE_WINDOW(ZCObserverWnd)

namespace {

// Frames and buttons get only the show flag.
constexpr DWORD MapButtonStyle = ZWS_SHOW;                  // 2
// The minimap child is shown and also gets the post-paint flag, which plain buttons and frames
// lack.
constexpr DWORD MapChildStyle = ZWS_POSTPAINT | ZWS_SHOW;   // 0x22
// The cursor the town map shows while its view is being dragged.
constexpr INT MapCursorDrag = 3;


// Builds a button from its normal and pushed textures, gives it its id and rectangle, and adopts
// it as a shown child. The title is set only when adoption returns a button. The adopted pointer
// is what the caller keeps, so a null return leaves the member null and later null checks skip it.
ZCButton* MapMakeTitledButton(ZCWnd* Parent, const TCHAR* Normal, const TCHAR* Pushed, INT ID, INT X, INT Y, INT W, INT H,
                           INT Title) {
    ZCButton* Button = new ZCButton(Normal, Pushed, 0);
    Button->SetControlID(ID);
    Button->SetPosition(X, Y, W, H);
    Button = Parent->AdoptChild(Button, MapButtonStyle);
    if (Button) Button->SetButtonName(Title);
    return Button;
}

}  // namespace

// ==== ZCMapCoverWnd ============================================================================

ZCMapCoverWnd::~ZCMapCoverWnd() { ConditionalDestroy(); }

// The frame strip is 20 pixels high across the top, which is why OnPaint starts the background at
// y = 20. The three buttons share one row, ordered left to right as party (89), quest (169) and my
// location (249).
INT ZCMapCoverWnd::OnCreate() {
    guard(ZCMapCoverWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Minimap.MapBack"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, 20);
    m_pFrameCtrl = AdoptChild(Frame, MapButtonStyle);

    ZCMinimapWnd* Map = new ZCMinimapWnd(1, 1, 1, 1, 1, 1);
    Map->SetPosition(MAP_X, MAP_Y, MAP_SIZE, MAP_SIZE);
    m_pMinimap = AdoptChild(Map, MapChildStyle);

    const TCHAR* Normal = TEXT("Q5UI_VD3.Button.Btn1_Normal");
    const TCHAR* Pushed = TEXT("Q5UI_VD3.Button.Btn1_NormalOn");
    m_pQuestBtn = MapMakeTitledButton(this, Normal, Pushed, QUEST_BUTTON_ID, 169, BUTTON_Y, BUTTON_W, BUTTON_H, SYSSTR_Quest);
    m_pMyLocBtn = MapMakeTitledButton(this, Normal, Pushed, MYLOC_BUTTON_ID, 249, BUTTON_Y, BUTTON_W, BUTTON_H, SYSSTR_MyLoc);
    m_pPartyBtn = MapMakeTitledButton(this, Normal, Pushed, PARTY_BUTTON_ID, 89, BUTTON_Y, BUTTON_W, BUTTON_H, SYSSTR_Party);
    return 1;
    unguard;
}

// The highlight timer is killed only while one is running. The child pointers are nulled so that
// Clear and the button handlers skip them after destruction.
INT ZCMapCoverWnd::OnDestroy() {
    guard(ZCMapCoverWnd::OnDestroy);
    if (m_HighlightTimer) ZKillTimer(HIGHLIGHT_TIMER_ID);
    m_HighlightTimer = 0;
    m_pMinimap = nullptr;
    m_pQuestBtn = m_pMyLocBtn = m_pPartyBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// The base class gets the message first. Only control notifications whose id is one of the three
// buttons are taken here; everything else returns 0.
INT ZCMapCoverWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMapCoverWnd::WindowProc);
    if (INT Result = ZCWnd::WindowProc(Msg, WParam, LParam)) return Result;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case QUEST_BUTTON_ID: OnQuestLocBtnClick(); return 1;
        case MYLOC_BUTTON_ID: OnMyLocBtnClick(); return 1;
        case PARTY_BUTTON_ID: OnPartyLocBtnClick(); return 1;
        default: return 0;
    }
    unguard;
}

// Losing focus unlocks the cursor even when nothing locked it.
void ZCMapCoverWnd::KillFocus() {
    guard(ZCMapCoverWnd::KillFocus);
    UnlockCursor();
    ZCWnd::KillFocus();
    unguard;
}

// The highlight timer acts once: its first tick kills it and clears the highlighted party entry.
// Every timer id is reported as handled.
INT ZCMapCoverWnd::OnTimer(INT ID) {
    guard(ZCMapCoverWnd::OnTimer);
    if (ID == HIGHLIGHT_TIMER_ID && m_HighlightTimer) {
        ZKillTimer(HIGHLIGHT_TIMER_ID);
        m_HighlightTimer = 0;
        m_HighlightedEntry = -1;
    }
    return 1;
    unguard;
}

// When an icon stands in for the window, the window takes the icon's place. The icon is moved back
// to 0,0 and hidden. The minimap's position and saved world scroll are reset on every show.
void ZCMapCoverWnd::ShowWindow() {
    guard(ZCMapCoverWnd::ShowWindow);
    ZCWnd::ShowWindow();
    if (m_pIconWnd) {
        const ZCRect Icon = m_pIconWnd->GetWindowRect();
        SetPosition(Icon.X, Icon.Y, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 3);
        m_pIconWnd->SetPosition(0, 0, (INT)Icon.Width, (INT)Icon.Height, 0, 0, 3);
        m_pIconWnd->HideWindow();
    }
    if (m_pMinimap) {
        m_pMinimap->InitPosition();
        m_pMinimap->SetSavedWorldScroll(0, 0);
    }
    unguard;
}

// A window pushed past the left edge has its icon given -X through MoveWindowEX; for example, X =
// -30 passes 30. The icon is shown and focused only after the window hides.
void ZCMapCoverWnd::MinimizeWindow() {
    guard(ZCMapCoverWnd::MinimizeWindow);
    if (m_pIconWnd) {
        m_pIconWnd->SetIcon(TEXT("Q5UI_VD3.MenuIcon.menuicon3"), SYSSTR_IconName, 1);
        if (m_Rect.X < 0) m_pIconWnd->MoveWindowEX(-m_Rect.X, 0);
    }
    HideWindow();
    if (m_pIconWnd) {
        m_pIconWnd->ShowWindow();
        m_pIconWnd->SetFocus();
    }
    unguard;
}

void ZCMapCoverWnd::Clear() {
    if (m_pMinimap) m_pMinimap->Clear();
}

// The background fills the 363 pixels below the 20-pixel frame strip, clipped to the window.
INT ZCMapCoverWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCMapCoverWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    MapDrawWhole(Device, 0, 20, WIDTH, 363, m_pBackTexture);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// The view moves only when quests are on and a first quest location is found. Its height is not
// passed; 0 goes in its place.
void ZCMapCoverWnd::OnQuestLocBtnClick() {
    guard(ZCMapCoverWnd::OnQuestLocBtnClick);
    INT X, Y, Z;
    if (m_pMinimap && m_pMinimap->IsQuestOn() && m_pMinimap->GetFirstQuestLocation(X, Y, Z))
        m_pMinimap->AdjustMapView(X, Y, 0, 1, 0);
    unguard;
}

// Without a console window the coordinates stay 0, so the view goes to the origin.
void ZCMapCoverWnd::OnMyLocBtnClick() {
    guard(ZCMapCoverWnd::OnMyLocBtnClick);
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    if (GConsoleWnd) GConsoleWnd->GetPlayerPawnPosition(X, Y, Z);
    if (m_pMinimap) m_pMinimap->AdjustMapView((INT)X, (INT)Y, (INT)Z, 1, 0);
    unguard;
}

// Each press steps to the next party member and wraps around. For example, with 3 members and
// index 2, the next press gives (2+1)%3 = 0. The modulo also keeps the index in range after the
// list shrinks. Restarting the timer makes the highlight last HIGHLIGHT_MS after the latest press.
void ZCMapCoverWnd::OnPartyLocBtnClick() {
    guard(ZCMapCoverWnd::OnPartyLocBtnClick);
    TArray<PartyInfo> Locations;
    ZCMinimapWnd::ReadPartyLocations(Locations);
    const INT N = Locations.Num();
    if (N == 0) return;
    // Round the members in table order; the first press after creation takes entry 0.
    m_PartyIndex = (m_PartyIndex + 1) % N;
    m_HighlightedEntry = m_PartyIndex;
    const PartyInfo& Loc = Locations(m_PartyIndex);
    if (m_pMinimap) m_pMinimap->AdjustMapView(ZFloatToInt(Loc.X), ZFloatToInt(Loc.Y), ZFloatToInt(Loc.Z), 1, 0);
    if (m_HighlightTimer) ZKillTimer(HIGHLIGHT_TIMER_ID);
    m_HighlightTimer = ZSetTimer(HIGHLIGHT_TIMER_ID, HIGHLIGHT_MS);
    unguard;
}

// ==== ZTownMapWnd ==============================================================================

ZTownMapWnd::~ZTownMapWnd() { ConditionalDestroy(); }

// The town map's frame strip is 21 pixels high.
INT ZTownMapWnd::OnCreate() {
    guard(ZTownMapWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, BACK_W, 21);
    m_pFrameCtrl = AdoptChild(Frame, MapButtonStyle);
    m_pBackTexture = LoadTexture(TEXT("Q5UI.MinimapWnd.MinimapBack"), 0);
    m_pMarkerTexture = LoadTexture(TEXT("town_map.icon_i00"), 0);
    return 1;
    unguard;
}

// The cursor is unlocked here only when a drag is still under way.
INT ZTownMapWnd::OnDestroy() {
    guard(ZTownMapWnd::OnDestroy);
    if (m_bDragging) UnlockCursor();
    m_bDragging = 0;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZTownMapWnd::KillFocus() {
    guard(ZTownMapWnd::KillFocus);
    UnlockCursor();
    ZCWnd::KillFocus();
    unguard;
}

// Keeps the view inside the map. For example, a 512-wide map with a 256-wide view gives MaxX =
// 256, so a scroll of 300 becomes 256 and -10 becomes 0.
void ZTownMapWnd::ClampScroll() {
    const INT MaxX = m_MapWidth - m_ViewWidth, MaxY = m_MapHeight - m_ViewHeight;
    m_ScrollX = m_ScrollX < 0 ? 0 : (m_ScrollX > MaxX ? MaxX : m_ScrollX);
    m_ScrollY = m_ScrollY < 0 ? 0 : (m_ScrollY > MaxY ? MaxY : m_ScrollY);
}

// A null name changes nothing. A marker coordinate outside 0..map size becomes 0. The scroll
// centres the marker and is then clamped; for example, marker 400 with view 256 gives 272, clamped
// to 256 on a 512 map.
void ZTownMapWnd::SetTownMap(const TCHAR* TextureName, INT X, INT Y) {
    guard(ZTownMapWnd::SetTownMap);
    if (!TextureName) return;
    m_pMapTexture = LoadTexture(TextureName, 1);
    m_MarkerX = (0 <= X && X <= m_MapWidth) ? X : 0;
    m_MarkerY = (0 <= Y && Y <= m_MapHeight) ? Y : 0;
    m_ScrollX = m_MarkerX - m_ViewWidth / 2;
    m_ScrollY = m_MarkerY - m_ViewHeight / 2;
    ClampScroll();
    unguard;
}

// The clip stops 3 pixels short of the bottom. The map is drawn as a view-sized piece cut from the
// texture at the scroll offset. For example, marker 400 with scroll 256 is drawn at 144 + VIEW_X.
INT ZTownMapWnd::OnPaint(ZCGDevice* Device) {
    guard(ZTownMapWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height - 3.f);
    if (m_pMapTexture)
        Device->DrawTexture(VIEW_X, VIEW_Y, m_ViewWidth, m_ViewHeight, m_ScrollX, m_ScrollY, m_ViewWidth, m_ViewHeight,
                            m_pMapTexture, 255);
    MapDrawWhole(Device, m_MarkerX - m_ScrollX + VIEW_X, m_MarkerY - m_ScrollY + VIEW_Y, MARKER_SIZE, MARKER_SIZE,
              m_pMarkerTexture);
    // The frame lies over the map's edges.
    MapDrawWhole(Device, 0, VIEW_Y, BACK_W, BACK_H, m_pBackTexture);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Turns a packed screen point into view coordinates by taking away the window origin and the view
// offset. The result is then raised to at least VIEW_X and VIEW_Y.
void ZTownMapWnd::ViewPoint(LPARAM LParam, INT& B, INT& C) const {
    B = UnpackPointX(LParam) - m_Rect.X - VIEW_X;
    C = UnpackPointY(LParam) - m_Rect.Y - VIEW_Y;
    if (B < VIEW_X) B = VIEW_X;
    if (C < VIEW_Y) C = VIEW_Y;
}

// B and C must be strictly past the view offset and no farther than the window's width and height.
UBOOL ZTownMapWnd::InDragArea(INT B, INT C) const {
    return VIEW_X < B && B <= (INT)m_Rect.Width && VIEW_Y < C && C <= (INT)m_Rect.Height;
}

// A press inside the area records the start point, shows the drag cursor and locks the cursor. The
// press is reported as handled wherever it lands.
INT ZTownMapWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZTownMapWnd::OnLButtonDown);
    INT B, C;
    ViewPoint(LParam, B, C);
    if (InDragArea(B, C)) {
        m_LastX = B;
        m_LastY = C;
        m_bDragging = 1;
        SetQ5Cursor(MapCursorDrag, nullptr, nullptr);
        LockCursor();
    }
    return 1;
    unguard;
}

// The scroll moves against the pointer so the map follows it; for example, a move 10 pixels right
// lowers ScrollX by 10. The drag needs focus and a point inside the area, and each step is
// clamped.
INT ZTownMapWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZTownMapWnd::OnMouseMove);
    INT B, C;
    ViewPoint(LParam, B, C);
    if (HasFocus() && m_bDragging && InDragArea(B, C)) {
        m_ScrollX += m_LastX - B;
        m_ScrollY += m_LastY - C;
        m_LastX = B;
        m_LastY = C;
        ClampScroll();
    }
    return ZCWnd::OnMouseMove(WParam, LParam);
    unguard;
}

// Every release unlocks the cursor and ends any drag, whether or not one was under way.
INT ZTownMapWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZTownMapWnd::OnLButtonUp);
    UnlockCursor();
    m_bDragging = 0;
    return ZCWnd::OnLButtonUp(WParam, LParam);
    unguard;
}

// ==== ZCObserverWnd ============================================================================

ZCObserverWnd::~ZCObserverWnd() { ConditionalDestroy(); }

// The frame is a 12-pixel-wide strip down the full height of the left side, with the end button
// beside it.
INT ZCObserverWnd::OnCreate() {
    guard(ZCObserverWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 1, 1);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, 12, (INT)m_Rect.Height);
    m_pFrameCtrl = AdoptChild(Frame, MapButtonStyle);
    m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.etc.broadcast_back"), 0);
    m_pEndBtn = MapMakeTitledButton(this, TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"),
                                 END_BUTTON_ID, 19, 5, 76, 23, SYSSTR_End);
    return 1;
    unguard;
}

// The end button's pointer is cleared before the base destroys the children.
INT ZCObserverWnd::OnDestroy() {
    guard(ZCObserverWnd::OnDestroy);
    m_pEndBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// A press of the end button sends the console a request to end observing, with a 10-entry
// parameter stack. Without a console window the message is left unhandled.
INT ZCObserverWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCObserverWnd::WindowProc);
    if (INT Result = ZCWnd::WindowProc(Msg, WParam, LParam)) return Result;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == END_BUTTON_ID && GConsoleWnd) {
        Q5ParamStack Stack(10);
        GConsoleWnd->RequestObserverEnd(&Stack);
        return 1;
    }
    return 0;
    unguard;
}

// The background is drawn at BACK_X across the top, clipped to the window.
INT ZCObserverWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCObserverWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    MapDrawWhole(Device, BACK_X, 0, BACK_W, BACK_H, m_pBackTexture);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
