// Natives of the status-icon, progress-bar and name-control script classes (UIAPIStatus.h).
// Each native reads its parameters, finds its control by name, and acts only on a control
// of its class.
//
// Sections: [STATUSICONCTRL] [PROGRESSCTRL] [NAMECTRL] [STATUSBARCTRL]
#include "UIAPIStatus.h"

#include "VelpaneScriptPackage.h"
#include "ZCountSpin.h"
#include "ZNameCtrl.h"
#include "ZStatusBarCtrl.h"
#include "ZStatusIconCtrl.h"

// Bridges script natives to four status-style controls and to the hot-bar slot buttons. Each exec
// body pops its parameters off the script frame in the order the following IMPLEMENT_NATIVE lists
// them, finishes the frame, looks the control up by name, and calls one method on it. The lookup
// is redone on every call because these classes hold no fields, so a control destroyed or renamed
// in between is simply not found. Natives with a result write it through Result. The destructors
// only run ConditionalDestroy.
UUIAPI_STATUSICONCTRL::~UUIAPI_STATUSICONCTRL() { ConditionalDestroy(); }
UUIAPI_PROGRESSCTRL::~UUIAPI_PROGRESSCTRL() { ConditionalDestroy(); }
UUIAPI_NAMECTRL::~UUIAPI_NAMECTRL() { ConditionalDestroy(); }
UUIAPI_STATUSBARCTRL::~UUIAPI_STATUSBARCTRL() { ConditionalDestroy(); }

namespace {

// The four flag bits of an icon that GetItem reports.
constexpr INT STATUSAPI_ICON_FLAG_BITS = SIF_SHOWN | SIF_CENTREDDIGITS | SIF_SCRIPTFLAG | SIF_HIDDENTIME;
// The text colour of names set by script.
constexpr DWORD STATUSAPI_NAME_COLOR = 0xffdcdcdc;

}  // namespace

// ==== [STATUSICONCTRL] ========================================================================

void UUIAPI_STATUSICONCTRL::execAddRow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execAddRow);
    P_GET_STR(WindowName);
    P_FINISH;
    // Passing -1 as the row makes the control append, by the same rule InsertRow notes for a
    // negative row, so AddRow and InsertRow with -1 end the same way.
    if (ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName)) Icons->AddRow(-1);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, AddRow, SP::Str(TEXT("WindowName")))

void UUIAPI_STATUSICONCTRL::execInsertRow(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execInsertRow);
    P_GET_STR(WindowName);
    P_GET_INT(Row);
    P_FINISH;
    // A negative row appends; one past the row count adds nothing.
    if (ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName)) Icons->AddRow(Row);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, InsertRow, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Row")))

void UUIAPI_STATUSICONCTRL::execAddCol(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execAddCol);
    P_GET_STR(WindowName);
    P_GET_INT(Row);
    P_GET_STRUCT(FStatusIconInfo, Info);
    P_FINISH;
    // The two-argument AddCol puts the icon at the end of the given row, while InsertCol below
    // uses the three-argument overload to choose the column. Info is a local copy popped off the
    // frame.
    if (ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName)) Icons->AddCol(Row, Info);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, AddCol, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Row")),
                 SP::Struct<FStatusIconInfo>(TEXT("Info")))

void UUIAPI_STATUSICONCTRL::execInsertCol(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execInsertCol);
    P_GET_STR(WindowName);
    P_GET_INT(Row);
    P_GET_INT(Col);
    P_GET_STRUCT(FStatusIconInfo, Info);
    P_FINISH;
    // Column 0 to the row's icon count; the count itself appends.
    if (ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName)) Icons->AddCol(Row, Col, Info);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, InsertCol, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Row")),
                 SP::Int(TEXT("Col")), SP::Struct<FStatusIconInfo>(TEXT("Info")))

void UUIAPI_STATUSICONCTRL::execGetRowCount(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execGetRowCount);
    P_GET_STR(WindowName);
    P_FINISH;
    ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName);
    *(INT*)Result = Icons ? Icons->GetRowCount() : 0;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, GetRowCount, SP::Str(TEXT("WindowName")), SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_STATUSICONCTRL::execGetColCount(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execGetColCount);
    P_GET_STR(WindowName);
    P_GET_INT(Row);
    P_FINISH;
    // -1 for a row out of range.
    ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName);
    *(INT*)Result = Icons ? Icons->GetColCount(Row) : 0;
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, GetColCount, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Row")),
                 SP::Int(SP::Return, CPF_ReturnParm))

