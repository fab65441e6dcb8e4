/*
 * Fills small views from the config module and from the prize or league records handed in, each
 * through a set-up call that can be repeated. The picture panels turn the season record into an
 * address and start a remote load, while the advantage panels show an experiment's figures or hide
 * themselves. The prize views share one helper that chooses between bottle and cosmetic and
 * another that turns the bottle. Those turns run on CoroutinesHost, so the views that start them
 * keep the handle and stop it on destruction. Layout parts are treated as optional, and text goes
 * only to those that are bound.
 */
#include "progress/pass/VorlPassPanels.h"

#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/TextUtils.h"
#include "core/utils/ui/ExtensionsLayout.h"
#include "data/config/GameConfig.h"
#include "net/records/SeasonPassRecords.h"
#include "data/player/PlayerStats.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/Profile.h"
#include "net/records/RewardRecords.h"
#include "engine/device/Unicode.h"
#include "engine/loop/Time.h"
#include "engine/ui/Markup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/pass/PassViewParts.h"
#include "ui/widgets/player/GoodsAvatarSlot.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/lists/ConditionCheckComponent.h"
#include "ui/widgets/popups/TextPopups.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(engine::RectTransform);
VORL_PART_BINDING(engine::Text);

namespace Vorl {

using Merovint::Utils::CoroutinesHost;
using PassViews::BindComponent;

namespace {

// The module's record with a season, when the module is on.
std::shared_ptr<Config::VorlPassConfig> PassWithSeason() {
  // A null result tells the caller to stop; a non-null one guarantees seasonInfo, which the banner
  // panels dereference without another check.
  if (!GameConfig::ModuleEnabled<Config::VorlPassConfig>()) return nullptr;
  auto config = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  return config && config->seasonInfo ? config : nullptr;
}

// Loads the season's picture `name` into `image`; returns the address, empty when nothing loads.
std::string LoadSeasonPicture(engine::Component* owner, RemoteRawImage*& image, const char* part, const Config::VorlPassSeasonInfo& season,
                              const std::string& name, bool experiment) {
  BindComponent(image, owner->sceneObject(), part);
  // Covers a panel that is itself the object named by `part`: the picture is then taken from the
  // panel's own object.
  if (!image && owner->sceneObject()->name() == part) image = owner->sceneObject()->FindComponent<RemoteRawImage>();
  const std::string url = SeasonPictureUrl(season, name, experiment);
  if (image) image->Load(url, 0.3f);
  return url;
}

// This token and the one below only go into texts that end up as Markup, never into a plain
// SetText.
std::string PointsTag() { return ":vorlPassPoints:"; }
std::string LeaguePointsTag() { return ":leaguePoints:"; }

// The pointer is borrowed from the config module, so callers read the figures at once and do not
// keep it. Null means the experiment is absent, and both advantage panels then hide.
const Config::VorlPassVariousGraphicsExp* VariousGraphics() {
  auto config = GameConfig::ModuleConfig<Config::VorlPassConfig>();
  return config && config->experimentInfo ? config->experimentInfo->variousGraphics.get() : nullptr;
}

}  // namespace

// The placeholders are filled one after another. With the template
// "x/{seasonName}/{resolution}/{imageName}", season code "s7", resolution "hd" and the image
// "top.png" under an experiment, the result is "x/s7/hd/topExp.png". The image name goes in last,
// so nothing in it is taken for one of the other placeholders.
std::string SeasonPictureUrl(const Config::VorlPassSeasonInfo& season, const std::string& imageName, bool experiment) {
  std::string name = experiment ? Vorl::Utils::TextUtils::ReplaceAll(imageName, ".png", "Exp.png") : imageName;
  std::string url = Vorl::Utils::TextUtils::ReplaceAll(season.interfaceImageTemplate, "{seasonName}", season.seasonCode);
  url = Vorl::Utils::TextUtils::ReplaceAll(url, "{resolution}", GameConfig::CurrentResolutionName());
  return Vorl::Utils::TextUtils::ReplaceAll(url, "{imageName}", name);
}

// ---- Prize previews

void VorlPassPrizePreview::Show(VorlPassPrizeType type, const PrizesBasic& prizes, engine::SceneObject* bottleView,
                                Widgets::GoodsAvatarSlot* frameView) {
  // The type and the matching list must agree: a bottle prize with an empty bottle list counts as
  // no bottle, and both previews are hidden. As `type` has one value, at most one of the two flags
  // is true.
  const bool bottle = type == VorlPassPrizeType::bottle && !prizes.bottles.empty();
  const bool good = type == VorlPassPrizeType::good && !prizes.goods.empty();
  UI::Dialogs::SetShown(bottleView, bottle);
  if (frameView) frameView->sceneObject()->SetActive(good);
  // The search includes inactive children, and only the first bottle of the prize is pictured.
  // Without a game config the view is shown but no load starts.
  if (bottle)
    if (auto* image = bottleView->FindComponentInChildren<RemoteRawImage>(true))
      if (auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr) image->Load(config->GetBottleImageUrl(prizes.bottles.front()), 0.3f);
  // From here on the goods list is known to hold at least one item, which front() below needs.
  if (!good || !frameView) return;
  // The cosmetic on the player's own avatar.
  PlayerStats* stats = engine::Scene::FindFirstOfType<PlayerStats>(true);
  // A zero userId means that no player is signed in; the slot then gets no photo, the female
  // gender and an empty name.
  const ProfileReadOnly* own = stats && stats->profile().userId ? PlayerStats::readOnly()->profile() : nullptr;
  const ExpiredGood& item = prizes.goods.front();
  // The item is passed in the one position that fits its type and the other two stay null, so a
  // frame leaves the hat and the icon empty. An item of some other type leaves all three empty.
  frameView->Initialize(own ? own->photo() : nullptr, own ? own->gender() : Gender::Female, own ? own->firstName() : std::string(),
                        item.type == Artifact::Type::Frames ? &item : nullptr, item.type == Artifact::Type::Hats ? &item : nullptr,
                        item.type == Artifact::Type::Icons ? &item : nullptr, 0);
}

// Advances once a frame by the time that passed, so the turn lasts about a second at any frame
// rate. A null bottle ends the routine at once.
engine::Routine VorlPassPrizePreview::Spin(engine::RectTransform* bottle) {
  if (!bottle) co_return;
  // The bottle can be destroyed between two frames, which would leave the raw pointer dangling.
  // The weak reference is checked after each wait, before the pointer is used again.
  auto weak = bottle->sceneObject()->weak();
  for (float t = 0; t < 1.0f;) {
    co_await engine::NextFrame();
    if (!weak.get()) co_return;
    // Clamped to 1, so a long frame cannot carry the bottle past its full turn, and the last pass
    // lands exactly on the end.
    t = std::min(1.0f, t + engine::Time::deltaTime());
    // Fast at first, slowing to a stop pointing up again.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // Halfway through, at t = 0.5, eased is 1 - 0.25 = 0.75 and the bottle already stands at -270
    // degrees; the second half covers the last 90.
    bottle->SetLocalEulerZ(-360.0f * eased);
  }
  // Replaces the final -360 with a plain zero, the same direction.
  bottle->SetLocalEulerZ(0);
}

// ---- Banners

void VorlPassPromoPanel::Setup(bool is51Exp) {
  auto config = PassWithSeason();
  if (!config) return;
  // The season may come without its set of pictures, hence the null check before a name is read
  // from it.
  const auto& images = config->seasonInfo->interfaceImage;
  _url = LoadSeasonPicture(this, _banner, "_banner", *config->seasonInfo, images ? images->bannerSmall : std::string(), is51Exp);
}

void VorlPassContestPromoPanel::Setup() {
  auto config = PassWithSeason();
  if (!config) return;
  const auto& images = config->seasonInfo->interfaceImage;
  _url = LoadSeasonPicture(this, _banner, "_banner", *config->seasonInfo, images ? images->contestBannerSmall : std::string(), false);
}

void VorlPassRewardDialogPanel::Setup() {
  auto config = PassWithSeason();
  if (!config) return;
  const auto& images = config->seasonInfo->interfaceImage;
  // Each level of the experiment record may be missing, so they are tested from the outside in.
  // Only a set promoImprove flag selects the "Exp" variant of the picture.
  const bool improved = config->experimentInfo && config->experimentInfo->iteration51 && config->experimentInfo->iteration51->promoImprove;
  _url = LoadSeasonPicture(this, _vorlPassImage, "_vorlPassImage", *config->seasonInfo, images ? images->promoPopupMedium : std::string(),
                           improved);
}

void VorlPassRoomBackgroundPreview::Setup(const std::string& roomBackgroundId) {
  BindComponent(_bg, sceneObject(), "_bg");
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  const auto url = config ? config->GetRoomBackgroundImageUrl(roomBackgroundId) : std::nullopt;
  // Stored before the check for the picture part, so loadedUrl tells the address even in a layout
  // without one, and is empty when the id has no address.
  _url = url.value_or(std::string());
  if (!_bg) return;
  // The picture shows once it is there.
  _bg->sceneObject()->SetActive(false);
  // Without an address the picture stays hidden, so a background set up earlier does not remain on
  // view for the new id.
  if (!url) return;
  // The load may finish after the object is gone, so the callback holds a weak reference instead
  // of the pointer.
  auto bg = _bg->sceneObject()->weak();
  _bg->sceneObject()->SetActive(true);
  _bg->Load(*url, 0.3f, [bg] {
    if (auto* object = bg.get()) object->SetActive(true);
  });
}

// ---- Advantages

void VorlPassAdvantagePanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  // Runs on creation and again at the start of Setup, so Setup does not depend on OnCreated having
  // come first.
  BindDeclaredParts(engine::TemplateParts(root));
}

