// The host's window: SDL2 shows the canvas and turns mouse, keyboard and text input into
// the Windows messages of HostInput. Without SDL2 at build time the host is headless only.
#include "HostApp.h"

#ifdef VELPANE_HAVE_SDL

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "UnCanvas.h"
#include "UnTime.h"

namespace {

// Windows virtual-key code for an SDL keycode, or 0 when it has none; callers treat 0 as no key.
// SDL's letter keys are contiguous, so SDLK_c gives 'A' + 2, that is 'C'. Digits and F1 to F12 are
// likewise offsets into contiguous runs.
int VirtualKeyOf(SDL_Keycode Key) {
    if (Key >= SDLK_a && Key <= SDLK_z) return 'A' + (Key - SDLK_a);
    if (Key >= SDLK_0 && Key <= SDLK_9) return '0' + (Key - SDLK_0);
    if (Key >= SDLK_F1 && Key <= SDLK_F12) return VK_F1 + (Key - SDLK_F1);
    switch (Key) {
        // Both Return keys and the keypad's Enter all become VK_RETURN, so the reverse mapping can
        // give back only one of them.
        case SDLK_RETURN: case SDLK_RETURN2: return VK_RETURN;
        case SDLK_KP_ENTER: return VK_RETURN;
        case SDLK_ESCAPE: return VK_ESCAPE;
        case SDLK_BACKSPACE: return VK_BACK;
        case SDLK_TAB: return VK_TAB;
        case SDLK_SPACE: return VK_SPACE;
        case SDLK_LSHIFT: return VK_LSHIFT;
        case SDLK_RSHIFT: return VK_RSHIFT;
        case SDLK_LCTRL: return VK_LCONTROL;
        case SDLK_RCTRL: return VK_RCONTROL;
        case SDLK_LALT: return VK_LMENU;
        case SDLK_RALT: return VK_RMENU;
        case SDLK_CAPSLOCK: return VK_CAPITAL;
        case SDLK_PAUSE: return VK_PAUSE;
        case SDLK_PAGEUP: return VK_PRIOR;
        case SDLK_PAGEDOWN: return VK_NEXT;
        case SDLK_END: return VK_END;
        case SDLK_HOME: return VK_HOME;
        case SDLK_LEFT: return VK_LEFT;
        case SDLK_UP: return VK_UP;
        case SDLK_RIGHT: return VK_RIGHT;
        case SDLK_DOWN: return VK_DOWN;
        case SDLK_INSERT: return VK_INSERT;
        case SDLK_DELETE: return VK_DELETE;
        case SDLK_PRINTSCREEN: return VK_SNAPSHOT;
        case SDLK_NUMLOCKCLEAR: return VK_NUMLOCK;
        case SDLK_SCROLLLOCK: return VK_SCROLL;
        case SDLK_KP_0: return VK_NUMPAD0;
        case SDLK_KP_1: return VK_NUMPAD1;
        case SDLK_KP_2: return VK_NUMPAD2;
        case SDLK_KP_3: return VK_NUMPAD3;
        case SDLK_KP_4: return VK_NUMPAD4;
        case SDLK_KP_5: return VK_NUMPAD5;
        case SDLK_KP_6: return VK_NUMPAD6;
        case SDLK_KP_7: return VK_NUMPAD7;
        case SDLK_KP_8: return VK_NUMPAD8;
        case SDLK_KP_9: return VK_NUMPAD9;
        case SDLK_KP_MULTIPLY: return VK_MULTIPLY;
        case SDLK_KP_PLUS: return VK_ADD;
        case SDLK_KP_MINUS: return VK_SUBTRACT;
        case SDLK_KP_PERIOD: return VK_DECIMAL;
        case SDLK_KP_DIVIDE: return VK_DIVIDE;
        case SDLK_SEMICOLON: return VK_OEM_1;
        case SDLK_EQUALS: return VK_OEM_PLUS;
        case SDLK_COMMA: return VK_OEM_COMMA;
        case SDLK_MINUS: return VK_OEM_MINUS;
        case SDLK_PERIOD: return VK_OEM_PERIOD;
        case SDLK_SLASH: return VK_OEM_2;
        case SDLK_BACKQUOTE: return VK_OEM_3;
        case SDLK_LEFTBRACKET: return VK_OEM_4;
        case SDLK_BACKSLASH: return VK_OEM_5;
        case SDLK_RIGHTBRACKET: return VK_OEM_6;
        case SDLK_QUOTE: return VK_OEM_7;
        default: return 0;
    }
}

// Mouse button index as FScenarioEvent::Button counts it (0 left, 1 right, 2 middle); any other
// SDL button, such as a side button, falls into the default and counts as left.
int ButtonOf(Uint8 SdlButton) {
    switch (SdlButton) {
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return 0;
    }
}

// The SDL key of a virtual key (the inverse of VirtualKeyOf), 0 when it has none.
SDL_Keycode SdlKeyOf(int VirtKey) {
    // Besides letters, digits and F1 to F12, only the keys listed here map back. The loop takes
    // the first key whose forward mapping matches, so VK_RETURN gives SDLK_RETURN, never the
    // keypad's Enter. Any other code, such as a numpad key or punctuation, yields 0, and a
    // scenario key event with that code fails to post.
    static const SDL_Keycode Keys[] = {
        SDLK_RETURN, SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_TAB, SDLK_SPACE, SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL,
        SDLK_RCTRL, SDLK_LALT, SDLK_RALT, SDLK_PAGEUP, SDLK_PAGEDOWN, SDLK_END, SDLK_HOME, SDLK_LEFT, SDLK_UP,
        SDLK_RIGHT, SDLK_DOWN, SDLK_INSERT, SDLK_DELETE,
    };
    // Only upper-case codes count as letters, matching VirtualKeyOf: 'A' + 2 comes back as SDLK_a
    // + 2.
    if (VirtKey >= 'A' && VirtKey <= 'Z') return SDLK_a + (VirtKey - 'A');
    if (VirtKey >= '0' && VirtKey <= '9') return SDLK_0 + (VirtKey - '0');
    if (VirtKey >= VK_F1 && VirtKey <= VK_F12) return SDLK_F1 + (VirtKey - VK_F1);
    for (SDL_Keycode K : Keys)
        if (VirtualKeyOf(K) == VirtKey) return K;
    return 0;
}

// Any index other than 1 or 2 is sent as the left button.
Uint8 SdlButtonOf(int Button) { return Button == 1 ? SDL_BUTTON_RIGHT : Button == 2 ? SDL_BUTTON_MIDDLE : SDL_BUTTON_LEFT; }

// A scenario's mouse, key and text input as the window's events: they are read back with
// the player's in the next frame and go the same way. (The wheel reads the pointer's place
// from the window system, which a posted event does not move: it goes straight in.)
class FSdlScenarioInput : public FHostWindowInput {
public:
    // The window's ID is read once here and stamped on every posted event, so the events look as
    // if they came from that window.
    explicit FSdlScenarioInput(SDL_Window* InWindow) : WindowID(SDL_GetWindowID(InWindow)) {}
    // Each compound kind is a chain of pushes joined by &&, so the first failed push stops the
    // rest and makes the whole post fail. Kinds not listed here, the wheel among them, return
    // false without pushing anything.
    bool Post(const FScenarioEvent& E) override {
        switch (E.Kind) {
            case FScenarioEvent::MouseMove: return Motion(E.X, E.Y);
            // The pointer is moved to the event's place before the button changes, in the order a
            // real mouse delivers them.
            case FScenarioEvent::ButtonDown: return Motion(E.X, E.Y) && Button(SDL_MOUSEBUTTONDOWN, E, 1);
            case FScenarioEvent::ButtonUp: return Motion(E.X, E.Y) && Button(SDL_MOUSEBUTTONUP, E, 1);
            case FScenarioEvent::Click:
                return Motion(E.X, E.Y) && Button(SDL_MOUSEBUTTONDOWN, E, 1) && Button(SDL_MOUSEBUTTONUP, E, 1);
            // The second press carries a click count of 2, which the event loop turns into
            // Input->DoubleClick, giving down, up, double-click, up.
            case FScenarioEvent::DoubleClick:
                return Motion(E.X, E.Y) && Button(SDL_MOUSEBUTTONDOWN, E, 1) && Button(SDL_MOUSEBUTTONUP, E, 1) &&
                       Button(SDL_MOUSEBUTTONDOWN, E, 2) && Button(SDL_MOUSEBUTTONUP, E, 2);
            case FScenarioEvent::Key: return Key(SDL_KEYDOWN, E.VirtKey) && Key(SDL_KEYUP, E.VirtKey);
            case FScenarioEvent::KeyDown: return Key(SDL_KEYDOWN, E.VirtKey);
            case FScenarioEvent::KeyUp: return Key(SDL_KEYUP, E.VirtKey);
            case FScenarioEvent::TypeText: return Text(E.Text);
            default: return false;
        }
    }

private:
    // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it, and a negative
    // value on error; only 1 counts as posted.
    bool Push(SDL_Event& Ev) { return SDL_PushEvent(&Ev) == 1; }
    bool Motion(int X, int Y) {
        SDL_Event Ev{};
        Ev.type = SDL_MOUSEMOTION;
        Ev.motion.windowID = WindowID;
        Ev.motion.x = X;
        Ev.motion.y = Y;
        return Push(Ev);
    }
    // The place is repeated on the button event because the event loop reads it from the button
    // fields, not from the pointer's state.
    bool Button(Uint32 Type, const FScenarioEvent& E, Uint8 Clicks) {
        SDL_Event Ev{};
        Ev.type = Type;
        Ev.button.windowID = WindowID;
        Ev.button.button = SdlButtonOf(E.Button);
        Ev.button.state = Type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        Ev.button.clicks = Clicks;
        Ev.button.x = E.X;
        Ev.button.y = E.Y;
        return Push(Ev);
    }
    // A code SdlKeyOf cannot map makes this return false before anything is pushed. The scancode
    // is derived from the keycode so the loop's Hangul test, which also checks the scancode, sees
    // the same key. The repeat flag stays 0 from the zeroed event, so a scenario's Hangul press
    // always toggles.
    bool Key(Uint32 Type, int VirtKey) {
        const SDL_Keycode Sym = SdlKeyOf(VirtKey);
        if (!Sym) return false;
        SDL_Event Ev{};
        Ev.type = Type;
        Ev.key.windowID = WindowID;
        Ev.key.state = Type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        Ev.key.keysym.sym = Sym;
        Ev.key.keysym.scancode = SDL_GetScancodeFromKey(Sym);
        return Push(Ev);
    }
    // In pieces that fit the event, cut between characters.
    bool Text(const std::string& Utf8) {
        // Each piece is at most one byte shorter than the event's text buffer, which leaves the
        // zeroed last byte as the terminator. An empty string pushes nothing and returns true.
        size_t At = 0;
        while (At < Utf8.size()) {
            // When the cut would land on a continuation byte (bit pattern 10xxxxxx), End steps
            // back to the start of that character, so a multi-byte character moves whole into the
            // next piece. At the end of the string no cut is needed.
            size_t End = std::min(Utf8.size(), At + SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
            while (End < Utf8.size() && End > At && ((unsigned char)Utf8[End] & 0xC0) == 0x80) End--;
            SDL_Event Ev{};
            Ev.type = SDL_TEXTINPUT;
            Ev.text.windowID = WindowID;
            std::memcpy(Ev.text.text, Utf8.data() + At, End - At);
            if (!Push(Ev)) return false;
            At = End;
        }
        return true;
    }
    Uint32 WindowID;
};

}  // namespace

// Built with SDL2, the host can open a window.
bool HostHasWindowSupport() { return true; }

// Sets up the window, a renderer and a streaming texture the canvas is copied into, runs frames
// until the app asks to quit or the frame limit is reached, then tears everything down. It returns
// false, with SDL's error, only when setup fails.
bool RunHostWindow(FHostApp& App, std::string& Error) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Error = SDL_GetError();
        return false;
    }
    SDL_Window* Window = SDL_CreateWindow("Velpane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, App.Width(),
                                          App.Height(), SDL_WINDOW_SHOWN);
    // The renderer SDL picks with no flags is tried before falling back to the software renderer;
    // a null window skips both and leaves the texture null.
    SDL_Renderer* Renderer = Window ? SDL_CreateRenderer(Window, -1, 0) : nullptr;
    if (!Renderer && Window) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* Texture = Renderer ? SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                                        App.Width(), App.Height())
                                    : nullptr;
    // Every setup step is skipped once an earlier one has failed, so a null texture covers all
    // failures. Cleanup runs in the reverse order of creation.
    if (!Texture) {
        Error = SDL_GetError();
        if (Renderer) SDL_DestroyRenderer(Renderer);
        if (Window) SDL_DestroyWindow(Window);
        SDL_Quit();
        return false;
    }
    // Text input must be started for SDL to send the text and composition events that feed the
    // IME.
    SDL_StartTextInput();
    // The scenario input lives on this stack frame and is unregistered before the function
    // returns, so the app never keeps a pointer to it.
    FSdlScenarioInput ScenarioInput(Window);
    App.SetWindowInput(&ScenarioInput);
    FHostInput* Input = App.GetInput();
    FHostIME* Ime = App.GetIME();
    const Uint64 Freq = SDL_GetPerformanceFrequency();
    const Uint64 Start = SDL_GetPerformanceCounter();
    Uint64 Last = Start;
    // For example, 60 frames per second gives a frame budget of about 16.7 ms.
    const double FrameTime = 1.0 / App.Fps();
    int Frames = 0;
    // A negative frame limit runs until quit; otherwise the loop stops after that many frames, and
    // a limit of 0 runs none.
    while (!App.WantsToQuit() && (App.FrameLimit() < 0 || Frames < App.FrameLimit())) {
        SDL_Event E;
        // All queued events are drained before the frame, including those the scenario input
        // posted during the previous frame.
        while (SDL_PollEvent(&E)) {
            switch (E.type) {
                case SDL_QUIT: App.RequestQuit(); break;
                case SDL_MOUSEMOTION: Input->MouseMove(E.motion.x, E.motion.y); break;
                case SDL_MOUSEBUTTONDOWN:
                    // A press that SDL counts as a second click or later becomes a double-click
                    // instead of a button-down; its release still goes through ButtonUp.
                    if (E.button.clicks >= 2) Input->DoubleClick(E.button.x, E.button.y, ButtonOf(E.button.button));
                    else Input->ButtonDown(E.button.x, E.button.y, ButtonOf(E.button.button));
                    break;
                case SDL_MOUSEBUTTONUP: Input->ButtonUp(E.button.x, E.button.y, ButtonOf(E.button.button)); break;
                case SDL_MOUSEWHEEL: {
                    int X = 0, Y = 0;
                    SDL_GetMouseState(&X, &Y);
                    // A flipped direction is negated so that positive always means away from the
                    // user. Two notches away give 2 * WHEEL_DELTA, and a purely horizontal scroll
                    // (y of 0) sends nothing.
                    int Notches = E.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -E.wheel.y : E.wheel.y;
                    if (Notches) Input->Wheel(X, Y, Notches * WHEEL_DELTA);
                    break;
                }
                case SDL_KEYDOWN:
                    // The Hangul key (Right Alt on many Korean keyboards) toggles Hangul mode.
                    if (Ime->IsKorean() &&
                        (E.key.keysym.scancode == SDL_SCANCODE_LANG1 || E.key.keysym.sym == SDLK_RALT)) {
                        // Auto-repeats of the held key are ignored, so holding it toggles only
                        // once. The key never reaches Input, and its release is swallowed the same
                        // way below.
                        if (!E.key.repeat) Ime->ToggleHangul();
                        break;
                    }
                    // The IME sees the key first, and Input gets the key-down, with its repeat
                    // flag, only when the IME does not consume it. Key-ups always go to Input,
                    // even for keys the IME took.
                    if (int VK = VirtualKeyOf(E.key.keysym.sym))
                        if (!Ime->KeyDown(VK)) Input->KeyDown(VK, E.key.repeat != 0);
                    break;
                case SDL_KEYUP:
                    if (Ime->IsKorean() && (E.key.keysym.scancode == SDL_SCANCODE_LANG1 || E.key.keysym.sym == SDLK_RALT))
                        break;
                    if (int VK = VirtualKeyOf(E.key.keysym.sym)) Input->KeyUp(VK);
                    break;
                // A system input method: its composition and its committed text become the
                // input-method messages; text typed without one stays WM_CHAR (or composes
                // Hangul with the Korean layout).
                case SDL_TEXTEDITING: Ime->Composition(std::string(E.edit.text), E.edit.start); break;
                case SDL_TEXTINPUT:
                    // During a composition, arriving text is the input method's commit; otherwise
                    // it is plain typing handed to TypeText.
                    if (Ime->IsComposing()) Ime->Commit(std::string(E.text.text));
                    else Ime->TypeText(std::string(E.text.text));
                    break;
                case SDL_WINDOWEVENT:
                    // Only focus gained and focus lost are passed on; other window events are
                    // ignored.
                    if (E.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input->Focus(true);
                    else if (E.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input->Focus(false);
                    break;
                default: break;
            }
        }
        // A quit requested while polling ends the loop before another frame is run.
        if (App.WantsToQuit()) break;
        const Uint64 Now = SDL_GetPerformanceCounter();
        double Delta = (double)(Now - Last) / (double)Freq;
        Last = Now;
        // The step is clamped to 0.25 s so a stall does not produce one huge step, but the second
        // argument, the time since start, is not clamped. After a 0.9 s stall the step is 0.25
        // while the clock still advances 0.9.
        if (Delta > 0.25) Delta = 0.25;
        App.Frame(Delta, (double)(Now - Start) / (double)Freq);
        Frames++;
        if (UCanvas* Canvas = App.GetCanvas()) {
            // The canvas is copied only when it matches the window's size and has pixels, at 4
            // bytes per pixel per the pitch; otherwise the texture keeps the last copied frame.
            if (Canvas->SizeX == App.Width() && Canvas->SizeY == App.Height() && Canvas->Pixels.Num())
                SDL_UpdateTexture(Texture, nullptr, Canvas->Pixels.GetData(), App.Width() * 4);
        }
        SDL_RenderClear(Renderer);
        SDL_RenderCopy(Renderer, Texture, nullptr, nullptr);
        SDL_RenderPresent(Renderer);
        const double Spent = (double)(SDL_GetPerformanceCounter() - Now) / (double)Freq;
        // Sleeps out the rest of the frame budget, measured from Now, so polling time before Now
        // is not counted. For example, 5 ms spent of a 16.7 ms budget sleeps 11 ms, with the cast
        // truncating.
        if (Spent < FrameTime) SDL_Delay((Uint32)((FrameTime - Spent) * 1000.0));
    }
    // Unregistered before the input object leaves scope and before the window it posts to is
    // destroyed.
    App.SetWindowInput(nullptr);
    SDL_StopTextInput();
    SDL_DestroyTexture(Texture);
    SDL_DestroyRenderer(Renderer);
    SDL_DestroyWindow(Window);
    SDL_Quit();
    return true;
}

#else

// Without SDL2 no window can be opened, and RunHostWindow below always fails with a message.
bool HostHasWindowSupport() { return false; }

bool RunHostWindow(FHostApp& App, std::string& Error) {
    Error = "built without SDL2";
    return false;
}

#endif
