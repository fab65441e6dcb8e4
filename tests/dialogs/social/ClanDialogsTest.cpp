// The clan creation and settings dialog: what it refuses before sending, its rules and privacy
// choice, and the settings mode's hand-back; the clan change's confirmation runs once.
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
#include "ui/widgets/paging/Toggles.h"
#include "ui/widgets/popups/TextPopups.h"

namespace {

using namespace Vorl;
using namespace Vorl::FeatureDialogs;
using vorltest::dialogs::DialogTest;

// Each case shows a dialog through the DialogTest helpers, casts its view to the concrete class
// and works the controls by part name or through the view. Step then lets frames pass before a
// hide or a changed state is checked. No clans options exist until WithClansOptions is called, and
// player and clan data are set up where a case needs them. The save and confirm actions are
// lambdas that write into locals of the test body, so what the dialog hands back is read there
// after the frames have run.
class ClanDialogsTest : public DialogTest {
 protected:
  // The limits are small so that short literals reach both sides of each bound: names of 3 to 5
  // units, descriptions of up to 10. The default icon 2 is not the first of the available ones, so
  // a view that took the first entry instead of the default would fail.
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

// One dialog serves all rows, and the options appear after it is shown. The checks must therefore
// look the limits up when they are called, not keep those found at opening. The counts are not
// bytes: four umlaut letters take 8 bytes in UTF-8 but 4 units and fit into 5, while three emoji
// take two units each, 6 in all, and do not. The description of nine letters and an emoji comes to
// 9 + 2 = 11 units, one past the limit of 10.
TEST_F(ClanDialogsTest, ANewClansNameAndDescriptionAreCountedInUtf16UnitsBeforeAnythingIsSent) {
  struct Case {
    const char* name;
    bool withOptions;
    std::string clanName;
    std::string description;
    bool nameCorrect;
    bool descriptionCorrect;
  };
  // The rows without clans options come first: the options, once there, stay.
  const Case cases[] = {
      {"empty, also without options", false, "", "", false, true},
      {"without options a description takes 80", false, "abc", std::string(80, 'x'), true, true},
      {"without options 81 is too many", false, "abc", std::string(81, 'x'), true, false},
      {"too short", true, "ab", "", false, true},
      {"the shortest", true, "abc", "", true, true},
      {"spaces count, nothing is trimmed", true, " ab ", "", true, true},
      {"four letters of two bytes each", true, "äöüß", "", true, true},
      {"two emoji are four units", true, "😀😀", "", true, true},
      {"three emoji are six units", true, "😀😀😀", "", false, true},
      {"too long", true, "abcdef", "", false, true},
      {"a description at the limit", true, "abc", "ééééééééé✓", true, true},
      {"a description past the limit", true, "abc", "abcdefghijk", true, false},
      {"an emoji at the limit's edge", true, "abc", "abcdefghi😀", true, false},
  };
  auto* dialog = Show<ClanCreatingSettingsDialog>();
  ASSERT_NE(dialog, nullptr);
  // Shown without parameters the dialog has no save action, and that makes it the creating form.
  EXPECT_FALSE(dialog->settingsMode());
  EXPECT_EQ(TextOf(dialog, "_title"), "Club creating");
  auto* view = dynamic_cast<ClanCreatingSettingsDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  // The description input holds what the limit allows; the check reads a longer text too.
  view->descriptionField()->SetCharacterLimit(0);
  bool options = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The options are made once, at the first row that wants them; without the flag each later row
    // would add another Config object to the scene.
    if (c.withOptions && !options) WithClansOptions();
    options = options || c.withOptions;
    view->nameField()->SetText(c.clanName);
    view->descriptionField()->SetText(c.description);
    EXPECT_EQ(view->IsNameCorrect(), c.nameCorrect);
    EXPECT_EQ(view->IsDescriptionCorrect(), c.descriptionCorrect);
    // The joint check has to agree with both single ones, so a row with one wrong field fails as a
    // whole.
    EXPECT_EQ(view->CheckFieldsValid(), c.nameCorrect && c.descriptionCorrect);
    // A wrong entry leaves the button as it is: the rules under the inputs say why.
    if (!view->CheckFieldsValid()) {
      // Two frames pass after the click, so a button that a wrong entry locked on the way would be
      // caught here.
      Click(dialog, "_createButton");
      Step(2);
      EXPECT_TRUE(view->createButton()->interactable());
    }
  }
}

// The options are made before the dialog this time, because the rule texts and the input's
// character limit are expected to carry the numbers 3, 5 and 10 as soon as it shows.
TEST_F(ClanDialogsTest, TheCreatingFormShowsTheRulesInForceAndAnOpenClan) {
  WithClansOptions();
  auto* dialog = Show<ClanCreatingSettingsDialog>();
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<ClanCreatingSettingsDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->errorName()->text(), "The name of the clan must be at least 3 and not more than 5 character in length");
  EXPECT_EQ(view->errorDescription()->text(), "The description of the clan must be no more than 10 characters in length");
  EXPECT_EQ(view->descriptionField()->characterLimit(), 10);
  EXPECT_TRUE(Shown(dialog, "_createPanel"));
  EXPECT_FALSE(Shown(dialog, "_saveSettingBtn"));
  EXPECT_EQ(TextOf(dialog, "_createCost"), "0");
  EXPECT_EQ(view->emblemId(), 2) << "the default emblem";
  // An ASSERT, because the lines below index both toggles: 0 is the open clan, 1 the private one.
  ASSERT_EQ(view->privacyToggles().size(), 2u);
  EXPECT_TRUE(view->privacyToggles()[0]->isOn()) << "a new clan starts open";
  EXPECT_FALSE(view->isPrivateClan());
  // Switching one toggle on has to switch the other off, and isPrivateClan has to follow in both
  // directions.
  view->privacyToggles()[1]->SetIsOn(true);
  EXPECT_FALSE(view->privacyToggles()[0]->isOn()) << "one choice at a time";
  EXPECT_TRUE(view->isPrivateClan());
  view->privacyToggles()[0]->SetIsOn(true);
  EXPECT_FALSE(view->isPrivateClan());

