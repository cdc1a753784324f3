// velpane-texgen's drawer for the messenger's windows: the presence marks (a round bead with
// a small figure, green online, amber away, red busy, grey offline, crossed when blocked),
// the frame's icons and tabs, the conversation strip's rows, and the panels at the sizes the
// windows draw them, with the insets where their lists and fields sit.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

const FRGBA MsnOnline{86, 190, 84, 255}, MsnAway{232, 176, 60, 255}, MsnBusy{210, 70, 62, 255};
const FRGBA MsnOffline{128, 132, 140, 255}, MsnEdge{118, 108, 84, 255};
const FRGBA MsnDark{52, 48, 38, 255}, MsnInset{10, 12, 18, 255}, MsnInsetEdge{70, 66, 56, 255};

// Blends C into the pixel with coverage T (0..1).
void Blend(FToolImage& I, int X, int Y, FRGBA C, double T) {
    if (X < 0 || Y < 0 || X >= I.Width || Y >= I.Height || T <= 0) return;
    T = std::min(1.0, T) * C.A / 255.0;
    uint8_t* P = I.At(X, Y);
    const double A = P[3] / 255.0, Out = T + A * (1 - T);
    if (Out <= 0) return;
    for (int k = 0; k < 3; k++) {
        const int Src = k == 0 ? C.R : k == 1 ? C.G : C.B;
        P[k] = (uint8_t)std::lround((Src * T + P[k] * A * (1 - T)) / Out);
    }
    P[3] = (uint8_t)std::lround(Out * 255);
}

// A filled disc with a soft edge.
void Disc(FToolImage& I, double CX, double CY, double R, FRGBA C) {
    for (int y = (int)(CY - R - 1); y <= (int)(CY + R + 1); y++)
        for (int x = (int)(CX - R - 1); x <= (int)(CX + R + 1); x++) {
            const double D = std::hypot(x + 0.5 - CX, y + 0.5 - CY);
            Blend(I, x, y, C, R + 0.5 - D);
        }
}

// A line of some thickness with soft edges.
void Stroke(FToolImage& I, double X1, double Y1, double X2, double Y2, double Half, FRGBA C) {
    const double DX = X2 - X1, DY = Y2 - Y1, L2 = std::max(1e-9, DX * DX + DY * DY);
    for (int y = (int)(std::min(Y1, Y2) - Half - 1); y <= (int)(std::max(Y1, Y2) + Half + 1); y++)
        for (int x = (int)(std::min(X1, X2) - Half - 1); x <= (int)(std::max(X1, X2) + Half + 1); x++) {
            const double PX = x + 0.5, PY = y + 0.5;
            const double T = std::clamp(((PX - X1) * DX + (PY - Y1) * DY) / L2, 0.0, 1.0);
            const double D = std::hypot(PX - (X1 + T * DX), PY - (Y1 + T * DY));
            Blend(I, x, y, C, Half + 0.5 - D);
        }
}

// A bead of the presence colour with a small figure (head and shoulders) on it, Size across.
void PresenceBead(FToolImage& I, double X, double Y, double Size, FRGBA C, bool bHollow) {
    const double R = Size / 2, CX = X + R, CY = Y + R;
    Disc(I, CX, CY, R, Mix(C, {0, 0, 0, 255}, 0.45));
    Disc(I, CX, CY, R - std::max(1.0, Size / 12), bHollow ? FRGBA{40, 42, 48, 255} : C);
    Disc(I, CX - R * 0.3, CY - R * 0.35, R * 0.28, Mix(bHollow ? MsnOffline : C, {255, 255, 255, 255}, 0.55));
    const FRGBA Figure = bHollow ? MsnOffline : FRGBA{250, 250, 240, 255};
    Disc(I, CX, CY - R * 0.22, R * 0.26, Figure);
    for (int y = (int)(CY + R * 0.12); y <= (int)(CY + R * 0.62); y++)
        for (int x = (int)(CX - R * 0.5); x <= (int)(CX + R * 0.5); x++) {
            const double Dx = (x + 0.5 - CX) / (R * 0.48), Dy = (y + 0.5 - (CY + R * 0.62)) / (R * 0.5);
            if (Dx * Dx + Dy * Dy <= 1.0) Blend(I, x, y, Figure, 1.0);
        }
}

FRGBA PresenceColour(int Which) {
    switch (Which) {
    case 1: return MsnOnline;
    case 2: return MsnAway;
    case 3: return MsnBusy;
    default: return MsnOffline;
    }
}

