#include "dialogs/games/MatchDialog.h"

#include <algorithm>

#include "core/utils/text/LocalizationData.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "net/records/Profile.h"
#include "net/records/ShortProfile.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PersonalDialogShowParameter.h"
#include "ui/widgets/paging/HorizontalPager.h"
#include "ui/widgets/player/PlayerAvatar.h"

namespace Vorl::FeatureDialogs {

VORL_PART_BINDING(Widgets::PlayerAvatar);
VORL_PART_BINDING(Widgets::HorizontalPager);

namespace {

std::string MatchDialogReplace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  return text;
}

std::string MatchDialogName(const std::shared_ptr<Profile>& match) { return match ? match->firstName : std::string(); }

MatchDialogParameters MatchDialogGallerySample() {
  MatchDialogParameters parameters;
  for (const char* name : {"Mila", "Ada", "Tom"}) {
    auto profile = std::make_shared<Profile>();
    profile->userId = parameters.profiles.size() + 11;
    profile->firstName = name;
    parameters.profiles.push_back(profile);
  }
  parameters.firstMatchToShowIdx = 1;
  parameters.isAutomatic = true;
  return parameters;
}

}  // namespace

VORL_DIALOG_RESOURCE(MatchDialog, "MatchDialog", MatchDialogView)
VORL_GALLERY_SAMPLE(MatchDialog, "default", [] { return std::any(MatchDialogGallerySample()); })

// ---- A match's page

void MatchElement::OnCreated() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void MatchElement::Init(const std::shared_ptr<Profile>& match) {
  OnCreated();
  if (_avatar) {
    if (match) _avatar->LoadAvatar(match->photo, false);
    else _avatar->Reset();
  }
  if (_name) _name->SetText(MatchDialogName(match));
}

std::string MatchElement::name() const { return _name ? _name->text() : ""; }

// ---- The model

void MatchDialog::OnParameter(const MatchDialogParameters& parameters) {
  if (parameters.isAutomatic) _customStatPlc = "MatchDialogAuto";
  if (parameters.profiles.size() == 1 && parameters.profiles.front()) _customStatRef = std::to_string(parameters.profiles.front()->userId);
  _onClearFirstMatches = parameters.onClearFirstMatches;
}

void MatchDialog::GoToMessenger(const std::shared_ptr<Profile>& match) {
  if (!match) return;
  SendPopupButtonClick("write", std::to_string(match->userId));
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->ShowScreenNamedWithProgress(
        "PersonalDialogScreen", std::any(PersonalDialogShowParameter(PersonalDialogScreenParams{std::make_shared<ShortProfile>(*match), false, ""})));
  if (auto* view = _view()) view->Hide();
}

void MatchDialog::SendSlideStat(uint64_t userId) { SendPopupButtonClick("slide", std::to_string(userId)); }

void MatchDialog::ClearFirstMatches() {
  if (_onClearFirstMatches) _onClearFirstMatches();
}

// ---- The view

MatchDialogView::~MatchDialogView() = default;

void MatchDialogView::ClearElements() {
  for (engine::SceneObject* element : _elements) {
    element->SetActive(false);
    engine::SceneObject::Destroy(element);
  }
  _elements.clear();
}

