/*
 * Keeps the revocation as a number in the key-value store: 1 means revoked, and a missing key
 * reads as 0, not revoked.
 */
#include "services/publisher/PelluxConsent.h"

#include "engine/platform/Platform.h"
#include "engine/platform/storage/IKeyValueStore.h"
#include "services/analytics/AnalyticsLog.h"

namespace plenora::PelluxConsent {

void RevokeConsent() {
  auto& store = engine::Platform::Store();
  store.SetInt(kRevokedKey, 1);
  store.Save();
  AnalyticsLog::Append("publisher", "revoke_consent", AnalyticsValue::object());
}

bool IsRevoked() { return engine::Platform::Store().GetInt(kRevokedKey, 0) == 1; }

}  // namespace plenora::PelluxConsent
