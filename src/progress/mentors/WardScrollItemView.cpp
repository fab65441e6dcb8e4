/*
 * Fills one row of the ward list from a WardModel and hands its button presses, with that ward, to
 * the callback given alongside it. The row picks one of two panels by the reward amount, fills and
 * shows it, and hides the other; the panel writes its texts and makes its tag objects from a
 * template. Every fill binds the parts first, so it does not depend on what was there when the row
 * woke. Press handlers are attached once per button and read the row's ward at press time, so a
 * reused row reports the ward it holds now.
 */
#include "progress/mentors/WardScrollItemView.h"

#include <string>

#include "core/utils/text/LocalizationData.h"
#include "core/utils/text/TextUtils.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ShortProfile.h"
#include "progress/mentors/WardStateTagSettings.h"

namespace Vorl {

namespace {
}  // namespace

// ---- Tag

void WardStateTag::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void WardStateTag::Init(WardTagType tagType, const std::string& text) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const WardStateTagSetting& setting = WardStateTagSettings::Shared().GetWardStateTagSettingsByType(tagType);
  if (_text) {
    _text->SetColor(setting.textColor);
    // A tag is the server's text: shown as it came.
    _text->SetText(text);
  }
  if (_icon) _icon->SetColor(setting.textColor);
  if (_bg) _bg->SetColor(setting.bgColor);
}

// ---- One look

void WardStatePanel::OnCreated() { Bind(); }

void WardStatePanel::Bind() {
  engine::TemplateParts parts(sceneObject());
  BindDeclaredParts(parts);
  if (!_tagTemplate) {
    // The part laid out in the panel wins over the named template. Whichever is found is switched
    // off, since it serves only as a pattern; copies are switched on in RebuildTags.
    _tagTemplate = _laidOutTagTemplate;
    if (!_tagTemplate) _tagTemplate = parts.GetTemplate("_tagTemplate");
    if (_tagTemplate) _tagTemplate->SetActive(false);
  }
  if (!_leagueIcons) _leagueIcons = &WardLeagueIconsSettings::Shared();
}

void WardStatePanel::Init(const WardModel& ward) {
  Bind();
  if (_nameText) _nameText->SetText(ward.profile ? ward.profile->GetNameWithAge(0) : std::string());
  if (_descriptionText) _descriptionText->SetText(ward.description);
  // This is the same test the row uses to choose the panel, so a regular look ends at the return
  // below and never reaches the reward text. With 3 of 5 conditions passed, the fallback pattern
  // gives "3 / 5".
  if (ward.rewardAmount < 1) {
    if (_progressText) {
      std::string progress = LocalizationData::instance().GetString(PROGRESS, "{amount1} / {amount2}");
      progress = Vorl::Utils::TextUtils::ReplaceAll(progress, "{amount1}", std::to_string(ward.completedConditions));
      _progressText->SetText(Vorl::Utils::TextUtils::ReplaceAll(progress, "{amount2}", std::to_string(ward.maxConditions)));
    }
    RebuildTags(ward);
    if (_leagueIcon) _leagueIcon->SetSprite(_leagueIcons->GetLeagueIconByLevel(ward.leagueLevel));
    return;
  }
  if (!_buttonText) return;
  _buttonText->SetText(LocalizationData::instance().GetString(TAKE_REWARD, "Take") + " " + std::to_string(ward.rewardAmount));
  if (_leagueIcon) _leagueIcon->SetSprite(_leagueIcons->GetRewardIcon());
}

