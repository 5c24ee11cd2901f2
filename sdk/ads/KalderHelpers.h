#pragma once
// The user's GDPR applicability and ad consent, kept in the preference store as 1 or 0. Every
// read goes to the store; the caches only mirror the last value read or written.

class KalderHelpers {
public:
    static constexpr const char* kGdprKey = "KalderIsGDPRApplicable";  // absent: false
    static constexpr const char* kConsentKey = "KalderAdConsent";      // absent: true

    static bool IsGDPRApplicable();
    static void IsGDPRApplicable(bool value);
    static bool AdConsent();
    static void AdConsent(bool value);

private:
    static inline bool isGDPRApplicable = false;
    static inline bool m_adConsent = true;
};
