// ZCParam: a parameter string, the text record in which game events reach the scripts and
// scripts pass values to each other: "Key=value" pairs separated by single blanks.
//
//   Index=3 Name="Long Sword" Amount="1/5"
//
// An int is written unquoted ("=%d"); a text in double quotes ("=\"%s\""); a 64-bit value
// as its two signed 32-bit halves, high first, joined by "/" in double quotes. Floats have
// no writer; any value reads as a float through appAtof.
//
// Texts come from players and servers (names, chat), so a text must never be able to add
// or hide a pair:
//  - a double quote inside a text value is written twice (""), and the readers turn a
//    doubled quote back into one; texts without a quote are written exactly as before;
//  - keys are matched only as whole keys at the start of a pair, never inside a quoted
//    value and never as the tail of a longer key ("Id" does not match "ItemId=");
//  - a key that would break the grammar (empty, or holding a blank, a control character,
//    "=" or a double quote) is refused: nothing is written.
// The first pair with a matching key (case ignored) wins.
//
// Archive forms for the XML definition cache: ZCPoint is x, y (int32); ZCRect is x, y
// (int32), width, height (float32), 16 bytes; each value in the archive's byte order.
#pragma once

#include "Core.h"
#include "ZWndTypes.h"
#include "ZWndUtil.h"

class ZCParam {
public:
    ZCParam() = default;
    explicit ZCParam(const FString& Text) : m_strParam(Text) {}
    ~ZCParam() { Clear(); }

    void Clear() { m_strParam.Empty(); }
    // One blank when the string is not empty (the separator before a new pair).
    void InsertMidSpace();

    // Nothing for a refused key.
    void AddParam(const FString& Key, INT Value);
    // Nothing for a refused key or an empty value.
    void AddParam(const FString& Key, const FString& Value);
    void AddParam(const FString& Key, const TCHAR* Value) { AddParam(Key, FString(Value)); }
    // "=\"high/low\"".
    void AddParam(const FString& Key, const FINT64& Value);

    // 1 when the key was found and the value stored; 0 (output untouched) when the key is
    // empty, the string is empty or no pair has the key.
    UBOOL GetValue(const FString& Key, INT& Out) const;
    UBOOL GetValue(const FString& Key, FLOAT& Out) const;
    UBOOL GetValue(const FString& Key, FString& Out) const;
    // "high/low"; a value without "/" is read as one 64-bit decimal number.
    UBOOL GetValue(const FString& Key, FINT64& Out) const;

    const FString& GetString() const { return m_strParam; }
    void SetString(const FString& Text) { m_strParam = Text; }

    // Whether Key can be written (see above).
    static UBOOL IsValidKey(const FString& Key);
    // The value text of the first pair named Key in Text (quotes removed, doubled quotes
    // made single); 0 when there is none.
    static UBOOL FindValue(const TCHAR* Text, const FString& Key, FString& Value);

private:
    FString m_strParam;
};

FArchive& operator<<(FArchive& Ar, ZCPoint& Point);
FArchive& operator<<(FArchive& Ar, ZCRect& Rect);
