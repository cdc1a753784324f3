/*
 * Shared helpers for the candidate-box and Japanese input tests. The test edit answers caret
 * queries with a fixed point, and the owner window records control notifications as text. The
 * fixture fonts the engine canvas, can switch to a Japanese layout, and turns recorded paint calls
 * into short strings. Call PaintCalls before CallsNamed, TextDraws or TextureDraws, because those
 * only read what the last paint recorded.
 */
#include "CandidateTestSupport.h"

#include <cstdio>

IMPLEMENT_CLASS_FULL(ZCCandidateTestEdit, ZCIMETestEdit, 0, TEXT("VelpaneTest"), &ZCCandidateTestEdit::InternalConstructor)
IMPLEMENT_CLASS_FULL(ZCCandidateOwnerWnd, ZCWnd, 0, TEXT("VelpaneTest"), &ZCCandidateOwnerWnd::InternalConstructor)

std::string Utf8(const std::u16string& Text) { return appToUTF8((const TCHAR*)Text.c_str()); }

// The base class handles the message first, so the caret query is logged in Relays before the
// answer goes out to the handle passed in WParam (by default 4, 17). The base result is returned
// unchanged.
INT ZCCandidateTestEdit::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCIMETestEdit::WindowProc(Msg, WParam, LParam);
    if (Msg == IMERELAY_QUERYCARET)
        SendMessageToHandle((ZCWndHandle*)WParam, IMERELAY_CARETANSWER, (WPARAM)(INT)AnswerX, (LPARAM)AnswerY);
    return Result;
}

INT ZCCandidateOwnerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // "%#x" prints WParam 3 as "0x3" but WParam 0 as plain "0", so a code 3, value 7 note reads
    // "0x501(0x3,7)". Notifications stop here and never reach ZCWnd.
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        char Buf[64];
        snprintf(Buf, sizeof(Buf), "0x501(%#x,%d)", (unsigned)WParam, (int)LParam);
        Notes.push_back(Buf);
        return 1;
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
}

// The viewport's fonts are copied into every slot it fills, after the base setup, so text measured
// on the engine canvas matches what is drawn.
void FCandidateTest::SetUp() {
    FIMETest::SetUp();
    // Text is measured on the engine viewport's canvas: it gets the UI font too.
    if (View && View->Canvas)
        for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++)
            if (UQ5Font* F = Viewport->GetFontExact(Slot)) View->Canvas->SetFont(Slot, F, 0);
}

// Slots are cleared before the base teardown, so the canvas keeps no fonts after the test.
void FCandidateTest::TearDown() {
    if (View && View->Canvas)
        for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++) View->Canvas->SetFont(Slot, nullptr, 0);
    FIMETest::TearDown();
}

void FCandidateTest::UseJapaneseLayout() {
    PlatformSetKeyboardLayout(0x04110411, "IMJP.IME");
    PlatformSetIMEStatus(1, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, IME_SMODE_PHRASEPREDICT);
}

// The language type and layout are set before the edit is made. Focus is then delivered, and logs
// and relays are emptied, so a test sees only its own traffic.
ZCCandidateTestEdit* FCandidateTest::NewJapaneseEdit(INT EditType, INT X, INT Y) {
    GLanguageType = LANG_Japanese;
    UseJapaneseLayout();
    ZCCandidateTestEdit* Edit = NewWnd<ZCCandidateTestEdit>(EditType);
    AddTopWindow(Edit, ZWS_SHOW, X, Y, 200, 20);
    Edit->SetFocus();
    PlatformIMEDeliver();
    PlatformIMEClearLogs();
    Edit->Relays.clear();
    return Edit;
}

// Ptrs borrows the buffers of Items, which stay alive for the call.
void FCandidateTest::SetCandidates(const std::vector<std::u16string>& Items, int Selection, int PageSize) {
    std::vector<const TCHAR*> Ptrs;
    for (const auto& I : Items) Ptrs.push_back((const TCHAR*)I.c_str());
    PlatformIMESetCandidates(Ptrs.data(), (int)Ptrs.size(), Selection, PageSize);
}

// Numbered(3) gives "c0", "c1", "c2", widening each ASCII byte.
std::vector<std::u16string> FCandidateTest::Numbered(int Count) {
    std::vector<std::u16string> Out;
    for (int i = 0; i < Count; i++) {
        std::string S = "c" + std::to_string(i);
        Out.emplace_back(S.begin(), S.end());
    }
    return Out;
}

// Recording stays on afterwards. The returned reference is the viewport's own list, so the next
// PaintCalls empties it.
const TArray<FCanvasCall>& FCandidateTest::PaintCalls() {
    Viewport->SetRecordCalls(1);
    Viewport->Calls.Empty();
    PaintTree();
    return Viewport->Calls;
}

std::vector<FCanvasCall> FCandidateTest::CallsNamed(const TCHAR* Name) {
    std::vector<FCanvasCall> Out;
    for (const FCanvasCall& C : Viewport->Calls)
        if (C.Name.ExactEquals(FString(Name))) Out.push_back(C);
    return Out;
}

// Args 0, 1, 2 and 3 are x, y, colour and text: "c0" at 40, 44 in 0xFF102030 gives
// "c0@40,44#FF102030".
std::vector<std::string> FCandidateTest::TextDraws(UBOOL bWithColor) {
    std::vector<std::string> Out;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText"))) {
        std::string S = appToUTF8(*C.Args(3).AsString()) + "@" + std::to_string(C.Args(0).AsInt()) + "," +
                        std::to_string(C.Args(1).AsInt());
        if (bWithColor) {
            char Buf[16];
            snprintf(Buf, sizeof(Buf), "#%08X", (unsigned)C.Args(2).AsColor());
            S += Buf;
        }
        Out.push_back(S);
    }
    return Out;
}

std::vector<std::string> FCandidateTest::TextureDraws(UObject* Texture) {
    std::vector<std::string> Out;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawTexture"))) {
        if (C.Args(8).AsObject() != Texture) continue;
        std::string S;
        // Separators come before each value except the first, with "<-" before the fifth:
        // "10,20,16,16<-0,0,16,16".
        for (INT i = 0; i < 8; i++) S += (i == 0 ? "" : i == 4 ? "<-" : ",") + std::to_string(C.Args(i).AsInt());
        Out.push_back(S);
    }
    return Out;
}

// An empty box gives "".
std::string FCandidateTest::Entries(const ZCCandidateBox* Box) {
    std::string Out;
    for (INT i = 0; i < Box->GetEntryCount(); i++) Out += (i ? "|" : "") + appToUTF8(Box->GetEntry(i));
    return Out;
}
