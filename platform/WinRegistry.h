// The registry and file-version stand-ins the messenger reads its installed version with: an
// in-memory registry of string values and a table of file versions, both filled by the host
// or a test (PlatformSetRegistryValue, PlatformSetFileVersion). Keys and value names ignore
// case, as Windows' do.
#pragma once

#include "Imm32.h"
#include "Win32Types.h"

struct HKEY__ { int Unused; };
typedef HKEY__* HKEY;
#define HKEY_CLASSES_ROOT ((HKEY)(ULONG_PTR)0x80000000u)
#define HKEY_CURRENT_USER ((HKEY)(ULONG_PTR)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(ULONG_PTR)0x80000002u)
#define KEY_QUERY_VALUE 0x0001
#define KEY_READ 0x20019
#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_DWORD 4
#define ERROR_SUCCESS_REG 0L
#define ERROR_FILE_NOT_FOUND_REG 2L
#define ERROR_MORE_DATA_REG 234L

// Opens a key that holds at least one value; ERROR_FILE_NOT_FOUND_REG otherwise.
PLATFORM_API LONG RegOpenKeyExW(HKEY Key, LPCWSTR SubKey, DWORD Options, DWORD Access, HKEY* Result);
// A value (null or "" is the key's default value): its type and its data (UTF-16 with the
// terminator, for the string types). DataLength in bytes; a buffer too small gives
// ERROR_MORE_DATA_REG and the size needed.
PLATFORM_API LONG RegQueryValueExW(HKEY Key, LPCWSTR ValueName, DWORD* Reserved, DWORD* Type, BYTE* Data, DWORD* DataLength);
PLATFORM_API LONG RegCloseKey(HKEY Key);

// Version information of the files given a version with PlatformSetFileVersion.
PLATFORM_API DWORD GetFileVersionInfoSizeW(LPCWSTR FileName, DWORD* Handle);
PLATFORM_API BOOL GetFileVersionInfoW(LPCWSTR FileName, DWORD Handle, DWORD Length, void* Data);
// "\\" answers the fixed record of a block.
PLATFORM_API BOOL VerQueryValueW(const void* Block, LPCWSTR SubBlock, void** Buffer, UINT* Length);

// ---- The host's and the tests' side -------------------------------------------------------
// Root and sub key ("A\\B\\C"), the value name ("" for the default), its type and text.
PLATFORM_API void PlatformSetRegistryValue(HKEY Root, LPCWSTR SubKey, LPCWSTR ValueName, DWORD Type, LPCWSTR Text);
PLATFORM_API void PlatformSetFileVersion(LPCWSTR FileName, DWORD VersionMS, DWORD VersionLS);
// Forgets every value and file version.
PLATFORM_API void PlatformResetRegistry();
