// The conversation strips: a small vertical window at the screen's lower right with one
// button-like row per open conversation. A row blinks while its conversation holds lines
// the player has not seen (its window is hidden); a press on a row opens that window.
//   TaskWnd    the messenger's strip, one row per conversation (keyed by its connection)
//   TaskBox    the strip's list: 21-pixel rows, normal, pressed or lit by the blink
//   Task       one invisible window per row that owns the blink timer (once a second)
//   Q5TaskWnd, Q5TaskBox, Q5Task: the strip of the game's own friend conversations, keyed by
//              the friend's name, rows without an icon (they share the rest)
//
// The strip owns its Task windows: a removed row's Task goes with it. The conversation
// windows are held by checked reference, so a row whose window has gone does nothing.
//
// Slots: TaskWnd replaces 3 destructor, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint;
// TaskBox 3, 25 WindowProc, 37 OnCreate, 89 OnPaint, 96 OnLButtonUp, ZCListBox's 109 GetRowAt
// (and its row pitch); Task 3, 36 OnTimer, 37 OnCreate, 38 OnDestroy. The Q5 classes derive
// from these in C++ and replace what differs: Q5TaskWnd 37 OnCreate; Q5TaskBox 89 OnPaint;
// Q5Task the blink timer's id. The engine registers them apart (a window, a list box and a
// window), so an engine IsA test of a Q5 class against its messenger twin answers no.
#pragma once

#include "ZListBox.h"
#include "ZWnd.h"

class SwitchboardSession;
class UTexture;

enum {
    TASKWND_FRAME_ID = 2577,
    Q5TASKWND_FRAME_ID = 2674,
    TASK_BLINK_TIMER = 2581,
    Q5TASK_BLINK_TIMER = 2675,
    TASK_BLINK_MS = 1000,
    TASKBOX_ROW_H = 21,
    TASKBOX_MAXROW = 300,
    TASKBOX_SHOWROW = 6,
};

class Task : public ZCWnd {
    DECLARE_CLASS(Task, ZCWnd, 0, Velpane)
public:
    Task() = default;
    Task(SwitchboardSession* InSession, ZCWnd* InWindow, INT bInBlink);
    ~Task() override;

    INT OnTimer(INT ID) override;   // 36: the phase flips
    INT OnCreate() override;        // 37: the blink timer starts
    INT OnDestroy() override;       // 38: and stops

    virtual INT GetBlinkTimerID() const { return TASK_BLINK_TIMER; }
    // The conversation window, null once it has gone.
    ZCWnd* GetChatWnd() const { return m_Window.Get(); }

    SwitchboardSession* m_pSession = nullptr;
    ZCWndRef m_Window;
    INT m_bBlink = 0;
    INT m_BlinkPhase = 0;
    INT m_TimerID = 0;
};

class Q5Task : public Task {
    DECLARE_CLASS(Q5Task, ZCWnd, 0, Velpane)
public:
    Q5Task() = default;
    Q5Task(const FString& InName, ZCWnd* InWindow, INT bInBlink);
    ~Q5Task() override;
    INT GetBlinkTimerID() const override { return Q5TASK_BLINK_TIMER; }

    FString m_FriendName;
};

class TaskBox : public ZCListBox {
    DECLARE_CLASS(TaskBox, ZCListBox, 0, Velpane)
public:
    TaskBox();
    TaskBox(INT MaxRow, INT ShowRow);
    ~TaskBox() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // A press that lands on the selected row opens its conversation and stops its blink.
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    // The 21-pixel band under the point, among the shown rows; it becomes the selection.
    INT GetRowAt(INT X, INT Y) override;                              // 109
    INT GetRowPitch() override { return TASKBOX_ROW_H; }

    // A row: the text, the task, the colour (the oldest row goes when the list is full).
    void AddTask(UTexture* Icon, const TCHAR* Text, Task* InTask, DWORD Color);
    // The task's row goes; the count and the top row move back by one.
    void RemoveTask(Task* InTask);
    void UpdateString(const TCHAR* Text, Task* InTask);
    // The row of the task, -1 when none.
    INT FindRow(const Task* InTask) const;
    Task* GetRowTask(INT Index) const;

    UTexture* m_pNormalTexture = nullptr;  // "Q5UI_VD3.Msn.msnbutton"
    UTexture* m_pDownTexture = nullptr;    // "..._down", the selected row
    UTexture* m_pLightTexture = nullptr;   // "..._light", a blinking row's lit phase
    UTexture* m_pIcon = nullptr;           // every row's icon (none on the friends' strip)

protected:
    // The row's back texture by selection and blink.
    UTexture* RowBack(INT Index) const;
};

class Q5TaskBox : public TaskBox {
    DECLARE_CLASS(Q5TaskBox, ZCListBox, 0, Velpane)
public:
    Q5TaskBox() = default;
    Q5TaskBox(INT MaxRow, INT ShowRow) : TaskBox(MaxRow, ShowRow) {}
    ~Q5TaskBox() override;
    INT OnPaint(ZCGDevice* Device) override;  // 89: the name alone
    using TaskBox::AddString;  // the list box's own form stays callable beside the task form
    void AddString(const TCHAR* Text, Task* InTask, DWORD Color) { AddTask(nullptr, Text, InTask, Color); }
};

class TaskWnd : public ZCWnd {
    DECLARE_CLASS(TaskWnd, ZCWnd, 0, Velpane)
public:
    TaskWnd() = default;
    ~TaskWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    void Clear() override;                    // 85: every row and task goes
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Adds the conversation's row, or gives an existing row the conversation's title (and,
    // while the window is hidden, the blink flag).
    void AddTask(SwitchboardSession* Session, ZCWnd* Window, INT bBlink);
    // The window's row goes.
    void RemoveTask(ZCWnd* Window);
    // The task of the conversation, null when none (or for none).
    Task* FindTask(SwitchboardSession* Session) const;
    // The window's task takes the conversation; the task, null when the window has none.
    Task* SetTaskSession(SwitchboardSession* Session, ZCWnd* Window);
    // The window's task, null when none.
    Task* FindTaskOf(ZCWnd* Window) const;
    INT GetTaskCount() const { return m_Tasks.Num(); }
    TaskBox* GetTaskBox() const { return m_pTaskBox; }

protected:
    // The strip's frame and list (both strips).
    void BuildStrip(INT FrameID, TaskBox* Box);
    // A task made for Window, registered, filed and given its row.
    void FileTask(Task* NewTask, ZCWnd* Window, const TCHAR* RowText);

    struct FTaskEntry {
        ZCWndRef Window;
        Task* Row;  // a child of the strip
    };
    TArray<FTaskEntry> m_Tasks;
    TaskBox* m_pTaskBox = nullptr;
    UTexture* m_pTopTexture = nullptr;
    UTexture* m_pMiddleTexture = nullptr;
    UTexture* m_pBottomTexture = nullptr;

private:
    void DestroyTask(Task* Dead);
};

class Q5TaskWnd : public TaskWnd {
    DECLARE_CLASS(Q5TaskWnd, ZCWnd, 0, Velpane)
public:
    Q5TaskWnd() = default;
    ~Q5TaskWnd() override;

    INT OnCreate() override;  // 37

    // Adds the friend's row, or (while the window is hidden) sets an existing row's blink
    // flag; the row's text stays.
    void AddTask(const FString& FriendName, ZCWnd* Window, INT bBlink);
    // The task of the friend (exact name), null when none.
    Q5Task* FindTask(const FString& FriendName) const;
};
