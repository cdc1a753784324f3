// System messages: the numbered texts of the game data that almost every game notice shows,
// in the chat window or in the general dialog. The network layer gathers a message's
// parameters one by one (AddSystemMessageParam) and completes it (EndSystemMessageParam);
// MakeSystemMessageText builds a text from one stack; AddSystemMessage and
// ShowSystemMsgDialog show a message as it stands.
//
// Template marks: "$" and two characters ("$s1": a type letter, ignored, and the parameter
// number from "1") take that parameter's text; "%" and one of four Korean particles takes
// the particle's form for the last character of the last parameter named. Every text is
// built in SYSMSG_TEXT_UNITS units and cut on a character boundary when longer.
#include "GameData.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

namespace {

// The particles a "%" may mark and their three forms.
struct FSysMsgParticle {
    TCHAR Marked;
    TCHAR AfterConsonant;  // the parameter ends in a syllable with a final consonant
    TCHAR AfterVowel;      // ends in one without, or in any other character
    TCHAR NoParameter;     // no parameter named yet
};
const FSysMsgParticle SysMsgParticles[] = {
    {0xC774, 0xC774, 0xAC00, 0xC774},  // subject: i / ga
    {0xC744, 0xC744, 0xB97C, 0xB97C},  // object: eul / reul
    {0xC740, 0xC740, 0xB294, 0xB294},  // topic: eun / neun
    {0xC640, 0xACFC, 0xC640, 0xC640},  // "and": gwa / wa
};

const FSysMsgParticle* SysMsgFindParticle(TCHAR C) {
    for (const FSysMsgParticle& P : SysMsgParticles)
        if (P.Marked == C) return &P;
    return nullptr;
}

// Hangul syllables: U+AC00 onward, 11172 of them, 28 final-consonant forms each in turn.
constexpr unsigned SysMsgHangulFirst = 0xAC00, SysMsgHangulLast = 0xD7A3, SysMsgHangulTails = 28;

// The server's NPC ids are the table's ids plus this.
constexpr INT SysMsgNpcIdBase = 1000000;

// Writes into a buffer of Units units (terminator included); a text that does not fit is
// cut, never between the two halves of a surrogate pair.
struct FSysMsgWriter {
    TCHAR* Out;
    INT Units;
    INT Len = 0;
    UBOOL bFull = 0;
    FSysMsgWriter(TCHAR* InOut, INT InUnits) : Out(InOut), Units(InUnits) {}
    void Put(TCHAR C) {
        if (bFull || Len + 1 >= Units) {
            bFull = 1;
            return;
        }
        Out[Len++] = C;
    }
    void Put(const TCHAR* S, INT N) {
        for (INT i = 0; i < N && !bFull; ++i) Put(S[i]);
    }
    INT Finish() {
        if (bFull && Len && Out[Len - 1] >= 0xD800 && Out[Len - 1] <= 0xDBFF) --Len;
        Out[Len] = 0;
        return Len;
    }
};

// Copies Text into Out (OutUnits units), cut like the writer.
void SysMsgCopyOut(TCHAR* Out, INT OutUnits, const TCHAR* Text) {
    if (!Out || OutUnits <= 0) return;
    FSysMsgWriter W(Out, OutUnits);
    W.Put(Text, appStrlen(Text));
    W.Finish();
}

enum ESysMsgScanRules { SYSMSG_RULES_Event, SYSMSG_RULES_Make };

// Fills Template into Out with the gathered parameters under the rules of the two entries.
INT SysMsgScan(const TCHAR* Template, const TArray<ZConsoleWnd::ZSystemMsgParam>& Params, ESysMsgScanRules Rules,
               TCHAR* Out, INT OutUnits) {
    FSysMsgWriter W(Out, OutUnits);
    const INT Len = Template ? appStrlen(Template) : 0;
    // The parameter the last "$" named; -1 while none was named, and an index outside the
    // list stands for an empty parameter.
    INT Last = -1;
    UBOOL bNamed = 0;
    for (INT i = 0; i < Len && !W.bFull; ++i) {
        const TCHAR C = Template[i];
        if (C == '$' && i + 2 < Len) {
            Last = (INT)Template[i + 2] - (INT)'1';
            bNamed = 1;
            if (Last >= 0 && Last < Params.Num() && Params[Last].Text) W.Put(Params[Last].Text, Params[Last].Length);
            i += 2;
            continue;
        }
        if (C == '%') {
            const TCHAR Next = i + 1 < Len ? Template[i + 1] : 0;
            const FSysMsgParticle* P = SysMsgFindParticle(Next);
            if (!P) {
                // The event entry keeps the "%"; the text builder drops it with what follows.
                if (Rules == SYSMSG_RULES_Event) W.Put(C);
                else if (Next) ++i;
                continue;
            }
            const UBOOL bHasText = Last >= 0 && Last < Params.Num() && Params[Last].Text && Params[Last].Length > 0;
            if (!bNamed || (!bHasText && Rules == SYSMSG_RULES_Make)) {
                W.Put(P->NoParameter);
            } else if (!bHasText) {
                // Only the "%" goes; the particle is copied as it is written.
                W.Put(P->Marked);
            } else {
                const TCHAR End = Params[Last].Text[Params[Last].Length - 1];
                W.Put(ZConsoleWnd::HasNoFinalConsonant(End) ? P->AfterVowel : P->AfterConsonant);
            }
            ++i;
            continue;
        }
        W.Put(C);
    }
    return W.Finish();
}

const FQ5SystemMsg* SysMsgEntry(INT MsgNum) {
    if (MsgNum < 0 || MsgNum > ZConsoleWnd::SYSMSG_LAST_NUMBER) return nullptr;
    return GQ5GameData.GetSystemMsg(MsgNum);
}

}  // namespace

