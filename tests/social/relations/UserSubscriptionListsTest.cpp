// The followers screen's lists in the screen's own template, without a screen model: a search's
// refills keep the rows the list has, a search with nothing left shows the no-results stub, a
// drag of the list closes the row swiped open (each row heard once however often it is bound),
// and when the list asks for its next page.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Prefab.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiElements.h"
#include "engine/ui/UiLayout.h"
#include "net/records/Profile.h"
#include "social/relations/UserSubscriptionOsaList.h"
#include "social/relations/UserSubscriptionShopUserHud.h"
#include "support/TestSupport.h"

namespace vorltest::social {
namespace {

using Vorl::UserSubscriptionRows;

// Each test gets the real screen template and fills the following page directly through SetList,
// then runs Step before reading what the page shows. SetUp's fatal assertions keep a test's body
// from running when the screen, the page or its adapter is missing, so the tests use them without
// checking again.
class UserSubscriptionListsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    screen = engine::Prefabs::Instantiate("Scenes/hdpi/UserSubscriptionsScreen", engine::Ui::canvas());
    ASSERT_NE(screen, nullptr);
    screen->SetActive(true);
    Step();
    engine::TemplateParts parts(screen);
    following = parts.Find<Vorl::UserSubscriptionOsaList>("_followingPage");
    ASSERT_NE(following, nullptr);
    ASSERT_NE(following->adapter(), nullptr);
    EXPECT_EQ(following->type(), Vorl::SubscriptionPageType::Subscribes);
    EXPECT_EQ(parts.Find<Vorl::UserSubscriptionOsaList>("_followersPage")->type(), Vorl::SubscriptionPageType::Followers);
  }
  // Builds rows with ids counting up from 70000 and five first names taken in turn, each followed
  // by the row's index: row 0 is "Mila 0", row 6 is "Nora 6", row 10 is "Mila 10". The index keeps
  // the names distinct when the five repeat.
  static UserSubscriptionRows Rows(int count) {
    const char* names[] = {"Mila", "Nora", "Oscar", "Pia", "Quinn"};
    UserSubscriptionRows rows;
    for (int i = 0; i < count; ++i) {
      auto row = std::make_shared<Vorl::UserSubscriptionElementWidgetData>();
      row->user = std::make_shared<Vorl::Profile>();
      row->user->userId = 70000 + static_cast<uint64_t>(i);
      row->user->firstName = std::string(names[i % 5]) + " " + std::to_string(i);
      row->isCanBeDeleted = true;
      rows.push_back(std::move(row));
    }
    return rows;
  }
  // The widget now showing item 0. It is a view the list reuses, so the same pointer can carry
  // other data after a refill; compare data() to learn which row it shows.
  Vorl::UserSubscriptionOsaElementWidget* FirstRow() const {
    return following->adapter()->FindVisibleWidget<Vorl::UserSubscriptionOsaElementWidget>(0);
  }
  engine::SceneObject* screen = nullptr;
  Vorl::UserSubscriptionOsaList* following = nullptr;
};

TEST_F(UserSubscriptionListsTest, SearchRefillsKeepTheRowsTheListHasAndShowTheirStubs) {
  // Nothing shows before the list is given rows or asks for them: no stub, no spinner.
  EXPECT_FALSE(following->stubShown());
  EXPECT_FALSE(following->spinnerShown());
  const UserSubscriptionRows all = Rows(200);
  following->SetList(all, false);
  Step(2);
  // The baseline is taken with all 200 rows in the list. No later search result is longer, so a
  // refill that creates more views than this has failed to reuse them.
  const int made = following->adapter()->list()->createdItemViews();
  ASSERT_GT(made, 0);
  // The texts narrow, widen again, switch to another name and end empty. Each one filters the full
  // list, not the previous result, so going from "mila 1" back to "mila" must bring rows back.
  // Each must also leave at least one row, because found.front() is read below.
  for (const char* text : {"m", "mi", "mila", "mila 1", "mila", "o", ""}) {
    const UserSubscriptionRows found = Vorl::UserSubscriptionsScreen::FilterByFirstName(all, text);
    // An empty text is no search, so the last refill passes false here.
    following->SetList(found, text[0] != 0);
    Step();
    EXPECT_EQ(following->adapter()->count(), static_cast<int>(found.size())) << text;
    ASSERT_NE(FirstRow(), nullptr) << text;
    // Compares the shared pointers: the widget must hold the very row object that the filter
    // passed on, not an equal one.
    EXPECT_EQ(FirstRow()->data(), found.front()) << "the first row in sight shows the first kept: " << text;
    EXPECT_LE(following->adapter()->list()->createdItemViews(), made) << "a refill makes no rows the list has: " << text;
  }
  struct Case {
    const char* what;
    UserSubscriptionRows rows;
    bool searchResult, stub, searchStub;
  };
  // The order matters, as the cases share one list: the rows in the second case must clear the
  // search stub of the first, and the third must then show the plain stub and not the search one.
  const Case cases[] = {{"a search with nothing left", {}, true, false, true},
                        {"the rows again", all, false, false, false},
                        {"an empty list", {}, false, true, false}};
  for (const Case& c : cases) {
    following->SetList(c.rows, c.searchResult);
    Step();
    EXPECT_EQ(following->stubShown(), c.stub) << c.what;
    EXPECT_EQ(following->searchStubShown(), c.searchStub) << c.what;
  }
}

