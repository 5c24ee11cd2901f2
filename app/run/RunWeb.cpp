#include "app/run/RunWeb.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

#include <atomic>
#include <memory>

#include "app/run/WindowedRun.h"
#include "engine/system/AtomicFile.h"
#include "engine/system/Haptics.h"

namespace {

// Defined by the page (app/web/shell.html).
EM_JS(void, SyncStorage, (), { frostfingerSync(); });
EM_JS(void, ReportExit, (int status), { frostfingerExit(status); });
EM_JS(double, NextHold, (), { return frostfingerNextHold(); });
EM_JS(void, ReportHeld, (double t), { frostfingerHeld(t); });
EM_JS(void, ReportFirstFrame, (),
      { console.log("frostfinger: first frame after " + Math.round(performance.now()) + " ms"); });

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
    if (web.haptics) {
        engine::Haptics::SetCurrent(&web.haptics->traced());
        web.haptics.reset();
    }
    ReportExit(web.run.Finish());
}

void Pass() {
    WebRun& web = *Current();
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

extern "C" EMSCRIPTEN_KEEPALIVE void frostfinger_resume() {
    emscripten_resume_main_loop();
}

// Seconds of game time, or -1 before the game's first frame (the page's test reads them).
extern "C" EMSCRIPTEN_KEEPALIVE double frostfinger_seconds() {
    return Current() ? Current()->run.seconds().value_or(-1.0) : -1.0;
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
    web.haptics = std::make_unique<VibratingHaptics>(engine::Haptics::Current());
    engine::Haptics::SetCurrent(web.haptics.get());
    // 0: the browser's own frame rate; true: main() does not return while the page lives.
    emscripten_set_main_loop(Pass, 0, true);
    return 0;
}
