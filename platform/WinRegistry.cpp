// The registry and file-version stand-ins (WinRegistry.h).
#include "WinRegistry.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Folds a name for lookups: ASCII capitals become lower case and each '/' becomes '\\', so
// "Software/Abc" and "SOFTWARE\\abc" both give "software\\abc". A null pointer folds to the empty
// string, which is the default value's name.
std::u16string RegistryFold(const TCHAR* S) {
    std::u16string Out;
    for (; S && *S; S++) Out += (*S >= 'A' && *S <= 'Z') ? (char16_t)(*S + 32) : (*S == '/' ? u'\\' : *S);
    return Out;
}

struct FRegistryValue {
    DWORD Type = REG_SZ;
    std::u16string Text;
};

// An opened key. The handle given out is this record's address, and Path is the full folded path,
// so the handle can serve as the root of a further RegOpenKeyExW.
struct FRegistryKey : HKEY__ {
    std::u16string Path;
};

// Keys only gains entries through PlatformSetRegistryValue, so a key exists only once it holds a
// value. Open owns every handle given out until RegCloseKey or PlatformResetRegistry.
struct FRegistryState {
    // "root\\sub\\key" -> value name -> value
    std::map<std::u16string, std::map<std::u16string, FRegistryValue>> Keys;
    std::map<std::u16string, std::pair<DWORD, DWORD>> FileVersions;
    std::vector<std::unique_ptr<FRegistryKey>> Open;
};

FRegistryState& RegistryState() {
    static FRegistryState S;
    return S;
}

// The three predefined roots map to fixed prefixes. Any other handle must still be in Open and
// gives its stored path; an unknown or closed handle gives the empty string, which every caller
// treats as not found.
std::u16string RegistryRootName(HKEY Root) {
    if (Root == HKEY_LOCAL_MACHINE) return u"hklm";
    if (Root == HKEY_CURRENT_USER) return u"hkcu";
    if (Root == HKEY_CLASSES_ROOT) return u"hkcr";
    for (auto& K : RegistryState().Open)
        if (K.get() == Root) return K->Path;
    return std::u16string();
}

// The marker lets VerQueryValueW accept only blocks written by GetFileVersionInfoW.
struct FVersionBlockW {
    char Magic[8];  // "VELPVRW"
    VS_FIXEDFILEINFO Fixed;
};

}  // namespace

LONG RegOpenKeyExW(HKEY Key, LPCWSTR SubKey, DWORD, DWORD, HKEY* Result) {
    if (!Result) return ERROR_FILE_NOT_FOUND_REG;
    *Result = nullptr;
    const std::u16string Root = RegistryRootName(Key);
    if (Root.empty()) return ERROR_FILE_NOT_FOUND_REG;
    // An empty or null sub key opens the root path itself. HKEY_CURRENT_USER with "Software/Abc"
    // looks up "hkcu\\software\\abc".
    const std::u16string Path = Root + (SubKey && *SubKey ? u"\\" + RegistryFold(SubKey) : std::u16string());
    if (!RegistryState().Keys.count(Path)) return ERROR_FILE_NOT_FOUND_REG;
    // Each call makes a new handle, even for a path already open, and each must be closed on its
    // own.
    auto Opened = std::make_unique<FRegistryKey>();
    Opened->Path = Path;
    *Result = Opened.get();
    RegistryState().Open.push_back(std::move(Opened));
    return ERROR_SUCCESS_REG;
}

LONG RegQueryValueExW(HKEY Key, LPCWSTR ValueName, DWORD*, DWORD* Type, BYTE* Data, DWORD* DataLength) {
    const std::u16string Path = RegistryRootName(Key);
    auto K = RegistryState().Keys.find(Path);
    if (K == RegistryState().Keys.end()) return ERROR_FILE_NOT_FOUND_REG;
    auto V = K->second.find(RegistryFold(ValueName));
    if (V == K->second.end()) return ERROR_FILE_NOT_FOUND_REG;
    if (Type) *Type = V->second.Type;
    // Bytes of the text plus its terminator: "1.0" needs (3 + 1) * 2 = 8.
    const DWORD Needed = (DWORD)((V->second.Text.size() + 1) * sizeof(TCHAR));
    // With no length and no buffer, the call only checks that the value exists.
    if (!DataLength) return Data ? ERROR_MORE_DATA_REG : ERROR_SUCCESS_REG;
    if (!Data) {
        *DataLength = Needed;
        return ERROR_SUCCESS_REG;
    }
    if (*DataLength < Needed) {
        *DataLength = Needed;
        return ERROR_MORE_DATA_REG;
    }
    memcpy(Data, V->second.Text.c_str(), Needed);
    *DataLength = Needed;
    return ERROR_SUCCESS_REG;
}

