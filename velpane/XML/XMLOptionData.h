// XMLOptionData: an Option section of a definition file: option names with a default value
// text under a section name. The sections are read and checked (a faulty one fails its
// document), kept by the definition set until the build is over and then freed; nothing
// creates anything from them, and the option manager takes its values from Option.ini.
//
// Virtual operations, in order: destructor, Process, Create, DestroyOption, Serialize,
// GetSection, Init, Destroy. Items: SetName, SetDefault, GetName, GetDefault, Serialize,
// Init, Destroy.
#pragma once

#include "XMLDocument.h"

class FArchive;

class XMLOptionItemData {
public:
    XMLOptionItemData() { Init(); }
    virtual ~XMLOptionItemData() { Destroy(); }
    virtual void SetName(const FString& Name) { m_Name = Name; }
    virtual void SetDefault(const FString& Default) { m_Default = Default; }
    virtual FString GetName() const { return m_Name; }
    virtual FString GetDefault() const { return m_Default; }
    virtual void Serialize(FArchive& Ar);
    virtual void Init() { m_Name = m_Default = XMLUI_UNDEFINED_STRING; }
    virtual void Destroy() { Init(); }

private:
    FString m_Name;
    FString m_Default;
};

class XMLOptionData {
public:
    XMLOptionData() { Init(); }
    virtual ~XMLOptionData() { Destroy(); }
    XMLOptionData(const XMLOptionData&) = delete;
    XMLOptionData& operator=(const XMLOptionData&) = delete;

    // 1 when the section and every item were read; 0 with the reason reported (the items
    // before the failing one stay).
    virtual INT Process(XMLNode* Node);
    virtual INT Create();
    virtual INT DestroyOption() { return Create(); }
    // Section, int32 item count, then name and default per item (engine strings). Loading
    // gives 0 for a damaged record.
    virtual INT Serialize(FArchive& Ar);
    virtual FString GetSection() const { return m_Section; }
    virtual void Init();
    virtual void Destroy();

    const TArray<XMLOptionItemData*>& GetItems() const { return m_Items; }

private:
    FString m_Section;
    TArray<XMLOptionItemData*> m_Items;  // owned
};
