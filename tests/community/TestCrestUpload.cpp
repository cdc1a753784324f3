// Crest and emblem uploads: which bitmaps are taken (whole 8-bit palettised files of the
// kind's size) and what they become, and the upload itself: messages, the crest folder and
// its work files, the texture bytes sent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClanTestSupport.h"
#include "TestRacer.h"
#include "UnCanvas.h"
#include "UnParamStack.h"

namespace {

// A bitmap file as a paint program writes it: 14-byte file header, 40-byte information
// header, Colours palette entries, rows bottom-up (row r filled with r + 1).
std::vector<BYTE> ClanCrestBitmap(INT Width, INT Height, INT Bits, INT Colours = 256) {
    const INT RowBytes = (Width * Bits / 8 + 3) & ~3;
    const INT Offset = 54 + Colours * 4;
    std::vector<BYTE> B((size_t)(Offset + RowBytes * Height), 0);
    auto Put32 = [&](INT At, INT V) {
        for (INT i = 0; i < 4; i++) B[At + i] = (BYTE)(V >> (8 * i));
    };
    B[0] = 'B', B[1] = 'M';
    Put32(2, (INT)B.size());
    Put32(10, Offset);
    Put32(14, 40);
    Put32(18, Width);
    Put32(22, Height);
    B[26] = 1;
    B[28] = (BYTE)Bits;
    Put32(34, RowBytes * Height);
    Put32(46, Colours == 256 ? 0 : Colours);
    for (INT c = 0; c < Colours; c++) B[54 + 4 * c] = (BYTE)c, B[55 + 4 * c] = (BYTE)(255 - c), B[56 + 4 * c] = 40;
    for (INT r = 0; r < Height; r++)
        for (INT x = 0; x < RowBytes; x++) B[(size_t)(Offset + r * RowBytes + x)] = (BYTE)(r + 1);
    return B;
}

std::vector<BYTE> ClanCrestWith(std::vector<BYTE> B, INT At, INT Value) {
    for (INT i = 0; i < 4; i++) B[(size_t)At + i] = (BYTE)(Value >> (8 * i));
    return B;
}
std::vector<BYTE> ClanCrestCut(std::vector<BYTE> B, size_t Less) {
    B.resize(B.size() - Less);
    return B;
}

struct FClanCrestBitmapCase {
    const char* Why;
    INT Kind;
    std::vector<BYTE> File;
    INT UploadBytes;  // 0: refused
};

class FCrestUploadTest : public FClanTest {
protected:
    INT Upload(INT Kind, const TCHAR* Name) {
        Q5ParamStack Stack(10);
        Stack.PushBack(FString(Name));
        Stack.PushBack(0);
        switch (Kind) {
        case ZConsoleWnd::CRESTKIND_Pledge: return Console->RegisterPledgeCrest(&Stack);
        case ZConsoleWnd::CRESTKIND_Ally: return Console->RegisterAllyCrest(&Stack);
        default: return Console->RegisterPledgeEmblem(&Stack);
        }
    }
};

TEST_F(FCrestUploadTest, OnlyWholePalettisedBitmapsOfTheKindsSizeAreTaken) {
    using K = ZConsoleWnd;
    const std::vector<BYTE> Crest = ClanCrestBitmap(16, 12, 8);
    const FClanCrestBitmapCase Cases[] = {
        {"clan crest, 16 x 12: rebuilt 16 x 16", K::CRESTKIND_Pledge, Crest, 1334},
        {"alliance crest, 8 x 12: rebuilt 8 x 16", K::CRESTKIND_Ally, ClanCrestBitmap(8, 12, 8), 1206},
        {"emblem, 64 x 64: as it is", K::CRESTKIND_Emblem, ClanCrestBitmap(64, 64, 8), 1078 + 4096},
        {"crest of the alliance's size", K::CRESTKIND_Pledge, ClanCrestBitmap(8, 12, 8), 0},
        {"size field says 3073", K::CRESTKIND_Pledge, ClanCrestWith(Crest, 2, 3073), 0},
        {"24 bits", K::CRESTKIND_Pledge, ClanCrestBitmap(16, 12, 24), 0},
        {"4 bits, a 16-colour palette", K::CRESTKIND_Pledge, ClanCrestBitmap(16, 12, 4, 16), 0},
        {"8 bits with a 16-colour palette", K::CRESTKIND_Pledge, ClanCrestBitmap(16, 12, 8, 16), 0},
        {"last pixel missing", K::CRESTKIND_Pledge, ClanCrestCut(Crest, 1), 0},
        {"headers only", K::CRESTKIND_Pledge, ClanCrestCut(Crest, Crest.size() - 54), 0},
        {"pixels said to start inside the palette", K::CRESTKIND_Pledge, ClanCrestWith(Crest, 10, 54 + 64), 0},
        {"compressed", K::CRESTKIND_Pledge, ClanCrestWith(Crest, 30, 1), 0},
        {"top-down rows", K::CRESTKIND_Pledge, ClanCrestWith(Crest, 22, -12), 0},
        {"no BM", K::CRESTKIND_Pledge, ClanCrestWith(Crest, 0, 0), 0},
        {"emblem of 24 bits", K::CRESTKIND_Emblem, ClanCrestBitmap(64, 64, 24), 0},
        {"emblem with bytes after the rows", K::CRESTKIND_Emblem, [] {
             std::vector<BYTE> B = ClanCrestBitmap(64, 64, 8);
             B.resize(B.size() + 1);
             return B;
         }(), 0},
    };
    for (const FClanCrestBitmapCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        const TArray<BYTE> Out = ZConsoleWnd::MakeCrestUploadBitmap(C.File.data(), (INT)C.File.size(), C.Kind);
        EXPECT_EQ(Out.Num(), C.UploadBytes);
    }
}

TEST_F(FCrestUploadTest, ARebuiltCrestKeepsHeaderPaletteAndRowsAndFillsTheTopWithIndex255) {
    const std::vector<BYTE> Src = ClanCrestBitmap(16, 12, 8);
    const TArray<BYTE> Out = ZConsoleWnd::MakeCrestUploadBitmap(Src.data(), (INT)Src.size(), ZConsoleWnd::CRESTKIND_Pledge);
    ASSERT_EQ(Out.Num(), 1334);
    auto Get32 = [&](INT At) { return (INT)(Out[At] | Out[At + 1] << 8 | Out[At + 2] << 16 | (DWORD)Out[At + 3] << 24); };
    EXPECT_EQ(Get32(2), 1334);   // file size
    EXPECT_EQ(Get32(18), 16);    // width
    EXPECT_EQ(Get32(22), 16);    // height
    EXPECT_EQ(Get32(34), 256);   // image size
    EXPECT_EQ(Get32(10), 1078);  // pixels where they were
    for (INT i = 54; i < 1078; i++) EXPECT_EQ(Out[i], Src[(size_t)i]) << "palette byte " << i;
    for (INT Row = 0; Row < 16; Row++)
        for (INT x = 0; x < 16; x++) {
            const BYTE Want = Row < 12 ? (BYTE)(Row + 1) : 0xFF;  // bottom-up: the top four rows are added
            EXPECT_EQ(Out[1078 + Row * 16 + x], Want) << "row " << Row;
        }
}

TEST_F(FCrestUploadTest, AnUploadSendsTheTextureAndLeavesOnlyTheBitmapInTheCrestFolder) {
    WriteGameBytes("System/wardens.bmp", ClanCrestBitmap(16, 12, 8));
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    EXPECT_EQ(Upload(ZConsoleWnd::CRESTKIND_Pledge, TEXT("wardens.bmp")), 1);
    const FNetRequest* Sent = Net->FindLastRequest(TEXT("NetUploadPledgeCrest"));
    ASSERT_NE(Sent, nullptr);
    const TArray<BYTE>& Bytes = Sent->Args[1].Bytes;
    ASSERT_EQ(Bytes.Num(), 128 + 16 * 8);  // DDS header, sixteen 4 x 4 blocks of a 16 x 16 texture
    EXPECT_EQ(std::string((const char*)Bytes.GetData(), 4), "DDS ");
    EXPECT_EQ(std::string((const char*)Bytes.GetData() + 84, 4), "DXT1");
    // The crest's conversion flags and the dialog's value.
    const FCanvasCall* Convert = nullptr;
    for (INT i = 0; i < Canvas->Calls.Num(); i++)
        if (Canvas->Calls(i).Name.ExactEquals(TEXT("MakeBMPToDXT1"))) Convert = &Canvas->Calls(i);
    ASSERT_NE(Convert, nullptr);
    EXPECT_EQ(Convert->Args[2].AsInt(), 1);
    EXPECT_EQ(Convert->Args[3].AsInt(), 0);
    EXPECT_EQ(Convert->Args[4].AsInt(), 0);
    EXPECT_EQ(ReadGameBytes("crest/bmp_crest.bmp").size(), 1334u);
    EXPECT_FALSE(GameFileExists("crest/dxt1_crest.dds"));
    EXPECT_EQ(LastSystemLine(), "");
    // The folder is there now: a second upload goes through as well.
    Net->Requests.Empty();
    EXPECT_EQ(Upload(ZConsoleWnd::CRESTKIND_Pledge, TEXT("wardens.bmp")), 1);
    EXPECT_EQ(Net->CountRequests(TEXT("NetUploadPledgeCrest")), 1);
}

struct FClanUploadRefusalCase {
    const char* Why;
    INT Kind;
    const char* File;  // written to System/ unless empty
    std::vector<BYTE> Bytes;
    const char* Line;  // the system message shown
};

TEST_F(FCrestUploadTest, RefusedUploadsSayWhyAndSendNothing) {
    const FClanUploadRefusalCase Cases[] = {
        {"no such file", ZConsoleWnd::CRESTKIND_Pledge, "", {}, "no file"},
        {"crest too big a file", ZConsoleWnd::CRESTKIND_Pledge, "big.bmp", std::vector<BYTE>(4000, 0), "crest refused"},
        {"crest of 24 bits", ZConsoleWnd::CRESTKIND_Pledge, "deep.bmp", ClanCrestBitmap(16, 12, 24), "crest refused"},
        {"alliance crest of the clan crest's size", ZConsoleWnd::CRESTKIND_Ally, "wide.bmp", ClanCrestBitmap(16, 12, 8),
         "ally crest refused"},
        {"emblem of 24 bits", ZConsoleWnd::CRESTKIND_Emblem, "deep64.bmp", ClanCrestBitmap(64, 64, 24),
         "emblem refused"},
    };
    for (const FClanUploadRefusalCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        const std::string Name = C.File[0] ? C.File : "missing.bmp";
        if (C.File[0]) WriteGameBytes(std::string("System/") + C.File, C.Bytes);
        Console->m_SystemMessageLines.Empty();
        Net->Requests.Empty();
        EXPECT_EQ(Upload(C.Kind, *appFromUTF8(Name)), 0);
        EXPECT_EQ(Requests(), "");
        EXPECT_EQ(LastSystemLine(), C.Line);
        EXPECT_FALSE(GameFileExists("crest/bmp_crest.bmp"));
    }
}

// The work texture is the module's own file, read back after the conversion wrote it: a link
// put in its place meanwhile, leading to a file of the texture's size outside the game
// folder, never sends that file.
TEST_F(FCrestUploadTest, ALinkPutInTheWorkTexturesPlaceNeverSendsWhatItLeadsTo) {
    namespace fs = std::filesystem;
    WriteGameBytes("System/wardens.bmp", ClanCrestBitmap(16, 12, 8));
    const std::string Outside = GameDir() + "-outside";
    fs::create_directories(Outside);
    const std::string Secret(128 + 16 * 8, 'S');  // the size of a clan crest's texture
    std::ofstream(Outside + "/secret.dds", std::ios::binary) << Secret;
    fs::create_directories(GamePath("crest"));
    const std::string Texture = GamePath("crest/dxt1_crest.dds"), Next = GamePath("crest/planted.next");
    INT SentSecret = 0;
    {
        FTestRacer Planter([&] {
            std::error_code Ec;
            fs::create_symlink(Outside + "/secret.dds", Next, Ec);
            fs::rename(Next, Texture, Ec);
        });
        // Uploaded until the outside file is seen sent, or 1,000 times.
        for (INT Try = 0; Try < 1000 && SentSecret == 0; Try++) {
            Net->Requests.Empty();
            if (!Upload(ZConsoleWnd::CRESTKIND_Pledge, TEXT("wardens.bmp"))) continue;
            const FNetRequest* Request = Net->FindLastRequest(TEXT("NetUploadPledgeCrest"));
            if (!Request) continue;
            const TArray<BYTE>& Bytes = Request->Args[1].Bytes;
            SentSecret += std::string((const char*)Bytes.GetData(), (size_t)Bytes.Num()) == Secret;
        }
    }
    std::error_code Ec;
    fs::remove_all(Outside, Ec);
    // Most uploads find the link in the texture's place and fail; those that go through send
    // the texture.
    EXPECT_EQ(SentSecret, 0);
}

TEST_F(FCrestUploadTest, ACrestFolderThatCannotBeMadeIsReported) {
    WriteGameBytes("System/wardens.bmp", ClanCrestBitmap(16, 12, 8));
    WriteGameFile("crest", "a file where the folder should be");
    EXPECT_EQ(Upload(ZConsoleWnd::CRESTKIND_Pledge, TEXT("wardens.bmp")), 0);
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(LastSystemLine(), "work failed");
}

}  // namespace