  Click(dialog, "_hintButton");
  Step(2);
  ASSERT_NE(view->hint(), nullptr);
  EXPECT_TRUE(view->hint()->sceneObject()->isActive());
  EXPECT_NE(view->hint()->_description->text().find("invitation of the club owner"), std::string::npos);

  // A refusal the dialog does not know gives the button back.
  view->createButton()->SetInteractable(false);
  view->ShowServerError("something_new_error");
  // The button was locked by hand first; otherwise it would be interactable anyway and the check
  // would say nothing about ShowServerError.
  EXPECT_TRUE(view->createButton()->interactable());
}

// Three showings follow one another: a save without changes, a save after edits and a new emblem,
// and a showing without parameters. What one showing leaves behind must not reach the next.
TEST_F(ClanDialogsTest, TheSettingsOfTheOwnClanShowItAndHandBackWhatThePlayerChose) {
  WithClansOptions();
  auto* player = engine::SceneObject::Create("Boot")->MakeComponent<PlayerStats>();
  // The profile and the clan below both carry emblem 3, which differs from the configured default
  // 2, so a 3 in the view cannot be that default.
  player->profile().clanIconId = 3;
  auto own = std::make_shared<ClanData>();
  own->id = 11;
  own->description = "Nightly";
  own->icon = 3;
  own->isClosed = true;
  player->clan = own;
  int saves = 0;
  int32_t savedEmblem = 0;
  std::string savedDescription;
  bool savedPrivate = true;
  // The action captures the locals by reference and the same parameters serve two showings, so
  // saves counts over both.
  const ClanCreatingSettingsDialogParameters parameters{[&](int32_t emblem, const std::string& description, bool isPrivate) {
    ++saves;
    savedEmblem = emblem;
    savedDescription = description;
    savedPrivate = isPrivate;
  }};
  // Passing a save action turns the form into the settings of the player's own clan.
  auto* dialog = Show<ClanCreatingSettingsDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  auto* view = dynamic_cast<ClanCreatingSettingsDialogView*>(dialog->view());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->nameShown()) << "a clan keeps its name";
  EXPECT_FALSE(Shown(dialog, "_errorName"));
  EXPECT_FALSE(Shown(dialog, "_createPanel"));
  EXPECT_TRUE(Shown(dialog, "_saveSettingBtn"));
  EXPECT_EQ(TextOf(dialog, "_title"), "Club setting");
  EXPECT_EQ(view->descriptionField()->text(), "Nightly");
  ASSERT_EQ(view->privacyToggles().size(), 2u);
  EXPECT_TRUE(view->privacyToggles()[1]->isOn()) << "the clan is closed";
  EXPECT_FALSE(view->privacyToggles()[0]->isOn());
  EXPECT_TRUE(view->isPrivateClan());
  EXPECT_EQ(view->emblemId(), 3);

  // Saved at once: the present emblem when no other was chosen.
  Click(dialog, "_saveSettingBtn");
  // The dialog needs frames to hide, so its absence is checked after they have passed.
  Step(30);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(savedEmblem, 3);
  EXPECT_EQ(savedDescription, "Nightly");
  EXPECT_TRUE(savedPrivate);
  EXPECT_EQ(Visible<ClanCreatingSettingsDialog>(), nullptr);

  dialog = Show<ClanCreatingSettingsDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  // The view is fetched again from the dialog just shown, not reused from the showing that was
  // closed.
  view = dynamic_cast<ClanCreatingSettingsDialogView*>(dialog->view());
  // The emblem is chosen in a dialog of its own over the form, which stays as it was.
  view->descriptionField()->SetText(" Late ");
  view->privacyToggles()[0]->SetIsOn(true);
  Click(dialog, "_emblemSwitchButton");
  Step(2);
  auto* chooser = Visible<ClanEmblemChoosingDialog>();
  ASSERT_NE(chooser, nullptr);
  auto* choosing = dynamic_cast<ClanEmblemChoosingDialogView*>(chooser->view());
  ASSERT_NE(choosing, nullptr);
  ASSERT_EQ(choosing->freeEmblems().size(), 3u) << "the configured emblems, in order";
  EXPECT_FALSE(choosing->confirmButton()->interactable()) << "nothing chosen yet";
  // The chooser lists the configured icons 1, 2, 3 in order, so index 0 is emblem 1. A press only
  // selects; the form takes the emblem over after the confirming click below.
  choosing->freeEmblems()[0]->Press();
  EXPECT_TRUE(choosing->freeEmblems()[0]->selected());
  Click(chooser, "_button");
  Step(30);
  EXPECT_EQ(Visible<ClanEmblemChoosingDialog>(), nullptr);
  ASSERT_NE(Visible<ClanCreatingSettingsDialog>(), nullptr);
  EXPECT_EQ(view->emblemId(), 1);
  // The edited text has to survive the chooser opened over the form, its surrounding spaces
  // included.
  EXPECT_EQ(view->descriptionField()->text(), " Late ");
  // A back button leaves the chooser without a change.
  Click(dialog, "_emblemSwitchButton");
  Step(2);
  ASSERT_NE(Visible<ClanEmblemChoosingDialog>(), nullptr);
  // Index 1 is emblem 2. It is selected but left with the back button, so the form must still hold
  // emblem 1.
  dynamic_cast<ClanEmblemChoosingDialogView*>(Visible<ClanEmblemChoosingDialog>()->view())->freeEmblems()[1]->Press();
  Click(Visible<ClanEmblemChoosingDialog>(), "_backButton");
  Step(30);
  EXPECT_EQ(Visible<ClanEmblemChoosingDialog>(), nullptr);
  EXPECT_EQ(view->emblemId(), 1);
  Click(dialog, "_saveSettingBtn");
  // The second click comes before any frame has passed, while the dialog is still on its way out.
  // The count must go from 1 to 2, not to 3.
  Click(dialog, "_saveSettingBtn");
  Step(30);
  EXPECT_EQ(saves, 2);
  // The description is handed back as typed, with its spaces untrimmed.
  EXPECT_EQ(savedDescription, " Late ");
  EXPECT_FALSE(savedPrivate);
  EXPECT_EQ(savedEmblem, 1);
  EXPECT_EQ(Visible<ClanCreatingSettingsDialog>(), nullptr);

  // Opened again without a save action it creates a clan, open, with the default emblem.
  dialog = Show<ClanCreatingSettingsDialog>();
  ASSERT_NE(dialog, nullptr);
  view = dynamic_cast<ClanCreatingSettingsDialogView*>(dialog->view());
  // The player still has a clan at this point, so the mode follows from the missing save action
  // and not from membership.
  EXPECT_TRUE(view->nameShown());
  EXPECT_EQ(view->descriptionField()->text(), "");
  // Emblem 2 is the default again, neither the clan's 3 nor the 1 chosen in the last showing.
  EXPECT_EQ(view->emblemId(), 2);
  EXPECT_FALSE(view->isPrivateClan());
  EXPECT_TRUE(view->privacyToggles()[0]->isOn());
}

// The parameters are used for two showings with one counter, so the refusal at the end is measured
// against the single confirmation before it.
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
  // Markup inside a clan's name stays in the label as plain characters; it is not stripped or
  // altered on the way.
  EXPECT_EQ(view->oldClanView()->nameLabel()->text(), "Night <i>Owls</i>");
  EXPECT_EQ(view->newClanView()->nameLabel()->text(), "Larks");
  ASSERT_NE(view->oldClanView()->label(), nullptr);
  EXPECT_TRUE(view->oldClanView()->label()->isActive()) << "only the present clan is marked";
  EXPECT_FALSE(view->newClanView()->label()->isActive());
  view->OnConfirmPressed();
  // Both presses happen without a frame between them, so the view itself has to ignore the second
  // one; the hide has not yet run.
  view->OnConfirmPressed();
  Step(30);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(Visible<ClanChangeDialog>(), nullptr);

  // Refused: the dialog hides and the move is not confirmed.
  dialog = Show<ClanChangeDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  Click(dialog, "_closeButton");
  Step(30);
  // The counter still stands at 1 from the first showing, so closing by the cross has not run the
  // action.
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(Visible<ClanChangeDialog>(), nullptr);
}

}  // namespace
