// The private manufacture shops.
//
// ZCRecipeShopWnd, engine class "CRecipeShopWnd": the owner's set-up. The learned recipes
// above (grid mode 1), the shop's list below (mode 0); a recipe goes onto the list with a
// fee typed into dialog 35 (a recipe already listed keeps its fee), comes off it by the up
// button or a drag back. OK sends the list (RequestRecipeShopListSet: n, then recipe index
// and fee per entry), also when it is empty. "(entries/20)" over the list is only shown:
// the server holds the limit.
//
// ZCRecipeBuyListWnd, engine class "CRecipeBuyListWnd": another character's manufacture
// shop: one row per offered recipe (ZCRecipeListBox: product icon and name, fee, success
// rate), the crafter's MP bar and an amount. Choosing a row asks for that recipe's order
// details (RequestRecipeShopMakeInfo); the order window then takes the list's place.
// Control ids: ZCRecipeShopWnd 240 quit, 244 OK, 246 up, 247 down, 248 cancel (no control
// carries it), 249 message; ZCRecipeBuyListWnd 6661 the list, 4121 close.
#pragma once

#include "ZCommerceItemWnd.h"
#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZListBox.h"
#include "ZWnd.h"

class ZCButton;
class ZCTextBox;
class UTexture;

class ZCRecipeShopItemWnd : public ZCCommerceItemWnd {
    DECLARE_CLASS(ZCRecipeShopItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum { MODE_List = 0, MODE_Learned = 1, FEE_DIALOG = 35, FEE_MESSAGE = 963 };

    ZCRecipeShopItemWnd();
    ZCRecipeShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCRecipeShopItemWnd() override;

    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;
    // The fee dialog's answer: the selected recipe's fee, then onto the list.
    INT OnDialogMsg(INT Value, INT DialogID) override;
    // Learned grid: a copy onto the list unless the class is listed; list: the selected
    // entry comes off.
    void MoveRecipe(ZCItem* Item);
    void AskFee(ZCItem* Row);

protected:
    INT GetTooltipVariant() const override { return m_nMode == MODE_List ? 32 : 0; }
    UClass* GetDropTargetClass() const override;
};

class ZCRecipeShopWnd : public ZCWnd, public ZConsoleRecipeShopView {
    DECLARE_CLASS(ZCRecipeShopWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 243,
        QUIT_ID = 240,
        OK_ID = 244,
        UP_ID = 246,
        DOWN_ID = 247,
        CANCEL_ID = 248,
        MESSAGE_ID = 249,
        MESSAGE_DIALOG = 36,
        SHOWN_LIMIT = 20,
        TITLE_SETUP = 1212,
        TITLE_OTHER = 1213,
    };

    ZCRecipeShopWnd();
    ~ZCRecipeShopWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    void HideWindowWithPacket() override;

    INT OnUpBtnClick();
    INT OnDownBtnClick();
    INT OnOKBtnClick();
    INT OnCancelBtnClick();
    INT OnQuitBtnClick();
    INT OnMessageBtnClick();

    // ---- ZConsoleRecipeShopView ----
    void SetShopMode(INT Mode) override;
    INT AddFirstListItem(const ZItemInfo& Info) override;
    INT AddSecondListItem(const ZItemInfo& Info) override;

    INT GetShopMode() const { return m_nMode; }
    ZCRecipeShopItemWnd* GetLearnedGrid() const { return m_pLearned; }
    ZCRecipeShopItemWnd* GetListGrid() const { return m_pList; }
    FString MakeCounterText() const;

protected:
    ZCRecipeShopItemWnd* m_pLearned = nullptr;
    ZCRecipeShopItemWnd* m_pList = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_nMode = 0;
};

class ZCRecipeListBox : public ZCListBox {
    DECLARE_CLASS(ZCRecipeListBox, ZCListBox, 0, Velpane)
public:
    enum { MAX_ROWS = 100, SHOWN_ROWS = 5, ROW_HEIGHT = 46, ROW_GAP = 4, LEFT_MARGIN = 7, TOP_MARGIN = 4 };

    ZCRecipeListBox();
    ~ZCRecipeListBox() override;

    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnPostPaint(ZCGDevice* Device) override;
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;
    // The row under the screen point; the gap under a row belongs to it. -1 on none.
    INT GetRowAt(INT X, INT Y) override;
    INT GetRowPitch() override { return ROW_HEIGHT + ROW_GAP; }

    INT AddRecipeRow(const ZRecipeItemInfo& Row);
    // The selected row into Out; 0 when none is selected.
    UBOOL GetSelectedRecipe(ZRecipeItemInfo& Out) const;
    INT GetRecipeRowNum() const { return m_Recipes.Num(); }

protected:
    struct FRecipeRow {
        ZRecipeItemInfo Info;
        UTexture* Icon = nullptr;
        TooltipInfo Tooltip;
    };
    void FreeRows();
    TArray<FRecipeRow*> m_Recipes;
    UTexture* m_pSelect = nullptr;
    INT m_nMouseX = -1, m_nMouseY = -1;
};

class ZCRecipeBuyListWnd : public ZCWnd, public ZConsoleRecipeBuyListView {
    DECLARE_CLASS(ZCRecipeBuyListWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { FRAME_ID = 255, LIST_ID = 6661, CLOSE_ID = 4121, CLOSE_TITLE = 646, CLOSE_SOUND = 6 };

    ZCRecipeBuyListWnd();
    ~ZCRecipeBuyListWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    INT OnCreate() override;
    INT OnDestroy() override;
    void Clear() override;
    INT OnPaint(ZCGDevice* Device) override;
    INT OnCloseBtnClick();
    INT OnRecipeSelected();

    // ---- ZConsoleRecipeBuyListView ----
    void SetShopOwner(INT OwnerID, INT MP, INT MaxMP, INT Amount) override;
    INT AddRecipeRow(const ZRecipeItemInfo& Row) override;
    INT GetCrafterID() const override { return m_nOwnerID; }
    void SetCrafterMP(INT MP) override { m_nMP = MP; }

    INT GetMP() const { return m_nMP; }
    ZCRecipeListBox* GetList() const { return m_pList; }
    ZCTextBox* GetAmountBox() const { return m_pAmountBox; }

protected:
    ZCRecipeListBox* m_pList = nullptr;
    ZCButton* m_pCloseBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pMPTexture = nullptr;
    ZCTextBox* m_pAmountBox = nullptr;
    INT m_nOwnerID = -1, m_nMP = 0, m_nMaxMP = 0, m_nAmount = 0;
};
