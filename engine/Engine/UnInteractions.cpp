/*
 * Builds one table of input key names, indexed by virtual key code, the first time any function
 * here needs it. It serves that table three ways: as the EInputKey enumeration under
 * UInteractions, from code to name, and from name back to code. Codes the table does not name keep
 * a placeholder made of IK_Unknown and two hex digits. Because the enumeration copies the names in
 * code order, each enumeration value equals its key code.
 */
#include "UnInteractions.h"

#include "VirtualKeys.h"

IMPLEMENT_CLASS_FULL(UInteractions, UObject, 0, TEXT("Engine"), &UInteractions::InternalConstructor)

namespace {

// Every slot first gets a placeholder, so code 0x0E stays IK_Unknown0E unless a later line names
// it. A later write to the same code replaces an earlier one.
struct FKeyNames {
    FString Names[INPUTKEY_COUNT];
    FKeyNames() {
        for (INT i = 0; i < INPUTKEY_COUNT; i++) Names[i] = FString::Printf(TEXT("IK_Unknown%02X"), i);
        // Writes without checking the index, so each code given must be below INPUTKEY_COUNT.
        auto Set = [this](INT Code, const TCHAR* Name) { Names[Code] = Name; };
        Set(0, TEXT("IK_None"));
        Set(VK_LBUTTON, TEXT("IK_LeftMouse"));
        Set(VK_RBUTTON, TEXT("IK_RightMouse"));
        Set(VK_CANCEL, TEXT("IK_Cancel"));
        Set(VK_MBUTTON, TEXT("IK_MiddleMouse"));
        Set(VK_XBUTTON1, TEXT("IK_XButton1"));
        Set(VK_XBUTTON2, TEXT("IK_XButton2"));
        Set(VK_BACK, TEXT("IK_Backspace"));
        Set(VK_TAB, TEXT("IK_Tab"));
        Set(VK_CLEAR, TEXT("IK_Clear"));
        Set(VK_RETURN, TEXT("IK_Enter"));
        Set(VK_SHIFT, TEXT("IK_Shift"));
        Set(VK_CONTROL, TEXT("IK_Ctrl"));
        Set(VK_MENU, TEXT("IK_Alt"));
        Set(VK_PAUSE, TEXT("IK_Pause"));
        Set(VK_CAPITAL, TEXT("IK_CapsLock"));
        Set(VK_KANA, TEXT("IK_Hangul"));
        Set(VK_JUNJA, TEXT("IK_Junja"));
        Set(VK_FINAL, TEXT("IK_Final"));
        Set(VK_HANJA, TEXT("IK_Hanja"));
        Set(VK_ESCAPE, TEXT("IK_Escape"));
        Set(VK_CONVERT, TEXT("IK_Convert"));
        Set(VK_NONCONVERT, TEXT("IK_NoConvert"));
        Set(VK_ACCEPT, TEXT("IK_Accept"));
        Set(VK_MODECHANGE, TEXT("IK_ModeChange"));
        Set(VK_SPACE, TEXT("IK_Space"));
        Set(VK_PRIOR, TEXT("IK_PageUp"));
        Set(VK_NEXT, TEXT("IK_PageDown"));
        Set(VK_END, TEXT("IK_End"));
        Set(VK_HOME, TEXT("IK_Home"));
        Set(VK_LEFT, TEXT("IK_Left"));
        Set(VK_UP, TEXT("IK_Up"));
        Set(VK_RIGHT, TEXT("IK_Right"));
        Set(VK_DOWN, TEXT("IK_Down"));
        Set(VK_SELECT, TEXT("IK_Select"));
        Set(VK_PRINT, TEXT("IK_Print"));
        Set(VK_EXECUTE, TEXT("IK_Execute"));
        Set(VK_SNAPSHOT, TEXT("IK_PrintScrn"));
        Set(VK_INSERT, TEXT("IK_Insert"));
        Set(VK_DELETE, TEXT("IK_Delete"));
        Set(VK_HELP, TEXT("IK_Help"));
        // The ten digit codes are taken as consecutive from VK_0, so i = 3 names code VK_0 + 3
        // IK_3.
        for (INT i = 0; i <= 9; i++) Names[VK_0 + i] = FString::Printf(TEXT("IK_%d"), i);
        // Letters likewise run from VK_A: i = 0 gives IK_A and i = 25 gives IK_Z.
        for (INT i = 0; i < 26; i++) Names[VK_A + i] = FString::Printf(TEXT("IK_%c"), (TCHAR)('A' + i));
        Set(VK_LWIN, TEXT("IK_LWin"));
        Set(VK_RWIN, TEXT("IK_RWin"));
        Set(VK_APPS, TEXT("IK_Apps"));
        Set(VK_SLEEP, TEXT("IK_Sleep"));
        for (INT i = 0; i <= 9; i++) Names[VK_NUMPAD0 + i] = FString::Printf(TEXT("IK_NumPad%d"), i);
        Set(VK_MULTIPLY, TEXT("IK_GreyStar"));
        Set(VK_ADD, TEXT("IK_GreyPlus"));
        Set(VK_SEPARATOR, TEXT("IK_Separator"));
        Set(VK_SUBTRACT, TEXT("IK_GreyMinus"));
        Set(VK_DECIMAL, TEXT("IK_NumPadPeriod"));
        Set(VK_DIVIDE, TEXT("IK_GreySlash"));
        // Twenty-four consecutive codes from VK_F1 are numbered from 1, so i = 11 gives IK_F12.
        for (INT i = 0; i < 24; i++) Names[VK_F1 + i] = FString::Printf(TEXT("IK_F%d"), i + 1);
        Set(VK_NUMLOCK, TEXT("IK_NumLock"));
        Set(VK_SCROLL, TEXT("IK_ScrollLock"));
        Set(VK_LSHIFT, TEXT("IK_LShift"));
        Set(VK_RSHIFT, TEXT("IK_RShift"));
        Set(VK_LCONTROL, TEXT("IK_LControl"));
        Set(VK_RCONTROL, TEXT("IK_RControl"));
        Set(VK_LMENU, TEXT("IK_LAlt"));
        Set(VK_RMENU, TEXT("IK_RAlt"));
        Set(VK_OEM_1, TEXT("IK_Semicolon"));
        Set(VK_OEM_PLUS, TEXT("IK_Equals"));
        Set(VK_OEM_COMMA, TEXT("IK_Comma"));
        Set(VK_OEM_MINUS, TEXT("IK_Minus"));
        Set(VK_OEM_PERIOD, TEXT("IK_Period"));
        Set(VK_OEM_2, TEXT("IK_Slash"));
        Set(VK_OEM_3, TEXT("IK_Tilde"));
        Set(VK_OEM_4, TEXT("IK_LeftBracket"));
        Set(VK_OEM_5, TEXT("IK_Backslash"));
        Set(VK_OEM_6, TEXT("IK_RightBracket"));
        Set(VK_OEM_7, TEXT("IK_SingleQuote"));
        Set(VK_PROCESSKEY, TEXT("IK_ProcessKey"));
        Set(VK_ATTN, TEXT("IK_Attn"));
        Set(VK_CRSEL, TEXT("IK_CrSel"));
        Set(VK_EXSEL, TEXT("IK_ExSel"));
        Set(VK_EREOF, TEXT("IK_ErEof"));
        Set(VK_PLAY, TEXT("IK_Play"));
        Set(VK_ZOOM, TEXT("IK_Zoom"));
        Set(VK_NONAME, TEXT("IK_NoName"));
        Set(VK_PA1, TEXT("IK_PA1"));
        Set(VK_OEM_CLEAR, TEXT("IK_OEMClear"));
    }
};

// A function-local static, built on the first call and shared by every later one.
const FKeyNames& KeyNames() {
    static FKeyNames Names;
    return Names;
}

}  // namespace

