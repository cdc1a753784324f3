// The name table: every distinct name (ignoring case) gets one index for the process's
// life. The first spelling added is the one shown.
#include "UnName.h"

#include <deque>
#include <string_view>
#include <unordered_map>

namespace {

// Hash and equality ignoring case, usable on a name's text in place (a look-up with
// FNAME_Find runs for every dotted object path searched, and must not copy the text).
struct FNoCaseHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view S) const {
        DWORD H = 2166136261u;
        for (TCHAR C : S) {
            C = appToUpper(C);
            H = (H ^ (C & 0xFF)) * 16777619u;
            H = (H ^ (C >> 8)) * 16777619u;
        }
        return H;
    }
};
struct FNoCaseEq {
    using is_transparent = void;
    bool operator()(std::u16string_view A, std::u16string_view B) const {
        if (A.size() != B.size()) return false;
        for (size_t i = 0; i < A.size(); i++)
            if (A[i] != B[i] && appToUpper(A[i]) != appToUpper(B[i])) return false;
        return true;
    }
};

struct FNameTable {
    // A deque keeps every entry (and its text pointer) in place as the table grows.
    std::deque<std::u16string> Names;
    std::unordered_map<std::u16string, INT, FNoCaseHash, FNoCaseEq> Lookup;

    INT Add(const TCHAR* Text) {
        INT Index = (INT)Names.size();
        Names.emplace_back(Text);
        Lookup.emplace(Names.back(), Index);
        return Index;
    }

    FNameTable() {
        static const TCHAR* const Builtin[] = {
            u"None", u"Log", u"Warning", u"Error", u"Critical", u"Init",
            u"Exit", u"Title", u"ScriptLog", u"Cmd", u"DevLoad",
        };
        for (const TCHAR* Text : Builtin) Add(Text);
        // Indices up to the script-warning event are held by placeholders that no look-up
        // finds, so that event keeps its engine number.
        while ((INT)Names.size() < NAME_ScriptWarning) Names.emplace_back(u"");
        Add(u"ScriptWarning");
    }
};

// Built on first use: names are made from static initialisers of other modules.
FNameTable& Table() {
    static FNameTable T;
    return T;
}

}  // namespace

FName::FName(const TCHAR* Name, EFindName FindType) : Index(NAME_None) {
    if (!Name || !*Name) return;
    FNameTable& T = Table();
    auto It = T.Lookup.find(std::u16string_view(Name));
    if (It != T.Lookup.end()) {
        Index = It->second;
        return;
    }
    if (FindType != FNAME_Find) Index = T.Add(Name);
}

const TCHAR* FName::operator*() const {
    FNameTable& T = Table();
    if (Index < 0 || Index >= (INT)T.Names.size()) return u"InvalidName";
    const std::u16string& S = T.Names[Index];
    return S.empty() ? u"None" : S.c_str();
}

UBOOL FName::IsValidIndex(INT I) { return I >= 0 && I < (INT)Table().Names.size(); }

INT FName::GetMaxNames() { return (INT)Table().Names.size(); }
