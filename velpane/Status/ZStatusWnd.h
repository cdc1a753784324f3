// The status windows of the HUD and their common base.
//
//   ZCStatusWnd        "CStatusWnd"        the base of every status window (player, target,
//                                          party member, pet, summon): the bar textures, six
//                                          member values, the bar width and the widening
//   ZCPlayerStatusWnd  "CPlayerStatusWnd"  the player's own panel: level, name, CP, HP (a
//                                          gauge control), MP and experience bars
//   ZCTargetStatusWnd  "CTargetStatusWnd"  the current target: its name coloured by the
//                                          level difference, HP and MP bars, and expanded the
//                                          NPC's skills or the player's clan and alliance
//
// Both panels read the player and the target from the console window in every paint and
// keep no copy of their values. The in-game root makes the target panel (row
// CWND_TargetStatus); nothing in the module makes the player panel, whose class a creator of
// its own (an XML window or a script) can instantiate.
//
// Sibling files: ZStatusWnd.cpp (the base, the player panel), ZTargetStatusWnd.cpp.
//
// Slots: ZCStatusWnd overrides 3, 37 OnCreate, 38 OnDestroy, 89 OnPaint, 95 OnLButtonDown
// and adds Reset. ZCPlayerStatusWnd also 25 WindowProc and 103 OnResizeWnd. ZCTargetStatusWnd
// also 25, 90 OnPostPaint, 94 OnMouseMove, 103, and adds OnCloseButton, OnInfoButton.
#pragma once

#include "ZConsole.h"
#include "ZTooltip.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCNameCtrl;
class ZCResizeFrame;
class ZCStatusBarCtrl;
class ZConsoleWnd;
class User;

// The texts' colours of the status windows.
enum : DWORD {
    STATUSCOLOR_Text = 0xffdcdcdc,
    STATUSCOLOR_Label = 0xffa3a3a3,
    STATUSCOLOR_Value = 0xffb09b79,
    STATUSCOLOR_Absent = 0xff808080,
};

class ZCStatusWnd : public ZCWnd {
    DECLARE_CLASS(ZCStatusWnd, ZCWnd, 0, Velpane)
public:
    enum { MEMBER_VALUES = 6, NAME_UNITS = 256, EXTRA_WIDTH_MAX = 202 };
    // The member values of a party member, in the order of the six fields.
    enum EMemberValue { MV_CurCP, MV_MaxCP, MV_CurHP, MV_MaxHP, MV_CurMP, MV_MaxMP };

    ZCStatusWnd() = default;
    explicit ZCStatusWnd(INT BarWidth) : m_BarWidth(BarWidth) {}
    ~ZCStatusWnd() override;

    // The framework's creation, the white background, then Reset.
    INT OnCreate() override;                                   // 37
    INT OnDestroy() override;                                  // 38
    INT OnPaint(ZCGDevice* Device) override;                   // 89
    // Taken, so that a click does not start the framework's window drag.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95
    // Empties the name and zeroes the member values.
    virtual void Reset();

    // The change a widening by Change may make from Extra (0 to Max): cut so that the extra
    // width stays within 0 and Max; 0 when nothing may change.
    static INT ClampWidening(INT Extra, INT Max, INT Change);
    // The fill of a bar B wide for current of maximum: trunc(B x current / maximum), at most
    // B; 0 for a maximum or a current of 0 or less.
    static INT BarFill(INT BarWidth, INT Current, INT Maximum);

    INT GetBarWidth() const { return m_BarWidth; }
    INT GetExtraWidth() const { return m_ExtraWidth; }
    INT GetMemberValue(INT Index) const { return (Index >= 0 && Index < MEMBER_VALUES) ? m_MemberValues[Index] : 0; }
    const TCHAR* GetName() const { return m_Name; }
    INT GetObjectID() const { return m_ObjectID; }
    INT GetClassID() const { return m_ClassID; }

protected:
    // The 12-pixel bar on the left: top, middle and bottom pieces over Height.
    void DrawFrameBar(ZCGDevice* Device, INT Height);
    // Widens the window by the cut change and moves the resize grip to the new right edge;
    // the cut change (0: nothing changed).
    INT WidenBy(INT Change);
    // Copies a name into the fixed field (cut to fit; null empties it).
    void SetName(const TCHAR* Name);
    // A name control's text (kind 0) and colour, set only when it shows something else: the
    // panels paint every frame, and setting lays out the control's tooltip again.
    static void ShowName(ZCNameCtrl* Ctrl, const TCHAR* Text, INT Align, DWORD Color);
    // The console window and the player's record (null without them).
    static ZConsoleWnd* Console();

public:
    UTexture* m_pMPFill = nullptr;
    UTexture* m_pHPFill = nullptr;
    UTexture* m_pExpFill = nullptr;
    UTexture* m_pCPFill = nullptr;
    UTexture* m_pBackground = nullptr;
    UTexture* m_pFrameTop = nullptr;
    UTexture* m_pFrameMiddle = nullptr;
    UTexture* m_pFrameBottom = nullptr;
    UTexture* m_pLeftBack = nullptr;
    UTexture* m_pRightBack = nullptr;
    UTexture* m_pMPBack = nullptr;
    UTexture* m_pHPBack = nullptr;
    UTexture* m_pCPBack = nullptr;
    INT m_MemberValues[MEMBER_VALUES] = {};
    INT m_ObjectID = 0;
    INT m_ClassID = 0;
    INT m_BarWidth = 0;
    INT m_MaxExtraWidth = 0;
    INT m_ExtraWidth = 0;
    TCHAR m_Name[NAME_UNITS] = {};
    ZCResizeFrame* m_pResizeGrip = nullptr;
};

