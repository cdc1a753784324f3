// velpane-wrapserver: the word-wrap server the interface's Thai page tool talks to. Thai is
// written without blanks between words; this server finds the word boundaries with libthai's
// dictionary breaker and breaks a text run into lines of a given pixel width.
//
//   velpane-wrapserver [--port N] [--port-file FILE] [--font FILE.gly] [--char-width N]
//
// It listens on the loopback host only, port N (7778 by default; 0 picks a free port). The
// port it listens on is printed as "velpane-wrapserver: port N" and, with --port-file,
// written to FILE once the server is ready. It serves one connection at a time until it is
// stopped (SIGTERM, SIGINT).
//
// Wire format (little-endian, characters UTF-16LE), one reply per request:
//   request  int32 width in pixels, int32 n, n characters
//   reply    int32 m, m characters: the text with "<br1>" after each line but the last
// A width of 0 or less, or an n outside 0..65536, gets the text back unchanged (for a bad n,
// an empty reply, and the connection is closed).
//
// Widths: with --font, the glyph widths of an interface font definition file ("v1.0":
// line height, baseline, range count, ranges of {first code, count, count x {u, v, width,
// height}}); otherwise, and for characters the font has no glyph for, a character is
// --char-width pixels wide (8 by default). Thai
// vowels written above or below and tone marks take no width; SARA AM counts as SARA AA,
// as the interface measures Thai display cells.
//
// Lines are filled greedily with the pieces between break opportunities: a libthai word
// boundary, or the place after a blank. A piece wider than a line is cut between display
// cells. Every character of the text is kept, blanks included, so each line can be found in
// the page it came from.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

namespace {

volatile sig_atomic_t GStop = 0;
void OnStop(int) { GStop = 1; }

struct FWidths {
    std::map<char16_t, int> Glyphs;
    int Fallback = 8;

