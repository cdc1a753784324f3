// The archive interface.xdat and the road around it: when it is used (file times), that a
// start from it builds what a start from the files builds, that a damaged one is never
// built from, and the reload.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UnFile.h"
#include "XMLTestSupport.h"
#include "ZWnd.h"
#include "ZWndRef.h"

namespace fs = std::filesystem;

namespace {

// The sample game's definition files (and schema), as the host ships them.
const char* const SampleFiles[] = {"Schema.xsd",           "Constants.xml",         "ServerWindows.xml",
                                   "Status/StatusWindows.xml", "Samples/ControlsA.xml", "Samples/ControlsB.xml",
                                   "Shortcuts.xml",        "DefaultPositions.xml"};

std::string ReadSource(const std::string& Rel) {
    std::ifstream In(std::string(VELPANE_SOURCE_CONTENT_DIR) + "/Interface/" + Rel, std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    return S.str();
}

INT CompileFails(FString& Message) {
    Message = TEXT("Interface.Thing: bad token");
    return -1;
}

}  // namespace

class FXMLArchiveTest : public FXMLUITest {
protected:
    void SetUp() override {
        FXMLUITest::SetUp();
        for (const char* F : SampleFiles) WriteGameFile(std::string("Interface/") + F, ReadSource(F));
    }
    void TearDown() override {
        XMLUIManager::SetUIScriptCompiler(nullptr);
        FXMLUITest::TearDown();
    }
    // Sets a file's time to Base + Seconds.
    void SetTime(const std::string& Rel, int Seconds) {
        fs::last_write_time(GamePath(Rel), Base + std::chrono::seconds(Seconds));
    }
    void AgeDefinitions(int Seconds) {
        for (const char* F : SampleFiles) SetTime(std::string("Interface/") + F, Seconds);
    }
    // Builds from the files and keeps the tree as the reference.
    std::string BuildReference() {
        GFileManager->Delete(XMLUIManager::GetXdatPath());
        EXPECT_EQ(BuildUI(), 1);
        EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("XML"));
        AgeDefinitions(-100);
        SetTime("System/interface.xdat", 0);
        return DumpTree();
    }
    const fs::file_time_type Base = fs::file_time_type::clock::now() - std::chrono::hours(1);
};

// ---- When the archive is used ------------------------------------------------------------

TEST_F(FXMLArchiveTest, ArchiveIsUsedOnlyWhenNewerThanSchemaAndEveryFile) {
    const struct {
        const char* Case;
        std::function<void()> Arrange;
        const TCHAR* Source;
    } Cases[] = {
        {"newer than everything", [] {}, TEXT("interface.xdat")},
        {"no archive", [this] { fs::remove(GamePath("System/interface.xdat")); },
         TEXT("XML")},
        {"same time as one file", [this] { SetTime("Interface/Status/StatusWindows.xml", 0); }, TEXT("XML")},
        {"a file newer", [this] { SetTime("Interface/ServerWindows.xml", 5); }, TEXT("XML")},
        {"schema newer", [this] { SetTime("Interface/Schema.xsd", 5); }, TEXT("XML")},
        {"schema missing", [this] { fs::remove(GamePath("Interface/Schema.xsd")); }, TEXT("interface.xdat")},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        WriteGameFile("Interface/Schema.xsd", ReadSource("Schema.xsd"));
        const std::string Reference = BuildReference();
        C.Arrange();
        appClearLogHistory();
        BuildUI();
        EXPECT_TEXT_EQ(Manager()->GetLoadSource(), C.Source);
        EXPECT_EQ(DumpTree(), Reference);
    }
    // The conversion run never trusts the archive and rewrites it.
    WriteGameFile("Interface/Schema.xsd", ReadSource("Schema.xsd"));
    BuildReference();
    XMLUIManager Convert(1);
    EXPECT_EQ(Convert.LoadXML(), 1);
    EXPECT_TEXT_EQ(Convert.GetLoadSource(), TEXT("XML"));
    EXPECT_GT(fs::last_write_time(GamePath("System/interface.xdat")), Base + std::chrono::seconds(1));
}

