/*
 * Turns travel address text into FURL fields, merges options and writes the fields back out as
 * text. The constructor first copies host fields from Base, and its options for relative travel.
 * It then cuts the text in order: the portal after '#', the options after '?', then protocol, host
 * and port before the first '/', and the rest is the map. AddOption keeps one entry per key, which
 * GetOption and String read; LoadURLConfig feeds configuration pairs through AddOption.
 */
#include "UnURL.h"

#include "UnConfig.h"

namespace {

// Tabs and newlines are below 32 too, so any of them makes the URL invalid.
UBOOL HasControlCharacters(const TCHAR* S) {
    for (; *S; S++)
        if (*S < 32) return 1;
    return 0;
}

}  // namespace

FURL::FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type) {
    if (Base && Type != TRAVEL_Absolute) {
        Protocol = Base->Protocol;
        Host = Base->Host;
        Port = Base->Port;
        Portal = Base->Portal;
        if (Type == TRAVEL_Relative) Op = Base->Op;
    }
    // Base fields are copied before this check, so an invalid result still carries them.
    if (!TextURL || HasControlCharacters(TextURL)) {
        Valid = 0;
        return;
    }
    FString Text(TextURL);
    // Portal.
    INT Hash = Text.InStr(TEXT("#"));
    if (Hash != INDEX_NONE) {
        Portal = Text.Mid(Hash + 1);
        Text = Text.Left(Hash);
    }
    // Options.
    INT Q = Text.InStr(TEXT("?"));
    if (Q != INDEX_NONE) {
        FString Options = Text.Mid(Q + 1);
        Text = Text.Left(Q);
        while (!Options.IsEmpty()) {
            INT Next = Options.InStr(TEXT("?"));
            FString One = Next == INDEX_NONE ? Options : Options.Left(Next);
            if (!One.IsEmpty()) AddOption(*One);
            Options = Next == INDEX_NONE ? FString() : Options.Mid(Next + 1);
        }
    }
    // Protocol and host.
    INT Sep = Text.InStr(TEXT("://"));
    if (Sep != INDEX_NONE) {
        Protocol = Text.Left(Sep);
        Text = Text.Mid(Sep + 3);
        INT Slash = Text.InStr(TEXT("/"));
        FString HostPart = Slash == INDEX_NONE ? Text : Text.Left(Slash);
        Text = Slash == INDEX_NONE ? FString() : Text.Mid(Slash + 1);
        INT Colon = HostPart.InStr(TEXT(":"));
        if (Colon != INDEX_NONE) {
            FString PortText = HostPart.Mid(Colon + 1);
            HostPart = HostPart.Left(Colon);
            // Only 1 to 65535 are accepted: "h:", "h:8a" and "h:0" all leave Valid 0.
            if (PortText.IsEmpty()) { Valid = 0; return; }
            for (INT i = 0; i < PortText.Len(); i++)
                if (!appIsDigit(PortText[i])) { Valid = 0; return; }
            INT P = appAtoi(*PortText);
            if (P <= 0 || P > 65535) { Valid = 0; return; }
            Port = P;
        }
        Host = HostPart;
    }
    if (!Text.IsEmpty()) Map = Text;
}

void FURL::LoadURLConfig(const TCHAR* Section, const TCHAR* Filename) {
    TArray<FConfigPair> Pairs;
    if (!GConfig || !Section) return;
    GConfig->GetSection(Section, Pairs, Filename);
    for (const FConfigPair& P : Pairs) {
        if (P.Key.IsEmpty()) continue;
        // An empty value gives a bare key option.
        FString Option = P.Value.IsEmpty() ? P.Key : P.Key + TEXT("=") + P.Value;
        AddOption(*Option);
    }
}

void FURL::AddOption(const TCHAR* Str) {
    if (!Str || !*Str) return;
    FString New(Str);
    FString Key = New;
    INT Eq = New.InStr(TEXT("="));
    if (Eq != INDEX_NONE) Key = New.Left(Eq);
    // A later option replaces one of the same key.
    for (INT i = 0; i < Op.Num(); i++) {
        FString OldKey = Op[i];
        INT E = OldKey.InStr(TEXT("="));
        if (E != INDEX_NONE) OldKey = OldKey.Left(E);
        if (OldKey == Key) { Op[i] = New; return; }
    }
    Op.AddItem(New);
}

UBOOL FURL::HasOption(const TCHAR* Key) const { return GetOption(Key, nullptr) != nullptr; }

const TCHAR* FURL::GetOption(const TCHAR* Key, const TCHAR* Default) const {
    if (!Key) return Default;
    INT KeyLen = appStrlen(Key);
    for (const FString& O : Op) {
        // A bare key answers "" rather than Default, so HasOption is true for it.
        if (O == Key) return TEXT("");
        if (O.Len() > KeyLen && O[KeyLen] == '=' && appStrnicmp(*O, Key, KeyLen) == 0) return *O + KeyLen + 1;
    }
    return Default;
}

FString FURL::String() const {
    FString R;
    if (!Host.IsEmpty()) {
        R += Protocol + TEXT("://") + Host;
        // Without a host, the protocol and port are left out entirely.
        if (Port != 7777) R += FString::Printf(TEXT(":%d"), Port);
        R += TEXT("/");
    }
    R += Map;
    for (const FString& O : Op) R += FString(TEXT("?")) + O;
    if (!Portal.IsEmpty()) R += FString(TEXT("#")) + Portal;
    return R;
}
