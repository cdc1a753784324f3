// The control base: notifications to the owner, messages by handle, the form name and the
// disabled look.
#include <string>

#include "TestWndSupport.h"
#include "UnTex.h"
#include "VirtualMain.h"
#include "ZControl.h"

// A control that answers a message as the test says.
class ZCHWTestCtrl : public ZControl {
    DECLARE_CLASS(ZCHWTestCtrl, ZControl, 0, VelpaneTests)
public:
    ZCHWTestCtrl() = default;
    // Every message is logged before anything else. 0x7001 returns Answer without reaching the
    // base class, and all other messages fall through to ZControl::WindowProc.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        Got.push_back({Msg, WParam, LParam});
        if (Msg == 0x7001) return Answer;
        return ZControl::WindowProc(Msg, WParam, LParam);
    }
    struct FMsg {
        UINT Msg;
        WPARAM W;
        LPARAM L;
    };
    // Messages in arrival order. Tests clear it between rounds, so an index refers to a message of
    // the current round only.
    std::vector<FMsg> Got;
    INT Answer = 0;
};
IMPLEMENT_CLASS_FULL(ZCHWTestCtrl, ZControl, 0, TEXT("VelpaneTests"), &ZCHWTestCtrl::InternalConstructor)

class FControlTest : public FWndTest {
protected:
    // Builds a 20x20 control at the parent's origin with the given ID and shows it as Parent's
    // child. A null Disable leaves the disabled texture for creation to load, as
    // DisabledTextureIsLoadedAtCreateUnlessGiven checks.
    ZCHWTestCtrl* Ctrl(ZCWnd* Parent, INT ID, UTexture* Disable = nullptr) {
        ZCHWTestCtrl* C = new ZCHWTestCtrl();
        C->SetControlID(ID);
        C->SetDefaultDisableTexture(Disable);
        C->m_Rect = ZCRect(0, 0, 20.f, 20.f);
        return Parent->AdoptChild(C, ZWS_SHOW);
    }
};

TEST_F(FControlTest, ConstructionDefaults) {
    ZCHWTestCtrl* C = new ZCHWTestCtrl();
    EXPECT_EQ(C->GetControlID(), 0);
    // Unlike the control ID, the alternative ID starts at -1 rather than 0.
    EXPECT_EQ(C->GetAlternativeID(), -1);
    EXPECT_EQ(C->GetControlName(), nullptr);
    EXPECT_EQ(C->GetValueText(), nullptr);
    EXPECT_EQ(C->GetDefaultDisableTexture(), nullptr);
    EXPECT_STREQ(appToUTF8(ZControl::StaticClass()->GetName()).c_str(), "Control");
    delete C;
}

TEST_F(FControlTest, NotifyParentReachesTheOwnerWhateverItAnswers) {
    ZCHWTestWnd* Owner = Top("Owner");
    ZCHWTestCtrl* Parent = Ctrl(Owner, 1);
    ZCHWTestCtrl* C = Ctrl(Parent, 42);
    // Running once with Answer 0 and once with 1 shows that both NotifyParent and
    // SendMessageToParent return 1 whatever the parent answers.
    for (INT Answer : {0, 1}) {
        Parent->Answer = Answer;
        Parent->Got.clear();
        // NotifyParent sends WM_Q5_CONTROLNOTIFY with the sender's control ID (42) as WParam and
        // the code (7) as LParam.
        EXPECT_EQ(C->NotifyParent(7), 1);
        ASSERT_EQ(Parent->Got.size(), 1u);
        EXPECT_EQ(Parent->Got[0].Msg, (UINT)WM_Q5_CONTROLNOTIFY);
        EXPECT_EQ(Parent->Got[0].W, (WPARAM)42);
        EXPECT_EQ(Parent->Got[0].L, (LPARAM)7);
        EXPECT_EQ(C->SendMessageToParent(0x7001, 3, 4), 1);
        EXPECT_EQ(Parent->Got.back().W, (WPARAM)3);
    }
    // Unregistered and top-level controls have nobody to tell.
    ZCHWTestCtrl* Loose = new ZCHWTestCtrl();
    // A control never adopted into a tree has no parent, so both calls return 0.
    EXPECT_EQ(Loose->NotifyParent(1), 0);
    EXPECT_EQ(Loose->SendMessageToParent(0x7001, 0, 0), 0);
    delete Loose;
}

TEST_F(FControlTest, SendMessageToHandleAnswersZeroOrOne) {
    ZCHWTestWnd* Owner = Top("Owner");
    ZCHWTestCtrl* C = Ctrl(Owner, 5);
    EXPECT_EQ(ZControl::SendMessageToHandle(nullptr, 0x7001, 0, 0), 0);
    struct Case {
        INT Answer, Expected;
    } Cases[] = {{0, 0}, {1, 1}, {77, 1}};
    for (const Case& K : Cases) {
        C->Answer = K.Answer;
        EXPECT_EQ(ZControl::SendMessageToHandle(C->GetHandle(), 0x7001, 0, 0), K.Expected) << K.Answer;
    }
}

TEST_F(FControlTest, ControlNameIsCutTo127Characters) {
    ZCHWTestCtrl* C = new ZCHWTestCtrl();
    C->SetControlName(TEXT("Amount"));
    EXPECT_EQ(appToUTF8(C->GetControlName()), "Amount");
    // A null name leaves the previous name in place, while an empty string clears it to null.
    C->SetControlName(nullptr);
    EXPECT_EQ(appToUTF8(C->GetControlName()), "Amount");
    const FString Long(200, 'x');
    C->SetControlName(*Long);
    // A 200-character name is stored as its first 127 characters.
    EXPECT_EQ(appStrlen(C->GetControlName()), 127);
    C->SetControlName(TEXT(""));
    EXPECT_EQ(C->GetControlName(), nullptr);
    delete C;
}

TEST_F(FControlTest, DisabledTextureIsLoadedAtCreateUnlessGiven) {
    ZCHWTestWnd* Owner = Top("Owner");
    UTexture* Own = ZCObject::LoadTexture(TEXT("Default.WhiteTexture"), 1);
    ZCHWTestCtrl* Plain = Ctrl(Owner, 1);
    ZCHWTestCtrl* Given = Ctrl(Owner, 2, Own);
    ASSERT_TRUE(Plain->GetDefaultDisableTexture());
    // With no texture given, creation loads one named "Disable".
    EXPECT_EQ(appToUTF8(Plain->GetDefaultDisableTexture()->GetName()), "Disable");
    EXPECT_EQ(Given->GetDefaultDisableTexture(), Own);
}

TEST_F(FControlTest, ReturnFocusToParent) {
    ZCHWTestWnd* Owner = Top("Owner");
    ZCHWTestCtrl* C = Ctrl(Owner, 1);
    C->SetFocus();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), C);
    // Focus goes to the control's direct parent, here the top-level Owner.
    C->ReturnFocusToParent();
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), Owner);
    EXPECT_FALSE(C->HasFocus());
}
