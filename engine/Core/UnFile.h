// Archives and files.
//
// FArchive serialises values little-endian. Strings travel in this program's own form: an
// int32 count of UTF-16 units, then the units (little-endian), no terminator. A loading
// archive never reads past its data: a short read zero-fills the rest and sets the error,
// and a string count that is negative or larger than what remains sets the error and
// yields an empty string.
//
// GFileManager resolves names as the engine's file layer does on Windows: "\" and "/" both
// separate folders, and when the exact path is missing each component is matched ignoring
// case against the existing entries (a writer needs the parent folder to resolve; a new
// file name is created as given). Relative names are relative to the working directory,
// which the programs set to the game folder's System/.
#pragma once

#include <cstdio>

#include "UnTemplate.h"
#include "UnOutputDevice.h"

// ---- Archives ---------------------------------------------------------------------------

class CORE_API FArchive {
public:
    virtual ~FArchive() = default;

    // Moves Length bytes between V and the archive, in the archive's direction.
    virtual void Serialize(void* V, INT Length) = 0;
    // Serialises a number of Length bytes stored little-endian.
    void ByteOrderSerialize(void* V, INT Length);

    virtual INT Tell() { return INDEX_NONE; }
    virtual void Seek(INT Pos) {}
    virtual INT TotalSize() { return INDEX_NONE; }
    // Bytes between the position and the end (INDEX_NONE when unknown).
    INT Remaining() {
        INT T = TotalSize(), P = Tell();
        return (T == INDEX_NONE || P == INDEX_NONE) ? INDEX_NONE : Max(T - P, 0);
    }
    UBOOL AtEnd() {
        INT R = Remaining();
        return R != INDEX_NONE && R == 0;
    }
    virtual void Flush() {}
    // Finishes the archive; returns 0 when anything failed.
    virtual UBOOL Close() { return !ArIsError; }

    UBOOL IsLoading() const { return ArIsLoading; }
    UBOOL IsSaving() const { return ArIsSaving; }
    UBOOL IsError() const { return ArIsError; }
    void SetError() { ArIsError = 1; }

    friend FArchive& operator<<(FArchive& Ar, BYTE& V) { Ar.Serialize(&V, 1); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, SBYTE& V) { Ar.Serialize(&V, 1); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, WORD& V) { Ar.ByteOrderSerialize(&V, 2); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, SWORD& V) { Ar.ByteOrderSerialize(&V, 2); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, INT& V) { Ar.ByteOrderSerialize(&V, 4); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, DWORD& V) { Ar.ByteOrderSerialize(&V, 4); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, FLOAT& V) { Ar.ByteOrderSerialize(&V, 4); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, DOUBLE& V) { Ar.ByteOrderSerialize(&V, 8); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, QWORD& V) { Ar.ByteOrderSerialize(&V, 8); return Ar; }
    friend FArchive& operator<<(FArchive& Ar, SQWORD& V) { Ar.ByteOrderSerialize(&V, 8); return Ar; }
    friend CORE_API FArchive& operator<<(FArchive& Ar, FString& S);

protected:
    UBOOL ArIsLoading = 0;
    UBOOL ArIsSaving = 0;
    UBOOL ArIsError = 0;
};

// Writes into a byte array (appending at the end, or over existing bytes after a Seek).
class CORE_API FBufferWriter : public FArchive {
public:
    explicit FBufferWriter(TArray<BYTE>& InBytes) : Bytes(InBytes) { ArIsSaving = 1; }
    void Serialize(void* V, INT Length) override;
    INT Tell() override { return Pos; }
    void Seek(INT InPos) override;
    INT TotalSize() override { return Bytes.Num(); }

private:
    TArray<BYTE>& Bytes;
    INT Pos = 0;
};

