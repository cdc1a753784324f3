// The skill viewer of the pawn-viewer mode: every skill of the game data as icons on four
// pages, a test pawn of any of the 18 character types in place of the player's pawn, its
// animations, and a skill played on it.
//
//   ZCMSViewrWnd                 "CMSViewrWnd"                 the viewer, 240 x 400
//                                ("SKILLVIEWER"): pages M, A, P and the search results, the
//                                name and id searches, one record per character type
//   ZCMSView_CharacterSelectWnd  "CMSView_CharacterSelectWnd"  a small top-level window the
//                                viewer owns: the character-type and animation combos
//   ZCMSView_InvenItemWnd        "CMSView_InvenItemWnd"        one skill page: a right click
//                                (or double click) plays the skill under the cursor
//
// A skill's kind, which is also its page: M (0) when its flag word is not 0, else A (1) when
// its operate type is 0 or 1, else P (2).
//
// Playing a skill on the test pawn (the caster); the target is the player's target, or the
// caster itself:
//   the skill's cast flag   what is asked of the world
//   set                     the controller stops; ZActionStop; SetMagicInfo (id, 1, time,
//                           time, target, 1.0, record); the target joins the target list;
//                           InitSkillProcess, and when it starts, action 5 on the target
//   clear                   the skill's effect object plays (TriggerTransientEffect), or,
//                           without one, the pawn's own transient effect
// Nothing plays on a target that carries PAWNF_CursorIgnored (0x40).
//
// Slots replaced: ZCMSViewrWnd destructor, 25, 37, 38, 72 ShowWindow, 73 HideWindow,
// 85 Clear, 89, then OnNameSearchBtnClick, OnIDSearchBtnClick, OnIDEditBoxNotify,
// OnNameEditBoxNotify. ZCMSView_CharacterSelectWnd destructor, 25, 37, 38, 85, 89, then
// OnNameComboBox, OnAniNameComboBox. ZCMSView_InvenItemWnd destructor, 25, 94 OnMouseMove,
// 96 OnLButtonUp, 97 OnRButtonDown, 100 OnLButtonDblClick.
//
// The skill grid of the skill book is not part of this module yet: the pages are item
// grids with the skill grid's layout and icons.
#pragma once

#include "UnWorld.h"
#include "ZMagicSkillWnd.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCCheckBox;
class ZCComboBox;
class ZCEditBox;
class ZCTabControl;
class ZCMSViewrWnd;
struct FQ5MSData;
struct ZItemInfo;

// A page of skills: the player's skill grid (its drawing, hover and tooltips), whose cells play
// their skill on the test pawn.
class ZCMSView_InvenItemWnd : public ZCSkillItemWnd {
    DECLARE_CLASS(ZCMSView_InvenItemWnd, ZCSkillItemWnd, 0, Velpane)
public:
    // 6 columns, 7 rows shown, 80 skills, 32-pixel cells, gaps of 1.
    ZCMSView_InvenItemWnd();
    ~ZCMSView_InvenItemWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    // Nothing: a left click raises no item event.
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    // Plays the skill under the cursor on the test pawn. 0 (unhandled) when the target
    // carries PAWNF_CursorIgnored.
    INT OnRButtonDown(WPARAM WParam, LPARAM LParam) override;         // 97
    // Plays the skill, then loads the effect package for editing.
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100

private:
    INT CellAt(LPARAM LParam) const;
    ZCMSViewrWnd* Viewer() const;
};

