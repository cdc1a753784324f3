// ZConsoleWnd::SendHtmlLink: a page's link or button action turned into a server command.
//
//   text                              what happens                               result
//   not starting with "BYPASS"        the in-game root's page commands ("Link",   its answer
//                                     "Write"; ZCConsole::ExecuteLinkCommand)
//   "BYPASS" and nothing else         nothing sent                               0
//   "BYPASS" and tokens               the tokens joined by one blank, sent as a  1, or 2 when
//                                     bypass (the tutorial's own request from a  a "-h" token
//                                     tutorial page)                             was among them
//   joined command over 1023 chars    refused whole, logged, nothing sent        0
//
// Tokens: the first "-h" (exact case) is the page's "close me" flag and is not sent; a later
// one is an ordinary token. "$name" is the page's form value of that name (left out without
// a page or a value); the value is put in as it stands, so a value with blanks gives the
// server more tokens: the server reads a bypass as untrusted text.
#include "ZConsoleWindow.h"

#include "UnParamStack.h"
#include "UnParse.h"
#include "ZConsole.h"

INT ZConsoleWnd::SendHtmlLink(const TCHAR* Text, ZCWnd* Source) {
    guard(ZConsoleWnd::SendHtmlLink);
    if (!Text) return HTMLLINK_NotSent;
    const TCHAR* Str = Text;
    if (!ParseCommand(&Str, TEXT("BYPASS"))) {
        ZCConsole* Root = GetInGameConsole();
        return Root ? Root->ExecuteLinkCommand(Text, Source) : HTMLLINK_NotSent;
    }
    ZConsolePageSource* Page = dynamic_cast<ZConsolePageSource*>(Source);
    INT Result = HTMLLINK_NotSent;
    INT Tokens = 0;
    FString Command;
    UBOOL bFirstPart = 1;
    TCHAR Token[HTMLLINK_TOKEN_UNITS];
    while (ParseToken(Str, Token, HTMLLINK_TOKEN_UNITS, 0)) {
        Tokens++;
        if (Result != HTMLLINK_SentAndClose && appStrcmp(Token, TEXT("-h")) == 0) {
            Result = HTMLLINK_SentAndClose;
            continue;
        }
        const TCHAR* Part = Token;
        if (Token[0] == '$') {
            Part = Page ? Page->GetFormValue(Token + 1) : nullptr;
            if (!Part) continue;
        }
        if (!bFirstPart) Command += TEXT(" ");
        Command += Part;
        bFirstPart = 0;
        // Past the bound nothing more can be sent; stop reading a text that never ends.
        if (Command.Len() > HTMLLINK_COMMAND_CHARS) break;
    }
    if (!Tokens) return HTMLLINK_NotSent;
    if (Command.Len() > HTMLLINK_COMMAND_CHARS) {
        GLog->Logf(TEXT("Console: page link command of more than %d characters refused, nothing sent"),
                   (INT)HTMLLINK_COMMAND_CHARS);
        return HTMLLINK_NotSent;
    }
    Q5ParamStack Stack(HTMLLINK_STACK_CELLS);
    Stack.PushBack(*Command);
    if (Page && Page->IsTutorialPage())
        RequestTutorialBypass(&Stack);
    else
        RequestBypassToServer(&Stack);
    return Result == HTMLLINK_SentAndClose ? HTMLLINK_SentAndClose : HTMLLINK_Sent;
    unguard;
}