// Looks for an existing EInputKey under this class first, so repeat calls return the same
// enumeration instead of building another. The result is null only when construction fails.
UEnum* UInteractions::StaticInitInputKeys() {
    if (UEnum* Found = (UEnum*)UObject::StaticFindObject(UEnum::StaticClass(), StaticClass(), TEXT("EInputKey"), 1))
        return Found;
    UEnum* Enum = (UEnum*)UObject::StaticConstructObject(UEnum::StaticClass(), StaticClass(), FName(TEXT("EInputKey")),
                                                          RF_Public | RF_Native);
    if (!Enum) return nullptr;
    // Clears any names and reserves room for every code before copying them in code order.
    Enum->Names.Empty(INPUTKEY_COUNT);
    for (INT i = 0; i < INPUTKEY_COUNT; i++) Enum->Names.AddItem(FName(*KeyNames().Names[i]));
    // The enumeration belongs to the class for the whole run.
    Enum->AddToRoot();
    return Enum;
}

// Out-of-range codes give an empty string rather than null, and other names point into the shared
// table.
const TCHAR* UInteractions::GetInputKeyName(INT Key) {
    if (Key < 0 || Key >= INPUTKEY_COUNT) return TEXT("");
    return *KeyNames().Names[Key];
}

// Compares case-insensitively against each full name and against it past its first three
// characters, the IK_ prefix, so enter and IK_Enter both find the code of VK_RETURN. The lowest
// matching code wins, and null, empty or unknown names give INDEX_NONE.
INT UInteractions::FindInputKey(const TCHAR* Name) {
    if (!Name || !*Name) return INDEX_NONE;
    for (INT i = 0; i < INPUTKEY_COUNT; i++) {
        const FString& N = KeyNames().Names[i];
        if (appStricmp(*N, Name) == 0 || appStricmp(*N + 3, Name) == 0) return i;
    }
    return INDEX_NONE;
}
