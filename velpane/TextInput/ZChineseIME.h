// The input-method objects of the two Chinese language types:
//   ZCTaiwanIME, engine class "CTaiwanIME" (Traditional Chinese, GLanguageType 3), and
//   ZCChineseIME, engine class "CChineseIME" (Simplified Chinese, GLanguageType 4).
// Both read compositions with the common algorithm of ZCIME and show candidate lists in a
// candidate box of their own. They add:
//   - a check that the active input method is one the game knows (IsValidIME); with any other
//     the composition and the notifications are left alone;
//   - the reading window: while phonetic keys are typed, the reading comes from the input
//     method's exported GetReadingString or, for known files and versions, from its private
//     data, and is relayed to the edit control (0xF000001A);
//   - behaviour by the console's input-method kind (ZConsoleServices::GetIMEIndicatorType).
// The Chinese object also owns a composition box, in which it echoes the typed letters for
// input-method kind 12.
//
// Libraries are looked up by full path in the system folder (imm32.dll first through
// GetModuleHandleA), and each path is loaded once for the life of the module: a language
// change looks the functions up again but loads nothing new. Everything read from an input
// method (candidate blocks, private records, reading lengths) is checked against its size.
//
// Slots: 25 WindowProc (the ZCIME mapping plus 0xF0000016 -> 120), 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow (hides the boxes again), 110 OnKillFocus, 111 OnImeNotify, 114 (returns 1),
// 115 OnImeComposition, 116 OnInputLangChange (Taiwan looks its functions up again; Chinese
// returns 1); Chinese also 113 OnImeEndComposition; new: 120 ShowCandidateBoxAt(x, y).
#pragma once

#include "ZCandidateBox.h"
#include "ZIME.h"

class ZCTaiwanIME : public ZCIME {
    DECLARE_CLASS(ZCTaiwanIME, ZCIME, 0, Velpane)
public:
    ZCTaiwanIME() : ZCTaiwanIME(0) {}
    explicit ZCTaiwanIME(INT EditType);
    ~ZCTaiwanIME() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;   // 25
    INT OnCreate() override;                                           // 37
    INT OnDestroy() override;                                          // 38
    void ShowWindow() override;                                        // 72
    INT OnKillFocus() override;                                        // 110
    INT OnImeNotify(WPARAM WParam, LPARAM LParam) override;            // 111
    INT OnImeSetContext(WPARAM WParam, LPARAM LParam) override { return 1; }  // 114
    INT OnImeComposition(WPARAM WParam, LPARAM LParam) override;       // 115
    INT OnInputLangChange(WPARAM WParam, LPARAM LParam) override;      // 116
    virtual INT ShowCandidateBoxAt(INT X, INT Y);                      // 120

    // Layout high word 0xE002, 0xE006, 0xE008 or 0xE020, or file "TINTLGNT.IME",
    // "CINTLGNT.IME" or "MSTCIPHA.IME", with a Chinese primary language.
    INT IsValidIME();
    // The version of the current input method when this object knows it (layouts 0xE0080404
    // and 0xE0090404), else 0. Versions: major number in bits 16-23, minor in bits 0-7.
    INT GetIMEVersion();
    // Reads the reading and relays 0xF000001A when there is one.
    void UpdateReadingWindow();
    void LoadReadingFunction();
    void GetCHTPrivateIMEAPI();
    // Reads the candidate list, pages it by nine and fills the box; with an empty list and
    // input-method kind 7 the box is hidden.
    void UpdateCandidateList();
    void FillCandidateBox();
    void FreeCandidateList();

    const TArray<IMEStringItem>* GetClauseList() const override { return &m_ClauseList; }
    ZCCandidateBox* GetCandidateBox() const { return m_pCandidateBox; }
    const ZCCandidateList& GetCandidateList() const { return m_CandidateList; }

    // Fields after those of ZCIME, in order.
    TArray<IMEStringItem> m_ClauseList;
    ZCCandidateList m_CandidateList;
    ZCCandidateBox* m_pCandidateBox = nullptr;
};

class ZCChineseIME : public ZCIME {
    DECLARE_CLASS(ZCChineseIME, ZCIME, 0, Velpane)
public:
    ZCChineseIME() : ZCChineseIME(0) {}
    explicit ZCChineseIME(INT EditType);
    ~ZCChineseIME() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;   // 25
    INT OnCreate() override;                                           // 37
    INT OnDestroy() override;                                          // 38
    void ShowWindow() override;                                        // 72
    INT OnKillFocus() override;                                        // 110
    INT OnImeNotify(WPARAM WParam, LPARAM LParam) override;            // 111
    INT OnImeEndComposition(WPARAM WParam, LPARAM LParam) override;    // 113
    INT OnImeSetContext(WPARAM WParam, LPARAM LParam) override { return 1; }  // 114
    INT OnImeComposition(WPARAM WParam, LPARAM LParam) override;       // 115
    INT OnInputLangChange(WPARAM WParam, LPARAM LParam) override { return 1; }  // 116
    virtual INT ShowCandidateBoxAt(INT X, INT Y);                      // 120

    // Layout high word 0xE001, 0xE004, 0xE00E or 0xE025, or file "PINTLGNT.IME", "winpy.ime",
    // "winabc.ime" or "PWBX32.IME", with a Chinese primary language.
    INT IsValidIME();
    // The version of the current input method when this object knows it (layout 0xE00E0804),
    // else 0.
    INT GetIMEVersion();
    void UpdateReadingWindow();
    void LoadReadingFunction();
    void GetCHSPrivateIMEAPI();
    // Reads the candidate list; pages of 10 for kind 9, else 9; tells the input method the
    // page start and fills the box.
    void UpdateCandidateList();
    void FillCandidateBox();
    void FreeCandidateList();
    // Whether the system is of the NT family; asked once.
    static INT IsWindowsNT();

    const TArray<IMEStringItem>* GetClauseList() const override { return &m_ClauseList; }
    ZCCandidateBox* GetCandidateBox() const { return m_pCandidateBox; }
    ZCCompositeBox* GetCompositeBox() const { return m_pCompositeBox; }
    const ZCCandidateList& GetCandidateList() const { return m_CandidateList; }

    // Forgets the looked-up functions, the library cache and the platform answer of both
    // objects (module start-up and tests).
    static void ResetModuleState();

    // Fields after those of ZCIME, in order.
    TArray<IMEStringItem> m_ClauseList;
    ZCCandidateList m_CandidateList;
    ZCCandidateBox* m_pCandidateBox = nullptr;
    ZCCompositeBox* m_pCompositeBox = nullptr;
    FString m_PreviousComposition;  // kind 10: the composition before the last message
    INT m_nOpenToggle = 0;          // kind 12: flips at each IMN_OPENCANDIDATE

private:
    // Input-method kind 12 on IMN_PRIVATE: echo the letter keys held down into the composition
    // box and commit a candidate picked by a digit key.
    void HandleKind12Keys();
};
