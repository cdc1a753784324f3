// What the input-method tests share: an edit-like test window that owns an IME manager and
// logs every relay code it receives (building its text from committed results), and a
// fixture whose input-method stand-in delivers its messages through the root dispatch, as
// the game window's procedure does.
#pragma once

#include <string>
#include <vector>

#include "Imm32.h"
#include "TestDispatchSupport.h"
#include "ZIME.h"
#include "ZIMEManager.h"
#include "ZKoreanIME.h"

// A window that takes IME input like an edit control: its manager is made in OnCreate, focus
// gain and loss reach the manager, and relay codes are logged as "12(0xac00,0)" (the code's
// last two hex digits, then wParam and lParam).
class ZCIMETestEdit : public ZControl {
    DECLARE_CLASS(ZCIMETestEdit, ZControl, 0, VelpaneTest)
public:
    ZCIMETestEdit() = default;
    explicit ZCIMETestEdit(INT InEditType) : EditType(InEditType) {}

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void SetFocus() override;
    void KillFocus() override;
    INT IsIMEControl() override { return 1; }
    INT IsEnglishIMEOnly() override { return bEnglishOnly; }
    INT OnChar(WPARAM WParam, LPARAM LParam) override;

    std::string RelayLog() const;
    std::string TextUtf8() const;
    std::string CompositionUtf8() const;

    INT EditType = 0;
    INT bEnglishOnly = 0;
    ZCIMEManager* Manager = nullptr;
    std::vector<std::string> Relays;
    FString Text;         // committed results and typed characters
    FString Composition;  // the composition as last relayed
};

class FIMETest : public FDispatchTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A test edit of the type, registered top-level and shown (not focused).
    ZCIMETestEdit* NewEdit(INT EditType, INT X = 20, INT Y = 20);
    // The Korean layout with its input method.
    static void UseKoreanLayout();

    HWND GameWnd = nullptr;
};

// UTF-8 of a UTF-16 text.
std::string Utf8(const TCHAR* Text);
