// ZCStatusBarCtrl: values, regeneration, painting; and the experience table.
#include "ZStatusBarCtrl.h"

#include "UnCanvas.h"
#include "UnTime.h"
#include "ZGDevice.h"
#include "ZOutsideNumbers.h"

// ---- Experience table ------------------------------------------------------------------------

namespace {

const SQWORD GLevelStartExp[EXP_TABLE_LEVELS] = {
    0LL,              68LL,             363LL,            1168LL,           2884LL,
    6038LL,           11287LL,          19423LL,          31378LL,          48229LL,
    71202LL,          101677LL,         141193LL,         191454LL,         254330LL,
    331867LL,         426288LL,         540000LL,         675596LL,         835862LL,
    1023784LL,        1242546LL,        1495543LL,        1786379LL,        2118876LL,
    2497077LL,        2925250LL,        3407897LL,        3949754LL,        4555796LL,
    5231246LL,        5981576LL,        6812513LL,        7730044LL,        8740422LL,
    9850166LL,        11066072LL,       12395215LL,       13844951LL,       15422929LL,
    17137087LL,       18995665LL,       21007203LL,       23180550LL,       25524868LL,
    28049635LL,       30764654LL,       33680052LL,       36806289LL,       40154162LL,
    45525133LL,       51262490LL,       57383988LL,       63907911LL,       70853089LL,
    80700831LL,       91162654LL,       102265881LL,      114038596LL,      126509653LL,
    146308200LL,      167244337LL,      189364894LL,      212717908LL,      237352644LL,
    271975263LL,      308443198LL,      346827154LL,      387199547LL,      429634523LL,
    474207979LL,      532694979LL,      606322775LL,      696381369LL,      804225364LL,
    931275828LL,      1151275834LL,     1511275834LL,     2099275834LL,     4200000000LL,
    6300000000LL,     10500000000LL,    16800000000LL,    27300000000LL,    44100000000LL,
    71400000000LL,    115500000000LL,   186900000000LL,   302400000000LL,   489300000000LL,
    791700000000LL,   1281000000000LL,  2072700000000LL,  3353700000000LL,  5426400000000LL,
    8780100000000LL,  14206500000000LL, 22986600000000LL, 37193100000000LL, 99999999999999LL,
};

constexpr INT StatusBarUndefinedTexture = 0;  // LoadTexture without the fallback: a missing texture is none

// "undefined", null and "" all stand for an absent text.
UBOOL StatusBarGiven(const TCHAR* Text) {
    return Text && *Text && appStricmp(Text, TEXT("undefined")) != 0;
}

UTexture* StatusBarTexture(const TCHAR* Name) {
    return StatusBarGiven(Name) ? ZCObject::LoadTexture(Name, StatusBarUndefinedTexture) : nullptr;
}

}  // namespace

SQWORD GetLevelStartExp(INT Level) {
    if (Level < 1 || Level > EXP_TABLE_LEVELS) return -1;
    return GLevelStartExp[Level - 1];
}

FExpSpan GetExpSpan(INT Level) {
    FExpSpan Span;
    if (Level < 1) Level = 1;
    if (Level >= EXP_TABLE_LEVELS) {
        Span.Start = GLevelStartExp[EXP_TABLE_LEVELS - 2];
        Span.Next = GLevelStartExp[EXP_TABLE_LEVELS - 1];
        Span.bComplete = 1;
        return Span;
    }
    Span.Start = GLevelStartExp[Level - 1];
    Span.Next = GLevelStartExp[Level];
    return Span;
}

DOUBLE GetExpProgress(SQWORD Exp, INT Level) {
    const FExpSpan Span = GetExpSpan(Level);
    if (Span.bComplete) return 1.0;
    // The record's experience may be any 64-bit number: the difference is taken wide.
    return ZGaugePercent(Exp, Span.Start, Span.Next) / 100.0;
}

// ---- The control -----------------------------------------------------------------------------

ZCStatusBarCtrl::ZCStatusBarCtrl() {}

