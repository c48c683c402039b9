/*
 * Writes is_debug unconditionally as the first parameter, so each optional one can start with '&';
 * empty texts and an unknown platform are left out.
 */
#include "frame/host/SimpleAddressProvider.h"

namespace plenora {

std::string SimpleAddressProvider::Address() const {
  std::string address = baseAddress + "?is_debug=" + (isDebug ? "true" : "false");
  if (!appID.empty()) address += "&app_id=" + appID;
  if (platform != AddressPlatform::Unknown) address += platform == AddressPlatform::Apple ? "&platform=ios" : "&platform=android";
  if (!version.empty()) address += "&version=" + version;
  return address;
}

}  // namespace plenora
