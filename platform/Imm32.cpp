// The IMM32 stand-in: one keyboard layout for the process and one input-context state
// shared by every window (the game has one window).
#include "Imm32.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

struct FIMMState {
    DWORD Layout = 0x04090409;
    std::string IMEFileName;
    BOOL bOpen = 0;
    DWORD Conversion = IME_CMODE_ALPHANUMERIC;
    DWORD Sentence = 0;
    BOOL bConversionQueryFails = 0;
    int OpenContexts = 0;
    HIMC__ Context{};
};

FIMMState& State() {
    static FIMMState S;
    return S;
}

}  // namespace

HKL GetKeyboardLayout(DWORD) { return (HKL)(UINT_PTR)State().Layout; }

HIMC ImmGetContext(HWND Wnd) {
    if (!Wnd) return nullptr;
    State().OpenContexts++;
    return &State().Context;
}

BOOL ImmReleaseContext(HWND Wnd, HIMC Imc) {
    if (!Wnd || Imc != &State().Context || State().OpenContexts <= 0) return 0;
    State().OpenContexts--;
    return 1;
}

BOOL ImmGetOpenStatus(HIMC Imc) { return Imc ? State().bOpen : 0; }

BOOL ImmSetOpenStatus(HIMC Imc, BOOL bOpen) {
    if (!Imc) return 0;
    State().bOpen = bOpen ? 1 : 0;
    return 1;
}

BOOL ImmGetConversionStatus(HIMC Imc, DWORD* Conversion, DWORD* Sentence) {
    if (!Imc || State().bConversionQueryFails) return 0;
    if (Conversion) *Conversion = State().Conversion;
    if (Sentence) *Sentence = State().Sentence;
    return 1;
}

BOOL ImmSetConversionStatus(HIMC Imc, DWORD Conversion, DWORD Sentence) {
    if (!Imc) return 0;
    State().Conversion = Conversion;
    State().Sentence = Sentence;
    return 1;
}

UINT ImmGetIMEFileNameA(HKL Layout, char* Buf, UINT BufLen) {
    const std::string& Name = ((DWORD)(UINT_PTR)Layout == State().Layout) ? State().IMEFileName : std::string();
    if (BufLen == 0 || !Buf) return (UINT)Name.size();
    const UINT Count = (UINT)std::min<size_t>(Name.size(), BufLen - 1);
    memcpy(Buf, Name.data(), Count);
    Buf[Count] = 0;
    return Count;
}

void PlatformSetKeyboardLayout(DWORD Layout, const char* IMEFileName) {
    State().Layout = Layout;
    State().IMEFileName = IMEFileName ? IMEFileName : "";
}

void PlatformSetIMEStatus(BOOL bOpen, DWORD Conversion, DWORD Sentence, BOOL bConversionQueryFails) {
    State().bOpen = bOpen ? 1 : 0;
    State().Conversion = Conversion;
    State().Sentence = Sentence;
    State().bConversionQueryFails = bConversionQueryFails ? 1 : 0;
}

int PlatformGetOpenIMEContexts() { return State().OpenContexts; }

void PlatformResetIMM() {
    const int Open = State().OpenContexts;
    State() = FIMMState();
    State().OpenContexts = Open;
}
