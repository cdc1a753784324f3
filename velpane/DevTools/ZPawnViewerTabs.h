// The pawn viewer's three tool tabs (children of ZCPawnViewrWnd, 290 x 236 at (0, 53)):
//
//   ZCPawnViewr_MixAnimWnd     "CPawnViewr_MixAnimWnd"     "조합스킬": two or three animations
//                              of the character panel's list chained into one made-up skill,
//                              played on the player's target with a hit time typed in
//   ZCPawnViewr_HairChangeWnd  "CPawnViewr_HairChangeWnd"  "헤어메쉬": every front-hair and
//                              back-hair mesh, hair colour and face that exists for the
//                              player pawn's body type, and the place of the hair accessories
//   ZCPawnViewr_Simulator      "CPawnViewr_Simulator"      "스킬테스트": a crowd of simulated
//                              characters casting, attacking, cancelling and being replaced
//
// Hit time of a mix: 0.2 seconds plus, for every copied sequence that plays (rate above 0),
// its frames divided by its rate; written "%2.2f" into the hit-time field.
//
// Hair resources, for a body type's sexed name S and package name P (GameDataWorld.h), mesh
// or texture number n, colour c and helm h:
//   front-hair mesh      listed "S_m00n_m0h_ah", found as "P.S_m00n_m0h_ah"
//   back-hair mesh       listed "S_m00n_m0h_bh", found as "P.S_m00n_m0h_bh"
//   front-hair texture   "S.S_m00n_t0c_m0h_ah"; back-hair texture "S.S_m00n_t0c_m0h_bh"
//   face texture         listed "S_m000_t0n_f", found as "S.face.S_m000_t0n_f"
// A resource exists when an object of that name is loaded or loads. The lists end with
// "No Mesh" (number 15). While the player's pawn holds its hair (its hair lock), the lists
// and the hair stay as they are.
//
// The simulator, on each paint of its tab while it runs, for every pawn i: a skill with the
// chance skill-use % times the seconds since the last step, else a cancel with the chance
// skill-cancel % times those seconds, else (pawn 0 never) a replacement with the chance
// replace % times those seconds. Chances are drawn with appFrand, so a seeded generator
// (appRandInit) repeats a run. A skill needs a target: another simulated pawn, drawn at
// random; with no other pawn to draw, the pawn uses no skill in that step.
//
// Slots: each tab destructor, 25, 37, 89, then its own handlers as declared below.
#pragma once

#include "UnWorld.h"
#include "ZWnd.h"

class ZCButton;
class ZCCheckBox;
class ZCComboBox;
class ZCEditBox;
class ZCPawnViewrWnd;

class ZCPawnViewr_MixAnimWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnViewr_MixAnimWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        COPY1_BTN_ID = 251,
        COPY2_BTN_ID = 252,
        COPY3_BTN_ID = 253,
        PLAY_BTN_ID = 254,
        SEQ1_EDIT_ID = 255,
        SEQ2_EDIT_ID = 256,
        SEQ3_EDIT_ID = 257,
        HITTIME_EDIT_ID = 296,
        CLEAR_BTN_ID = 0xFE0106,
        SEQUENCES = 3,
    };
    // The turn a mix is cast with.
    enum { MIX_YAW = 327680 };

    ZCPawnViewr_MixAnimWnd();
    ~ZCPawnViewr_MixAnimWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Looks the sequence up on the player's pawn, keeps its rate and frames at Index (0-2)
    // and writes the hit time of the sequences kept.
    virtual INT ComputeHitTime(const TCHAR* Sequence, INT Index);
    virtual INT OnCopyAnim1();
    virtual INT OnCopyAnim2();
    virtual INT OnCopyAnim3();
    // Plays the mix on the player's pawn against its target. Nothing without sequences 1 and
    // 2, a hit time above 0 and a target; 0 when the target carries PAWNF_CursorIgnored.
    virtual INT OnPlayMixBtnClick();
    virtual INT OnClearAnim3();

    ZCEditBox* GetSequenceEdit(INT Index) const { return Index >= 0 && Index < SEQUENCES ? m_pSeqEdits[Index] : nullptr; }
    ZCEditBox* GetHitTimeEdit() const { return m_pHitTimeEdit; }
    FLOAT GetTotal() const { return m_fTotal; }

