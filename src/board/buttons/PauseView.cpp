#include "board/buttons/PauseView.h"

#include <string>

#include "board/buttons/GameplayService.h"
#include "board/buttons/HintButton.h"
#include "board/buttons/UndoButton.h"
#include "board/controller/PuzzleController.h"
#include "puzzle/content/ContentManager.h"
#include "puzzle/content/LevelConfig.h"
#include "frame/session/RunningGame.h"
#include "services/channel/KivAdsManager.h"

namespace plenora {

void PauseView::Start() {
  ReturnButton::OnClickEvent().Add(this, &PauseView::OnReturnBtnClick);
  subscribed = true;
  if (exitBtn) exitBtn->OnClick().AddListener(this, &PauseView::OnExit);
  if (cancelBtn) cancelBtn->OnClick().AddListener(this, &PauseView::Close);
  if (closeBtn) closeBtn->OnClick().AddListener(this, &PauseView::Close);
  Hide();
}

void PauseView::OnDestroy() {
  PanelBase::OnDestroy();
  if (subscribed) ReturnButton::OnClickEvent().RemoveTarget(this);
  subscribed = false;
}

void PauseView::OnReturnBtnClick(ReturnButton::ReturnAction action) {
  callback = action;
  Show();
}

void PauseView::Show() {
  PanelBase::Show();
  KivAdsManager::showInterstitial(KivAdsManager::pause);
}

void PauseView::OnExit() {
  Hide();
  std::string levelID;
  if (auto* puzzle = GameplayService::Find<PuzzleController>()) levelID = puzzle->LevelID();
  if (callback) callback();
  LevelConfig* config = nullptr;
  if (auto* content = Director::Content(); content && !levelID.empty()) config = content->GetLevelConfig(levelID);
  if (config) {
    KivAdsManager::OnInGame(std::to_string(config->inScrollViewId), HintButton::useHintTimes(), UndoButton::useUndoTimes(),
                            std::string(LevelTypeName(config->type)), "0");
  } else {
    KivAdsManager::OnInGame(RunningGame::Current().currentChallengeid, HintButton::useHintTimes(), UndoButton::useUndoTimes(), "daily", "0");
  }
}

}  // namespace plenora
