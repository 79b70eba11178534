// SaveKeys.h -- where each saved field lives in the key-value store.
//
// The keys deliberately do not name what they hold. They are part of every save ever written:
// never rename one. Indexed keys are the prefix followed directly by the index in decimal.
#pragma once

namespace SaveKeys {

inline constexpr const char* kMarker = "isSaveFileXml_marshlights";

inline constexpr const char* kLevel = "datsadgj345vel";
inline constexpr const char* kGold = "dataghrou3op6dafodfnjmoney";
inline constexpr const char* kCatchTotal = "datasgd24t6ehpoint";
inline constexpr const char* kExp = "daq236t34ysdfhgexp";
inline constexpr const char* kPower = "datuahdkafjavalue";
inline constexpr const char* kEggCount = "datidklajeiorekj8dfcount";
inline constexpr const char* kTasksDone = "dadhe0nee4didjame";
inline constexpr const char* kBestGold = "data8dujehglpdjejd88score";

inline constexpr const char* kPropCountPrefix = "dag24ah453count_";
inline constexpr const char* kCatchCountPrefix = "dadoxmhdsae832oount_";
inline constexpr const char* kMapStatePrefix = "dahlweklfjkdattate_";
inline constexpr const char* kWeaponOwnedPrefix = "daeiarjoowedhakfstate_";

inline constexpr const char* kAchievementSwitch24 = "ag3fhhahh452tgsds";
inline constexpr const char* kAchievementSwitch18 = "dadheiche4didjame";
inline constexpr const char* kFirstPlay = "dadidhdjahedtech";
inline constexpr const char* kAchievedPrefix = "dafh34yrgtjhment_";

// Indexed keys are built into buffers of this size.
inline constexpr int kKeyBufferSize = 64;

} // namespace SaveKeys