private:
    INT CopyAnim(INT Index);
    ZCPawnViewrWnd* Viewer() const { return Cast<ZCPawnViewrWnd>(GetParentWnd()); }
    ZCButton* m_pCopyBtns[SEQUENCES] = {};
    ZCButton* m_pPlayBtn = nullptr;
    ZCButton* m_pClearBtn = nullptr;
    ZCEditBox* m_pSeqEdits[SEQUENCES] = {};
    ZCEditBox* m_pHitTimeEdit = nullptr;
    FLOAT m_Rates[SEQUENCES] = {0.f, 0.f, 0.f};
    INT m_Frames[SEQUENCES] = {0, 0, 0};
    FLOAT m_fTotal = 0.f;
};

class ZCPawnViewr_HairChangeWnd : public ZCWnd {
    DECLARE_CLASS(ZCPawnViewr_HairChangeWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        HELM_COMBO_ID = 260,
        AH_COMBO_ID = 261,
        BH_COMBO_ID = 262,
        RESET_BTN_ID = 264,
        FACE_COMBO_ID = 265,
        LINK_CHECK_ID = 272,
        COLOR_COMBO_ID = 274,
        ACCESSORY_EDIT_ID = 289,  // 289-294: X, Y, Z, pitch, yaw, roll
        APPLY_BTN_ID = 295,
        RESOURCE_NUMBERS = 15,    // numbers 0-14 are looked for
        NO_MESH = 15,             // the number of the "No Mesh" entry
        HELMS = 5,
        COLORS = 10,
        ACCESSORY_FIELDS = 6,
        TEXTURE_NAME_CHARS = 255,
    };
    enum EAccessoryField { ACC_X, ACC_Y, ACC_Z, ACC_Pitch, ACC_Yaw, ACC_Roll };
    enum : DWORD { LABEL_COLOR = 0xFFDCDCDC, TEXTURE_COLOR = 0xFF808000 };

    ZCPawnViewr_HairChangeWnd();
    ~ZCPawnViewr_HairChangeWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnResetBtnClick();
    // The helm combo always returns to "0".
    virtual INT OnHelmChange();
    virtual INT OnColorChange();
    virtual INT OnAHChange(INT Entry);
    virtual INT OnBHChange(INT Entry);
    virtual INT OnFaceChange(INT Entry);
    // The six fields onto each hair attachment of the player's pawn that is present.
    virtual INT ApplyAccessory();
    virtual INT OnAccessoryEditNotify(INT Value);

    void RebuildHairLists();
    void RebuildFaceList();
    void ApplyHair();
    // The lists and the hair again for the current character type (after a character change
    // or the toggle).
    void Refresh();
    // The entry of the AH (BH) combo whose number is Number, else the "No Mesh" entry; -1
    // when neither occurs among the first 15 entries.
    INT FindAH(INT Number) const;
    INT FindBH(INT Number) const;
    // The six accessory fields from an attachment of a pawn (each 0 taken from the
    // attachment's default).
    void ShowAccessory(const FPawnAttachment& Attachment);

    // ---- Resource names (the table above) ----
    static FString FrontHairShortName(INT BodyType, INT Number, INT Helm);
    static FString BackHairShortName(INT BodyType, INT Number, INT Helm);
    static FString HairMeshFullName(INT BodyType, const FString& ShortName);
    static FString FrontHairTextureName(INT BodyType, INT Number, INT Color, INT Helm);
    static FString BackHairTextureName(INT BodyType, INT Number, INT Color, INT Helm);
    static FString FaceShortName(INT BodyType, INT Number);
    static FString FaceFullName(INT BodyType, const FString& ShortName);
    static UBOOL MeshExists(const FString& FullName);
    static UBOOL MaterialExists(const FString& FullName);

    ZCComboBox* GetCombo(INT ID) const;
    ZCCheckBox* GetLinkCheck() const { return m_pLinkCheck; }
    ZCEditBox* GetAccessoryEdit(INT Field) const { return Field >= 0 && Field < ACCESSORY_FIELDS ? m_pAccessoryEdits[Field] : nullptr; }
    const FString& GetAHTextureName() const { return m_AHTexture; }
    const FString& GetBHTextureName() const { return m_BHTexture; }
    INT GetHairStyle() const { return m_nHairStyle; }
    INT GetColor() const { return m_nColor; }
    INT GetFace() const { return m_nFace; }

private:
    ZCPawnViewrWnd* Viewer() const { return Cast<ZCPawnViewrWnd>(GetParentWnd()); }
    // The player's pawn's body type; -1 without a world pawn.
    INT BodyType() const;
    // Whether the player's pawn holds its hair (the lists do not change).
    UBOOL HairLocked() const;
    // One hair combo's change (bFront: AH).
    INT OnHairChange(UBOOL bFront, INT Entry);
    static INT FindNumber(const TArray<INT>& Numbers, INT Number);

