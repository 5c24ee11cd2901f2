#pragma once
// What the program knows of each mini-game beyond its own folder: the trace observer of its
// events and the bot's tactic for playing it, kept side by side in app/minigames/<mini-game>/.

// Installs every mini-game's trace observer and bot tactic; a new mini-game adds one line to
// each list.
void InstallMiniGamePlay();