void VorlPassAdvantagePanel::Setup(InfoClick infoClick) {
  BindParts();
  const Config::VorlPassVariousGraphicsExp* graphics = VariousGraphics();
  // Shows the panel again as well as hiding it, so a later Setup with the experiment present
  // brings it back.
  sceneObject()->SetActive(graphics != nullptr);
  if (!graphics) return;
  // Taken over only when the panel is shown; a Setup that hides the panel leaves the earlier
  // callback in place.
  _infoClick = std::move(infoClick);
  // A value of 20 reads "+20%"; the two counts below carry the plus sign alone.
  if (_vpPointsPercent) _vpPointsPercent->SetText("+" + std::to_string(graphics->vpPoints) + "%");
  if (_frameCount) _frameCount->SetText("+" + std::to_string(graphics->frames));
  if (_coinsCount) _coinsCount->SetText("+" + std::to_string(graphics->coins));
}

// Hands over the button's rect, which is null when that part is not bound, together with a fixed
// 0. Without a callback the press does nothing.
void VorlPassAdvantagePanel::OnInfoButtonPressed() {
  if (_infoClick) _infoClick(_infoButtonRect, 0);
}

void VorlPassAdvantagePanelControl::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void VorlPassAdvantagePanelControl::Setup() {
  BindParts();
  const Config::VorlPassVariousGraphicsExp* graphics = VariousGraphics();
  sceneObject()->SetActive(graphics != nullptr);
  if (!graphics) return;
  // Puts the amount into a translated sentence, so each language can place the number where it
  // belongs. The English coins text with 300 gives "300 coins".
  auto line = [](engine::Text* text, const char* key, const char* english, const std::string& amount) {
    if (text) text->SetText(Vorl::Utils::TextUtils::ReplaceAll(UI::Dialogs::Loc(key, english), "{amount}", amount));
  };
  line(_coinsAdv, "ostrel_vorlpass_exp_graphics_adv_money", "{amount} coins", std::to_string(graphics->coins));
  line(_frameAdv, "ostrel_vorlpass_exp_graphics_adv_frames", "{amount} frames and caps", std::to_string(graphics->frames));
  line(_bgAdv, "ostrel_vorlpass_exp_graphics_adv_bg", "{amount} profile background", std::to_string(graphics->background));
  // The one line that shows a percentage: 20 gives "+20% Vorl Pass Points", while the others get
  // the bare count.
  line(_vpPointsAdv, "ostrel_vorlpass_exp_graphics_adv_vp_points", "{amount} Vorl Pass Points", "+" + std::to_string(graphics->vpPoints) + "%");
}

