#pragma once
// The sales the league badge tells of: the combined sale and the double league and clan-league
// points sales. The sales live beside this folder, so the app answers this interface with the
// procedural destinations.

#include <cstdint>
#include <string>

namespace Vorl::Procedural {

class IProceduralSales {
 public:
  struct RunningSale {
    bool active = false;
    // Unix seconds on the device clock.
    int64_t finishTime = 0;
  };
  virtual ~IProceduralSales() = default;
  virtual RunningSale CombinedSale() const = 0;
  virtual RunningSale LeagueX2Sale() const = 0;
  virtual RunningSale ClanLeagueX2Sale() const = 0;
  // The combined sale's dialog at once; false when it did not open.
  virtual bool ShowCombinedSaleDialog(const std::string& from) = 0;
  virtual void ShowLeagueX2SaleDialog(const std::string& from) = 0;
  virtual void ShowClanLeagueX2SaleDialog(const std::string& from) = 0;
};

}  // namespace Vorl::Procedural
