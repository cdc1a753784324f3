// The form controls a page places ("BUTTON", "EDIT", "MULTIEDIT", "COMBOBOX"), made by the
// viewer (ZHtmlViewer.h) one window per tag, and the two parts of the multi-line edit's own
// scroll bar. Each is the standard control with four page traits:
//   - it is cut at the viewer's edge when the page scrolls it partly out of view (clip rules
//     below);
//   - it reports to the viewer with the control notification 0x501: a button or an edit hands
//     over its action text, a click into an edit hands over a scroll request;
//   - it answers GetValueText, the text a submitted link puts in place of its name;
//   - it draws with the page textures.
//
// Clip rules (absolute canvas pixels, set as the device's base clip around the base class's
// painting, so every clip the base sets stays inside it):
//   viewer clip  the window rectangle of the nearest ancestor that is a viewer (button,
//                closed combo box); none without such an ancestor
//   window clip  the rectangle of the nearest ancestor that is not a control: the whole of it
//                (push button, slider), or its rows with the control's own columns (edits)
//
// Action texts are copies: a control never points into the page's layout objects, so a
// notification sent while the page is being replaced hands over text that is still there.
#pragma once

#include "ZButton.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZMultiEdit.h"
#include "ZSliderBar.h"

class ZCHtmlViewer;

enum {
    HTML_EDIT_SCROLL_REQUEST = 100,  // low word of an edit's click notification
    HTML_EDIT_EXTRA_WIDTH = 100,     // the viewer widens an edit's typing limit by this much
    HTML_MULTIEDIT_REPEAT_MS = 200,  // the multi-line edit's scroll buttons repeat this often
    HTML_COMBO_ROW_HEIGHT = 17,
};

// The notification value of a click into an edit: the edit's top relative to the viewer in
// the high word, HTML_EDIT_SCROLL_REQUEST in the low word. An edit above the viewer's top
// gives a negative value.
LPARAM HtmlMakeScrollRequest(INT RelativeY);
// Whether a notification value is a scroll request, and its y.
UBOOL HtmlIsScrollRequest(LPARAM Value);
INT HtmlScrollRequestY(LPARAM Value);

// The two clip rules; 0 when there is nothing to clip to.
UBOOL HtmlViewerClipRect(const ZCWnd* Control, ZCRect& Out);
UBOOL HtmlWindowClipRect(const ZCWnd* Control, ZCRect& Out);

// Sets a clip rectangle as the device's base clip for the scope; paired release.
class FHtmlClipScope {
public:
    FHtmlClipScope(ZCGDevice* Device, ZCWnd* Owner, UBOOL bClip, const ZCRect& Rect);
    ~FHtmlClipScope();
    FHtmlClipScope(const FHtmlClipScope&) = delete;
    FHtmlClipScope& operator=(const FHtmlClipScope&) = delete;

private:
    ZCGDevice* m_pDevice;
    ZCWndHandle* m_pOwner;
    UBOOL m_bSet = 0;
};

// A page button: released over it, it hands its action to the viewer; no script event and no
// click handler of the plain button. The combo box's drop button is one without action.
class ZCHtmlButton : public ZCButton {
    DECLARE_CLASS(ZCHtmlButton, ZCButton, 0, Velpane)
public:
    ZCHtmlButton() = default;
    ZCHtmlButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Action);
    ZCHtmlButton(const TCHAR* Normal, const TCHAR* Pushed);

    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96

    // Null for a button without action.
    const TCHAR* GetAction() const { return m_bHasAction ? *m_Action : nullptr; }

private:
    FString m_Action;
    UBOOL m_bHasAction = 0;
};

// A page edit: Enter with an action hands the action over; a click asks the viewer to scroll
// it into view.
class ZCHtmlEdit : public ZCEditBox {
    DECLARE_CLASS(ZCHtmlEdit, ZCEditBox, 0, Velpane)
public:
    ZCHtmlEdit() { m_bPageEditPaint = 1; }
    // ExtraWidth above 0 lets typing go on while the text is narrower than the box plus it.
    ZCHtmlEdit(INT ExtraWidth, INT EditType);

    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    const TCHAR* GetValueText() override;                             // 108

    // A copy of Action; null or empty gives an edit without action.
    void SetAction(const TCHAR* Action);
    const TCHAR* GetAction() const { return m_Action.Len() ? *m_Action : nullptr; }

protected:
    FString m_Action;
};

// The registered variant without action, painting and clicking as a plain edit box.
class ZCJHtmlEdit : public ZCEditBox {
    DECLARE_CLASS(ZCJHtmlEdit, ZCEditBox, 0, Velpane)
public:
    ZCJHtmlEdit();
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    const TCHAR* GetValueText() override;                             // 108
};

// The multi-line edit's scroll buttons and thumb: their base's behaviour, cut by the window
// clip.
class ZCHtmlPushButton : public ZCPushButton {
    DECLARE_CLASS(ZCHtmlPushButton, ZCPushButton, 0, Velpane)
public:
    ZCHtmlPushButton() = default;
    ZCHtmlPushButton(const TCHAR* Normal, const TCHAR* Pushed);
    INT OnPaint(ZCGDevice* Device) override;  // 89
};

class ZCHtmlSliderBar : public ZCSliderBar {
    DECLARE_CLASS(ZCHtmlSliderBar, ZCSliderBar, 0, Velpane)
public:
    ZCHtmlSliderBar() = default;
    ZCHtmlSliderBar(const TCHAR* Top, const TCHAR* Center, const TCHAR* Bottom);
    INT OnPaint(ZCGDevice* Device) override;                          // 89
};

// A page multi-line edit: visible rows from the height of "A" ((height - 2) / (h + 2)), its
// own scroll buttons repeating every 200 ms and its own thumb; the wheel moves by notches.
class ZCHtmlMultiEdit : public ZCMultiEdit {
    DECLARE_CLASS(ZCHtmlMultiEdit, ZCMultiEdit, 0, Velpane)
public:
    ZCHtmlMultiEdit() = default;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnMouseWheel(WPARAM WParam, LPARAM LParam) override;          // 102
    const TCHAR* GetValueText() override;                             // 108
    void UpdateScrollBar() override;                                  // 109
    INT OnScrollUp() override;                                        // 110
    INT OnScrollDown() override;                                      // 111

    ZCPushButton* GetUpButton() const { return m_pUpButton; }
    ZCPushButton* GetDownButton() const { return m_pDownButton; }

    enum { FRAME_PIECES = 9, FRAME_BORDER = 4 };
    UTexture* m_pFrame[FRAME_PIECES] = {};
    UTexture* m_pFrameDisable[FRAME_PIECES] = {};
};

// A page combo box: the list from "LIST" (";"-separated), the selection from "SEL".
class ZCHtmlComboBox : public ZCComboBox {
    DECLARE_CLASS(ZCHtmlComboBox, ZCComboBox, 0, Velpane)
public:
    ZCHtmlComboBox() = default;

    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    const TCHAR* GetValueText() override;                             // 108

    // Appends every non-empty ";"-separated token in order. The element equal to Selection
    // (exact) is selected, a later equal one winning; an empty Selection selects the first;
    // with no match nothing is selected. A missing or empty list changes nothing.
    void SetList(const TCHAR* List, const TCHAR* Selection);

    ZCHtmlButton* GetPageDropButton() const { return m_pDropButton; }

private:
    ZCHtmlButton* m_pDropButton = nullptr;
};