// msnicon1-4: presence beads in the top-left 13 pixels of 15 (the tree takes 14, the menu
// 13, the lists 15); 5 blocked, 6 a conversation bubble, 7 a departure.
FToolImage SmallIcon(int W, int H, int Which) {
    FToolImage I(W, H);
    const double S = 13;
    if (Which >= 1 && Which <= 4) {
        PresenceBead(I, 0, 0, S, PresenceColour(Which), Which == 4);
    } else if (Which == 5) {
        PresenceBead(I, 0, 0, S, MsnOffline, true);
        for (int a = 0; a < 360; a += 3) {
            const double T = a * 3.14159265 / 180;
            Blend(I, (int)(6.5 + 5.6 * std::cos(T)), (int)(6.5 + 5.6 * std::sin(T)), MsnBusy, 1.0);
        }
        Stroke(I, 2.6, 10.4, 10.4, 2.6, 0.9, MsnBusy);
    } else if (Which == 6) {
        // A speech bubble.
        for (int y = 1; y < 10; y++)
            for (int x = 0; x < 13; x++) {
                const double Dx = (x + 0.5 - 6.5) / 6.4, Dy = (y + 0.5 - 5.5) / 4.6;
                if (Dx * Dx + Dy * Dy <= 1.0) Blend(I, x, y, {210, 226, 250, 255}, 1.0);
            }
        Stroke(I, 3.5, 8.5, 2.0, 12.0, 1.0, {210, 226, 250, 255});
        for (int k = 0; k < 3; k++) Disc(I, 3.8 + 2.7 * k, 5.5, 0.9, {60, 90, 150, 255});
    } else {
        // Leaving: a red bead with an arrow to the right.
        Disc(I, 6.5, 6.5, 6.4, Mix(MsnBusy, {0, 0, 0, 255}, 0.35));
        Disc(I, 6.5, 6.5, 5.6, MsnBusy);
        Stroke(I, 3.0, 6.5, 10.0, 6.5, 0.9, {250, 240, 230, 255});
        Stroke(I, 7.2, 3.8, 10.0, 6.5, 0.9, {250, 240, 230, 255});
        Stroke(I, 7.2, 9.2, 10.0, 6.5, 0.9, {250, 240, 230, 255});
    }
    return I;
}

// The frame's icon while minimised: a 32-pixel tile with a bubble and the presence bead.
FToolImage FrameIcon(int W, int H, int Presence) {
    FToolImage I(W, H);
    Gradient(I, {58, 66, 92, 245}, {24, 28, 42, 245});
    Frame(I, {170, 158, 120, 255}, {30, 28, 22, 255});
    for (int y = 5; y < 20; y++)
        for (int x = 4; x < 26; x++) {
            const double Dx = (x + 0.5 - 15) / 11, Dy = (y + 0.5 - 12.5) / 7.5;
            if (Dx * Dx + Dy * Dy <= 1.0) Blend(I, x, y, {214, 226, 246, 255}, 1.0);
        }
    Stroke(I, 9, 17, 6, 24, 1.2, {214, 226, 246, 255});
    PresenceBead(I, W - 15, H - 15, 13, PresenceColour(Presence), Presence == 4 || Presence == 5);
    if (Presence == 5) Stroke(I, W - 14, H - 3, W - 3, H - 14, 1.0, MsnBusy);
    return I;
}

// A panel: the dark ground, a frame, and the insets where lists and fields sit.
struct FInset {
    int X, Y, W, H;
};
FToolImage Panel(int W, int H, std::initializer_list<FInset> Insets, int Band = 0) {
    FToolImage I(W, H);
    Gradient(I, {32, 36, 52, 255}, {16, 18, 28, 255});
    if (Band > 0) {
        for (int y = 0; y < Band; y++) Fill(I, 0, y, W, 1, Mix({56, 60, 82, 255}, {32, 36, 52, 255}, (double)y / Band));
        Fill(I, 4, Band, W - 8, 1, MsnEdge);
    }
    Frame(I, MsnEdge, MsnDark);
    for (const FInset& R : Insets) {
        Fill(I, R.X, R.Y, R.W, R.H, MsnInset);
        Fill(I, R.X, R.Y, R.W, 1, MsnInsetEdge);
        Fill(I, R.X, R.Y, 1, R.H, MsnInsetEdge);
        Fill(I, R.X, R.Y + R.H - 1, R.W, 1, {90, 84, 70, 255});
        Fill(I, R.X + R.W - 1, R.Y, 1, R.H, {90, 84, 70, 255});
    }
    return I;
}

// A row of the conversation strip: normal, pressed, or lit while it blinks.
FToolImage StripRow(int W, int H, int State) {
    FToolImage I(W, H);
    if (State == 0) Gradient(I, {70, 72, 90, 255}, {40, 42, 56, 255});
    else if (State == 1) Gradient(I, {30, 32, 44, 255}, {60, 62, 80, 255});
    else Gradient(I, {250, 196, 96, 255}, {200, 120, 40, 255});
    if (State == 1) Frame(I, {20, 20, 26, 255}, {140, 130, 104, 255});
    else Frame(I, {160, 150, 120, 255}, {24, 22, 18, 255});
    return I;
}

