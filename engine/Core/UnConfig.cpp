/*
 * Keeps ini files in memory as sections of lines that still hold their raw text, so a file can be
 * read, changed and written back with its comments and order intact. Find normalizes the name,
 * reads the bytes, and ParseBytes decodes them for ParseText to split into FConfigSection and
 * FConfigLine records. The getters go through FindValue, and the setters go through SetValue,
 * which marks the file dirty. Flush turns dirty files back into bytes with ToText and
 * appEncodeText. Localize reads language files through the same cache.
 */
#include "UnConfig.h"

#include <memory>
#include <vector>

// ---- FConfigFile ------------------------------------------------------------------------

INT FConfigFile::ParseText(const FString& Text, const TCHAR* DisplayName, FOutputDevice* Warn) {
    // Clears the previous contents and damage flag so that parsing again replaces the file rather
    // than adding to it.
    Sections.Empty();
    bDamaged = 0;
    INT Bad = 0;
    const std::u16string& S = Text.GetStd();
    // A line ends at CR LF, LF or a lone CR (files saved by old editors); the ending of the
    // first line is the one written back.
    const size_t FirstEnd = S.find_first_of(u"\r\n");
    // Worked cases: "a\r\nb" finds CR at 1 followed by LF, giving "\r\n"; "a\rb" gives "\r";
    // "a\nb" gives "\n"; text with no line break keeps the "\r\n" default.
    LineEnd = FirstEnd == std::u16string::npos ? FString(TEXT("\r\n"))
              : S[FirstEnd] == u'\n'          ? FString(TEXT("\n"))
              : FirstEnd + 1 < S.size() && S[FirstEnd + 1] == u'\n' ? FString(TEXT("\r\n"))
                                                                    : FString(TEXT("\r"));
    FConfigSection* Cur = nullptr;
    // Returns the current section, creating a headerless one only when no line has been placed
    // yet, so lines before the first header get a home.
    auto Preamble = [&]() -> FConfigSection* {
        if (!Cur) {
            FConfigSection Pre;
            Pre.bHasHeader = 0;
            Cur = &Sections[Sections.AddItem(Pre)];
        }
        return Cur;
    };
    size_t Pos = 0;
    INT LineNo = 0;
    FWarningCap Cap;
    while (Pos < S.size()) {
        size_t End = S.find_first_of(u"\r\n", Pos);
        if (End == std::u16string::npos) End = S.size();
        std::u16string Line = S.substr(Pos, End - Pos);
        Pos = End + 1;
        // Skips the LF of a CR LF pair so it ends one line instead of also making an empty one;
        // "a\r\n\r\nb" yields "a", "", "b".
        if (End < S.size() && S[End] == u'\r' && Pos < S.size() && S[Pos] == u'\n') Pos++;
        LineNo++;

        // The trimmed bounds B and E only classify the line; Raw keeps the untrimmed text.
        size_t B = 0;
        while (B < Line.size() && (Line[B] == ' ' || Line[B] == '\t')) B++;
        size_t E = Line.size();
        while (E > B && (Line[E - 1] == ' ' || Line[E - 1] == '\t')) E--;

        FConfigLine L;
        L.Raw = FString(Line);
        if (B == E || Line[B] == ';' || Line[B] == '#') {
            Preamble()->Lines.AddItem(L);
            continue;
        }
        if (Line[B] == '[') {
            // The name between the brackets is not trimmed, so "[ A ]" names " A ", and "[]" names
            // an empty section.
            if (Line[E - 1] == ']' && E - B >= 2) {
                FConfigSection Sec;
                Sec.Name = FString(Line.substr(B + 1, E - B - 2));
                Sec.Header = L.Raw;
                Cur = &Sections[Sections.AddItem(Sec)];
                continue;
            }
        } else {
            size_t Eq = Line.find(u'=');
            // A line starting with '=' has no key and falls through to the malformed case.
            if (Eq != std::u16string::npos && Eq > B) {
                size_t KeyEnd = Eq;
                while (KeyEnd > B && (Line[KeyEnd - 1] == ' ' || Line[KeyEnd - 1] == '\t')) KeyEnd--;
                if (KeyEnd > B) {
                    L.bPair = 1;
                    L.Key = FString(Line.substr(B, KeyEnd - B));
                    // Only the key loses its trailing blanks; the value keeps everything after
                    // '=', so "Name = x " gives key "Name" and value " x ".
                    L.Value = FString(Line.substr(Eq + 1));
                    Preamble()->Lines.AddItem(L);
                    continue;
                }
            }
        }
        // Kept (so the numbering and text survive in memory) but never written back.
        Bad++;
        bDamaged = 1;
        Preamble()->Lines.AddItem(L);
        // Beyond the cap, lines are still counted, and one summary is logged after the loop.
        if (Warn && Cap.Admit()) Warn->Logf(TEXT("Config: %s:%i: malformed line ignored"), DisplayName ? DisplayName : u"", LineNo);
    }
    if (Warn && Cap.Suppressed())
        Warn->Logf(TEXT("Config: %s: %i more malformed lines ignored"), DisplayName ? DisplayName : u"", Cap.Suppressed());
    return Bad;
}

