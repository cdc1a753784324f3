// ZCXMLDebugWnd: the XML UI's message window.
#include "ZXMLDebugWnd.h"

#include "UnTime.h"
#include "XMLDocument.h"
#include "ZConsoleServices.h"
#include "ZListBox.h"

namespace {

// The window shown the XML UI's diagnostics now (the newest made, while it lives).
ZCXMLDebugWnd* GActiveDebugWnd = nullptr;

// Sends an XML UI diagnostic to the active debug window. It does nothing when there is no active
// window. Errors get an "ERROR - " prefix and are dropped when GIsOnlyXMLUI is set.
void ShowInDebugWnd(UBOOL bError, const TCHAR* Text) {
    if (!GActiveDebugWnd) return;
    if (bError) {
        // With the XML UI alone the errors stay in the warning log.
        if (GIsOnlyXMLUI) return;
        GActiveDebugWnd->AddErrorMsg(*(FString(TEXT("ERROR - ")) + Text));
    } else {
        GActiveDebugWnd->AddMsg(Text);
    }
}

}  // namespace

ZCXMLDebugWnd::ZCXMLDebugWnd() : ZCFrameWnd(TEXT("Default.BlackTexture"), FString()) {}

// Clears both hooks here as well, so the globals never point at a destroyed window if OnDestroy
// did not run.
ZCXMLDebugWnd::~ZCXMLDebugWnd() {
    if (GLogHook2 == this) GLogHook2 = nullptr;
    // The sink is cleared only if this window is the active one; a newer window keeps its hook.
    if (GActiveDebugWnd == this) {
        GActiveDebugWnd = nullptr;
        GXMLUIMessageSink = nullptr;
    }
}

INT ZCXMLDebugWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Collapses any nonzero base result to 1.
    return ZCFrameWnd::WindowProc(Msg, WParam, LParam) ? 1 : 0;
}

INT ZCXMLDebugWnd::OnCreate() {
    guard(ZCXMLDebugWnd::OnCreate);
    GLogHook2 = this;
    ZCFrameWnd::OnCreate();
    m_pDebugListBox = AdoptChild(new ZCListBox(XMLDEBUG_MAX_ROWS, -1), ZWS_POSTPAINT);
    if (m_pDebugListBox) {
        m_pDebugListBox->SetAnchor(XANCHOR_TopCenter, 0, 30);  // below the title
        m_pDebugListBox->SetWindowSizeRel(0.98f, 0.9f, 0, 0);
        m_pDebugListBox->SetAutoScroll(1);
    }
    // The newest created window takes over the diagnostics.
    GActiveDebugWnd = this;
    GXMLUIMessageSink = &ShowInDebugWnd;
    return 1;
    unguard;
}

INT ZCXMLDebugWnd::OnDestroy() {
    guard(ZCXMLDebugWnd::OnDestroy);
    if (GLogHook2 == this) GLogHook2 = nullptr;
    if (GActiveDebugWnd == this) {
        GActiveDebugWnd = nullptr;
        GXMLUIMessageSink = nullptr;
    }
    // After this, AddMsg returns early and drops messages.
    m_pDebugListBox = nullptr;  // goes with the window's children
    return ZCFrameWnd::OnDestroy();
    unguard;
}

void ZCXMLDebugWnd::Serialize(const TCHAR* V, EName Event) {
    // Every log event except script warnings is ignored.
    if (Event != NAME_ScriptWarning) return;
    AddMsg(*FString::Printf(TEXT("ScriptWarning: %s"), V ? V : TEXT("")));
}

void ZCXMLDebugWnd::AddMsg(const TCHAR* Text) {
    if (!m_pDebugListBox) return;
    INT Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec;
    appSystemTime(Year, Month, DayOfWeek, Day, Hour, Min, Sec, MSec);
    // At 9:05:03, "Loaded" is shown as "(09:05:03) Loaded", and a null Text yields an empty
    // message.
    m_pDebugListBox->AddString(*FString::Printf(TEXT("(%02d:%02d:%02d) %s"), Hour, Min, Sec, Text ? Text : TEXT("")),
                               XMLDEBUG_LINE_COLOR, -1);
}

// Errors look like notices here; only ShowInDebugWnd adds the prefix.
void ZCXMLDebugWnd::AddErrorMsg(const TCHAR* Text) { AddMsg(Text); }