// Only handles from RegOpenKeyExW are found; the predefined roots give ERROR_FILE_NOT_FOUND_REG.
LONG RegCloseKey(HKEY Key) {
    auto& Open = RegistryState().Open;
    for (size_t i = 0; i < Open.size(); i++)
        if (Open[i].get() == Key) {
            Open.erase(Open.begin() + i);
            return ERROR_SUCCESS_REG;
        }
    return ERROR_FILE_NOT_FOUND_REG;
}

DWORD GetFileVersionInfoSizeW(LPCWSTR FileName, DWORD* Handle) {
    if (Handle) *Handle = 0;
    return FileName && RegistryState().FileVersions.count(RegistryFold(FileName)) ? (DWORD)sizeof(FVersionBlockW) : 0;
}

BOOL GetFileVersionInfoW(LPCWSTR FileName, DWORD, DWORD Length, void* Data) {
    // Reuses the size query, so unknown files and short buffers fail before anything is written.
    if (!Data || Length < sizeof(FVersionBlockW) || !GetFileVersionInfoSizeW(FileName, nullptr)) return 0;
    const auto& V = RegistryState().FileVersions[RegistryFold(FileName)];
    FVersionBlockW Block{};
    memcpy(Block.Magic, "VELPVRW", 8);
    Block.Fixed.dwSignature = 0xFEEF04BD;
    Block.Fixed.dwStrucVersion = 0x10000;
    // The one pair given to PlatformSetFileVersion fills both the file and the product version.
    Block.Fixed.dwFileVersionMS = Block.Fixed.dwProductVersionMS = V.first;
    Block.Fixed.dwFileVersionLS = Block.Fixed.dwProductVersionLS = V.second;
    Block.Fixed.dwFileOS = 0x40004;
    Block.Fixed.dwFileType = 1;  // an application
    memcpy(Data, &Block, sizeof(Block));
    return 1;
}

BOOL VerQueryValueW(const void* Block, LPCWSTR SubBlock, void** Buffer, UINT* Length) {
    if (!Block || !SubBlock || !Buffer || std::u16string(SubBlock) != u"\\") return 0;
    const FVersionBlockW* V = static_cast<const FVersionBlockW*>(Block);
    if (memcmp(V->Magic, "VELPVRW", 8) != 0) return 0;
    *Buffer = const_cast<VS_FIXEDFILEINFO*>(&V->Fixed);
    if (Length) *Length = sizeof(VS_FIXEDFILEINFO);
    return 1;
}

void PlatformSetRegistryValue(HKEY Root, LPCWSTR SubKey, LPCWSTR ValueName, DWORD Type, LPCWSTR Text) {
    const std::u16string RootName = RegistryRootName(Root);
    if (RootName.empty()) return;
    const std::u16string Path = RootName + (SubKey && *SubKey ? u"\\" + RegistryFold(SubKey) : std::u16string());
    // Setting a value creates its key path; setting the same folded name again replaces it.
    RegistryState().Keys[Path][RegistryFold(ValueName)] = FRegistryValue{Type, Text ? std::u16string(Text) : std::u16string()};
}

void PlatformSetFileVersion(LPCWSTR FileName, DWORD VersionMS, DWORD VersionLS) {
    if (FileName) RegistryState().FileVersions[RegistryFold(FileName)] = {VersionMS, VersionLS};
}

void PlatformResetRegistry() {
    RegistryState().Keys.clear();
    RegistryState().FileVersions.clear();
    // Frees every open key record, so handles still held by callers no longer resolve.
    RegistryState().Open.clear();
}
