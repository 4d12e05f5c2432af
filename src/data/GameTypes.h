// The element, currency and league enumerations that tables, player state and screens share.
#pragma once

enum class ElementalType { None, Wind, Water, Land, Fire, Nature };

// The currency of a shop price or grant.
enum class GoodsType {
  None = 0,
  Gold = 1,
  Medal = 2,
  Dia = 3,
  Land = 4,
  Water = 5,
  Fire = 6,
  Wind = 7,
  Nature = 8,
  Courage = 9,
  ADV = 11,
  Mileage = 12,
};

enum class PvpLeagueType { Unranked, Bronze, Silver, Gold, Platinum, Dia, Champion };