// A tab of the frame: the pressed one (the front tab) lighter and joined to the page.
FToolImage Tab(int W, int H, bool bFront) {
    FToolImage I(W, H);
    Gradient(I, bFront ? FRGBA{84, 92, 124, 255} : FRGBA{44, 48, 64, 255}, bFront ? FRGBA{40, 44, 62, 255} : FRGBA{28, 30, 42, 255});
    Fill(I, 0, 0, W, 1, bFront ? FRGBA{200, 186, 140, 255} : MsnEdge);
    Fill(I, 0, 0, 1, H, MsnEdge);
    Fill(I, W - 1, 0, 1, H, MsnDark);
    if (!bFront) Fill(I, 0, H - 1, W, 1, MsnEdge);
    return I;
}

// The sign-in progress mark: two figures side by side.
FToolImage SignInMark(int W, int H) {
    FToolImage I(W, H);
    PresenceBead(I, 2, 4, 24, MsnOnline, false);
    PresenceBead(I, W - 27, H - 27, 24, {90, 140, 220, 255}, false);
    return I;
}

// The messenger's mark: three beads on a bar.
FToolImage Logo(int W, int H) {
    FToolImage I(W, H);
    Gradient(I, {60, 70, 104, 220}, {30, 34, 52, 220});
    Frame(I, MsnEdge, MsnDark);
    const FRGBA Beads[3] = {MsnOnline, {90, 140, 220, 255}, MsnAway};
    for (int k = 0; k < 3; k++) PresenceBead(I, 6 + k * 14, (H - 17) / 2.0, 17, Beads[k], false);
    for (int k = 0; k < 4; k++) Fill(I, 56 + k * 20, H / 2 - 1, 14, 3, {200, 206, 220, 255});
    return I;
}

// The drop-down mark of the status menu.
FToolImage DropMark(int W, int H) {
    FToolImage I(W, H);
    Fill(I, 0, 0, W, H, {40, 44, 60, 255});
    Frame(I, MsnEdge, MsnDark);
    for (int y = 0; y < H / 2; y++) Fill(I, 2 + y, 3 + y, W - 4 - 2 * y, 1, {230, 220, 190, 255});
    return I;
}

// A group's open and closed button in the contact trees: a small box with a minus or a plus.
FToolImage TreeGroupButton(int W, int H, bool bPlus) {
    FToolImage I(W, H);
    Gradient(I, {70, 76, 100, 255}, {40, 44, 62, 255});
    Frame(I, {170, 158, 120, 255}, {30, 28, 22, 255});
    const int CX = W / 2, CY = H / 2, Arm = std::max(2, W / 2 - 4);
    Fill(I, CX - Arm, CY, 2 * Arm + 1, 1, {236, 226, 196, 255});
    if (bPlus) Fill(I, CX, CY - Arm, 1, 2 * Arm + 1, {236, 226, 196, 255});
    return I;
}

