#pragma once
// What the two board layers hold.
//
// The answer layer holds the truth of a cell: 0 to 8 bombs around it, or a
// bomb. The tile layer holds what the player sees; an uncovered cell shows
// its answer + 1, and the tile code is also the number of its picture.

namespace game {

inline constexpr int AnswerBomb = 9;

inline constexpr int TileCovered = 0;
inline constexpr int TileOpen = 1;
inline constexpr int TileDigit1 = 2;
inline constexpr int TileDigit2 = 3;
inline constexpr int TileDigit3 = 4;
inline constexpr int TileDigit4 = 5;
inline constexpr int TileDigit5 = 6;
inline constexpr int TileDigit6 = 7;
inline constexpr int TileDigit7 = 8;
inline constexpr int TileDigit8 = 9;
inline constexpr int TileBombFlagged = 10;
inline constexpr int TileFlag = 11;
inline constexpr int TileQuestion = 12;
inline constexpr int TileBomb = 13;

inline constexpr int TileCodeCount = 14;

// The tile of an uncovered cell whose answer is 0 to 8.
constexpr int TileForAnswer(int answer) { return answer + 1; }

}  // namespace game