// ---- The full-screen prize

void VorlPassFullscreenRewardView::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // The avatar slot is a plain member rather than a declared part, so BindDeclaredParts does not
  // cover it and it is bound by name here.
  BindComponent(_frameView, root, "_frameView");
}

// The turn belongs to CoroutinesHost and not to this component, so it has to be stopped by hand
// when the view goes.
void VorlPassFullscreenRewardView::OnDestroying() { CoroutinesHost::StopCoroutine(_spin); }

void VorlPassFullscreenRewardView::Setup(VorlPassPrizeType type, const std::shared_ptr<PrizesBasic>& prize, int levelId,
                                         const std::string& prizeText, bool isDefaultLevelText) {
  BindParts();
  // For level 7 the default form is the bare "7", and the other form, in English, is "LEVEL 7".
  // Upper case is applied after the number is filled in, since changing the template first would
  // turn {value} into {VALUE} and the replacement would miss it.
  if (_levelText)
    _levelText->SetText(isDefaultLevelText ? std::to_string(levelId)
                                           : engine::Unicode::ToUpper(Vorl::Utils::TextUtils::ReplaceAll(UI::Dialogs::Loc("ostrel_reward_level", "level {value}"), "{value}",
                                                                              std::to_string(levelId))));
  // Types other than bottle and good clear the label, so a view that is set up again does not keep
  // the previous kind.
  if (_typeText)
    _typeText->SetText(type == VorlPassPrizeType::bottle ? UI::Dialogs::Loc("ostrel_bottle", "Bottle")
                       : type == VorlPassPrizeType::good ? UI::Dialogs::Loc("frame", "Frame")
                                                         : std::string());
  // Server text, shown as it stands.
  if (_prizeTitle) _prizeTitle->SetText(prizeText);
  // Takes the place of a null prize: its lists are empty, so Show hides both previews instead of
  // reading through a null pointer.
  const PrizesBasic none;
  VorlPassPrizePreview::Show(type, prize ? *prize : none, _bottleView, _frameView);
  // Must follow Show, which decides whether the bottle is visible. A bottle prize without a bottle
  // fails this check and no turn starts.
  if (type == VorlPassPrizeType::bottle && PassViews::IsShown(_bottleView)) {
    // Ends a turn left from an earlier Setup; otherwise two routines would set the angle of the
    // same bottle in each frame.
    CoroutinesHost::StopCoroutine(_spin);
    _spin = CoroutinesHost::StartCoroutine(VorlPassPrizePreview::Spin(engine::RectTransform::Of(_bottleView)));
  }
}