std::optional<FToolImage> DrawMessengerTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    auto Size = [&](int DW, int DH) { return std::pair<int, int>{W > 0 ? W : DW, H > 0 ? H : DH}; };
    // The messenger's own buttons, at the sizes its windows draw them.
    if (L == "q5ui_vd3.questwnd.questwndminusbtn" || L == "q5ui_vd3.questwnd.questwndplusbtn") {
        auto [SW, SH] = Size(15, 15);
        return TreeGroupButton(SW, SH, Leaf == "questwndplusbtn");
    }
    if (L == "q5ui_vd3.button.bigbutton3" || L == "q5ui_vd3.button.bigbutton3_down") {
        auto [SW, SH] = Size(134, 23);
        return Button(SW, SH, Leaf == "bigbutton3" ? BS_Normal : BS_Down);
    }
    // The strip's background pieces and the conversation window's background.
    if (L == "q5ui_vd3.msn6_back1" || L == "q5ui_vd3.msn6_back2" || L == "q5ui_vd3.msn6_back3") {
        auto [SW, SH] = Size(180, 8);
        FToolImage I(SW, SH);
        Fill(I, 0, 0, SW, SH, {24, 28, 40, 255});
        Fill(I, 0, 0, 1, SH, MsnEdge);
        Fill(I, SW - 1, 0, 1, SH, MsnDark);
        if (Leaf == "msn6_back1") Fill(I, 0, 0, SW, 1, MsnEdge);
        if (Leaf == "msn6_back3") Fill(I, 0, SH - 1, SW, 1, MsnDark);
        return I;
    }
    if (L == "q5ui_vd3.msn_back3") {
        auto [SW, SH] = Size(256, 381);
        // Drawn 20 pixels down the window: the participants, the lines and the edit box.
        return Panel(SW, SH, {{7, 30, 242, 34}, {7, 74, 242, 256}, {6, 338, 243, 20}}, 28);
    }
    if (L.compare(0, 13, "q5ui_vd3.msn.") != 0) return std::nullopt;
    if (Leaf.size() == 8 && Leaf.compare(0, 7, "msnicon") == 0 && Leaf[7] >= '1' && Leaf[7] <= '7') {
        auto [SW, SH] = Size(15, 15);
        return SmallIcon(SW, SH, Leaf[7] - '0');
    }
    if (Leaf.compare(0, 10, "msnbigicon") == 0 && Leaf.size() == 11) {
        auto [SW, SH] = Size(29, 29);
        FToolImage I(SW, SH);
        PresenceBead(I, 0, 0, std::min(SW, SH), PresenceColour(Leaf[10] - '0'), Leaf[10] == '4');
        return I;
    }
    if (Leaf.compare(0, 14, "msnminimumicon") == 0 && Leaf.size() == 15) {
        auto [SW, SH] = Size(32, 32);
        // 1 online, 2 busy, 3 away, 4 offline.
        const int Presence[5] = {0, 1, 3, 2, 4};
        return FrameIcon(SW, SH, Presence[std::clamp(Leaf[14] - '0', 1, 4)]);
    }
    if (Leaf == "msnminiicon5") {
        auto [SW, SH] = Size(32, 32);
        return FrameIcon(SW, SH, 5);
    }
    if (Leaf.compare(0, 12, "chatting_msn") == 0 && Leaf.size() >= 13) {
        // The chat window's messenger button: the presence bead, darker while pressed; 5 is
        // signed out.
        auto [SW, SH] = Size(15, 15);
        FToolImage I(SW, SH);
        const int Which = Leaf[12] - '0';
        FRGBA C = Which == 5 ? FRGBA{96, 100, 108, 255} : PresenceColour(Which);
        if (Leaf.find("_down") != std::string::npos) C = Mix(C, {0, 0, 0, 255}, 0.35);
        PresenceBead(I, 0.5, 0.5, std::min(SW, SH) - 1, C, Which >= 4);
        return I;
    }
    if (Leaf == "msnbutton" || Leaf == "msnbutton_down" || Leaf == "msnbutton_light") {
        auto [SW, SH] = Size(140, 21);
        return StripRow(SW, SH, Leaf == "msnbutton" ? 0 : Leaf == "msnbutton_down" ? 1 : 2);
    }
    if (Leaf == "msnbutton2") {
        auto [SW, SH] = Size(11, 11);
        return DropMark(SW, SH);
    }
    if (Leaf == "msn_tab1" || Leaf == "msn_tab2") {
        auto [SW, SH] = Size(114, 23);
        return Tab(SW, SH, Leaf == "msn_tab1");
    }
    if (Leaf == "msn_back") {
        // Behind the tab row: a band that joins the tabs to the page below.
        auto [SW, SH] = Size(276, 28);
        FToolImage I(SW, SH);
        Gradient(I, {22, 24, 34, 255}, {32, 36, 52, 255});
        Fill(I, 0, SH - 1, SW, 1, MsnEdge);
        return I;
    }
    if (Leaf == "msnlogin01") {
        auto [SW, SH] = Size(39, 33);
        return SignInMark(SW, SH);
    }
    if (Leaf == "msnlogo") {
        auto [SW, SH] = Size(142, 23);
        return Logo(SW, SH);
    }
    if (Leaf == "msn_back0") {
        // The contact panel: the status header, the contact tree, the button row.
        auto [SW, SH] = Size(256, 353);
        return Panel(SW, SH, {{6, 43, 244, 274}}, 42);
    }
    if (Leaf == "messenger_back1") {
        auto [SW, SH] = Size(256, 353);
        return Panel(SW, SH, {});
    }
    if (Leaf == "msn_optionback") {
        // The invite window (drawn 20 pixels down): its list.
        auto [SW, SH] = Size(340, 240);
        return Panel(SW, SH, {{7, 25, 326, 181}});
    }
    if (Leaf == "msn_optionback2") {
        // The options window (drawn 20 pixels down): the name field.
        auto [SW, SH] = Size(256, 318);
        return Panel(SW, SH, {{16, 30, 224, 20}});
    }
    if (Leaf == "msn_optionback3" || Leaf == "msn_optionback4") {
        auto [SW, SH] = Leaf == "msn_optionback3" ? Size(420, 168) : Size(312, 145);
        return Panel(SW, SH, {}, 0);
    }
    if (Leaf == "msn_alarm") {
        auto [SW, SH] = Size(172, 106);
        FToolImage I = Panel(SW, SH, {});
        Fill(I, 1, 1, SW - 2, 3, {90, 140, 220, 255});
        return I;
    }
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Messenger, &DrawMessengerTexture);
