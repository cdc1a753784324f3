// The centred message line: which source it shows after each operation, and where it draws.
#include "LoginTestSupport.h"

namespace {

enum EMsgLineOp { MLOP_Number, MLOP_Text, MLOP_NullText, MLOP_Clear };
struct FMsgLineStep {
    EMsgLineOp Op;
    INT Number;
    const TCHAR* Text;
    const char* Shown;  // what the line shows afterwards
};

}  // namespace

TEST_F(FLoginTest, MessageLineShowsOneSourceAtATime) {
    struct FCase {
        const char* Name;
        std::vector<FMsgLineStep> Steps;
    };
    const FCase Cases[] = {
        {"the log-on screen starts with message 94", {}},
        {"a number after a text shows the number",
         {{MLOP_Text, 0, TEXT("hello"), "hello"}, {MLOP_Number, 86, nullptr, "msg 86"}}},
        {"a null text drops the number and shows the empty text",
         {{MLOP_Number, 87, nullptr, "msg 87"}, {MLOP_NullText, 0, nullptr, ""}}},
        {"a null text keeps an earlier literal text",
         {{MLOP_Text, 0, TEXT("hi"), "hi"}, {MLOP_NullText, 0, nullptr, "hi"}}},
        {"clear keeps the number, so the empty text falls back to it",
         {{MLOP_Number, 94, nullptr, "msg 94"}, {MLOP_Clear, 0, nullptr, "msg 94"}}},
        {"clear empties a literal text", {{MLOP_Text, 0, TEXT("bye"), "bye"}, {MLOP_Clear, 0, nullptr, ""}}},
        {"a number without a text in the game data shows nothing", {{MLOP_Number, 5000, nullptr, ""}}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Line->SetMessage(94);
        EXPECT_EQ(LineText(), "msg 94");
        for (const FMsgLineStep& S : C.Steps) {
            switch (S.Op) {
                case MLOP_Number: Line->SetMessage(S.Number); break;
                case MLOP_Text: Line->SetMessageText(S.Text); break;
                case MLOP_NullText: Line->SetMessageText(nullptr); break;
                case MLOP_Clear: Line->Clear(); break;
            }
            EXPECT_EQ(LineText(), S.Shown) << S.Op;
        }
    }
}

TEST_F(FLoginTest, MessageLineCentresWhatFitsAndWrapsWhatDoesNot) {
    // The line follows the screen's width; a width of its own through its relative size.
    Line->SetWindowSizeRel(0.f, 0.f, 400, 52);
    Line->SetMessageText(TEXT("Hi"));
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("Hi"));
    ASSERT_GT(Size.Width, 0);
    EXPECT_EQ(DrawnTexts(Line), (std::vector<std::string>{std::to_string(200 - Size.Width / 2) + "," +
                                                          std::to_string(26 - Size.Height / 2) + ":Hi"}));
    // A text exactly as wide as the strip is drawn wrapped from (50, 8).
    Line->SetWindowSizeRel(0.f, 0.f, Size.Width, 52);
    EXPECT_EQ(DrawnTexts(Line), (std::vector<std::string>{"50,8:Hi"}));
    // A message without a text draws no text at all.
    Line->SetMessage(5000);
    EXPECT_TRUE(DrawnTexts(Line).empty());
}

TEST_F(FLoginTest, ShowingACentreMessageEmptiesTheLineAndShowsIt) {
    Line->HideWindow();
    Console->ShowCenterMessage(TEXT("Welcome"));
    EXPECT_TRUE(Line->IsShowWindow());
    EXPECT_EQ(LineText(), "Welcome");
    EXPECT_EQ(Line->GetMessageNumber(), -1);
    // An empty text empties the literal text only.
    Line->SetMessage(94);
    Console->ShowCenterMessage(TEXT(""));
    EXPECT_EQ(LineText(), "msg 94");
}
