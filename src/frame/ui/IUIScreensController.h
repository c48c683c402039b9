#pragma once
// What a screen knows of the stack that created it: it registers when shown and unregisters when
// hidden. A stack may go before its screens (the Director is reset), so screens hold it weakly.
#include <memory>

namespace plenora {

class UIScreen;

class IUIScreensController {
 public:
  IUIScreensController() : life_(std::make_shared<char>()) {}
  virtual ~IUIScreensController() = default;
  IUIScreensController(const IUIScreensController&) = delete;
  IUIScreensController& operator=(const IUIScreensController&) = delete;

  virtual void RegisterScreen(UIScreen* screen) = 0;
  virtual void UnregisterScreen(UIScreen* screen) = 0;

  std::weak_ptr<const void> Life() const { return life_; }

 private:
  std::shared_ptr<char> life_;
};

}  // namespace plenora