void UUIAPI_STATUSICONCTRL::execGetItem(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execGetItem);
    P_GET_STR(WindowName);
    P_GET_INT(Row);
    P_GET_INT(Col);
    // Info is taken by reference and declared CPF_OutParm below, so the writes that follow land in
    // the script's own variable.
    P_GET_STRUCT_REF(FStatusIconInfo, Info);
    P_FINISH;
    // The fields an icon reports are reset first, found or not; texture names, size and
    // description keep what the script had in them.
    Info->Name.Empty();
    Info->RemainTime = 0;
    Info->SkillID = 0;
    Info->SkillLevel = 0;
    // Only the bits in STATUSAPI_ICON_FLAG_BITS are cleared, and any other bit the script set in
    // Flags survives. Because the reset runs before the lookup, a missing control still hands back
    // an empty name and zero time, skill and level.
    Info->Flags &= ~STATUSAPI_ICON_FLAG_BITS;
    if (ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName)) Icons->GetItem(Row, Col, *Info);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, GetItem, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Row")),
                 SP::Int(TEXT("Col")), SP::Struct<FStatusIconInfo>(TEXT("Info"), CPF_OutParm))

void UUIAPI_STATUSICONCTRL::execDelItem(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execDelItem);
    P_GET_STR(WindowName);
    P_GET_INT(Row);
    P_GET_INT(Col);
    P_FINISH;
    // A row left empty goes too.
    if (ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName)) Icons->DelItem(Row, Col);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, DelItem, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Row")), SP::Int(TEXT("Col")))

void UUIAPI_STATUSICONCTRL::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSICONCTRL::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZStatusIconCtrl* Icons = FindUIAPIControl<ZStatusIconCtrl>(WindowName)) Icons->Clear();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSICONCTRL, Clear, SP::Str(TEXT("WindowName")))

// ==== [PROGRESSCTRL] ==========================================================================

void UUIAPI_PROGRESSCTRL::execSetProgressTime(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_PROGRESSCTRL::execSetProgressTime);
    P_GET_STR(WindowName);
    P_GET_INT(Milliseconds);
    P_FINISH;
    // Milliseconds sets the bar's total length, which SetPos below measures against.
    if (ZCProgressCtrl* Bar = FindUIAPIControl<ZCProgressCtrl>(WindowName)) Bar->SetProgressTime(Milliseconds);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_PROGRESSCTRL, SetProgressTime, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Milliseconds")))

void UUIAPI_PROGRESSCTRL::execSetPos(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_PROGRESSCTRL::execSetPos);
    P_GET_STR(WindowName);
    P_GET_INT(Remaining);
    P_FINISH;
    // Elapsed becomes the total less the remaining time.
    if (ZCProgressCtrl* Bar = FindUIAPIControl<ZCProgressCtrl>(WindowName)) Bar->SetPos(Remaining);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_PROGRESSCTRL, SetPos, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Remaining")))

void UUIAPI_PROGRESSCTRL::execReset(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_PROGRESSCTRL::execReset);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCProgressCtrl* Bar = FindUIAPIControl<ZCProgressCtrl>(WindowName)) Bar->Reset();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_PROGRESSCTRL, Reset, SP::Str(TEXT("WindowName")))

void UUIAPI_PROGRESSCTRL::execStart(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_PROGRESSCTRL::execStart);
    P_GET_STR(WindowName);
    P_FINISH;
    if (ZCProgressCtrl* Bar = FindUIAPIControl<ZCProgressCtrl>(WindowName)) Bar->Start();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_PROGRESSCTRL, Start, SP::Str(TEXT("WindowName")))

void UUIAPI_PROGRESSCTRL::execStop(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_PROGRESSCTRL::execStop);
    P_GET_STR(WindowName);
    P_FINISH;
    // Start, Stop and Resume take only the name; any running state lives in the control, since
    // this class has no fields.
    if (ZCProgressCtrl* Bar = FindUIAPIControl<ZCProgressCtrl>(WindowName)) Bar->Stop();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_PROGRESSCTRL, Stop, SP::Str(TEXT("WindowName")))

void UUIAPI_PROGRESSCTRL::execResume(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_PROGRESSCTRL::execResume);
    P_GET_STR(WindowName);
    P_FINISH;
    // Runs again only when stopped.
    if (ZCProgressCtrl* Bar = FindUIAPIControl<ZCProgressCtrl>(WindowName)) Bar->Resume();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_PROGRESSCTRL, Resume, SP::Str(TEXT("WindowName")))

// ==== [NAMECTRL] ==============================================================================

void UUIAPI_NAMECTRL::execSetName(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_NAMECTRL::execSetName);
    P_GET_STR(WindowName);
    P_GET_STR(Name);
    P_GET_INT(Kind);
    P_GET_INT(Value);
    P_FINISH;
    // The shown name, its tooltip and its colour.
    if (ZCNameCtrl* Label = FindUIAPIControl<ZCNameCtrl>(WindowName)) Label->SetNameData(*Name, Kind, Value, STATUSAPI_NAME_COLOR);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_NAMECTRL, SetName, SP::Str(TEXT("WindowName")), SP::Str(TEXT("Name")), SP::Int(TEXT("Kind")),
                 SP::Int(TEXT("Value")))

// ==== [STATUSBARCTRL] =========================================================================

