// The super-VIP reward line: the leagues and the first product's amount and picture in the
// localised template, each in its own place.
#include <gtest/gtest.h>

#include "net/records/VipRecords.h"
#include "net/records/RewardRecords.h"
#include "shop/payments/vip/SuperVipReward.h"

namespace {

using Vorl::ProductType;
using Vorl::UI::Vip::SuperVipReward;

TEST(SuperVipRewardTest, TheLineNamesTheLeaguesAndTheFirstProductWithItsPicture) {
  const struct {
    ProductType product;
    const char* picture;
  } cases[] = {{ProductType::Coins, ":coins:"}, {ProductType::LeaguePoints, ":heart:"}, {ProductType::Chance, ""}};
  for (const auto& c : cases) {
    Vorl::Config::RewardsVariant variant;
    variant.minLeague = 3;
    variant.maxLeague = 7;
    variant.rewards = std::make_shared<Vorl::PrizesBasic>();
    variant.rewards->products = {{150, c.product}, {9, ProductType::Coins}};
    EXPECT_EQ(SuperVipReward::Text(variant), std::string("Come in every day and get <size=24>150</size> ") + c.picture +
                                                 " from <size=20><b>3</b></size>  to <size=20><b>7</b></size>  league");
  }
  // Without rewards the amount reads 0 and no picture shows.
  Vorl::Config::RewardsVariant empty;
  EXPECT_EQ(SuperVipReward::Text(empty),
            "Come in every day and get <size=24>0</size>  from <size=20><b>0</b></size>  to <size=20><b>0</b></size>  league");
}

}  // namespace
