#include "sdk/store/KeppaPlayerPrefs.h"

#include "engine/crypto/Base64.h"
#include "engine/system/Log.h"
#include "engine/system/PreferenceStore.h"

namespace Orvanta {

void KeppaPlayerPrefs::Save() {
    auto bytes = ToEncryptedBytes(hashtable);
    if (bytes.empty()) {
        return;
    }
    auto& preferences = engine::PreferenceStore::Current();
    preferences.SetString(id, engine::crypto::Base64Encode(bytes));
    if (!preferences.Save()) {
        engine::Log::Error("Keppa : Could not write the preference store.");
    }
}

void KeppaPlayerPrefs::SaveAsync(Completed onCompleted) {
    Save();
    if (onCompleted) {
        onCompleted(*this);
    }
}

}  // namespace Orvanta
