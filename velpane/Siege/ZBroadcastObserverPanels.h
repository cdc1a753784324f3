// The spectator view's team and player panels (ZBroadcastObserverWnd.h holds the data; the
// panels only ask it).
//
//   ZCBroadcastObserverPartyListWnd  "CBroadcastObserverPartyListWnd"  a team's member list at
//                                    one screen edge: nine rows 70 high, shown for the members
//                                    that exist, the panel as high as the rows shown
//   ZCBroadcastObserverPartyWnd      "CBroadcastObserverPartyWnd"  one row: number (a cross
//                                    when dead), class or name, CP, HP and MP bars; the team's
//                                    followed member at full strength with a highlight. Team
//                                    index 1 is mirrored: number at the right, bars emptying
//                                    towards the screen edge. A click follows the member; the
//                                    mouse reaches the list as well, so rows drag the list
//   ZCBroadcastObserverPlayerWnd     "CBroadcastObserverPlayerWnd"  the followed member of a
//                                    team, 520 x 224: level and class, name, large CP, HP and
//                                    MP bars, and its buffs
//   ZCBroadcastObserverBuffWnd       "CBroadcastObserverBuffWnd"  the buff strip of a player
//                                    panel: the buff strip with 40-pixel icons, ten a row,
//                                    without countdown digits and without a title bar
//
// A bar whose maximum is 0 or less draws empty (ZGaugeFill).
//
// Slots: the team panel overrides 3, 37, 38, 72 ShowWindow; the row 3, 37, 38, 89, 94, 95, 96;
// the player panel 3, 37, 38, 89; the buff strip 3, 37, 89 and SetAbnormalStatusWndSize
// (which keeps the strip's size).
#pragma once

#include "ZAbnormalStatusWnd.h"
#include "ZEventMatch.h"
#include "ZWnd.h"

class ZCBroadcastObserverWnd;
class ZCBroadcastObserverPartyListWnd;
class ZCBroadcastObserverPlayerWnd;
class UTexture;

// Three pieces drawn across a width: left and right at their size, the middle stretched.
struct FObserverPieces {
    UTexture* Left = nullptr;
    UTexture* Middle = nullptr;
    UTexture* Right = nullptr;
    // Loads "<Format with 1, 2, 3>".
    void Load(const TCHAR* Format);
    // Pieces PieceW wide and H high from the texture region (0, 0, PieceW, H) over Width.
    void Draw(ZCGDevice* Device, INT Width, INT PieceW, INT H, BYTE Alpha) const;
};

// The three bars of a member (CP, HP and MP), their fills and backgrounds.
enum EObserverBar { OBSBAR_CP, OBSBAR_HP, OBSBAR_MP, OBSBAR_Count };
struct FObserverBars {
    UTexture* Fill[OBSBAR_Count] = {};
    UTexture* Back[OBSBAR_Count] = {};
    // "<Prefix>_cp" ... and "<Prefix>back_cp" ...
    void Load(const TCHAR* Prefix);
    // The member's current and maximum value of a bar.
    static INT Value(const ZEventMatchMember& Member, INT Bar);
    static INT Max(const ZEventMatchMember& Member, INT Bar);
};

class ZCBroadcastObserverPartyWnd : public ZCWnd {
    DECLARE_CLASS(ZCBroadcastObserverPartyWnd, ZCWnd, 0, Velpane)
public:
    enum { ROW_W = 280, ROW_H = 70, BAR_W = 220, TEXT_FONT = 7 };
    enum { TEXT_MARGIN = 61 };  // the text keeps this much of the row free
    // The row index is clamped to 0-8.
    ZCBroadcastObserverPartyWnd() : ZCBroadcastObserverPartyWnd(0, nullptr) {}
    ZCBroadcastObserverPartyWnd(INT RowIndex, ZCBroadcastObserverPartyListWnd* TeamPanel);
    ~ZCBroadcastObserverPartyWnd() override;

    INT OnCreate() override;                                   // 37
    INT OnDestroy() override;                                  // 38
    INT OnPaint(ZCGDevice* Device) override;                   // 89
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;    // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;    // 96

    const ZEventMatchMember* GetUser() const;
    UBOOL IsSelected() const;
    INT GetRowIndex() const { return m_RowIndex; }
    // The text a row shows, cut from the end until it measures at most MaxWidth in the
    // row's font; FitTextInto writes it into a buffer (a text longer than the buffer is cut
    // to it first).
    enum { FIT_BUFFER = 128 };
    static FString FitText(const FString& Text, INT MaxWidth);
    static void FitTextInto(const TCHAR* Text, INT MaxWidth, TCHAR (&Out)[FIT_BUFFER]);

private:
    INT TeamIndex() const;
    INT m_RowIndex = 0;
    ZCBroadcastObserverPartyListWnd* m_pTeamPanel = nullptr;  // the parent
    FObserverPieces m_Normal, m_Dead, m_Selected;
    FObserverBars m_Bars;
    UTexture* m_pNumberTexture = nullptr;
    UTexture* m_pDeadMarker = nullptr;
};

