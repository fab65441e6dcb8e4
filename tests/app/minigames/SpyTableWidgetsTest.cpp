// The spy table's seat widgets in the running screen, called as the table presentation calls
// them: the online mark's rule by role, status and the game's end; the number badge and the role
// plate; the voters' badges, which show nothing before they are filled and reuse their pooled
// badges first; the own seat's end-of-game buttons.
#include "app/minigames/SpyTableTestSupport.h"

#include "games/room_games/SpyRoomScreen.h"
#include "games/room_games/SpyTableWidgets.h"
#include "sandbox/SpyTable.h"

namespace startup_test {
namespace {

using Vorl::RoomGames::SpyNumberStatusIconType;
using Vorl::RoomGames::SpyPlayerSlot;
using Role = Vorl::Config::SpyPlayerRole;
using Game = Vorl::Config::SpyUserGameStatus;
using Online = Vorl::Config::SpyUserOnlineStatus;

// The bots wait: nothing at the table shows the seats again meanwhile.
class SpyTableWidgetsTest : public SpyIdleTableStartupTest {
 protected:
  Vorl::Config::SpySlotInfo Voter(int slotId, uint64_t userId) const { return {slotId, userId, nullptr, Online::None, Game::Standard, Role::None}; }
};

TEST_F(SpyTableWidgetsTest, TheSeatsMarksBadgesAndPlatesFollowTheirRules) {
  OpenSpyRoom();
  SpyPlayerSlot* seat = View()->SlotAt(1);
  ASSERT_NE(seat, nullptr);
  ASSERT_NE(seat->userId(), 0u);
  EXPECT_EQ(seat->numberShown(), "2") << "slot 1 reads 2";
  struct Case {
    Role role;
    Online online;
    bool endGame;
    const char* shown;
  };
  const Case cases[] = {
      {Role::None, Online::Ready, false, "✔"},  {Role::None, Online::Afk, false, "💤"},    {Role::None, Online::Left, false, "🚪"},
      {Role::None, Online::Voting, false, "🗳"}, {Role::None, Online::None, false, ""},     {Role::Freeman, Online::Ready, false, ""},
      {Role::Spy, Online::Afk, false, ""},      {Role::Spy, Online::Left, true, "🚪"},     {Role::Freeman, Online::Afk, true, ""},
      {Role::None, Online::Ready, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.role)) + "/" + std::to_string(static_cast<int>(c.online)) + "/" + std::to_string(c.endGame));
    seat->SetupSlotInfo(c.role, Game::Standard, c.online, SpyNumberStatusIconType::defaultIcon, c.endGame);
    EXPECT_EQ(seat->onlineStatusShown(), c.shown);
  }
  // The role plate: none without a role; the role's name and the mark of the game status.
  seat->SetupSlotInfo(Role::None, Game::Killed, Online::None, SpyNumberStatusIconType::defaultIcon, false);
  EXPECT_EQ(seat->roleShown(), "");
  seat->SetupSlotInfo(Role::Spy, Game::Killed, Online::None, SpyNumberStatusIconType::battleIcon, false);
  EXPECT_EQ(seat->roleShown(), "Spy");
  EXPECT_EQ(seat->roleIconShown(), "✖");
  EXPECT_EQ(seat->numberShown(), "⚔2");
  seat->SetupSlotInfo(Role::Freeman, Game::Standard, Online::None, SpyNumberStatusIconType::winIcon, true);
  EXPECT_EQ(seat->roleShown(), "Peaceful");
  EXPECT_EQ(seat->roleIconShown(), "");
  EXPECT_EQ(seat->numberShown(), "🏆2");
}

TEST_F(SpyTableWidgetsTest, TheVotersBadgesShowOnceFilledAndReuseTheirPoolFirst) {
  OpenSpyRoom();
  const uint64_t own = table->options().ownUserId;
  SpyPlayerSlot* seat = View()->SlotAt(2);
  ASSERT_NE(seat, nullptr);
  seat->SetupActiveVotes(true);
  EXPECT_EQ(seat->votesShown(), "") << "nothing before the badges are filled";
  seat->SetupVotes({Voter(0, own), Voter(3, 33), Voter(-1, 44)}, true);
  EXPECT_EQ(seat->votesShown(), "🗳 (1) 4") << "the own badge marked, a negative seat's left out";
  const auto first = seat->votesView().items();
  ASSERT_EQ(first.size(), 2u);
  const size_t made = seat->votesView().badgesMade();
  // Filled again: the pooled badges first, in their order, then one new.
  seat->SetupVotes({Voter(4, 55), Voter(5, 66), Voter(6, 77)}, true);
  const auto second = seat->votesView().items();
  ASSERT_EQ(second.size(), 3u);
  EXPECT_EQ(second[0], first[0]);
  EXPECT_EQ(second[1], first[1]);
  EXPECT_EQ(seat->votesView().badgesMade(), made + 1);
  EXPECT_EQ(seat->votesShown(), "🗳 5 6 7");
  // Hidden while the player may not see them; shown again without being refilled.
  seat->SetupActiveVotes(false);
  EXPECT_EQ(seat->votesShown(), "");
  seat->SetupActiveVotes(true);
  EXPECT_EQ(seat->votesShown(), "🗳 5 6 7");
  // More voters than a table seats: at most twelve badges, the rest counted.
  std::vector<Vorl::Config::SpySlotInfo> many;
  for (int i = 0; i < 20; ++i) many.push_back(Voter(i % 12, 100 + static_cast<uint64_t>(i)));
  seat->SetupVotes(many, true);
  EXPECT_EQ(seat->votesView().items().size(), 12u);
  EXPECT_NE(seat->votesShown().find("+8"), std::string::npos) << seat->votesShown();
}

TEST_F(SpyTableWidgetsTest, TheOwnSeatsEndOfGameShowsOnlyItsLikes) {
  OpenSpyRoom();
  SpyPlayerSlot* own = View()->SlotAt(0);
  SpyPlayerSlot* other = View()->SlotAt(1);
  ASSERT_TRUE(own && other && own->isMe() && !other->isMe());
  own->SetupEndGame(Role::Freeman, Game::Standard, Online::None, SpyNumberStatusIconType::winIcon, false);
  EXPECT_EQ(own->likeCountShown(), "+0");
  EXPECT_FALSE(own->likeButtonShown()) << "no like for oneself";
  EXPECT_FALSE(own->addFriendShown());
  EXPECT_FALSE(own->inFriendShown());
  own->SetupLiked(3);
  EXPECT_EQ(own->likeCountShown(), "+3");
  // Another seat: the like and add-friend buttons; a followed player shows the friend panel.
  other->SetupEndGame(Role::Spy, Game::Killed, Online::Left, SpyNumberStatusIconType::defaultIcon, false);
  EXPECT_TRUE(other->likeButtonShown());
  EXPECT_TRUE(other->addFriendShown());
  EXPECT_EQ(other->likeCountShown(), "") << "no count until one arrives";
  EXPECT_EQ(other->onlineStatusShown(), "🚪");
  other->SetupEndGame(Role::Spy, Game::Killed, Online::Left, SpyNumberStatusIconType::defaultIcon, true);
  EXPECT_FALSE(other->addFriendShown());
  EXPECT_TRUE(other->inFriendShown());
}

}  // namespace
}  // namespace startup_test
