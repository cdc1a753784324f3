// XMLTextBoxData: the element TextBox, a static text. What it shows, first match wins: the
// system string `sysstring`, the system message `systemMsg`, else the literal `text`. A box
// with none of the three shows the text "undefined", the readers' value for a missing
// attribute; content authors see it at once and give the box a text.
//
// Virtual operations after XMLUIData's, in order: SetText, SetSysstring, SetSystemMsg,
// SetTextColor, SetTextAlign, SetFontType, SetBackTexture, SetEmoticon, SetAutosize.
// Overrides the destructor, Process, Create, Serialize, Init, Destroy.
#pragma once

#include "XMLUIData.h"

class XMLTextBoxData : public XMLUIData {
public:
    explicit XMLTextBoxData(XMLDataManager* InSet);
    ~XMLTextBoxData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    virtual void SetText(const FString& V) { m_Text = V; }
    // -9999 (missing) becomes -1, no index.
    virtual void SetSysstring(INT V) { m_Sysstring = V == XMLUI_UNDEFINED_INT ? -1 : V; }
    virtual void SetSystemMsg(INT V) { m_SystemMsg = V == XMLUI_UNDEFINED_INT ? -1 : V; }
    // Opaque 0xFFRRGGBB; each channel keeps its low 8 bits, so an out-of-range value never
    // spills into another channel or the alpha.
    virtual void SetTextColor(INT R, INT G, INT B) {
        m_TextColor = 0xFF000000u | ((DWORD)(R & 0xFF) << 16) | ((DWORD)(G & 0xFF) << 8) | (DWORD)(B & 0xFF);
    }
    virtual void SetTextAlign(INT V) { m_Align = V; }
    virtual void SetFontType(INT V) { m_FontType = V; }
    // "undefined" (missing) becomes empty: no background.
    virtual void SetBackTexture(const FString& V) { m_BackTex = V == XMLUI_UNDEFINED_STRING ? FString() : V; }
    // -1 (missing) becomes 0.
    virtual void SetEmoticon(INT V) { m_Emoticon = V == -1 ? 0 : V; }
    virtual void SetAutosize(INT V) { m_Autosize = V == -1 ? 0 : V; }

    const FString& GetText() const { return m_Text; }
    INT GetAlign() const { return m_Align; }
    INT GetFontType() const { return m_FontType; }
    const FString& GetBackTex() const { return m_BackTex; }
    INT GetOffsetY() const { return m_OffsetY; }
    INT GetSysstring() const { return m_Sysstring; }
    INT GetSystemMsg() const { return m_SystemMsg; }
    DWORD GetTextColor() const { return m_TextColor; }
    INT GetEmoticon() const { return m_Emoticon; }
    INT GetAutosize() const { return m_Autosize; }

private:
    void Reset();

    FString m_Text;
    INT m_Align = 1;      // ETextBoxAlign; 0 for a missing or unknown align
    INT m_FontType = 0;   // ETextBoxFontType
    FString m_BackTex;    // empty: none
    INT m_OffsetY = 0;    // y of text drawn with the digit strips
    INT m_Sysstring = XMLUI_UNDEFINED_INT;
    INT m_SystemMsg = XMLUI_UNDEFINED_INT;
    DWORD m_TextColor = 0xFFDCDCDC;
    INT m_Emoticon = -1;
    INT m_Autosize = -1;
};
