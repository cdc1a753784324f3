// ZCPawnSetupWnd, engine class "CPawnSetupWnd": the left panel of the character creation
// screen (ZPawnCreateWnd.h): the name box and six pickers (ZCSelectCtrl) filled in order,
// race, class, gender, hair style, hair colour and face. A choice resets every later one
// and enables the next picker:
//
//   | chosen      | pickers enabled afterwards              |
//   |-------------|-----------------------------------------|
//   | (creation)  | race                                    |
//   | race        | race, class                             |
//   | class       | race, class, gender                     |
//   | gender      | all six                                 |
//   | hair, face  | unchanged                               |
//
// Every choice drives the engine's lobby scene on GQ5Console: which default characters are
// spawned and shown, their appearance, and named lobby events (ExecCreateLobbyEvent) that
// move the camera and play the scene. The panel also gathers the first part of the creation
// record (GetCreateInfo).
//
// Slots: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 85 Clear, 89 OnPaint;
// added: OnRaceSelect, OnClassSelect, OnGenderSelect, OnHairStyleSelect, OnHairColorSelect,
// OnFaceSelect.
#pragma once

#include "UnConsole.h"
#include "ZWnd.h"

class ZCEditBox;
class ZCPawnCreateWnd;
class ZCSelectCtrl;
class UTexture;

// Control ids of the panel: the name box and the six pickers.
enum : INT {
    PAWNSETUP_ID_Name = 0x1503,
    PAWNSETUP_ID_Race = 0xF0A3B2,
    PAWNSETUP_ID_Class = 0xF0A4B3,
    PAWNSETUP_ID_Gender = 0xF0A5B4,
    PAWNSETUP_ID_HairStyle = 0xF0A7B6,
    PAWNSETUP_ID_HairColor = 0xF0A6B5,
    PAWNSETUP_ID_Face = 0xF0A8B7,
};

// The pickers in their order on the panel.
enum EPawnSetupPicker {
    PAWNPICK_Race,
    PAWNPICK_Class,
    PAWNPICK_Gender,
    PAWNPICK_HairStyle,
    PAWNPICK_HairColor,
    PAWNPICK_Face,
    PAWNPICK_Count,
};

// How far the lobby scene has been taken (the lobby-event step).
enum EPawnSetupStep {
    PAWNSTEP_None = 0,
    PAWNSTEP_Race = 1,
    PAWNSTEP_Class = 2,
    PAWNSTEP_Gender = 3,
};

// System messages of a refused choice or record.
enum {
    PAWNMSG_BadName = 80,
    PAWNMSG_NoRace = 81,
    PAWNMSG_NoClass = 82,
    PAWNMSG_NoGender = 83,
    PAWNMSG_NoHairStyle = 91,
    PAWNMSG_NoHairColor = 366,
};

// The race that has a single class (and two default characters, 16 and 17).
enum { PAWNSETUP_SingleClassRace = 4 };

class ZCPawnSetupWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnSetupWnd, ZCWnd, 0, Velpane)
public:
    enum { CREATE_RECORD_VALUES = 24, NAME_VALUES = 12 };
    // Where the record's parts stand (0-based).
    enum {
        RECORD_Race = 12,
        RECORD_ClassID = 13,
        RECORD_Gender = 14,
        RECORD_Recommended = 15,  // six values
        RECORD_HairStyle = 21,
        RECORD_HairColor = 22,
        RECORD_Face = 23,
    };

    ZCPawnSetupWnd() = default;
    ~ZCPawnSetupWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72: the name box takes the focus
    // Empties the name box and every choice (step 0, values and picker indices -1) and hides
    // the view buttons; the item lists and the enabling stay.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnRaceSelect(INT Index);
    virtual INT OnClassSelect(INT Index);
    virtual INT OnGenderSelect(INT Index);
    virtual INT OnHairStyleSelect(INT Index);
    virtual INT OnHairColorSelect(INT Index);
    virtual INT OnFaceSelect(INT Index);

    // race x 4 + class x 2 + gender (the single-class race: 16 + gender); -1 while a choice
    // is missing.
    INT GetDefaultCharacterIndex() const;
    // Every spawned default character back to appearance 0 and its turn undone. Works on
    // copies: the engine's records stay as they are.
    void ResetDefaultCharacters();
    // The class id of the chosen race and class; -1 without a race, or a race of two classes
    // without a class.
    INT GetClassID() const;
    // Fills values 1-15 and 22 of the record; 0 (and the first failure's message shown) when
    // the name or a choice is missing.
    INT GetCreateInfo(INT (&Record)[CREATE_RECORD_VALUES]);
    void ExecCreateLobbyEvent(INT Step);
    void InitSelectLists();
    void SetCurrentMakingRace(INT Race);

    // The refused name goes and the box takes the focus.
    void ClearNameAndFocus();
    ZCSelectCtrl* GetPicker(INT Picker) const { return Picker >= 0 && Picker < PAWNPICK_Count ? m_pPickers[Picker] : nullptr; }
    ZCEditBox* GetNameBox() const { return m_pNameBox; }
    INT GetHairStyle() const { return m_HairStyle; }
    INT GetHairColor() const { return m_HairColor; }
    INT GetFace() const { return m_Face; }
    INT GetLobbyEventStep() const { return m_LobbyEventStep; }

private:
    ZCPawnCreateWnd* CreateWnd() const;
    void ShowViewControls(INT bShow);
    // The picker's index to Value when Value is below its item count, -1 for a negative
    // value; a value at or above the count leaves it.
    void SyncPicker(INT Picker, INT Value);
    // The picker's index to -1.
    void ResetPicker(INT Picker);
    void ResetPickersFrom(INT FirstPicker);
    void EnablePickersUpTo(INT LastPicker);
    // The checks of the appearance handlers, first failure wins: 0 after showing its message
    // and resetting the later pickers.
    INT CheckAppearanceChoice(INT Picker);
    void ApplyAppearance();
    INT PickerIndex(INT Picker) const;

    ZCSelectCtrl* m_pPickers[PAWNPICK_Count] = {};
    UTexture* m_pBackTexture = nullptr;
    ZCEditBox* m_pNameBox = nullptr;
    INT m_Race = -1;
    INT m_Class = -1;
    INT m_Gender = -1;
    INT m_HairStyle = -1;
    INT m_HairColor = -1;
    INT m_Face = -1;
    INT m_LobbyEventStep = PAWNSTEP_None;
};
