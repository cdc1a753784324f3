// XMLButtonData: the element Button, a textured push button (ZCButton, ZButton.h) with an
// optional title from the system strings, click sound and disable timer.
//
// Only the four texture names fall back along `extends`, and only to a definition of type
// Button; buttonName, noHighlight, defaultSoundOn and DisableTime are the element's own.
// Every button built here has its disable timer armed, with 0 milliseconds when DisableTime
// is not given: after a click it stays disabled until the console's next timer pass, and
// scripts see OnButtonTimer for it.
//
// Archive record after the base record: normalTex, pushedTex, highlightTex, dropTex
// (text), buttonName, noHighlight, defaultSoundOn, disableTime (int32), unset values as
// they are.
//
// Virtual operations added after XMLUIData's, in order: SetNormalTex, SetPushedTex,
// SetHighlightTex, SetDropTex, SetButtonName, GetNormalTex, GetPushedTex, GetHighlightTex,
// GetDropTex, SetNoHighlight, GetNoHighlight, SetDefaultSoundOn, GetDefaultSoundOn,
// SetDisableTime, GetDisableTime.
#pragma once

#include "XMLUIData.h"

class XMLButtonData : public XMLUIData {
public:
    explicit XMLButtonData(XMLDataManager* InSet);
    ~XMLButtonData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    virtual void SetNormalTex(const FString& V) { m_NormalTex = V; }
    virtual void SetPushedTex(const FString& V) { m_PushedTex = V; }
    virtual void SetHighlightTex(const FString& V) { m_HighlightTex = V; }
    virtual void SetDropTex(const FString& V) { m_DropTex = V; }
    virtual void SetButtonName(INT V) { m_ButtonName = V; }
    // The own name unless "undefined", else the extended Button definition's (bounded
    // chain), else "undefined".
    virtual FString GetNormalTex();
    virtual FString GetPushedTex();
    virtual FString GetHighlightTex();
    virtual FString GetDropTex();
    virtual void SetNoHighlight(INT V) { m_NoHighlight = V; }
    virtual INT GetNoHighlight() { return m_NoHighlight == -1 ? 0 : m_NoHighlight; }
    virtual void SetDefaultSoundOn(INT V) { m_DefaultSoundOn = V; }
    virtual INT GetDefaultSoundOn() { return m_DefaultSoundOn == -1 ? 1 : m_DefaultSoundOn; }
    virtual void SetDisableTime(INT V) { m_DisableTime = V; }
    virtual INT GetDisableTime() { return m_DisableTime == XMLUI_UNDEFINED_INT ? 0 : m_DisableTime; }

    INT GetButtonName() const { return m_ButtonName; }

private:
    // The field Member of the nearest Button definition along extends that gives it.
    FString InheritedTex(FString XMLButtonData::*Member);

    FString m_NormalTex;
    FString m_PushedTex;
    FString m_HighlightTex;
    FString m_DropTex;
    INT m_ButtonName = XMLUI_UNDEFINED_INT;
    INT m_NoHighlight = -1;
    INT m_DefaultSoundOn = -1;
    INT m_DisableTime = XMLUI_UNDEFINED_INT;
};
