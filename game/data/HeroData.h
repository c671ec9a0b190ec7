#pragma once

// An owned hero in the save; field order is the order of keys in the file.
class HeroData {
 public:
  int ID = 0;
  int Lv = 0;      // strengthening level, 1 when unlocked
  int UnLock = 0;  // stored as written, never set for heroes
  // Bonus points of the stats 101 to 104, in that order.
  int Property_1 = 0;
  int Property_2 = 0;
  int Property_3 = 0;
  int Property_4 = 0;

  bool operator==(const HeroData&) const = default;
};