// Reads from bytes the caller keeps alive for the reader's life.
class CORE_API FBufferReader : public FArchive {
public:
    FBufferReader(const void* InData, INT InSize) : Data((const BYTE*)InData), Size(InSize > 0 && InData ? InSize : 0) { ArIsLoading = 1; }
    explicit FBufferReader(const TArray<BYTE>& InBytes) : FBufferReader(InBytes.GetData(), InBytes.Num()) {}
    void Serialize(void* V, INT Length) override;
    INT Tell() override { return Pos; }
    void Seek(INT InPos) override;
    INT TotalSize() override { return Size; }

private:
    const BYTE* Data;
    INT Size;
    INT Pos = 0;
};

// ---- Text encodings ---------------------------------------------------------------------

enum ETextEncoding {
    TEXTENC_UTF8 = 0,     // no byte-order mark
    TEXTENC_UTF8BOM = 1,  // EF BB BF first
    TEXTENC_UTF16LE = 2,  // FF FE first
};

// Decodes a text file's bytes: UTF-16LE with its mark, UTF-8 with or without one.
CORE_API FString appDecodeText(const BYTE* Data, size_t Size, ETextEncoding* OutEncoding = nullptr);
CORE_API void appEncodeText(const FString& Text, ETextEncoding Encoding, TArray<BYTE>& Out);

// ---- File manager -----------------------------------------------------------------------

enum EFileRead : DWORD {
    FILEREAD_NoFail = 0x01,          // a failure is also reported through the error device
    FILEREAD_GameFolderOnly = 0x02,  // held to the game folder as writes are (see below)
};
enum EFileWrite : DWORD {
    FILEWRITE_NoFail = 0x01,             // a failure is also reported through the error device
    FILEWRITE_NoReplaceExisting = 0x02,  // fail when anything has the name (see below)
    FILEWRITE_EvenIfReadOnly = 0x04,     // replace a read-only file
    FILEWRITE_Unbuffered = 0x08,         // accepted, no effect
    FILEWRITE_Append = 0x10,             // write at the end of an existing file
    FILEWRITE_AllowRead = 0x20,          // accepted, no effect
    FILEWRITE_AnyFolder = 0x40,          // not held to the game folder (see below)
};

// ---- Saving files -----------------------------------------------------------------------
// Every file is written through FFileManager::CreateFileWriter (appSaveArrayToFile and
// appSaveStringToFile use it too), and a write is safe without the caller doing anything:
//   - A replacing write (neither Append nor NoReplaceExisting) goes to a new temporary file
//     in the file's own folder (".<name>.<n>.tmp"), which Close renames over the file when
//     nothing failed. A failed, cut or abandoned write leaves the old file as it was and no
//     temporary file behind, and no reader ever sees half a file.
//   - Files are written only inside the game folder: the folder above the working directory
//     (the programs work in the game's System/ folder). A name whose folder lies outside it,
//     once every link on the way is followed, is refused with a log line.
//   - A symbolic link in the file's place is followed only when it leads into the game
//     folder; a link leading out of it (or nowhere) refuses the write with a log line, and
//     the file it points at is never touched.
//   - FILEWRITE_NoReplaceExisting makes a new file and fails when anything already has the
//     name, a link or a dangling link included: for files that must never replace another
//     (a chat capture picks the next free name).
//   - FILEWRITE_Append writes in place at the end of an existing regular file.
//   - FILEWRITE_AnyFolder lifts the game-folder rule for files whose place the person running
//     the program names on purpose (the host's screenshots); the module never uses it.
// A reader given FILEREAD_GameFolderOnly is held to the same folder: a file that lies outside
// it once every link on the way is followed (a link planted in a file's place, say) is not
// read, with a log line. For files only the module itself writes (the item-order files).
// Delete is held to the game folder as writes are; a link in the file's place is deleted
// itself, never what it leads to.
// Every such check is made on what was opened, never on a name looked at before: the folder
// opened, with the file then made, found, opened, renamed or deleted by its name in that open
// folder (a writer, Delete, and a reader, which follows the links in the file's place itself as
// "Files held to a folder" below tells). A link swapped into a path between a look and an
// opening therefore cannot lead either elsewhere. Where an open folder lies is found by walking
// up from it (see below), never from a path the system keeps for it, which takes /proc, and a
// container or a chroot may have none; where it cannot be told (a folder on the way up cannot be
// opened), nothing is read, written or deleted under these rules, with a log line.

