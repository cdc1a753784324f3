// Fixture of the edit-box tests: the dispatch fixture's root window manager, console window
// and pixel viewport canvas, an owner window that logs the control notifications it gets
// (0x501) into the event log beside the script events of its recording script, and helpers
// that type, press keys and click through the root dispatch.
#pragma once

#include <string>

#include "TestConsoleSupport.h"
#include "TestDispatchSupport.h"
#include "ZEditBox.h"

// The owner window: logs "P:notify(id,value)" for each control notification.
class ZCEditOwnerWnd : public ZCHNTestWnd {
    DECLARE_CLASS(ZCEditOwnerWnd, ZCHNTestWnd, 0, VelpaneTests)
public:
    ZCEditOwnerWnd() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
};

// Gives the tests the box's buffers (no fields of its own: the engine class stays CEditBox).
class ZCEditBoxProbe : public ZCEditBox {
public:
    using ZCEditBox::ZCEditBox;
    const FString& TextBuffer() const { return m_TextBuffer; }
    const FString& Left() const { return m_LeftString; }
    const FString& Right() const { return m_RightString; }
    void SetCaretPhase(INT On) { m_bCaretPhase = On; }
};

// Keys in a typing script: a private-use character names a key press (down and up).
namespace EditKeys {
constexpr char16_t BS = 0xE000 + 0x08;
constexpr char16_t ENTER = 0xE000 + 0x0D;
constexpr char16_t END = 0xE000 + 0x23;
constexpr char16_t HOME = 0xE000 + 0x24;
constexpr char16_t LEFT = 0xE000 + 0x25;
constexpr char16_t UP = 0xE000 + 0x26;
constexpr char16_t RIGHT = 0xE000 + 0x27;
constexpr char16_t DOWN = 0xE000 + 0x28;
constexpr char16_t DEL = 0xE000 + 0x2E;
constexpr char16_t SHIFT = 0xE100;    // Shift goes down (stays down)
constexpr char16_t UNSHIFT = 0xE101;  // Shift comes up
}  // namespace EditKeys

class FEditBoxTest : public FDispatchTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An edit box of the type under the owner, at (10, 10) in it, 150 x 17, named "Edit",
    // control id 7, focused.
    ZCEditBoxProbe* MakeBox(INT EditType = EBT_Default, INT Limit = 0, INT ChatMark = 0, INT Width = 150);
    // Plays a typing script: characters go as WM_CHAR, EditKeys as WM_KEYDOWN/WM_KEYUP.
    void Play(const std::u16string& Script);
    // The event log joined with spaces, and cleared.
    std::string TakeLog();
    static std::string Utf8(const TCHAR* S) { return S ? ToUtf8(FString(S)) : std::string("<null>"); }
    static std::string Utf8(const FString& S) { return ToUtf8(S); }

    ZCEditOwnerWnd* Owner = nullptr;
    UUIScript* Script = nullptr;
};
