// Gallery samples of the procedural widgets the homes use beside their lists: the game banner
// with its play arrow and one coming soon, a navigation row whose second button counts down, the
// bell's balloon, the pointing hand over a button's copy and the hard lock's dimmed layer.
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "gallery/WidgetShowcase.h"
#include "core/reactive/ReactiveProperty.h"
#include "core/utils/images/SpriteRef.h"
#include "core/utils/text/DateTime.h"
#include "ui/framework/Gallery.h"
#include "ui/procedural/ProceduralComponents.h"
#include "ui/procedural/ProceduralDataSourceStorage.h"
#include "ui/procedural/ProceduralEventRouter.h"
#include "ui/procedural/ProceduralRowWidgets.h"
#include "ui/procedural/ProceduralStylesDictionary.h"
#include "ui/procedural/ProceduralTutorials.h"
#include "ui/procedural/ProceduralUIController.h"
#include "ui/procedural/ProceduralUIPool.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl::UI::GallerySamples {
namespace {

// Draws procedural components without a controller: a sample makes a fresh stage, takes components
// from the stage's pool and drives each by hand from its dependencies to its start. The stage owns
// the router, storage, styles and pool that the components are given by pointer, so it stays in a
// static slot after the sample's callback returns. Values reach the components by name: the
// storage holds the addresses of the stage's properties, and the records carry the matching source
// names. The records are static for the same reason, as creation receives their addresses.
struct ProceduralWidgetStage {
  Procedural::ProceduralEventRouter router;
  Procedural::ProceduralDataSourceStorage storage;
  Procedural::ProceduralStylesDictionary styles;
  std::unique_ptr<Procedural::ProceduralUIPool> pool;
  RX::ReactiveProperty<Utils::DateTime> vipEnd;
  RX::ReactiveProperty<bool> tutorialOn{true};
  engine::SceneObject* root = nullptr;
};

// The one slot both samples share; it keeps the last stage alive until the next sample replaces
// it.
std::unique_ptr<ProceduralWidgetStage>& ProceduralWidgetStageNow() {
  static std::unique_ptr<ProceduralWidgetStage> stage;
  return stage;
}

// Replaces the shared stage and builds its scene objects, so a pointer from an earlier call
// dangles after this one. The new stage is constructed before the assignment destroys the old one.
ProceduralWidgetStage* ProceduralWidgetStageFresh() {
  auto& stage = ProceduralWidgetStageNow();
  stage = std::make_unique<ProceduralWidgetStage>();
  // The records below refer to these entries by name: "textWhite" for texts, "bannerPurple" and
  // "bannerTeal" for banners. Renaming an entry here means renaming it there too.
  std::string styles = R"({"colors":[{"name":"textWhite","color":"#ffffff"},{"name":"gold","color":"#ffc940"}],
      "gradients":[{"name":"bannerPurple","gradientType":0,"colorKeys":[{"color":"#7b3fe4","time":0},{"color":"#b04fd8","time":1}]},
                   {"name":"bannerTeal","gradientType":0,"colorKeys":[{"color":"#1f8a8a","time":0},{"color":"#2fb7a0","time":1}]}]})";
  (void)Procedural::ProceduralStylesDictionary::Parse(styles, stage->styles);
  engine::SceneObject* root = engine::SceneObject::Create("ProceduralWidgetsHost");
  root->SetParent(engine::Ui::canvas());
  root->MakeComponent<engine::RectTransform>()->FillParent();
  root->MoveToFront();
  engine::SceneObject* content = engine::SceneObject::Create("_content");
  content->SetParent(root);
  content->MakeComponent<engine::RectTransform>()->FillParent();
  engine::SceneObject* overlay = engine::SceneObject::Create("_overlayParent");
  overlay->SetParent(root);
  overlay->MakeComponent<engine::RectTransform>()->FillParent();
  // The stage's root is the content object, not the host called root in this function, so
  // components land beside the overlay and not over it in the tree.
  stage->root = content;
  // The pool's host gets no parent here, which keeps it apart from the canvas tree the picture is
  // built in.
  engine::SceneObject* poolHost = engine::SceneObject::Create("ProceduralWidgetsPool");
  stage->pool = std::make_unique<Procedural::ProceduralUIPool>(1, 20, Procedural::ProceduralComponentTemplates(), poolHost);
  // The properties are registered by address, so a value set later through the stage changes the
  // very object the storage knows under that name.
  stage->storage.ProvideData("DVipEnd", &stage->vipEnd);
  stage->storage.ProvideData("DTutorialOn", &stage->tutorialOn);
  return stage.get();
}

