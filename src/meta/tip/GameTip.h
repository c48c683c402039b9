#pragma once
// A one-line notice over the current screen ("not enough gems"). The last tip made is the one
// every caller reaches through `instance`; it stays invisible until a tip is shown, and fades
// away again on its own a moment later.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "frame/session/RunningGame.h"

namespace plenora::engine {
class Text;
}

namespace plenora {

class GameTip : public engine::Component {
 public:
  static GameTip*& instance() { return RunningGame::Current().gameTip; }  // state: frame/session/RunningGame.h
  static constexpr const char* kNoMoneyText = "钞票不足！";

  engine::Text* infoText = nullptr;
  float visibleSeconds = 1.6f;
  float fadeSeconds = 0.3f;

  void ShowTip(const std::string& info);
  void OnNoMoneyEvent() { ShowTip(kNoMoneyText); }
  bool IsShowing() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetAlpha(float alpha);

  engine::TweenPtr fade_;
};

}  // namespace plenora
