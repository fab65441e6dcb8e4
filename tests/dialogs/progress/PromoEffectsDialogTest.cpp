// The leagues' effects promo's show rule: three shows at most, the first at the first check, the
// others at the first check of two later league periods; a league's end counted on the server's
// clock from the options' reference time, so time the app has run does not move it.
#include <gtest/gtest.h>

#include "data/config/GameConfig.h"
#include "dialogs/progress/PromoEffectsDialog.h"
#include "engine/device/Preferences.h"
#include "net/backend/ServerTime.h"
#include "ui/dialogs/DialogTestSupport.h"

namespace vorltest::dialogs {
namespace {

using Vorl::FeatureDialogs::PromoEffectsDialog;

class PromoEffectsDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::Preferences::DeleteKey(PromoEffectsDialog::kShowsKey);
    engine::Preferences::DeleteKey(PromoEffectsDialog::kExpirationKey);
    config = engine::SceneObject::Create("GameConfig")->MakeComponent<Vorl::GameConfig>();
    config->effectsEnabled = true;
  }
  Vorl::GameConfig* config = nullptr;
};

TEST_F(PromoEffectsDialogTest, ThePromoShowsAtTheFirstCheckAndOnceInEachOfTwoLaterLeaguePeriods) {
  constexpr uint64_t kNow = 1'700'000'000;
  struct Row {
    const char* name;
    uint64_t optionsLoad;  // the server's time the options load told
    double expire;         // the league's seconds left at that load
    bool shows;
    int bits;
  };
  const Row rows[] = {
      {"the first check", kNow, 86400, true, 1},
      {"the same period, loaded again later", kNow + 3600, 86400 - 3600, false, 1},
      {"the end moved by less than half a day", kNow, 86400 + 11 * 3600, false, 1},
      {"a new period", kNow + 86400, 7 * 86400, true, 3},
      {"the same new period", kNow + 86400 + 60, 7 * 86400 - 60, false, 3},
      {"a third period", kNow + 8 * 86400, 7 * 86400, true, 7},
      {"a fourth never shows", kNow + 15 * 86400, 7 * 86400, false, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Vorl::Network::ServerTime::Initialize(row.optionsLoad);
    // The app has run a while since the load: the end stays where the load put it.
    Step(600);
    EXPECT_EQ(PromoEffectsDialog::LeagueEnd(row.expire), static_cast<int64_t>(row.optionsLoad + row.expire));
    EXPECT_EQ(PromoEffectsDialog::needToShowPromo(row.expire), row.shows);
    EXPECT_EQ(engine::Preferences::GetInt(PromoEffectsDialog::kShowsKey), row.bits);
    EXPECT_EQ(engine::Preferences::GetString(PromoEffectsDialog::kExpirationKey), std::to_string(row.optionsLoad + static_cast<uint64_t>(row.expire)))
        << "every check stores the end, in Unix seconds";
  }
}

TEST_F(PromoEffectsDialogTest, WithEffectsOffThePromoNeverShowsAndNothingIsStored) {
  config->effectsEnabled = false;
  Vorl::Network::ServerTime::Initialize(1'700'000'000);
  EXPECT_FALSE(PromoEffectsDialog::needToShowPromo(86400));
  EXPECT_FALSE(engine::Preferences::HasKey(PromoEffectsDialog::kShowsKey));
  EXPECT_FALSE(engine::Preferences::HasKey(PromoEffectsDialog::kExpirationKey));
  // A stored end that is not a number (an older build's date text) is no period: a new one.
  config->effectsEnabled = true;
  engine::Preferences::SetString(PromoEffectsDialog::kExpirationKey, "01/02/2027 10:00:00");
  EXPECT_TRUE(PromoEffectsDialog::IsLeagueFirstSession(86400));
}

}  // namespace
}  // namespace vorltest::dialogs
