// Values past what the schema allows: definitions read with a widened schema (the schema is
// a file of the game folder too) and an archive that carries them. The windows and controls
// built from any 32-bit value keep their places and sizes within the window range, and the
// archive, whose values must meet the shipped schema's ranges, is refused with its line.
#include <climits>
#include <limits>
#include <fstream>
#include <regex>
#include <sstream>

#include "UnFile.h"
#include "XMLTestSupport.h"
#include "ZWnd.h"

namespace {

const std::string Max = std::to_string(INT_MAX);
const std::string Min = std::to_string(INT_MIN);

// The sample schema with every numeric range opened to the whole of xs:int.
std::string WidenedSchema() {
    std::ifstream In(std::string(VELPANE_SOURCE_CONTENT_DIR) + "/Interface/Schema.xsd", std::ios::binary);
    std::stringstream S;
    S << In.rdbuf();
    std::string Text = std::regex_replace(S.str(), std::regex("minInclusive value=\"-?[0-9]+\""),
                                          "minInclusive value=\"" + Min + "\"");
    return std::regex_replace(Text, std::regex("maxInclusive value=\"-?[0-9]+\""), "maxInclusive value=\"" + Max + "\"");
}

std::string Placement(const std::string& W, const std::string& H, const std::string& X = "4", const std::string& Y = "4") {
    return "<Size><AbsoluteSize width=\"" + W + "\" height=\"" + H + "\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"" +
           X + "\" offsetY=\"" + Y + "\"/>";
}

std::string Control(const std::string& Kind, const std::string& Attrs, const std::string& Inner = "",
                    const std::string& Size = "60") {
    return "<" + Kind + " " + Attrs + "><DefaultProperty name=\"C\">" + Placement(Size, Size) + "</DefaultProperty>" +
           Inner + "</" + Kind + ">";
}

std::string Host(const std::string& Children, const std::string& Place = Placement("400", "300")) {
    return WindowXml("Host", "savePosition=\"true\" saveSize=\"true\"", "", Place, Children);
}

class FXMLHostileValueTest : public FXMLUITest {
protected:
    void SetUp() override {
        FXMLUITest::SetUp();
        WriteGameFile("Interface/Schema.xsd", WidenedSchema());
    }
    // Every XML window and its descendants keep places and sizes within the window range;
    // "" when they do, else the first that does not.
    std::string OutOfRange() {
        TArray<ZCWnd*> Top;
        Manager()->GetWindows(Top);
        std::vector<ZCWnd*> All(Top.begin(), Top.end());
        for (size_t i = 0; i < All.size(); i++) {
            FChildSnapshot Children(All[i]);
            for (INT c = 0; c < Children.Num(); c++)
                if (ZCWnd* C = Children.Get(c)) All.push_back(C);
        }
        for (ZCWnd* W : All) {
            const ZCRect R = W->GetWindowRect();
            const bool bGood = R.X >= -WND_MAX_COORD && R.X <= WND_MAX_COORD && R.Y >= -WND_MAX_COORD &&
                               R.Y <= WND_MAX_COORD && R.Width >= 0.f && R.Width <= (FLOAT)WND_MAX_COORD &&
                               R.Height >= 0.f && R.Height <= (FLOAT)WND_MAX_COORD;
            if (!bGood)
                return ToUtf8(W->GetWindowName()) + " at " + std::to_string(R.X) + "," + std::to_string(R.Y) + " " +
                       std::to_string(R.Width) + "x" + std::to_string(R.Height);
        }
        return "";
    }
};

// One definition per case, with its largest and smallest values: built from the files with
// the widened schema, the windows stay in range as they are made, ticked, painted, reset to
// their default places and saved; the archive that start wrote is then refused when it is
// read, naming the value, unless the shipped schema allows the value too.
TEST_F(FXMLHostileValueTest, AnyIntegerIsHeldToTheWindowRangeAndTheArchiveToTheSchema) {
    const struct {
        const char* Case;
        std::string Body;
        const char* ArchiveRefusal;  // in the reason, or null when the archive is good
    } Cases[] = {
        {"window size and place", Host("", Placement(Max, Max, Max, Min)), "width"},
        {"negative window size", Host("", Placement(Min, Min, Min, Max)), "width"},
        {"relative size", WindowXml("Host", "", "", "<Size><RelativeSize widthRate=\"" + Max + "\" heightRate=\"" + Max +
                                                      "\" offsetWidth=\"" + Max + "\" offsetHeight=\"" + Min +
                                                      "\"/></Size><Position relativePoint=\"TopLeft\"/>"),
         "RelativeSize widthRate"},
        {"child far outside its parent", Host(WindowXml("Child", "", "", Placement("50", "50", Min, Max))), "offset"},
        {"frame, grip and drawer",
         Host("<Frame expandbutton=\"true\" expandOrgHeight=\"" + Max + "\" expandExpHeight=\"" + Min +
              "\"/><ResizeFrame x=\"" + Max + "\" y=\"" + Min + "\" width=\"" + Max + "\" height=\"" + Max +
              "\" direction=\"Right\" maxIncrease=\"" + Max + "\"/>"),
         "ResizeFrame x"},
        {"item window",
         Host(Control("ItemWindow", "col=\"" + Max + "\" row=\"" + Max + "\" maxItem=\"" + Max + "\" itemWidth=\"" + Max +
                                        "\" itemHeight=\"" + Min + "\" gapX=\"" + Max + "\" gapY=\"" + Max + "\"")),
         "col"},
        {"list control",
         Host(Control("ListCtrl", "maxRow=\"" + Max + "\" showRow=\"" + Max + "\" contentsHeight=\"" + Max +
                                      "\" headerHeight=\"" + Min + "\"",
                      "<ListColumn string=\"1\" width=\"" + Max + "\"/><ListColumn string=\"2\" width=\"" + Max + "\"/>")),
         "maxRow"},
        {"list box and text list box",
         Host(Control("ListBox", "maxRow=\"" + Max + "\" showRow=\"" + Max + "\"") +
              "<TextListBox maxRow=\"" + Max + "\" showRow=\"" + Max + "\" lineGap=\"" + Max +
              "\" isShowScroll=\"true\"><DefaultProperty name=\"T\">" + Placement("60", "60") +
              "</DefaultProperty></TextListBox>"),
         "maxRow"},
        {"multi-line edit", Host(Control("MultiEdit", "maxRow=\"" + Max + "\" showRow=\"" + Max + "\"")), "Row"},
        {"progress with its count spin", Host(Control("Progress", "gap=\"" + Max + "\"")), "gap"},
        {"tab buttons",
         Host(Control("Tab", "", "<TabButton buttonName=\"1\" target=\"X\" width=\"" + Max + "\" height=\"" + Max +
                                     "\" normalTex=\"a\" pushedTex=\"b\" movable=\"true\" gap=\"" + Max + "\"/>")),
         "width"},
        {"texture region and text offsets",
         Host(Control("Texture", "file=\"x\" type=\"Tile\"", "<TextureCoords u=\"" + Max + "\" v=\"" + Max +
                                                              "\" usize=\"" + Max + "\" vsize=\"" + Max + "\"/>") +
              "<TextBox text=\"t\" offsetY=\"" + Max + "\"><DefaultProperty name=\"T\">" + Placement("60", "60") +
              "</DefaultProperty></TextBox>"),
         "u"},
        {"status bar", Host(Control("StatusBar", "TextureWidth=\"" + Max + "\" TextureHeight=\"" + Min + "\"")), "Texture"},
        {"check box, edit box and button",
         Host(Control("CheckBox", "string=\"1\" maxWidth=\"" + Max + "\"") +
              "<EditBox maxLength=\"" + Max + "\"><DefaultProperty name=\"E\">" + Placement("60", "60") +
              "</DefaultProperty></EditBox>"),
         "maxWidth"},
        // The shipped schema lets a default place be any integer: the archive keeps it.
        {"default position",
         Host("") + "<DefaultPosition><DefaultPositionItem windowName=\"Host\"><Position relativePoint=\"BottomRight\" offsetX=\"" +
             Max + "\" offsetY=\"" + Min + "\" anchored=\"true\"/><Size width=\"" + Max + "\" height=\"" + Min +
             "\"/></DefaultPositionItem></DefaultPosition>",
         nullptr},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        GFileManager->Delete(XMLUIManager::GetXdatPath());
        WriteDefinitions("Case.xml", C.Body);
        appClearLogHistory();
        BuildUI();
        ASSERT_TRUE(Manager()->GetLoadSource().ExactEquals(FString(TEXT("XML")))) << FindLog("ERROR");
        ASSERT_NE(Manager()->FindControl(TEXT("Host"), nullptr), nullptr) << FindLog("ERROR");
        EXPECT_EQ(OutOfRange(), "") << "built";
        Manager()->Tick(0.05f);
        Console->ConsolePostRender(Engine->Client->GetViewport(0)->Canvas);
        Console->DefaultPosition();
        EXPECT_EQ(OutOfRange(), "") << "at the default places";
        Console->SaveWndInfo(nullptr);
        // The archive this start wrote, read back.
        XMLUIManager Probe;
        Probe.Init();
        FString Why;
        const INT Loaded = Probe.GetDataManager()->LoadXdat(XMLUIManager::GetXdatPath(), &Why);
        if (C.ArchiveRefusal) {
            EXPECT_EQ(Loaded, 0);
            EXPECT_NE(ToUtf8(Why).find("outside its range"), std::string::npos) << ToUtf8(Why);
            EXPECT_NE(ToUtf8(Why).find(C.ArchiveRefusal), std::string::npos) << ToUtf8(Why);
        } else {
            EXPECT_EQ(Loaded, 1) << ToUtf8(Why);
        }
    }
}

}  // namespace