    bool IsMark(char16_t C) const {
        return C == 0x0E31 || (C >= 0x0E34 && C <= 0x0E3A) || (C >= 0x0E47 && C <= 0x0E4E);
    }
    int Of(char16_t C) const {
        if (IsMark(C)) return 0;
        if (C == 0x0E33) C = 0x0E32;  // SARA AM is measured as SARA AA
        if (Glyphs.empty()) return Fallback;
        // A character the font has no glyph for is measured as --char-width.
        auto It = Glyphs.find(C);
        return It != Glyphs.end() && It->second > 0 ? It->second : Fallback;
    }
};

int32_t ReadInt(const unsigned char* P) {
    return (int32_t)((uint32_t)P[0] | ((uint32_t)P[1] << 8) | ((uint32_t)P[2] << 16) | ((uint32_t)P[3] << 24));
}

bool LoadFont(const char* Path, FWidths& Out) {
    FILE* F = fopen(Path, "rb");
    if (!F) return false;
    std::vector<unsigned char> Data;
    unsigned char Buf[65536];
    size_t N;
    while ((N = fread(Buf, 1, sizeof(Buf), F)) > 0) Data.insert(Data.end(), Buf, Buf + N);
    fclose(F);
    if (Data.size() < 16 || memcmp(Data.data(), "v1.0", 4) != 0) return false;
    size_t At = 16;
    const int32_t Ranges = ReadInt(&Data[12]);
    for (int32_t r = 0; r < Ranges; r++) {
        if (At + 8 > Data.size()) return false;
        const int32_t First = ReadInt(&Data[At]), Count = ReadInt(&Data[At + 4]);
        At += 8;
        if (Count < 0 || (size_t)Count > (Data.size() - At) / 16) return false;
        for (int32_t i = 0; i < Count; i++, At += 16)
            Out.Glyphs[(char16_t)(First + i)] = ReadInt(&Data[At + 8]);
    }
    return true;
}

// Break opportunities of Text: indices before which a line may start.
std::vector<bool> FindBreaks(ThBrk* Brk, const std::u16string& Text) {
    std::vector<bool> Can(Text.size() + 1, false);
    std::vector<thwchar_t> Wide(Text.begin(), Text.end());
    Wide.push_back(0);
    std::vector<int> Pos(Text.size() + 1);
    const int Found = th_brk_wc_find_breaks(Brk, Wide.data(), Pos.data(), Pos.size());
    for (int i = 0; i < Found; i++)
        if (Pos[i] > 0 && (size_t)Pos[i] < Text.size()) Can[Pos[i]] = true;
    // After a blank a line may start, but never with a blank: blanks stay at the end of the
    // line before.
    for (size_t i = 1; i < Text.size(); i++) {
        if (Text[i - 1] == u' ' && Text[i] != u' ') Can[i] = true;
        if (Text[i] == u' ') Can[i] = false;
    }
    return Can;
}

std::u16string Wrap(ThBrk* Brk, const FWidths& W, const std::u16string& Text, int Width) {
    if (Width <= 0 || Text.empty()) return Text;
    const std::vector<bool> Can = FindBreaks(Brk, Text);
    std::u16string Out;
    int LineWidth = 0;
    size_t Start = 0;
    while (Start < Text.size()) {
        size_t End = Start + 1;
        while (End < Text.size() && !Can[End]) End++;
        // Blanks at the end of a piece may hang past the line's end.
        size_t Inked = End;
        while (Inked > Start && Text[Inked - 1] == u' ') Inked--;
        int PieceWidth = 0;
        for (size_t i = Start; i < Inked; i++) PieceWidth += W.Of(Text[i]);
        if (LineWidth > 0 && LineWidth + PieceWidth > Width) {
            Out += u"<br1>";
            LineWidth = 0;
        }
        // A piece wider than a whole line is cut between display cells.
        for (size_t i = Start; i < End; i++) {
            const int C = W.Of(Text[i]);
            if (C > 0 && i < Inked && LineWidth > 0 && LineWidth + C > Width) {
                Out += u"<br1>";
                LineWidth = 0;
            }
            Out += Text[i];
            LineWidth += C;
        }
        Start = End;
    }
    return Out;
}

// Waits in short polls rather than in recv: a stop that arrives between two reads (the
// signal does not interrupt a recv that starts after it) must still end the wait.
bool ReadAll(int Fd, void* Data, size_t Len) {
    char* P = (char*)Data;
    while (Len > 0) {
        if (GStop) return false;
        pollfd Ready{Fd, POLLIN, 0};
        const int Polled = poll(&Ready, 1, 200);
        if (Polled < 0 && errno != EINTR) return false;
        if (Polled <= 0) continue;
        const ssize_t N = recv(Fd, P, Len, 0);
        if (N < 0 && errno == EINTR && !GStop) continue;
        if (N <= 0) return false;
        P += N;
        Len -= (size_t)N;
    }
    return true;
}

bool WriteAll(int Fd, const void* Data, size_t Len) {
    const char* P = (const char*)Data;
    while (Len > 0) {
        const ssize_t N = send(Fd, P, Len, MSG_NOSIGNAL);
        if (N < 0 && errno == EINTR) continue;
        if (N <= 0) return false;
        P += N;
        Len -= (size_t)N;
    }
    return true;
}

void PutInt(std::vector<unsigned char>& Out, int32_t V) {
    for (int i = 0; i < 4; i++) Out.push_back((unsigned char)((uint32_t)V >> (8 * i)));
}

void Serve(int Fd, ThBrk* Brk, const FWidths& W) {
    for (;;) {
        unsigned char Head[8];
        if (!ReadAll(Fd, Head, 8)) return;
        const int32_t Width = ReadInt(Head), Count = ReadInt(Head + 4);
        std::vector<unsigned char> Reply;
        if (Count < 0 || Count > 65536) {
            PutInt(Reply, 0);
            WriteAll(Fd, Reply.data(), Reply.size());
            return;
        }
        std::vector<unsigned char> Body((size_t)Count * 2);
        if (Count > 0 && !ReadAll(Fd, Body.data(), Body.size())) return;
        std::u16string Text((size_t)Count, u'\0');
        for (int32_t i = 0; i < Count; i++) Text[i] = (char16_t)(Body[2 * i] | (Body[2 * i + 1] << 8));
        const std::u16string Wrapped = Wrap(Brk, W, Text, Width);
        PutInt(Reply, (int32_t)Wrapped.size());
        for (char16_t C : Wrapped) {
            Reply.push_back((unsigned char)(C & 0xFF));
            Reply.push_back((unsigned char)(C >> 8));
        }
        if (!WriteAll(Fd, Reply.data(), Reply.size())) return;
    }
}

int Usage() {
    fprintf(stderr, "usage: velpane-wrapserver [--port N] [--port-file FILE] [--font FILE.gly] [--char-width N]\n");
    return 2;
}

}  // namespace

