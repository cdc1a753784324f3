#include "HostIME.h"

#include "HostInput.h"
#include "Imm32.h"

namespace {

const DWORD KoreanLayout = 0x04120412;
const DWORD EnglishLayout = 0x04090409;
const DWORD JapaneseLayout = 0x04110411;
const DWORD ThaiLayout = 0x041E041E;
const DWORD TaiwanLayout = 0xE0080404;
const DWORD ChineseLayout = 0xE00E0804;

}  // namespace

LRESULT FHostIME::Sink(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, void* User) {
    FHostIME* Self = (FHostIME*)User;
    return Self && Self->Input ? Self->Input->Message(Msg, WParam, LParam) : 0;
}

void FHostIME::Attach(HWND Wnd) {
    PlatformIMESetSink(Wnd, &FHostIME::Sink, this);
    bAttached = true;
}

void FHostIME::Detach() {
    if (!bAttached) return;
    PlatformIMESetSink(nullptr, nullptr, nullptr);
    bAttached = false;
    bKorean = false;
    bExternalComposing = false;
}

bool FHostIME::SelectKorean(bool bInKorean) {
    if (!bAttached) {
        GLog->Log(TEXT("Host: no console window, no input method: the keyboard layout is not changed"));
        return false;
    }
    bKorean = bInKorean;
    if (bKorean) {
        PlatformIMEChangeLayout(KoreanLayout, "IMEKR.IME");
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
    } else {
        PlatformIMEChangeLayout(EnglishLayout, "");
        PlatformSetIMEStatus(0, IME_CMODE_ALPHANUMERIC, 0);
    }
    if (bKorean && !PlatformIMEHasHangul()) {
        GLog->Log(TEXT("Host: Korean layout selected, but Korean composition is not built in (no libhangul)"));
        return false;
    }
    return true;
}

bool FHostIME::SelectLayoutForLanguage(int LanguageType) {
    if (!bAttached) return false;
    switch (LanguageType) {
    case 2:
        PlatformIMEChangeLayout(JapaneseLayout, "IMJP.IME");
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE, IME_SMODE_PHRASEPREDICT);
        return true;
    case 3:
        // A phonetic input method of a version whose reading the Taiwan object knows.
        PlatformSetIMEFileVersion(0x00050001, 0);
        PlatformIMEChangeLayout(TaiwanLayout, "TINTLGNT.IME");
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        return true;
    case 4:
        // The input method that shows its composition in the line (kind 8).
        PlatformSetIMEFileVersion(0x00050003, 0);
        PlatformIMEChangeLayout(ChineseLayout, "PINTLGNT.IME");
        PlatformSetIMEStatus(1, IME_CMODE_NATIVE, 0);
        return true;
    case 5:
        PlatformIMEChangeLayout(ThaiLayout, "");
        return true;
    default: return false;
    }
}

void FHostIME::ToggleHangul() {
    if (bAttached && bKorean) PlatformIMEToggleHangul();
}

bool FHostIME::KeystrokesActive() const {
    return IsActive() && bKorean && PlatformIMEHasHangul() && !bExternalComposing;
}

void FHostIME::TypeText(const std::string& Utf8) {
    if (!Input) return;
    if (!KeystrokesActive()) {
        Input->Text(Utf8);
        return;
    }
    // ASCII keys compose; anything else commits what is composed and goes on as it is.
    for (size_t i = 0; i < Utf8.size();) {
        const unsigned char C = (unsigned char)Utf8[i];
        if (C < 0x80) {
            if (!PlatformIMEKey(C)) Input->Text(std::string(1, (char)C));
            i++;
            continue;
        }
        size_t End = i + 1;
        while (End < Utf8.size() && ((unsigned char)Utf8[End] & 0xC0) == 0x80) End++;
        PlatformIMEFlushKeys();
        Input->Text(Utf8.substr(i, End - i));
        i = End;
    }
}

bool FHostIME::KeyDown(int VirtKey) {
    if (!KeystrokesActive()) return false;
    if (VirtKey == VK_BACK) return PlatformIMEKey(8) != 0;
    // Keys that type nothing end the composition, as a real input method does.
    const bool bTypes = (VirtKey >= 'A' && VirtKey <= 'Z') || (VirtKey >= '0' && VirtKey <= '9') || VirtKey == VK_SPACE ||
                        (VirtKey >= VK_OEM_1 && VirtKey <= VK_OEM_3) || (VirtKey >= VK_OEM_4 && VirtKey <= VK_OEM_7) ||
                        VirtKey == VK_SHIFT || VirtKey == VK_LSHIFT || VirtKey == VK_RSHIFT;
    if (!bTypes) PlatformIMEFlushKeys();
    return false;
}

void FHostIME::Composition(const std::string& Utf8, int Cursor) {
    if (!IsActive() || (Utf8.empty() && !bExternalComposing)) return;
    if (!bExternalComposing) PlatformIMEFlushKeys();
    bExternalComposing = !Utf8.empty();
    PlatformIMEExternalComposition(Utf8.c_str(), Cursor);
}

void FHostIME::Commit(const std::string& Utf8) {
    if (!IsActive()) {
        // No input method to commit through: the text is typed.
        if (Input) Input->Text(Utf8);
        return;
    }
    bExternalComposing = false;
    PlatformIMEExternalCommit(Utf8.c_str());
}

void FHostIME::Deliver() {
    if (bAttached) PlatformIMEDeliver();
}
