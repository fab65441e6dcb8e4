/*
 * Drives two dialogs built around a scrolling list, the clan invitations and the relations
 * summary, through the same adapters the player scrolls. Each test hands its data to Show, finds
 * the adapter inside the dialog and takes the item at index 0 to check or press it. An invitation
 * travels from the row's button through the dialog to the opener's callback, while the summary
 * only shows its data and closes. Closing takes time, so the tests step on before they expect the
 * dialog to be gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/records/ShortProfile.h"
#include "dialogs/social/ClanInviteFriendDialog.h"
#include "dialogs/social/RelationsProgressDialog.h"
#include "progress/leagues/PlayerInviteScrollItemView.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "progress/leagues/ClanInviteOsaListAdapter.h"
#include "social/relations/RelationListAdapters.h"

namespace {

using namespace Vorl::FeatureDialogs;
using vorltest::dialogs::DialogTest;

std::shared_ptr<Vorl::ShortProfile> Person(uint64_t id, const std::string& name) {
  auto p = std::make_shared<Vorl::ShortProfile>();
  p->userId = id;
  p->firstName = name;
  return p;
}

class FeatureListDialogsTest : public DialogTest {};

TEST_F(FeatureListDialogsTest, InvitesGoToTheOpenerAndTheDialogStays) {
  std::vector<uint64_t> invited;
  int hides = 0;
  // Both callbacks write to locals of the test by reference, so those have to outlive the dialog;
  // they are declared first.
  ClanInviteFriendDialog::ShowParameters parameters{{{Person(501, "Noor"), false}, {Person(502, "Kai"), true}},
                                                    [&](const Vorl::InvitePlayerProfile& p) { invited.push_back(p.profile->userId); },
                                                    [&] { ++hides; }};
  auto* dialog = Show<ClanInviteFriendDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  auto* list = Part<Vorl::Widgets::ClanInviteOsaListAdapter>(dialog, "_scrollAdapter");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count(), 2);
  auto* row = Vorl::Widgets::FindOnRoot<Vorl::PlayerInviteScrollItemView>(list->list()->ViewForIndex(0));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->_inviteButton->sceneObject()->isActive());
  // The capture has to exist before the click, because the line it looks for is written during it.
  vorltest::LogCapture log;
  row->_inviteButton->Click();
  // There is no step between the click and this check: the opener is told within the click itself.
  EXPECT_EQ(invited, std::vector<uint64_t>({501}));
  EXPECT_TRUE(log.Contains("[ClanInviteFriendDialog] OnButtonPressed: 501"));
  EXPECT_TRUE(Shown(dialog, "_modalPopup"));
  EXPECT_EQ(TextOf(dialog, "_text"), "Invite sent");
  EXPECT_NE(Visible<ClanInviteFriendDialog>(), nullptr) << "the dialog stays open for more invites";
  Click(dialog, "_closeButton");
  // The opener hears of the closing right at the press, exactly once, before the steps in which
  // the dialog disappears.
  EXPECT_EQ(hides, 1);
  Step(200);
  EXPECT_EQ(Visible<ClanInviteFriendDialog>(), nullptr);
}

TEST_F(FeatureListDialogsTest, SummaryShowsOnlyTheGroupsWithRelationsAndTheButtonCloses) {
  RelationsProgressDialog::ShowParameters parameters;
  // Only the increased relations are filled. The new and the decreased ones stay empty, and their
  // groups must be hidden.
  parameters.progressData.increasedRelations = {{Person(2, "Leo"), 4}};
  auto* dialog = Show<RelationsProgressDialog>(parameters);
  ASSERT_NE(dialog, nullptr);
  auto* list = Part<Vorl::Widgets::RelationProgressListAdapter>(dialog, "_scrollAdapter");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 1) << "the summary is the list's one item";
  // All groups are children of this one item, so they are looked up in it and not in the dialog.
  engine::SceneObject* body = list->list()->ViewForIndex(0);
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->FindChild("newRelations")->isActive());
  EXPECT_TRUE(body->FindChild("increasedRelations")->isActive());
  EXPECT_FALSE(body->FindChild("decreasedRelations")->isActive());
  Click(dialog, "_button");
  Step(200);
  EXPECT_EQ(Visible<RelationsProgressDialog>(), nullptr);
}

}  // namespace
