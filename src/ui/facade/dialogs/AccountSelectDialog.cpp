/*
 * Shows a list of accounts, keeps exactly one choice in view and starts a login with it. Fill
 * builds one item per user from a prefab and preselects the first. Pressing an item goes back
 * through the view, which clears the old mark before the item sets its own. OnLogin then looks for
 * the marked item and hands its social id and token to the model, which stores them with the
 * authorization controller and runs the caller's login action. The selection lives in the items
 * themselves; the view holds only weak references to them.
 */
#include "ui/facade/dialogs/AccountSelectDialog.h"

#include <algorithm>

#include "net/records/ShortProfile.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "auth/accounts/AuthorizationController.h"
#include "ui/facade/VorlUI.h"
#include "ui/widgets/player/PlayerIcon.h"

namespace Vorl::UI {

namespace {
const char* kItemPrefab = "Dialogs/hdpi/AccountSelectItem";
const char* kPlayerIconPrefab = "Widgets/hdpi/PlayerIcon";
// Runs during static initialization, so the component is known by name before a prefab is built
// here; the Has check keeps a second registration out.
const bool kItemRegistered = [] {
  if (!engine::ComponentRegistry::Has("AccountSelectItem")) engine::ComponentRegistry::Register<AccountSelectItem>("AccountSelectItem");
  return true;
}();
}  // namespace

// ---- Item

void AccountSelectItem::OnCreated() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AccountSelectItem::Initialize(const Network::UserProfile& userProfile, bool selected, std::function<void()> onItemPressed,
                                   const std::string& cupUrl) {
  _userProfile = userProfile;
  _onItemPressed = std::move(onItemPressed);
  // The icon widget is made once; a repeated Initialize reuses it and only changes its contents.
  if (_playerIcon && !_playerIconWidget) {
    if (auto* icon = engine::Prefabs::Instantiate(kPlayerIconPrefab, _playerIcon)) {
      if (auto* rect = icon->FindComponent<engine::RectTransform>()) rect->FillParent();
      _playerIconWidget = icon->FindComponent<Widgets::PlayerIcon>();
    }
  }
  if (_playerIconWidget) {
    // A user may come without a profile: the icon is then reset and the name left empty, so
    // nothing of an earlier user remains.
    if (userProfile.profile) _playerIconWidget->Initialize(userProfile.profile->readOnly());
    else _playerIconWidget->Reset();
  }
  if (_playerName) _playerName->SetText(userProfile.profile ? userProfile.profile->firstName : std::string());
  if (_leagueName) _leagueName->SetText(userProfile.leagueName);
  // GetCupUrl gives an empty address when there is no authorization controller; no load is started
  // then.
  if (_leagueCup && !cupUrl.empty()) Dialogs::LoadRemoteImage(_leagueCup, cupUrl);
  SetSelected(selected);
}

void AccountSelectItem::SetSelected(bool value) {
  _isSelected = value;
  if (_selected) _selected->SetActive(value);
}

void AccountSelectItem::OnPressed() {
  // The callback must run first: it unmarks all items, this one included, so marking before it
  // would leave nothing selected.
  if (_onItemPressed) _onItemPressed();
  SetSelected(true);
}

// ---- Model

std::string AccountSelectDialog::GetCupUrl(uint32_t leagueId) const {
  auto* authorization = VorlUI::Authorization();
  return authorization ? authorization->GetLeagueCupImageUrl(leagueId) : std::string();
}

void AccountSelectDialog::GoToLogin(const std::string& socialId, const std::string& token) {
  // The credentials are stored before loginAction runs, so the action can already rely on them.
  if (auto* authorization = VorlUI::Authorization()) authorization->SetAuthDataPrefs(socialId, token);
  // The button is reported and the view taken first: the login action and the hiding can close
  // the dialog and free this model (the view itself goes only at the end of the frame).
  SendPopupButtonClick("goto_login_click");
  auto* view = _view();
  // Copied out of the model, so the callable outlives _parameter if the action frees the model
  // while running.
  const auto loginAction = _parameter.loginAction;
  if (loginAction) loginAction();
  if (view) view->Hide();
}

// ---- View

int AccountSelectDialogView::ListHeight(int count) {
  if (count <= 0) return 0;
  // Two items give 2 × 124 + 16 = 264 and three give 404; four would need 544 and are cut to 480,
  // so scrolling starts there.
  return std::min(count * ITEM_HEIGHT + (count - 1) * PADDING, MAX_SCROLL_PREFERRED_HEIGHT);
}

void AccountSelectDialogView::Fill(const AccountSelectDialogParameters& parameters) {
  const auto& users = parameters.users;
  // A refill starts from nothing: old items are destroyed through their scene objects, and a weak
  // reference that has expired is skipped.
  for (auto& item : _accountSelectItems)
    if (item) engine::SceneObject::Destroy(item->sceneObject());
  _accountSelectItems.clear();
  const bool none = users.empty();
  _noAccountsError->SetActive(none);
  _scrollView->SetActive(!none);
  _authButton->sceneObject()->SetActive(!none);
  if (none) return;
  auto* model = _model();
  for (size_t i = 0; i < users.size(); ++i) {
    engine::SceneObject* object = engine::Prefabs::Instantiate(kItemPrefab, _content);
    auto* item = object ? object->FindComponent<AccountSelectItem>() : nullptr;
    if (!item) continue;
    item->Initialize(users[i], i == 0, [this] { OnItemSelected(); }, model ? model->GetCupUrl(users[i].leagueId) : "");
    _accountSelectItems.push_back(item->weak<AccountSelectItem>());
  }
  const int height = ListHeight(static_cast<int>(users.size()));
  _layout->SetPreferredHeight(static_cast<float>(height));
  // Below the cap the list needs no scrolling, and the spacer keeps the button in its place.
  _scrollBottomSpacer->SetActive(height < MAX_SCROLL_PREFERRED_HEIGHT);
}

void AccountSelectDialogView::OnItemSelected() {
  for (auto& item : _accountSelectItems)
    if (item) item->SetSelected(false);
}

void AccountSelectDialogView::OnLogin() {
  for (auto& item : _accountSelectItems) {
    if (item && item->isSelected()) {
      // The id and token are copied into the closure, so it doesn't depend on the item still
      // existing when it runs.
      RunOnce(_authButton, [this, socialId = item->socialId(), token = item->accessToken()] {
        if (auto* model = _model()) model->GoToLogin(socialId, token);
      });
      return;
    }
  }
}

VORL_DIALOG_RESOURCE(AccountSelectDialog, "AccountSelectDlg", AccountSelectDialogView)
VORL_GALLERY_SAMPLE(AccountSelectDialog, "two_accounts", [] {
  // loginAction stays empty here, which GoToLogin allows for.
  AccountSelectDialog::ShowParameters p;
  for (const char* name : {"Alina", "Mark"}) {
    Network::UserProfile u;
    u.profile = std::make_shared<ShortProfile>();
    u.profile->firstName = name;
    u.leagueName = std::string(name) == "Alina" ? "Gold league" : "Silver league";
    p.users.push_back(u);
  }
  return std::any(p);
})
VORL_GALLERY_SAMPLE(AccountSelectDialog, "empty", [] { return std::any(AccountSelectDialog::ShowParameters{}); })

}  // namespace Vorl::UI
