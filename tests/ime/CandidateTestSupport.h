// What the candidate-box and Japanese input tests share: a test edit that answers the language
// object's request for a caret place (0xF0000015) with a set point, as the edit controls do,
// and a fixture that measures text with the UI font, records the canvas calls of a paint and
// switches the input-method stand-in to a Japanese layout.
#pragma once

#include <string>
#include <vector>

#include "IMETest.h"
#include "UnCanvas.h"
#include "ZCandidateBox.h"
#include "ZJapaneseIME.h"

// Answers 0xF0000015 with 0xF0000016 (AnswerX, AnswerY) to the handle it names.
class ZCCandidateTestEdit : public ZCIMETestEdit {
    DECLARE_CLASS(ZCCandidateTestEdit, ZCIMETestEdit, 0, VelpaneTest)
public:
    ZCCandidateTestEdit() = default;
    explicit ZCCandidateTestEdit(INT InEditType) : ZCIMETestEdit(InEditType) {}
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT AnswerX = 4;
    INT AnswerY = 17;
};

// Logs the control notifications it gets as "0x501(code,value)".
class ZCCandidateOwnerWnd : public ZCWnd {
    DECLARE_CLASS(ZCCandidateOwnerWnd, ZCWnd, 0, VelpaneTest)
public:
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    std::vector<std::string> Notes;
};

class FCandidateTest : public FIMETest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The Japanese layout (primary language 0x11) with its input method open.
    static void UseJapaneseLayout();
    // A test edit under language type 2, registered top-level at X, Y and focused.
    ZCCandidateTestEdit* NewJapaneseEdit(INT EditType = 0, INT X = 40, INT Y = 40);
    static ZCJapaneseIME* JapaneseOf(ZCIMETestEdit* Edit) { return Edit->Manager->m_pJapaneseIME; }
    // A candidate list of Count generated names ("c0", "c1", ...) or of the given texts.
    static void SetCandidates(const std::vector<std::u16string>& Items, int Selection, int PageSize);
    static std::vector<std::u16string> Numbered(int Count);

    // Paints the tree and returns the calls it recorded.
    const TArray<FCanvasCall>& PaintCalls();
    std::vector<FCanvasCall> CallsNamed(const TCHAR* Name);
    // DrawText calls as "text@x,y" (absolute pixels), optionally with the colour "#AARRGGBB".
    std::vector<std::string> TextDraws(UBOOL bWithColor = 0);
    // DrawTexture calls of one texture as "x,y,w,h<-u,v,ul,vl".
    std::vector<std::string> TextureDraws(UObject* Texture);
    // The entries of a box as UTF-8, joined by "|".
    static std::string Entries(const ZCCandidateBox* Box);
};

std::string Utf8(const std::u16string& Text);