class CORE_API FFileManager {
public:
    virtual ~FFileManager() = default;

    // Null when the file cannot be opened; Error (when not null) gets a line saying why
    // if the NoFail flag is given.
    virtual FArchive* CreateFileReader(const TCHAR* Filename, DWORD ReadFlags = 0, FOutputDevice* Error = GNull);
    virtual FArchive* CreateFileWriter(const TCHAR* Filename, DWORD WriteFlags = 0, FOutputDevice* Error = GNull);
    // Bytes, or -1 when the file is missing (or a folder).
    virtual INT FileSize(const TCHAR* Filename);
    // Modification time as 100-nanosecond ticks since 1601-01-01 (the Windows file time,
    // compared as signed), 0 when missing.
    virtual SQWORD GetGlobalTime(const TCHAR* Filename);
    virtual UBOOL Delete(const TCHAR* Filename, UBOOL RequireExists = 0, UBOOL EvenReadOnly = 0);
    virtual UBOOL Move(const TCHAR* Dest, const TCHAR* Src, UBOOL Replace = 1, UBOOL EvenIfReadOnly = 0);
    virtual UBOOL Copy(const TCHAR* Dest, const TCHAR* Src, UBOOL Replace = 1, UBOOL EvenIfReadOnly = 0);
    virtual UBOOL MakeDirectory(const TCHAR* Path, UBOOL Tree = 0);
    virtual UBOOL DeleteDirectory(const TCHAR* Path, UBOOL RequireExists = 0, UBOOL Tree = 0);
    virtual UBOOL FileExists(const TCHAR* Filename);
    virtual UBOOL DirectoryExists(const TCHAR* Path);
    // Names (no folders) matching the wildcard's last component ("*" and "?", case
    // ignored), sorted ignoring case. Result is replaced.
    virtual void FindFiles(TArray<FString>& Result, const TCHAR* Wildcard, UBOOL Files, UBOOL Directories);
    TArray<FString> FindFiles(const TCHAR* Wildcard, UBOOL Files, UBOOL Directories) {
        TArray<FString> R;
        FindFiles(R, Wildcard, Files, Directories);
        return R;
    }
    // The working directory (with '/' separators) and changing it.
    virtual FString GetDefaultDirectory();
    virtual UBOOL SetDefaultDirectory(const TCHAR* Path);

    // The host path a name resolves to (UTF-8), by the rule above. For writing, the last
    // component may be new.
    static std::string ResolvePath(const TCHAR* Filename, UBOOL bForWrite = 0);
};

CORE_API extern FFileManager* GFileManager;

// ---- Content files ----------------------------------------------------------------------
// Files of the game folder come from the player's disk: anything may sit under a content
// name (a folder, a FIFO that would block the first read, a device, a file of gigabytes).
// Content is read only from regular files, and its size is checked before a byte is read.

// The largest content file read whole (textures, tables, ini files, font files).
enum { FILE_MAX_CONTENT_BYTES = 64 << 20 };

// Opens a regular file for reading without ever blocking on a FIFO or a device (the name
// resolves as GFileManager resolves it). Null when missing or not a regular file; OutSize
// gets the size in bytes. Problem (when given) says why in a few words on failure.
CORE_API FILE* appOpenRegularFile(const TCHAR* Filename, SQWORD* OutSize = nullptr, FString* Problem = nullptr);

// Reads a whole regular file of at most MaxBytes bytes. On failure Result is empty and
// Problem says why, for a message: "not found", "is not a regular file", "is 3221225472
// bytes, more than the 67108864 a content file may have", "cannot be read".
CORE_API UBOOL appReadContentFile(TArray<BYTE>& Result, const TCHAR* Filename, FString& Problem,
                                  SQWORD MaxBytes = FILE_MAX_CONTENT_BYTES);
// The same for a file appOpenRegularFile opened (Size as it gave it), for a caller that checks
// what it opened before reading it; F is closed.
CORE_API UBOOL appReadOpenedFile(FILE* F, SQWORD Size, TArray<BYTE>& Result, FString& Problem,
                                 SQWORD MaxBytes = FILE_MAX_CONTENT_BYTES);