// ---- A best prize's cell

void VorlPassPrizeWidgetTopReward::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindComponent(_frameView, root, "_frameView");
}

// Needed because the routine runs on CoroutinesHost and would otherwise outlast this cell.
void VorlPassPrizeWidgetTopReward::OnDestroying() { CoroutinesHost::StopCoroutine(_spin); }

void VorlPassPrizeWidgetTopReward::Setup(VorlPassPrizeType type, const std::shared_ptr<PrizesBasic>& prizes, int levelId, bool unlocked) {
  BindParts();
  // Kept because RotateBottle takes no arguments and can be called long after Setup.
  _type = type;
  if (_levelText) _levelText->SetText(std::to_string(levelId));
  // The two icons get opposite states, so one of them is shown at a time.
  UI::Dialogs::SetShown(_lockIcon, !unlocked);
  UI::Dialogs::SetShown(_unlockIcon, unlocked);
  const PrizesBasic none;
  VorlPassPrizePreview::Show(type, prizes ? *prizes : none, _bottleView, _frameView);
  RotateBottle();
}

void VorlPassPrizeWidgetTopReward::RotateBottle() {
  // Lets a caller ask any cell to turn without knowing its prize: cells of other types, or with a
  // hidden bottle, ignore the call. A repeated call cuts the running turn short and begins a new
  // one.
  if (_type != VorlPassPrizeType::bottle || !PassViews::IsShown(_bottleView)) return;
  CoroutinesHost::StopCoroutine(_spin);
  _spin = CoroutinesHost::StartCoroutine(VorlPassPrizePreview::Spin(engine::RectTransform::Of(_bottleView)));
}

