#pragma once

#include "engine/core/Enum.hpp"

namespace palq {

/// The game's languages, in the order of the text table's columns.
PALQ_ENUM(Language, Ko, En, Ja, ZhHant, ZhHans, De, Fr, Id, Pt, Ru, Hi, Pl, Ar, Th, Es);

/// The language that the device is set to.
PALQ_ENUM(SystemLanguage, Unknown, Korean, English, Japanese, ChineseTraditional, ChineseSimplified, Chinese, German,
          French, Indonesian, Portuguese, Russian, Hindi, Polish, Arabic, Thai, Spanish);

} // namespace palq
