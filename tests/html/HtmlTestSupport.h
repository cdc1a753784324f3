// Helpers of the HTML viewer tests: a fresh game folder with a recording viewport canvas that
// measures with a 7 x 12 fixed font (so every character is 7 pixels wide and a line 12
// high), a drawing device bound to it, a few game-data rows of our own, and a viewer site
// that records what layout asks of it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "GameData.h"
#include "HtmlObject.h"
#include "HtmlParser.h"
#include "HtmlTable.h"
#include "TestSupport.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "ZGDevice.h"

inline std::string HtmlUtf8(const FString& S) { return appToUTF8(S); }

// What layout asked of the viewer, one readable line per request.
class FRecordingHtmlSite : public IHtmlViewerSite {
public:
    void AddLink(const FHtmlLinkPiece& P) override {
        Log.push_back("link " + std::to_string(P.Kind) + " at " + std::to_string(P.X) + "," + std::to_string(P.Y) +
                      " w" + std::to_string(P.Width) + " target '" + HtmlUtf8(P.Target) + "' caption '" +
                      HtmlUtf8(P.Caption) + "'");
        Links.push_back(P);
        if (OnLink) OnLink();
    }
    void AddControl(const FHtmlControlSpec& C) override {
        Log.push_back("control " + std::to_string(C.Kind) + " at " + std::to_string(C.X) + "," + std::to_string(C.Y) +
                      " " + std::to_string(C.Width) + "x" + std::to_string(C.Height) + " name '" + HtmlUtf8(C.Name) +
                      "' target '" + HtmlUtf8(C.Target) + "' caption '" + HtmlUtf8(C.Caption) + "' fore '" +
                      HtmlUtf8(C.ForeTexture) + "' back '" + HtmlUtf8(C.BackTexture) + "' type " +
                      std::to_string(C.EditType) + " max " + std::to_string(C.MaxLength) + " sel " +
                      std::to_string(C.Selection));
    }
    UMaterial* LoadPageTexture(const TCHAR* Name) override {
        Log.push_back("texture '" + HtmlUtf8(Name) + "'");
        return UTexture::LoadByName(TEXT("Default.WhiteTexture"));
    }
    void WrapThaiText(const TCHAR* Text, INT Width) override {
        Thai.push_back(Text);
        ThaiWidths.push_back(Width);
    }
    std::vector<std::string> Log;
    std::vector<FHtmlLinkPiece> Links;
    std::vector<FString> Thai;
    std::vector<INT> ThaiWidths;
    std::function<void()> OnLink;
};

class FHtmlTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        GEngineGlobals.Reset();
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(640, 480, CANVAS_Recording);
        Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        UCanvas::SetViewportCanvas(Canvas);
        Device = new ZCGDevice();
        Device->SetCanvas(Canvas);
        GQ5GameData.Clear();
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n5\tFive\n6\tsix holds &$6; itself\n"), TEXT("test"));
        GQ5GameData.ParseNpcNames(TEXT("id\tname\n7001\tWarden Ilsa\n7100\tEcho &@7100; Echo\n"), TEXT("test"));
        GQ5GameData.ParseCastles(TEXT("castle id\tname\tsecond text\tthird text\n1\tGreywater Keep\tthe lord\tthe ford\n"),
                                 TEXT("test"));
        GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
                               TEXT("65\tBrass Sword\t\t0\t0\t0\tA sword.\n"),
                               TEXT("test"));
        HtmlResetBuildState();
    }
    void TearDown() override {
        delete Device;
        Device = nullptr;
        UCanvas::SetViewportCanvas(nullptr);
        if (Canvas) Canvas->ConditionalDestroy();
        UObject::CollectGarbage();
        GQ5GameData.Clear();
        HtmlResetBuildState();
        FVelpaneTest::TearDown();
    }

    // Tokenizes and builds a page laid out in Width; the tree is freed by TearDown.
    ZCHtmlFrame* Build(const TCHAR* Page, INT Width, INT Height = 0) {
        FHtmlElementList* List = Parser.CreateElementList(Page);
        ZCHtmlFrame* Root = ZCHtmlFrame::BuildPage(*List, &Site, 0, Width, Height);
        ListParser::DeleteElementList(List);
        Pages.emplace_back(Root);
        return Root;
    }
    // Draws the page on the recording canvas and gives its text draws, one readable line
    // each: "x,y box offset 'text' colour ranges".
    std::vector<std::string> DrawTexts(ZCHtmlFrame* Page) {
        Canvas->ClearCalls();
        Page->Draw(Device);
        std::vector<std::string> Out;
        for (const FCanvasCall* C : Canvas->FindCalls(TEXT("DrawRangedText"))) {
            char Colour[16];
            snprintf(Colour, sizeof(Colour), "%08X", (unsigned)C->Args[2].AsColor());
            Out.push_back(std::to_string(C->Args[0].AsInt()) + "," + std::to_string(C->Args[1].AsInt()) + " box " +
                          std::to_string(C->Args[4].AsInt()) + " offset " + std::to_string(C->Args[6].AsInt()) +
                          " '" + HtmlUtf8(C->Args[3].AsString()) + "' " + Colour + " [" +
                          HtmlUtf8(C->Args[7].AsString()) + "]");
        }
        return Out;
    }
    ~FHtmlTest() override = default;

    UCanvas* Canvas = nullptr;
    UQ5FixedFont* Font = nullptr;
    ZCGDevice* Device = nullptr;
    ListParser Parser;
    FRecordingHtmlSite Site;
    std::vector<std::unique_ptr<ZCHtmlFrame>> Pages;
};
