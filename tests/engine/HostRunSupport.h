// Running velpane-host from a test: headless, on the built sample content, in the test's
// game folder (where a scenario's screenshots land), and reading the screenshots back.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <set>
#include <string>

#include "TestSupport.h"
#include "UnPNG.h"
#include "ZQ5Font.h"

struct FHostRun {
    int ExitCode = -1;
    std::string Output;  // what the host printed (standard output and error)
};

struct FHostPicture {
    INT Width = 0, Height = 0;
    TArray<BYTE> Pixels;  // BGRA
    uint32_t At(INT X, INT Y) const {
        const INT i = (Y * Width + X) * 4;
        return Pixels[i] | Pixels[i + 1] << 8 | Pixels[i + 2] << 16 | (uint32_t)Pixels[i + 3] << 24;
    }
};

struct FHostArea {
    INT X, Y, W, H;
};

// ---- What the pictures show (free functions: every host test may use them) ----

inline FHostPicture LoadHostPicture(const std::string& Path) {
    FHostPicture Pic;
    FString Error;
    EXPECT_TRUE(appLoadPNG(*appFromUTF8(Path), Pic.Width, Pic.Height, Pic.Pixels, Error)) << Path << ": " << appToUTF8(Error);
    return Pic;
}
// Red + green + blue of a pixel.
inline INT HostLight(uint32_t C) { return (INT)((C >> 16) & 0xFF) + (INT)((C >> 8) & 0xFF) + (INT)(C & 0xFF); }
// Pixels of the area whose every colour channel is above Min: light text on a dark ground.
inline INT HostLightPixels(const FHostPicture& P, FHostArea R, INT Min) {
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) {
            const uint32_t C = P.At(X, Y);
            N += ((C >> 16) & 0xFF) > (uint32_t)Min && ((C >> 8) & 0xFF) > (uint32_t)Min && (C & 0xFF) > (uint32_t)Min;
        }
    return N;
}
// The mean of HostLight over the area.
inline double HostMeanLight(const FHostPicture& P, FHostArea R) {
    double Sum = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X; X < R.X + R.W; X++) Sum += HostLight(P.At(X, Y));
    return Sum / (R.W * R.H);
}
// The share of pixels that differ between two equally sized areas of one picture.
inline double HostAreasDiffer(const FHostPicture& P, FHostArea A, FHostArea B) {
    INT Diff = 0;
    for (INT Y = 0; Y < A.H; Y++)
        for (INT X = 0; X < A.W; X++) Diff += P.At(A.X + X, A.Y + Y) != P.At(B.X + X, B.Y + Y);
    return (double)Diff / (A.W * A.H);
}
// Neighbouring pixels of a row in the area whose lights differ by more than Step: edges of
// text or lines. An opaque window's bare ground has none; text behind a window that lets it
// through leaves them even when faint.
inline INT HostEdges(const FHostPicture& P, FHostArea R, INT Step) {
    INT N = 0;
    for (INT Y = R.Y; Y < R.Y + R.H; Y++)
        for (INT X = R.X + 1; X < R.X + R.W; X++) N += std::abs(HostLight(P.At(X, Y)) - HostLight(P.At(X - 1, Y))) > Step;
    return N;
}
// Rows from Y0 to Y1 where column X stands out as a line: it differs clearly from the
// column three pixels to its left while the columns three to either side agree. A texture
// repeated with an edge in it leaves such a line where the repeats meet.
inline INT HostLineRows(const FHostPicture& P, INT X, INT Y0, INT Y1) {
    INT N = 0;
    for (INT Y = Y0; Y < Y1; Y++) {
        const INT Here = HostLight(P.At(X, Y)), Left = HostLight(P.At(X - 3, Y)), Right = HostLight(P.At(X + 3, Y));
        N += std::abs(Here - Left) > 40 && std::abs(Left - Right) < 12;
    }
    return N;
}

// ---- What a run logged ----

// The lines of a run's output that tell of a fault: an error, or something the game looked
// for and did not find. A settings file the first run has not written yet ("Log: Config: ...
// not found") takes its defaults and is no fault.
inline std::vector<std::string> HostLogFaults(const std::string& Output) {
    std::vector<std::string> Faults;
    std::istringstream Lines(Output);
    std::string Line;
    while (std::getline(Lines, Line)) {
        if (Line.rfind("Log: Config: ", 0) == 0) continue;
        if (Line.find("ERROR") != std::string::npos || Line.find(" not found") != std::string::npos) Faults.push_back(Line);
    }
    return Faults;
}