// ---- The parameter record ----------------------------------------------------------------

ZConsoleWnd::ZSystemMsgParam& ZConsoleWnd::ZSystemMsgParam::operator=(const ZSystemMsgParam& Other) {
    if (this != &Other) {
        Clear();
        SetText(Other.Text);
    }
    return *this;
}

void ZConsoleWnd::ZSystemMsgParam::Clear() {
    if (Text) appFree(Text);
    Text = nullptr;
    Length = 0;
}

void ZConsoleWnd::ZSystemMsgParam::SetText(const TCHAR* InText) {
    if (!InText || !*InText) return;
    const INT N = appStrlen(InText);
    TCHAR* Copy = (TCHAR*)appMalloc((N + 1) * sizeof(TCHAR));
    appMemcpy(Copy, InText, (N + 1) * sizeof(TCHAR));
    Clear();
    Text = Copy;
    Length = N;
}

void ZConsoleWnd::ZSystemMsgParam::SetNumber(INT Value) { SetText(*FString::Printf(TEXT("%d"), Value)); }

void ZConsoleWnd::ZSystemMsgParam::SetInt64(SQWORD Value) {
    SetText(*appI64toa(Value));
}

UBOOL ZConsoleWnd::HasNoFinalConsonant(TCHAR C) {
    const unsigned Code = (unsigned)(WORD)C;
    if (Code < SysMsgHangulFirst || Code > SysMsgHangulLast) return 1;
    return (Code - SysMsgHangulFirst) % SysMsgHangulTails == 0;
}

// ---- Gathering parameters ----------------------------------------------------------------

namespace {

// Reads the values of one parameter of Type into Param. Types outside 0-5 (and 6, 7 where
// Wide) take nothing and leave the parameter empty.
void SysMsgReadParam(ZConsoleWnd* Console, Q5ParamStack* Stack, INT Type, UBOOL bWide,
                     ZConsoleWnd::ZSystemMsgParam& Param) {
    switch (Type) {
        case ZConsoleWnd::SYSMSGPARAM_Text:
            // Texts travel as string cells: a cell of any other kind reads as empty.
            Param.SetText(*Stack->TopString());
            break;
        case ZConsoleWnd::SYSMSGPARAM_Number: Param.SetNumber(Stack->Top()); break;
        case ZConsoleWnd::SYSMSGPARAM_Npc: {
            const INT ID = Stack->Top();
            Param.SetText(GQ5GameData.GetNpcName(ID - SysMsgNpcIdBase));
            break;
        }
        case ZConsoleWnd::SYSMSGPARAM_Item: {
            // The item's own name, as the item window names it.
            const FQ5ItemData* Item = GQ5GameData.GetItemData(Stack->Top());
            if (Item) Param.SetText(*Item->Name);
            break;
        }
        case ZConsoleWnd::SYSMSGPARAM_Skill: {
            const INT SkillID = Stack->Top();
            const INT Level = Stack->Top();
            Param.SetText(ZConsoleServices::GetMSName(SkillID, Level));
            break;
        }
        case ZConsoleWnd::SYSMSGPARAM_Castle: Param.SetText(Console->GetCastleName(Stack->Top())); break;
        case ZConsoleWnd::SYSMSGPARAM_Number64:
            // A 32-bit cell is widened with its sign; a 64-bit cell is taken whole.
            if (bWide) Param.SetInt64(Stack->TopInt64());
            break;
        case ZConsoleWnd::SYSMSGPARAM_Text2:
            if (bWide) Param.SetText(*Stack->TopString());
            break;
        default: break;
    }
}

}  // namespace

INT ZConsoleWnd::AddSystemMessageParam(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddSystemMessageParam);
    if (!Stack) return -1;
    const INT Index = m_SystemMsgParams.AddItem(ZSystemMsgParam());
    SysMsgReadParam(this, Stack, Stack->Top(), 1, m_SystemMsgParams[Index]);
    return Index;
    unguard;
}

// ---- Completing a message ----------------------------------------------------------------