// The old ward's tags go before the new ward's are made, so a reused row never shows both.
void WardStatePanel::RebuildTags(const WardModel& ward) {
  for (auto& tag : _textTags)
    if (auto* t = tag.get()) {
      // Destruction waits for the frame's end; the tag leaves the row at once.
      t->sceneObject()->SetActive(false);
      engine::SceneObject::Destroy(t->sceneObject());
    }
  _textTags.clear();
  if (!_tagTemplate) return;
  // Without a tags parent the tags hang directly under the panel.
  engine::SceneObject* parent = _tagsParent ? _tagsParent.get() : sceneObject();
  for (const TagModel& model : ward.playerTags) {
    engine::SceneObject* made = engine::Instantiate(_tagTemplate, parent);
    auto* tag = made ? made->FindComponent<WardStateTag>() : nullptr;
    if (!tag) continue;
    // The tag gets its text and colours before it is switched on, so it does not appear with the
    // template's content.
    tag->Init(model.type, model.text);
    made->SetActive(true);
    // Only a weak handle is kept: the scene owns the tag, and one that is already gone is skipped
    // in the next rebuild.
    _textTags.push_back(tag->weak<WardStateTag>());
  }
}

// ---- The row

void WardScrollItemView::OnCreated() { Bind(); }

// A list row's inner parts may arrive after the row woke: binding runs again until they are there.
void WardScrollItemView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_regularState) _regularState->Bind();
  if (_rewardState) _rewardState->Bind();
  auto self = weak<WardScrollItemView>();
  // Bind runs many times, so the button is compared with the one already bound. Without that, each
  // fill would add another listener and one press would call the callback several times. A
  // different button is bound afresh.
  if (_regularState && _regularState->button() && _regularState->button() != _boundChat) {
    _boundChat = _regularState->button();
    _boundChat->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnChatPressed();
    });
  }
  if (_rewardState && _rewardState->button() && _rewardState->button() != _boundReward) {
    _boundReward = _rewardState->button();
    _boundReward->onClick.AddListener([self] {
      if (auto* v = self.get()) v->OnRewardPressed();
    });
  }
}

void WardScrollItemView::Initialize(const Item& ward, std::function<void(const Item&, WardItemButtonType)> onButtonPressed) {
  Bind();
  _ward = ward;
  _onButtonPressed = std::move(onButtonPressed);
  // A null ward is still stored: the looks stay as they were, and both press handlers do nothing
  // until a real ward comes.
  if (!ward) return;
  // An amount of 0 shows the regular panel, 1 or more the reward panel.
  const bool regular = ward->rewardAmount < 1;
  WardStatePanel* shown = regular ? _regularState.get() : _rewardState.get();
  WardStatePanel* hidden = regular ? _rewardState.get() : _regularState.get();
  if (shown) {
    shown->Init(*ward);
    shown->sceneObject()->SetActive(true);
  }
  if (hidden) hidden->sceneObject()->SetActive(false);
  // A row given a ward whose reward is not on its way takes presses again.
  if (_boundReward && !ward->rewardPending && !_presses.IsRunning(_boundReward)) _boundReward->SetInteractable(true);
}

void WardScrollItemView::OnChatPressed() {
  if (_onButtonPressed && _ward) _onButtonPressed(_ward, WardItemButtonType::Chat);
}

void WardScrollItemView::OnRewardPressed() {
  // A ward whose reward is already on its way ignores further presses.
  if (!_boundReward || !_ward || _ward->rewardPending) return;
  auto self = weak<WardScrollItemView>();
  _presses.RunOnce(_boundReward, [self] {
    auto* v = self.get();
    if (v && v->_onButtonPressed && v->_ward) v->_onButtonPressed(v->_ward, WardItemButtonType::Reward);
  }, {nullptr, [self] { return self.get() && self.get()->sceneObject()->isActiveInTree(); }});
}

}  // namespace Vorl

namespace {
// Initialising this constant is what registers the three component types under these names; its
// value is not read.
[[maybe_unused]] const bool kWardScrollItemViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::WardScrollItemView>("WardScrollItemView");
  engine::ComponentRegistry::Register<Vorl::WardStatePanel>("WardStatePanel");
  engine::ComponentRegistry::Register<Vorl::WardStateTag>("WardStateTag");
  return true;
}();
}  // namespace
