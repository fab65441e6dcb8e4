#pragma once
// The pets rating: the players in the server's order with place, photo, name and score, the
// signed-in player's own row under the list; a row opens that player's profile.

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "net/records/PetTopRecords.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/Framework.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/widgets/lists/TopPlayerRow.h"

namespace Vorl::Widgets {
class PlayerAvatar;
}

namespace Vorl {

class PetsController;

// One player's row of the rating, and the own row under the list.
class PetsTopPlayerSlot : public Widgets::TopPlayerRow, public Widgets::IItemView<Config::PetTopUser> {
 public:
  void Initialize(const Config::PetTopUser& data, std::function<void(const Config::PetTopUser&)> itemPressed) override;
  void Press();
  const Config::PetTopUser& data() const { return _data; }

 private:
  VORL_OPTIONAL_BUTTON(_button, Press());
  Config::PetTopUser _data;
  std::function<void(const Config::PetTopUser&)> _pressed;
};

class PetsTopOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<Config::PetTopUser> {};

class PetsTopScreenView;
class PetsTopScreen : public UI::AScreenViewModelWithStat<PetsTopScreenView> {
 public:
  VORL_UI_MODEL(PetsTopScreen)
  // A top already in hand, shown as it is without asking the server (the gallery's sample).
  struct Shown {
    std::vector<Config::PetTopUser> top;
  };
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  PetsController* petsController() const;
  void GoPreviousScreen();
  // A player of the own black list opens nothing.
  void OpenUserProfile(const Config::PetTopUser& entry);
};

class PetsTopScreenView : public UI::AScreenView<PetsTopScreen> {
 public:
  void Initialize(const std::vector<Config::PetTopUser>& top);
  void OnUserPressed(const Config::PetTopUser& entry);
  void OnBackPressed();

  // What a test reads.
  PetsTopOsaListAdapter* list() const { return _topList; }
  PetsTopPlayerSlot* footer() const { return _footer; }

 protected:
  void OnHide() override;

 private:
  VORL_BUTTON(_backButton, OnBackPressed());
  VORL_PART(PetsTopOsaListAdapter, _topList);
  VORL_PART(PetsTopPlayerSlot, _footer);
};

}  // namespace Vorl
