// Fixtures for the XML UI: a started console window whose game folder holds the sample
// game's Schema.xsd, definition files written by the test, and a readable dump of the
// window tree the definitions built.
#pragma once

#include <string>

#include "TestConsoleSupport.h"
#include "XMLDataManager.h"
#include "XMLDocument.h"
#include "XMLWindowData.h"

// The UI namespace of the sample schema.
#define XMLUI_TEST_NS "urn:velpane:interface"

class FXMLUITest : public FConsoleTest {
protected:
    void SetUp() override;

    XMLUIManager* Manager() { return Console->m_pXMLUIManager; }
    // Interface/Schema.xsd from the sample content.
    void WriteSchema();
    // Interface/<Rel> holding Body inside the root element <Q5UI> of the UI namespace.
    void WriteDefinitions(const std::string& Rel, const std::string& Body);
    // Builds the XML UI again as start-up does; its result.
    INT BuildUI();
    // Every mapped window and its XML-built descendants, one per line:
    // "Name style=0x... rect=x,y,w,h shown|hidden" with children indented by two blanks.
    std::string DumpTree();
    // The constants the console window holds for ids 0-9: "int 1=20", "string 1=text",
    // "bool 1=1", "float 1=0.75", one per line in that order of kinds.
    std::string DumpConstants();
    // Log lines that contain the text.
    INT CountLog(const char* Utf8) const;
    // The first log line containing the text, or "".
    std::string FindLog(const char* Utf8) const;
};

// A definition of a window, with the attributes and children given, for table fixtures:
// <Window Attrs><DefaultProperty name=Name DefaultAttrs>Inner</DefaultProperty>Children</Window>
std::string WindowXml(const std::string& Name, const std::string& Attrs, const std::string& DefaultAttrs,
                      const std::string& Inner, const std::string& Children = "");
// <Size><AbsoluteSize width height/></Size><Position .../> for a plain window.
std::string PlainPlacement(int W = 100, int H = 80, const std::string& Point = "TopLeft", int X = 0, int Y = 0);
