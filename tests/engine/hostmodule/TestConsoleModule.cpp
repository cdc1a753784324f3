// A stand-in interface module for the host tests: a console window registered as
// "Velpane.ConsoleWnd" that logs what the engine calls, draws a marker and sends a log-on
// request when Enter is pressed, fails an assertion when F12 is pressed and, in a sanitizer
// build, overflows a signed integer when F11 is pressed.
#include "Engine.h"

IMPLEMENT_PACKAGE(Velpane)

class ZConsoleWnd : public UQ5ConsoleWnd {
    DECLARE_CLASS(ZConsoleWnd, UQ5ConsoleWnd, 0, Velpane)
public:
    ZConsoleWnd() = default;

    INT Init(UEngine* InEngine) override {
        INT R = UQ5ConsoleWnd::Init(InEngine);
        GLog->Logf(TEXT("TestConsole: Init %d"), R);
        SetState(2);
        return R;
    }
    void Tick(FLOAT DeltaTime) override {
        UQ5ConsoleWnd::Tick(DeltaTime);
        if (TickCount == 1) GLog->Logf(TEXT("TestConsole: first tick %.3f"), DeltaTime);
    }
    LRESULT ConsolePostRender(UCanvas* Canvas) override {
        if (!Canvas) return 0;
        Canvas->FillRect(10, 10, 40, 40, UTexture::LoadByName(TEXT("Default.WhiteTexture")), 0xFFFF0000);
        Canvas->DrawTextSimple(10, 60, 0xFFFFFFFF, TEXT("Test console"), 0);
        return 1;
    }
    LRESULT DispatchWndMsg(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        GLog->Logf(TEXT("TestConsole: message 0x%04x"), Msg);
        if (Msg == WM_KEYDOWN && WParam == VK_RETURN && m_Engine && m_Engine->NetworkHandler)
            m_Engine->NetworkHandler->NetAuthLogin(TEXT("tester"), TEXT("sesame"), 0);
        // F12 fails an assertion: the host's run ends the way a broken invariant ends it.
        if (Msg == WM_KEYDOWN && WParam == VK_F12) appErrorf(TEXT("TestConsole: failing on purpose"));
#if defined(__SANITIZE_ADDRESS__)
        // F11, in a sanitizer build: a signed overflow, which the sanitizer reports and ends
        // the run on (the host's fault as the sanitizer tests meet it).
        if (Msg == WM_KEYDOWN && WParam == VK_F11) {
            volatile INT Big = 0x7FFFFFFF;
            GLog->Logf(TEXT("TestConsole: overflowing to %d"), Big + (INT)(WParam - VK_F10));
        }
#endif
        if (Msg == WM_DESTROY) Finalize();
        return 1;
    }
    void Finalize() override { GLog->Log(TEXT("TestConsole: Finalize")); }
    void ExitGame() override { GLog->Log(TEXT("TestConsole: ExitGame")); }
};

IMPLEMENT_CLASS_FULL(ZConsoleWnd, UQ5ConsoleWnd, 0, TEXT("Velpane"), &ZConsoleWnd::InternalConstructor)