// What the load says, in order, when it reads the files and writes the archive, and when it
// imports the archive.
TEST_F(FXMLArchiveTest, TheLoadSaysWhereTheDefinitionsCameFrom) {
    auto Sequence = [](const std::vector<const char*>& Texts) {
        size_t From = 0;
        const TArray<FString>& History = appLogHistory();
        for (const char* Text : Texts) {
            size_t i = From;
            while (i < (size_t)History.Num() && ToUtf8(History[(INT)i]).find(Text) == std::string::npos) i++;
            if (i == (size_t)History.Num()) return std::string("missing or out of order: ") + Text;
            From = i + 1;
        }
        return std::string("in order");
    };
    WriteGameFile("Interface/Schema.xsd", ReadSource("Schema.xsd"));
    appClearLogHistory();
    BuildReference();  // from the files, the archive written and then made the newest file
    EXPECT_EQ(Sequence({"XMLUI - Loading XML documents...", "XMLUI - loading ", "ServerWindows.xml...",
                        "XMLUI - Finished loading XML documents with no error.",
                        "XMLUI - Exporting MetaData to interface.xdat...",
                        "XMLUI - Finished exporting MetaData to interface.xdat with no error"}),
              "in order");
    appClearLogHistory();
    BuildUI();
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("interface.xdat"));
    EXPECT_EQ(Sequence({"XMLUI - Importing MetaData from interface.xdat...",
                        "XMLUI - Finished importing MetaData from interface.xdat with no error"}),
              "in order");
    EXPECT_EQ(CountLog("Loading XML documents..."), 0);
}

// ---- From the archive as from the files --------------------------------------------------

TEST_F(FXMLArchiveTest, TreesFromFilesAndFromArchiveAreEqual) {
    const std::string Reference = BuildReference();
    const std::string Constants = DumpConstants();
    EXPECT_EQ(Constants, "int 1=20\nint 2=300\nstring 1=Server panel\nbool 1=1\nfloat 1=0.75\n");
    EXPECT_NE(Reference.find("ServerLoadMeter"), std::string::npos) << Reference;
    const std::vector<BYTE> Written = ReadGameBytes("System/interface.xdat");
    ASSERT_GT(Written.size(), 16u);
    EXPECT_EQ(std::string(Written.begin(), Written.begin() + 4), "VPXD");

    BuildUI();
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("interface.xdat"));
    EXPECT_EQ(DumpTree(), Reference);
    EXPECT_EQ(DumpConstants(), Constants);  // the constants came through the archive too
    // The state and the re-parenting came through as well.
    ZCWnd* Party = Manager()->FindControl(TEXT("ServerPanelWnd.PartyMemberWnd"), nullptr);
    ASSERT_NE(Party, nullptr);
    EXPECT_TRUE(Console->GetUIGameStateManager().FindState(TEXT("SampleState"))->IsWindowInState(Party));
    // A set read back writes the same bytes.
    XMLUIManager Again;
    ASSERT_EQ(Again.LoadXML(), 1);
    ASSERT_EQ(Again.GetDataManager()->SaveXdat(TEXT("again.xdat")), 1);
    EXPECT_EQ(ReadGameBytes("System/again.xdat"), Written);
}

// ---- Damaged archives --------------------------------------------------------------------

TEST_F(FXMLArchiveTest, CutOrFlippedArchiveIsNeverBuiltFrom) {
    BuildReference();
    const std::vector<BYTE> Good = ReadGameBytes("System/interface.xdat");
    ASSERT_GT(Good.size(), 100u);
    XMLUIManager Probe;
    Probe.Init();
    XMLDataManager* Set = Probe.GetDataManager();
    auto Load = [Set](const std::vector<BYTE>& Bytes) {
        TArray<BYTE> A;
        A.Add((INT)Bytes.size());
        if (!Bytes.empty()) appMemcpy(A.GetData(), Bytes.data(), (INT)Bytes.size());
        return Set->LoadXdatBytes(A);
    };
    for (size_t Offset = 0; Offset < Good.size(); Offset++) {
        EXPECT_EQ(Load(std::vector<BYTE>(Good.begin(), Good.begin() + Offset)), 0) << "cut at " << Offset;
        EXPECT_EQ(Set->GetWindows().Num() + Set->GetShortcuts().Num() + Set->GetDefaultPositions().Num(), 0);
        for (BYTE Mask : {0x01, 0x80}) {
            std::vector<BYTE> Flipped = Good;
            Flipped[Offset] ^= Mask;
            EXPECT_EQ(Load(Flipped), 0) << "flipped at " << Offset;
            EXPECT_EQ(Set->GetWindows().Num(), 0);
        }
    }
    std::vector<BYTE> Longer = Good;
    Longer.push_back(0);
    EXPECT_EQ(Load(Longer), 0);
    EXPECT_EQ(Load(Good), 1);
    // The sample's four key-binding groups: general, the game's, the sample panels' and the
    // spectator view's.
    EXPECT_EQ(Set->GetShortcuts().Num(), 4);
    EXPECT_EQ(Set->GetDefaultPositions().Num(), 1);
    // The file itself goes the same way.
    WriteGameBytes("System/probe.xdat", std::vector<BYTE>(Good.begin(), Good.end() - 1));
    EXPECT_EQ(Set->LoadXdat(TEXT("probe.xdat")), 0);
}

