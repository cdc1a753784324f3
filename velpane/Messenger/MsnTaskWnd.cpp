// The conversation strips (MsnTaskWnd.h).
#include "MsnTaskWnd.h"

#include "MsnUI.h"
#include "MsnUtil.h"
#include "SwitchboardSession.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZTextBuffer.h"

namespace {

// The strip's pieces: the frame bar 12 wide at the left, the list box at (14, 3), and a background
// 180 wide from x 12, made of an 8-high top, a 116-high middle and an 8-high bottom, 132 in all.
constexpr INT StripFrameW = 12;
constexpr INT StripBoxX = 14, StripBoxY = 3, StripBoxW = 155, StripBoxH = 126;
constexpr INT StripBackX = 12, StripBackW = 180, StripEdgeH = 8, StripMiddleH = 116;
constexpr INT TaskRowW = 140;
// Within each row of a TaskBox: a 15 by 15 icon at (4, 4) and the text at (22, 4), fitted to 116
// with 12 kept for the fitter's reserve.
constexpr INT TaskIconX = 4, TaskIconY = 4, TaskIcon = 15;
constexpr INT TaskTextX = 22, TaskTextY = 4, TaskTextW = 116, TaskTextReserve = 12;
constexpr INT Q5TaskTextSpare = 3;  // the friends' strip's names start this far right of the offset

}  // namespace

// ---- Task --------------------------------------------------------------------------------------

Task::Task(SwitchboardSession* InSession, ZCWnd* InWindow, INT bInBlink)
    : m_pSession(InSession), m_Window(ZCWndRef::To(InWindow)), m_bBlink(bInBlink) {}

Task::~Task() { ConditionalDestroy(); }

INT Task::OnCreate() {
    guard(Task::OnCreate);
    ZCWnd::OnCreate();
    // The blink timer runs for the whole life of the Task; OnDestroy stops it by the same ID.
    m_TimerID = ZSetTimer(GetBlinkTimerID(), TASK_BLINK_MS);
    return 1;
    unguard;
}

INT Task::OnDestroy() {
    guard(Task::OnDestroy);
    ZKillTimer(GetBlinkTimerID());
    m_TimerID = 0;
    return ZCWnd::OnDestroy();
    unguard;
}

INT Task::OnTimer(INT ID) {
    // The phase flips on every tick even when the row is not blinking; RowBack lights a row only
    // when both m_bBlink and the phase are set. Other timer IDs are ignored.
    if (ID == GetBlinkTimerID()) m_BlinkPhase = !m_BlinkPhase;
    return 1;
}

// A friend's task has no session and is found by name instead, so TaskWnd::FindTask(Session) never
// returns it.
Q5Task::Q5Task(const FString& InName, ZCWnd* InWindow, INT bInBlink) : Task(nullptr, InWindow, bInBlink), m_FriendName(InName) {}

Q5Task::~Q5Task() { ConditionalDestroy(); }

// ---- TaskBox -----------------------------------------------------------------------------------

TaskBox::TaskBox() : ZCListBox(200, 16) {}
TaskBox::TaskBox(INT MaxRow, INT ShowRow) : ZCListBox(MaxRow, ShowRow) {}

TaskBox::~TaskBox() { ConditionalDestroy(); }

INT TaskBox::OnCreate() {
    guard(TaskBox::OnCreate);
    ZCListBox::OnCreate();
    // The three row backgrounds that RowBack chooses between.
    m_pNormalTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msnbutton"), 1);
    m_pDownTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msnbutton_down"), 1);
    m_pLightTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msnbutton_light"), 1);
    SetMargins(4, 4);
    return 1;
    unguard;
}

INT TaskBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(TaskBox::WindowProc);
    const INT Result = ZCListBox::WindowProc(Msg, WParam, LParam);
    // The press selected the row: it opens at once.
    if (Msg == WM_LBUTTONDOWN) OnLButtonUp(WParam, LParam);
    return Result;
    unguard;
}

// Works in coordinates relative to the box. Outside the box it returns -1 and leaves the selection
// alone. Inside, the slot K whose band holds Y sets the selection to m_nTopRow + K; for example,
// with the top row at 3 and Y in the third band, row 5. A Y below the last visible row changes
// nothing and returns the old selection.
INT TaskBox::GetRowAt(INT X, INT Y) {
    X -= m_Rect.X;
    Y -= m_Rect.Y;
    // The right and bottom edges count as inside.
    if (X < 0 || X > (INT)m_Rect.Width || Y < 0 || Y > (INT)m_Rect.Height) return -1;
    for (INT K = 0; VisibleRow(K) >= 0; K++)
        if (K * TASKBOX_ROW_H <= Y && Y < (K + 1) * TASKBOX_ROW_H) {
            m_nSelected = m_nTopRow + K;
            break;
        }
    return m_nSelected;
}