namespace {

class FXMLArchiveLimitTest : public FXMLUITest {};

// A set the archive's reader would refuse (here windows nested one deeper than it takes) is
// built from the files and never archived: every start reads the files, none meets an
// archive it must refuse as damaged.
TEST_F(FXMLArchiveLimitTest, ASetBeyondTheArchiveLimitsIsBuiltButNotArchived) {
    WriteSchema();
    std::string Nested;
    for (INT Level = XDAT_MAX_DEPTH + 1; Level >= 1; Level--)
        Nested = WindowXml("N" + std::to_string(Level), "", "", PlainPlacement(20, 20), Nested);
    WriteDefinitions("Deep.xml", Nested);
    for (INT Start = 0; Start < 2; Start++) {
        appClearLogHistory();
        EXPECT_EQ(BuildUI(), 1);
        EXPECT_TRUE(Manager()->GetLoadSource().ExactEquals(FString(TEXT("XML"))));
        EXPECT_NE(Manager()->FindControl(TEXT("N1"), nullptr), nullptr);
        EXPECT_EQ(CountLog("interface.xdat not written: windows nested deeper than an archive holds (1 windows); "
                           "every start reads the XML files"),
                  1);
        EXPECT_EQ(CountLog("interface.xdat cannot be used"), 0);
        EXPECT_FALSE(GameFileExists("System/interface.xdat"));
    }
}

}  // namespace

