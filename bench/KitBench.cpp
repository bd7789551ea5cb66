// Speed of the kit's main paths: a full redraw of a busy screen, one message posted and
// dispatched, and a tick with a hundred running timers.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "kit/KitDefaultFonts.h"
#include "kit/PegEventQueue.h"
#include "kit/PegPresentationManager.h"
#include "kit/PegScreen.h"
#include "kit/PegTextButton.h"
#include "kit/PegTextThing.h"

namespace {
// A 6 x 8 font of the printable ASCII characters with a few strokes in every glyph.
struct BenchFont {
    std::vector<uint16_t> offsets;
    std::vector<uint8_t> rows;
    PegFontRecord record{};
    BenchFont() {
        const int first = 32, last = 126, count = last - first + 1, bytesPerRow = (count * 6 + 7) / 8;
        // One entry more than there are glyphs, so that the last glyph has an end too: 95 glyphs
        // of 6 pixels give the offsets 0, 6, 12 and so on up to 570.
        for (int i = 0; i <= count; ++i) offsets.push_back(static_cast<uint16_t>(i * 6));
        // A row of 570 pixels rounds up to (570 + 7) / 8 = 72 bytes, so the bitmap takes 8 x 72 =
        // 576 bytes.
        rows.assign(static_cast<size_t>(8 * bytesPerRow), 0);
        // Sets every third pixel, shifted by one from row to row, and leaves the sixth column of a
        // glyph blank as the gap to the next. Bits run from the high end: x = 10 is bit 0x20 of
        // byte 1.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < count * 6; ++x)
                if ((x + y) % 3 == 0 && x % 6 != 5)
                    rows[static_cast<size_t>(y * bytesPerRow + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        // The record points into offsets and rows, so both must have their final size by now.
        record = PegFontRecord{
            1, 7, 0, 8, static_cast<uint16_t>(bytesPerRow), first, last, offsets.data(), nullptr, rows.data()};
    }
};

const uint8_t pattern[] = {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF};
const PegBitmapRecord background = {1, 0, 8, 8, pattern};

struct Kit {
    BenchFont font;
    PegWinScreen screen{nullptr, PegRectangle(0, 0, 239, 319)};
    PegEventQueue queue;
    std::unique_ptr<PegPresentationManager> manager =
        std::make_unique<PegPresentationManager>(PegRectangle(0, 0, 239, 319));
    PegWindow* window = nullptr;

    Kit() {
        KitDefaultFonts[KIT_FONT_TEXT_BUTTON] = &font.record;
        KitDefaultFonts[KIT_FONT_PROMPT] = &font.record;
        window = new PegWindow(PegRectangle(0, 0, 239, 319), FF_THIN);
        window->SetWallpaper(&background);
        // Twenty labels and twenty buttons over the tiled background.
        for (int i = 0; i < 20; ++i) {
            // Ten rows in two columns: i = 13 gives x = 122 and y = 97, with the label at 97 to
            // 106 and its button at 109 to 124.
            int y = 4 + (i % 10) * 31;
            int x = i < 10 ? 4 : 122;
            window->AddChildLast(
                new PegTextThing(PegRectangle(x, y, x + 113, y + 9), u"PARAMETER 12.5", 0, FF_NONE | TJ_LEFT));
            window->AddChildLast(new PegTextButton(PegRectangle(x, y + 12, x + 113, y + 27), u"BUTTON TEXT",
                                                   static_cast<uint16_t>(i + 1)));
        }
        manager->AddChild(window);
    }
    ~Kit() {
        // The manager goes while the default fonts are still set. The entries are then cleared
        // because they point into font, which dies with this object.
        manager.reset();
        KitDefaultFonts[KIT_FONT_TEXT_BUTTON] = nullptr;
        KitDefaultFonts[KIT_FONT_PROMPT] = nullptr;
    }
};

void FullRedraw(benchmark::State& state) {
    Kit kit;
    for (auto _ : state) {
        kit.screen.Invalidate(PegRectangle(0, 0, 239, 319));
        kit.manager->PaintInvalid();
        benchmark::DoNotOptimize(kit.screen.FrameBuffer()[1000]);
    }
}
BENCHMARK(FullRedraw);

void PostAndDispatch(benchmark::State& state) {
    Kit kit;
    PegThing* target = kit.window->First();
    for (auto _ : state) {
        // One post is matched by one pop, so the queue does not grow from pass to pass.
        kit.queue.Post(PegMessageRecord(PM_USER_BASE + 1, target));
        PegMessageRecord m;
        kit.queue.Pop(m);
        benchmark::DoNotOptimize(kit.manager->Dispatch(m));
    }
}
BENCHMARK(PostAndDispatch);

void TickWithHundredTimers(benchmark::State& state) {
    Kit kit;
    std::vector<std::unique_ptr<PegThing>> owners;
    for (int i = 0; i < 100; ++i) {
        owners.push_back(std::make_unique<PegThing>());
        // First expiries are spread over ticks 1 to 36 and repeat every 36, so a tick sees two or
        // three of the hundred timers expire instead of all at once.
        kit.queue.StartTimer(owners.back().get(), 1, static_cast<uint32_t>(1 + i % 36), 36);
    }
    PegMessageRecord m;
    for (auto _ : state) {
        kit.queue.TimerTick();
        while (kit.queue.Pop(m)) benchmark::DoNotOptimize(m);
    }
    // The queue was given bare pointers, and owners is destroyed before kit, so the timers are
    // stopped while their owners still exist.
    for (auto& owner : owners) kit.queue.StopTimer(owner.get(), 0);
}
BENCHMARK(TickWithHundredTimers);
}  // namespace
