#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/windows/PopUpsController.hpp"

namespace palq::slot {

class LineBehavior;
class SlotController;
class SlotGroupBehavior;
struct PayLine;
struct SlotIcon;

/// The pay-table window: pages that next and previous turn round, one of which draws every pay line as a grid of
/// cells. A scene gives it the pages, the grid's parent and the template of one line's grid.
class PayTableController : public toolkit::PopUpsController {
public:
    std::vector<Ref<SceneObject>> tabs;
    /// Its root holds a PayLineHelper.
    Template payLineHelperTemplate;
    Ref<SceneObject> payLinesGridParent;
    bool createPayLinesAuto = true;

    int CurrentTab() const { return currTabIndex; }
    void RefreshWindow() override;
    void CreatePayLinesInfo();
    void SetActiveTab(int index) const;
    void NextTab_Click();
    void PrevTab_Click();
    static void GetChilds(const SceneObject& object, std::vector<Ref<SceneObject>>& list);

private:
    void TurnTab(int step);

    int currTabIndex = 0;
    Ref<SlotController> slot;
};

/// Draws one pay line as rows of cells, one cell for each reel, lit where the line passes.
class PayLineHelper : public Component {
public:
    /// Its root holds a ui::Image: one cell.
    Template imagePanel;
    /// One row of cells.
    Template Line;

    void Create(const Ref<LineBehavior>& lb, const std::vector<Ref<SlotGroupBehavior>>& reels);
    void CreateRow(const std::vector<Color>& colors);
};

/// A row of the pay table's symbol page.
class PayTableIcon : public Component {
public:
    Ref<ui::Image> iconImage;
    Ref<ui::Label> iconText_3;
    Ref<ui::Label> iconText_4;
    Ref<ui::Label> iconText_5;
    int iconId = 0;

    /// Shows the symbol; the pays are for the scene to write.
    void Init(Sprite iconSprite, int id, int iconCost_3, int iconCost_4, int iconCost_5);
};

/// A row of the symbol page that shows what three, four and five of a symbol pay.
class PaytableSymb : public Component {
public:
    Ref<ui::Label> pay5x;
    Ref<ui::Label> pay4x;
    Ref<ui::Label> pay3x;
    Ref<ui::Image> image;

    void Create(const std::string& pay5xS, const std::string& pay4xS, const std::string& pay3xS,
                const std::string& prefix, Sprite symbSprite, bool setNativeSize);
};

/// Fills the symbol page with a row for each sprite, from the machine's pay table.
class CreatePaytableSymbs : public Component {
public:
    /// Its root holds a PaytableSymb.
    Template rowTemplate;
    std::vector<Sprite> sprites;
    Ref<SlotController> slotController;
    Ref<SceneObject> parent;
    bool setNativeSize = false;

    void Create();
    /// The machine's icon that shows the sprite, or none.
    static const SlotIcon* GetIconBySprite(const SlotController& slot, Sprite sprite);
    static int GetIndexBySprite(const SlotController& slot, Sprite sprite);
    /// The first line of length 5 whose first `count` entries are `index` and whose others are not.
    static const PayLine* GetPayLineForIndex(const std::vector<PayLine>& payTable, int index, int count, int length);
    static bool IsArrayWithIndexes(const std::vector<int>& line, int index, int count);
};

} // namespace palq::slot