namespace {

// An archive newer than the files, its checksum made good, with a width of 2^31 - 1 or a
// rate that is not a number: the start reads the files instead, with one line naming the
// value.
TEST_F(FXMLArchiveLimitTest, AnArchiveWithAValueTheSchemaRefusesIsNotUsed) {
    WriteSchema();
    WriteDefinitions("Two.xml", WindowXml("Fixed", "", "", PlainPlacement(321, 80)) +
                                    WindowXml("Rated", "", "",
                                              "<Size><RelativeSize widthRate=\"37\" heightRate=\"50\"/></Size>"
                                              "<Position relativePoint=\"TopLeft\"/>"));
    ASSERT_EQ(BuildUI(), 1);
    const std::vector<BYTE> Good = ReadGameBytes("System/interface.xdat");
    ASSERT_GT(Good.size(), 16u);
    // Replaces the first 4-byte value From of the payload by To and wraps it again.
    auto Patched = [&](DWORD From, DWORD To) {
        TArray<BYTE> Payload;
        for (size_t i = 16; i < Good.size(); i++) Payload.AddItem(Good[i]);
        for (INT i = 0; i + 4 <= Payload.Num(); i++) {
            DWORD V;
            appMemcpy(&V, &Payload[i], 4);
            if (V == From) {
                appMemcpy(&Payload[i], &To, 4);
                break;
            }
        }
        TArray<BYTE> Whole;
        XMLDataManager::WrapPayload(Payload, Whole);
        return std::vector<BYTE>(Whole.GetData(), Whole.GetData() + Whole.Num());
    };
    FLOAT Rate = 0.37f, NaN = std::numeric_limits<FLOAT>::quiet_NaN();
    DWORD RateBits, NaNBits;
    appMemcpy(&RateBits, &Rate, 4);
    appMemcpy(&NaNBits, &NaN, 4);
    const struct {
        std::vector<BYTE> Archive;
        const char* Line;
    } Cases[] = {
        {Patched(321, 0x7FFFFFFF), "a value outside its range: AbsoluteSize width = 2147483647"},
        {Patched(RateBits, NaNBits), "a value outside its range: RelativeSize widthRate = nan"},
    };
    for (const auto& C : Cases) {
        WriteGameBytes("System/interface.xdat", C.Archive);
        // Newer than the schema and every file.
        const auto Later = std::filesystem::last_write_time(GamePath("Interface/Two.xml")) + std::chrono::seconds(10);
        std::filesystem::last_write_time(GamePath("System/interface.xdat"), Later);
        appClearLogHistory();
        EXPECT_EQ(BuildUI(), 1);
        EXPECT_TRUE(Manager()->GetLoadSource().ExactEquals(FString(TEXT("XML")))) << C.Line;
        EXPECT_EQ(CountLog(C.Line), 1) << C.Line;
        ZCWnd* Fixed = Manager()->FindControl(TEXT("Fixed"), nullptr);
        ASSERT_NE(Fixed, nullptr);
        EXPECT_EQ(Fixed->GetWindowRect().Width, 321.f);
    }
}

}  // namespace
