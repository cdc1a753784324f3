// The replay list and the replay logo.
//   ZCReplayListCtrl  the list of replays: a list control whose header click sorts nothing,
//                     so the row numbers stay those of the folder listing.
//   ZCReplayListWnd   lists the replay files ("<name>.Q5R" in the replay folder), plays one
//                     through the engine's replay manager, deletes one, or leaves (back to the
//                     log-on screen, or out of a stand-alone replay run).
//   ZCReplayLogoWnd   the country's replay logo and the small start logo over a running replay.
//
// A row's name is the file name without its extension: everything up to the last ".", so
// "a.b.Q5R" is "a.b" and play and delete reach that very file. Play and delete refuse a
// name that would leave the replay folder (a path separator or "..").
//
// Slots: ZCReplayListCtrl 113 SortByColumn. ZCReplayListWnd 25 WindowProc, 37 OnCreate,
// 38 OnDestroy, 72 ShowWindow, 89 OnPaint, 92 OnKeyDown, then OnListDblClick,
// OnPlayBtnClick, OnDeleteBtnClick, OnExitBtnClick, OnFirstOptionClick. ZCReplayLogoWnd
// 37 OnCreate, 38 OnDestroy, 89 OnPaint.
#pragma once

#include "ZListCtrl.h"
#include "ZWnd.h"

class ZCButton;
class ZCCheckBox;
class UTexture;

class ZCReplayListCtrl : public ZCListCtrl {
    DECLARE_CLASS(ZCReplayListCtrl, ZCListCtrl, 0, Velpane)
public:
    ZCReplayListCtrl() : ZCReplayListCtrl(256, 15, 2, 19) {}
    ZCReplayListCtrl(INT MaxRows, INT ShownRows, INT ColumnCount, INT Fourth)
        : ZCListCtrl(MaxRows, ShownRows, ColumnCount, Fourth, 0, ROW_HEIGHT) {}
    enum { ROW_HEIGHT = 17 };

    void SortByColumn(INT Column) override {}  // 113
};

class ZCReplayListWnd : public ZCWnd {
    DECLARE_CLASS(ZCReplayListWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD {
        LIST_ID = 0xF030,
        PLAY_ID = 0xF031,
        DELETE_ID = 0xF032,
        EXIT_ID = 0xF033,
        FIRST_OPTION_ID = 0xF035,
        SECOND_OPTION_ID = 0xF036,
    };
    enum { MAX_ROWS = 256, SHOWN_ROWS = 15 };
    enum { COL_Number, COL_Name, COL_Count };

    ZCReplayListWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The list is read again each time the window shows.
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Enter plays, Escape leaves; the key then goes on to ZCWnd in every case.
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92

    virtual INT OnListDblClick();
    virtual INT OnPlayBtnClick();
    virtual INT OnDeleteBtnClick();
    virtual INT OnExitBtnClick();
    virtual INT OnFirstOptionClick() { return 1; }

    // Rebuilds the rows from the replay folder, in the order the file manager lists it.
    void RefreshList();

    // The replay name of a file name ("a.b.Q5R" -> "a.b"; ".Q5R" -> "").
    static FString ReplayNameOf(const FString& FileName);
    // 1 when Name's file, resolved as the file manager resolves it, lies in the replay folder
    // itself.
    static UBOOL IsPlainReplayName(const FString& Name);
    // The replay file's path ("..\REPLAY\<name>.Q5R").
    static FString ReplayPathOf(const FString& Name);

    ZCReplayListCtrl* GetList() const { return m_pList; }
    ZCCheckBox* GetOption(INT Index) const { return Index == 0 ? m_pFirstOption : Index == 1 ? m_pSecondOption : nullptr; }

private:
    // The selected row's name; 0 without a selected row or for a name that is refused.
    UBOOL SelectedName(FString& Out);

    ZCReplayListCtrl* m_pList = nullptr;
    ZCCheckBox* m_pFirstOption = nullptr;
    ZCCheckBox* m_pSecondOption = nullptr;
    ZCButton* m_pPlayBtn = nullptr;
    ZCButton* m_pDeleteBtn = nullptr;
    ZCButton* m_pExitBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
};

class ZCReplayLogoWnd : public ZCWnd {
    DECLARE_CLASS(ZCReplayLogoWnd, ZCWnd, 0, Velpane)
public:
    ZCReplayLogoWnd() = default;

    INT OnCreate() override;   // 37
    INT OnDestroy() override;  // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Where the two logos go on a screen of ScreenX x ScreenY (window coordinates, truncated).
    struct FLogoPlaces {
        INT MiniX, MiniY, MiniW, MiniH;
        INT LogoX, LogoY, LogoW, LogoH;
    };
    static FLogoPlaces PlaceLogos(INT ScreenX, INT ScreenY);
    // The larger of ScreenX / 1024 and ScreenY / 768.
    static FLOAT LogoScale(INT ScreenX, INT ScreenY);

    UTexture* m_pReplayLogoTexture = nullptr;
    UTexture* m_pMiniLogoTexture = nullptr;
};