TEST_F(FXMLArchiveTest, HostileRecordsBehindAGoodHeaderAreRefused) {
    // Payloads that pass the header and checksum but not the record rules.
    auto WithHeader = [](const TArray<BYTE>& Payload) {
        TArray<BYTE> Bytes;
        XMLDataManager::WrapPayload(Payload, Bytes);
        return std::vector<BYTE>(Bytes.GetData(), Bytes.GetData() + Bytes.Num());
    };
    BuildReference();
    XMLUIManager Probe;
    Probe.Init();
    XMLDataManager* Set = Probe.GetDataManager();
    ASSERT_EQ(Set->LoadXdat(XMLUIManager::GetXdatPath()), 1);
    // A window without children: its record ends with the child count.
    XMLWindowData* Leaf = nullptr;
    for (XMLWindowData* W : Set->GetWindows())
        if (W->GetChildren().Num() == 0) Leaf = W;
    ASSERT_NE(Leaf, nullptr);
    TArray<BYTE> LeafRecord;
    {
        FBufferWriter W(LeafRecord);
        Leaf->Serialize(W);
    }
    const struct {
        const char* Case;
        std::function<void(FArchive&)> Write;
    } Cases[] = {
        {"huge window count", [](FArchive& Ar) { INT N = 0x7fffffff; Ar << N; }},
        {"negative window count", [](FArchive& Ar) { INT N = -1; Ar << N; }},
        {"string longer than the file", [](FArchive& Ar) { INT N = 1, Len = 0x40000000; Ar << N << Len; }},
        {"one-byte string longer than the file", [](FArchive& Ar) { INT N = 1, Len = -0x40000000; Ar << N << Len; }},
        {"one-byte string of the most negative count",
         [](FArchive& Ar) { INT N = 1, Len = (INT)0x80000000u; Ar << N << Len; }},
        {"unknown child element",
         [&](FArchive& Ar) {
             INT N = 1, One = 1;
             FString Bogus(TEXT("Bogus"));
             Ar << N;
             Ar.Serialize(LeafRecord.GetData(), LeafRecord.Num() - 4);
             Ar << One << Bogus;
         }},
        {"huge child count",
         [&](FArchive& Ar) {
             INT N = 1, Many = 0x10000000;
             Ar << N;
             Ar.Serialize(LeafRecord.GetData(), LeafRecord.Num() - 4);
             Ar << Many;
         }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        TArray<BYTE> Payload;
        {
            FBufferWriter W(Payload);
            C.Write(W);
        }
        WriteGameBytes("System/probe.xdat", WithHeader(Payload));
        FString Why;
        EXPECT_EQ(Set->LoadXdat(TEXT("probe.xdat"), &Why), 0);
        EXPECT_EQ(Set->GetWindows().Num(), 0);
        EXPECT_FALSE(Why.IsEmpty());
    }
}

// Record text of every width comes back unit for unit, in whichever form it went, and a
// string cut by the end of the archive fails the read and is left empty.
TEST(XMLArchiveText, EveryWidthReadsBackAndACutStringFails) {
    FString Long;
    for (INT i = 0; i < 40; i++) Long += TEXT("Ctrl\u00e9_");
    const FString Texts[] = {
        FString(),
        FString(TEXT("undefined")),
        FString(TEXT("Wnd\u00e9\u00ff")),         // one byte per unit, up to the last such unit
        FString(TEXT("Wnd\u0100")),                // the first unit that needs two bytes
        FString(TEXT("\uc11c\ubc84\ucc3d_Wnd")),  // Hangul
        FString(TEXT("\U0001F600 face")),          // a surrogate pair
        Long,                                      // longer than one copy step
    };
    TArray<BYTE> Bytes;
    {
        FBufferWriter W(Bytes);
        for (FString T : Texts) XMLSerializeText(W, T);
        EXPECT_FALSE(W.IsError());
    }
    {
        FBufferReader R(Bytes.GetData(), Bytes.Num());
        for (const FString& T : Texts) {
            FString Back(TEXT("stale"));
            XMLSerializeText(R, Back);
            EXPECT_TEXT_EQ(Back, T);
        }
        EXPECT_FALSE(R.IsError());
        EXPECT_TRUE(R.AtEnd());
    }
    // Names of the usual kind take one byte per unit.
    TArray<BYTE> Narrow;
    {
        FBufferWriter W(Narrow);
        FString Name(TEXT("undefined"));
        XMLSerializeText(W, Name);
    }
    EXPECT_EQ(Narrow.Num(), 4 + 9);
    for (const FString& T : {Texts[2], Texts[4]}) {
        SCOPED_TRACE(ToUtf8(T));
        TArray<BYTE> One;
        {
            FBufferWriter W(One);
            FString Copy = T;
            XMLSerializeText(W, Copy);
        }
        FBufferReader R(One.GetData(), One.Num() - 1);
        FString Back(TEXT("stale"));
        XMLSerializeText(R, Back);
        EXPECT_TRUE(R.IsError());
        EXPECT_TRUE(Back.IsEmpty());
    }
}

TEST_F(FXMLArchiveTest, UnusableArchiveFallsBackToTheFilesWithOneLineAndIsRewritten) {
    const std::string Reference = BuildReference();
    const std::vector<BYTE> Good = ReadGameBytes("System/interface.xdat");
    std::vector<BYTE> OtherVersion = Good;
    OtherVersion[4] ^= 0x02;
    const struct {
        const char* Case;
        std::vector<BYTE> Bytes;
        const char* Why;
    } Cases[] = {
        {"empty", {}, "shorter than its header"},
        {"short", std::vector<BYTE>(Good.begin(), Good.begin() + Good.size() / 2), "cut short"},
        {"foreign", std::vector<BYTE>(Good.size(), 'x'), "not an interface archive"},
        {"other version", OtherVersion, "another format version"},
        {"damaged", [&] { auto B = Good; B[B.size() - 3] ^= 0x10; return B; }(), "checksum"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        WriteGameBytes("System/interface.xdat", C.Bytes);
        AgeDefinitions(-100);
        SetTime("System/interface.xdat", 0);
        appClearLogHistory();
        EXPECT_EQ(BuildUI(), 1);
        EXPECT_EQ(CountLog("interface.xdat cannot be used"), 1);
        EXPECT_NE(FindLog("interface.xdat cannot be used").find(C.Why), std::string::npos) << FindLog("cannot be used");
        EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("XML"));
        EXPECT_EQ(DumpTree(), Reference);
        EXPECT_EQ(ReadGameBytes("System/interface.xdat"), Good);
    }
}

// ---- Reload ------------------------------------------------------------------------------

TEST_F(FXMLArchiveTest, ReloadAtTheNextTickReplacesTheWindows) {
    const std::string Reference = BuildReference();
    TArray<ZCWnd*> Old;
    Manager()->GetWindows(Old);
    std::vector<ZCWndRef> OldRefs;
    for (ZCWnd* W : Old) OldRefs.push_back(ZCWndRef::To(W));
    ZCWndRef OldMeter = ZCWndRef::To(Manager()->FindControl(TEXT("ServerLoadMeter"), nullptr));
    ASSERT_TRUE(OldMeter);

    // A script compiler that fails does not stop the reload.
    XMLUIManager::SetUIScriptCompiler(&CompileFails);
    Manager()->RegReloadUI();
    EXPECT_EQ(Manager()->GetWindowCount(), (INT)Old.Num());  // nothing happens before the tick
    appClearLogHistory();
    Console->Tick(0.016f);
    EXPECT_EQ(CountLog("XMLUI - Reloading XMLUI..."), 1);
    EXPECT_EQ(CountLog("XMLUI ERROR - Failed to compile!!"), 1);
    EXPECT_EQ(CountLog("XMLUI ERROR - Interface.Thing: bad token"), 1);
    EXPECT_EQ(CountLog("XMLUI - Finished reloading XMLUI."), 1);
    for (const ZCWndRef& R : OldRefs) EXPECT_FALSE(R);
    EXPECT_FALSE(OldMeter);
    EXPECT_EQ(DumpTree(), Reference);
    EXPECT_NE(DumpConstants().find("int 2=300"), std::string::npos);
    ZCWnd* Meter = Manager()->FindControl(TEXT("ServerLoadMeter"), nullptr);
    ASSERT_NE(Meter, nullptr);
    EXPECT_TRUE(ZCWndRef::To(Meter));
    // The new windows tick; nothing reaches the old ones.
    EXPECT_EQ(Manager()->IsReloadRequested(), 0);
    Console->Tick(0.016f);

    // Without a compiler the step is skipped silently and the reload still runs.
    XMLUIManager::SetUIScriptCompiler(nullptr);
    Manager()->RegReloadUI();
    appClearLogHistory();
    Console->Tick(0.016f);
    EXPECT_EQ(CountLog("compile"), 0);
    EXPECT_EQ(CountLog("XMLUI - Finished reloading XMLUI."), 1);
    EXPECT_EQ(DumpTree(), Reference);
}
