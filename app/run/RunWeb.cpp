#include "app/run/RunWeb.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "app/run/WindowedRun.h"
#include "engine/data/LateFiles.h"
#include "engine/render/ResolutionScale.h"
#include "engine/system/AtomicFile.h"
#include "engine/system/Haptics.h"

namespace {

// Defined by the page (app/web/shell.html).
EM_JS(void, SyncStorage, (), { frostfingerSync(); });
EM_JS(void, ReportExit, (int status), { frostfingerExit(status); });
EM_JS(double, NextHold, (), { return frostfingerNextHold(); });
EM_JS(void, ReportHeld, (double t), { frostfingerHeld(t); });
EM_JS(void, ReportContext, (const char* what),
      { console.log("frostfinger: GL context " + UTF8ToString(what)); });
EM_JS(void, ReportScale, (double scale), {
    console.log("frostfinger: scene drawn at " + scale.toFixed(2) + " of the screen's pixels");
});
EM_JS(void, ReportFirstFrame, (), {
    console.log("frostfinger: first frame after " + Math.round(performance.now()) + " ms");
    frostfingerPage.firstFrame();
});

EM_JS(void, Vibrate, (int ms), {
    if (navigator.vibrate)
        navigator.vibrate(ms);
});

// The run's haptics (which trace every pulse) and the phone's motor where the browser has one.
class VibratingHaptics : public engine::Haptics {
public:
    explicit VibratingHaptics(engine::Haptics& traced) : traced_(traced) {}
    void Pulse(engine::HapticStyle style) override {
        traced_.Pulse(style);
        switch (style) {
            case engine::HapticStyle::Light:
                Vibrate(10);
                break;
            case engine::HapticStyle::Medium:
                Vibrate(20);
                break;
            case engine::HapticStyle::Heavy:
                Vibrate(40);
                break;
        }
    }

    engine::Haptics& traced() { return traced_; }

private:
    engine::Haptics& traced_;
};

// The page decides when play holds (its pause card, resumed by a tap): the window's own focus
// and visibility events would end a pause under the card, or never end one.
int DropWindowPauses(void*, SDL_Event* event) {
    if (event->type != SDL_WINDOWEVENT) {
        return 1;
    }
    switch (event->window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
            return 0;
        default:
            return 1;
    }
}

struct WebRun {
    WebRun(const RunOptions& options, std::ostream& out, std::ostream& err)
        : run(options, out, err,
              {.fixedStep = options.input.has_value(),
               .waitWhilePaused = false,
               .drawWhilePaused = true}) {}
    WindowedRun run;
    std::unique_ptr<VibratingHaptics> haptics;
    // The 3D scene's resolution follows the time between the browser's frames.
    engine::ResolutionScale scale{static_cast<float>(emscripten_get_device_pixel_ratio())};
    std::optional<std::chrono::steady_clock::time_point> lastPass;
    bool contextRestored = false;
    bool firstFrame = true;
    double hold = -1.0;
};

std::unique_ptr<WebRun>& Current() {
    static std::unique_ptr<WebRun> current;
    return current;
}

std::atomic<bool>& Written() {
    static std::atomic<bool> written{false};
    return written;
}

void End() {
    WebRun& web = *Current();
    emscripten_cancel_main_loop();
    ReportScale(web.scale.scale());
    if (web.haptics) {
        engine::Haptics::SetCurrent(&web.haptics->traced());
        web.haptics.reset();
    }
    ReportExit(web.run.Finish());
}

void AdjustScale(WebRun& web) {
    const auto now = std::chrono::steady_clock::now();
    if (web.lastPass && !web.run.paused()) {
        const std::chrono::duration<float> since = now - *web.lastPass;
        web.run.sceneScale(web.scale.Add(since.count()));
    }
    web.lastPass = now;
}

// The browser drops the GL context under memory pressure or in the background. Taking the loss
// lets it give the context back; play goes on meanwhile and draws again once it is back.
EM_BOOL ContextLost(int, const void*, void*) {
    ReportContext("lost");
    return EM_TRUE;
}

EM_BOOL ContextBack(int, const void*, void*) {
    ReportContext("restored");
    Current()->contextRestored = true;
    return EM_TRUE;
}

void Pass() {
    WebRun& web = *Current();
    AdjustScale(web);
    if (web.contextRestored) {
        web.contextRestored = false;
        web.run.ContextRestored();
    }
    if (!web.run.Pass()) {
        End();
        return;
    }
    if (Written().exchange(false)) {
        SyncStorage();
    }
    if (web.firstFrame) {
        web.firstFrame = false;
        ReportFirstFrame();
    }
    // The page may hold the run at chosen times (its test takes a screenshot there).
    if (web.hold >= 0.0 && web.run.seconds().value_or(-1.0) + 1e-6 >= web.hold) {
        emscripten_pause_main_loop();
        ReportHeld(*web.run.seconds());
        web.hold = NextHold();
    }
}

}  // namespace

