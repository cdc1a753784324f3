// The calculator (ZCalcWnd.h): the display's arithmetic and the key pad.
#include "ZCalcWnd.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "UnCanvas.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCCalcWnd)

namespace {

// Character codes as WM_CHAR delivers them: 13 for Enter, 8 for backspace.
constexpr TCHAR CalcEnter = 13, CalcBackspace = 8;
// The most characters the plain number text may reach; OnChar drops any digit past it.
constexpr INT CalcNumberUnits = 64;

// The key pad: texture (the pressed one adds "_down") and what the key sends (a character,
// or 0 for the keys with their own action).
struct FCalcKey {
    const TCHAR* Texture;
    TCHAR Char;
};
// The table's order is the key index that OnKeyClick receives. The entries with 0 (indices 4, 9
// and 14) are handled by index. Index 16 sends '0' twice.
const FCalcKey GCalcKeys[ZCCalcWnd::KEY_COUNT] = {
    {TEXT("Q5UI_VD3.Calculate.Calculate2_7"), '7'},   {TEXT("Q5UI_VD3.Calculate.Calculate2_8"), '8'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_9"), '9'},   {TEXT("Q5UI_VD3.Calculate.Calculate2_add"), '+'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_ce"), 0},    {TEXT("Q5UI_VD3.Calculate.Calculate2_4"), '4'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_5"), '5'},   {TEXT("Q5UI_VD3.Calculate.Calculate2_6"), '6'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_sub"), '-'}, {TEXT("Q5UI_VD3.Calculate.Calculate2_c"), 0},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_1"), '1'},   {TEXT("Q5UI_VD3.Calculate.Calculate2_2"), '2'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_3"), '3'},   {TEXT("Q5UI_VD3.Calculate.Calculate2_mul"), '*'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_bs"), 0},    {TEXT("Q5UI_VD3.Calculate.Calculate2_0"), '0'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_00"), '0'},  {TEXT("Q5UI_VD3.Calculate.Calculate2_div"), '/'},
    {TEXT("Q5UI_VD3.Calculate.Calculate2_eq"), '='},
};
// Rows of five keys, 27 pixels apart from y 66, 4 pixels between keys from x 35; every key
// is 35 wide but the double zero, 73.
constexpr INT CalcKeysPerRow = 5, CalcKeyTop = 66, CalcKeyPitchY = 27, CalcKeyLeft = 35, CalcKeyGap = 4;
// Trace of the last row, indices 15 to 18 at y 66 + 27 × 3 = 147: '0' is at x 35, the double zero
// at 74 (73 wide), '/' at 151 and '=' at 190.
constexpr INT CalcKeyW = 35, CalcWideKeyW = 73, CalcKeyH = 24;

// '=' and every character that is not an operator map to OP_None; OnChar tells '=' apart itself.
INT CalcOperatorOf(TCHAR Ch) {
    switch (Ch) {
        case '+': return ZCCalcEditCtrl::OP_Add;
        case '-': return ZCCalcEditCtrl::OP_Subtract;
        case '*': return ZCCalcEditCtrl::OP_Multiply;
        case '/': return ZCCalcEditCtrl::OP_Divide;
        default: return ZCCalcEditCtrl::OP_None;
    }
}

}  // namespace

// ==== The display ===============================================================================

ZCCalcEditCtrl::ZCCalcEditCtrl() : ZCEditBox(EBT_Number, nullptr, 1, 0, 0, 0) {}

ZCCalcEditCtrl::~ZCCalcEditCtrl() { ConditionalDestroy(); }

// A null string reads as empty. Callers drop everything but digits and the sign, so the display's
// commas do not matter here.
FString ZCCalcEditCtrl::GetNumberText() {
    const TCHAR* Text = GetString();
    return Text ? FString(Text) : FString();
}