class ZCBroadcastObserverPartyListWnd : public ZCWnd {
    DECLARE_CLASS(ZCBroadcastObserverPartyListWnd, ZCWnd, 0, Velpane)
public:
    ZCBroadcastObserverPartyListWnd() : ZCBroadcastObserverPartyListWnd(0, nullptr) {}
    ZCBroadcastObserverPartyListWnd(INT TeamIndex, ZCBroadcastObserverWnd* Controller);
    ~ZCBroadcastObserverPartyListWnd() override;

    INT OnCreate() override;    // 37
    INT OnDestroy() override;   // 38
    void ShowWindow() override;  // 72: then RefreshShowStatus

    // The rows of existing members shown, the others hidden; 280 wide and 70 for each row
    // shown. Rows keep their places.
    void RefreshShowStatus();
    const ZEventMatchMember* GetUser(INT RowIndex) const;
    INT GetTeamIndex() const { return m_TeamIndex; }
    void SetSelectedUser(INT RowIndex);
    UBOOL IsSelected(INT RowIndex) const;
    UBOOL IsShowClassOrName() const;
    ZCBroadcastObserverPartyWnd* GetRow(INT RowIndex) const {
        return RowIndex >= 0 && RowIndex < EVENTMATCH_MEMBERS ? m_pRows[RowIndex] : nullptr;
    }

private:
    ZCBroadcastObserverPartyWnd* m_pRows[EVENTMATCH_MEMBERS] = {};
    INT m_TeamIndex = 0;
    ZCBroadcastObserverWnd* m_pController = nullptr;  // the parent
};

class ZCBroadcastObserverBuffWnd : public ZCAbnormalStatusWnd {
    DECLARE_CLASS(ZCBroadcastObserverBuffWnd, ZCWnd, 0, Velpane)
public:
    enum { ICON = 40, PER_ROW = 10, ROWS_DRAWN = 3, TIP_CELL_W = 26, TIP_CELL_H = 25 };
    ZCBroadcastObserverBuffWnd() : ZCBroadcastObserverBuffWnd(nullptr) {}
    explicit ZCBroadcastObserverBuffWnd(ZCBroadcastObserverPlayerWnd* PlayerWnd);
    ~ZCBroadcastObserverBuffWnd() override;

    // The strip's timers and textures without the window base's or the strip's own
    // creation: no title bar.
    INT OnCreate() override;                                  // 37
    // The buff icons only: the strip has no list of debuffs and no special entry.
    INT OnPaint(ZCGDevice* Device) override;                  // 89
    // The strip keeps the size its player panel gave it.
    void SetAbnormalStatusWndSize() override {}

    // The followed member's buffs, each at level 1 with its remaining seconds.
    void Refresh();
    // Where entry i is drawn (strip-relative): ten a row, 40 pixels apart.
    static ZCPoint IconPlace(INT Index);
    // Where entry i's tooltip goes (strip-relative): the inherited strip's cells, 26 pixels
    // apart in a row of ten and 25 between rows, one pixel in.
    static ZCPoint TooltipPlace(INT Index);

private:
    ZCBroadcastObserverPlayerWnd* m_pPlayerWnd = nullptr;  // the parent
    UTexture* m_pHiddenTimeOverlay = nullptr;
};

class ZCBroadcastObserverPlayerWnd : public ZCWnd {
    DECLARE_CLASS(ZCBroadcastObserverPlayerWnd, ZCWnd, 0, Velpane)
public:
    enum { PANEL_W = 520, PANEL_H = 224, BAR_X = 10, BAR_W = 500, BAR_H = 12 };
    enum { BUFF_W = 400, BUFF_H = 80, BUFF_INSET = 10 };
    ZCBroadcastObserverPlayerWnd() : ZCBroadcastObserverPlayerWnd(nullptr, 0) {}
    ZCBroadcastObserverPlayerWnd(ZCBroadcastObserverWnd* Controller, INT TeamIndex);
    ~ZCBroadcastObserverPlayerWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    INT GetUserIndex() const { return m_UserIndex; }
    // Ignored outside 0-8; otherwise the member followed, and its buffs shown.
    void SetUserIndex(INT Index);
    void RefreshBuffWnd();
    const ZEventMatchMember* GetUser() const;
    INT GetTeamIndex() const { return m_TeamIndex; }
    ZCBroadcastObserverBuffWnd* GetBuffWnd() const { return m_pBuffWnd; }

private:
    FObserverPieces m_Normal, m_Dead;
    FObserverBars m_Bars;
    ZCBroadcastObserverBuffWnd* m_pBuffWnd = nullptr;
    INT m_UserIndex = -1;
    INT m_TeamIndex = 0;
    ZCBroadcastObserverWnd* m_pController = nullptr;  // the parent
};
