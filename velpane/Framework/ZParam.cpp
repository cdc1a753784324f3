// ZCParam: writing and reading "Key=value" parameter strings.
#include "ZParam.h"

namespace {

// Any character appIsSpace accepts separates pairs here, not only the single blank the writers
// insert.
inline UBOOL IsPairBlank(TCHAR C) { return appIsSpace(C); }

// A text value in double quotes with every quote inside doubled.
FString QuoteValue(const FString& Value) {
    FString R;
    R.GetStd().reserve(Value.Len() + 2);
    R += '"';
    for (INT i = 0; i < Value.Len(); ++i) {
        if (Value[i] == '"') R += '"';
        R += Value[i];
    }
    R += '"';
    return R;
}

}  // namespace

UBOOL ZCParam::IsValidKey(const FString& Key) {
    if (Key.IsEmpty()) return 0;
    for (INT i = 0; i < Key.Len(); ++i) {
        const TCHAR C = Key[i];
        // A blank is 32, so it is checked apart from the control characters below 32 and 127.
        if (C < 32 || C == 127 || C == ' ' || C == '=' || C == '"') return 0;
    }
    return 1;
}

UBOOL ZCParam::FindValue(const TCHAR* Text, const FString& Key, FString& Value) {
    if (!Text || Key.IsEmpty()) return 0;
    const TCHAR* P = Text;
    for (;;) {
        while (*P && IsPairBlank(*P)) ++P;
        if (!*P) return 0;
        // The key runs to "=" (or to a blank: a word without a value, skipped).
        const TCHAR* KeyStart = P;
        while (*P && *P != '=' && !IsPairBlank(*P)) ++P;
        // A word without "=" stops at a blank or at the end; the loop then skips the blanks or
        // returns 0 at the end of the text.
        if (*P != '=') continue;
        const INT KeyLen = (INT)(P - KeyStart);
        ++P;
        FString Found;
        // Every value is parsed before its key is compared, so the scan steps over a whole quoted
        // value, including any blanks or "Key=" inside it.
        if (*P == '"') {
            ++P;
            while (*P) {
                if (*P == '"') {
                    // A quote not followed by another closes the value; a value with no closing
                    // quote runs to the end of the text.
                    if (P[1] != '"') {
                        ++P;
                        break;
                    }
                    ++P;  // a doubled quote stands for one
                }
                Found += *P++;
            }
            // Anything glued to the closing quote belongs to this pair.
            while (*P && !IsPairBlank(*P)) ++P;
        } else {
            // An unquoted value runs to the next blank; "Key=" followed by a blank gives an empty
            // value.
            const TCHAR* ValueStart = P;
            while (*P && !IsPairBlank(*P)) ++P;
            Found = FString(ValueStart, (INT)(P - ValueStart));
        }
        // The lengths must match before the case-insensitive compare, so "Id" does not match
        // "ItemId".
        if (KeyLen == Key.Len() && appStrnicmp(KeyStart, *Key, KeyLen) == 0) {
            Value = Found;
            return 1;
        }
    }
}

void ZCParam::InsertMidSpace() {
    guard(ZCParam::InsertMidSpace);
    // The blank goes only between pairs, so the string never starts with one.
    if (!m_strParam.IsEmpty()) m_strParam += ' ';
    unguard;
}

void ZCParam::AddParam(const FString& Key, INT Value) {
    guard(ZCParam::AddParam);
    if (!IsValidKey(Key)) return;
    InsertMidSpace();
    m_strParam += Key;
    m_strParam += FString::Printf(TEXT("=%d"), Value);
    unguard;
}

void ZCParam::AddParam(const FString& Key, const FString& Value) {
    guard(ZCParam::AddParam);
    // An empty text is refused entirely, so no pair with an empty value is ever written.
    if (!IsValidKey(Key) || Value.IsEmpty()) return;
    InsertMidSpace();
    m_strParam += Key;
    m_strParam += '=';
    m_strParam += QuoteValue(Value);
    unguard;
}

void ZCParam::AddParam(const FString& Key, const FINT64& Value) {
    guard(ZCParam::AddParam);
    if (!IsValidKey(Key)) return;
    InsertMidSpace();
    m_strParam += Key;
    // Example: HighValue 1 and LowValue -5 give Key="1/-5".
    m_strParam += FString::Printf(TEXT("=\"%d/%d\""), Value.HighValue, Value.LowValue);
    unguard;
}

UBOOL ZCParam::GetValue(const FString& Key, INT& Out) const {
    guard(ZCParam::GetValue);
    FString Text;
    if (Key.IsEmpty() || m_strParam.IsEmpty() || !FindValue(*m_strParam, Key, Text)) return 0;
    // Returns 1 whenever the key is found, whatever appAtoi makes of the text.
    Out = appAtoi(*Text);
    return 1;
    unguard;
}

UBOOL ZCParam::GetValue(const FString& Key, FLOAT& Out) const {
    guard(ZCParam::GetValue);
    FString Text;
    if (Key.IsEmpty() || m_strParam.IsEmpty() || !FindValue(*m_strParam, Key, Text)) return 0;
    Out = appAtof(*Text);
    return 1;
    unguard;
}

UBOOL ZCParam::GetValue(const FString& Key, FString& Out) const {
    guard(ZCParam::GetValue);
    if (Key.IsEmpty() || m_strParam.IsEmpty()) return 0;
    return FindValue(*m_strParam, Key, Out);
    unguard;
}

UBOOL ZCParam::GetValue(const FString& Key, FINT64& Out) const {
    guard(ZCParam::GetValue);
    FString Text;
    if (Key.IsEmpty() || m_strParam.IsEmpty() || !FindValue(*m_strParam, Key, Text)) return 0;
    const INT Slash = Text.InStr(TEXT("/"));
    if (Slash == INDEX_NONE) {
        // One number: read whole, so a negative or large value keeps its meaning.
        INT64ToFINT64(appAtoi64(*Text), Out);
    } else {
        // Example: "1/5" gives HighValue 1 and LowValue 5, each half read on its own.
        Out.HighValue = appAtoi(*Text.Left(Slash));
        Out.LowValue = appAtoi(*Text.Mid(Slash + 1));
    }
    return 1;
    unguard;
}

FArchive& operator<<(FArchive& Ar, ZCPoint& Point) {
    // Four bytes each, in the archive's byte order, so reading and writing share this one
    // function.
    Ar.ByteOrderSerialize(&Point.X, 4);
    Ar.ByteOrderSerialize(&Point.Y, 4);
    return Ar;
}

FArchive& operator<<(FArchive& Ar, ZCRect& Rect) {
    // Sixteen bytes in the order X, Y, Width, Height; the order must match for reads of data
    // written here.
    Ar.ByteOrderSerialize(&Rect.X, 4);
    Ar.ByteOrderSerialize(&Rect.Y, 4);
    Ar.ByteOrderSerialize(&Rect.Width, 4);
    Ar.ByteOrderSerialize(&Rect.Height, 4);
    return Ar;
}