// Takes a component of the record's type from the pool and runs its whole start sequence; returns
// null if the pool gives none, so callers check before use. The record must outlive this call,
// since creation gets its address. `under` changes only the scene parent, while `parent` is the
// component handed to creation.
Procedural::AProceduralComponent* ProceduralWidgetMake(ProceduralWidgetStage* stage, const Procedural::AProceduralComponentData& data,
                                                       engine::Vector2 at, engine::Vector2 size,
                                                       Procedural::AProceduralComponent* parent = nullptr,
                                                       engine::SceneObject* under = nullptr) {
  Procedural::AProceduralComponent* made = stage->pool->Get(data.componentType);
  if (!made) return nullptr;
  // With a parent component, placement is left alone and `at`, `size` and `under` have no effect;
  // the tutorials rely on this and pass zeros.
  if (!parent) {
    made->RectT()->SetParent(under ? under : stage->root, false);
    made->RectT()->SetSize(size);
    made->RectT()->SetAnchoredPosition(at);
  }
  // Dependencies go in first, so that creation, setup and start can already use the storage and
  // the pool.
  made->SetDependencies(&stage->router, &stage->storage, stage->pool.get(), nullptr, made->MakeRuntimeData());
  made->HandleCreate(&data, parent, &stage->styles);
  made->HandleSetup();
  made->HandleStart();
  return made;
}

// The caller owns the returned record and hands it on to the field that will hold it.
std::unique_ptr<Procedural::PTextData> ProceduralWidgetText(const char* text, int size) {
  auto record = std::make_unique<Procedural::PTextData>();
  record->componentType = "PText";
  record->defaultText = text;
  record->colorName = "textWhite";
  record->fontSize = size;
  return record;
}

// A tutorial of record kind `TData` over `highlighted`, shown with its hand on the copy.
template <class TData>
void ProceduralWidgetTutorialOver(ProceduralWidgetStage* stage, Procedural::AProceduralComponent* highlighted,
                                  const char* componentType, Procedural::PPoint hand) {
  // There is one record for each `TData`, so a second call with the same kind overwrites the first
  // call's record. The two samples use different kinds and do not share one.
  static TData data;
  data.componentType = componentType;
  data.enabledDataSource = "DTutorialOn";
  data.handPosition = hand;
  // Without a highlighted component there is nothing to point at, and no tutorial is made. The
  // stage has no controller, so the sample itself reports that the loader is hidden.
  if (highlighted)
    if (auto* tutorial = ProceduralWidgetMake(stage, data, {}, {}, highlighted)) tutorial->HandleLoaderHide();
}

// A banner that is coming soon differs in two ways: its flag is set and its play arrow stays
// unset.
Procedural::PGameBannerData ProceduralWidgetBanner(const char* gradient, bool soon) {
  Procedural::PGameBannerData data;
  data.componentType = "PGameBanner";
  data.isComingSoon = soon;
  data.background.reset(std::make_unique<Procedural::PBackgroundData>());
  data.background->componentType = "PBackground";
  data.background->bgType = "Gradient";
  data.background->gradientName = gradient;
  data.mainImage.reset(std::make_unique<Procedural::PImageData>());
  // The {resolution} part is passed on as it stands; nothing here fills it in.
  data.mainImage->imageUrl = "local://Procedural/{resolution}/icon_timer";
  if (!soon) {
    data.playArrowImage.reset(std::make_unique<Procedural::PImageData>());
    data.playArrowImage->imageUrl = "local://Procedural/{resolution}/icon_go";
  }
  return data;
}

// `timer` is the storage name of the end time; "DVipEnd" matches the property the stage registers.
Procedural::PRichButtonData ProceduralWidgetRowButton(const char* text, const char* timer) {
  Procedural::PRichButtonData data;
  data.componentType = "PNavigationRowButton";
  data.text.reset(ProceduralWidgetText(text, 24));
  data.text->horizontalAlignment = Procedural::HorizontalAlignment::Center;
  data.timerDataSource = timer;
  return data;
}

