#pragma once
// Something on screen that says when the gesture it stands for would count: the fishing ring
// while green, the cage while its outline is green. A guide prompt that names it steps aside only
// for a press made while it says so.

class GestureCue {
public:
    virtual ~GestureCue() = default;
    virtual bool IsGestureWanted() const = 0;
};
