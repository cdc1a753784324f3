// Drawer windows: a frame window that hangs from one edge of another frame window, its
// owner, slides out from behind the owner when shown and back behind it when hidden. The
// drawer becomes a child of the owner, follows it through an anchor, flips to the opposite
// edge when the chosen one would push it off the screen, and is clipped so that the part
// still behind the owner is not drawn.
//
// ZCDrawerWindowInfo, engine class "CDrawerWindowInfo": the drawer's record, one per drawer,
// owned by the drawer frame window. The sliding itself is ZCFrameWnd's (ZDrawerWnd.cpp).
#pragma once

#include "ZWnd.h"

class ZCFrameWnd;

// The side of the owner where a drawer opens.
enum EDrawerDirection {
    DD_Left = 1,
    DD_Right = 2,
    DD_Up = 3,
    DD_Down = 4,
};

// Slide speed in pixels per second.
#define DRAWER_SLIDE_SPEED 500.0f

class ZCDrawerWindowInfo : public ZCObject {
    DECLARE_CLASS(ZCDrawerWindowInfo, ZCObject, 0, Velpane)
public:
    ZCDrawerWindowInfo() = default;
    ~ZCDrawerWindowInfo() override;

    // Owner name, drawer, direction, offset, fixed flag; owner unresolved, not opposite.
    void Init(const FString& InOwnerName, ZCFrameWnd* InDrawer, INT InDirection, INT InOffset, INT bInDirectionFixed);
    // The same with the owner known.
    void Init(ZCWnd* InOwner, ZCFrameWnd* InDrawer, INT InDirection, INT InOffset, INT bInDirectionFixed);

    // The owner frame window, resolved by name on first need: it must be a frame window that
    // is neither the drawer nor one of its ancestors ("%s cannot be drawer owner of %s"
    // otherwise). The drawer is re-parented under it. Null while none answers.
    ZCWnd* GetOwnerWnd();
    // The owner as resolved so far (no look-up).
    ZCWnd* GetResolvedOwner() const { return Owner; }
    // Forgets the owner (the owner is going).
    void ForgetOwner() { Owner = nullptr; }
    // The direction, swapped 1<->2 and 3<->4 while the opposite edge is in use.
    INT GetDirection() const;
    INT GetBaseDirection() const { return Direction; }
    INT IsDirectionFixed() const { return bDirectionFixed; }
    void SetOppositeDirection(INT bOpposite) { this->bOpposite = bOpposite ? 1 : 0; }
    INT IsOppositeDirection() const { return bOpposite; }
    INT GetOffset() const { return Offset; }
    const FString& GetOwnerName() const { return OwnerName; }

    // Makes Owner the drawer's parent (taken out of its old parent's list) and tells the
    // owner about its drawer. Owner style gains OwnerStyle. 1 on success.
    static INT AttachToOwner(ZCFrameWnd* Drawer, ZCWnd* Owner, DWORD OwnerStyle);

    // Fields, in record order.
    FString OwnerName;
    ZCWnd* Owner = nullptr;
    ZCFrameWnd* Drawer = nullptr;
    INT Offset = 0;
    INT bOpposite = 0;
    INT Direction = 0;
    INT bDirectionFixed = 0;
};