TEST_F(UserSubscriptionListsTest, ADragOfTheListClosesTheOpenRowEachRowHeardOnce) {
  const UserSubscriptionRows rows = Rows(30);
  int heard = 0;
  // Counts how often the row's own data raises onScroll. Were a subscription left behind by each
  // of the three fills below, one drag would count more than once.
  rows.front()->onScroll.Add([&heard] { ++heard; });
  // Bound again and again: the row is still heard once a drag.
  for (int i = 0; i < 3; ++i) {
    following->SetList(rows, false);
    Step();
  }
  auto* row = FirstRow();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->data(), rows.front());
  row->ScrollToEnd();
  EXPECT_TRUE(row->isOpen());
  // Raises the list's drag event directly, without pointer input. The checks follow with no Step
  // between, so the row has to close within this call.
  following->adapter()->onStartDrag.Invoke();
  EXPECT_FALSE(row->isOpen()) << "the drag closes the row";
  EXPECT_EQ(heard, 1);
  // A row bound to other data no longer hears the first one's drags.
  following->SetList(UserSubscriptionRows(rows.begin() + 1, rows.end()), false);
  Step();
  // The widget must be the same one, now bound to the second row; otherwise the old row's event
  // below would prove nothing about a leftover subscription.
  ASSERT_EQ(FirstRow(), row);
  row->ScrollToEnd();
  rows.front()->onScroll.Invoke();
  EXPECT_TRUE(row->isOpen());
}

// The argument is the page size. Six rows are less than a page of 10, so no more are needed even
// with the end in sight; 40 rows need more only once scrolled to the end, and with a page of 50
// not even there.
TEST_F(UserSubscriptionListsTest, TheNextPageIsNeededOnlyNearTheEndOfAFullPage) {
  auto* adapter = following->adapter();
  EXPECT_FALSE(adapter->isNeedAdditionalItems(10)) << "an empty list";
  following->SetList(Rows(6), false);
  Step(2);
  EXPECT_FALSE(adapter->isNeedAdditionalItems(10)) << "fewer rows than a page";
  following->SetList(Rows(40), false);
  Step(2);
  EXPECT_FALSE(adapter->isNeedAdditionalItems(10)) << "at the top of four pages";
  adapter->ScrollToEnd();
  Step(2);
  EXPECT_TRUE(adapter->isNeedAdditionalItems(10)) << "at the end";
  EXPECT_FALSE(adapter->isNeedAdditionalItems(50)) << "less than a page of this size";
  // Without a screen model nothing is asked.
  EXPECT_FALSE(following->RequestNextPage());
  following->TryUpdateData();
  EXPECT_FALSE(following->spinnerShown());
}

TEST_F(UserSubscriptionListsTest, TheShopCardShowsThePlayerPlainAndHidesOnce) {
  auto* hud = engine::TemplateParts(screen).Find<Vorl::UserSubscriptionShopUserHud>("_shopUserHud");
  ASSERT_NE(hud, nullptr);
  EXPECT_FALSE(hud->sceneObject()->isActive());
  hud->Hide();
  EXPECT_FALSE(hud->isVisible()) << "hiding a card not shown changes nothing";
  auto user = std::make_shared<Vorl::Profile>();
  user->userId = 71001;
  // The tags are there to show that the label receives the name unchanged, character for
  // character.
  user->firstName = "<b>Bold</b> Max";
  hud->Show(user);
  EXPECT_TRUE(hud->isVisible());
  EXPECT_TRUE(hud->sceneObject()->isActive());
  auto* name = engine::TemplateParts(hud->sceneObject()).Find<engine::Text>("_hudUserName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "<b>Bold</b> Max");
  hud->Hide();
  EXPECT_FALSE(hud->isVisible());
  EXPECT_FALSE(hud->sceneObject()->isActive());
  hud->Show(nullptr);
  EXPECT_FALSE(hud->isVisible()) << "no card without a player";
}

}  // namespace
}  // namespace vorltest::social
