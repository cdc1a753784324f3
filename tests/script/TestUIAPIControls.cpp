// The text, button, edit, texture, check-box and combo-box natives on found controls,
// called by name as a script calls them. One row per effect.
#include <functional>

#include "UIAPITestSupport.h"
#include "ZFrameCtrl.h"
#include "ZIcon.h"
#include "ZTooltip.h"

namespace {

// One row of the control table. Run performs the natives and returns a string describing the
// effect, and Expected is that string.
struct FControlEffectCase {
    const char* What;
    std::function<std::string()> Run;
    const char* Expected;
};

// These are the script class names passed as the first argument to Run and Get in the rows below.
const char* const TB = "UIAPI_TEXTBOX";
const char* const BT = "UIAPI_BUTTON";
const char* const EB = "UIAPI_EDITBOX";
const char* const ME = "UIAPI_MULTIEDITBOX";
const char* const TX = "UIAPI_TEXTURECTRL";
const char* const CB = "UIAPI_CHECKBOX";
const char* const CO = "UIAPI_COMBOBOX";

// Formats a DWORD as eight uppercase hex digits. The expected FF123456 in the text-colour row is
// the packed m_Color, with alpha FF ahead of the 12 34 56 colour bytes.
std::string UIAPIHex(DWORD V) {
    char Buf[16];
    snprintf(Buf, sizeof(Buf), "%08X", V);
    return Buf;
}

}  // namespace

