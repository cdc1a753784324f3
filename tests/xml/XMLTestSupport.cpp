/*
 * Test helpers for the XML UI. SetUp fixes the screen size, WriteSchema and WriteDefinitions put
 * the sample schema and wrapped definition files under Interface in the game files, and BuildUI
 * builds windows from them through the console. DumpTree and DumpConstants turn the built windows
 * and constants into text that tests compare. CountLog and FindLog search the log history, and
 * WindowXml and PlainPlacement assemble definition fragments.
 */
#include "XMLTestSupport.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "ZConstantManager.h"
#include "ZWnd.h"

#ifndef VELPANE_SOURCE_CONTENT_DIR
#error "VELPANE_SOURCE_CONTENT_DIR must name the sample content folder"
#endif

// The screen globals are set to 640 by 480 after the base set-up, so every XML UI test starts from
// the same screen size.
void FXMLUITest::SetUp() {
    FConsoleTest::SetUp();
    GTOVScreenX = 640;
    GTOVScreenY = 480;
}

void FXMLUITest::WriteSchema() {
    // The file is read in binary so its bytes are copied unchanged; a missing file leaves the
    // stream empty, which the assert below reports.
    std::ifstream In(std::string(VELPANE_SOURCE_CONTENT_DIR) + "/Interface/Schema.xsd", std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    ASSERT_FALSE(Text.str().empty()) << "the sample schema is missing";
    WriteGameFile("Interface/Schema.xsd", Text.str());
}

void FXMLUITest::WriteDefinitions(const std::string& Rel, const std::string& Body) {
    // XMLUI_TEST_NS is a string literal joined to its neighbours at compile time, so the namespace
    // becomes part of the fixed text around Body.
    WriteGameFile("Interface/" + Rel, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Q5UI xmlns=\"" XMLUI_TEST_NS "\">\n" +
                                          Body + "\n</Q5UI>\n");
}

INT FXMLUITest::BuildUI() {
    // A start-up builds the XML UI once; a test that builds it again takes the old windows
    // down first, as the console's tear-down would.
    if (Console->m_pXMLUIManager) Console->m_pXMLUIManager->DestroyWindows();
    return Console->InitializeXMLUI();
}

namespace {

// Writes one line per window, indented two spaces per depth level: name, style in hex, rect and
// shown or hidden. Children are visited back to front, and only XML windows are followed. Each
// line goes through a 256-byte buffer, so snprintf cuts a longer line.
void DumpWnd(ZCWnd* Wnd, int Depth, std::string& Out) {
    const ZCRect R = Wnd->GetWindowRect();
    char Line[256];
    std::snprintf(Line, sizeof(Line), " style=0x%X rect=%d,%d,%d,%d %s\n", (unsigned)Wnd->GetWindowStyle(), R.X, R.Y,
                  (int)R.Width, (int)R.Height, Wnd->IsShowWindow() ? "shown" : "hidden");
    Out += std::string(Depth * 2, ' ') + ToUtf8(Wnd->GetWindowName()) + Line;
    FChildSnapshot Children(Wnd, FChildSnapshot::BackToFront);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i))
            if (C->IsXMLWnd()) DumpWnd(C, Depth + 1, Out);
}

}  // namespace

// Each mapped window is dumped as a root at depth 0, in the order GetWindows fills the array.
std::string FXMLUITest::DumpTree() {
    std::string Out;
    TArray<ZCWnd*> Windows;
    Manager()->GetWindows(Windows);
    for (ZCWnd* Wnd : Windows) DumpWnd(Wnd, 0, Out);
    return Out;
}

// Only ids 0 to 9 of each kind are tried, and ids the manager does not answer are skipped. The
// output lists int, then string, then bool, then float.
std::string FXMLUITest::DumpConstants() {
    std::string Out;
    ZCConstantManager* C = Console->GetConstantManager();
    if (!C) return "no constant manager";
    for (INT Id = 0; Id < 10; Id++) {
        INT I = 0;
        if (C->GetConstantInt(Id, I)) Out += "int " + std::to_string(Id) + "=" + std::to_string(I) + "\n";
    }
    for (INT Id = 0; Id < 10; Id++) {
        FString S;
        if (C->GetConstantString(Id, S)) Out += "string " + std::to_string(Id) + "=" + ToUtf8(S) + "\n";
    }
    for (INT Id = 0; Id < 10; Id++) {
        INT B = 0;
        if (C->GetConstantBool(Id, B)) Out += "bool " + std::to_string(Id) + "=" + std::to_string(B) + "\n";
    }
    for (INT Id = 0; Id < 10; Id++) {
        FLOAT F = 0;
        if (C->GetConstantFloat(Id, F)) {
            char Buf[32];
            // %g drops trailing zeros: 1.5 prints as "1.5" and 2.0 as "2".
            std::snprintf(Buf, sizeof(Buf), "%g", F);
            Out += "float " + std::to_string(Id) + "=" + Buf + "\n";
        }
    }
    return Out;
}

// A line is counted once however many times it holds the text.
INT FXMLUITest::CountLog(const char* Utf8) const {
    const FString Sub = appFromUTF8(Utf8);
    INT Count = 0;
    for (const FString& Line : appLogHistory())
        if (Line.InStr(Sub) != INDEX_NONE) Count++;
    return Count;
}

// Returns the first matching line, or an empty string when no line matches.
std::string FXMLUITest::FindLog(const char* Utf8) const {
    const FString Sub = appFromUTF8(Utf8);
    for (const FString& Line : appLogHistory())
        if (Line.InStr(Sub) != INDEX_NONE) return ToUtf8(Line);
    return "";
}

// Name goes into the DefaultProperty name attribute. Attrs and DefaultAttrs are inserted as they
// are, so the caller supplies their quoting.
std::string WindowXml(const std::string& Name, const std::string& Attrs, const std::string& DefaultAttrs,
                      const std::string& Inner, const std::string& Children) {
    return "<Window " + Attrs + "><DefaultProperty name=\"" + Name + "\" " + DefaultAttrs + ">" + Inner +
           "</DefaultProperty>" + Children + "</Window>\n";
}

// For example, 100, 20, "P", 5, 6 gives width="100" height="20", then relativePoint="P"
// offsetX="5" offsetY="6".
std::string PlainPlacement(int W, int H, const std::string& Point, int X, int Y) {
    return "<Size><AbsoluteSize width=\"" + std::to_string(W) + "\" height=\"" + std::to_string(H) +
           "\"/></Size><Position relativePoint=\"" + Point + "\" offsetX=\"" + std::to_string(X) + "\" offsetY=\"" +
           std::to_string(Y) + "\"/>";
}
