#include "sdk/ads/KalderHelpers.h"

#include "engine/system/PreferenceStore.h"

namespace {

bool ReadFlag(const char* key, bool absent) {
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    return prefs.HasKey(key) ? prefs.GetInt(key) != 0 : absent;
}

}  // namespace

bool KalderHelpers::IsGDPRApplicable() {
    isGDPRApplicable = ReadFlag(kGdprKey, false);
    return isGDPRApplicable;
}

void KalderHelpers::IsGDPRApplicable(bool value) {
    engine::PreferenceStore::Current().SetInt(kGdprKey, value ? 1 : 0);
    isGDPRApplicable = value;
}

bool KalderHelpers::AdConsent() {
    m_adConsent = ReadFlag(kConsentKey, true);
    return m_adConsent;
}

void KalderHelpers::AdConsent(bool value) {
    engine::PreferenceStore::Current().SetInt(kConsentKey, value ? 1 : 0);
    m_adConsent = value;
}