ZCStatusBarCtrl::ZCStatusBarCtrl(const TCHAR* Title, INT TextureWidth, INT TextureHeight, const TCHAR* ForeTexture,
                                 const TCHAR* BackTexture, const TCHAR* RegenTexture, const TCHAR* WarnTexture)
    : m_TextureWidth(TextureWidth), m_TextureHeight(TextureHeight) {
    if (StatusBarGiven(Title)) m_Caption = Title;
    m_pForeTexture = StatusBarTexture(ForeTexture);
    m_pBackTexture = StatusBarTexture(BackTexture);
    m_pRegenTexture = StatusBarTexture(RegenTexture);
    m_pWarnTexture = StatusBarTexture(WarnTexture);
    m_bRegen = StatusBarGiven(RegenTexture) ? 1 : 0;
    m_bWarning = StatusBarGiven(WarnTexture) ? 1 : 0;
}

ZCStatusBarCtrl::~ZCStatusBarCtrl() { ConditionalDestroy(); }

void ZCStatusBarCtrl::ClearRegen() {
    m_RegenTime = 0.0;
    m_RegenInterval = 0;
    m_RegenPerTick = 0.0;
    m_RegenAmount = 0.0;
}

void ZCStatusBarCtrl::AgeRegen() {
    if (!(m_RegenTime > 0.0 && m_RegenAmount >= 0.0)) return;
    const DOUBLE Now = appSecondsQPC();
    const DOUBLE Elapsed = Now - m_RegenUpdated;
    m_RegenTime -= Elapsed;
    // SetRegenInfo never stores an interval below 1, so the tick length is never 0.
    m_RegenAmount -= Elapsed * m_RegenPerTick / (DOUBLE)m_RegenInterval / RegenTickScale;
    if (m_RegenTime <= 0.0 || m_RegenAmount < 0.0) m_RegenTime = m_RegenAmount = 0.0;
    m_RegenUpdated = Now;
}

void ZCStatusBarCtrl::SetValues(INT Mode, SQWORD Current, SQWORD Maximum) {
    m_Mode = Mode;
    // Low below three tenths of the maximum, the tenth taken in whole numbers first.
    m_bWarning = Current < (Maximum / 10) * 3 ? 1 : 0;
    if (Current != m_Current) AgeRegen();
    m_Current = Current;
    m_Maximum = Maximum;
}

void ZCStatusBarCtrl::SetPoint(INT Current, INT Maximum) {
    SetValues(MODE_Point, (SQWORD)Current, (SQWORD)Maximum);
    if (m_Current <= 0) ClearRegen();
}

void ZCStatusBarCtrl::SetPointPercent(SQWORD Current, SQWORD Base, SQWORD Maximum) {
    SetValues(MODE_Percent, Current, Maximum);
    m_Base = Base;
    if (m_Current <= 0) ClearRegen();
}

void ZCStatusBarCtrl::SetPointExp(SQWORD Experience, INT Level) {
    if (Level <= 0) return;
    const FExpSpan Span = GetExpSpan(Level);
    // Past the last level the gauge stays full: its span is the last one, and the value
    // shown is that span's end.
    SetPointPercent(Span.bComplete ? Span.Next : Experience, Span.Start, Span.Next);
}

void ZCStatusBarCtrl::SetRegenInfo(INT Duration, INT Interval, FLOAT AmountPerTick) {
    // A tick of no length would make the amount infinite: such a call describes nothing.
    if (Interval <= 0) return;
    m_RegenInterval = Interval;
    m_RegenTime = (DOUBLE)Duration - (DOUBLE)(Interval / 2) * RegenTickScale;
    m_RegenAmount = m_RegenTime / ((DOUBLE)Interval * RegenTickScale) * (DOUBLE)AmountPerTick;
    m_RegenPerTick = (DOUBLE)AmountPerTick;
    m_RegenUpdated = appSecondsQPC();
}

