/*
 * Registers the loading scene and builds it: a canvas with the emblem, title, tagline and status
 * line, plus an AppLoader beside it. Building starts no loading by itself. The emblem calls back
 * once its inner ring has filled, about 0.06 * 5 + 0.25 = 0.55 s in, and that call sets the loader
 * going. The status label and the caller's configure step therefore reach the loader before the
 * callback is connected.
 */
#include "scenes/loading/LoadingScene.h"

#include "engine/core/Build.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/startup/AppLoader.h"
#include "game/startup/GlobalSettingsAsset.h"
#include "scenes/essentials/EssentialObjects.h"
#include "scenes/loading/LoadingMosaic.h"
#include "scenes/ui/Styling.h"

namespace plenora {

using engine::Build;
using engine::Color;
using engine::Text;

void LoadingScene::Register(std::function<void(AppLoader&)> configure) {
  // The lambda keeps its own copy of configure, because the scene may be built long after this
  // call returns.
  engine::Scenes::Register(std::string(kAddress),
                           styling::Styled([configure](engine::Node& root) { Build(root, configure); }));
}

void LoadingScene::Build(engine::Node& root, const std::function<void(AppLoader&)>& configure) {
  LoadingMosaic* emblem = nullptr;
  Text* status = nullptr;
  // Written in full because inside this class plain Build means the static method, as in the
  // lambda above.
  engine::Build(root, "LoadingCanvas")
      .With<engine::Canvas>([](engine::Canvas& c) { c.SetCameraDepth(100); })
      .Child("Background", [](engine::Build& b) {
        b.Stretch().With<engine::Image>([](engine::Image& i) { i.SetColor(Color::FromHex("#F4F1EA")); });
      })
      .Child("Emblem", [&emblem](engine::Build& b) {
        b.Anchor({0.5f, 0.5f}).Size({520, 520}).Position({0, 180}).Add<LoadingMosaic>().Ref(emblem);
      })
      .Child("Title", [](engine::Build& b) {
        b.Anchor({0.5f, 0.5f}).Size({1000, 200}).Position({0, -200}).With<Text>([](Text& t) {
          t.SetText("Plenora");
          t.SetFontSize(150);
          t.SetColor(Color::FromHex("#2E3440"));
          t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
        });
      })
      .Child("Tagline", [](engine::Build& b) {
        b.Anchor({0.5f, 0.5f}).Size({1000, 80}).Position({0, -330}).With<Text>([](Text& t) {
          t.SetText("连起线条，填满画面");
          t.SetFontSize(46);
          t.SetColor(Color::FromHex("#7A7F8A"));
          t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Middle);
        });
      })
      .Child("Status", [&status](engine::Build& b) {
        // Spans the bottom edge with 60 units free on either side. The text is aligned to the
        // bottom, so a longer message grows upward.
        b.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size({-120, 240}).Position({0, 140}).With<Text>([](Text& t) {
          t.SetText("");
          t.SetFontSize(40);
          t.SetColor(Color::FromHex("#B3413A"));
          t.SetAlignment(Text::HorizontalAlign::Center, Text::VerticalAlign::Bottom);
        });
        b.Ref(status);
      });

  // The start sequence begins once the emblem's inner ring has filled.
  auto* loader = root.CreateChild("AppLoader")->AddComponent<AppLoader>(
      GlobalSettingsAsset::Load(), std::vector<std::string>{EssentialObjects::kAppServices});
  loader->SetStatusLabel(status);
  // An empty function is the default, and calling one would throw.
  if (configure) configure(*loader);
  // The emblem calls back later, when the loader may be gone; the handle then yields null and the
  // call does nothing.
  engine::Handle<AppLoader> handle(loader);
  emblem->SetOnReady([handle] {
    if (auto* l = handle.Get()) l->Animator_OnReadyToLoadApp();
  });
}

}  // namespace plenora