// The stage is built when the callback runs, not when the sample is described. The callback
// ignores the placeholder object and draws under its own host.
WidgetSample ProceduralWidgets() {
  return {"Procedural widgets",
          {"Procedural/Components/PEmpty"},
          [](const std::vector<engine::SceneObject*>&) {
            ProceduralWidgetStage* stage = ProceduralWidgetStageFresh();
            ::SpriteRef::isBundleReady = true;
            // Set before the components are made, so the countdown has its end from the start: 2 *
            // 3600 + 5 * 60 = 7500 seconds from now.
            stage->vipEnd.SetValue(Widgets::TimerBase::Now().AddSeconds(2 * 3600 + 5 * 60));
            static const Procedural::PGameBannerData carrom = ProceduralWidgetBanner("bannerPurple", false);
            static const Procedural::PGameBannerData soon = ProceduralWidgetBanner("bannerTeal", true);
            ProceduralWidgetMake(stage, carrom, {0, 250}, {380, 170});
            ProceduralWidgetMake(stage, soon, {0, 60}, {380, 170});
            static const Procedural::PRichButtonData ratings = ProceduralWidgetRowButton("Ratings", "");
            static const Procedural::PRichButtonData vip = ProceduralWidgetRowButton("Super VIP", "DVipEnd");
            // The row's buttons share its width.
            engine::SceneObject* row = engine::SceneObject::Create("ShortcutsRow");
            row->SetParent(stage->root);
            auto* rowRect = row->MakeComponent<engine::RectTransform>();
            rowRect->SetSize({380, 110});
            rowRect->SetAnchoredPosition({0, -100});
            // With positions taken at the centres, the buttons span -189 to -3 and 3 to 189, which
            // leaves a gap of 6 and fits the row's width of 380.
            auto* first = ProceduralWidgetMake(stage, ratings, {-96, 0}, {186, 110}, nullptr, row);
            // The cast holds because the record's type is "PNavigationRowButton"; a null result
            // stays null through it and is caught below.
            auto* second = static_cast<Procedural::PNavigationRowButton*>(ProceduralWidgetMake(stage, vip, {96, 0}, {186, 110}, nullptr, row));
            if (first) static_cast<Procedural::PNavigationRowButton*>(first)->ResizeTextContainer();
            if (second) second->ResizeTextContainer();

            // Built once by the lambda and reused at each showing. Its notice is enabled by
            // "DTutorialOn", which is true on a new stage.
            static Procedural::PLazyNotificationBellData bell = [] {
              Procedural::PLazyNotificationBellData data;
              data.componentType = "PLazyNotificationBell";
              data.noticeEnabledDataSourceName = "DTutorialOn";
              data.noticeDuration = 600;  // still shown when the picture is taken
              data.notice.reset(std::make_unique<Procedural::PNoticeBalloonData>());
              data.notice->text.reset(ProceduralWidgetText("No new notices", 24));
              return data;
            }();
            auto* shownBell = static_cast<Procedural::PLazyNotificationBell*>(ProceduralWidgetMake(stage, bell, {150, -200}, {72, 72}));
            // The click is made by hand, as no one presses the bell in a picture.
            if (shownBell) shownBell->OnClicked();

            static Procedural::PRichButtonData tasks = [] {
              Procedural::PRichButtonData data;
              data.componentType = "PButtonWithText";
              data.text.reset(ProceduralWidgetText("Daily tasks", 28));
              return data;
            }();
            // The button has to exist before its tutorial, which takes it as the parent component.
            Procedural::AProceduralComponent* button = ProceduralWidgetMake(stage, tasks, {-40, -300}, {280, 84});
            ProceduralWidgetTutorialOver<Procedural::PHandTutorialData>(stage, button, "PHandTutorial", {110, 80});
          }};
}

// Uses the same stage as the other sample, so showing one replaces what the other built.
WidgetSample ProceduralHardLock() {
  return {"Procedural hard-lock tutorial",
          {"Procedural/Components/PEmpty"},
          [](const std::vector<engine::SceneObject*>&) {
            ProceduralWidgetStage* stage = ProceduralWidgetStageFresh();
            ::SpriteRef::isBundleReady = true;
            static const Procedural::PGameBannerData carrom = ProceduralWidgetBanner("bannerPurple", false);
            static const Procedural::PGameBannerData soon = ProceduralWidgetBanner("bannerTeal", true);
            // Only this banner is kept in a variable, because the tutorial highlights it; the
            // second one stays outside the highlight.
            Procedural::AProceduralComponent* banner = ProceduralWidgetMake(stage, carrom, {0, 150}, {380, 170});
            ProceduralWidgetMake(stage, soon, {0, -60}, {380, 170});
            ProceduralWidgetTutorialOver<Procedural::PHardLockTutorialData>(stage, banner, "PHardLockTutorial", {140, 90});
          }};
}

}  // namespace

VORL_WIDGET_SAMPLE("ProceduralWidgets", ProceduralWidgets())
VORL_WIDGET_SAMPLE("ProceduralHardLock", ProceduralHardLock())

}  // namespace Vorl::UI::GallerySamples
