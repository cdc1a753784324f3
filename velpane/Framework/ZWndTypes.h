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
