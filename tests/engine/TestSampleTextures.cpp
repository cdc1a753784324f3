// The textures the build draws for the sample content (tools/TexGen*.cpp), read back from
// build/content: pictures that must tell things apart, title-bar pieces that join without a
// seam, panel pieces that carry their edge where the windows draw it, and the troughs and
// captions baked into panels where the windows draw their gauges.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "UnPNG.h"

#ifdef VELPANE_BUILD_CONTENT

namespace {

struct FSamplePicture {
    INT Width = 0, Height = 0;
    TArray<BYTE> Pixels;  // BGRA
    // Whether the picture reaches over the area (a test reads no pixel outside it).
    bool Holds(INT X, INT Y, INT W, INT H) const { return X >= 0 && Y >= 0 && X + W <= Width && Y + H <= Height; }
    INT Light(INT X, INT Y) const {
        const INT i = (Y * Width + X) * 4;
        return Pixels[i] + Pixels[i + 1] + Pixels[i + 2];
    }
};

// A texture of the built content by its dotted name; the file names keep the spelling the
// generator gave them, so the folder is searched without regard to case.
FSamplePicture LoadSampleTexture(const std::string& Dotted) {
    FSamplePicture Pic;
    std::string Lower = Dotted, Path = std::string(VELPANE_BUILD_CONTENT) + "/Textures";
    for (char& C : Lower) C = (char)std::tolower((unsigned char)C);
    std::stringstream Parts(Lower);
    std::string Part;
    std::vector<std::string> Names;
    while (std::getline(Parts, Part, '.')) Names.push_back(Part);
    for (size_t k = 0; k < Names.size(); k++) {
        const std::string Want = Names[k] + (k + 1 == Names.size() ? ".png" : "");
        std::string Found;
        std::error_code Ec;
        for (const auto& E : std::filesystem::directory_iterator(Path, Ec)) {
            std::string Name = E.path().filename().string();
            for (char& C : Name) C = (char)std::tolower((unsigned char)C);
            if (Name == Want) Found = E.path().filename().string();
        }
        if (Found.empty()) {
            ADD_FAILURE() << Dotted << ": no " << Want << " in " << Path;
            return Pic;
        }
        Path += "/" + Found;
    }
    FString Error;
    EXPECT_TRUE(appLoadPNG(*appFromUTF8(Path), Pic.Width, Pic.Height, Pic.Pixels, Error)) << Path;
    return Pic;
}

// The share of an icon's inner pixels (inside a three-pixel border) that stand out from the
// ground of their row (the pixel just inside the frame) by more than 60 in light: a drawn
// picture covers a good part; a bare ground with a diagonal stroke a few per cent.
double PictureCover(const FSamplePicture& P) {
    INT N = 0, Of = 0;
    for (INT Y = 3; Y < P.Height - 3; Y++)
        for (INT X = 3; X < P.Width - 3; X++, Of++) N += std::abs(P.Light(X, Y) - P.Light(2, Y)) > 60;
    return Of ? (double)N / Of : 0.0;
}

// The icon names of the sample skills (column "icon" of GameData/Skills.tsv).
std::set<std::string> SampleSkillIcons() {
    std::ifstream In(std::string(VELPANE_SOURCE_CONTENT_DIR) + "/GameData/Skills.tsv");
    std::string Line;
    std::set<std::string> Icons;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line[0] == '#' || Line.compare(0, 3, "id\t") == 0) continue;
        std::stringstream Cells(Line);
        std::string Cell;
        for (INT Column = 0; std::getline(Cells, Cell, '\t'); Column++)
            if (Column == 12 && Cell.compare(0, 5, "Icon.") == 0) Icons.insert(Cell);
    }
    return Icons;
}

}  // namespace

