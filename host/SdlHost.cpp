#include "host/SdlHost.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "host/FileReplace.h"
#include "host/TypedText.h"
#include "kit/PegKeys.h"
#include "kit/PegMessageRecord.h"
#include "kit/PegScreen.h"

namespace {
constexpr uint64_t TICK_MILLISECONDS = 50;
constexpr uint32_t ARGB_BLACK = 0xFF000000u;
constexpr uint32_t ARGB_WHITE = 0xFFFFFFFFu;
constexpr uint8_t BACKDROP = 0x40;  // the grey around a picture smaller than the window

// The kit key code of a host key; 0 for a key that types a character or has no code.
int32_t KitKeyCode(SDL_Keycode key) {
    switch (key) {
    case SDLK_DELETE:
        return PK_DELETE;
    case SDLK_INSERT:
        return PK_INSERT;
    case SDLK_HOME:
        return PK_HOME;
    case SDLK_END:
        return PK_END;
    case SDLK_PAGEUP:
        return PK_PGUP;
    case SDLK_PAGEDOWN:
        return PK_PGDN;
    case SDLK_UP:
        return PK_UP;
    case SDLK_DOWN:
        return PK_DOWN;
    case SDLK_LEFT:
        return PK_LEFT;
    case SDLK_RIGHT:
        return PK_RIGHT;
    case SDLK_LALT:
    case SDLK_RALT:
        return PK_ALT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return PK_CTRL;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return PK_SHIFT;
    case SDLK_CAPSLOCK:
        return PK_CAPS;
    case SDLK_NUMLOCKCLEAR:
        return PK_NUMLOCK;
    case SDLK_SCROLLLOCK:
        return PK_SCROLLLOCK;
    default:
        break;
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) return PK_F1 + static_cast<int32_t>(key - SDLK_F1);
    return 0;
}

// The keys whose character SDL does not send as typed text.
char16_t ControlCharacter(SDL_Keycode key) {
    switch (key) {
    case SDLK_TAB:
        return PK_TAB;
    case SDLK_BACKSPACE:
        return PK_BACKSPACE;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        return PK_CR;
    case SDLK_ESCAPE:
        return PK_ESC;
    default:
        return 0;
    }
}

uint32_t KitModifiers() {
    const SDL_Keymod mod = SDL_GetModState();
    uint32_t flags = 0;
    if (mod & KMOD_SHIFT) flags |= KF_SHIFT;
    if (mod & KMOD_CTRL) flags |= KF_CTRL;
    if (mod & KMOD_ALT) flags |= KF_ALT;
#if SDL_VERSION_ATLEAST(2, 0, 18)
    if (mod & KMOD_SCROLL) flags |= KF_SCROLL_LOCK;
#endif
    if (mod & KMOD_NUM) flags |= KF_NUM_LOCK;
    if (mod & KMOD_CAPS) flags |= KF_CAPS_LOCK;
    return flags;
}
}  // namespace

std::unique_ptr<SdlHost> SdlHost::Open(std::string& error) {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    if (!requested && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        error = "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // Only the video and timer parts: the program has no sound, joystick or other input.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        error = std::string("no display available (") + SDL_GetError() + ")";
        SDL_Quit();
        return nullptr;
    }
    // SDL falls back on drivers that show nothing; they count as a display only when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !(requested && driver == requested)) {
        error = "no display available (only the " + driver + " video driver could start)";
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlHost> host(new SdlHost);
    char title[64];
    std::snprintf(title, sizeof title, "GUI Korvex 18-V%s", "2.0.3");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // A 240 x 320 picture of two colours needs no graphics card: the software renderer draws it
    // into the window's own framebuffer without loading a GL stack (tens of megabytes under an
    // X server without one). SDL would back that framebuffer with a GL texture unless told not
    // to. At the default priority SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION in the
    // environment still choose otherwise.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    host->window_ = SDL_CreateWindow(title, 20, 20, 240, 320, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (host->window_) {
        host->renderer_ = SDL_CreateRenderer(host->window_, -1, 0);
        if (!host->renderer_) host->renderer_ = SDL_CreateRenderer(host->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!host->window_ || !host->renderer_) {
        error = std::string("cannot open the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    host->cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (host->cursor_) SDL_SetCursor(host->cursor_);
    SDL_StartTextInput();
    host->nextTick_ = SDL_GetTicks64() + TICK_MILLISECONDS;
    return host;
}

SdlHost::~SdlHost() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (cursor_) SDL_FreeCursor(cursor_);
    SDL_Quit();
}

bool SdlHost::Pump(bool wait) {
    if (closed_) return false;
    uint64_t now = SDL_GetTicks64();
    if (now >= nextTick_) {
        // One tick per turn, however long the last turn took: a busy spell gives no burst.
        input_.Tick();
        nextTick_ += TICK_MILLISECONDS;
        if (nextTick_ <= now) nextTick_ = now + TICK_MILLISECONDS;
        return true;
    }
    SDL_Event event;
    int got = wait ? SDL_WaitEventTimeout(&event, static_cast<int>(nextTick_ - now)) : SDL_PollEvent(&event);
    if (got) HandleEvent(event);
    return true;
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        if (!closed_) {
            closed_ = true;
            input_.Close();
        }
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            input_.Paint();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The kit's screen keeps its size; only the picture's scale follows the window.
            Render();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (!closed_) {
                closed_ = true;
                input_.Close();
            }
            break;
        default:
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        PointerEvent(PM_POINTER_MOVE, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            SDL_CaptureMouse(SDL_TRUE);
            PointerEvent(PM_LEFT_DOWN, event.button.x, event.button.y);
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            PointerEvent(PM_RIGHT_DOWN, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            SDL_CaptureMouse(SDL_FALSE);
            PointerEvent(PM_LEFT_UP, event.button.x, event.button.y);
        } else if (event.button.button == SDL_BUTTON_RIGHT) {
            PointerEvent(PM_RIGHT_UP, event.button.x, event.button.y);
        }
        break;
    case SDL_KEYDOWN:
        HandleKey(event, true);
        break;
    case SDL_KEYUP:
        HandleKey(event, false);
        break;
    case SDL_TEXTINPUT:
        for (char16_t c : TypedCharacters(event.text.text)) input_.Character(c, KitModifiers());
        break;
    default:
        break;
    }
}

void SdlHost::HandleKey(const SDL_Event& event, bool down) {
    const SDL_Keycode key = event.key.keysym.sym;
    const uint32_t modifiers = KitModifiers();
    if (key == SDLK_PRINTSCREEN) {
        // One capture per press, when the key is let go.
        if (down) {
            printScreenDown_ = true;
        } else if (printScreenDown_) {
            printScreenDown_ = false;
            input_.PrintScreen();
        }
        return;
    }
    if (int32_t code = KitKeyCode(key)) {
        if (down) {
            input_.KeyDown(code, modifiers);
        } else {
            input_.KeyUp(code, modifiers);
        }
        return;
    }
    if (down) {
        if (char16_t c = ControlCharacter(key)) input_.Character(c, modifiers);
    } else {
        input_.KeyUp(0, modifiers);
    }
}

PictureLayout SdlHost::Layout() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return FitPicture(width, height, client_.x, client_.y);
}