void UUIAPI_STATUSBARCTRL::execSetPoint(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSBARCTRL::execSetPoint);
    P_GET_STR(WindowName);
    P_GET_INT(Current);
    P_GET_INT(Maximum);
    P_FINISH;
    // Current and Maximum are plain ints here; the FINT64 natives below carry 64-bit values.
    if (ZCStatusBarCtrl* Bar = FindUIAPIControl<ZCStatusBarCtrl>(WindowName)) Bar->SetPoint(Current, Maximum);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSBARCTRL, SetPoint, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Current")),
                 SP::Int(TEXT("Maximum")))

void UUIAPI_STATUSBARCTRL::execSetPointPercent(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSBARCTRL::execSetPointPercent);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FINT64, Current);
    P_GET_STRUCT(FINT64, Base);
    P_GET_STRUCT(FINT64, Maximum);
    P_FINISH;
    if (ZCStatusBarCtrl* Bar = FindUIAPIControl<ZCStatusBarCtrl>(WindowName))
        Bar->SetPointPercent(FINT64ToINT64(Current), FINT64ToINT64(Base), FINT64ToINT64(Maximum));
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSBARCTRL, SetPointPercent, SP::Str(TEXT("WindowName")), SP::Struct<FINT64>(TEXT("Current")),
                 SP::Struct<FINT64>(TEXT("Base")), SP::Struct<FINT64>(TEXT("Maximum")))

void UUIAPI_STATUSBARCTRL::execSetPointExp(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSBARCTRL::execSetPointExp);
    P_GET_STR(WindowName);
    P_GET_STRUCT(FINT64, Experience);
    P_GET_INT(Level);
    P_FINISH;
    // Only the experience needs joining; Level stays a plain int.
    if (ZCStatusBarCtrl* Bar = FindUIAPIControl<ZCStatusBarCtrl>(WindowName)) Bar->SetPointExp(FINT64ToINT64(Experience), Level);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSBARCTRL, SetPointExp, SP::Str(TEXT("WindowName")), SP::Struct<FINT64>(TEXT("Experience")),
                 SP::Int(TEXT("Level")))

void UUIAPI_STATUSBARCTRL::execSetRegenInfo(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_STATUSBARCTRL::execSetRegenInfo);
    P_GET_STR(WindowName);
    P_GET_INT(Duration);
    P_GET_INT(Interval);
    P_GET_FLOAT(AmountPerTick);
    P_FINISH;
    // AmountPerTick is the one float parameter, popped with P_GET_FLOAT. Duration and Interval are
    // ints passed as given.
    if (ZCStatusBarCtrl* Bar = FindUIAPIControl<ZCStatusBarCtrl>(WindowName)) Bar->SetRegenInfo(Duration, Interval, AmountPerTick);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_STATUSBARCTRL, SetRegenInfo, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Duration")),
                 SP::Int(TEXT("Interval")), SP::Float(TEXT("AmountPerTick")))

// ---- Hot-bar slots ---------------------------------------------------------------------------

UUIAPI_SHORTCUTITEMWINDOW::~UUIAPI_SHORTCUTITEMWINDOW() { ConditionalDestroy(); }

namespace {
FUIShortcutSlotControl* FindUIAPIShortcutSlot(const FString& Name) {
    // dynamic_cast crosses from the found ZCWnd to the slot interface. It therefore gives null
    // both when no window has the name (a null input casts to null) and when the window does not
    // implement FUIShortcutSlotControl. No FindUIAPIControl class test is used here.
    return dynamic_cast<FUIShortcutSlotControl*>(FindUIAPIWindow(Name));
}
}  // namespace

void UUIAPI_SHORTCUTITEMWINDOW::execUpdateShortcut(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_SHORTCUTITEMWINDOW::execUpdateShortcut);
    P_GET_STR(WindowName);
    P_GET_INT(Slot);
    P_FINISH;
    // The INT that UpdateShortcut returns is dropped, and the native returns nothing to script.
    if (FUIShortcutSlotControl* Control = FindUIAPIShortcutSlot(WindowName)) Control->UpdateShortcut(Slot);
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_SHORTCUTITEMWINDOW, UpdateShortcut, SP::Str(TEXT("WindowName")), SP::Int(TEXT("Slot")))

void UUIAPI_SHORTCUTITEMWINDOW::execClear(FFrame& Stack, RESULT_DECL) {
    guard(UUIAPI_SHORTCUTITEMWINDOW::execClear);
    P_GET_STR(WindowName);
    P_FINISH;
    // ClearShortcut empties the slot button. This differs from UUIAPI_WINDOW's Clear native, which
    // calls ZCWnd::Clear.
    if (FUIShortcutSlotControl* Control = FindUIAPIShortcutSlot(WindowName)) Control->ClearShortcut();
    unguard;
}
IMPLEMENT_NATIVE(UUIAPI_SHORTCUTITEMWINDOW, Clear, SP::Str(TEXT("WindowName")))
