// Process-wide window state shared by the ZCWnd sources (not for other classes: they use
// ZCWnd's accessors).
#pragma once

#include "ZWnd.h"

// The handle of the one window that has the keyboard focus, or null.
extern ZCWndHandle* GFocusedWndHandle;
// Set by a Shift key-down, cleared by its key-up; read by the Tab handling.
extern UBOOL GWndShiftDown;

// Snapshot of a window's children, front to back, for loops whose handlers may change the
// list: each entry is checked to be still a live child of the window before it is used.
struct FChildSnapshot {
    explicit FChildSnapshot(const ZCWnd* Wnd);
    INT Num() const { return Handles.Num(); }
    // The window of entry i, or null when that child has gone since the snapshot.
    ZCWnd* Get(INT i) const;

    const ZCWnd* Owner;
    TArray<ZCWndHandle*> Handles;
};

// Whether Handle is a live record of Root (a null root accepts any non-null handle).
UBOOL IsLiveWndHandle(ZCVirtualWndMain* Root, ZCWndHandle* Handle);
