/*
 * Fills a pager with promotion slides from the config and turns it on a timer. Initialize takes
 * back the slides shown before into a pool, then reuses or instantiates one for each configured
 * slide and hands it the press callback. A press travels from the slide's button through OnPressed
 * to that callback with the slide's current type. The timer is separate from the filling:
 * PlayAnimation starts it, OnShown calls that, and Clear stops it when the slider hides.
 */
#include "games/voice_rooms/VoiceGameLobbySlider.h"

#include <algorithm>

#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "core/utils/log/Logg.h"
#include "core/utils/ui/ColorGradient.h"
#include "data/config/ModulesConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiEffects.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(::RemoteRawImage);

VORL_PART_BINDING(Vorl::Widgets::HorizontalPager);
VORL_PART_BINDING(engine::UiGradient);

namespace Vorl {

// ---- Slide

void VoiceGameLobbySlideItem::BindParts() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // A slide taken from the pool passes here again at each Initialize. Returning once the button is
  // known keeps a single listener on it; a second one would report one press twice.
  if (_button) return;
  _button = root->FindComponent<engine::Button>();
  if (_button)
    _button->onClick.AddListener([self = weak<VoiceGameLobbySlideItem>()] {
      if (auto* item = self.get()) item->OnPressed();
    });
}

// Runs on fresh and pooled slides alike, so each part is set again or cleared and nothing of the
// slide held before stays visible.
void VoiceGameLobbySlideItem::Initialize(const Config::VoiceGameSlideInfo& slideInfo, std::function<void(VoiceGameSlideType)> onPressed,
                                         const std::string& eventContestImageUrl) {
  BindParts();
  SetActive(true);
  _type = static_cast<VoiceGameSlideType>(slideInfo.id);
  _onPressed = std::move(onPressed);

  // The title takes the slide's colours only when both parse; otherwise it stays plain white.
  const auto top = slideInfo.gradient ? engine::Color::ParseHtml(slideInfo.gradient->topColorCode) : std::nullopt;
  const auto bottom = slideInfo.gradient ? engine::Color::ParseHtml(slideInfo.gradient->bottomColorCode) : std::nullopt;
  _hasGradient = top && bottom;
  if (_title) _title->SetColor(engine::Color::white());
  if (_titleGradient) {
    engine::Gradient gradient;
    // The gradient keeps no keys of its own unless both colours parsed. With both, the top colour
    // sits at 0 and the bottom colour at 1.
    if (_hasGradient) gradient.colorKeys = {{*top, 0.0f}, {*bottom, 1.0f}};
    _titleGradient->SetDirection(engine::UiGradient::Direction::Vertical);
    _titleGradient->SetEffectGradient(gradient);
  }

  auto config = Config::ModulesConfig::instance().GetModuleConfig<Config::VoiceGameSliderConfig>();
  // An event slide takes the passed picture and never asks the config. Another slide asks the
  // config by its id, and gets an empty address when the config is absent.
  _imageUrl = _type == VoiceGameSlideType::EventContest ? eventContestImageUrl : config ? config->GetSlideImageUrl(slideInfo.id) : std::string();
  if (_backgroundImage) {
    // A refused picture resets the image, as a pooled slide may still hold the picture of its
    // earlier use.
    if (VoiceRoomsPictureAllowed("VoiceGameLobbySlideItem", _imageUrl)) _backgroundImage->Load(_imageUrl, 0.3f);
    else _backgroundImage->Reset();
  }

  auto setText = [](engine::Text* text, const std::string& value) {
    if (!text) return;
    text->SetText(value);
    // An empty text hides its object; a later use of the slide with a text switches it on again.
    text->sceneObject()->SetActive(!value.empty());
  };
  setText(_title, slideInfo.title);
  setText(_salePercentText, slideInfo.salePercent);
}

void VoiceGameLobbySlideItem::SetActive(bool value) { sceneObject()->SetActive(value); }

void VoiceGameLobbySlideItem::OnPressed() {
  // The type is read at the press, so the one listener reports whatever slide the item holds by
  // then.
  if (_onPressed) _onPressed(_type);
}

// ---- Slider