void MatchDialogView::Fill(const MatchDialogParameters& parameters) {
  ClearElements();
  _matches = parameters.profiles;
  _matches.erase(std::remove(_matches.begin(), _matches.end(), nullptr), _matches.end());
  _currentPage = -1;
  _currentMatch.reset();
  SetupView(parameters.title);
  engine::SceneObject* elementTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_elementPrefab");
  for (const auto& match : _matches) {
    // The pages are the pager's own children (its moving content).
    engine::SceneObject* element = elementTemplate ? engine::Instantiate(elementTemplate, _container ? _container.get() : _pager->sceneObject()) : nullptr;
    if (!element) continue;
    element->SetActive(true);
    if (auto* view = element->FindComponent<MatchElement>()) view->Init(match);
    _elements.push_back(element);
  }
  // The page shown first is this dialog's, not the pager's default.
  _pager->defaultPosition = Widgets::HorizontalPager::DefaultPosition::Unused;
  _pager->UpdatePagesLayout();
  if (!_pageRegistration)
    _pageRegistration = _pager->onPageChanged.Add([self = weak<MatchDialogView>()](const int& page) {
      if (auto* view = self.get()) view->UpdateView(page);
    });
  // The pages are laid out first; the pager then clamps the index to its pages.
  UpdateView(std::clamp(parameters.firstMatchToShowIdx, 0, std::max(0, static_cast<int>(_matches.size()) - 1)));
  _firstPage = std::max(0, parameters.firstMatchToShowIdx);
  _scrollAt = engine::Time::time() + 0.1;
}

void MatchDialogView::Update() {
  AnimatedAppearDialogView::Update();
  if (_firstPage < 0 || engine::Time::time() < _scrollAt) return;
  const int page = std::clamp(_firstPage, 0, std::max(0, static_cast<int>(_matches.size()) - 1));
  _firstPage = -1;
  _pager->UpdatePagesLayout();
  _pager->ScrollTo(page);
}

void MatchDialogView::SetupView(const std::string& title) {
  const LocalizationData& texts = LocalizationData::instance();
  _buttonText->SetText(texts.GetString("ostrel_write_message_short", "Write"));
  std::string shown = title;
  if (shown.empty()) {
    if (_matches.size() < 2) {
      const Profile* own = PlayerStats::OwnProfile();
      shown = own && own->gender == Gender::Female ? texts.GetString("ostrel_tod_match_title_female", "He liked your answer")
                                                   : texts.GetString("ostrel_tod_match_title_male", "She liked your answer");
    } else {
      shown = texts.GetString("ostrel_tod_match_title_multi", "They liked your answer");
    }
  }
  _titleText->SetText(shown);
}

void MatchDialogView::UpdateView(int page) {
  if (page < 0 || page >= static_cast<int>(_matches.size())) return;
  const bool moved = page != _currentPage;
  _currentPage = page;
  _currentMatch = _matches[static_cast<size_t>(page)];
  const LocalizationData& texts = LocalizationData::instance();
  std::string count = texts.GetString("ostrel_tod_match_count", "{amount1} from {amount2}");
  count = MatchDialogReplace(MatchDialogReplace(count, "{amount1}", std::to_string(page + 1)), "{amount2}", std::to_string(_matches.size()));
  _countText->SetText(count);
  const std::string description = texts.GetString("ostrel_tod_match_comment", "Write {name} to get to know each other better and start chatting");
  _descriptionText->SetText(MatchDialogReplace(description, "{name}", MatchDialogName(_currentMatch)));
  const bool several = _matches.size() >= 2;
  UI::Dialogs::SetShown(_countText, several);
  if (several && moved)
    if (auto* dialog = _model()) dialog->SendSlideStat(_currentMatch->userId);
}

void MatchDialogView::OnButtonPressed() {
  if (auto* dialog = _model()) dialog->GoToMessenger(_currentMatch);
}

void MatchDialogView::OnClosePressed() {
  if (auto* dialog = _model()) dialog->ClearFirstMatches();
  HideClick();
}

void MatchDialogView::OnHide() {
  _firstPage = -1;
  AnimatedAppearDialogView::OnHide();
}

std::string MatchDialogView::titleText() const { return _titleText->text(); }
std::string MatchDialogView::countText() const { return _countText->text(); }
bool MatchDialogView::isCountShown() const { return _countText->sceneObject()->isActive(); }
std::string MatchDialogView::descriptionText() const { return _descriptionText->text(); }
std::string MatchDialogView::buttonText() const { return _buttonText->text(); }

[[maybe_unused]] const bool kMatchElementRegistered = [] {
  engine::ComponentRegistry::Register<MatchElement>("MatchElement");
  return true;
}();

}  // namespace Vorl::FeatureDialogs