INT TaskBox::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(TaskBox::OnLButtonUp);
    (void)WParam;
    const INT Row = GetRowAt(UnpackPointX(LParam), UnpackPointY(LParam));
    // Row < m_Rows.Num() rejects a selection left beyond the rows. Opening a row stops its
    // blinking, then shows and focuses its conversation window.
    if (Row >= 0 && Row == m_nSelected && Row < m_Rows.Num())
        if (Task* T = GetRowTask(Row))
            if (ZCWnd* Window = T->GetChatWnd()) {
                T->m_bBlink = 0;
                Window->ShowWindow();
                Window->SetFocus();
            }
    // The selection lasts only until the release, so the pressed background shows only while the
    // button is held.
    m_nSelected = -1;
    return 1;
    unguard;
}

void TaskBox::AddTask(UTexture* Icon, const TCHAR* Text, Task* InTask, DWORD Color) {
    guard(TaskBox::AddTask);
    // A single icon serves every row, so each call replaces it for the whole box.
    m_pIcon = Icon;
    ZCLBData* Row = NewRow(Text ? Text : TEXT(""), Color, 0, -1);
    // The row carries its Task, which is what FindRow and GetRowTask match on.
    Row->Extra = InTask;
    AppendRow(Row, 0);
    unguard;
}

// A linear search by pointer; -1 when the task has no row.
INT TaskBox::FindRow(const Task* InTask) const {
    for (INT i = 0; i < m_Rows.Num(); i++)
        if (m_Rows[i]->Extra == InTask) return i;
    return -1;
}

Task* TaskBox::GetRowTask(INT Index) const {
    const ZCLBData* Row = GetRow(Index);
    return Row ? (Task*)Row->Extra : nullptr;
}

void TaskBox::RemoveTask(Task* InTask) {
    guard(TaskBox::RemoveTask);
    const INT Index = FindRow(InTask);
    if (Index < 0) return;
    // The row is freed and removed, the count and the top row each move up one without going below
    // 0, and a selection left past the end is dropped before the scroll bar is updated.
    FreeRow(m_Rows[Index]);
    m_Rows.Remove(Index);
    m_nRowCount = m_nRowCount > 0 ? m_nRowCount - 1 : 0;
    m_nTopRow = m_nTopRow > 0 ? m_nTopRow - 1 : 0;
    if (m_nSelected >= m_Rows.Num()) m_nSelected = -1;
    UpdateScrollBar();
    unguard;
}

void TaskBox::UpdateString(const TCHAR* Text, Task* InTask) {
    guard(TaskBox::UpdateString);
    const INT Index = FindRow(InTask);
    // An unknown task, or a row without a text buffer, is left as it is.
    if (Index < 0 || !m_Rows[Index]->Text) return;
    m_Rows[Index]->Text->Empty();
    m_Rows[Index]->Text->Append(Text);
    unguard;
}

UTexture* TaskBox::RowBack(INT Index) const {
    // The selected row shows pressed; a blinking row alternates between the light and normal
    // backgrounds as the Task's timer flips its phase.
    if (Index == m_nSelected) return m_pDownTexture;
    const Task* T = GetRowTask(Index);
    return T && T->m_bBlink && T->m_BlinkPhase ? m_pLightTexture : m_pNormalTexture;
}

