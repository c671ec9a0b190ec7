#pragma once

// An owned map in the save; field order is the order of keys in the file.
class MapData {
 public:
  int ID = 0;
  // The map's level in game modes 1, 2 and 3; 0 when unlocked.
  int CurModeLv_1 = 0;
  int CurModeLv_2 = 0;
  int CurModeLv_3 = 0;
  int UnLock = 0;  // 1 when unlocked; nothing reads it

  bool operator==(const MapData&) const = default;
};