INT FConfigFile::ParseBytes(const BYTE* Data, size_t Size, const TCHAR* DisplayName, FOutputDevice* Warn) {
    ETextEncoding Enc = TEXTENC_UTF8;
    // appDecodeText reports the encoding it detected, and that is stored so that Flush writes the
    // file back the same way.
    FString Text = appDecodeText(Data, Size, &Enc);
    Encoding = Enc;
    return ParseText(Text, DisplayName, Warn);
}

FString FConfigFile::ToText() const {
    FString Out;
    for (const FConfigSection& Sec : Sections) {
        if (Sec.bHasHeader) {
            // A section created by SetValue has no stored header, so one is built from its name.
            Out += Sec.Header.IsEmpty() ? FString::Printf(TEXT("[%s]"), *Sec.Name) : Sec.Header;
            Out += LineEnd;
        }
        for (const FConfigLine& L : Sec.Lines) {
            // Pairs are rebuilt rather than copied from Raw, so "Name = x" is written as "Name=
            // x".
            if (L.bPair) {
                Out += L.Key;
                Out += TEXT("=");
                Out += L.Value;
            } else {
                Out += L.Raw;
            }
            // Every line, including the last, gets LineEnd, so a file without a final line break
            // gains one.
            Out += LineEnd;
        }
    }
    return Out;
}

FConfigSection* FConfigFile::FindSection(const TCHAR* Section) {
    for (FConfigSection& Sec : Sections)
        if (Sec.bHasHeader && Sec.Name == Section) return &Sec;
    return nullptr;
}

const FString* FConfigFile::FindValue(const TCHAR* Section, const TCHAR* Key) const {
    for (const FConfigSection& Sec : Sections) {
        if (!Sec.bHasHeader || Sec.Name != Section) continue;
        for (const FConfigLine& L : Sec.Lines)
            if (L.bPair && L.Key == Key) return &L.Value;
    }
    return nullptr;
}

void FConfigFile::SetValue(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value) {
    // A null value is stored as an empty one.
    if (!Value) Value = u"";
    FConfigSection* Sec = nullptr;
    for (FConfigSection& S : Sections) {
        if (!S.bHasHeader || S.Name != Section) continue;
        // Remembers the first matching section as the place to add the key if no section has it.
        if (!Sec) Sec = &S;
        for (FConfigLine& L : S.Lines)
            if (L.bPair && L.Key == Key) {
                // ExactEquals is used so that a change in case alone still counts as a change and
                // marks the file dirty.
                if (!L.Value.ExactEquals(FString(Value))) {
                    L.Value = Value;
                    bDirty = 1;
                }
                return;
            }
    }
    if (!Sec) {
        // The new section goes last; it has a header flag but no stored header, so ToText writes
        // "[Name]".
        FConfigSection NewSec;
        NewSec.Name = Section;
        Sec = &Sections[Sections.AddItem(NewSec)];
    }
    FConfigLine L;
    L.bPair = 1;
    L.Key = Key;
    L.Value = Value;
    // After the section's last pair; in a section without pairs, before its trailing
    // blank lines. Comments and blank lines that end a section stay last.
    INT At = Sec->Lines.Num();
    while (At > 0 && !Sec->Lines[At - 1].bPair) At--;
    // Example: lines [A=1, ;c, blank] step back from 3 to 1, so the key goes after A=1. For [;c,
    // blank] the first loop reaches 0, and the second stops at 1, placing the key between the
    // comment and the blank line.
    if (At == 0) {
        At = Sec->Lines.Num();
        while (At > 0 && Sec->Lines[At - 1].Raw.Trim().IsEmpty()) At--;
    }
    Sec->Lines.InsertItem(At, L);
    bDirty = 1;
}

// ---- FConfigCache -----------------------------------------------------------------------

