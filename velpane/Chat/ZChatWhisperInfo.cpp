// ZCChatWhisperInfo: the history of tell partners (see ZChatWhisperInfo.h).
#include "ZChatWhisperInfo.h"

#include "ZConsoleServices.h"
#include "ZEditBox.h"

namespace {

// Raises the fill-in event only while console services exist; without them the box still changes
// but nothing is told.
void WhisperInfoRaiseLine(const FString& Text) {
    if (GConsoleServices) GConsoleServices->ExecuteUIEvent(WHISPER_UIEvent_LineFilled, Text);
}

// Builds the whole line a fill-in leaves: the prefix, the name and one blank. For "Bob" that is
// five characters.
FString WhisperInfoLine(const FString& Name) {
    FString Line;
    Line += WHISPER_Prefix;
    Line += Name;
    Line += TEXT(" ");
    return Line;
}

}  // namespace

void ZCChatWhisperInfo::AddWhisperName(const TCHAR* Name) {
    guard(ZCChatWhisperInfo::AddWhisperName);
    // A name starting with '-' is refused like an empty one, and so is a name of 24 or more
    // characters.
    if (!Name || !*Name || Name[0] == '-' || appStrlen(Name) >= MAX_NAME_LENGTH) return;
    INT Found = -1;
    for (INT i = 0; i < Names.Num(); i++)
        if (Names(i) == FString(Name)) {
            Found = i;
            break;
        }
    if (Found >= 0) {
        // The stored spelling moves to the newest place.
        const FString Kept = Names(Found);
        Names.Remove(Found);
        Names.AddItem(Kept);
    } else {
        // At 64 names the oldest (index 0) is dropped first, so the count stays at 64.
        if (Names.Num() >= MAX_NAMES) Names.Remove(0);
        Names.AddItem(FString(Name));
    }
    // Both branches leave the cursor on the newest name, so the next Down (while attached) gives
    // the prefix alone.
    Cursor = Names.Num() - 1;
    unguard;
}

void ZCChatWhisperInfo::SetWhisperName(const TCHAR* Name) {
    if (!Name || !*Name || appStrlen(Name) >= MAX_NAME_LENGTH) return;
    LastTarget = FString(Name) + TEXT(" ");
}

void ZCChatWhisperInfo::FillLine(const FString& Text, ZCEditBox* Box) {
    if (Box) {
        Box->Clear();
        Box->SetString(*Text, 1);
    }
    WhisperInfoRaiseLine(Text);
}

void ZCChatWhisperInfo::AttachWhisperName(const TCHAR* Name, ZCEditBox* Box) {
    guard(ZCChatWhisperInfo::AttachWhisperName);
    FString Chosen;
    if (Name) Chosen = Name;
    else if (Names.Num()) Chosen = Names(Names.Num() - 1);
    if (Chosen.Len()) {
        if (Box) Box->SetString(*(Chosen + TEXT(" ")), 1);
        WhisperInfoRaiseLine(WhisperInfoLine(Chosen));
    }
    // This is set even when nothing was chosen (empty history or empty Name), so Up and Down
    // respond after the prefix is typed.
    bAttached = 1;
    unguard;
}

void ZCChatWhisperInfo::ChangeWhisperName(INT bOlder, ZCEditBox* Box) {
    guard(ZCChatWhisperInfo::ChangeWhisperName);
    if (!bAttached) return;
    const INT Count = Names.Num();
    if (bOlder) {
        // Up stops at the oldest name. From 0 the cursor stays at 0 and the oldest name is filled
        // in again; from -1 it also becomes 0.
        Cursor = Cursor - 1 > 0 ? Cursor - 1 : 0;
        if (!Count || Cursor >= Count || !Names(Cursor).Len()) return;
        FillLine(WhisperInfoLine(Names(Cursor)), Box);
        return;
    }
    if (Cursor + 1 == Count) {
        // The newest name was shown: the box goes back to the prefix alone.
        Cursor = Count;
        FString Prefix;
        Prefix += WHISPER_Prefix;
        FillLine(Prefix, Box);
        return;
    }
    if (Cursor >= Count) return;
    // The cursor moves up by one, capped at Count - 1. For example, with Count 3, cursor 0 goes to
    // 1 and cursor 1 goes to 2; cursor 2 was handled by the branch above.
    Cursor = Cursor + 1 < Count - 1 ? Cursor + 1 : Count - 1;
    if (Cursor < 0 || !Names(Cursor).Len()) return;
    FillLine(WhisperInfoLine(Names(Cursor)), Box);
    unguard;
}

void ZCChatWhisperInfo::Clear() {
    Names.Empty();
    Cursor = -1;
    bAttached = 0;
}