// ---- The windows a run listed ("windows", --list-windows) ----

struct FLayoutLine {
    std::string Name;
    FHostArea Covered;
};

// One "Layout:" line of a listing: the window's name and what it covers; false for any
// other line.
inline bool ReadLayoutLine(const std::string& Text, FLayoutLine& Out) {
    static const std::regex Line(R"(Layout: (\S+) -?\d+ -?\d+ \d+ \d+ covering (-?\d+) (-?\d+) (\d+) (\d+))");
    std::smatch M;
    if (!std::regex_search(Text, M, Line)) return false;
    Out = {M[1], FHostArea{std::stoi(M[2]), std::stoi(M[3]), std::stoi(M[4]), std::stoi(M[5])}};
    return true;
}

// Walks the listings of a run: each run of "Layout:" lines goes to Take with the line that
// ends it ("" at the end of the output); the walk stops when Take answers true.
template <class FTake>
void WalkLayouts(const std::string& Output, FTake&& Take) {
    std::istringstream In(Output);
    std::string Text;
    std::vector<FLayoutLine> Current;
    FLayoutLine Read;
    while (std::getline(In, Text)) {
        if (ReadLayoutLine(Text, Read)) {
            Current.push_back(Read);
            continue;
        }
        if (Take(Current, Text)) return;
        Current.clear();
    }
    Take(Current, std::string());
}

// The "Layout:" lines of one "windows" command: the run's lines from the Nth listing on
// (a listing starts again with a window named before it).
inline std::vector<std::vector<FLayoutLine>> ReadLayouts(const std::string& Output) {
    std::vector<std::vector<FLayoutLine>> Listings;
    WalkLayouts(Output, [&](std::vector<FLayoutLine>& Listing, const std::string&) {
        if (!Listing.empty()) Listings.push_back(std::move(Listing));
        return false;
    });
    return Listings;
}

// The windows listed (--list-windows) for the screenshot of that file name, front to back.
inline std::vector<FLayoutLine> ListedAtScreenshot(const std::string& Output, const std::string& Shot) {
    std::vector<FLayoutLine> Found;
    WalkLayouts(Output, [&](std::vector<FLayoutLine>& Listing, const std::string& Ended) {
        const bool bShot = Ended.find("Host: screenshot written to ") != std::string::npos && Ended.size() >= Shot.size() &&
                           Ended.compare(Ended.size() - Shot.size(), Shot.size(), Shot) == 0;
        if (bShot) Found = std::move(Listing);
        return bShot;
    });
    return Found;
}

// Whether a listing holds both windows, Front before (in front of) Behind.
inline bool ListedInFront(const std::vector<FLayoutLine>& Windows, const std::string& Front, const std::string& Behind) {
    size_t FrontAt = Windows.size(), BehindAt = Windows.size();
    for (size_t i = 0; i < Windows.size(); i++) {
        if (Windows[i].Name == Front && FrontAt == Windows.size()) FrontAt = i;
        if (Windows[i].Name == Behind && BehindAt == Windows.size()) BehindAt = i;
    }
    return FrontAt < BehindAt && BehindAt < Windows.size();
}

inline bool Overlap(const FHostArea& A, const FHostArea& B) {
    return A.X < B.X + B.W && B.X < A.X + A.W && A.Y < B.Y + B.H && B.Y < A.Y + A.H;
}

// Every pair of shown windows of a listing, checked for overlap; the pairs that do are named.
inline std::string Overlaps(const std::vector<FLayoutLine>& Windows) {
    std::string Found;
    for (size_t i = 0; i < Windows.size(); i++)
        for (size_t j = i + 1; j < Windows.size(); j++)
            if (Overlap(Windows[i].Covered, Windows[j].Covered)) Found += Windows[i].Name + " / " + Windows[j].Name + "; ";
    return Found;
}

// The listed window of that name, or null.
inline const FLayoutLine* FindLayout(const std::vector<FLayoutLine>& Windows, const std::string& Name) {
    for (const FLayoutLine& W : Windows)
        if (W.Name == Name) return &W;
    return nullptr;
}

inline bool Lists(const std::vector<FLayoutLine>& Windows, const std::string& Name) {
    for (const FLayoutLine& W : Windows)
        if (W.Name == Name) return true;
    return false;
}

// ---- The tour's rows (host/demo/tour.list) ----