struct FConfigCache::FImpl {
    struct FEntry {
        FString Name;
        FConfigFile File;
    };
    // Entries are held through unique_ptr, so a FConfigFile pointer returned by Find stays valid
    // while the vector grows, until Flush with Read, UnloadFile or Reset erases that entry.
    std::vector<std::unique_ptr<FEntry>> Files;
    // Files already reported missing or unreadable: a file read again after a flush is not
    // reported twice.
    TArray<FString> Reported;
};

FConfigCache::~FConfigCache() { delete Impl; }

FConfigCache::FImpl& FConfigCache::GetImpl() {
    // Creating Impl lazily keeps the constructor constexpr, so the global cache needs no dynamic
    // initialization.
    if (!Impl) Impl = new FImpl;
    return *Impl;
}

FString FConfigCache::NormalizeFilename(const TCHAR* Filename) {
    if (!Filename || !*Filename) return FString(TEXT("Q5.ini"));
    FString Name(Filename);
    if (Name == TEXT("User")) return FString(TEXT("User.ini"));
    // "Game" becomes "Game.ini", while "Game.int" is kept because its base name has a dot; an
    // empty name also maps to "Q5.ini".
    if (appBaseFilename(Filename).InStr(TEXT(".")) == INDEX_NONE) Name += TEXT(".ini");
    return Name;
}

UBOOL FConfigCache::TextToBool(const TCHAR* Text) {
    FString T = FString(Text).Trim();
    if (T == TEXT("True") || T == TEXT("Yes") || T == TEXT("On")) return 1;
    // Any other text is read as a number by appAtoi, so "2" is true and "0" is false.
    return appAtoi(*T) != 0;
}

FConfigFile* FConfigCache::Find(const TCHAR* Filename) {
    FString Name = NormalizeFilename(Filename);
    FImpl& I = GetImpl();
    for (auto& E : I.Files)
        if (E->Name == Name) return &E->File;
    // A file that cannot be read is still cached as an empty, non-existing entry, so later lookups
    // neither read the disk nor log again until it is dropped. Values set on it create the file at
    // Flush.
    auto Entry = std::make_unique<FImpl::FEntry>();
    Entry->Name = Name;
    TArray<BYTE> Bytes;
    FString Problem;
    if (appReadContentFile(Bytes, *Name, Problem)) {
        Entry->File.ParseBytes(Bytes.GetData(), (size_t)Bytes.Num(), *Name, GWarn);
        Entry->File.bExists = 1;
    } else if (!I.Reported.ContainsItem(Name)) {
        // Every setting of the file takes its default: say so, once per file.
        I.Reported.AddItem(Name);
        if (Problem == TEXT("not found"))
            GLog->Logf(TEXT("Config: %s not found (in %s); its settings take their defaults"), *Name,
                       *GFileManager->GetDefaultDirectory());
        else
            GWarn->Logf(TEXT("Config: %s %s; its settings take their defaults"), *Name, *Problem);
    }
    I.Files.push_back(std::move(Entry));
    return &I.Files.back()->File;
}

UBOOL FConfigCache::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const TCHAR* Filename) {
    // Find always returns an entry, so the result needs no null check.
    const FString* V = Find(Filename)->FindValue(Section, Key);
    if (!V) return 0;
    Value = *V;
    return 1;
}

UBOOL FConfigCache::GetString(const TCHAR* Section, const TCHAR* Key, TCHAR* Value, INT Size, const TCHAR* Filename) {
    const FString* V = Find(Filename)->FindValue(Section, Key);
    if (!V) return 0;
    // A null buffer or zero size copies nothing but still reports that the key exists.
    if (Value && Size > 0) appStrncpy(Value, **V, Size);
    return 1;
}

UBOOL FConfigCache::GetBool(const TCHAR* Section, const TCHAR* Key, UBOOL& Value, const TCHAR* Filename) {
    const FString* V = Find(Filename)->FindValue(Section, Key);
    if (!V) return 0;
    Value = TextToBool(**V);
    return 1;
}

UBOOL FConfigCache::GetInt(const TCHAR* Section, const TCHAR* Key, INT& Value, const TCHAR* Filename) {
    const FString* V = Find(Filename)->FindValue(Section, Key);
    if (!V) return 0;
    Value = appAtoi(**V);
    return 1;
}

UBOOL FConfigCache::GetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT& Value, const TCHAR* Filename) {
    const FString* V = Find(Filename)->FindValue(Section, Key);
    if (!V) return 0;
    Value = appAtof(**V);
    return 1;
}

