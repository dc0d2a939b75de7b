#pragma once
// Focus in scrolling lists. A FocusScrollViewButton on a control inside a cell
// (FocusScrollViewItem) scrolls the list so the cell is in view when it gains focus, and its
// search prefers buttons of cells in the same row; FocusScrollViewFix marks a container between
// the content and its cells whose offset counts. FocusOSAItem does the same for a cell of a
// RecyclingList grid by its index.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "framework/focus/FocusItem.h"

namespace kitbase::focus {

class FocusScrollViewFix : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> mRect;

    static void DescribeFields(engine::FieldTable<FocusScrollViewFix>& f);

  protected:
    void Awake() override;
};

// A cell's edges in content coordinates.
struct CellEdges {
    float left = 0, right = 0, top = 0, bottom = 0;
};
// The edges of a rect from its local position, size and pivot, moved by a fix container's left
// and top edges when there is one.
CellEdges EdgesOf(const engine::Node& cell, const engine::Node* fix);
// How far the content must move so the cell is inside the viewport (0 when it is): a cell
// wider than the view is aligned by its left edge, taller by its top.
engine::Vec2 ScrollIntoViewOffset(const CellEdges& cell, engine::Vec2 contentPos,
                                  engine::Vec2 viewSize, engine::Vec2 contentPivot, bool horizontal,
                                  bool vertical);

class FocusScrollViewItem : public engine::Behaviour {
  public:
    engine::Ref<engine::Node> mRect;
    engine::Ref<engine::Node> mViewRect;
    engine::Ref<engine::ScrollRect> mView;
    engine::Ref<FocusScrollViewFix> mViewFix;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    engine::Vec2 targetPos;
    bool IsCanMove = false;

    static void DescribeFields(engine::FieldTable<FocusScrollViewItem>& f);

    void UpdatePos();

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

class FocusScrollViewButton : public FocusItem {
  public:
    engine::Ref<FocusScrollViewItem> mItem;

    static void DescribeFields(engine::FieldTable<FocusScrollViewButton>& f);

    FocusItem* Search(engine::Vec2 dir, const std::vector<FocusItem*>& list) override;
    void OnFocused() override;
    void OnLostFocuse() override;

  protected:
    void Start() override;
};

class FocusOSAItem : public FocusItem {
  public:
    int index = 0;
    engine::Ref<engine::RecyclingList> scroller;

    static void DescribeFields(engine::FieldTable<FocusOSAItem>& f);

    // The grid's owner calls it when the cell is bound to the item at `itemIndex`.
    virtual void UpdateCell(int itemIndex) { index = itemIndex; }
    void OnFocused() override;

  protected:
    void Start() override;

  private:
    engine::Routine ScrollAgainNextFrame();
};

}  // namespace kitbase::focus