void VoiceGameLobbySlider::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void VoiceGameLobbySlider::Initialize(const std::vector<Config::VoiceGameSlideInfo>* slideInfos,
                                      std::function<void(VoiceGameSlideType)> onPressed, bool isEventContestOn,
                                      const std::string& eventContestImageUrl) {
  BindParts();
  // Pooled slides wait outside the pager, so that it counts only the slides shown.
  engine::SceneObject* content = _content;
  // Without a bound content part, the content of the pager's scroll pane is used, then the pager
  // itself, then the slider.
  if (!content && _pager)
    if (auto* scroll = _pager->sceneObject()->FindComponent<engine::ScrollPane>(); scroll && scroll->content())
      content = scroll->content()->sceneObject();
  if (!content) content = _pager ? _pager->sceneObject() : sceneObject();
  for (auto* item : _items) item->sceneObject()->SetParent(sceneObject());
  // Returned slides join the end of the pool and reuse takes from its front. After A, B, C were
  // shown, a list of two takes A and B and leaves C; a next list of three finds C, A, B.
  _pool.insert(_pool.end(), _items.begin(), _items.end());
  _items.clear();
  for (auto* item : _pool) item->SetActive(false);
  // A null or empty list leaves the slider with no slides, all of them pooled and switched off.
  if (slideInfos && !slideInfos->empty()) {
    engine::SceneObject* tmpl = engine::Prefabs::FindTemplate(sceneObject(), "_itemTemplate");
    for (const auto& slide : *slideInfos) {
      if (slide.id == static_cast<int32_t>(VoiceGameSlideType::EventContest) && !isEventContestOn) continue;
      VoiceGameLobbySlideItem* item = nullptr;
      if (!_pool.empty()) {
        item = _pool.front();
        _pool.erase(_pool.begin());
        item->sceneObject()->SetParent(content);
      } else if (tmpl) {
        engine::SceneObject* made = engine::Instantiate(tmpl, content);
        item = made ? made->FindComponent<VoiceGameLobbySlideItem>() : nullptr;
      }
      if (!item) {
        Logg::LogError("VoiceGameLobbySlider: no slide made from the template");
        // The slides placed so far stay and are laid out; the rest of the list is dropped.
        break;
      }
      // Pooled or new, a slide goes after those already shown.
      item->sceneObject()->SetSiblingIndex(static_cast<int>(_items.size()));
      // The callback is copied for each slide, not moved, since the next slides need it too. This
      // call also switches a pooled slide back on.
      item->Initialize(slide, onPressed, eventContestImageUrl);
      _items.push_back(item);
    }
  }
  // Every slide stays drawn (the pager's own clip hides those off its page): a slide switched
  // off by clipping while the tab was away would stay blank when the tab shows.
  LayOutSlides();
}

// The pager places the pages side by side; a slide made at run time also starts at the top.
void VoiceGameLobbySlider::LayOutSlides() {
  if (!_pager) return;
  // The pager goes first because the loop below keeps the x it gave each slide and only sets y to
  // 0.
  _pager->UpdatePagesLayout();
  for (auto* item : _items) {
    engine::RectTransform* rt = engine::RectTransform::Of(item->sceneObject());
    if (!rt) continue;
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetPivot({0, 1});
    rt->SetAnchoredPosition({rt->anchoredPosition().x, 0});
  }
}

void VoiceGameLobbySlider::OnShown() {
  BindParts();
  LayOutSlides();
  PlayAnimation();
}

int VoiceGameLobbySlider::currentPage() const { return _pager ? _pager->currentPage() : 0; }

void VoiceGameLobbySlider::Clear() {
  // Emptying the handle after the stop makes a repeated Clear do nothing.
  if (!_animationLoop.empty()) engine::Routines::Stop(_animationLoop);
  _animationLoop = {};
}

void VoiceGameLobbySlider::PlayAnimation() {
  // Stopping the earlier loop first keeps one timer running; two would turn the pages twice as
  // often.
  Clear();
  BindParts();
  _animationLoop = engine::Routines::Start(this, AnimationLoop());
}

engine::Routine VoiceGameLobbySlider::AnimationLoop() {
  while (true) {
    co_await engine::WaitSeconds(kAdvanceSeconds);
    // A drag at this moment skips the turn, and a full wait starts again. A missing pager leaves
    // the loop waiting in the same way.
    if (!_pager || _pager->isDragging()) continue;
    const int count = _pager->pagesCount();
    if (count <= 1) continue;
    const int page = _pager->currentPage();
    // With three pages the turns go 0, 1, 2 and back to 0.
    _pager->ScrollTo(page < count - 1 ? page + 1 : 0);
  }
}

}  // namespace Vorl

namespace {
// The constant exists for its initialiser, which registers both components by name during static
// initialisation.
[[maybe_unused]] const bool kVoiceGameSliderRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbySlideItem>("VoiceGameLobbySlideItem");
  engine::ComponentRegistry::Register<Vorl::VoiceGameLobbySlider>("VoiceGameLobbySlider");
  return true;
}();
}  // namespace
