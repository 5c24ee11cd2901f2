#pragma once
// The build's SDK switches. Informational: nothing at run time reads them, and the adapter the
// facade attaches does not depend on them.

namespace ProjectConstants::AppConstants {

inline constexpr const char* AdmostMediationEnabled = "True";
inline constexpr const char* ApplovinmaxMediationEnabled = "False";
inline constexpr const char* MopubMediationEnabled = "False";
inline constexpr const char* IronsourceMediationEnabled = "False";

}  // namespace ProjectConstants::AppConstants
