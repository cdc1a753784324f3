// XMLConstantData: a Constant section of a definition file, the numbered constants it
// defines for the UI scripts (ConstantInt, ConstantString, ConstantBool, ConstantFloat,
// each with id and value). Read by Process, kept in the definition set and in
// interface.xdat, handed to the console window's constant manager by Create (all integers,
// then texts, booleans and floats, each in document order), deleted when the XML UI's
// windows are destroyed.
//
// Virtual operations, in order: destructor, Process, Create, DestroyConstant, Serialize,
// Init, Destroy. Items: Process, Create, Serialize, Init, Destroy.
#pragma once

#include "XMLDocument.h"

class FArchive;

// One constant: its id and a value of its kind; -9999 (and the kind's unset value) when the
// file left them out.
class XMLConstantItemData {
public:
    virtual ~XMLConstantItemData() = default;
    INT GetID() const { return m_ID; }
    virtual INT Process(XMLNode* Node) = 0;
    virtual INT Create() = 0;
    virtual void Serialize(FArchive& Ar) = 0;
    virtual void Init() { m_ID = XMLUI_UNDEFINED_INT; }
    virtual void Destroy() { m_ID = XMLUI_UNDEFINED_INT; }

protected:
    // Reads the id; reports and gives 0 when it is missing.
    INT ProcessID(XMLNode* Node);
    INT m_ID = XMLUI_UNDEFINED_INT;
};

// The four kinds. Each reads its value with its kind's reader (a missing id, or a value
// equal to the kind's unset value, is reported and the item gives 0), hands it to the
// constant manager's setter of its kind, and keeps (id, value) in its archive record.
class XMLConstantIntData : public XMLConstantItemData {
public:
    XMLConstantIntData() { Init(); }
    INT Process(XMLNode* Node) override;
    INT Create() override;
    void Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override { Init(); }
    INT GetValue() const { return m_Value; }

private:
    INT m_Value = XMLUI_UNDEFINED_INT;  // -9999 unset
};

class XMLConstantStringData : public XMLConstantItemData {
public:
    XMLConstantStringData() { Init(); }
    INT Process(XMLNode* Node) override;
    INT Create() override;
    void Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override { Init(); }
    const FString& GetValue() const { return m_Value; }

private:
    FString m_Value;  // "undefined" unset
};

class XMLConstantBoolData : public XMLConstantItemData {
public:
    XMLConstantBoolData() { Init(); }
    INT Process(XMLNode* Node) override;
    INT Create() override;
    void Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override { Init(); }
    INT GetValue() const { return m_Value; }

private:
    INT m_Value = -1;  // 1 true, 0 false, -1 unset
};

class XMLConstantFloatData : public XMLConstantItemData {
public:
    XMLConstantFloatData() { Init(); }
    INT Process(XMLNode* Node) override;
    INT Create() override;
    void Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override { Init(); }
    FLOAT GetValue() const { return m_Value; }

private:
    FLOAT m_Value = XMLUI_UNDEFINED_FLOAT;  // -9999.0 unset
};

class XMLConstantData {
public:
    XMLConstantData() { Init(); }
    virtual ~XMLConstantData();
    XMLConstantData(const XMLConstantData&) = delete;
    XMLConstantData& operator=(const XMLConstantData&) = delete;

    // Reads the four kinds of children; an item with a missing id or value is reported and
    // dropped. 1.
    virtual INT Process(XMLNode* Node);
    // Hands every constant to the constant manager; 0 (each one reported) without one.
    virtual INT Create();
    virtual INT DestroyConstant() { return 1; }
    // Counts and items of the four kinds; loading gives 0 for a damaged record.
    virtual INT Serialize(FArchive& Ar);
    virtual void Init() {}
    virtual void Destroy();

    // For tests: the items of each kind, in order (integer, string, bool, float).
    const TArray<XMLConstantItemData*>& GetItems(INT Kind) const { return m_Items[Kind]; }
    enum { KIND_Int, KIND_String, KIND_Bool, KIND_Float, KIND_Count };

private:
    TArray<XMLConstantItemData*> m_Items[KIND_Count];  // owned
};
