// The character lobby: ZCLobbyWnd covers the screen over the engine's lobby scene and holds
// the character list ZCPawnSelectWnd (a drop-down of names and the selected character's
// bars), the start window ZCLobbyStartWnd, the button window ZCLobbyFunctionWnd (new, delete,
// back) and a general dialog for the delete and restore questions. It draws a name tag over
// every character of the scene.
//
// A character as the lobby sees it:
//
//   | blocked | deletion countdown | selecting it                                          |
//   |---------|--------------------|-------------------------------------------------------|
//   | set     | any                | refused: no selection, start and delete disabled      |
//   | clear   | > 0 (waiting)      | the restore question; start and delete disabled       |
//   | clear   | 0                  | selected; the scene is told; start and delete enabled |
//   | clear   | < 0                | only the selected index changes                       |
//
// ZCLobbyWnd slots: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 89 OnPaint,
// 92 OnKeyDown; added: the empty handler, OnDeleteDialogResult, OnGameStartBtnClick,
// OnGameCancelBtnClick, OnNewCharacterBtnClick, OnDelCharacterBtnClick.
// ZCPawnSelectWnd slots: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint;
// added: SelectCharacter, OnSelectCharacter, OnRestoreDialogResult.
#pragma once

#include "User.h"
#include "ZConsoleLobbyTargets.h"
#include "ZWnd.h"

class ZCButton;
class ZCComboBox;
class ZCGaraDialogBox;
class ZCLobbyWnd;
class UTexture;

// Control ids of the lobby.
enum : INT {
    LOBBY_ID_Empty = 0x10001,
    LOBBY_ID_Start = 4105,
    LOBBY_ID_Back = 4106,
    LOBBY_ID_New = 4107,
    LOBBY_ID_Delete = 4108,
    LOBBY_ID_Names = 0x1F04,
};

// The lobby's questions (dialog ids).
enum { LOBBY_DIALOG_Delete = 0, LOBBY_DIALOG_Restore = 1 };

namespace LobbyPaint {
// The name-tag colour value of a criminal rate: 0 for none, else at least 100, at most 255.
INT CriminalShade(INT CriminalRate);
// Colour of the name tag: white at 0 to red at 255.
DWORD NameTagColor(INT CriminalRate);
// A bar's drawn width and height: Full wide when the value is over its maximum (10 high),
// else Value x Full / Max (0 when Max is 0), 12 high.
struct FBar {
    INT Width, Height;
};
FBar GaugeBar(SQWORD Value, SQWORD Max, INT Full);
// The experience at which Level begins (levels 1 to 100), 0 outside the table.
SQWORD ExpAtLevel(INT Level);
// The experience bar's share of the level done, 0 to 1 (1 for the last level and beyond).
DOUBLE ExpShare(INT Level, SQWORD Exp);
// The criminal rate's text: "%d", with "+" after it from 999,999 on.
FString CriminalText(INT CriminalRate);
}  // namespace LobbyPaint

class ZCPawnSelectWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnSelectWnd, ZCWnd, 0, Velpane)
public:
    enum { MAX_CHARACTERS = 7 };

    ZCPawnSelectWnd();
    ~ZCPawnSelectWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT SelectCharacter(INT Index);
    virtual INT OnSelectCharacter(INT Index);
    // The restore question's answer: yes restores the character the question was put for,
    // found again by its name (another may be chosen, or the list come again, while the
    // lobby's dialog is open); nothing when it has left the list.
    virtual INT OnRestoreDialogResult(INT Answer);

    // 1 when taken; 0 when seven are held.
    INT AddCharacter(const User& Info);
    INT GetSelectedIndex() const { return m_SelectedIndex; }
    INT GetCount() const { return m_Count; }
    // Name of record i; null outside the held records.
    const TCHAR* GetCharacterName(INT Index) const;
    // The slot of the held character of that name (exactly), -1 when none.
    INT FindCharacter(const FString& Name) const;
    const User* GetCharacter(INT Index) const { return Index >= 0 && Index < m_Count ? &m_Users[Index] : nullptr; }
    // Forgets the pawns without destroying them (the level that holds them is reloaded).
    void ClearPawnLinks();
    ZCComboBox* GetNames() const { return m_pNames; }
    // The lobby's buttons follow a selection: new, delete and start enabled or not.
    void SetLobbyButtons(INT bNew, INT bDeleteAndStart);

