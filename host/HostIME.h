// The host's side of the input method: connects the IMM32 stand-in to the console window's
// message procedure and feeds it what the keyboard and a system input method produce.
//
//   - A system input method (SDL text editing) gives compositions and committed texts,
//     which become the WM_IME_* messages Windows sends.
//   - Without one, the Korean layout composes Hangul from the 2-set keyboard through the
//     stand-in's keystroke driver (libhangul): typed ASCII goes to the input method first and
//     becomes WM_CHAR only when it does not take it. The Hangul key toggles Hangul mode.
//   - Scenarios play a converting input method's candidate list (SetCandidates,
//     PickCandidate); the game's own candidate box shows it.
//   - Everything else is plain WM_CHAR, as before.
#pragma once

#include <string>
#include <vector>

#include "Core.h"
#include "Platform.h"

class FHostInput;

class FHostIME {
public:
    // Where typed text and the input method's messages go (the console window's message
    // procedure, through the host's input).
    void SetInput(FHostInput* InInput) { Input = InInput; }
    // Connects the input method of the game window Wnd; until then, and after Detach, text
    // goes on as WM_CHAR.
    void Attach(HWND Wnd);
    void Detach();

    // The Korean layout with the input method open in Hangul mode, or back to US English.
    // False (and a log line) without an attached input method, or when Korean composition is
    // not built in (no libhangul; the layout still changes).
    bool SelectKorean(bool bKorean);
    bool IsKorean() const { return bKorean; }
    void ToggleHangul();
    // The keyboard layout that goes with the game's language type, so that the language's
    // input-method object reads what a system input method composes: Japanese (2) takes the
    // Japanese layout with the input method open (its object reads compositions only under a
    // Japanese layout), Thai (5) the Thai keyboard, Taiwanese (3) and Chinese (4) a phonetic
    // input method their objects know. Other types keep the layout they have.
    // False without an attached input method or for a type without a layout here.
    //
    // A system input method (SDL text editing) hands over the composition and its cursor but
    // no candidate list, and SDL has no way to ask for one: the game's candidate box shows a
    // list only when the input method supplies one (the stand-in's candidate driver, tests and
    // scenarios). The composition itself reaches the edit control as with Korean.
    bool SelectLayoutForLanguage(int LanguageType);

    // Typed text (UTF-8): through the keystroke composition while it is active, else one
    // WM_CHAR per UTF-16 unit.
    void TypeText(const std::string& Utf8);
    // Before a key goes on as WM_KEYDOWN: true when the input method used it (Backspace
    // inside a composition). Keys that end a composition (Enter, Tab, arrows ...) commit it.
    bool KeyDown(int VirtKey);

    // A system input method's composition ("" ends it) and committed text.
    void Composition(const std::string& Utf8, int Cursor);
    void Commit(const std::string& Utf8);
    bool IsComposing() const { return bExternalComposing; }

    // The input method's candidate list, as a Japanese or Chinese input method opens it while
    // converting: the entries (UTF-8; selection 0, pages of nine) become candidate list 0 and
    // the game hears IMN_OPENCANDIDATE, or IMN_CHANGECANDIDATE when a list is open already.
    // No entries closes an open list (IMN_CLOSECANDIDATE). False, with a log line, without an
    // attached input method.
    bool SetCandidates(const std::vector<std::string>& Utf8Entries);
    // The user picks entry Number (1 = the first, as the keys beside the rows count) of the
    // open list: the selection moves there (NI_SELECTCANDIDATESTR, IMN_CHANGECANDIDATE), the
    // list closes, and the composition becomes the entry and is committed. False, with a log
    // line, when no list is open or it has no such entry.
    bool PickCandidate(int Number);
    bool HasCandidates() const;

    // Messages the stand-in queued while the module was inside an input-method call. Then,
    // when the game chose a candidate of the host's list (NI_SELECTCANDIDATESTR: a click on
    // its candidate box), the composition becomes that candidate, as an input method converts
    // to the candidate chosen; committing stays the user's.
    void Deliver();

private:
    static LRESULT Sink(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, void* User);
    bool KeystrokesActive() const;
    bool IsActive() const { return bAttached && Input; }
    // Closes an open candidate list, as an input method does when its composition ends.
    void CloseCandidates();

    FHostInput* Input = nullptr;
    HWND Window = nullptr;
    std::vector<std::string> Candidates;  // the entries of the list the host opened
    bool bAttached = false;
    bool bKorean = false;
    bool bExternalComposing = false;
};
