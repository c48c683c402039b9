#pragma once
// The user-identification facade over whatever IIdentificationService is bound in the host's
// container. No initializer of the game binds one, so it reports itself unavailable.
#include <optional>
#include <string>

namespace plenora {

class IIdentificationService {
 public:
  virtual ~IIdentificationService() = default;
  virtual std::string UserID() const = 0;
};

class IIdentification {
 public:
  virtual ~IIdentification() = default;
  virtual bool IsAvailable() const = 0;
  virtual std::optional<std::string> UserID() const = 0;  // nothing when no service is bound
};

class CommonIdentification final : public IIdentification {
 public:
  bool IsAvailable() const override;
  std::optional<std::string> UserID() const override;
};

}  // namespace plenora