UBOOL FConfigCache::GetSection(const TCHAR* Section, TArray<FConfigPair>& Pairs, const TCHAR* Filename) {
    Pairs.Empty();
    UBOOL Found = 0;
    for (const FConfigSection& Sec : Find(Filename)->Sections) {
        if (!Sec.bHasHeader || Sec.Name != Section) continue;
        Found = 1;
        for (const FConfigLine& L : Sec.Lines)
            if (L.bPair) Pairs.AddItem(FConfigPair{L.Key, L.Value});
    }
    return Found;
}

void FConfigCache::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const TCHAR* Filename) {
    // A null section, or a null or empty key, is ignored, so no nameless pair is ever added.
    if (!Section || !Key || !*Key) return;
    Find(Filename)->SetValue(Section, Key, Value);
}

void FConfigCache::SetBool(const TCHAR* Section, const TCHAR* Key, UBOOL Value, const TCHAR* Filename) {
    SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCache::SetInt(const TCHAR* Section, const TCHAR* Key, INT Value, const TCHAR* Filename) {
    SetString(Section, Key, *appItoa(Value), Filename);
}

void FConfigCache::SetFloat(const TCHAR* Section, const TCHAR* Key, FLOAT Value, const TCHAR* Filename) {
    // "%f" writes six decimals, so 0.5 is stored as "0.500000".
    SetString(Section, Key, *FString::Printf(TEXT("%f"), (double)Value), Filename);
}

void FConfigCache::EmptySection(const TCHAR* Section, const TCHAR* Filename) {
    FConfigFile* F = Find(Filename);
    for (FConfigSection& Sec : F->Sections) {
        if (!Sec.bHasHeader || Sec.Name != Section) continue;
        INT Before = Sec.Lines.Num();
        // Only pairs are removed; comments and blank lines stay, and the file becomes dirty only
        // when at least one pair went.
        Sec.Lines.GetStd().erase(std::remove_if(Sec.Lines.begin(), Sec.Lines.end(), [](const FConfigLine& L) { return L.bPair; }),
                                 Sec.Lines.end());
        if (Sec.Lines.Num() != Before) F->bDirty = 1;
    }
}

void FConfigCache::Flush(UBOOL Read, const TCHAR* Filename) {
    if (!Impl) return;
    FString Only = Filename ? NormalizeFilename(Filename) : FString();
    auto& Files = Impl->Files;
    for (size_t i = 0; i < Files.size();) {
        FImpl::FEntry& E = *Files[i];
        if (Filename && E.Name != Only) {
            i++;
            continue;
        }
        // Damaged files and files whose write failed stay dirty, so with Read they remain cached
        // and their changes are kept in memory.
        if (E.File.bDirty) {
            if (E.File.bDamaged) {
                GWarn->Logf(TEXT("Config: %s: the file has malformed lines and is not written back"), *E.Name);
            } else {
                TArray<BYTE> Bytes;
                appEncodeText(E.File.ToText(), E.File.Encoding, Bytes);
                if (appSaveArrayToFile(Bytes, *E.Name)) {
                    E.File.bDirty = 0;
                    E.File.bExists = 1;
                } else {
                    GWarn->Logf(TEXT("Config: %s: could not be written"), *E.Name);
                }
            }
        }
        if (Read && !E.File.bDirty)
            Files.erase(Files.begin() + (ptrdiff_t)i);
        else
            i++;
    }
}

void FConfigCache::UnloadFile(const TCHAR* Filename) {
    if (!Impl) return;
    FString Name = NormalizeFilename(Filename);
    auto& Files = Impl->Files;
    for (size_t i = 0; i < Files.size(); i++)
        if (Files[i]->Name == Name) {
            Files.erase(Files.begin() + (ptrdiff_t)i);
            return;
        }
}

void FConfigCache::Reset() {
    if (!Impl) return;
    Impl->Files.clear();
    Impl->Reported.Empty();
}

namespace {
// Constant initialization lets other static initializers use GConfig before dynamic initialization
// runs.
constinit FConfigCache ConfigCache;
}
FConfigCache* GConfig = &ConfigCache;

FString Localize(const TCHAR* Section, const TCHAR* Key, const TCHAR* Package) {
    // With package "Game" this reads "Game.int", and a null package reads "Core.int". In the
    // fallback text a null package shows as empty, as in "<?int?.Menu.Quit?>".
    const FString File = FString(Package ? Package : TEXT("Core")) + TEXT(".int");
    FString Value;
    if (GConfig && Section && Key && GConfig->GetString(Section, Key, Value, *File)) return Value;
    return FString::Printf(TEXT("<?int?%s.%s.%s?>"), Package ? Package : TEXT(""), Section ? Section : TEXT(""),
                           Key ? Key : TEXT(""));
}
