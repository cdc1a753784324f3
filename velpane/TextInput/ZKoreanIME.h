// ZCKoreanIME, engine class "CKoreanIME": the input-method object of the Korean and English
// language types. It reads every composition with the common algorithm of ZCIME, keeps the
// composition split into clauses for the edit control's drawing, and has no candidate box.
//
// Overrides: 25 WindowProc (the ZCIME mapping), 38 OnDestroy, 110 OnKillFocus (cancels the
// composition after the base part), 111 OnImeNotify (keeps a protected box alphanumeric;
// always 0), 115 OnImeComposition (the common reading).
#pragma once

#include "ZIME.h"

class ZCKoreanIME : public ZCIME {
    DECLARE_CLASS(ZCKoreanIME, ZCIME, 0, Velpane)
public:
    ZCKoreanIME() : ZCKoreanIME(0) {}
    explicit ZCKoreanIME(INT EditType);
    ~ZCKoreanIME() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;     // 25
    INT OnDestroy() override;                                            // 38
    INT OnKillFocus() override;                                          // 110
    INT OnImeNotify(WPARAM WParam, LPARAM LParam) override;              // 111
    INT OnImeComposition(WPARAM WParam, LPARAM LParam) override;         // 115

    const TArray<IMEStringItem>* GetClauseList() const override { return &m_ClauseList; }

    TArray<IMEStringItem> m_ClauseList;
};