// One run of the tour: the scenario (host/demo/<Name>.scenario), the frames it is given and
// the host's options.
struct FTourRow {
    std::string Name;
    int Frames = 0;
    std::string Options;
};

// Every row of the tour's list beside the build's scenarios, in order.
inline std::vector<FTourRow> ReadTourRows(const std::filesystem::path& List) {
    std::vector<FTourRow> Rows;
    std::ifstream In(List);
    std::string Line;
    while (std::getline(In, Line)) {
        std::istringstream Words(Line);
        FTourRow Row;
        if (!(Words >> Row.Name) || Row.Name[0] == '#' || !(Words >> Row.Frames)) continue;
        std::string Word;
        while (Words >> Word) Row.Options += (Row.Options.empty() ? "" : " ") + Word;
        Rows.push_back(Row);
    }
    return Rows;
}

class FHostRunTest : public FVelpaneTest {
protected:
    // Finds the host beside the test program, the built content and the build's copy of
    // the scenario host/demo/<ScenarioFile>.
    void SetUpHost(const char* ScenarioFile) {
        std::error_code Ec;
        Bin = std::filesystem::read_symlink("/proc/self/exe", Ec).parent_path();
        Host = (Bin / "velpane-host").string();
        Content = (Bin / ".." / "content").lexically_normal().string();
        Scenario = (Bin / ".." / "demo" / ScenarioFile).lexically_normal().string();
        ASSERT_TRUE(std::filesystem::exists(Host)) << Host;
        ASSERT_TRUE(std::filesystem::exists(Scenario))
            << "the build copies host/demo/" << ScenarioFile << " to " << Scenario;
    }
    // The host's arguments for a row of the tour ("--frames N" and the row's options), so a
    // test runs its scenario as ./run tour does and checks what the tour shows; a failure
    // when the tour has no such row.
    std::string TourRowArgs(const std::string& Name) const {
        for (const FTourRow& Row : ReadTourRows(Bin / ".." / "demo" / "tour.list"))
            if (Row.Name == Name) return "--frames " + std::to_string(Row.Frames) + (Row.Options.empty() ? "" : " " + Row.Options);
        ADD_FAILURE() << "host/demo/tour.list has no row " << Name;
        return std::string();
    }
    // Runs the tour's row Name (its scenario build/demo/<Name>.scenario with the row's frames
    // and options) with Extra arguments. What every row shows holds for each: every texture
    // the windows ask for is there, and the log tells of no error and of nothing missing
    // (every UI event the row raises has a sample script that listens).
    FHostRun RunTourRow(const std::string& Name, const std::string& Extra = "") {
        const std::string File = (Bin / ".." / "demo" / (Name + ".scenario")).lexically_normal().string();
        if (File != Scenario) ExtraScenario = File;
        FHostRun R = RunHost(TourRowArgs(Name) + " --scenario '" + File + "'" + (Extra.empty() ? "" : " " + Extra));
        const std::regex Missing(R"(Texture \S+ not found)");
        std::smatch M;
        EXPECT_FALSE(std::regex_search(R.Output, M, Missing)) << Name << ": " << M.str();
        for (const std::string& Fault : HostLogFaults(R.Output)) ADD_FAILURE() << Name << ": " << Fault;
        return R;
    }
    // The log goes to the test's own file and is read back after the run's output.
    FHostRun RunHost(const std::string& Args) const {
        FHostRun R;
        const std::string Log = GamePath("host.log");
        std::remove(Log.c_str());
        const std::string Cmd = "cd '" + GameDir() + "' && '" + Host + "' --headless --log '" + Log + "' --content '" +
                                Content + "' " + Args + " 2>&1";
        FILE* P = popen(Cmd.c_str(), "r");
        if (!P) return R;
        char Buf[4096];
        size_t N;
        while ((N = fread(Buf, 1, sizeof(Buf), P)) > 0) R.Output.append(Buf, N);
        const int Status = pclose(P);
        R.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
        R.Output += ReadGameFile("host.log");
        ExpectEachScreenshotShowsAChange(R.Output);
        return R;
    }
    // Every screenshot of a run is to show something the one before it did not: a window that
    // appeared, went or changed. A scenario marks a picture that is meant to look as the one
    // before ("<t> screenshot NAME.png" with "# unchanged" after it on its line).
    void ExpectEachScreenshotShowsAChange(const std::string& Output) const {
        std::vector<std::string> Shots;
        const std::string Mark = "Screenshot written to ";
        for (size_t At = Output.find(Mark); At != std::string::npos; At = Output.find(Mark, At + 1)) {
            const size_t End = Output.find('\n', At);
            std::string Path = Output.substr(At + Mark.size(), End == std::string::npos ? std::string::npos : End - At - Mark.size());
            // A scenario's names are relative to the folder the host ran in.
            if (!std::filesystem::path(Path).is_absolute()) Path = GamePath(Path);
            Shots.push_back(Path);
        }
        for (size_t i = 1; i < Shots.size(); i++) {
            const std::string Name = std::filesystem::path(Shots[i]).filename().string();
            // The run's last picture (--screenshot) is not one of the scenario's steps.
            if (!InScenario(Name) || UnchangedOnPurpose(Name)) continue;
            FHostPicture Before, After;
            FString Error;
            if (!appLoadPNG(*appFromUTF8(Shots[i - 1]), Before.Width, Before.Height, Before.Pixels, Error) ||
                !appLoadPNG(*appFromUTF8(Shots[i]), After.Width, After.Height, After.Pixels, Error))
                continue;  // a test that wants the picture loads it and says so
            if (Before.Width != After.Width || Before.Height != After.Height) continue;
            // Twenty pixels: a word that changed is a change; a caret that blinked is not enough.
            const double Pixels = Changed(Before, After, FHostArea{0, 0, After.Width, After.Height}) * After.Width * After.Height;
            EXPECT_GE(Pixels, 20.0) << Name << " shows nothing that "
                                   << std::filesystem::path(Shots[i - 1]).filename().string() << " did not";
        }
    }
    // The line of the scenarios this test runs that takes the screenshot ("" none).
    std::string ScreenshotLine(const std::string& Name) const {
        for (const std::string& File : {Scenario, ExtraScenario}) {
            if (File.empty()) continue;
            std::ifstream In(File);
            std::string Line;
            while (std::getline(In, Line))
                if (Line.find("screenshot " + Name) != std::string::npos) return Line;
        }
        return std::string();
    }
    bool InScenario(const std::string& Name) const { return !ScreenshotLine(Name).empty(); }
    // Whether the scenario marks the screenshot as unchanged on purpose.
    bool UnchangedOnPurpose(const std::string& Name) const {
        return ScreenshotLine(Name).find("# unchanged") != std::string::npos;
    }
    FHostPicture Load(const std::string& Name) const {
        FHostPicture Pic;
        FString Error;
        EXPECT_TRUE(appLoadPNG(*appFromUTF8(GamePath(Name)), Pic.Width, Pic.Height, Pic.Pixels, Error))
            << Name << ": " << appToUTF8(Error);
        return Pic;
    }
    // Whether the content's generated UI font draws the character: its CJK and Hangul
    // glyphs come from fonts-nanum, which ./run installs, and a build without it has none.
    bool ContentFontHas(char16_t Character) {
        std::error_code Ec;
        std::filesystem::create_directories(GamePath("System"), Ec);
        std::filesystem::copy_file(Content + "/System/Normal.gly", GamePath("System/Normal.gly"),
                                   std::filesystem::copy_options::overwrite_existing, Ec);
        ZQ5Font* Font = ConstructObject<ZQ5Font>();
        const bool bHas = Font->LoadFontFile(TEXT(""), TEXT("Normal.gly")) == 0 && Font->FindGlyph(Character);
        Font->ConditionalDestroy();
        return bHas;
    }
    // The share of the area's pixels that differ between two pictures.
    static double Changed(const FHostPicture& A, const FHostPicture& B, FHostArea R) {
        INT Diff = 0;
        for (INT Y = R.Y; Y < R.Y + R.H; Y++)
            for (INT X = R.X; X < R.X + R.W; X++) Diff += A.At(X, Y) != B.At(X, Y);
        return (double)Diff / (R.W * R.H);
    }
    // How many colours the area holds (counting stops at 64).
    static size_t Colours(const FHostPicture& P, FHostArea R) {
        std::set<uint32_t> Seen;
        for (INT Y = R.Y; Y < R.Y + R.H && Seen.size() < 64; Y++)
            for (INT X = R.X; X < R.X + R.W; X++) Seen.insert(P.At(X, Y));
        return Seen.size();
    }

    std::filesystem::path Bin;
    std::string Host, Content, Scenario;
    std::string ExtraScenario;  // a second scenario a test runs (its marks count too)
};
