#pragma once
// Delivery of clip events: the method named by the event is called, through the type registry,
// on every component of the animated object whose type has it (with the event's argument).
// An event that no component takes is logged, as is an argument of the wrong kind.

namespace engine {

class GameObject;
struct ClipEvent;

void SendAnimationEvent(GameObject& target, const ClipEvent& event);

}  // namespace engine
