#pragma once
// Builds a web request address from a base address and the app's identity:
// base?is_debug=false&app_id=ID&platform=android&version=V. Values go in as they are.
#include <string>

namespace plenora {

class IAddressProvider {
 public:
  virtual ~IAddressProvider() = default;
  virtual std::string Address() const = 0;
};

// The phone platforms the web services tell apart; desktop builds send no platform.
enum class AddressPlatform { Unknown, Apple, Android };

constexpr AddressPlatform CurrentAddressPlatform() {
#if defined(__APPLE__)
  return AddressPlatform::Apple;
#elif defined(__ANDROID__)
  return AddressPlatform::Android;
#else
  return AddressPlatform::Unknown;
#endif
}

class SimpleAddressProvider final : public IAddressProvider {
 public:
  SimpleAddressProvider() = default;
  explicit SimpleAddressProvider(std::string base) : baseAddress(std::move(base)) {}

  std::string Address() const override;

  std::string baseAddress;
  std::string appID;
  std::string version;
  bool isDebug = false;
  AddressPlatform platform = CurrentAddressPlatform();
};

}  // namespace plenora
