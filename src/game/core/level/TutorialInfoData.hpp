#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.hpp"
#include "engine/core/Ref.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/core/tables/Language.hpp"

namespace palq {

class SceneObject;
class StringsVariable;

PALQ_ENUM(VisibleDirection, Left, Right);
PALQ_ENUM(ArrowPosition, TopOfMaskTarget, BottomOfMaskTarget);
PALQ_ENUM(CharacterPosition, None, Left, Center, Right);
PALQ_ENUM(UIType, WorldMap, CarPort, ThreeMatch, Popup);

/// One name picked from a list of them.
struct StringsVariableSelectProperty {
    std::string Value;
    int Index = 0;
    Ref<StringsVariable> Strings;

    bool operator==(const StringsVariableSelectProperty& other) const { return Value == other.Value; }

    PALQ_JSON_FIELDS(Value, Index)
};

/// The offset and scale of a hole in the tutorial's mask.
struct AdjustMask {
    Vec2 Position{0, 0};
    Vec2 Size{1, 1};

    PALQ_JSON_FIELDS(Position, Size)
};

/// A cell that a tutorial page uncovers.
struct BoardInfo {
    bool touch = false;
    bool arrow = false;
    Vec2 coordinate{};
    palq::AdjustMask AdjustMask;

    PALQ_JSON_FIELDS(touch, arrow, coordinate, AdjustMask)
};

/// A pin of the scene that a tutorial page uncovers.
struct NewTargetInfo {
    bool touch = false;
    bool arrow = false;
    StringsVariableSelectProperty PinName;
    /// The size of the hole around the pin.
    Vec2 bound{90, 90};

    PALQ_JSON_FIELDS(touch, arrow, PinName, bound)
};

struct TutorialTextData {
    palq::Language Language = palq::Language::Ko;
    std::string Text;

    PALQ_JSON_FIELDS(Language, Text)
};

/// One page of a level's tutorial.
struct TutorialInfoData {
    std::string DataSetName = "B";
    int m_Level = 0;
    int m_Page = 0;
    VisibleDirection StepVisibleDirection = VisibleDirection::Left;
    std::vector<BoardInfo> List_MaskBoard;
    std::vector<NewTargetInfo> List_NewMaskTarget;
    float TalkBoxRelativeYPercentage = -32;
    ArrowPosition TargetArrowPosition = ArrowPosition::TopOfMaskTarget;
    bool m_BtnBottom = false;
    CharacterPosition StepCharacterPosition = CharacterPosition::None;
    /// The colours that the next pieces to spawn take, in order, once the page opens.
    std::vector<ColorType> List_Seed;
    bool PublishData = false;
    std::vector<TutorialTextData> localizeTextDatas;

    /// Empty when the page has no text in that language.
    std::string GetLocalizedText(Language language) const;
    void SetTutorialTextData(std::vector<TutorialTextData> texts) { localizeTextDatas = std::move(texts); }

    PALQ_JSON_FIELDS(DataSetName, m_Level, m_Page, StepVisibleDirection, List_MaskBoard, List_NewMaskTarget,
                     TalkBoxRelativeYPercentage, TargetArrowPosition, m_BtnBottom, StepCharacterPosition, List_Seed,
                     PublishData, localizeTextDatas)
};

// An older way of naming a page's target, which no page uses.

struct TargetInfo {
    bool touch = false;
    bool arrow = false;
    UIType type = UIType::WorldMap;
    int index = 0;
    Vec2 bound{};
};

struct TutorialTarget {
    int Stage = 0;
    int Page = 0;
    int Index = 0;
    Ref<SceneObject> Obj;
};

} // namespace palq