// The rows run in order on one fixture, and later rows depend on earlier ones. The row that drops
// the system string expects the index 9001 set by the row before it. The combo rows expect an
// empty box before adding four elements, then select within those elements and clear them.
TEST_F(FUIAPITest, ControlNativesActOnTheControlTheyFindByName) {
    const FString Keep = TEXT("kept");
    const FControlEffectCase Cases[] = {
        // Text box
        {"SetText, then GetText", [&] {
             Run(TB, "SetText", "Text", "Hello");
             return ToUtf8(Get(TB, "GetText", Keep, "Text"));
         }, "Hello"},
        {"SetInt with a negative value", [&] {
             Run(TB, "SetInt", "Text", -25);
             return ToUtf8(Get(TB, "GetText", Keep, "Text"));
         }, "-25"},
        {"GetText of a box titled by a system string gives that string", [&] {
             // The index is set on the control directly, and SetProperText makes it show the
             // system string, which the table gives as "Log on".
             Text->m_SystemStringIndex = 9001;
             Text->SetProperText();
             return ToUtf8(Get(TB, "GetText", Keep, "Text"));
         }, "Log on"},
        {"SetText drops the system string", [&] {
             Run(TB, "SetText", "Text", "Plain");
             // -1 in m_SystemStringIndex means the box is no longer titled by an index.
             return std::to_string(Text->m_SystemStringIndex) + " " + ToUtf8(Text->GetText());
         }, "-1 Plain"},
        {"SetAlign stores the code", [&] {
             Run(TB, "SetAlign", "Text", 3);
             return std::to_string(Text->m_Align);
         }, "3"},
        {"SetTextColor draws opaque whatever the alpha", [&] {
             // The alpha passed is 0, yet the stored colour has alpha FF.
             Run(TB, "SetTextColor", "Text", FColor(0x12, 0x34, 0x56, 0));
             return UIAPIHex(Text->m_Color);
         }, "FF123456"},
        // Button
        {"SetButtonName titles the button with a system string", [&] {
             Run(BT, "SetButtonName", "Button", 9002);
             return ToUtf8(Button->GetTitleText());
         }, "Exit"},
        {"SetButtonTooltip fills the second part; an empty text changes nothing", [&] {
             Run(BT, "SetButtonTooltip", "Button", "Opens the bag");
             // The second call, with an empty text, must leave the first description in place. The
             // title stays empty and the tooltip type reads 1.
             Run(BT, "SetButtonTooltip", "Button", "");
             const TooltipInfo& Info = Button->GetTooltip()->Info;
             return "[" + ToUtf8(Info.Title) + "][" + ToUtf8(Info.Description) + "]" +
                    std::to_string(Button->m_TooltipType);
         }, "[][Opens the bag]1"},
        // Edit box
        {"SetString replaces the text and reports the change", [&] {
             Run(EB, "SetString", "Edit", "abc");
             Run(EB, "SetString", "Edit", "xyz");
             // Each SetString raises one OnChangeEditBox event, so two calls count 2.
             return ToUtf8(Get(EB, "GetString", Keep, "Edit")) + " " +
                    std::to_string(Events("script:OnChangeEditBox(Edit)"));
         }, "xyz 2"},
        {"an empty box gives an empty string", [&] {
             Edit->Clear();
             return "[" + ToUtf8(Get(EB, "GetString", Keep, "Edit")) + "]";
         }, "[]"},
        {"a number box shows commas and gives the digits", [&] {
             // The box shows the number grouped with commas, while GetString returns only the
             // digits.
             Run(EB, "SetString", "Number", "1234567");
             return ToUtf8(Number->GetLeftPart()) + " " + ToUtf8(Get(EB, "GetString", Keep, "Number"));
         }, "1,234,567 1234567"},
        // Multi-line edit box
        {"SetString twice keeps both texts", [&] {
             // On a multi-line box a second SetString adds to the text, so "one" then "two" reads
             // "onetwo".
             Run(ME, "SetString", "Multi", "one");
             Run(ME, "SetString", "Multi", "two");
             return ToUtf8(Get(ME, "GetString", Keep, "Multi"));
         }, "onetwo"},
        // Texture control
        {"a texture that cannot be found shows the black default", [&] {
             Run(TX, "SetTexture", "Texture", "NoSuch.Group.Texture");
             UTexture* T = Texture->GetTexture();
             // The null check keeps the row from crashing if no texture is set. The expected
             // result is the black default, not "none".
             return T ? ToUtf8(T->GetPathName()) : std::string("none");
         }, "Default.BlackTexture"},
        {"type and clan crest are stored; the texture stays", [&] {
             UTexture* Before = Texture->GetTexture();
             Run(TX, "SetTextureType", "Texture", 2);
             Run(TX, "SetTextureWithClanCrest", "Texture", 77);
             // The last number is 1 when the texture pointer is unchanged by both calls.
             return std::to_string(Texture->m_DrawType) + " " + std::to_string(Texture->m_ClanID) + " " +
                    std::to_string(Texture->GetTexture() == Before);
         }, "2 77 1"},
        // Check box
        {"SetCheck raises no event", [&] {
             Run(CB, "SetCheck", "Check", true);
             // The sentinel 7 makes a written result easy to tell apart. The row expects 1 for
             // checked and an empty event log.
             return std::to_string(Get(CB, "IsChecked", (UBOOL)7, "Check")) + " " + std::to_string(EventLog().size());
         }, "1 0"},
        {"disable, toggle twice", [&] {
             Run(CB, "SetDisable", "Check", true);
             const UBOOL A = Get(CB, "IsDisable", (UBOOL)7, "Check");
             Run(CB, "ToggleDisable", "Check");
             const UBOOL B = Get(CB, "IsDisable", (UBOOL)7, "Check");
             Run(CB, "ToggleDisable", "Check");
             // Disabled, toggled off, then toggled back on, giving "101".
             return std::to_string(A) + std::to_string(B) + std::to_string(Get(CB, "IsDisable", (UBOOL)7, "Check"));
         }, "101"},
        {"SetTitle sets the literal title; a box titled by an index keeps showing it", [&] {
             Run(CB, "SetTitle", "Check", "Loot");
             const std::string A = ToUtf8(Check->GetTitleText());
             // Once the box is titled by index 9002, SetTitle still stores the literal in m_Title,
             // but GetTitleText keeps showing the indexed text "Exit".
             Check->m_TitleIndex = 9002;
             Run(CB, "SetTitle", "Check", "Again");
             return A + " " + ToUtf8(Check->m_Title) + " " + ToUtf8(Check->GetTitleText());
         }, "Loot Again Exit"},
        // Combo box
        {"empty texts and negative indexes add nothing", [&] {
             // An empty text or a negative system-string index is refused by all four adding
             // natives, with or without a reserved value.
             Run(CO, "AddString", "Combo", "");
             Run(CO, "SYS_AddString", "Combo", -1);
             Run(CO, "AddStringWithReserved", "Combo", "", 3);
             Run(CO, "SYS_AddStringWithReserved", "Combo", -1, 3);
             return std::to_string(Combo->GetElementCount());
         }, "0"},
        {"elements with and without reserved values", [&] {
             Run(CO, "AddString", "Combo", "Alpha");
             Run(CO, "AddStringWithReserved", "Combo", "Beta", 7);
             Run(CO, "SYS_AddString", "Combo", 9001);
             Run(CO, "SYS_AddStringWithReserved", "Combo", 9002, 9);
             std::string S;
             // The loop reads one index past the four elements. Index 4 gives "" and -1, and
             // elements added without a reserved value also give -1.
             for (INT i = 0; i <= 4; i++)
                 S += "[" + ToUtf8(Get(CO, "GetString", Keep, "Combo", i)) + "/" +
                      std::to_string(Get(CO, "GetReserved", 55, "Combo", i)) + "]";
             return S;
         }, "[Alpha/-1][Beta/7][Log on/-1][Exit/9][/-1]"},
        {"a selection inside the elements is stored quietly", [&] {
             Run(CO, "SetSelectedNum", "Combo", 2);
             const INT A = Get(CO, "GetSelectedNum", 55, "Combo");
             // -1 is stored as given, raising no event and no warning.
             Run(CO, "SetSelectedNum", "Combo", -1);
             return std::to_string(A) + " " + std::to_string(Get(CO, "GetSelectedNum", 55, "Combo")) + " " +
                    std::to_string(EventLog().size()) + " " + std::to_string(ScriptWarnings());
         }, "2 -1 0 0"},
        {"Clear empties the box and its selection", [&] {
             Run(CO, "SetSelectedNum", "Combo", 1);
             // Clear resets the selection to -1 as well as removing the elements.
             Run(CO, "Clear", "Combo");
             return std::to_string(Combo->GetElementCount()) + " " +
                    std::to_string(Get(CO, "GetSelectedNum", 55, "Combo"));
         }, "0 -1"},
    };
    // Only the event log and log history are reset between rows. The fixture's controls carry each
    // row's effect into the next.
    for (const FControlEffectCase& C : Cases) {
        SCOPED_TRACE(C.What);
        EventLog().clear();
        appClearLogHistory();
        EXPECT_EQ(C.Run(), C.Expected);
        // No row may produce a script warning, including the refused combo additions.
        EXPECT_EQ(ScriptWarnings(), 0);
    }
}

