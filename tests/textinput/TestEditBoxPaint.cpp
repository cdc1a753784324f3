// What the edit box draws: recorded canvas calls of one paint pass.
#include <string>
#include <vector>

#include "EditBoxTestSupport.h"
#include "ZKoreanIME.h"

namespace {

struct FTextCall {
    INT X, Y;
    DWORD Color;
    std::string Text;
};

}  // namespace

class FEditBoxPaintTest : public FEditBoxTest {
protected:
    // Paints the tree with recording on; the texts drawn, in order.
    std::vector<FTextCall> PaintTexts() {
        Viewport->Calls.Empty();
        Viewport->SetRecordCalls(1);
        PaintTree();
        Viewport->SetRecordCalls(0);
        std::vector<FTextCall> Out;
        for (INT i = 0; i < Viewport->Calls.Num(); i++) {
            const FCanvasCall& C = Viewport->Calls(i);
            if (C.Name == TEXT("DrawText") && C.Args(3).AsString().Len())
                Out.push_back({C.Args(0).AsInt(), C.Args(1).AsInt(), C.Args(2).AsColor(), ToUtf8(C.Args(3).AsString())});
        }
        return Out;
    }
    INT CountCalls(const TCHAR* Name, INT Alpha = -1) const {
        INT N = 0;
        for (INT i = 0; i < Viewport->Calls.Num(); i++) {
            const FCanvasCall& C = Viewport->Calls(i);
            if (C.Name == Name && (Alpha < 0 || C.Args(C.Args.Num() - 1).AsInt() == Alpha)) N++;
        }
        return N;
    }
    static bool Drew(const std::vector<FTextCall>& Calls, const std::string& Text, DWORD Color) {
        for (const FTextCall& C : Calls)
            if (C.Text == Text && C.Color == Color) return true;
        return false;
    }
};

TEST_F(FEditBoxPaintTest, PasswordDrawsStarsOnly) {
    ZCEditBoxProbe* Box = MakeBox(EBT_Password);
    Play(u"abc");
    Play(std::u16string(1, EditKeys::LEFT));
    Box->SetCaretPhase(1);
    const auto Texts = PaintTexts();
    EXPECT_TRUE(Drew(Texts, "**", 0xFFDCDCDC));
    EXPECT_TRUE(Drew(Texts, "*", 0xFFDCDCDC));
    for (const FTextCall& C : Texts) EXPECT_EQ(C.Text.find_first_of("abc"), std::string::npos) << C.Text;
}

TEST_F(FEditBoxPaintTest, PasswordCharactersNeverReachTheCanvas) {
    // A password is measured as the stars it shows: neither typing, editing keys nor painting
    // hand its characters to a canvas (the drawing canvas or the one text is measured on).
    std::vector<UCanvas*> Canvases = {Viewport};
    if (View && View->Canvas && View->Canvas != Viewport) Canvases.push_back(View->Canvas);
    for (UCanvas* C : Canvases) {
        C->Calls.Empty();
        C->SetRecordCalls(1);
    }
    ZCEditBoxProbe* Box = MakeBox(EBT_Password, 0, 0, 60);
    const std::u16string Secret = u"\x00FE\x00F0\x00E6";  // letters no other text here holds
    for (INT i = 0; i < 12; i++) {
        Play(Secret);
        PaintTree();
    }
    Play({EditKeys::LEFT, EditKeys::LEFT, EditKeys::BS, EditKeys::HOME, EditKeys::DEL, EditKeys::END});
    Box->WindowProc(WM_LBUTTONDBLCLK, 0, 0);
    PaintTree();
    ASSERT_GT(appStrlen(Box->GetString()), 0);
    for (UCanvas* C : Canvases) {
        C->SetRecordCalls(0);
        for (INT i = 0; i < C->Calls.Num(); i++)
            for (INT a = 0; a < C->Calls(i).Args.Num(); a++) {
                const std::u16string Arg(*C->Calls(i).Args(a).AsString());
                EXPECT_EQ(Arg.find_first_of(Secret), std::u16string::npos) << ToUtf8(C->Calls(i).ToString());
            }
    }
}

