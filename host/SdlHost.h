#pragma once
// The host window of the desktop program, through SDL2: one resizable window showing the kit's
// screen scaled by whole factors, the 50 ms tick counted from the host clock in the main
// thread, the mouse as the touch screen, keys and typed characters with the kit's codes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/WindowLayout.h"
#include "kit/PegHost.h"
#include "kit/PegHostInput.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

class SdlHost : public PegHost {
public:
    // Starts SDL's video and timer parts and opens the window; null with the reason in error.
    static std::unique_ptr<SdlHost> Open(std::string& error);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    bool Pump(bool wait) override;
    void Present(const PegScreen& screen, const PegRectangle& area) override;
    PegPoint ClientSize() const override { return client_; }
    void SetClientSize(int width, int height) override;
    void Sleep(unsigned milliseconds) override;
    PegLocalTime LocalTime() const override;
    PegWriteResult WriteFile(const std::string& path, const uint8_t* bytes, size_t size) override;
    bool CreateFolder(const std::string& path) override;

private:
    SdlHost() = default;
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event, bool down);
    void PointerEvent(uint32_t type, int windowX, int windowY);
    // Draws the last frame into the window at its current size.
    void Render();
    PictureLayout Layout() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursor_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    PegPoint screenOffset_;
    std::vector<uint32_t> pixels_;
    PegPoint client_{240, 320};
    // While the client area has another size (a print preview), the size it had and the size the
    // user had given the window then, to give both back.
    bool resized_ = false;
    PegPoint formerClient_;
    PegPoint formerWindow_;
    PegHostInput input_;
    uint64_t nextTick_ = 0;
    bool closed_ = false;
    bool printScreenDown_ = false;
};
