// Crest and emblem uploads: the typed bitmap file is checked whole, brought to the size the
// server expects, converted to DXT1 by the engine canvas in the crest folder, and the
// texture's bytes are sent.
//
// The file must be a whole 8-bit palettised bitmap: "BM", a 40-byte information header,
// uncompressed, a full 256-colour palette with the pixels right after it (offset 1078), and
// at least palette plus rows of bytes. Anything less would have the copy read past the file
// or take palette bytes for pixels.
#include <cstring>

#include "Engine.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "UnFile.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"

namespace {

constexpr INT CrestFileHeader = 14;
constexpr INT CrestInfoHeader = 40;
constexpr INT CrestPaletteAt = CrestFileHeader + CrestInfoHeader;  // 54
constexpr INT CrestPaletteBytes = 1024;                             // 256 entries of 4 bytes
constexpr INT CrestPixelsAt = CrestPaletteAt + CrestPaletteBytes;  // 1078
constexpr INT CrestUploadRows = 16;     // crests go up 16 rows high; the top rows are index 255
constexpr BYTE CrestFillIndex = 0xFF;
// System message shown when the crest folder or a work file cannot be made.
constexpr INT CrestWorkFailedMsg = 2610;
constexpr INT CrestMissingFileMsg = 528;
const TCHAR* const CrestFolder = TEXT("..\\crest");
const TCHAR* const CrestBitmapFile = TEXT("..\\crest\\bmp_crest.bmp");
const TCHAR* const CrestTextureFile = TEXT("..\\crest\\dxt1_crest.dds");

// One upload kind: the accepted bitmap, the largest file, the conversion flags and the
// refusal message.
struct FCrestKindRow {
    INT Width, Height;
    INT MaxFileBytes;      // also the most the file-size field may say, for the crests
    UBOOL bRebuild;        // brought to CrestUploadRows rows
    INT Flag1, Flag2;
    INT RefusalMsg;
};
const FCrestKindRow GCrestKinds[] = {
    {16, 12, 3072, 1, 1, 0, 211},                            // clan crest
    {8, 12, 3072, 1, 0, 0, 529},                             // alliance crest
    {64, 64, CrestPixelsAt + 64 * 64, 0, 1, 1, 1478},        // clan emblem, sent as it is
};

INT CrestReadLE32(const BYTE* B, INT At) {
    return (INT)((DWORD)B[At] | (DWORD)B[At + 1] << 8 | (DWORD)B[At + 2] << 16 | (DWORD)B[At + 3] << 24);
}
INT CrestReadLE16(const BYTE* B, INT At) { return (INT)B[At] | (INT)B[At + 1] << 8; }
void CrestPutLE32(BYTE* B, INT At, INT V) {
    B[At] = (BYTE)V, B[At + 1] = (BYTE)(V >> 8), B[At + 2] = (BYTE)(V >> 16), B[At + 3] = (BYTE)(V >> 24);
}

void CrestMessage(ZConsoleWnd& Console, INT Index) { Console.AddSystemMessage(Index, 0); }

UBOOL CrestWriteFile(const TCHAR* Path, const TArray<BYTE>& Bytes) {
    FArchive* Ar = GFileManager->CreateFileWriter(Path);
    if (!Ar) return 0;
    Ar->Serialize((void*)Bytes.GetData(), Bytes.Num());
    const UBOOL bOk = Ar->Close();
    delete Ar;
    return bOk;
}

// The work texture read back whole: Bytes long, as the conversion wrote it. Only the module
// writes it, so only a file of the game folder is read: a link put in its place since is not
// followed out of it.
UBOOL CrestReadWorkFile(const TCHAR* Path, INT Bytes, TArray<BYTE>& Out) {
    Out.Empty();
    FArchive* Ar = GFileManager->CreateFileReader(Path, FILEREAD_GameFolderOnly);
    if (!Ar) return 0;
    UBOOL bOk = Ar->TotalSize() == Bytes;
    if (bOk) {
        Out.Add(Bytes);
        Ar->Serialize(Out.GetData(), Bytes);
        bOk = !Ar->IsError();
    }
    delete Ar;
    if (!bOk) Out.Empty();
    return bOk;
}

}  // namespace

// A plain ".bmp" file name: no folder part, no drive, no parent reference, no control
// character. The player types it, so it may name nothing outside the working folder.
UBOOL ZConsoleWnd::IsPlainCrestFileName(const FString& Name) {
    const INT Len = Name.Len();
    if (Len < 5 || Len > 128) return 0;
    for (INT i = 0; i < Len; ++i) {
        const TCHAR C = Name[i];
        if (C < 0x20 || C == '/' || C == '\\' || C == ':' || C == '*' || C == '?' || C == '"' || C == '<' ||
            C == '>' || C == '|')
            return 0;
    }
    if (Name[0] == '.') return 0;
    const FString Ext = Name.Right(4);
    return Ext == TEXT(".bmp");  // FString comparison ignores case
}