TEST_F(FEditBoxPaintTest, NumberColourDefaultStringAndCaret) {
    ZCEditBoxProbe* Number = MakeBox(EBT_Number);
    Play(u"12345");
    Number->SetCaretPhase(1);
    auto Texts = PaintTexts();
    EXPECT_TRUE(Drew(Texts, "12,345", ZCWnd::GetNumberStrColor(TEXT("12,345"))));
    EXPECT_TRUE(Drew(Texts, "|", 0xFFDCDCDC));  // focused, caret phase on
    Number->WindowProc(WM_TIMER, EDITBOX_TIMER_CARET, 0);
    Texts = PaintTexts();
    EXPECT_FALSE(Drew(Texts, "|", 0xFFDCDCDC));  // the off phase

    // An empty box without the focus shows its default string in grey; with it, only the caret.
    ZCEditBoxProbe* Empty = NewWnd<ZCEditBoxProbe>(EBT_Default, nullptr, 1, 0, 0, 0);
    AddChildWindow(Owner, Empty, ZWS_SHOW, 10, 30, 120, 17);
    Empty->SetDefaultString(TEXT("Search"));
    Texts = PaintTexts();
    EXPECT_TRUE(Drew(Texts, "Search", 0xFFB4B4B4));
    Empty->SetFocus();
    Empty->SetCaretPhase(1);
    Texts = PaintTexts();
    EXPECT_FALSE(Drew(Texts, "Search", 0xFFB4B4B4));
}

TEST_F(FEditBoxPaintTest, SelectionHighlightAtHalfAlpha) {
    MakeBox();
    Play(u"abcdef");
    PaintTexts();
    const INT Before = CountCalls(TEXT("DrawTextureRect"), 128);
    EXPECT_EQ(Before, 0);
    Play({EditKeys::SHIFT, EditKeys::LEFT, EditKeys::LEFT, EditKeys::LEFT, EditKeys::UNSHIFT});
    PaintTexts();
    EXPECT_EQ(CountCalls(TEXT("DrawTextureRect"), 128), 1);  // one block left of the caret
    Play({EditKeys::HOME, EditKeys::SHIFT, EditKeys::RIGHT, EditKeys::RIGHT, EditKeys::RIGHT, EditKeys::UNSHIFT});
    PaintTexts();
    EXPECT_EQ(CountCalls(TEXT("DrawTextureRect"), 128), 3);  // one per selected character on the right
}

TEST_F(FEditBoxPaintTest, KoreanCompositionBlinksAsABlock) {
    GLanguageType = LANG_Korean;
    ZCEditBoxProbe* Box = MakeBox();
    Play(u"ab");
    ZCKoreanIME* Ime = Box->GetIMEManager() ? Box->GetIMEManager()->m_pKoreanIME : nullptr;
    ASSERT_NE(Ime, nullptr);
    appStrcpy(Ime->m_CompStr, TEXT("k"));
    Ime->m_bCompositionEnd = 0;
    Box->WindowProc(IMERELAY_COMPOSITION, 'k', 0);
    Box->SetCaretPhase(1);
    auto Texts = PaintTexts();
    EXPECT_TRUE(Drew(Texts, "k", 0xFF000000));           // black on the light block
    EXPECT_EQ(CountCalls(TEXT("DrawTextureRect"), 255), 1);
    EXPECT_FALSE(Drew(Texts, "|", 0xFFDCDCDC));          // no caret bar over the syllable
    Box->SetCaretPhase(0);
    Texts = PaintTexts();
    EXPECT_FALSE(Drew(Texts, "k", 0xFF000000));
    EXPECT_EQ(CountCalls(TEXT("DrawTextureRect"), 255), 0);
    EXPECT_TRUE(Drew(Texts, "k", 0xFFDCDCDC));
}
