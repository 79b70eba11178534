// TextLanguages.h -- the languages the game ships a text table for, and the code that names each
// table ("ktgameinfo_<code>.plist"). A device in any other language reads the English table.
//
// Codes are the language's own two letters, without a region: Portuguese is written for Brazil and
// serves every Portuguese device, as the Spanish table serves Spain and Latin America alike.
#pragma once

#include "engine/core/app/Application.h"

#include <array>

struct TextLanguage {
    plume::LanguageType language;
    const char* code;
};

inline constexpr std::array<TextLanguage, 11> kTextLanguages = {{
    {plume::LanguageType::ENGLISH, "en"},
    {plume::LanguageType::CHINESE, "zh"},
    {plume::LanguageType::FRENCH, "fr"},
    {plume::LanguageType::RUSSIAN, "ru"},
    {plume::LanguageType::JAPANESE, "ja"},
    {plume::LanguageType::KOREAN, "ko"},
    {plume::LanguageType::SPANISH, "es"},
    {plume::LanguageType::PORTUGUESE, "pt"},
    {plume::LanguageType::GERMAN, "de"},
    {plume::LanguageType::ITALIAN, "it"},
    {plume::LanguageType::INDONESIAN, "id"},
}};