// ---- Files held to a folder -------------------------------------------------------------
// A file that must lie in a folder (the game folder for a reader given FILEREAD_GameFolderOnly,
// the host's content folder for its work copy, a tool's input folder) is opened so that the
// folder checked is the one it was opened in, with no path asked of the system for what was
// opened:
//   - The file is opened by its name in an open folder, never following a link. A link in its
//     place is read and followed by hand, one hop at a time (at most FILE_MAX_LINK_HOPS), the
//     folder of each hop opened in turn from the link's own folder. A link that leads into the
//     folder by an absolute path is followed as one that leads there by a relative one (the
//     system's own resolution held beneath a folder, openat2's RESOLVE_BENEATH, refuses it, and
//     older kernels and some containers do not offer it at all).
//   - The folder the name finally lies in is checked before anything in it is opened: it lies
//     in the folder held to when walking up from it, ".." by "..", reaches that folder (the same
//     device and inode) before the root, whose ".." is itself. Only then is the file opened,
//     without following a link and without blocking: a link swapped in after the look makes that
//     opening fail, and the name is looked at again, so the file opened always lies in the folder
//     checked. No file outside the folder is ever opened.
// A chain of links may pass through folders outside; only where it ends counts.

enum { FILE_MAX_LINK_HOPS = 40 };  // as many as the system follows in one path

// How far below the folder held to a file may lie.
enum EFolderReach {
    FOLDERREACH_Itself = 0,  // in the folder itself
    FOLDERREACH_Below = 1,   // in the folder or in any folder below it
};

// How appOpenRegularFileIn ended.
enum EOpenIn {
    OPENIN_Opened = 0,
    OPENIN_Missing = 1,     // nothing at the name, or a link on the way leads nowhere (errno says why)
    OPENIN_Failed = 2,      // it cannot be opened (errno says why; ELOOP for too many links)
    OPENIN_NotRegular = 3,  // a folder, a FIFO, a device, ...
    OPENIN_Outside = 4,     // it lies outside the folder
    OPENIN_Untold = 5,      // where it lies cannot be told (a folder on the way up cannot be opened)
};

// Opens the regular file at Path (a host path, as FFileManager::ResolvePath gives it) for
// reading when it lies in Folder (a host path, its links followed) as Reach allows, by the rules
// above; otherwise null. Result says how it ended; OutSize gets the size in bytes; Problem (when
// given) says why in a few words on failure, as appOpenRegularFile does ("lies outside its
// folder", "where it lies cannot be told" for the two refusals).
CORE_API FILE* appOpenRegularFileIn(const std::string& Path, const std::string& Folder, EFolderReach Reach,
                                    EOpenIn& Result, SQWORD* OutSize = nullptr, FString* Problem = nullptr);

// appReadContentFile with the content limit, for callers that give their own message.
CORE_API UBOOL appLoadFileToArray(TArray<BYTE>& Result, const TCHAR* Filename, FFileManager* FileManager = GFileManager);
// Decodes UTF-8 (mark optional) or UTF-16LE (with its mark).
CORE_API UBOOL appLoadFileToString(FString& Result, const TCHAR* Filename, FFileManager* FileManager = GFileManager);
CORE_API UBOOL appSaveArrayToFile(const TArray<BYTE>& Array, const TCHAR* Filename, FFileManager* FileManager = GFileManager);
CORE_API UBOOL appSaveStringToFile(const FString& String, const TCHAR* Filename, ETextEncoding Encoding = TEXTENC_UTF8,
                                   FFileManager* FileManager = GFileManager);

// The plain file name of a path (after the last "\" or "/").
CORE_API FString appBaseFilename(const TCHAR* Path);
// Reduces a name from outside input to a plain file name: folders and ".." go, and so do
// control characters and \ / : * ? " < > |; trailing dots and blanks go; an empty result
// means there was no usable name.
CORE_API FString appSanitizeFilename(const TCHAR* Name);
