// Small value types shared by every window of the interface: rectangles and points in
// screen pixels, anchor points and side directions. Kept apart from ZWnd.h so that the
// drawing device and plain records can use them without the window classes.
#pragma once

#include "Core.h"
#include "Win32Types.h"

class ZCWnd;
class ZCWndHandle;
class ZCVirtualWndMain;
class ZCGDevice;

// Window places and sizes stay within +-WND_MAX_COORD pixels (sizes within 0 to it): the
// values files, definitions, scripts and the server give may be any 32-bit number, so the
// window code holds what it is given there and makes its sums wide. Within the range every
// sum of a few places and sizes fits an INT, and a float holds them exactly enough.
enum { WND_MAX_COORD = 1 << 26 };
// V held to +-WND_MAX_COORD.
inline INT appWndCoord(SQWORD V) { return V > WND_MAX_COORD ? WND_MAX_COORD : V < -WND_MAX_COORD ? -WND_MAX_COORD : (INT)V; }
// A + B (+ C), held to +-WND_MAX_COORD.
inline INT appWndAdd(INT A, INT B, INT C = 0) { return appWndCoord((SQWORD)A + B + C); }
// A float place or length as a whole pixel, truncated toward zero, held to +-WND_MAX_COORD
// (a value that is not a number counts as 0).
inline INT appWndCoordF(double V) {
    if (!(V == V)) return 0;
    return V >= (double)WND_MAX_COORD ? WND_MAX_COORD : V <= -(double)WND_MAX_COORD ? -WND_MAX_COORD : (INT)V;
}
// A window length: 0 up to WND_MAX_COORD (a value that is not a number counts as 0).
inline FLOAT appWndLength(double V) {
    if (!(V > 0.0)) return 0.f;
    return V >= (double)WND_MAX_COORD ? (FLOAT)WND_MAX_COORD : (FLOAT)V;
}

// A float truncated toward zero in 64 bits, held to +-2^62 (a value that is not a number counts
// as 0): wide enough for the edge of any rectangle, held or not, as the hit tests take it.
inline SQWORD appWndTrunc64(double V) {
    if (!(V == V)) return 0;
    constexpr double Limit = 4611686018427387904.0;  // 2^62
    return V >= Limit ? (SQWORD)Limit : V <= -Limit ? -(SQWORD)Limit : (SQWORD)V;
}
// The right and bottom edges of a rectangle as the hit tests take them: the whole part of
// x + width (a float sum) and y plus the whole part of height, in 64 bits.
inline SQWORD appWndRightEdge(INT X, FLOAT Width) { return appWndTrunc64((FLOAT)X + Width); }
inline SQWORD appWndBottomEdge(INT Y, FLOAT Height) { return (SQWORD)Y + appWndTrunc64(Height); }

// The length of one part of a control (a cell, a column, a row, a gap), either sign, and the
// number of parts a control lays out in a row or a column: what a definition may give a
// control, held so that a part's place (its index times a length) fits an INT with room.
enum { WND_MAX_PART = 1 << 14, WND_MAX_PARTS = 10000 };
// V held to [Lo, Hi].
inline INT appWndClamp(INT V, INT Lo, INT Hi) { return V < Lo ? Lo : V > Hi ? Hi : V; }
// A part's length, held to +-WND_MAX_PART.
inline INT appWndPart(INT V) { return appWndClamp(V, -WND_MAX_PART, WND_MAX_PART); }

// A window rectangle: x, y are whole screen pixels, width and height are floats (a window
// may be laid out at a fraction and is drawn at the truncated size).
struct ZCRect {
    INT X = 0;
    INT Y = 0;
    FLOAT Width = 0.f;
    FLOAT Height = 0.f;

    ZCRect() = default;
    ZCRect(INT InX, INT InY, FLOAT InW, FLOAT InH) : X(InX), Y(InY), Width(InW), Height(InH) {}
    bool operator==(const ZCRect& O) const { return X == O.X && Y == O.Y && Width == O.Width && Height == O.Height; }

    // 1 when the point lies in the rectangle, edges included (x <= px <= x + width and
    // y <= py <= y + height).
    INT IsInclude(INT PX, INT PY) const {
        return (X <= PX && (FLOAT)PX <= (FLOAT)X + Width && Y <= PY && (FLOAT)PY <= (FLOAT)Y + Height) ? 1 : 0;
    }
    // 1 when one of the four corners of the other rectangle (the sums truncated to whole
    // pixels) lies in this one. A rectangle that crosses this one with no corner inside it
    // does not count.
    INT Intersects(INT OX, INT OY, FLOAT OW, FLOAT OH) const {
        const INT Right = (INT)((FLOAT)OX + OW), Bottom = (INT)((FLOAT)OY + OH);
        return (IsInclude(OX, OY) || IsInclude(Right, OY) || IsInclude(OX, Bottom) || IsInclude(Right, Bottom)) ? 1 : 0;
    }
};

struct ZCPoint {
    INT X = 0;
    INT Y = 0;

    ZCPoint() = default;
    ZCPoint(INT InX, INT InY) : X(InX), Y(InY) {}
    bool operator==(const ZCPoint& O) const { return X == O.X && Y == O.Y; }
};

// The nine anchor points of a rectangle; 0 = not anchored.
enum AnchorType {
    AT_None = 0,
    AT_TopLeft = 1,
    AT_TopCenter = 2,
    AT_TopRight = 3,
    AT_CenterLeft = 4,
    AT_CenterCenter = 5,
    AT_CenterRight = 6,
    AT_BottomLeft = 7,
    AT_BottomCenter = 8,
    AT_BottomRight = 9,
};

// A side of a window (title bar direction, resize grip side).
enum DirectionType {
    DT_None = 0,
    DT_Left = 1,
    DT_Right = 2,
    DT_Top = 3,
    DT_Bottom = 4,
};

// Mouse points arrive packed in lParam: x is the signed low 16 bits, y the 32-bit value
// shifted right arithmetically by 16.
inline INT UnpackPointX(LPARAM LParam) { return (INT)(SWORD)(LParam & 0xFFFF); }
inline INT UnpackPointY(LPARAM LParam) { return ((INT)(DWORD)(LParam & 0xFFFFFFFF)) >> 16; }
inline LPARAM PackPoint(INT X, INT Y) { return (LPARAM)(INT)(((DWORD)Y << 16) + ((DWORD)X & 0xFFFF)); }
