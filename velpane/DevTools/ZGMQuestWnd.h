// ZCGMQuestWnd: the game master's view of another character's quests, 256 x 355: the quest
// journal under a title bar of its own (id 0xF0F119), its tree 20 pixels lower, without the
// abandon button and the target check box. It neither sets nor clears the player's quest
// target, and showing it keeps what it holds (the player's journal refills itself when shown).
//
// The console's answer fills it: the list begins (BeginRefresh empties it, pairs included),
// the quests come as the journal's do, and the character's quest items come as pairs of
// class id and count. The needed items of the selected quest show the sum of the pairs of
// their class (0 without one): the same class may come in several pairs.
//
// The row CWND_GMQuest makes it hidden; the panel's quest button toggles it.
//
// Slots overridden: 3 destructor, 37 OnCreate, 72 ShowWindow, 85 Clear, 89 OnPaint.
#pragma once

#include "ZConsoleGMViews.h"
#include "ZQuestJournalWnd.h"

class ZCGMQuestWnd : public ZCQuestGaraTreeWnd, public ZConsoleGMQuestView {
    DECLARE_CLASS(ZCGMQuestWnd, ZCQuestGaraTreeWnd, 0, Velpane)
public:
    enum {
        VIEW_HEIGHT = 355,
        FRAME_ID = 0xF0F119,
        TITLE_HEIGHT = 20,
        TREE_X = 7, TREE_Y = 47, TREE_WIDTH = 242,
    };
    struct FQuestItemPair {
        INT ClassID;
        INT Count;
    };

    ZCGMQuestWnd();
    ~ZCGMQuestWnd() override;

    INT OnCreate() override;                  // 37
    void ShowWindow() override;               // 72
    // The tree, the pairs and the quest count emptied.
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleGMQuestView: appends the pair; its index ----
    INT AddQuestItem(INT ItemClassID, INT Count) override;

    const TArray<FQuestItemPair>& GetQuestItems() const { return m_QuestItems; }

protected:
    // The sum of the pairs of that class.
    INT HeldItemCount(INT ClassID) const override;

private:
    TArray<FQuestItemPair> m_QuestItems;
};