int main(int Argc, char** Argv) {
    int Port = 7778;
    const char* PortFile = nullptr;
    FWidths Widths;
    for (int i = 1; i < Argc; i++) {
        const bool HasValue = i + 1 < Argc;
        if (!strcmp(Argv[i], "--port") && HasValue) {
            Port = atoi(Argv[++i]);
        } else if (!strcmp(Argv[i], "--port-file") && HasValue) {
            PortFile = Argv[++i];
        } else if (!strcmp(Argv[i], "--font") && HasValue) {
            const char* Font = Argv[++i];
            if (!LoadFont(Font, Widths)) {
                fprintf(stderr, "velpane-wrapserver: cannot read the font definition %s\n", Font);
                return 1;
            }
        } else if (!strcmp(Argv[i], "--char-width") && HasValue) {
            Widths.Fallback = atoi(Argv[++i]);
        } else {
            return Usage();
        }
    }
    if (Port < 0 || Port > 65535 || Widths.Fallback <= 0) return Usage();

    struct sigaction Stop {};
    Stop.sa_handler = OnStop;
    sigaction(SIGTERM, &Stop, nullptr);
    sigaction(SIGINT, &Stop, nullptr);

    ThBrk* Brk = th_brk_new(nullptr);
    if (!Brk) {
        fprintf(stderr, "velpane-wrapserver: libthai has no word-break dictionary\n");
        return 1;
    }
    const int Listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int One = 1;
    setsockopt(Listener, SOL_SOCKET, SO_REUSEADDR, &One, sizeof(One));
    sockaddr_in Addr{};
    Addr.sin_family = AF_INET;
    Addr.sin_port = htons((uint16_t)Port);
    Addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Len = sizeof(Addr);
    if (Listener < 0 || bind(Listener, (sockaddr*)&Addr, sizeof(Addr)) != 0 || listen(Listener, 4) != 0 ||
        getsockname(Listener, (sockaddr*)&Addr, &Len) != 0) {
        fprintf(stderr, "velpane-wrapserver: cannot listen on 127.0.0.1:%d: %s\n", Port, strerror(errno));
        th_brk_delete(Brk);
        return 1;
    }
    Port = ntohs(Addr.sin_port);
    printf("velpane-wrapserver: port %d\n", Port);
    fflush(stdout);
    if (PortFile) {
        // Written whole under another name, then renamed: a reader never sees half of it.
        const std::string Tmp = std::string(PortFile) + ".tmp";
        FILE* F = fopen(Tmp.c_str(), "w");
        if (!F || fprintf(F, "%d\n", Port) < 0 || fclose(F) != 0 || rename(Tmp.c_str(), PortFile) != 0) {
            fprintf(stderr, "velpane-wrapserver: cannot write %s\n", PortFile);
            th_brk_delete(Brk);
            return 1;
        }
    }
    while (!GStop) {
        pollfd P{Listener, POLLIN, 0};
        if (poll(&P, 1, 200) <= 0) continue;
        const int Client = accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (Client < 0) continue;
        Serve(Client, Brk, Widths);
        close(Client);
    }
    close(Listener);
    th_brk_delete(Brk);
    return 0;
}
