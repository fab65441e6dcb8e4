#pragma once
// Ids, colours, sides and statuses that the carrom rules, physics, bot and screens share.

#include <cstdint>

namespace Vorl::Carrom {

constexpr int32_t NoneId = -1;
constexpr int32_t StrikerId = 0;
constexpr int32_t QueenId = 1;
constexpr int32_t MinPieceId = 0;
constexpr int32_t MaxPlayersCount = 4;
constexpr int32_t PocketsCount = 4;
// The start table has this many slots, so at most (slots - 1) / 2 pieces of each colour fit.
constexpr int32_t StartSlotsCount = 13;
constexpr int32_t MaxColoredPiecesCount = 6;

// Pieces 2 .. N+1 are white, N+2 .. 2N+1 black.
constexpr int32_t MaxPieceIdFor(int32_t coloredPiecesCount) { return 2 * coloredPiecesCount + 1; }
constexpr bool IsWhitePieceFor(int32_t id, int32_t n) { return id >= 2 && id < n + 2; }
constexpr bool IsBlackPieceFor(int32_t id, int32_t n) { return id >= n + 2 && id <= 2 * n + 1; }
// Even player indexes play black.
constexpr bool IsPlayingBlack(int32_t playerIndex) { return playerIndex % 2 == 0; }

enum class PlayerSide : int32_t { Bottom = 0, Top = 1, Left = 2, Right = 3 };

// Lists of borders keep this order.
enum class BoardBorder : int32_t { TOP = 0, RIGHT = 1, BOTTOM = 2, LEFT = 3 };

enum class CarromGameStatus : uint8_t {
  ExpectingMovePlayer0 = 0,
  ExpectingMovePlayer1 = 1,
  ExpectingMovePlayer2 = 2,
  ExpectingMovePlayer3 = 3,
  WinPlayer0 = 10,
  WinPlayer1 = 11,
  WinPlayer2 = 12,
  WinPlayer3 = 13,
  Unknown = 255,
};

struct CarromGameStatusExtensions {
  static CarromGameStatus GetWinByPlayerId(int32_t index) {
    return index >= 0 && index <= 3 ? static_cast<CarromGameStatus>(index + 10) : CarromGameStatus::Unknown;
  }
  static bool IsGameOver(CarromGameStatus status) {
    const auto v = static_cast<uint8_t>(status);
    return v >= 10 && v <= 13;
  }
};

const char* StatusName(CarromGameStatus status);

enum class CarromFoulType : int32_t {
  None = 0,
  PocketedEnemy = 1,
  PocketedStriker = 2,
  DidntCoverQueen = 3,
  DidntPocketQueen = 4,
};

}  // namespace Vorl::Carrom
