// ZCMessageWnd: the one-line message strip across the bottom of the log-on and lobby screens.
// It shows either a system message of the game data (by number) or a literal text, never
// both: setting one drops the other. The text is centred when it fits the strip, otherwise
// wrapped from the strip's top left.
//
// Slots overridden: 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint.
#pragma once

#include "ZConsoleLogonWnds.h"
#include "ZWnd.h"

class ZCMessageWnd : public ZCWnd, public ZConsoleMessageLine {
    DECLARE_CLASS(ZCMessageWnd, ZCWnd, 0, Velpane)
public:
    enum {
        MESSAGE_NONE = -1,
        MESSAGE_WRAP_X = 50,        // a text as wide as the strip starts here ...
        MESSAGE_WRAP_Y = 8,
        MESSAGE_WRAP_MARGIN = 100,  // ... and wraps this much short of the screen width
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCMessageWnd() = default;

    INT OnCreate() override;                 // 37
    INT OnDestroy() override;                // 38
    // Empties the literal text; the message number stays.
    void Clear() override;                   // 85
    INT OnPaint(ZCGDevice* Device) override; // 89

    void SetMessage(INT MsgNum) override;
    void SetMessageText(const TCHAR* Text) override;

    // What the strip shows now: the literal text, else the message's text ("" for none).
    FString GetShownText() const { return ShownText(); }
    INT GetMessageNumber() const { return m_MessageNumber; }

    UTexture* m_pBackTexture = nullptr;
    FString m_Text;
    // GetShownText without a copy, for the paint that runs every frame.
    const FString& ShownText() const;
    INT m_MessageNumber = MESSAGE_NONE;
};
