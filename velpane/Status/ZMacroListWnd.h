// The macro list window: the character's macros (at most 24) as icons in a grid. A click on a
// macro runs it; dragging it onto a hot-bar slot registers it there, onto the edit target opens
// it in the macro editor (ZMacroEditWnd.h), onto the trash target asks whether to delete it.
// The add button opens the editor for a new macro, the help button the macro help page.
//
//   ZCMacroListWnd   "CMacroListWnd": the frame (row CWND_MacroList); owns the macros
//                    (FMacroInfo) and the copies of the server's records the editor reads
//   ZCMacroArrayWnd  "CMacroArrayWnd": the grid, showing its parent's macros
//
// The console window fills the list (ZConsoleMacroListWindow) and asks it for its macros; the
// window runs them every frame and passes the game events' waits to the first running one.
//
// A press on a macro selects it; the release decides:
//   on the same macro        the macro runs
//   on the trash target      dialog 68 (message 828 with the name); its OK asks the server
//                            to delete the macro, which goes when the server's list comes
//   on the edit target       the editor opens with the macro's lines written back as text
//   on a hot-bar slot        the slot is registered with the macro (4, slot, id, 1)
//   anywhere else            nothing
#pragma once

#include "MacroRecords.h"
#include "ZConsole.h"
#include "ZItemWnd.h"
#include "ZMacroInfo.h"
#include "ZTooltip.h"
#include "ZWnd.h"

class ZCButton;
class ZCMacroListWnd;
class UTexture;

class ZCMacroArrayWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCMacroArrayWnd, ZCItemWnd, 0, Velpane)
public:
    enum {
        COLUMNS = 6, ROWS = 8, MAX_ITEMS = 80, CELL = 32,
        CELL_STEP_X = 37, CELL_STEP_Y = 35, CELL_INSET = 4,
        HIT_CELLS = 42,       // the cells a point is looked up in
        FRAME_SIZE = 34,
        DELETE_DIALOG = 68,
        MSG_DeleteQuestion = 828,
    };
    static constexpr DWORD AcronymColor = 0xFFDCDCDC;
    static constexpr DWORD CoolTimeTint = 0xFF008080;

    ZCMacroArrayWnd();
    ~ZCMacroArrayWnd() override;

    // The scroll window's handling; the delete dialog's answer deletes the macro it named.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    // Every macro's selection cleared.
    void ClearSelect() override;                                      // 122
    // The delete dialog's answer: asks the server to delete the macro the dialog named, while
    // the list still holds it (another macro may have been pressed, or the list come again,
    // while the dialog was open); the editor showing it hides. 1, or 0 without the list.
    virtual INT DeleteSelectedMacro();

    // The cell (0-41) under a screen point, -1 when none.
    INT GetItemAtPoint(INT X, INT Y) const;
    INT GetPressedIndex() const { return m_nSelectedIndex; }

private:
    ZCMacroListWnd* ListWnd() const;
    FMacroInfo* MacroAt(INT Index) const;
    // The editor opened on the pressed macro, its lines written back as text.
    void OpenInEditor(INT Index);

    UTexture* m_pSelectFrame = nullptr;
    UTexture* m_pIconFrame = nullptr;
    INT m_DeleteMacroID = 0;  // the macro the open delete dialog names
};

class ZCMacroListWnd : public ZCWnd, public ZConsoleMacroListWindow {
    DECLARE_CLASS(ZCMacroListWnd, ZCWnd, 0, Velpane)
public:
    enum {
        MAX_MACROS = 24,
        FRAME_ID = 2,
        ADD_ID = 4111,
        HELP_ID = 4108,
        TITLE = 655,
        EDIT_TIP = 656,
        TRASH_TIP = 892,
        ADD_TITLE = 654,
        HELP_TITLE = 145,
        MINIMIZED_TITLE = 1190,
        MSG_ListFull = 797,
        TARGET_SIZE = 34,
        EDIT_X = 169, TRASH_X = 208, TARGET_Y = 347,
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;
    static constexpr DWORD MessageColor = 0xFFB09B79;

    ZCMacroListWnd();
    ~ZCMacroListWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    // The macros go.
    INT OnDestroy() override;                                         // 38
    // Back where its icon was when it was minimised.
    void ShowWindow() override;                                       // 72
    void MinimizeWindow() override;                                   // 79
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override { return 1; }  // 96
    // The editor for a new macro (message 797 at 24 macros).
    virtual INT OnNewMacro();
    // The macro help page.
    virtual INT OnHelp();

