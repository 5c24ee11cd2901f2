#include "engine/core/PreferenceSaver.h"

#include "engine/system/PreferenceStore.h"

namespace engine {

void PreferenceSaver::EndOfFrame() {
    PreferenceStore::Current().Save();
}

void PreferenceSaver::ApplicationPause(bool paused) {
    if (paused) {
        PreferenceStore::Current().Save();
    }
}

void PreferenceSaver::ApplicationQuit() {
    PreferenceStore::Current().Save();
}

}  // namespace engine