// An asset the page fetches after the first frame; named before main() reads the scenes.
extern "C" EMSCRIPTEN_KEEPALIVE void frostfinger_expect_file(const char* file) {
    engine::LateFiles::Expect(file);
}

// A late asset is in the game's files now (the page wrote it).
extern "C" EMSCRIPTEN_KEEPALIVE void frostfinger_file_arrived(const char* file) {
    engine::LateFiles::Arrived(file);
}

extern "C" EMSCRIPTEN_KEEPALIVE void frostfinger_resume() {
    emscripten_resume_main_loop();
}

// Seconds of game time, or -1 before the game's first frame (the page's test reads them).
extern "C" EMSCRIPTEN_KEEPALIVE double frostfinger_seconds() {
    return Current() ? Current()->run.seconds().value_or(-1.0) : -1.0;
}

// Decodes a sound file with the page's mixer and plays it once: its length in milliseconds (0
// without a sound device), or -1 when the mixer cannot decode it. The page's test plays an Ogg
// Vorbis clip through it.
extern "C" EMSCRIPTEN_KEEPALIVE int frostfinger_play_file(const char* path) {
    static std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk{nullptr, Mix_FreeChunk};
    static int channel = -1;
    if (channel >= 0) {
        Mix_HaltChannel(channel);  // the last clip, before its memory goes
        channel = -1;
    }
    chunk.reset(Mix_LoadWAV(path));
    if (!chunk) {
        return -1;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return 0;
    }
    channel = Mix_PlayChannel(-1, chunk.get(), 0);
    const long long bytesPerSecond =
        static_cast<long long>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return static_cast<int>(1000LL * chunk->alen / std::max(1LL, bytesPerSecond));
}

// The page's pause card: 1 holds play, 0 goes on. Sent as the app events a phone's system
// sends, so the game hears of the pause as it would there.
extern "C" EMSCRIPTEN_KEEPALIVE void frostfinger_pause(int on) {
    SDL_Event event{};
    event.type = on ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&event);
}

int RunWeb(const RunOptions& options, std::ostream& out, std::ostream& err) {
    engine::AtomicFile::SetWrittenHook([](const std::filesystem::path&) { Written() = true; });
    Current() = std::make_unique<WebRun>(options, out, err);
    WebRun& web = *Current();
    web.hold = NextHold();
    if (!web.run.Start()) {
        End();
        return 0;
    }
    SDL_SetEventFilter(DropWindowPauses, nullptr);
    emscripten_set_webglcontextlost_callback("#canvas", nullptr, EM_FALSE, ContextLost);
    emscripten_set_webglcontextrestored_callback("#canvas", nullptr, EM_FALSE, ContextBack);
    web.run.sceneScale(web.scale.scale());
    web.haptics = std::make_unique<VibratingHaptics>(engine::Haptics::Current());
    engine::Haptics::SetCurrent(web.haptics.get());
    // 0: the browser's own frame rate; true: main() does not return while the page lives.
    emscripten_set_main_loop(Pass, 0, true);
    return 0;
}