void SdlHost::PointerEvent(uint32_t type, int windowX, int windowY) {
    PegPoint client = WindowToPicture(Layout(), windowX, windowY);
    input_.Pointer(type, client.x, client.y, KitModifiers());
}

void SdlHost::Present(const PegScreen& screen, const PegRectangle&) {
    const int width = screen.Width();
    const int height = screen.Height();
    if (width <= 0 || height <= 0) return;
    if (!texture_ || width != textureWidth_ || height != textureHeight_) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture_) return;
        textureWidth_ = width;
        textureHeight_ = height;
    }
    if (auto* winScreen = dynamic_cast<const PegWinScreen*>(&screen)) screenOffset_ = winScreen->Offset();
    // The frame buffer holds palette indices: 1 is white, every other index black.
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    const uint8_t* source = screen.FrameBuffer();
    std::transform(source, source + pixels_.size(), pixels_.begin(),
                   [](uint8_t index) { return index == 1 ? ARGB_WHITE : ARGB_BLACK; });
    SDL_UpdateTexture(texture_, nullptr, pixels_.data(), width * static_cast<int>(sizeof(uint32_t)));
    Render();
}

void SdlHost::Render() {
    SDL_SetRenderDrawColor(renderer_, BACKDROP, BACKDROP, BACKDROP, 255);
    SDL_RenderClear(renderer_);
    if (texture_) {
        // Without high-density output the renderer's pixels are the window's points.
        PictureLayout layout = Layout();
        SDL_Rect target{layout.x + screenOffset_.x * layout.scale, layout.y + screenOffset_.y * layout.scale,
                        textureWidth_ * layout.scale, textureHeight_ * layout.scale};
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    }
    SDL_RenderPresent(renderer_);
}

void SdlHost::SetClientSize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (resized_ && width == formerClient_.x && height == formerClient_.y) {
        // Back to the size before the preview: the window gets back the size (and so the zoom)
        // the user had given it, not the bare client size.
        resized_ = false;
        SDL_SetWindowSize(window_, formerWindow_.x, formerWindow_.y);
    } else {
        if (!resized_) {
            int windowWidth = 0;
            int windowHeight = 0;
            SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
            formerClient_ = client_;
            formerWindow_ = PegPoint(windowWidth, windowHeight);
            resized_ = true;
        }
        SDL_SetWindowSize(window_, width, height);
    }
    client_ = PegPoint(width, height);
    input_.Resize(width, height);
}

void SdlHost::Sleep(unsigned milliseconds) { SDL_Delay(milliseconds); }

PegLocalTime SdlHost::LocalTime() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return PegLocalTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                        local.tm_hour,        local.tm_min,     local.tm_sec};
}

PegWriteResult SdlHost::WriteFile(const std::string& path, const uint8_t* bytes, size_t size) {
    return ReplaceFileContents(path, bytes, size);
}

bool SdlHost::CreateFolder(const std::string& path) { return CreateOneFolder(path); }