INT TaskBox::OnPaint(ZCGDevice* Device) {
    guard(TaskBox::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // K counts screen slots, and VisibleRow maps each slot to its list index until it returns a
    // negative value; the row's y is K times the row height.
    for (INT K = 0;; K++) {
        const INT Index = VisibleRow(K);
        if (Index < 0) break;
        const INT Y = K * TASKBOX_ROW_H;
        if (UTexture* Back = RowBack(Index)) Device->DrawTexture(0, Y, TaskRowW, TASKBOX_ROW_H, 0, 0, TaskRowW, TASKBOX_ROW_H, Back, 255);
        if (m_pIcon) Device->DrawTexture(TaskIconX, Y + TaskIconY, TaskIcon, TaskIcon, 0, 0, TaskIcon, TaskIcon, m_pIcon, 255);
        FString Shown;
        Util::FitTextToWidth(FString(GetRowText(Index)), Shown, TaskTextW, TaskTextReserve);
        Device->DrawTextW(TaskTextX, Y + TaskTextY, GetRowColor(Index), *Shown);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

Q5TaskBox::~Q5TaskBox() { ConditionalDestroy(); }

// Differs from TaskBox::OnPaint only in drawing no icon and placing the text at the box's margins,
// 3 further right.
INT Q5TaskBox::OnPaint(ZCGDevice* Device) {
    guard(Q5TaskBox::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    for (INT K = 0;; K++) {
        const INT Index = VisibleRow(K);
        if (Index < 0) break;
        const INT Y = K * TASKBOX_ROW_H;
        if (UTexture* Back = RowBack(Index)) Device->DrawTexture(0, Y, TaskRowW, TASKBOX_ROW_H, 0, 0, TaskRowW, TASKBOX_ROW_H, Back, 255);
        FString Shown;
        Util::FitTextToWidth(FString(GetRowText(Index)), Shown, TaskTextW, TaskTextReserve);
        Device->DrawTextW(m_nXMargin + Q5TaskTextSpare, Y + m_nTopMargin, GetRowColor(Index), *Shown);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- TaskWnd -----------------------------------------------------------------------------------

TaskWnd::~TaskWnd() { ConditionalDestroy(); }

// Shared by both strips: it loads the background, makes the frame bar with the given ID and adopts
// the list box. The box passes to AdoptChild, and m_pTaskBox is null when the adoption fails,
// which every user checks.
void TaskWnd::BuildStrip(INT FrameID, TaskBox* Box) {
    m_pTopTexture = LoadTexture(TEXT("Q5UI_VD3.msn6_back1"), 1);
    m_pMiddleTexture = LoadTexture(TEXT("Q5UI_VD3.msn6_back2"), 1);
    m_pBottomTexture = LoadTexture(TEXT("Q5UI_VD3.msn6_back3"), 1);
    // A vertical title strip with buttons, the small bar.
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 1, 1);
    Frame->SetControlID(FrameID);
    Frame->SetPosition(0, 0, StripFrameW, MSN_STRIP_H, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FrameID;
    Box->SetPosition(StripBoxX, StripBoxY, StripBoxW, StripBoxH, 0, 0, 3);
    m_pTaskBox = AdoptChild(Box, ZWS_SHOW);
}

INT TaskWnd::OnCreate() {
    guard(TaskWnd::OnCreate);
    ZCWnd::OnCreate();
    BuildStrip(TASKWND_FRAME_ID, new TaskBox(TASKBOX_MAXROW, TASKBOX_SHOWROW));
    return 1;
    unguard;
}

INT TaskWnd::OnDestroy() {
    guard(TaskWnd::OnDestroy);
    // The tasks and the list are children: they go with the window.
    m_Tasks.Empty();
    // Nulled so that Clear, AddTask or RemoveTask called after destruction skip the list.
    m_pTaskBox = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void TaskWnd::DestroyTask(Task* Dead) {
    // The row is removed before the Task is deleted, so that the list never keeps a pointer to a
    // freed Task. Only a task that has a handle is unregistered and deleted.
    if (!Dead) return;
    if (m_pTaskBox) m_pTaskBox->RemoveTask(Dead);
    if (ZCWndHandle* Handle = Dead->GetHandle()) {
        UnRegisterChildWindow(Handle);
        delete Dead;
    }
}

void TaskWnd::Clear() {
    guard(TaskWnd::Clear);
    // A copy is taken and the list emptied before any deletion, so that m_Tasks holds no dying
    // entries while DestroyTask runs.
    const TArray<FTaskEntry> Old = m_Tasks;
    m_Tasks.Empty();
    for (const FTaskEntry& E : Old) DestroyTask(E.Row);
    unguard;
}

INT TaskWnd::OnPaint(ZCGDevice* Device) {
    guard(TaskWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The top piece goes at y 0, the middle is tiled from y 8 for 116 using 180 by 8 tiles, and
    // the bottom goes at y 124.
    if (m_pTopTexture) Device->DrawTexture(StripBackX, 0, StripBackW, StripEdgeH, 0, 0, StripBackW, StripEdgeH, m_pTopTexture, 255);
    if (m_pMiddleTexture)
        Device->DrawTextureTiled(StripBackX, StripEdgeH, StripBackW, StripMiddleH, 0, 0, StripBackW, StripEdgeH, m_pMiddleTexture, 255);
    if (m_pBottomTexture)
        Device->DrawTexture(StripBackX, StripEdgeH + StripMiddleH, StripBackW, StripEdgeH, 0, 0, StripBackW, StripEdgeH,
                            m_pBottomTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

Task* TaskWnd::FindTask(SwitchboardSession* Session) const {
    // A null session never matches, so sessionless rows, including every Q5Task, can be found only
    // by their window.
    if (!Session) return nullptr;
    for (const FTaskEntry& E : m_Tasks)
        if (E.Row && E.Row->m_pSession == Session) return E.Row;
    return nullptr;
}

Task* TaskWnd::FindTaskOf(ZCWnd* Window) const {
    if (!Window) return nullptr;
    for (const FTaskEntry& E : m_Tasks)
        if (E.Window.Get() == Window) return E.Row;
    return nullptr;
}

void TaskWnd::FileTask(Task* NewTask, ZCWnd* Window, const TCHAR* RowText) {
    // A zero-size rectangle: the Task is never drawn.
    NewTask->SetPosition(0, 0, 0, 0, 0, 0, 3);
    // Never shown nor hit: it only keeps the blink's time.
    Task* Filed = AdoptChild(NewTask, ZWS_STAYHIDDEN | ZWS_NOHIT);
    // When AdoptChild refuses the task, no entry or row is made.
    if (!Filed) return;
    FTaskEntry Entry;
    Entry.Window = ZCWndRef::To(Window);
    Entry.Row = Filed;
    m_Tasks.AddItem(Entry);
    // Passes the box's current icon back, so adding a row does not change it.
    if (m_pTaskBox) m_pTaskBox->AddTask(m_pTaskBox->m_pIcon, RowText, Filed, MSNCOLOR_Text);
}

void TaskWnd::AddTask(SwitchboardSession* Session, ZCWnd* Window, INT bBlink) {
    guard(TaskWnd::AddTask);
    if (!Window) return;
    // A window holds one conversation at a time: a row of the window that lost its
    // connection takes the new one rather than standing beside a second row.
    Task* Found = FindTask(Session);
    // A match by session comes first; only without one is the window's own row reused.
    if (!Found) Found = FindTaskOf(Window);
    // Without a session the row's text is empty.
    const FString Title = Session ? Session->GetSessionTitle() : FString();
    if (Found) {
        Found->m_pSession = Session;
        if (m_pTaskBox) m_pTaskBox->UpdateString(*Title, Found);
        // The blink is updated only while the conversation is hidden; a visible window keeps the
        // row's blink as it was.
        if (!Window->IsShowWindow()) Found->m_bBlink = bBlink;
        return;
    }
    // The conversation icon is loaded once, for the first new row.
    if (m_pTaskBox && !m_pTaskBox->m_pIcon) m_pTaskBox->m_pIcon = LoadTexture(MSN_ICON_CONVERSATION, 1);
    FileTask(new Task(Session, Window, bBlink), Window, *Title);
    unguard;
}

void TaskWnd::RemoveTask(ZCWnd* Window) {
    guard(TaskWnd::RemoveTask);
    if (!Window) return;
    // Only the first entry for the window is removed; it leaves m_Tasks before its Task is
    // destroyed.
    for (INT i = 0; i < m_Tasks.Num(); i++)
        if (m_Tasks(i).Window.Get() == Window) {
            Task* Dead = m_Tasks(i).Row;
            m_Tasks.Remove(i);
            DestroyTask(Dead);
            return;
        }
    unguard;
}

// Rebinds the window's row to the session without changing its text or blink; returns null when
// the window has no row.
Task* TaskWnd::SetTaskSession(SwitchboardSession* Session, ZCWnd* Window) {
    guard(TaskWnd::SetTaskSession);
    Task* Found = FindTaskOf(Window);
    if (Found) Found->m_pSession = Session;
    return Found;
    unguard;
}

// ---- Q5TaskWnd ---------------------------------------------------------------------------------

Q5TaskWnd::~Q5TaskWnd() { ConditionalDestroy(); }

INT Q5TaskWnd::OnCreate() {
    guard(Q5TaskWnd::OnCreate);
    ZCWnd::OnCreate();
    // The same strip as TaskWnd, but with the friends' list box.
    BuildStrip(Q5TASKWND_FRAME_ID, new Q5TaskBox(TASKBOX_MAXROW, TASKBOX_SHOWROW));
    return 1;
    unguard;
}

// dynamic_cast skips entries that are not friend tasks.
Q5Task* Q5TaskWnd::FindTask(const FString& FriendName) const {
    for (const FTaskEntry& E : m_Tasks)
        if (Q5Task* T = dynamic_cast<Q5Task*>(E.Row))
            if (T->m_FriendName.ExactEquals(FriendName)) return T;
    return nullptr;
}

void Q5TaskWnd::AddTask(const FString& FriendName, ZCWnd* Window, INT bBlink) {
    guard(Q5TaskWnd::AddTask);
    if (!Window) return;
    // An existing friend's row keeps its text; only its blink can change, and only while the
    // window is hidden.
    if (Q5Task* Found = FindTask(FriendName)) {
        if (!Window->IsShowWindow()) Found->m_bBlink = bBlink;
        return;
    }
    FileTask(new Q5Task(FriendName, Window, bBlink), Window, *FriendName);
    unguard;
}