    ZCComboBox* m_pHelmCombo = nullptr;
    ZCComboBox* m_pColorCombo = nullptr;
    ZCComboBox* m_pAHCombo = nullptr;
    ZCComboBox* m_pBHCombo = nullptr;
    ZCComboBox* m_pFaceCombo = nullptr;
    ZCCheckBox* m_pLinkCheck = nullptr;
    ZCButton* m_pResetBtn = nullptr;
    ZCButton* m_pApplyBtn = nullptr;
    ZCEditBox* m_pAccessoryEdits[ACCESSORY_FIELDS] = {};
    INT m_nColor = 0;
    INT m_nHairStyle = 0;
    INT m_nFace = 0;
    INT m_nHelm = 0;
    TArray<INT> m_AHNumbers;
    TArray<INT> m_BHNumbers;
    TArray<INT> m_FaceNumbers;
    FString m_AHTexture;
    FString m_BHTexture;
};

class ZCPawnViewr_Simulator : public ZCWnd {
    DECLARE_CLASS(ZCPawnViewr_Simulator, ZCWnd, 0, Velpane)
public:
    enum : INT { START_BTN_ID = 275, MAX_SKILLS = 2000, BOW_SKILLS = 6, FIELD_COUNT = 5 };
    enum EField { FIELD_Count, FIELD_SkillUse, FIELD_SkillCancel, FIELD_Replace, FIELD_Bow };
    // What a simulated pawn is: none, an ordinary character, an archer.
    enum EPawnKind { SIMPAWN_None = 0, SIMPAWN_Ordinary = 1, SIMPAWN_Archer = 2 };
    // The equipment of the simulated characters, and the character types an archer is drawn from.
    enum { ORDINARY_WEAPON = 1, ARCHER_WEAPON = 273, ARCHER_TYPES = 6 };
    struct FSimPawn {
        AQ5Pawn* Pawn = nullptr;
        INT Kind = SIMPAWN_None;
    };

    ZCPawnViewr_Simulator();
    ~ZCPawnViewr_Simulator() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // Lists the skills the pawns cast: level 1, a second name, an operate type other than 2.
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Draws the labels, then runs one simulation step while running.
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Starts the simulation, or changes its count and chances while it runs. Nothing while a
    // field is empty.
    virtual INT OnStartBtnClick();
    virtual FSimPawn SpawnSimPawn();
    virtual INT TryUseSkill(INT Index);
    virtual INT TryCancelSkill(INT Index);
    virtual INT TryReplace(INT Index);
    // One simulation step at the time Now (seconds, as appSecondsQPC counts them).
    void Step(DOUBLE Now);

    UBOOL IsRunning() const { return m_bRunning; }
    INT GetPawnCount() const { return m_nPawnCount; }
    const TArray<FSimPawn>& GetPawns() const { return m_Pawns; }
    INT GetSkillCount() const { return m_nSkillCount; }
    INT GetSkill(INT Index) const { return Index >= 0 && Index < m_nSkillCount ? m_Skills[Index] : 0; }
    DOUBLE GetElapsed() const { return m_dElapsed; }
    ZCEditBox* GetField(INT Field) const { return Field >= 0 && Field < FIELD_COUNT ? m_pFields[Field] : nullptr; }
    // The bow skills, 0 meaning a plain attack.
    static const INT BowSkills[BOW_SKILLS];

private:
    // A draw of appFrand against a chance in percent per second over the last step's seconds.
    UBOOL Chance(FLOAT PercentPerSecond) const;
    // Another simulated pawn for Index to aim at; -1 when there is none.
    INT DrawTarget(INT Index) const;

    ZCEditBox* m_pFields[FIELD_COUNT] = {};
    ZCButton* m_pStartBtn = nullptr;
    UBOOL m_bRunning = 0;
    INT m_nPawnCount = 0;
    FLOAT m_fSkillUse = 0.f;
    FLOAT m_fSkillCancel = 0.f;
    FLOAT m_fReplace = 0.f;
    FLOAT m_fBow = 0.f;
    DOUBLE m_dLastTime = 0.0;
    DOUBLE m_dElapsed = 0.0;
    TArray<FSimPawn> m_Pawns;
    INT m_Skills[MAX_SKILLS] = {};
    INT m_nSkillCount = 0;
};