// The values are a server's (any 64-bit number): the fill is computed wide and may run past the
// gauge's edge (the clip cuts it), held to a width beyond any screen; a value or span of 0 or
// less fills nothing.
INT ZCStatusBarCtrl::GetFillWidth() const {
    if (m_Current == 0) return 0;
    const INT Width = ZFloatToInt(m_Rect.Width);
    if (m_Mode == MODE_Point) return ZGaugeFill(m_Current, m_Maximum, Width, ZGAUGE_PAST_FRAME_LIMIT);
    if (m_Mode == MODE_Percent) return ZGaugeSpanFill(m_Current, m_Base, m_Maximum, Width, ZGAUGE_PAST_FRAME_LIMIT);
    return 0;
}

INT ZCStatusBarCtrl::GetRegenWidth() const {
    if (m_RegenAmount == 0.0 || m_Maximum == 0) return 0;
    return ZFloatToInt((DOUBLE)m_Rect.Width * m_RegenAmount / (DOUBLE)m_Maximum);
}

FString ZCStatusBarCtrl::FormatPercent() const {
    if (m_Maximum == m_Base) return FString();
    return FString::Printf(TEXT("%.2f%s"), ZGaugePercent(m_Current, m_Base, m_Maximum), TEXT("%"));
}

INT ZCStatusBarCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCStatusBarCtrl::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    const INT TW = m_TextureWidth, TH = m_TextureHeight;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, W, H, 0, 0, TW, TH, m_pBackTexture, 255);
    const INT Fill = GetFillWidth();
    if (Fill > 0) Device->DrawTexture(0, 0, Fill, H, 0, 0, TW, TH, m_pForeTexture, 255);
    if (m_bRegen) {
        const INT Regen = GetRegenWidth();
        if (Regen > 0) Device->DrawTexture(Fill, 0, Regen, H, 0, 0, TW, TH, m_pRegenTexture, REGEN_ALPHA);
    }
    if (m_bWarning && Fill > 0) Device->DrawTexture(0, 0, Fill, H, 0, 0, TW, TH, m_pWarnTexture, 255);

    // The numbers sit around the centre: the current value ends 8 pixels left of it, "/" is
    // centred on it and the maximum starts 4 pixels right of it.
    const DOUBLE Half = (DOUBLE)m_Rect.Width * 0.5;
    if (m_Mode == MODE_Point) {
        if (m_Caption.Len()) Device->DrawSpecialDigit(GDD_Number, CAPTION_X, TEXT_Y, TextColor, *m_Caption, 255);
        const INT Slash = ZCGDevice::GetDigitTextWidth(GDD_Number, TEXT("/"));
        Device->DrawSpecialDigit(GDD_Number, (INT)(Half - (DOUBLE)(Slash / 2)), TEXT_Y, TextColor, TEXT("/"), 255);
        // Into buffers of the frame: the gauge paints every frame.
        TCHAR Cur[16], Max[16];
        appSprintf(Cur, TEXT("%d"), (INT)(DWORD)(QWORD)m_Current);
        appSprintf(Max, TEXT("%d"), (INT)(DWORD)(QWORD)m_Maximum);
        const INT CurW = ZCGDevice::GetDigitTextWidth(GDD_Number, Cur);
        Device->DrawSpecialDigit(GDD_Number, (INT)(Half - (DOUBLE)CurW - 6.0 - 2.0), TEXT_Y, TextColor, Cur, 255);
        Device->DrawSpecialDigit(GDD_Number, (INT)(Half + 6.0 - 2.0), TEXT_Y, TextColor, Max, 255);
    } else if (m_Mode == MODE_Percent) {
        if (m_Maximum != m_Base) {
            TCHAR Text[48];
            appSprintf(Text, TEXT("%.2f%s"), ZGaugePercent(m_Current, m_Base, m_Maximum), TEXT("%"));
            const INT TextW = ZCGDevice::GetDigitTextWidth(GDD_Number, Text);
            Device->DrawSpecialDigit(GDD_Number, (INT)(Half - (DOUBLE)(TextW / 2)), TEXT_Y, TextColor, Text, 255);
        }
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