    // The icon of the record at an index: "Q5UI.MacroWnd.Macro_Icon1" .. 7 by its icon
    // number; another number leaves it unset.
    void LoadMacroIcon(INT Index);

    // ---- ZConsoleMacroListWindow ----
    // Every record destroyed and the stored macros emptied.
    void ClearMacros() override;
    // The record is stored at the list's end and a macro record made from it (none for a
    // 25th).
    FMacroInfo* MakeMacroRecord(const ZMacroData& Macro) override;
    // Appends a record (the list owns it): its tooltip and icon. Null is ignored.
    void AddMacroRecord(FMacroInfo* Macro) override;
    void StopAllMacroExecution() override;
    INT GetMacroCount() override { return m_Macros.Num(); }
    FMacroInfo* GetMacro(INT Index) override { return m_Macros.IsValidIndex(Index) ? m_Macros(Index) : nullptr; }
    const TCHAR* GetMacroName(INT MacroID) override;
    INT GetMacroIconNum(INT MacroID) override;
    UBOOL IsAnyMacroRunning() override;
    FMacroInfo* ExecuteMacro(INT MacroID) override;
    void TickMacros(FLOAT Seconds) override;
    void SetSkillLineDelay(INT SkillID, INT Milliseconds) override;
    void EndTargetLineDelay() override;
    void SetOneSecondLineDelay() override;
    void StartMacroCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) override;

    // ---- What the grid and the editor use ----
    FMacroInfo* GetFirstRunningMacro();
    FMacroInfo* FindMacro(INT MacroID);
    // The stored macro (the server's record) at an index 0-23, null outside.
    ZMacroData* GetStoredMacro(INT Index) { return Index >= 0 && Index < MAX_MACROS ? &m_Stored[Index] : nullptr; }
    // The editor's macro is kept by its id, not by its place: the server's list may come again
    // while the editor is open, in another order or without the macro. GetEditIndex answers
    // the edited macro's index now, the list's end for a new macro, and MAX_MACROS (nothing to
    // save) once the edited macro has left the list. SetEditIndex takes a macro's index, or
    // the list's end (or any index past it) for a new macro.
    INT GetEditIndex() const;
    void SetEditIndex(INT Index);
    ZCMacroArrayWnd* GetGrid() const { return m_pGrid; }
    // The targets in window coordinates, bounds included.
    static UBOOL InEditTarget(INT X, INT Y) { return InTarget(X, Y, EDIT_X); }
    static UBOOL InTrashTarget(INT X, INT Y) { return InTarget(X, Y, TRASH_X); }
    void SetDragOver(UBOOL bEdit, UBOOL bTrash) {
        m_bEditDragOver = bEdit;
        m_bTrashDragOver = bTrash;
    }
    UBOOL IsEditDragOver() const { return m_bEditDragOver; }
    UBOOL IsTrashDragOver() const { return m_bTrashDragOver; }
    // "(0n/24)" below ten macros, "(n/24)" from ten on.
    static FString MakeCountText(INT Count);

private:
    static UBOOL InTarget(INT X, INT Y, INT Left) {
        return X >= Left && X <= Left + TARGET_SIZE && Y >= TARGET_Y && Y <= TARGET_Y + TARGET_SIZE;
    }

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pEditTexture = nullptr;
    UTexture* m_pEditDragTexture = nullptr;
    UTexture* m_pTrashTexture = nullptr;
    UTexture* m_pTrashDragTexture = nullptr;
    UBOOL m_bEditDragOver = 0;
    UBOOL m_bTrashDragOver = 0;
    UBOOL m_bEditHover = 0;
    UBOOL m_bTrashHover = 0;
    TArray<FMacroInfo*> m_Macros;  // owned, in the order received
    ZCMacroArrayWnd* m_pGrid = nullptr;
    ZMacroData m_Stored[MAX_MACROS];
    UBOOL m_bEditingNew = 1;
    INT m_EditMacroID = 0;  // the edited macro, while not a new one
    TooltipInfo m_EditTooltip;
    TooltipInfo m_TrashTooltip;
    ZCButton* m_pAddBtn = nullptr;
    ZCButton* m_pHelpBtn = nullptr;
};
