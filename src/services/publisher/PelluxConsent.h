#pragma once
// The publisher SDK's data-processing consent as the desktop stand-in gives it: a revoked
// consent is remembered in the key-value store and written to the analytics log.
namespace plenora::PelluxConsent {

inline constexpr const char* kRevokedKey = "pelluxConsentRevoked";

void RevokeConsent();
bool IsRevoked();

}  // namespace plenora::PelluxConsent