private:
    ZCLobbyWnd* Lobby() const;
    void ResetSelection();

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pHPBar = nullptr;
    UTexture* m_pMPBar = nullptr;
    UTexture* m_pExpBar = nullptr;
    ZCComboBox* m_pNames = nullptr;
    User m_Users[MAX_CHARACTERS];
    INT m_Count = 0;
    INT m_SelectedIndex = -1;
    INT m_AddingIndex = -1;  // the slot AddCharacter is filling, while it runs
    FString m_RestoreName;   // the character the restore question names
};

class ZCLobbyStartWnd : public ZCWnd {
    DECLARE_CLASS(ZCLobbyStartWnd, ZCWnd, 0, Velpane)
public:
    ZCLobbyStartWnd() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnGameStartBtnClick();
    ZCButton* GetStartButton() const { return m_pStartBtn; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pStartBtn = nullptr;
};

class ZCLobbyFunctionWnd : public ZCWnd {
    DECLARE_CLASS(ZCLobbyFunctionWnd, ZCWnd, 0, Velpane)
public:
    ZCLobbyFunctionWnd() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnGameCancelBtnClick();
    virtual INT OnNewCharacterBtnClick();
    virtual INT OnDelCharacterBtnClick();
    ZCButton* GetNewButton() const { return m_pNewBtn; }
    ZCButton* GetDeleteButton() const { return m_pDeleteBtn; }
    ZCButton* GetBackButton() const { return m_pBackBtn; }

private:
    ZCLobbyWnd* Lobby() const;
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pNewBtn = nullptr;
    ZCButton* m_pDeleteBtn = nullptr;
    ZCButton* m_pBackBtn = nullptr;
};

class ZCLobbyWnd : public ZCWnd, public ZCLobbyTarget {
    DECLARE_CLASS(ZCLobbyWnd, ZCWnd, 0, Velpane)
public:
    ZCLobbyWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    virtual INT OnEmptyHandler() { return 1; }
    // The delete question's answer: yes deletes the character the question named, found
    // again by its name (another may be chosen, or the list come again, while the dialog is
    // open); nothing when it has left the list. No clears the selection.
    virtual INT OnDeleteDialogResult(INT Answer);
    virtual INT OnGameStartBtnClick();
    virtual INT OnGameCancelBtnClick();
    virtual INT OnNewCharacterBtnClick();
    virtual INT OnDelCharacterBtnClick();

    void GameStart() override;
    INT AddCharacterInfo(const User& Info) override;
    void ClearCharacterList() override;
    void SelectCharacter(INT Index) override;
    INT GetSelectedCharacter() const override;
    void HideDialog() override;
    void ClearPawnLinks() override;

    INT GetCount() const { return m_Count; }
    ZCPawnSelectWnd* GetPawnSelect() const { return m_pPawnSelect; }
    ZCGaraDialogBox* GetDialog() const { return m_pDialog; }
    ZCLobbyStartWnd* GetStartWnd() const { return m_pStartWnd; }
    ZCLobbyFunctionWnd* GetFunctionWnd() const { return m_pFunctionWnd; }

private:
    void StopVoice();

    ZCPawnSelectWnd* m_pPawnSelect = nullptr;
    ZCGaraDialogBox* m_pDialog = nullptr;
    ZCLobbyStartWnd* m_pStartWnd = nullptr;
    ZCLobbyFunctionWnd* m_pFunctionWnd = nullptr;
    INT m_Count = 0;
    FString m_DeleteName;  // the character the delete question names
};

// A picture window (1024 x 768 source) stretched over its rectangle. Nothing in the module
// makes one; the engine may.
class ZCLoadingWnd : public ZCWnd {
    DECLARE_CLASS(ZCLoadingWnd, ZCWnd, 0, Velpane)
public:
    ZCLoadingWnd() = default;
    INT OnPaint(ZCGDevice* Device) override;  // 89
    UTexture* m_pPicture = nullptr;
};