void ZCCalcEditCtrl::ShowNumberText(const FString& Number) {
    // Only a '-' in first place counts as a sign; other minus signs and every non-digit are
    // dropped.
    const UBOOL bMinus = Number.Len() > 0 && Number[0] == '-';
    FString Digits;
    for (INT i = bMinus ? 1 : 0; i < Number.Len(); i++)
        if (Number[i] >= '0' && Number[i] <= '9') Digits += Number[i];
    TCHAR Grouped[NUMBER_BUFFER] = {};
    // Example: "-1234567" keeps the digits 1234567, is grouped to 1,234,567 and shown as
    // "-1,234,567".
    ZCWnd::MakeCommaNumberStr(Grouped, NUMBER_BUFFER, *Digits);
    // The box is emptied before m_LeftString is set directly, so the old text and caret part do
    // not remain.
    Clear();
    m_LeftString = FString(bMinus ? TEXT("-") : TEXT("")) + Grouped;
    RebuildThaiCells();
    ScrollAfterInsertion();
    EvaluateLimit();
}

// Read in double precision: the engine's single-precision conversion would give back 123,456,792
// for a display of 123,456,789 (every whole number above 2^24 that is not a float).
double ZCCalcEditCtrl::GetValue() {
    const FString Text = GetNumberText();
    std::string Ascii;
    for (INT i = 0; i < Text.Len(); i++)
        if ((Text[i] >= '0' && Text[i] <= '9') || Text[i] == '-') Ascii += (char)Text[i];
    // Example: "1,234" gives "1234" and then 1234.0; an empty display gives 0.
    return Ascii.empty() ? 0.0 : std::strtod(Ascii.c_str(), nullptr);
}

// "%.0f" rounds to a whole number: 10/3 shows as 3 and 2/3 as 1, and those are the values later
// read back.
void ZCCalcEditCtrl::SetValue(double X) { ShowNumberText(FString::Printf(TEXT("%.0f"), X)); }

void ZCCalcEditCtrl::SetAccumulatorFromText() { m_Accumulator = GetValue(); }

// Unlike Reset, this keeps the accumulator, the operator and the state.
void ZCCalcEditCtrl::ClearEntry() { ShowNumberText(TEXT("0")); }

void ZCCalcEditCtrl::Reset() {
    m_Accumulator = 0.0;
    m_Operator = OP_None;
    m_State = STATE_Fresh;
    ShowNumberText(TEXT("0"));
}

double ZCCalcEditCtrl::Compute(double A, double B, INT Operator) {
    switch (Operator) {
        case OP_Add: return A + B;
        case OP_Subtract: return A - B;
        case OP_Multiply: return A * B;
        // Dividing by zero gives 0 rather than infinity.
        case OP_Divide: return B == 0.0 ? 0.0 : A / B;
        // With no operator, '=' just shows the second operand.
        case OP_None: return B;
        default: return 0.0;
    }
}

// Every operator is bounded: a difference or a product with a negative factor grows just as
// far, and a number of more than 21 digits no longer reads back as what was shown.
INT ZCCalcEditCtrl::CheckOverflow(double A, double B, INT Operator, double Result) {
    const UBOOL bPositiveSumOrProduct = (Operator == OP_Add || Operator == OP_Multiply) && A > 0 && B > 0;
    // The negated comparison is also true for NaN and infinity, because every comparison with NaN
    // is false; those results reset the calculator too.
    if ((bPositiveSumOrProduct && Result < 0) || !(std::fabs(Result) <= OverflowLimit)) {
        Reset();
        return 1;
    }
    return 0;
}

