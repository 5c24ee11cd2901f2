#pragma once

namespace Orvanta {

// Where a store keeps its payload.
enum class KeppaLocation : int { PlayerPreferences = 0, PersistentPath = 1, Cloud = 2 };

}  // namespace Orvanta
