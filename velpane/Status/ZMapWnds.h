// Three small framed windows around the map.
//
//   ZCMapCoverWnd  "CMapCoverWnd"  a movable frame holding a minimap (all its flags set) and
//                                  three buttons: to the quest target, to the player, and
//                                  round the party members (each member's name shows on its
//                                  mark for two seconds). The module makes none: a script or
//                                  definition that names the class does.
//   ZTownMapWnd    "TownMapWnd"    one 512 x 512 town picture in a 328 x 328 view that can be
//                                  dragged, with a marker; the console fills and shows it
//                                  (row CWND_TownMap)
//   ZCObserverWnd  "CObserverWnd"  the bar shown while the player observes, whose button ends
//                                  observing (row CWND_Observer)
//
// Slots: ZCMapCoverWnd overrides 3, 25, 30 KillFocus, 36 OnTimer, 37, 38, 72 ShowWindow,
// 79 MinimizeWindow, 85 Clear, 89. ZTownMapWnd overrides 3, 30, 37, 38, 89, 94, 95, 96.
// ZCObserverWnd overrides 3, 25, 37, 38, 89.
#pragma once

#include "ZConsoleMapViews.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCMinimapWnd;

class ZCMapCoverWnd : public ZCWnd {
    DECLARE_CLASS(ZCMapCoverWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 0xB000F0,
        QUEST_BUTTON_ID = 0xB000F5,
        MYLOC_BUTTON_ID = 0xB00F00,
        PARTY_BUTTON_ID = 0xB00F01,
        HIGHLIGHT_TIMER_ID = 0xB01000,
    };
    enum {
        HIGHLIGHT_MS = 2000,
        WIDTH = 334,
        MAP_X = 3, MAP_Y = 21, MAP_SIZE = 328,
        BUTTON_W = 76, BUTTON_H = 23, BUTTON_Y = 355,
        SYSSTR_Quest = 886, SYSSTR_MyLoc = 887, SYSSTR_Party = 1223,
        SYSSTR_IconName = 925,
    };

    ZCMapCoverWnd() = default;
    ~ZCMapCoverWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // The window's cursor lock goes first.
    void KillFocus() override;                                        // 30
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown where its icon was; the map centres on the player and forgets its world view.
    void ShowWindow() override;                                       // 72
    // To its icon, without the minimise sound.
    void MinimizeWindow() override;                                   // 79
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // The three buttons.
    void OnQuestLocBtnClick();
    void OnMyLocBtnClick();
    void OnPartyLocBtnClick();

    ZCMinimapWnd* GetMinimap() const { return m_pMinimap; }
    INT GetPartyIndex() const { return m_PartyIndex; }
    // The party-location entry whose name shows on the map, -1 when none.
    INT GetHighlightedEntry() const { return m_HighlightedEntry; }
    UBOOL IsHighlightTimerRunning() const { return m_HighlightTimer != 0; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCMinimapWnd* m_pMinimap = nullptr;
    ZCButton* m_pQuestBtn = nullptr;
    ZCButton* m_pMyLocBtn = nullptr;
    ZCButton* m_pPartyBtn = nullptr;
    INT m_PartyIndex = -1;
    INT m_HighlightedEntry = -1;
    INT m_HighlightTimer = 0;  // the handle ZSetTimer gave; 0 while none runs
};

class ZTownMapWnd : public ZCWnd, public ZConsoleTownMapView {
    DECLARE_CLASS(ZTownMapWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { FRAME_ID = 0xB000F0 };
    enum {
        MAP_SIZE = 512,
        VIEW_SIZE = 328,
        VIEW_X = 3, VIEW_Y = 21,
        MARKER_SIZE = 32,
        BACK_W = 334, BACK_H = 333,
    };

    ZTownMapWnd() = default;
    ~ZTownMapWnd() override;

    void KillFocus() override;                                   // 30
    INT OnCreate() override;                                     // 37
    INT OnDestroy() override;                                    // 38
    INT OnPaint(ZCGDevice* Device) override;                     // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;      // 94
    // Starts a drag inside the map view (the framework's press handling is not run).
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;    // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;      // 96

    // ---- ZConsoleTownMapView ----
    // A marker outside the map sits at 0 on that axis; the view centres on it.
    void SetTownMap(const TCHAR* TextureName, INT X, INT Y) override;

    UTexture* GetMapTexture() const { return m_pMapTexture; }
    INT GetMarkerX() const { return m_MarkerX; }
    INT GetMarkerY() const { return m_MarkerY; }
    INT GetScrollX() const { return m_ScrollX; }
    INT GetScrollY() const { return m_ScrollY; }
    INT IsDragging() const { return m_bDragging; }

private:
    // The press point inside the view: window-relative, moved by the view's corner.
    void ViewPoint(LPARAM LParam, INT& B, INT& C) const;
    UBOOL InDragArea(INT B, INT C) const;
    void ClampScroll();

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pMapTexture = nullptr;
    UTexture* m_pMarkerTexture = nullptr;
    INT m_MarkerX = 0, m_MarkerY = 0;
    INT m_MapWidth = MAP_SIZE, m_MapHeight = MAP_SIZE;
    INT m_ViewWidth = VIEW_SIZE, m_ViewHeight = VIEW_SIZE;
    INT m_LastX = 0, m_LastY = 0;
    INT m_ScrollX = 0, m_ScrollY = 0;
    INT m_bDragging = 0;
};

class ZCObserverWnd : public ZCWnd {
    DECLARE_CLASS(ZCObserverWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { FRAME_ID = 0xB000F0, END_BUTTON_ID = 4114 };
    enum { SYSSTR_End = 611, BACK_X = 12, BACK_W = 102, BACK_H = 32 };

    ZCObserverWnd() = default;
    ~ZCObserverWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    ZCButton* GetEndButton() const { return m_pEndBtn; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pEndBtn = nullptr;
};
