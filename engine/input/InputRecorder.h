#pragma once
// An input source that stands in front of others and writes what they give, frame by frame, as
// an input script that plays the same session again: each event on a line with the time it
// came, and every frame's time on `frames` lines.
//
//   InputRecorder& recorder = ...AddSource(std::make_unique<InputRecorder>(file, clock));
//   recorder.Add(std::make_unique<SdlInput>());
//   recorder.FrameTime(dt); world.Step(dt);            // every frame, before its step
//
// A script's times start with the game scene's first frame, so events that come before it are
// held back and given (and written) in that frame.

#include <memory>
#include <ostream>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/ScriptedInput.h"

namespace engine {

class InputRecorder : public InputSource {
public:
    InputRecorder(std::ostream& out, ScriptedInput::Clock clock);
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Sources are polled in the order they were added.
    InputSource& Add(std::unique_ptr<InputSource> source);
    void FrameTime(float dt);
    void Poll(std::vector<InputEvent>& events) override;
    // Writes the frame times not written yet; at the end of a run too.
    void Flush();
    // Events that no script line can carry (and that a replay will therefore miss).
    int unwritten() const { return unwritten_; }

private:
    static constexpr std::size_t kFramesALine = 10;

    std::ostream& out_;
    ScriptedInput::Clock clock_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<InputEvent> held_;
    std::vector<float> frameTimes_;  // not written yet
    int unwritten_ = 0;
};

}  // namespace engine