// A script's selection is stored as given, quietly; one that names no element selects nothing
// the box shows, and reading its text or reserved value gives "" and -1.
TEST_F(FUIAPITest, ComboSelectionFromAScriptIsStoredAsGiven) {
    // The box holds "a", "b" and "c" at indexes 0 to 2. AddString gives them no reserved value, so
    // GetReserved reads -1 for every index below.
    for (const char* T : {"a", "b", "c"}) Run("UIAPI_COMBOBOX", "AddString", "Combo", T);
    const FString Keep = TEXT("kept");
    // 1 names "b". 10 lies past the end, while -2 and -1 are negative. Each of these is read back
    // exactly as given.
    for (INT Index : {1, 10, 3, -2, -1}) {
        SCOPED_TRACE(Index);
        appClearLogHistory();
        Run("UIAPI_COMBOBOX", "SetSelectedNum", "Combo", Index);
        EXPECT_EQ(Get("UIAPI_COMBOBOX", "GetSelectedNum", 55, "Combo"), Index);
        const UBOOL bNames = Index >= 0 && Index < 3;
        // The box's own lookup returns null for any index outside 0..2, yet the stored selection
        // keeps that index.
        EXPECT_EQ(Combo->GetString(Index) != nullptr, bNames);
        EXPECT_EQ(ToUtf8(Get("UIAPI_COMBOBOX", "GetString", Keep, "Combo", Index)), bNames ? "b" : "");
        EXPECT_EQ(Get("UIAPI_COMBOBOX", "GetReserved", 55, "Combo", Index), -1);
        EXPECT_EQ(ScriptWarnings(), 0);
        EXPECT_TRUE(EventLog().empty());
    }
}