class ZCPlayerStatusWnd : public ZCStatusWnd {
    DECLARE_CLASS(ZCPlayerStatusWnd, ZCStatusWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 0xFFB000,
        GRIP_ID = 0xF20F04,
        HPBAR_ID = (INT)0xFFA103F0,
    };
    // The panel's bars start 150 wide; the panel is 172 x 84 (its back pieces are that high).
    enum { BASE_BAR_WIDTH = 150, PANEL_HEIGHT = 84 };

    ZCPlayerStatusWnd() : ZCStatusWnd(BASE_BAR_WIDTH) {}
    ~ZCPlayerStatusWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Targets the player's own character.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnResizeWnd(INT Change) override;                             // 103

    // Where a level's digits go: one digit centred on 27, longer levels a digit every 7
    // pixels from 20. X of digit Index (0 first) of a level written with Digits digits.
    static INT LevelDigitX(INT Digits, INT Index, INT DigitWidth);

    ZCStatusBarCtrl* GetHPBar() const { return m_pHPBar; }
    ZCNameCtrl* GetNameCtrl() const { return m_pNameCtrl; }

private:
    void DrawValueRow(ZCGDevice* Device, const TCHAR* Caption, INT Y, INT Current, INT Maximum, INT BarWidth);

    UTexture* m_pLevelBack = nullptr;
    UTexture* m_pResizeMark = nullptr;
    UTexture* m_pExpBack = nullptr;
    User* m_pPlayer = nullptr;  // borrowed: the record as last read
    ZCFrameCtrl* m_pFrameBar = nullptr;
    ZCStatusBarCtrl* m_pHPBar = nullptr;
    ZCNameCtrl* m_pNameCtrl = nullptr;
};

class ZCTargetStatusWnd : public ZCStatusWnd, public ZConsoleTargetStatus {
    DECLARE_CLASS(ZCTargetStatusWnd, ZCStatusWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 248,
        CLOSE_ID = 250,
        INFO_ID = 251,
        GRIP_ID = 0xF20F15,
    };
    enum {
        BASE_WIDTH = 172,
        COMPACT_HEIGHT = 46,
        EXPANDED_HEIGHT = 76,
        SKILL_ICONS_PER_ROW = 8,
        SKILL_CELL = 18,
        SKILL_ICON = 15,
        SKILL_X = 18,
        SKILL_Y = 40,
    };
    // The sound the close button plays.
    enum { SOUND_Close = 6 };
    // The value of the target-cancel request the close button sends.
    enum { CANCEL_FromPanel = 1 };

    ZCTargetStatusWnd() : ZCStatusWnd(150) {}
    ~ZCTargetStatusWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    // Targets (or, in forced-attack mode, attacks) the current target; nothing without one.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnResizeWnd(INT Change) override;                             // 103
    virtual void OnCloseButton();
    virtual void OnInfoButton();

    // ---- ZConsoleTargetStatus ----
    void SetLevelDiff(INT LevelDiff) override { m_LevelDiff = LevelDiff; }
    void ResizeBy(INT Change) override { OnResizeWnd(Change); }

    // The colour of the target's name by the level difference (seven bands).
    static DWORD GetTargetNameColor(INT LevelDiff);
    DWORD GetTargetNameColor() const { return GetTargetNameColor(m_LevelDiff); }
    INT GetLevelDiff() const { return m_LevelDiff; }
    INT IsExpanded() const { return m_bExpanded; }
    INT GetHoveredSkill() const { return m_HoveredSkill; }
    // The skill cell under a window-relative point among Count cells; -1 for none.
    static INT SkillCellAt(INT X, INT Y, INT Count);
    ZCNameCtrl* GetNameCtrl(INT Index) const { return (Index == 0 || Index == 1) ? m_pNameCtrls[Index] : nullptr; }
    ZCButton* GetCloseButton() const { return m_pCloseBtn; }
    ZCButton* GetInfoButton() const { return m_pInfoBtn; }

private:
    // The NPC's skills as the panel shows them (id, level, icon), kept for the NPC shown.
    struct FSkillIcon {
        INT SkillID = 0;
        INT Level = 0;
        UTexture* Icon = nullptr;
    };
    void CacheNpcSkills(INT NpcID);
    void DrawHPMP(ZCGDevice* Device, INT HPFill, INT MPFill, UBOOL bMP);
    void DrawExpandedPlayer(ZCGDevice* Device, const User& Target);

    INT m_LevelDiff = 0;
    INT m_HoveredSkill = 0;
    INT m_bExpanded = 0;
    UTexture* m_pCompactBack[3] = {};
    UTexture* m_pExpandedBack[3] = {};
    TooltipInfo m_TooltipInfo;
    ZCButton* m_pCloseBtn = nullptr;
    ZCButton* m_pInfoBtn = nullptr;
    ZCNameCtrl* m_pNameCtrls[2] = {};
    INT m_CachedNpcID = -1;
    TArray<FSkillIcon> m_NpcSkills;
    UBOOL m_bShowingNpcSkills = 0;  // the last paint drew the NPC's skills
    // The player target whose rank the second line shows, and that rank (-1: none shown).
    INT m_RankShownFor = 0;
    INT m_RankShown = -1;
};