class ZCMSView_CharacterSelectWnd : public ZCWnd {
    DECLARE_CLASS(ZCMSView_CharacterSelectWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { NAME_COMBO_ID = 7940, ANI_COMBO_ID = 7941, TITLE_ID = (INT)0xAFF12011 };

    ZCMSView_CharacterSelectWnd();
    ~ZCMSView_CharacterSelectWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Spawns a test pawn of the character type in place of the player's pawn (not for the
    // type already current) and lists its animations.
    virtual INT OnNameComboBox(INT Index);
    virtual INT OnAniNameComboBox(INT Index);

    INT GetCurrentIndex() const { return m_nCurrentIndex; }
    ZCComboBox* GetNameCombo() const { return m_pNameCombo; }
    ZCComboBox* GetAniCombo() const { return m_pAniCombo; }

private:
    friend class ZCMSViewrWnd;
    ZCMSViewrWnd* Viewer() const { return Cast<ZCMSViewrWnd>(m_Viewer.Get()); }
    ZCComboBox* m_pNameCombo = nullptr;
    ZCComboBox* m_pAniCombo = nullptr;
    UTexture* m_pTitleTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_nWord = 0;
    INT m_nCurrentIndex = -1;
    ZCWndRef m_Viewer;  // the viewer that owns the window
};

class ZCMSViewrWnd : public ZCWnd {
    DECLARE_CLASS(ZCMSViewrWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        WIDTH = 240,
        HEIGHT = 400,
        FRAME_ID = 242,
        NAME_EDIT_ID = 243,
        ID_EDIT_ID = 244,
        NAME_SEARCH_BTN_ID = 245,
        ID_SEARCH_BTN_ID = 246,
        TAB_ID = 247,
        PAGE_COUNT = 4,
        CHARTYPE_COUNT = 18,
    };
    // Skill kinds, which are also the pages they go to, and the search page.
    enum ESkillKind { SKILLKIND_M = 0, SKILLKIND_A = 1, SKILLKIND_P = 2, PAGE_Search = 3 };

    ZCMSViewrWnd();
    ~ZCMSViewrWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Every skill whose name holds the text (case kept), at every level, onto the search
    // page, which comes to the front. An empty name line does nothing.
    virtual INT OnNameSearchBtnClick();
    // Level 1 of the skill whose id the text is onto the search page, which comes to the
    // front (also when there is none). An empty id line does nothing.
    virtual INT OnIDSearchBtnClick();
    virtual INT OnIDEditBoxNotify(INT Value);
    virtual INT OnNameEditBoxNotify(INT Value);

    // Every level-1 skill onto the page of its kind, in table order.
    void AddAllItem();
    // The 18 character records and the labels of the character combo.
    void AddAllCharacter();
    // Page 0 to 3; another page does nothing. The page's item limit grows by one.
    void AddItem(INT Page, const ZItemInfo& Info);
    static void MakeSkillItemInfo(const FQ5MSData& Data, ZItemInfo& Out);
    static INT GetSkillKind(const FQ5MSData& Data);
    // "M", "A" or "P".
    static const TCHAR* GetSkillKindLetter(INT Kind);

    User& GetRecord(INT Index) { return m_Records[Index]; }
    ZCMSView_InvenItemWnd* GetPage(INT Page) const { return Page >= 0 && Page < PAGE_COUNT ? m_pPages[Page] : nullptr; }
    ZCMSView_CharacterSelectWnd* GetCharacterWnd() const { return m_pCharacterWnd; }
    ZCTabControl* GetTabCtrl() const { return m_pTabCtrl; }
    ZCEditBox* GetNameEdit() const { return m_pNameEdit; }
    ZCEditBox* GetIDEdit() const { return m_pIDEdit; }

private:
    ZCMSView_InvenItemWnd* m_pPages[PAGE_COUNT] = {};
    ZCMSView_CharacterSelectWnd* m_pCharacterWnd = nullptr;  // owned, a top-level window
    ZCTabControl* m_pTabCtrl = nullptr;
    UTexture* m_pSkillBackTexture = nullptr;
    UTexture* m_pHeadBackTexture = nullptr;
    ZCEditBox* m_pNameEdit = nullptr;
    ZCEditBox* m_pIDEdit = nullptr;
    ZCCheckBox* m_pChecks[3] = {};
    ZCButton* m_pNameSearchBtn = nullptr;
    ZCButton* m_pIDSearchBtn = nullptr;
    User m_Records[CHARTYPE_COUNT];
};