// ---- Pass points of the league tour

void VorlPassPointsRewardLeaguePanel::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  BindComponent(_firstPlaceComponent, root, "_firstPlaceComponent");
  BindComponent(_maxPointsComponent, root, "_maxPointsComponent");
  BindComponent(_hintWithText, root, "_hintWithText");
}

// Has two states, chosen by isPassingScore: before the passing score the panel explains how to
// reach it, and afterwards it lists the points earned and the two further goals. Each state sets
// the visibility of both blocks, so the panel can switch either way when initialized again.
void VorlPassPointsRewardLeaguePanel::Initialize(std::shared_ptr<VorlPassPointsReward> reward, int minPoints) {
  BindParts();
  // Comes before the texts below, whose markup carries sprite tokens.
  Widgets::RichText::RegisterSprites();
  // The panel shares ownership of the reward, because HintText reads it again when the hint is
  // pressed.
  _reward = std::move(reward);
  // A missing reward or a missing part of it becomes a default record, so the code below reads the
  // figures without null checks.
  const VorlPassPointsRewardInfo info = _reward && _reward->vorlPassPointsRewardInfo ? *_reward->vorlPassPointsRewardInfo : VorlPassPointsRewardInfo{};
  const VorlPassPointsInfo points = _reward && _reward->vorlPassPoints ? *_reward->vorlPassPoints : VorlPassPointsInfo{};
  using engine::Markup;
  auto loc = [](const char* key, const char* english) { return UI::Dialogs::Loc(key, english); };
  if (!points.isPassingScore) {
    UI::Dialogs::SetShown(_conditionComponentContainer, false);
    UI::Dialogs::SetShown(_descriptionText, true);
    if (_descriptionText)
      _descriptionText->SetMarkup(Markup::Format(loc("ostrel_vp_points_reward_panel_description", "Dial {amount} to enter the competition and get Vorl Pass points"),
                                                 {{"{amount}", Markup(std::to_string(minPoints) + " " + LeaguePointsTag() + " ")}}));
    // Shows what reaching the passing score would bring; in the other state the same label shows
    // the points already earned.
    if (_currentPointsText) _currentPointsText->SetMarkup(Markup(std::to_string(info.pointsForPassingScore) + PointsTag()));
    return;
  }
  UI::Dialogs::SetShown(_descriptionText, false);
  UI::Dialogs::SetShown(_conditionComponentContainer, true);
  if (_currentPointsText)
    _currentPointsText->SetMarkup(Markup::Format(loc("ostrel_vp_points_reward_panel_current_title", "Your participation points {amount}"),
                                                 {{"{amount}", Markup(std::to_string(points.currentPoints) + PointsTag())}}));
  // A win ticks the condition and changes its title; until then the title names the points still
  // to be had for first place.
  if (_firstPlaceComponent) {
    if (points.isWin) _firstPlaceComponent->Initialize(loc("ostrel_vp_points_reward_is_win_title", "You come first"), true);
    else
      _firstPlaceComponent->Initialize(
          Vorl::Utils::TextUtils::ReplaceAll(loc("ostrel_vp_points_reward_for_win_title", "Get {amount} for first place"), "{amount}", std::to_string(info.pointsForWin)), false);
  }
  if (_maxPointsComponent) {
    // The limit itself counts as reached: with a maximum of 50, 49 points still show the offer and
    // 50 show the ticked line.
    if (points.currentPoints < info.maxPointsForActivity) {
      // Our own text with its inline heart; the figure is a number.
      const std::string text = Vorl::Utils::TextUtils::ReplaceAll(loc("ostrel_vp_points_reward_for_max_points_title", "Get up to {amount} by dialing :heart2:"), "{amount}",
                                       std::to_string(info.maxPointsForActivity));
      _maxPointsComponent->Initialize(text, false);
      // Set after Initialize, which received the same string as plain text, so that the label ends
      // up with the markup version.
      if (_maxPointsComponent->_text) _maxPointsComponent->_text->SetMarkup(Markup(text));
    } else _maxPointsComponent->Initialize(loc("ostrel_vp_points_reward_is_max_points_title", "You have reached the maximum points"), true);
  }
}

