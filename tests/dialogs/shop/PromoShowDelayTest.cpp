// The coin-sale, magical-vorl and coin-bonus promos repeat only after their delay, counted from
// the date each show stores.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/Statistic.h"

#include "core/utils/text/DateTime.h"
#include "dialogs/shop/MonetisationDialogs.h"
#include "engine/device/Preferences.h"
#include "engine/loop/Routine.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "dialogs/shop/MagicalVorlDialog.h"

namespace {

using namespace Vorl::FeatureDialogs;
using vorltest::dialogs::DialogTest;

// The promo's own show key (with its place) and the dialogs' show key, in the order sent.
struct PromoShowStatLog : Vorl::IStatisticsChannel {
  std::vector<std::string> sent;
  void Send(const std::string& key, int, const std::string&, const std::string& plc, const std::string&) override {
    if (key == "magic_vorl_promo_shown") sent.push_back(key + "|" + plc);
    if (key == "popup_show") sent.push_back(key);
  }
  void SendError(const std::string&, const std::string&, const std::optional<Vorl::StatisticData>&) override {}
};

class PromoShowDelayTest : public DialogTest {
 protected:
  // The model's show step as the manager runs it (these promos have no prefab of their own yet).
  template <class T>
  void ShowModel() {
    auto model = std::make_shared<T>();
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    engine::Routines::Start(nullptr, model->OnShow(state, {}));
    Step();
    EXPECT_TRUE(state->isSuccess());
  }
};

TEST_F(PromoShowDelayTest, AShowStoresItsDateAndTheNextShowWaitsForTheDelay) {
  struct Row {
    const char* key;
    std::function<bool()> canShow;
    std::function<void()> show;
    int64_t delaySeconds;
    bool delayedInThisBuild;
  };
#ifdef NDEBUG
  const bool bonusDelayed = true;
#else
  const bool bonusDelayed = false;  // always allowed in a debug build
#endif
  const Row rows[] = {
      {"coinsSalePromoShownDate", &SaleDialog::canShowByDelay, [this] { ShowModel<SaleDialog>(); }, 2 * 3600 + 1, true},
      {"magicalVorlShownDate", &MagicalVorlDialog::canShowByDelay, [this] { ShowModel<MagicalVorlDialog>(); }, 4 * 3600, true},
      {"coinsBonusSalePromoShownDate", &CoinsBonusSalePromoDialog::canShowByDelay,
       [this] { ShowModel<CoinsBonusSalePromoDialog>(); }, 12 * 3600, bonusDelayed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.key);
    engine::Preferences::DeleteKey(row.key);
    EXPECT_TRUE(row.canShow()) << "never shown";
    row.show();
    ASSERT_TRUE(engine::Preferences::HasKey(row.key)) << "the show stored no date";
    EXPECT_EQ(row.canShow(), !row.delayedInThisBuild) << "just shown";
    const int64_t now = Vorl::Utils::DateTime::Now().ClockSeconds();
    engine::Preferences::SetString(row.key, std::to_string(now - row.delaySeconds + 60));
    EXPECT_EQ(row.canShow(), !row.delayedInThisBuild) << "a minute short of the delay";
    engine::Preferences::SetString(row.key, std::to_string(now - row.delaySeconds - 1));
    EXPECT_TRUE(row.canShow()) << "the delay has passed";
  }
}

TEST_F(PromoShowDelayTest, TheSalesDialogTellsItsPlaceBeforeItsShowAtEveryShow) {
  auto log = std::make_shared<PromoShowStatLog>();
  Vorl::Statistic::AddChannel(log);
  Vorl::Statistic::SetDebugStatisticsEnabled(true);
  auto model = std::make_shared<MagicalVorlDialog>();
  // With its place, then bare: a bare show tells the place of the last.
  for (const std::any& shown : {std::any(std::string("lobby")), std::any()}) {
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    engine::Routines::Start(nullptr, model->OnShow(state, shown));
    Step();
  }
  Vorl::Statistic::RemoveChannel(log);
  Vorl::Statistic::SetDebugStatisticsEnabled(false);
  EXPECT_EQ(log->sent, (std::vector<std::string>{"magic_vorl_promo_shown|lobby", "popup_show", "magic_vorl_promo_shown|lobby",
                                                 "popup_show"}));
}

}  // namespace
