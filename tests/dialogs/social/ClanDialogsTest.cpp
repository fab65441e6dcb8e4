// The clan creation and settings dialog: what it refuses before sending, and the settings mode's
// hand-back; the clan change's confirmation runs once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/records/CompetitionRecords.h"
#include "data/config/GameConfig.h"
#include "data/player/PlayerStats.h"
#include "dialogs/social/ClanCreatingSettingsDialog.h"
#include "dialogs/social/ClanEmblemChoosingDialog.h"
#include "dialogs/social/ClanDialogs.h"
#include "engine/ui/UiControls.h"
#include "net/records/LeaguesClansRecords.h"
#include "progress/leagues/ClanDialogWidgets.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using vorltest::dialogs::DialogTest;

class ClanDialogsTest : public DialogTest {
 protected:
  void WithClansOptions() {
    auto* config = engine::SceneObject::Create("Config")->MakeComponent<GameConfig>();
    auto clans = std::make_shared<Config::ClansConfig>();
    clans->minNameLength = 3;
    clans->maxNameLength = 5;
    clans->maxDescriptionLength = 10;
    clans->availableIcons = {1, 2, 3};
    clans->defaultClanIcon = 2;
    config->clans = clans;
  }
};

TEST_F(ClanDialogsTest, ANewClansNameAndDescriptionAreCountedInCharactersBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    bool withOptions;
    std::string clanName;
    std::string description;
    bool refused;
  };
  // The rows without clans options come first: the options, once there, stay.
  const Case cases[] = {
      {"empty, also without options", false, "", "", true},
      {"without options a description takes 80", false, "abc", std::string(80, 'x'), false},
      {"without options 81 is too many", false, "abc", std::string(81, 'x'), true},
      {"too short", true, "ab", "", true},
      {"the shortest", true, "abc", "", false},
      {"four letters of two bytes each", true, "äöüß", "", false},
      {"too long", true, "abcdef", "", true},
      {"a description at the limit", true, "abc", "ééééééééé✓", false},
      {"a description past the limit", true, "abc", "abcdefghijk", true},
  };
  auto* dialog = Show<ClanCreatingSettingsDialog>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->settingsMode());
  EXPECT_EQ(TextOf(dialog, "_titleText"), "Club creating");
  bool options = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.withOptions && !options) WithClansOptions();
    options = options || c.withOptions;
    EXPECT_EQ(dialog->Check({c.clanName, c.description, false, 1}).empty(), !c.refused);
  }
}

TEST_F(ClanDialogsTest, TheSettingsOfTheOwnClanShowItAndHandBackWhatThePlayerChose) {
  WithClansOptions();
  auto* player = engine::SceneObject::Create("Boot")->MakeComponent<PlayerStats>();
  auto own = std::make_shared<ClanData>();
  own->id = 11;
  own->description = "Nightly";
  own->icon = 3;
  own->isClosed = true;
  player->clan = own;
  int saves = 0;
  ClanSettingsEntries saved;
  auto* dialog = Show<ClanCreatingSettingsDialog>(ClanCreatingSettingsDialogParameters{
      [&](int32_t emblem, const std::string& description, bool isPrivate) {
        ++saves;
        saved = {"", description, isPrivate, emblem};
      }});
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<ClanCreatingSettingsDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->nameShown()) << "a clan keeps its name";
  EXPECT_EQ(TextOf(dialog, "_titleText"), "Club setting");
  EXPECT_EQ(view->descriptionInput()->text(), "Nightly");
  EXPECT_TRUE(view->privateToggle()->isOn());
  EXPECT_EQ(view->selectedEmblem(), 3);

  // The emblem is chosen in a dialog of its own over the form, which stays as it was.
  view->descriptionInput()->SetText(" Late ");
  view->privateToggle()->SetIsOn(false);
  Click(dialog, "_emblemSwitchButton");
  Step(2);
  auto* chooser = Visible<ClanEmblemChoosingDialog>();
  ASSERT_NE(chooser, nullptr);
  auto* choosing = dynamic_cast<ClanEmblemChoosingDialogView*>(chooser->view());
  ASSERT_NE(choosing, nullptr);
  ASSERT_EQ(choosing->freeEmblems().size(), 3u) << "the configured emblems, in order";
  EXPECT_FALSE(choosing->confirmButton()->interactable()) << "nothing chosen yet";
  choosing->freeEmblems()[0]->Press();
  EXPECT_TRUE(choosing->freeEmblems()[0]->selected());
  Click(chooser, "_button");
  Step(30);
  EXPECT_EQ(Visible<ClanEmblemChoosingDialog>(), nullptr);
  ASSERT_NE(Visible<ClanCreatingSettingsDialog>(), nullptr);
  EXPECT_EQ(view->selectedEmblem(), 1);
  EXPECT_EQ(view->descriptionInput()->text(), " Late ");
  // A back button leaves the chooser without a change.
  Click(dialog, "_emblemSwitchButton");
  Step(2);
  ASSERT_NE(Visible<ClanEmblemChoosingDialog>(), nullptr);
  dynamic_cast<ClanEmblemChoosingDialogView*>(Visible<ClanEmblemChoosingDialog>()->view())->freeEmblems()[1]->Press();
  Click(Visible<ClanEmblemChoosingDialog>(), "_backButton");
  Step(30);
  EXPECT_EQ(Visible<ClanEmblemChoosingDialog>(), nullptr);
  EXPECT_EQ(view->selectedEmblem(), 1);
  view->PressButton();
  view->PressButton();
  Step(30);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(saved.description, "Late");
  EXPECT_FALSE(saved.isPrivate);
  EXPECT_EQ(saved.emblemId, 1);
  EXPECT_EQ(Visible<ClanCreatingSettingsDialog>(), nullptr);

  // Opened again without a save action it creates a clan, with the default emblem.
  dialog = Show<ClanCreatingSettingsDialog>();
  ASSERT_NE(dialog, nullptr);
  view = dynamic_cast<ClanCreatingSettingsDialogView*>(dialog->view());
  EXPECT_TRUE(view->nameShown());
  EXPECT_EQ(view->descriptionInput()->text(), "");
  EXPECT_EQ(view->selectedEmblem(), 2);
}

TEST_F(ClanDialogsTest, TheClanChangeShowsBothClansAndConfirmsOnce) {
  int confirmed = 0;
  ClanChangeDialogParameters parameters;
  parameters.playerClan = ClanInfoModelView::From(11, "Night <i>Owls</i>", 3, 1);
  parameters.newClan = ClanInfoModelView::From(12, "Larks", 5, 2);
  parameters.onChangeConfirmed = [&] { ++confirmed; };
  auto* dialog = Show<ClanChangeDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<ClanChangeDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->oldClanView()->nameLabel()->text(), "Night <i>Owls</i>");
  EXPECT_EQ(view->newClanView()->nameLabel()->text(), "Larks");
  ASSERT_NE(view->oldClanView()->label(), nullptr);
  EXPECT_TRUE(view->oldClanView()->label()->isActive()) << "only the present clan is marked";
  EXPECT_FALSE(view->newClanView()->label()->isActive());
  view->OnConfirmPressed();
  view->OnConfirmPressed();
  Step(30);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(Visible<ClanChangeDialog>(), nullptr);

  // Refused: the dialog hides and the move is not confirmed.
  dialog = Show<ClanChangeDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  Click(dialog, "_closeButton");
  Step(30);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(Visible<ClanChangeDialog>(), nullptr);
}

}  // namespace