void ZConsoleWnd::EndSystemMessageParam(Q5ParamStack* Stack, BYTE bTextOnly, TCHAR* Out, INT bDialog, INT OutUnits) {
    guard(ZConsoleWnd::EndSystemMessageParam);
    const INT MsgNum = Stack ? Stack->Top() : -1;
    TCHAR Text[SYSMSG_TEXT_UNITS];
    Text[0] = 0;
    ZCConsole* Root = GetInGameConsole();
    if (bDialog && MsgNum == 0) {
        // The server closes the dialog it opened. Parameters gathered for it belong to no
        // message and must not fill the next one.
        if (m_pGaraDialogBox1) m_pGaraDialogBox1->HideWindow();
        m_SystemMsgParams.Empty();
        return;
    }
    const FQ5SystemMsg* Msg = SysMsgEntry(MsgNum);
    if (!Msg) {
        const FString Line = FString::Printf(TEXT("\xC54C \xC218 \xC5C6\xB294 System Message format : %d"), MsgNum);
        if (Root) Root->AddSystemChatMessage(*Line, (INT)SYSMSG_FORMAT_ERROR_ROUTING, SYSMSG_FORMAT_ERROR_COLOR);
        else GLog->Logf(TEXT("%s"), *Line);
        m_SystemMsgParams.Empty();
        return;
    }
    // A copy: showing the message may reload the tables.
    const FQ5SystemMsg Entry = *Msg;
    SysMsgScan(*Entry.Text, m_SystemMsgParams, SYSMSG_RULES_Event, Text, SYSMSG_TEXT_UNITS);
    if (bDialog) {
        const INT TimeBar = Stack->Top();
        const INT Reserved = Stack->Top();
        ZCDialogBoxInfo Info;
        Info.DialogID = ZCGaraDialogBox::REQ_CONFIRM_QUESTION;
        Info.UseFirstDialog = 1;
        Info.EditMode = 0;
        if (TimeBar > 0) {
            Info.UseTimeBar = 1;
            Info.TimeBarTime = TimeBar;
        } else {
            Info.UseTimeBar = 0;
        }
        Info.SetReserved(MsgNum, -1, Reserved);
        Info.FormattedMessage = Text;
        ShowDialogBox(Info);
        if (bTextOnly) SysMsgCopyOut(Out, OutUnits, Text);
    } else if (bTextOnly) {
        SysMsgCopyOut(Out, OutUnits, Text);
    } else if (Entry.Kind == 4) {
        ZCDialogBoxInfo Info;
        Info.DialogID = ZCGaraDialogBox::REQ_NOTICE;
        Info.UseFirstDialog = 1;
        Info.EditMode = 0;
        Info.FormattedMessage = Text;
        ShowDialogBox(Info);
    } else {
        if (Root) Root->AddSystemChatMessage(Text, Entry.Kind, Entry.Color);
        PlayConsoleSound(*Entry.Sound);
        PlayVoiceSound(*Entry.Voice);
    }
    m_SystemMsgParams.Empty();
    unguard;
}

void ZConsoleWnd::MakeSystemMessageText(Q5ParamStack* Stack, TCHAR* Out, INT OutUnits) {
    guard(ZConsoleWnd::MakeSystemMessageText);
    if (!Stack) return;
    const INT MsgNum = Stack->Top();
    const INT Count = Stack->Top();
    // The count comes with the values: reading stops where the values do.
    for (INT i = 0; i < Count && Stack->GetReadIndex() < Stack->Num(); ++i) {
        const INT Index = m_SystemMsgParams.AddItem(ZSystemMsgParam());
        SysMsgReadParam(this, Stack, Stack->Top(), 0, m_SystemMsgParams[Index]);
    }
    if (const FQ5SystemMsg* Msg = SysMsgEntry(MsgNum)) {
        TCHAR Text[SYSMSG_TEXT_UNITS];
        SysMsgScan(*Msg->Text, m_SystemMsgParams, SYSMSG_RULES_Make, Text, SYSMSG_TEXT_UNITS);
        SysMsgCopyOut(Out, OutUnits, Text);
    }
    m_SystemMsgParams.Empty();
    unguard;
}

INT ZConsoleWnd::FormatSystemMessageNumber(INT MsgNum, INT Number, TCHAR* Out, INT OutUnits) {
    guard(ZConsoleWnd::FormatSystemMessageNumber);
    if (!Out || OutUnits <= 0) return 0;
    Out[0] = 0;
    // Parameters left over from an earlier message must not fill this one.
    m_SystemMsgParams.Empty();
    Q5ParamStack Param(2);
    Param.PushBack((INT)SYSMSGPARAM_Number);
    Param.PushBack(Number);
    AddSystemMessageParam(&Param);
    Q5ParamStack End(1);
    End.PushBack(MsgNum);
    EndSystemMessageParam(&End, 1, Out, 0, OutUnits);
    return appStrlen(Out);
    unguard;
}
