// Pages come from the server and from files: any bytes, read as UTF-16LE as the viewer reads
// a file, are tokenized, built into a tree, flowed in a width taken from the first byte,
// placed and drawn on a counting canvas with a fixed font. Nothing may crash, hang or leak;
// a link handed to the viewer keeps its target and message within their buffers.
#include "HtmlObject.h"
#include "HtmlParser.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"
#include "Velpane.h"
#include "ZGDevice.h"

#include <vector>

namespace {
class FFuzzHtmlSite : public IHtmlViewerSite {
public:
    void AddLink(const FHtmlLinkPiece& P) override {
        if (P.Target.Len() >= HTML_LINK_BUFFER || P.Caption.Len() >= HTML_LINK_BUFFER) __builtin_trap();
    }
    void AddControl(const FHtmlControlSpec&) override {}
    UMaterial* LoadPageTexture(const TCHAR*) override { return nullptr; }
    void WrapThaiText(const TCHAR* Text, INT) override {
        if (appStrlen(Text) >= HTML_THAI_BUFFER) __builtin_trap();
    }
};

struct FFuzzHtmlWorld {
    UCanvas* Canvas = nullptr;
    ZCGDevice* Device = nullptr;
    FFuzzHtmlWorld() {
        appSetLogEcho(0);
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(256, 256, CANVAS_Null);
        UQ5FixedFont* Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        UCanvas::SetViewportCanvas(Canvas);
        Device = new ZCGDevice();
        Device->SetCanvas(Canvas);
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FFuzzHtmlWorld World;
    if (Size < 1 || Size > (1 << 16)) return 0;
    const INT Width = (Data[0] % 64) * 8;
    GQ5ThaiHtmlMode = Data[0] & 0x80 ? 1 : 0;
    const size_t Count = (Size - 1) / 2;
    std::vector<TCHAR> Text(Count + 1, 0);
    for (size_t i = 0; i < Count; ++i) Text[i] = (TCHAR)(Data[1 + 2 * i] | Data[2 + 2 * i] << 8);
    ListParser Parser;
    FHtmlElementList* List = Parser.CreateElementList(Text.data());
    // Only a page beyond the limits is refused, and always with its reason.
    if (!List) {
        if (!Parser.IsTooLarge()) __builtin_trap();
        return 0;
    }
    FFuzzHtmlSite Site;
    ZCHtmlFrame* Page = ZCHtmlFrame::BuildPage(*List, &Site, 0, Width, 0);
    ListParser::DeleteElementList(List);
    if (!Page) {
        if (!HtmlLastBuildRefused()) __builtin_trap();
        HtmlResetBuildState();
        return 0;
    }
    Page->Draw(World.Device);
    if (World.Device->GetOriginDepth() != 0) __builtin_trap();
    delete Page;
    HtmlResetBuildState();
    return 0;
}
