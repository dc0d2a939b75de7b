#pragma once
// The picker's pieces: SkinCell and ThemeCell show one entry (icon, name, unlock level, lock,
// the frame of the entry in use) and pick it on a click; SkinGrid and ThemeGrid show one page
// of up to nine entries, hiding the cells past the page's end; ScrollRectPoints lights the dot
// of the page in view and shows one dot per page.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/TableData.h"

namespace game {

class SkinCell : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    static void DescribeFields(engine::FieldTable<SkinCell>& f);
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> LevelText;
    SkinInfo _skinCellInfo;
    engine::Ref<engine::Node> lockObj;
    engine::Ref<engine::Node> frame;
    engine::Ref<engine::Node> obj;
    engine::Ref<engine::Node> mask_right;

    void UpdateCell(const SkinInfo& data);
    void UpdateBlockActive(bool isShowBlock);
    void OnPointerClick(engine::PointerEventData& data) override;
};

class ThemeCell : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    static void DescribeFields(engine::FieldTable<ThemeCell>& f);
    engine::Ref<engine::Image> Icon;
    ThemeInfo _themeCell;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<engine::Node> lockObj;
    engine::Ref<engine::Node> frame;
    engine::Ref<engine::Node> obj;
    engine::Ref<engine::Node> _CurtainEffect;  // the node of the in-use entry's curtain effect

    void UpdateCell(const ThemeInfo& data);
    void UpdateBlockActive(bool isShowBlock);
    void OnPointerClick(engine::PointerEventData& data) override;
};

class SkinGrid : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<SkinGrid>& f);
    std::vector<engine::Ref<SkinCell>> skinCellArr;
    std::vector<SkinInfo> _skinGridData;
    void UpdateCell(const std::vector<SkinInfo>& data);
    void SetGridList();
};

class ThemeGrid : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<ThemeGrid>& f);
    std::vector<engine::Ref<ThemeCell>> themeCellArr;
    std::vector<ThemeInfo> _ThemeGridData;
    void UpdateCell(const std::vector<ThemeInfo>& data);
    void SetGridList();
};

class ScrollRectPoints : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<ScrollRectPoints>& f);
    float spacing = 50.0f;  // between two dots
    void SetPageIndex(int index);
    void SetPageCount(int count);  // the first count dots show
    int PageIndex() const { return index_; }

  private:
    int index_ = 0;
};

// What a click on an entry does: a locked one offers its unlock, an open one is put in use at
// once (also on a running board) and the picker redraws.
class SkinPick {
  public:
    static void Skin(const SkinInfo& info);
    static void Theme(const ThemeInfo& info);
};

}  // namespace game
