#pragma once
// Whether the device can reach the internet, as the application manager last saw it.

enum class AppState : int { OFFLINE = 0, ONLINE = 1 };
