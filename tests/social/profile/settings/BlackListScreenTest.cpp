/*
 * Opens the block list screen with three given users and checks that the view holds them in the
 * given order. Another screen is then shown, and the block list opened again without an argument
 * must start from an empty parameter. The fixture's helpers serve the first half, one building the
 * list and the other reading the ids back.
 */
#include <gtest/gtest.h>

#include "social/profile/settings/BlackListScreen.h"
#include "support/ScreenShowTest.h"
#include "ui/framework/FrameworkTestScreens.h"

namespace vorltest::social {
namespace {

class BlackListScreenTest : public ScreenShowTest {
 protected:
  static Vorl::BlackListUsers Users(std::vector<uint64_t> ids) {
    Vorl::BlackListUsers given;
    for (uint64_t id : ids) {
      Vorl::ShortProfile user;
      user.userId = id;
      user.firstName = "Blocked " + std::to_string(id);
      given.users.push_back(std::move(user));
    }
    return given;
  }
  static std::vector<uint64_t> ShownIds(Vorl::BlackListScreen* screen) {
    std::vector<uint64_t> ids;
    // Read from the view, not from the parameter, so the ids are those the screen passed on.
    auto* view = dynamic_cast<Vorl::BlackListScreenView*>(screen->view());
    for (const auto& user : view->users()) ids.push_back(user.userId);
    return ids;
  }
};

TEST_F(BlackListScreenTest, AGivenListIsShownAsItStandsAndALaterPlainShowForgetsIt) {
  auto* screen = Show<Vorl::BlackListScreen>(Users({41, 42, 43}));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(ShownIds(screen), (std::vector<uint64_t>{41, 42, 43}));
  EXPECT_EQ(screen->parameter().users.size(), 3u);

  // Back later without a list: it asks the server (none here), and the earlier list is not taken for its answer.
  ASSERT_NE(Show<framework::ScreenA>(), nullptr);
  screen = Show<Vorl::BlackListScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->parameter().users.empty());
}

}  // namespace
}  // namespace vorltest::social