// Every picture a player tells skills, buffs, party members' classes and the dialogs' sign
// apart by is drawn, not a ground with a stroke; no two skills share one.
TEST(FSampleTextures, SkillBuffPartyAndDialogPicturesAreDrawn) {
    std::vector<std::string> Names;
    for (const std::string& Icon : SampleSkillIcons()) Names.push_back(Icon);
    ASSERT_GT(Names.size(), 20u);
    for (const char* Name : {"Q5UI_vd3.dialog.warningicon", "Q5UI_VD3.PartyWnd.party_leadericon",
                             "Q5UI_VD3.PartyWnd.party_styleicon1", "Q5UI_VD3.PartyWnd.party_styleicon5"})
        Names.push_back(Name);
    std::set<std::vector<BYTE>> Seen;
    for (const std::string& Name : Names) {
        const FSamplePicture P = LoadSampleTexture(Name);
        if (!P.Width) continue;
        EXPECT_GT(PictureCover(P), 0.08) << Name;
        EXPECT_TRUE(Seen.insert(std::vector<BYTE>(P.Pixels.begin(), P.Pixels.end())).second) << Name << " repeats a picture";
    }
}

// The title bar: the minimise and close buttons carry their marks (the pressed look too),
// and the end pieces run across like the middle one, so the bar shows no line where they
// meet: every row of a piece keeps one colour between its end columns.
TEST(FSampleTextures, TitleBarButtonsCarryMarksAndItsPiecesJoin) {
    for (const char* Name : {"Q5UI_VD3.FrameCtrl.FrameMiniBtn", "Q5UI_VD3.FrameCtrl.FrameMiniOnBtn",
                             "Q5UI_VD3.FrameCtrl.FrameCloseBtn", "Q5UI_VD3.FrameCtrl.FrameCloseOnBtn"}) {
        const FSamplePicture P = LoadSampleTexture(Name);
        INT Marks = 0;
        for (INT Y = 3; Y < P.Height - 3; Y++)
            for (INT X = 3; X < P.Width - 3; X++) Marks += P.Light(X, Y) > 500;
        EXPECT_GE(Marks, 6) << Name;
    }
    for (const char* Name : {"Q5UI_VD3.FrameCtrl.FrameBackLeft", "Q5UI_VD3.FrameCtrl.FrameBackMid",
                             "Q5UI_VD3.FrameCtrl.FrameBackRight"}) {
        const FSamplePicture P = LoadSampleTexture(Name);
        for (INT Y = 1; Y < P.Height - 1; Y++)
            for (INT X = 1; X < P.Width - 1; X++) EXPECT_EQ(P.Light(X, Y), P.Light(P.Width / 2, Y)) << Name << " " << X << "," << Y;
    }
}

// The skill book's tabs are whole tabs of the 94 x 23 the book draws them at, the front one
// (pushed) lit, not a small square repeated across the tab.
TEST(FSampleTextures, SkillBookTabsAreWholeTabs) {
    const FSamplePicture Front = LoadSampleTexture("Q5UI_VD3.skillwnd.skill_tab1"),
                         Back = LoadSampleTexture("Q5UI_VD3.skillwnd.skill_tab2");
    ASSERT_EQ(Front.Width, 94);
    ASSERT_EQ(Front.Height, 23);
    ASSERT_EQ(Back.Width, 94);
    EXPECT_GT(Front.Light(47, 8), Back.Light(47, 8) + 60);
}

// Panel pieces the windows draw from their first 16 columns (the menu bar, the olympiad
// fighters' panels) carry their right edge in the 16th.
TEST(FSampleTextures, RightEndPiecesEndWithinTheColumnsDrawn) {
    const FSamplePicture P = LoadSampleTexture("Q5UI_vd3.SmallWnd.Smallwindow_back3");
    ASSERT_EQ(P.Width, 16);
    EXPECT_NE(P.Light(15, P.Height / 2), P.Light(8, P.Height / 2));
}