// Trace after Reset: '1' and '2' show 12 (Fresh becomes First). '+' stores 12 and moves to
// Operator. '3' stores 12 again, clears the display and moves to Second. '=' gives 15 and keeps 3
// as the accumulator. Another '=' gives 15 + 3 = 18.
INT ZCCalcEditCtrl::OnChar(WPARAM WParam, LPARAM LParam) {
    guard(ZCCalcEditCtrl::OnChar);
    (void)LParam;
    TCHAR Ch = (TCHAR)WParam;
    // A full display takes nothing until Back made room (measured as the box paints).
    if (!m_bCanType) return 1;
    // Deleting is the Back key's: its key-down reaches the edit box's own handling, which
    // deletes the character before the caret. The backspace character does nothing.
    if (Ch == CalcBackspace) return 1;
    if (Ch == CalcEnter) Ch = '=';
    if (Ch >= '0' && Ch <= '9') {
        const FString Shown = GetNumberText();
        // A leading zero is never doubled: in these states a '0' on display "0" is ignored, and
        // any other digit replaces the zero.
        if ((m_State == STATE_First || m_State == STATE_Second) && Shown == FString(TEXT("0"))) {
            if (Ch == '0') return 1;
            ShowNumberText(TEXT(""));
        } else if (m_State == STATE_Fresh) {
            ShowNumberText(TEXT(""));
            m_State = STATE_First;
        } else if (m_State == STATE_Operator) {
            SetAccumulatorFromText();
            ShowNumberText(TEXT(""));
            m_State = STATE_Second;
        }
        FString Number = GetNumberText();
        // Past the limit the digit is dropped, but the display is still redrawn.
        if (Number.Len() < CalcNumberUnits) Number += Ch;
        ShowNumberText(Number);
        return 1;
    }
    // Characters that are neither digits, operators nor '=' are ignored.
    const INT Operator = CalcOperatorOf(Ch);
    if (Operator == OP_None && Ch != '=') return 1;
    switch (m_State) {
        case STATE_First:
            SetAccumulatorFromText();
            m_State = STATE_Operator;
            break;
        // Fresh keeps the accumulator. After Reset, "+ 5 =" reads the shown 0 on the '5' and gives
        // 0 + 5 = 5.
        case STATE_Fresh: m_State = STATE_Operator; break;
        case STATE_Second: {
            const double Shown = GetValue();
            // A failed check leaves the calculator reset to Fresh by CheckOverflow, so the state
            // is not changed here.
            const double Result = Compute(m_Accumulator, Shown, m_Operator);
            if (!CheckOverflow(m_Accumulator, Shown, m_Operator, Result)) {
                // The second operand stays: a further '=' repeats the operation with it.
                m_Accumulator = Shown;
                SetValue(Result);
                m_State = STATE_Operator;
            }
            break;
        }
        // A further '=' applies the operator again, with the display as the left side and the
        // stored operand as the right. An operator key here only replaces the operator through the
        // line after the switch.
        case STATE_Operator:
            if (Ch == '=') {
                const double Shown = GetValue();
                const double Result = Compute(Shown, m_Accumulator, m_Operator);
                if (!CheckOverflow(Shown, m_Accumulator, m_Operator, Result)) SetValue(Result);
            }
            break;
        default: break;
    }
    // '=' maps to OP_None, so it keeps the last operator for repeated '='.
    if (Operator != OP_None) m_Operator = Operator;
    return 1;
    unguard;
}

// ==== The window ================================================================================

ZCCalcWnd::~ZCCalcWnd() { ConditionalDestroy(); }