std::string VorlPassPointsRewardLeaguePanel::HintText() const {
  // Uses defaults when no reward is kept, so the text can also be built before Initialize.
  const VorlPassPointsRewardInfo info = _reward && _reward->vorlPassPointsRewardInfo ? *_reward->vorlPassPointsRewardInfo : VorlPassPointsRewardInfo{};
  std::string text = UI::Dialogs::Loc("ostrel_vp_points_reward_dlg_hint_title",
                                      "You receive a fixed number of Vorl Pass points when you reach the minimum required league score.");
  // The three placeholders are, in order, the league points per pass point, the maximum for
  // activity and the points for a win. A text without a placeholder passes through that step
  // unchanged.
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{amount1}", std::to_string(info.leaguePointsToVorlPassPoint) + " " + LeaguePointsTag());
  text = Vorl::Utils::TextUtils::ReplaceAll(text, "{amount2}", std::to_string(info.maxPointsForActivity) + PointsTag());
  return Vorl::Utils::TextUtils::ReplaceAll(text, "{amount3}", std::to_string(info.pointsForWin) + PointsTag());
}

void VorlPassPointsRewardLeaguePanel::OnHintPressed() {
  BindParts();
  // Needs both the popup and the target, whose screen rectangle tells the popup where to appear.
  if (_hintWithText && _hintTarget)
    _hintWithText->Show(Utils::Extensions::GetScreenRect(_hintTarget), engine::Markup(HintText()), true, false, nullptr);
  // The press is counted whether or not the popup could be shown.
  Statistic::Send("click_button", "show_hint", "VorlPassPointsRewardLeaguePanel");
}

}  // namespace Vorl

namespace {
// Registration happens as a side effect of initializing this constant, before any code looks a
// panel up by name. The value itself is never read, hence maybe_unused.
[[maybe_unused]] const bool kVorlPassMainPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VorlPassPromoPanel>("VorlPassPromoPanel");
  engine::ComponentRegistry::Register<Vorl::VorlPassContestPromoPanel>("VorlPassContestPromoPanel");
  engine::ComponentRegistry::Register<Vorl::VorlPassRewardDialogPanel>("VorlPassRewardDialogPanel");
  engine::ComponentRegistry::Register<Vorl::VorlPassRoomBackgroundPreview>("VorlPassRoomBackgroundPreview");
  engine::ComponentRegistry::Register<Vorl::VorlPassAdvantagePanel>("VorlPassAdvantagePanel");
  engine::ComponentRegistry::Register<Vorl::VorlPassAdvantagePanelControl>("VorlPassAdvantagePanelControl");
  engine::ComponentRegistry::Register<Vorl::VorlPassFullscreenRewardView>("VorlPassFullscreenRewardView");
  engine::ComponentRegistry::Register<Vorl::VorlPassPrizeWidgetTopReward>("VorlPassPrizeWidgetTopReward");
  engine::ComponentRegistry::Register<Vorl::VorlPassPointsRewardLeaguePanel>("VorlPassPointsRewardLeaguePanel");
  return true;
}();
}  // namespace
