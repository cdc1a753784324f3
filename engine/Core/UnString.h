// UTF-16 text: the character helpers of the engine (appStr*) and FString.
// FString equality ignores case, as the engine's does; ExactEquals compares to the letter.
#pragma once

#include <cstdarg>
#include <string>

#include "CoreTypes.h"

// ---- Characters -------------------------------------------------------------------------

CORE_API TCHAR appToUpper(TCHAR C);
CORE_API TCHAR appToLower(TCHAR C);
inline UBOOL appIsDigit(TCHAR C) { return C >= '0' && C <= '9'; }
inline UBOOL appIsAlpha(TCHAR C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }
inline UBOOL appIsAlnum(TCHAR C) { return appIsDigit(C) || appIsAlpha(C); }
inline UBOOL appIsSpace(TCHAR C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

// ---- Zero-terminated strings ------------------------------------------------------------

CORE_API INT appStrlen(const TCHAR* S);
// Copies Src into Dest; Dest must hold appStrlen(Src)+1 characters. Prefer appStrncpy.
CORE_API TCHAR* appStrcpy(TCHAR* Dest, const TCHAR* Src);
// Copies at most MaxLen-1 characters and always terminates (MaxLen > 0).
CORE_API TCHAR* appStrncpy(TCHAR* Dest, const TCHAR* Src, INT MaxLen);
CORE_API TCHAR* appStrcat(TCHAR* Dest, const TCHAR* Src);
// MaxLen is the size of Dest in characters; the result is always terminated.
CORE_API TCHAR* appStrncat(TCHAR* Dest, const TCHAR* Src, INT MaxLen);
CORE_API INT appStrcmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStricmp(const TCHAR* A, const TCHAR* B);
CORE_API INT appStrncmp(const TCHAR* A, const TCHAR* B, INT Count);
CORE_API INT appStrnicmp(const TCHAR* A, const TCHAR* B, INT Count);
CORE_API const TCHAR* appStrstr(const TCHAR* Str, const TCHAR* Find);
// Case-ignoring search.
CORE_API const TCHAR* appStrfind(const TCHAR* Str, const TCHAR* Find);
CORE_API const TCHAR* appStrchr(const TCHAR* Str, TCHAR C);
CORE_API TCHAR* appStrupr(TCHAR* S);

// Leading blanks and a sign are accepted; no digits gives 0 (C semantics).
CORE_API INT appAtoi(const TCHAR* S);
CORE_API SQWORD appAtoi64(const TCHAR* S);
CORE_API FLOAT appAtof(const TCHAR* S);
CORE_API DOUBLE appAtod(const TCHAR* S);
CORE_API INT appStrtoi(const TCHAR* Start, TCHAR** End, INT Base);

// ---- FString ----------------------------------------------------------------------------

class CORE_API FString {
public:
    FString() = default;
    FString(const TCHAR* In) : Data(In ? In : u"") {}
    FString(const TCHAR* In, INT Count) : Data(In ? std::u16string(In, Count > 0 ? Count : 0) : std::u16string()) {}
    FString(const std::u16string& In) : Data(In) {}
    FString(std::u16string&& In) : Data(std::move(In)) {}
    explicit FString(INT Count, TCHAR Fill) : Data(Count > 0 ? Count : 0, Fill) {}

    // Pointer to the zero-terminated text; never null.
    const TCHAR* operator*() const { return Data.c_str(); }
    TCHAR& operator[](INT i) { return Data[i]; }
    TCHAR operator[](INT i) const { return Data[i]; }

    INT Len() const { return (INT)Data.size(); }
    UBOOL IsEmpty() const { return Data.empty(); }
    void Empty() { Data.clear(); }
    void Shrink() { Data.shrink_to_fit(); }

    // Built then moved in: g++ 12 warns falsely on basic_string::assign(const char16_t*).
    FString& operator=(const TCHAR* In) { Data = std::u16string(In ? In : u""); return *this; }
    FString& operator+=(const TCHAR* In) { if (In) Data += In; return *this; }
    FString& operator+=(const FString& In) { Data += In.Data; return *this; }
    FString& operator+=(TCHAR C) { Data.push_back(C); return *this; }
    FString operator+(const TCHAR* In) const { FString R(*this); R += In; return R; }
    FString operator+(const FString& In) const { FString R(*this); R += In; return R; }
    friend FString operator+(const TCHAR* A, const FString& B) { FString R(A); R += B; return R; }
    // Path join with a backslash, as the engine writes paths (none is doubled when the
    // left side already ends in a separator; an empty left side gives the right side).
    FString operator*(const FString& In) const;

    // Case-ignoring comparison (engine semantics).
    UBOOL operator==(const FString& O) const { return appStricmp(**this, *O) == 0; }
    UBOOL operator==(const TCHAR* O) const { return appStricmp(**this, O ? O : u"") == 0; }
    UBOOL operator!=(const FString& O) const { return !(*this == O); }
    UBOOL operator!=(const TCHAR* O) const { return !(*this == O); }
    UBOOL operator<(const FString& O) const { return appStricmp(**this, *O) < 0; }
    UBOOL ExactEquals(const FString& O) const { return Data == O.Data; }

    // Index of the first (or last) occurrence, exact case; INDEX_NONE when absent.
    INT InStr(const TCHAR* Sub, UBOOL Right = 0) const;
    INT InStr(const FString& Sub, UBOOL Right = 0) const { return InStr(*Sub, Right); }
    FString Mid(INT Start, INT Count = 0x7fffffff) const;
    FString Left(INT Count) const;
    FString LeftChop(INT Count) const;
    FString Right(INT Count) const;
    FString Caps() const;
    FString Locs() const;
    // Replaces every exact occurrence of Find by Replace.
    FString Substitute(const FString& Find, const FString& Replace) const;
    UBOOL Split(const FString& InS, FString* LeftS, FString* RightS, UBOOL Right = 0) const;
    FString Trim() const;
    UBOOL StartsWith(const FString& Prefix) const;  // case ignored

    static FString Printf(const TCHAR* Fmt, ...);
    static FString Printfv(const TCHAR* Fmt, va_list Args);
    static FString Chr(TCHAR C) { return FString(&C, 1); }

    std::u16string& GetStd() { return Data; }
    const std::u16string& GetStd() const { return Data; }

private:
    std::u16string Data;
};

// Hash that ignores case, for maps keyed by names.
CORE_API DWORD appStrihash(const TCHAR* S);
inline DWORD GetTypeHash(const FString& S) { return appStrihash(*S); }

// ---- Conversions ------------------------------------------------------------------------

CORE_API FString appFromUTF8(const char* In, size_t Len);
inline FString appFromUTF8(const std::string& In) { return appFromUTF8(In.data(), In.size()); }
CORE_API std::string appToUTF8(const TCHAR* In);
inline std::string appToUTF8(const FString& In) { return appToUTF8(*In); }
// Decodes UTF-16 little-endian bytes (no BOM expected).
CORE_API FString appFromUTF16LE(const BYTE* In, size_t ByteCount);
CORE_API FString appItoa(INT Num);
CORE_API FString appI64toa(SQWORD Num);

// ---- Formatting -------------------------------------------------------------------------
// Wide printf: %s takes a TCHAR* (null prints "(null)"), %S a char* (UTF-8); d i u x X o c
// f F e E g G p %, flags "-+ 0#", width and precision (also *), length hh h l ll z and I64.
// Widths count UTF-16 units and are clamped at 65536. %n writes nothing; an unknown
// conversion is copied as written.

CORE_API FString appFormatV(const TCHAR* Fmt, va_list Args);
// Writes at most Count-1 characters and terminates; returns the length written.
CORE_API INT appSnprintf(TCHAR* Dest, INT Count, const TCHAR* Fmt, ...);
CORE_API INT appVsnprintf(TCHAR* Dest, INT Count, const TCHAR* Fmt, va_list Args);
// The engine form writes into a caller's array; here it is always bounded by the array.
template <size_t N, typename... A>
inline INT appSprintf(TCHAR (&Dest)[N], const TCHAR* Fmt, A... Args) {
    return appSnprintf(Dest, (INT)N, Fmt, Args...);
}
