#include "app/run/RunWeb.h"

#include <emscripten.h>

#include <atomic>
#include <memory>

#include "app/run/WindowedRun.h"
#include "engine/system/AtomicFile.h"

namespace {

// Defined by the page (app/web/shell.html).
EM_JS(void, SyncStorage, (), { frostfingerSync(); });
EM_JS(void, ReportExit, (int status), { frostfingerExit(status); });
EM_JS(double, NextHold, (), { return frostfingerNextHold(); });
EM_JS(void, ReportHeld, (double t), { frostfingerHeld(t); });
EM_JS(void, ReportFirstFrame, (),
      { console.log("frostfinger: first frame after " + Math.round(performance.now()) + " ms"); });

struct WebRun {
    WebRun(const RunOptions& options, std::ostream& out, std::ostream& err)
        : run(options, out, err,
              {.fixedStep = options.input.has_value(), .waitWhilePaused = false}) {}
    WindowedRun run;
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

int RunWeb(const RunOptions& options, std::ostream& out, std::ostream& err) {
    engine::AtomicFile::SetWrittenHook([](const std::filesystem::path&) { Written() = true; });
    Current() = std::make_unique<WebRun>(options, out, err);
    WebRun& web = *Current();
    web.hold = NextHold();
    if (!web.run.Start()) {
        End();
        return 0;
    }
    // 0: the browser's own frame rate; true: main() does not return while the page lives.
    emscripten_set_main_loop(Pass, 0, true);
    return 0;
}