// Where windows draw gauges over their panel, the panel has the trough: dark inside, with a
// caption left of it where the window draws none (the pet's and the summon's windows, the
// character sheet), and the two-grid windows' rule stays clear of the lower list's caption.
TEST(FSampleTextures, PanelsHoldTroughsWhereTheirWindowsDrawGauges) {
    struct FCase {
        const char* Texture;
        INT X, Y, W;      // a trough, in the texture's own pixels
        bool bCaption;    // a caption ends two pixels left of it
    } const Cases[] = {
        {"Q5UI_VD3.PetWnd.Petinterface_back1", 35, 31, 85, true},   {"Q5UI_VD3.PetWnd.Petinterface_back1", 35, 45, 85, true},
        {"Q5UI_VD3.PetWnd.Petinterface_back1", 35, 59, 206, true},  {"Q5UI_VD3.PetWnd.Petinterface_back1", 35, 73, 206, true},
        {"Q5UI_VD3.PetWnd.Petinterface_back1", 156, 31, 85, true},  {"Q5UI_VD3.SummonWnd.summon_back1", 35, 31, 85, true},
        {"Q5UI_VD3.SummonWnd.summon_back1", 35, 45, 85, true},      {"Q5UI_VD3.PlayerStatusWnd.myinfo_back", 35, 59, 85, true},
        {"Q5UI_VD3.PlayerStatusWnd.myinfo_back", 35, 87, 85, true}, {"Q5UI_VD3.PlayerStatusWnd.myinfo_back", 156, 73, 85, true},
        {"Q5UI_VD3.StoreWnd.Store1_back", 28, 311, 70, false},      {"Q5UI_VD3.RecipeWnd.Recipe3_Back", 75, 303, 165, false},
        {"Q5UI_VD3.RecipeWnd.Recipe4_Back", 75, 241, 165, false},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Texture) + " at " + std::to_string(C.X) + "," + std::to_string(C.Y));
        const FSamplePicture P = LoadSampleTexture(C.Texture);
        if (!P.Holds(C.X - 14, C.Y, C.W + 14, 12)) {
            ADD_FAILURE() << "a picture of " << P.Width << " x " << P.Height << " has no room for the trough";
            continue;
        }
        INT Dark = 0;
        for (INT Y = C.Y + 1; Y < C.Y + 11; Y++)
            for (INT X = C.X + 1; X < C.X + C.W - 1; X++) Dark += P.Light(X, Y) < 3 * 24;
        EXPECT_EQ(Dark, 10 * (C.W - 2)) << "a dark trough";
        if (C.bCaption) {
            INT Ink = 0;
            for (INT Y = C.Y + 2; Y < C.Y + 10; Y++)
                for (INT X = C.X - 14; X < C.X - 2; X++) Ink += P.Light(X, Y) > 3 * 140;
            EXPECT_GE(Ink, 8) << "a caption";
        }
    }
    // The amounts the workshop list and the symbol maker's windows draw without a caption are
    // money: a coin stands before each box (in the textures' own pixels, 20 above the window's).
    const struct {
        const char* Texture;
        INT X, Y;  // the box's left edge and top
    } Amounts[] = {{"Q5UI_VD3.RecipeWnd.Recipe3_Back", 73, 322},
                   {"Q5UI_VD3.HennaWnd.henna1_back", 180, 350},
                   {"Q5UI_VD3.HennaWnd.henna2_back", 176, 305}};
    for (const auto& A : Amounts) {
        const FSamplePicture P = LoadSampleTexture(A.Texture);
        ASSERT_TRUE(P.Holds(A.X - 18, A.Y, 17, 16)) << A.Texture << ": " << P.Width << " x " << P.Height;
        INT Coin = 0;
        for (INT Y = A.Y; Y < A.Y + 16; Y++)
            for (INT X = A.X - 18; X < A.X - 1; X++) {
                const INT i = (Y * P.Width + X) * 4;
                Coin += P.Pixels[i + 2] > 180 && P.Pixels[i + 1] > 140 && P.Pixels[i] < 110;
            }
        EXPECT_GT(Coin, 30) << A.Texture;
    }
    // The food gauge is dark enough for the light percentage drawn over it.
    const FSamplePicture Food = LoadSampleTexture("Q5UI_VD3.PlayerStatusWnd.ps_foodbar");
    EXPECT_LT(Food.Light(Food.Width / 2, Food.Height / 2), 3 * 110);
    // The rule between the grids lies above the lower list's caption (window rows 198 to 212,
    // the texture's 178 to 192).
    const FSamplePicture Store = LoadSampleTexture("Q5UI_VD3.StoreWnd.Store1_back");
    ASSERT_TRUE(Store.Holds(60, 177, 1, 16));
    for (INT Y = 178; Y < 193; Y++) EXPECT_LT(std::abs(Store.Light(60, Y) - Store.Light(60, 177)), 30) << Y;
}

#endif  // VELPANE_BUILD_CONTENT