// A system-string index the table lacks: the window natives refuse it with one script warning
// (a negative one where they ignore it says nothing); a button keeps its title, as the button
// itself refuses an index without a text; a combo box takes the element, which has no text.
TEST_F(FUIAPITest, SystemStringIndicesFromAScriptAreChecked) {
    struct FIndexCase {
        const char* Class;
        const char* Native;
        const char* Window;
        INT Index;
        INT Warnings;
        INT Elements;  // the combo box's elements afterwards
    };
    // Before the cases, each target gets a valid system-string title. The loop checks after every
    // case that these survive: "Log on" on Framed and on Panel's icon window, index 9002 on
    // Other's tooltip, and "Exit" on Button.
    Run("UIAPI_WINDOW", "SetWindowTitle", "Framed", 9001);
    Run("UIAPI_BUTTON", "SetButtonName", "Button", 9002);
    Run("UIAPI_WINDOW", "Iconize", "Panel", "Icons.NoSuchIcon", 9001);
    Other->SetTooltipStyle(TOOLTIP_DEFAULT, 0);
    Run("UIAPI_WINDOW", "SetTooltipText", "Other", 9002);
    const FIndexCase Cases[] = {
        {"UIAPI_WINDOW", "SetWindowTitle", "Framed", 4444, 1, 0},
        {"UIAPI_WINDOW", "SetTooltipText", "Other", 4444, 1, 0},
        {"UIAPI_WINDOW", "Iconize", "Panel", 4444, 1, 0},
        {"UIAPI_WINDOW", "Iconize", "Panel", -1, 0, 0},
        {"UIAPI_BUTTON", "SetButtonName", "Button", 4444, 0, 0},
        {"UIAPI_COMBOBOX", "SYS_AddString", "Combo", -1, 0, 0},
        {"UIAPI_COMBOBOX", "SYS_AddString", "Combo", 4444, 0, 1},
        {"UIAPI_COMBOBOX", "SYS_AddStringWithReserved", "Combo", 4444, 0, 2},
    };
    const FString Keep = TEXT("kept");
    for (const FIndexCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Native) + " " + std::to_string(C.Index));
        appClearLogHistory();
        // The arguments are built per row: the window name, then Iconize's icon name, then the
        // index, then reserved value 5 for the reserved variant.
        FScriptCall Native = Call(C.Class, C.Native);
        Native.Str(Wide(C.Window));
        if (std::string(C.Native) == "Iconize") Native.Str(TEXT("Icons.NoSuchIcon"));
        Native.Int(C.Index);
        if (std::string(C.Native) == "SYS_AddStringWithReserved") Native.Int(5);
        EXPECT_TRUE(Native.Invoke());
        EXPECT_EQ(ScriptWarnings(), C.Warnings);
        // Each warning must be this exact message, so the count of matching log lines equals the
        // warning count.
        EXPECT_EQ(CountLog(TEXT("system string 4444 does not exist; ignored")), C.Warnings);
        EXPECT_EQ(ToUtf8(Framed->GetFrameCtrl()->GetTitleText()), "Log on");
        EXPECT_EQ(Other->GetTooltip()->Info.TitleIndex, 9002);
        EXPECT_EQ(ToUtf8(Panel->GetIconWnd()->m_Name), "Log on");
        EXPECT_EQ(ToUtf8(Button->GetTitleText()), "Exit");
        // Elements is cumulative across rows. -1 adds nothing, the first 4444 adds element 0, and
        // the reserved variant adds element 1.
        EXPECT_EQ(Combo->GetElementCount(), C.Elements);
    }
    // Element 1 came from index 4444 with reserved 5. It has no text but keeps its reserved value.
    EXPECT_EQ(ToUtf8(Get("UIAPI_COMBOBOX", "GetString", Keep, "Combo", 1)), "");
    EXPECT_EQ(Get("UIAPI_COMBOBOX", "GetReserved", 55, "Combo", 1), 5);
}
