// The configuration cache: ini files by file, section and key, loaded on first use and
// written back by Flush.
//
// File names: null is the main engine configuration "Q5.ini", "User" is "User.ini", and a
// name without an extension gets ".ini". Files resolve through GFileManager (relative to
// the working directory, backslashes and case ignored).
//
// Format: "[Section]" lines, "Key=Value" lines, comments starting with ';' or '#', blank
// lines; lines end with CR LF, LF or CR. Sections and keys ignore case; values are kept as
// written. A missing or unreadable file is reported once (its settings take their defaults).
// UTF-8 (mark optional) and UTF-16LE (with mark) are read, and a file is written back in
// the encoding, line ending and order it was read in, comments included. A line that
// cannot be parsed is reported through GWarn ("Config: <file>:<line>: malformed line
// ignored") and marks the file damaged: a damaged file is never written back, so nothing
// on disk is lost. After ten such lines the rest are only counted, in one last line.
#pragma once

#include "UnFile.h"

struct CORE_API FConfigLine {
    UBOOL bPair = 0;  // a key and value; otherwise a comment, blank or bad line kept as is
    FString Key;
    FString Value;
    FString Raw;
};

struct CORE_API FConfigSection {
    FString Name;
    UBOOL bHasHeader = 1;  // the lines before the first section have none
    FString Header;        // the header line as written
    TArray<FConfigLine> Lines;
};

struct CORE_API FConfigPair {
    FString Key;
    FString Value;
};

class CORE_API FConfigFile {
public:
    TArray<FConfigSection> Sections;
    ETextEncoding Encoding = TEXTENC_UTF8;
    FString LineEnd = FString(TEXT("\r\n"));
    UBOOL bDirty = 0;
    UBOOL bDamaged = 0;
    UBOOL bExists = 0;  // read from disk

    // Parses a whole file's text (replacing the contents). Each malformed line is
    // reported through Warn (when not null) naming DisplayName and the line number.
    // Returns the number of malformed lines; any marks the file damaged.
    INT ParseText(const FString& Text, const TCHAR* DisplayName, FOutputDevice* Warn);
    // Parses a file's bytes (UTF-8, or UTF-16LE with its mark), remembering the encoding.
    INT ParseBytes(const BYTE* Data, size_t Size, const TCHAR* DisplayName, FOutputDevice* Warn);
    FString ToText() const;

    FConfigSection* FindSection(const TCHAR* Section);
    const FString* FindValue(const TCHAR* Section, const TCHAR* Key) const;
    // Sets the first key of that name (adding the section and key when missing); marks
    // the file dirty when the value changes.
    void SetValue(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value);
};

class CORE_API FConfigCache {
public:
    constexpr FConfigCache() = default;
    ~FConfigCache();
    FConfigCache(const FConfigCache&) = delete;
    FConfigCache& operator=(const FConfigCache&) = delete;

    // Each returns whether the key exists and writes Value only then.
    UBOOL GetBool(const TCHAR* Section, const TCHAR* Key, UBOOL& Value, const TCHAR* Filename = nullptr);
    UBOOL GetInt(const TCHAR* Section, const TCHAR* Key, INT& Value, const TCHAR* Filename = nullptr);
    UBOOL GetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT& Value, const TCHAR* Filename = nullptr);
    // Copies at most Size-1 characters and terminates.
    UBOOL GetString(const TCHAR* Section, const TCHAR* Key, TCHAR* Value, INT Size, const TCHAR* Filename = nullptr);
    UBOOL GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const TCHAR* Filename = nullptr);
    // Every pair of the section in file order; returns whether the section exists.
    UBOOL GetSection(const TCHAR* Section, TArray<FConfigPair>& Pairs, const TCHAR* Filename = nullptr);

    // Booleans are written "True"/"False".
    void SetBool(const TCHAR* Section, const TCHAR* Key, UBOOL Value, const TCHAR* Filename = nullptr);
    void SetInt(const TCHAR* Section, const TCHAR* Key, INT Value, const TCHAR* Filename = nullptr);
    void SetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT Value, const TCHAR* Filename = nullptr);
    void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename = nullptr);
    // Removes every key of the section (the section stays).
    void EmptySection(const TCHAR* Section, const TCHAR* Filename = nullptr);

    // Writes the changed files (one file when Filename is given); with Read, they are
    // dropped from the cache afterwards so the next access reads the disk again. A
    // damaged file is not written: that is reported through GWarn.
    void Flush(UBOOL Read = 0, const TCHAR* Filename = nullptr);
    // Drops a file from the cache without writing it.
    void UnloadFile(const TCHAR* Filename);
    void Detach(const TCHAR* Filename) { UnloadFile(Filename); }
    // Drops every file without writing (tests start from a clean cache).
    void Reset();

    // The cached file (loaded on demand); never null.
    FConfigFile* Find(const TCHAR* Filename);
    // The canonical file name: "Q5.ini" for null, "User.ini" for "User", ".ini" added.
    static FString NormalizeFilename(const TCHAR* Filename);
    // Whether the text is a true value ("True", "Yes", "On", or a non-zero number).
    static UBOOL TextToBool(const TCHAR* Text);

private:
    struct FImpl;
    FImpl* Impl = nullptr;
    FImpl& GetImpl();
};

CORE_API extern FConfigCache* GConfig;

// The localized text of Key in section Section of a package's language file "<Package>.int"
// (read through GConfig, so from the working directory), or "<?int?Package.Section.Key?>"
// when the file does not give it.
CORE_API FString Localize(const TCHAR* Section, const TCHAR* Key, const TCHAR* Package);

