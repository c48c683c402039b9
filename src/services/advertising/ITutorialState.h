#pragma once
// What the layers below the tutorials need of them: whether the main tutorial is done (ads,
// segment interstitials) and whether a level's text hint may show. The tutorial controller
// gives it; the composition binds it into Director::TutorialState().
namespace plenora {

class ITutorialState {
 public:
  virtual ~ITutorialState() = default;
  virtual bool IsMainTutorialComplete() const = 0;
  virtual bool IsTextHintAvailable() const = 0;
};

}  // namespace plenora
