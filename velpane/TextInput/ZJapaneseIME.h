// ZCJapaneseIME, engine class "CJapaneseIME": the input-method object of language type 2. It
// reads the composition with the common reading of ZCIME (the cursor sits at the end once the
// whole composition is converted), keeps the clause list from which the edit control draws the
// clauses, and shows the input method's candidate list in a candidate box of its own, a hidden
// child window that the edit control places through the relay pair 0xF0000015 / 0xF0000016.
//
// Candidate pages: the box shows one page from the list's page start. When the selection leaves
// the page the object asks the input method for the page holding it (steps of nine,
// NI_SETCANDIDATE_PAGESTART); the input method reports the new page with IMN_CHANGECANDIDATE.
//
// Overrides: 25 WindowProc (the ZCIME mapping plus 0xF0000016 -> 120 and the box's pick
// notification), 37 OnCreate, 38 OnDestroy, 72 ShowWindow (keeps the box hidden),
// 110 OnKillFocus, 111 OnImeNotify, 113 OnImeEndComposition, 114 OnImeSetContext (1),
// 115 OnImeComposition, 116 OnInputLangChange (1); new: 120 ShowCandidateBoxAt.
#pragma once

#include "ZCandidateBox.h"
#include "ZIME.h"

class ZCJapaneseIME : public ZCIME {
    DECLARE_CLASS(ZCJapaneseIME, ZCIME, 0, Velpane)
public:
    enum {
        PAGE_STEP = 9,       // candidates per page as this object pages them
        BOX_WIDTH = 100,     // the placed box's width
        BOX_HEIGHT = 135,
    };

    ZCJapaneseIME() : ZCJapaneseIME(0) {}
    explicit ZCJapaneseIME(INT EditType);
    ~ZCJapaneseIME() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    INT OnKillFocus() override;                                       // 110
    INT OnImeNotify(WPARAM WParam, LPARAM LParam) override;           // 111
    INT OnImeEndComposition(WPARAM WParam, LPARAM LParam) override;   // 113
    INT OnImeSetContext(WPARAM WParam, LPARAM LParam) override;       // 114
    INT OnImeComposition(WPARAM WParam, LPARAM LParam) override;      // 115
    INT OnInputLangChange(WPARAM WParam, LPARAM LParam) override;     // 116
    // Places the box's top-left at X, Y relative to this object (the edit control's origin)
    // when it is hidden, sizes it and shows it. Returns 1.
    virtual INT ShowCandidateBoxAt(INT X, INT Y);                     // 120

    const TArray<IMEStringItem>* GetClauseList() const override { return &m_ClauseList; }

    // 1 when the primary language of the current keyboard layout is Japanese (0x11).
    static INT IsJapaneseLayout();
    void FreeCandidateList() { m_CandidateList.Free(); }
    // Reads candidate list 0 again, asks for the page holding the selection and fills the box.
    void UpdateCandidateList();
    // Fills the box with the list's current page and asks the edit control for a place.
    void FillCandidateBox();
    ZCCandidateBox* GetCandidateBox() const { return m_pCandidateBox; }
    const ZCCandidateList& GetCandidateList() const { return m_CandidateList; }

    // The candidate handling shared with the Taiwan object (same algorithms, own fields).
    // Reads the list into List; with a list, sends NI_SETCANDIDATE_PAGESTART when the page
    // holding the selection (steps of PAGE_STEP) is not the page shown, then fills Box.
    // Returns the size the input method reported (0: no list; the box is left as it was).
    static DWORD UpdateCandidates(ZCIME* Owner, ZCCandidateBox* Box, ZCCandidateList& List);
    // The box gets the list's page (selected row dwSelection mod PAGE_STEP), the size of its
    // widest candidate + 20 by BOX_HEIGHT, and Owner relays 0xF0000015 with its handle.
    static void FillCandidates(ZCIME* Owner, ZCCandidateBox* Box, const ZCCandidateList& List);
    // Slot 120's placing: a hidden box moves to X, Y relative to its parent; then kind 0,
    // which sizes it BOX_WIDTH x BOX_HEIGHT; then shown.
    static void PlaceCandidateBox(ZCCandidateBox* Box, INT X, INT Y);
    // A candidate picked with the mouse (entry Row of the page): the input method selects it
    // and closes its list. 0 when Row is not a candidate of List.
    static INT PickCandidate(const ZCCandidateList& List, INT Row);

    // Fields after those of ZCIME, in order.
    TArray<IMEStringItem> m_ClauseList;
    ZCCandidateList m_CandidateList;
    ZCCandidateBox* m_pCandidateBox = nullptr;
};