// The frame control covers the top 20 pixels, the band that OnPaint leaves undrawn.
INT ZCCalcWnd::OnCreate() {
    guard(ZCCalcWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;
    m_pBackTexture = LoadTexture(TEXT("q5ui_vd3.calculate.calculate2_back"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetPosition(0, 0, W, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    ZCCalcEditCtrl* Display = new ZCCalcEditCtrl();
    Display->SetControlID(DISPLAY_ID);
    Display->SetPosition(34, 40, 188, 17);
    m_pDisplay = AdoptChild(Display, ZWS_SHOW);
    INT X = CalcKeyLeft;
    for (INT i = 0; i < KEY_COUNT; i++) {
        if (i % CalcKeysPerRow == 0) X = CalcKeyLeft;
        const INT Width = i == KEY_DOUBLE_ZERO ? CalcWideKeyW : CalcKeyW;
        const FString Down = FString(GCalcKeys[i].Texture) + TEXT("_down");
        ZCButton* Key = new ZCButton(GCalcKeys[i].Texture, *Down, 0);
        // Every key shares KEY_ID, so WindowProc tells keys apart only by LParam, which OnKeyClick
        // takes as the index.
        Key->SetControlID(KEY_ID);
        Key->SetAlternativeID(i);
        Key->SetPosition(X, CalcKeyTop + CalcKeyPitchY * (i / CalcKeysPerRow), Width, CalcKeyH);
        m_pKeys[i] = AdoptChild(Key, ZWS_SHOW);
        X += Width + CalcKeyGap;
    }
    // The close button is built with the lit picture as its normal one.
    ZCButton* Close = new ZCButton(TEXT("Q5UI_vd3.button.btn1_normalon"), TEXT("Q5UI_vd3.button.btn1_normal"), 0);
    Close->SetControlID(CLOSE_ID);
    Close->SetPosition(91, 182, 76, 23);
    m_pCloseBtn = AdoptChild(Close, ZWS_SHOW);
    if (m_pCloseBtn) m_pCloseBtn->SetButtonName(CLOSE_TITLE);
    return 1;
    unguard;
}

// The child pointers are cleared before the base class destroys the window, so OnKeyClick, Clear
// and SetFocus, which check m_pDisplay, do nothing afterwards.
INT ZCCalcWnd::OnDestroy() {
    guard(ZCCalcWnd::OnDestroy);
    m_pDisplay = nullptr;
    for (ZCButton*& Key : m_pKeys) Key = nullptr;
    m_pCloseBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// Control notifications reach the close and key routing only when the base class did not handle
// the message.
INT ZCCalcWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCalcWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    if ((INT)WParam == CLOSE_ID) return OnCancelBtnClick();
    if ((INT)WParam == KEY_ID) return OnKeyClick((INT)LParam);
    return 0;
    unguard;
}

INT ZCCalcWnd::OnKeyClick(INT Index) {
    guard(ZCCalcWnd::OnKeyClick);
    if (!m_pDisplay) return 1;
    ZCWndHandle* Display = m_pDisplay->GetHandle();
    if (Index >= 0 && Index < KEY_COUNT) {
        if (Index == KEY_CLEAR_ENTRY) {
            m_pDisplay->ClearEntry();
        } else if (Index == KEY_RESET) {
            m_pDisplay->Reset();
        } else if (Index == KEY_BACK) {
            // Back goes in as a key-down, because OnChar ignores the backspace character.
            ZControl::SendMessageToHandle(Display, WM_KEYDOWN, VK_BACK, 0);
        } else {
            // Clicked keys go through the same OnChar path as typed characters.
            ZControl::SendMessageToHandle(Display, WM_CHAR, GCalcKeys[Index].Char, 0);
            // Example after Reset: the first '0' turns Fresh into First and shows "0"; the second
            // '0' then meets the leading-zero rule and is ignored.
            if (Index == KEY_DOUBLE_ZERO) ZControl::SendMessageToHandle(Display, WM_CHAR, GCalcKeys[Index].Char, 0);
        }
    }
    m_pDisplay->SetFocus();
    return 1;
    unguard;
}

INT ZCCalcWnd::OnCancelBtnClick() {
    guard(ZCCalcWnd::OnCancelBtnClick);
    Clear();
    HideWindow();
    return 1;
    unguard;
}

void ZCCalcWnd::SetFocus() {
    if (m_pDisplay) m_pDisplay->SetFocus();
}

// Every showing resets the display, so a reopened calculator starts at 0.
void ZCCalcWnd::ShowWindow() {
    guard(ZCCalcWnd::ShowWindow);
    ZCWnd::ShowWindow();
    Clear();
    unguard;
}

void ZCCalcWnd::Clear() {
    if (m_pDisplay) m_pDisplay->Reset();
}

// ShowWindow already resets the display; this also shows the display and gives it the focus.
void ZCCalcWnd::OpenCalculator() {
    guard(ZCCalcWnd::OpenCalculator);
    ShowWindow();
    if (!m_pDisplay) return;
    m_pDisplay->ShowWindow();
    m_pDisplay->SetFocus();
    unguard;
}

INT ZCCalcWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCCalcWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background is loaded again on every paint. It is drawn stretched from y 20 down to the
    // bottom, and the top band belongs to the frame control.
    m_pBackTexture = LoadTexture(TEXT("q5ui_vd3.calculate.calculate2_back"), 0);
    if (m_pBackTexture)
        Device->DrawTexture(0, 20, (INT)m_Rect.Width, (INT)m_Rect.Height - 20, 0, 0, m_pBackTexture->USize,
                            m_pBackTexture->VSize, m_pBackTexture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
