// The hero list and the hero page frame.
//
//   ZCHeroTowerWnd         "CHeroTowerWnd"         the current heroes, one row each (name,
//                                                  class, clan with crests, alliance, a
//                                                  count); a hero writes his words here, and
//                                                  any player asks for the diary page of the
//                                                  selected hero's class
//   ZCHeroTowerContentWnd  "CHeroTowerContentWnd"  a fixed frame with two page buttons that
//                                                  do nothing (the diary itself comes as a
//                                                  page from the server)
//
// The console's hero-list event fills and shows the list (ZConsoleHeroList); each event
// rebuilds it whole, and shows the words box and its button only to a hero.
//
// Slots: ZCHeroTowerWnd replaces 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint;
// ZCHeroTowerContentWnd the same.
#pragma once

#include "ZConsoleSiegeViews.h"
#include "ZWnd.h"

class ZCButton;
class ZCEditBox;
class ZCListCtrl;
class UTexture;

// Control ids.
enum {
    HERO_ID_FRAME = (INT)0xDFDDCEA0,
    HERO_ID_LIST = (INT)0xDFDDCEB0,
    HERO_ID_EDIT = (INT)0xDFDDCEC0,
    HERO_ID_WORDS = (INT)0xDFDDCED0,
    HERO_ID_CONTENT = (INT)0xDFDDCEE0,
    HERO_ID_CONTENT_FRAME = (INT)0xCFDDCEA0,
    HERO_ID_CONTENT_PREV = (INT)0xCFDDCEB0,
    HERO_ID_CONTENT_NEXT = (INT)0xCFDDCEB1,
};

enum {
    HERO_MAX_ROWS = 1000,
    HERO_ROW_CELLS = 7,     // of which the first five are columns
    HERO_WORDS_CHARS = 64,
};

// One hero as the hero-list event delivers it.
struct ZHeroInfo {
    FString Name;
    INT ClassID = 0;
    FString ClanName;
    INT ClanCrestID = 0;
    FString AllianceName;
    INT AllianceCrestID = 0;
    INT Count = 0;
};

class ZCHeroTowerWnd : public ZCWnd, public ZConsoleHeroList {
    DECLARE_CLASS(ZCHeroTowerWnd, ZCWnd, 0, Velpane)
public:
    ZCHeroTowerWnd() = default;
    ~ZCHeroTowerWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- ZConsoleHeroList ----
    // Rebuilds the list (rows past its limit are refused), shows the window and shows the
    // words box and button to a hero only. A list shorter than its count ends where the
    // stack ends.
    void OnHeroList(Q5ParamStack* Stack) override;

    // The words typed, banned words replaced, go to the server; the box empties.
    void OnHeroWordsBtnClick();
    // The selected row's class: its diary's first page. Nothing without a selection.
    void OnShowContentBtnClick();
    // A double click on a row does what the show-content button does.
    void OnListCtrl(INT Value);

    ZCListCtrl* GetList() const { return m_pList; }
    ZCEditBox* GetEditBox() const { return m_pEditBox; }
    ZCButton* GetWordsButton() const { return m_pWordsBtn; }
    ZCButton* GetContentButton() const { return m_pContentBtn; }

    UTexture* m_pBackTexture = nullptr;
    ZCListCtrl* m_pList = nullptr;
    ZCEditBox* m_pEditBox = nullptr;
    ZCButton* m_pWordsBtn = nullptr;
    ZCButton* m_pContentBtn = nullptr;
};

class ZCHeroTowerContentWnd : public ZCWnd {
    DECLARE_CLASS(ZCHeroTowerContentWnd, ZCWnd, 0, Velpane)
public:
    ZCHeroTowerContentWnd() = default;
    ~ZCHeroTowerContentWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // The page buttons have no pages to turn.
    void OnPrevBtnClick() {}
    void OnNextBtnClick() {}

    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pPrevBtn = nullptr;
    ZCButton* m_pNextBtn = nullptr;
};
