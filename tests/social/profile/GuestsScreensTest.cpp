/*
 * Opens the guest screens through the screen-show fixture and checks what they keep of the
 * parameter they are shown with. The peek test shows the same kind of screen several times, with
 * framework::ScreenA in between, and its order matters: the first show must come before a player
 * was given, and the later ones read the user left by the show with player 77. The list test hands
 * over two visitors and reads the view straight after the show.
 */
#include <gtest/gtest.h>

#include "social/profile/GuestsScreen.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"

namespace vorltest::social {
namespace {

using GuestsScreensTest = ScreenShowTest;

std::shared_ptr<const Vorl::ShortProfile> Player(uint64_t id) {
  auto user = std::make_shared<Vorl::ShortProfile>();
  user->userId = id;
  user->firstName = "Leo";
  return user;
}

TEST_F(GuestsScreensTest, APeekShowWithoutAPlayerIsRefusedAndKeepsThePlayerShownLast) {
  auto* screen = Show<Vorl::PeekGuestsScreen>(Vorl::PeekGuestsScreen::ShowParameters{});
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->user(), nullptr) << "no player, nothing to ask the server for";

  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<Vorl::PeekGuestsScreen>(Vorl::PeekGuestsScreen::ShowParameters{Player(77)});
  ASSERT_NE(screen->user(), nullptr);
  EXPECT_EQ(screen->user()->userId, 77u);

  struct Case {
    const char* what;
    std::any parameter;
  };
  const Case cases[] = {{"a record without a player", Vorl::PeekGuestsScreen::ShowParameters{}}, {"no record", std::any()}};
  // Both cases run after the show with player 77, so that player must outlast a record holding a
  // null pointer as well as an empty std::any.
  for (const Case& c : cases) {
    ASSERT_NE(Show<framework::ScreenA>(), nullptr);
    screen = Show<Vorl::PeekGuestsScreen>(c.parameter);
    ASSERT_NE(screen->user(), nullptr) << c.what;
    EXPECT_EQ(screen->user()->userId, 77u) << c.what;
  }
}

TEST_F(GuestsScreensTest, GivenVisitorsAreListedUntilTheServerAnswers) {
  Vorl::GuestsList given;
  for (uint64_t id : {5, 6}) {
    Vorl::Guest guest;
    guest.user = std::make_shared<Vorl::ShortProfile>();
    guest.user->userId = id;
    guest.count = 1;
    given.guests.push_back(guest);
  }
  auto* screen = Show<Vorl::GuestsScreen>(given);
  ASSERT_NE(screen, nullptr);
  auto* view = dynamic_cast<Vorl::GuestsScreenView*>(screen->view());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->stubShown());
  EXPECT_EQ(view->scroller()->count(), 2);
}

}  // namespace
}  // namespace vorltest::social
