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
    Window = Wnd;
    bAttached = true;
}

void FHostIME::Detach() {
    if (!bAttached) return;
    PlatformIMESetSink(nullptr, nullptr, nullptr);
    // The list goes with the input method; nobody is left to hear it close.
    PlatformIMESetRawCandidateList(nullptr, 0);
    Candidates.clear();
    Window = nullptr;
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
    // A composition that ends takes its candidate list with it.
    if (Utf8.empty()) CloseCandidates();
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
    CloseCandidates();
    bExternalComposing = false;
    PlatformIMEExternalCommit(Utf8.c_str());
}

bool FHostIME::HasCandidates() const {
    if (!bAttached) return false;
    HIMC Context = ImmGetContext(Window);
    const bool bOpen = Context && ImmGetCandidateListW(Context, 0, nullptr, 0) != 0;
    ImmReleaseContext(Window, Context);
    return bOpen;
}

void FHostIME::CloseCandidates() {
    // The game may have closed the list itself (NI_CLOSECANDIDATE, when its edit box loses
    // the focus or a candidate is clicked): then there is nothing more to say.
    const bool bOpen = HasCandidates();
    Candidates.clear();
    if (!bOpen) return;
    PlatformIMESetRawCandidateList(nullptr, 0);
    PlatformIMENotify(IMN_CLOSECANDIDATE, 1);
}

bool FHostIME::SetCandidates(const std::vector<std::string>& Utf8Entries) {
    if (!IsActive()) {
        GLog->Log(TEXT("Host: no console window, no input method: no candidate list"));
        return false;
    }
    if (Utf8Entries.empty()) {
        CloseCandidates();
        return true;
    }
    const bool bWasOpen = HasCandidates();
    std::vector<FString> Wide;
    std::vector<const TCHAR*> Items;
    for (const std::string& E : Utf8Entries) Wide.push_back(appFromUTF8(E));
    for (const FString& W : Wide) Items.push_back(*W);
    PlatformIMESetCandidates(Items.data(), (int)Items.size(), 0, 9);
    Candidates = Utf8Entries;
    PlatformIMENotify(bWasOpen ? IMN_CHANGECANDIDATE : IMN_OPENCANDIDATE, 1);
    return true;
}

bool FHostIME::PickCandidate(int Number) {
    if (!IsActive() || !HasCandidates() || Candidates.empty()) {
        GLog->Log(TEXT("Host: pick: no candidate list is open"));
        return false;
    }
    if (Number < 1 || Number > (int)Candidates.size()) {
        GLog->Logf(TEXT("Host: pick: the candidate list has no entry %d (it has %d)"), Number, (INT)Candidates.size());
        return false;
    }
    const std::string Entry = Candidates[(size_t)Number - 1];
    HIMC Context = ImmGetContext(Window);
    ImmNotifyIME(Context, NI_SELECTCANDIDATESTR, 0, (DWORD)(Number - 1));
    ImmReleaseContext(Window, Context);
    PlatformIMEDeliver();
    PlatformIMETakeChosenCandidate();  // the host's own choice, not the game's
    CloseCandidates();
    // The chosen entry replaces the reading, then goes to the text.
    Composition(Entry, -1);
    Commit(Entry);
    return true;
}

void FHostIME::Deliver() {
    if (!bAttached) return;
    PlatformIMEDeliver();
    // The game's choice becomes the composition (the game closes the list as it chooses, so
    // the entries are the host's copy of the list).
    const int Choice = PlatformIMETakeChosenCandidate();
    if (Choice >= 0 && Choice < (int)Candidates.size() && bExternalComposing && PlatformIMEIsComposing())
        Composition(Candidates[(size_t)Choice], -1);
}