TArray<BYTE> ZConsoleWnd::MakeCrestUploadBitmap(const BYTE* Data, INT Size, INT Kind) {
    TArray<BYTE> Out;
    if (Kind < CRESTKIND_Pledge || Kind > CRESTKIND_Emblem || !Data) return Out;
    const FCrestKindRow& K = GCrestKinds[Kind];
    const INT Rows = K.Width * K.Height;
    if (Size < CrestPixelsAt + Rows || Size > K.MaxFileBytes) return Out;
    if (Data[0] != 'B' || Data[1] != 'M') return Out;
    if (K.bRebuild && (DWORD)CrestReadLE32(Data, 2) > (DWORD)K.MaxFileBytes) return Out;
    if (CrestReadLE32(Data, 10) != CrestPixelsAt || CrestReadLE32(Data, 14) != CrestInfoHeader) return Out;
    if (CrestReadLE32(Data, 18) != K.Width || CrestReadLE32(Data, 22) != K.Height) return Out;
    if (CrestReadLE16(Data, 28) != 8 || CrestReadLE32(Data, 30) != 0) return Out;  // 8 bits, uncompressed
    const INT Colours = CrestReadLE32(Data, 46);
    if (Colours != 0 && Colours != 256) return Out;

    if (!K.bRebuild) {
        Out.Add(Size);
        std::memcpy(Out.GetData(), Data, (size_t)Size);
        return Out;
    }
    const INT NewSize = CrestPixelsAt + K.Width * CrestUploadRows;
    Out.Add(NewSize);
    BYTE* B = Out.GetData();
    std::memset(B, CrestFillIndex, (size_t)NewSize);
    std::memcpy(B, Data, CrestPaletteAt);
    CrestPutLE32(B, 2, NewSize);
    CrestPutLE32(B, 34, K.Width * CrestUploadRows);  // image size
    CrestPutLE32(B, 18, K.Width);
    CrestPutLE32(B, 22, CrestUploadRows);
    std::memcpy(B + CrestPaletteAt, Data + CrestPaletteAt, CrestPaletteBytes);
    // Rows run bottom-up: the source's twelve rows are the bottom of the picture.
    std::memcpy(B + CrestPixelsAt, Data + CrestPixelsAt, (size_t)Rows);
    return Out;
}

INT ZConsoleWnd::RegisterCrestFile(Q5ParamStack* Stack, INT Kind) {
    guard(ZConsoleWnd::RegisterCrestFile);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || !Stack || Stack->Num() < 1 || Stack->GetKind(0) != PK_String || !GFileManager) return 0;
    const FCrestKindRow& K = GCrestKinds[Kind];
    Q5ParamStack Copy(*Stack);
    Copy.Restart();
    const FString Name = Copy.TopString();
    const INT Value = (Copy.Num() > 1 && Copy.GetKind(1) == PK_Int) ? Copy.Top() : 0;
    if (!IsPlainCrestFileName(Name)) {
        if (GLog) GLog->Logf(TEXT("Crest upload refused: not a plain bitmap file name"));
        return 0;
    }
    const INT FileBytes = GFileManager->FileSize(*Name);
    if (FileBytes < 0) {
        CrestMessage(*this, CrestMissingFileMsg);
        return 0;
    }
    // A file larger than the kind allows is refused before it is read.
    TArray<BYTE> Data;
    FString Problem;
    if (FileBytes > K.MaxFileBytes) {
        CrestMessage(*this, K.RefusalMsg);
        return 0;
    }
    if (!appReadContentFile(Data, *Name, Problem, K.MaxFileBytes)) {
        CrestMessage(*this, CrestMissingFileMsg);
        return 0;
    }
    const TArray<BYTE> Upload = MakeCrestUploadBitmap(Data.GetData(), Data.Num(), Kind);
    if (!Upload.Num()) {
        CrestMessage(*this, K.RefusalMsg);
        return 0;
    }
    // The folder may be there from an earlier upload; only a folder that is neither there
    // nor can be made is a failure.
    if (!GFileManager->DirectoryExists(CrestFolder) && !GFileManager->MakeDirectory(CrestFolder)) {
        if (GLog) GLog->Logf(TEXT("Crest upload: the crest folder cannot be made"));
        CrestMessage(*this, CrestWorkFailedMsg);
        return 0;
    }
    if (!CrestWriteFile(CrestBitmapFile, Upload)) {
        if (GLog) GLog->Logf(TEXT("Crest upload: the work bitmap cannot be written"));
        CrestMessage(*this, CrestWorkFailedMsg);
        return 0;
    }
    UCanvas* Canvas = GetCanvasPointer();
    if (!Canvas) Canvas = UCanvas::GetViewportCanvas();
    INT TextureBytes = 0;
    TArray<BYTE> Texture;
    const UBOOL bConverted = Canvas && Canvas->MakeBMPToDXT1(CrestBitmapFile, CrestTextureFile, TextureBytes, K.Flag1,
                                                             Value, K.Flag2);
    if (!bConverted || TextureBytes <= 0 || !CrestReadWorkFile(CrestTextureFile, TextureBytes, Texture)) {
        if (GLog) GLog->Logf(TEXT("Crest upload: the texture could not be made"));
        GFileManager->Delete(CrestTextureFile);
        CrestMessage(*this, CrestWorkFailedMsg);
        return 0;
    }
    INT Result = 0;
    switch (Kind) {
    case CRESTKIND_Pledge: Result = Net->NetUploadPledgeCrest(Texture.Num(), Texture.GetData()); break;
    case CRESTKIND_Ally: Result = Net->NetUploadAllyCrest(Texture.Num(), Texture.GetData()); break;
    default: Result = Net->NetUploadPledgeEmblem(Texture.Num(), Texture.GetData()); break;
    }
    // The bitmap stays for the player to look at; the texture is only the upload's.
    GFileManager->Delete(CrestTextureFile);
    return Result;
    unguard;
}

INT ZConsoleWnd::RegisterPledgeCrest(Q5ParamStack* Stack) { return RegisterCrestFile(Stack, CRESTKIND_Pledge); }
INT ZConsoleWnd::RegisterAllyCrest(Q5ParamStack* Stack) { return RegisterCrestFile(Stack, CRESTKIND_Ally); }
INT ZConsoleWnd::RegisterPledgeEmblem(Q5ParamStack* Stack) { return RegisterCrestFile(Stack, CRESTKIND_Emblem); }
