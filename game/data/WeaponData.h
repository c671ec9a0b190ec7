#pragma once

// An owned sword in the save; field order is the order of keys in the file.
class WeaponData {
 public:
  int ID = 0;
  int Lv = 0;      // 1 when unlocked, no upper bound
  int UnLock = 0;  // 1 when unlocked; nothing reads it

  bool operator==(const WeaponData&) const = default;
};
