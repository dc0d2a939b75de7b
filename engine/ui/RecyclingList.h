#pragma once
// RecyclingList: a long list or grid inside a ScrollRect that instances only the items in view.
// It sits on the ScrollRect's node, sizes the content for `count` items laid out in lines of
// `columns` (top to bottom for a vertical list, left to right for a horizontal one), and keeps
// one instance of the item template per visible item: an item scrolled out of view is
// deactivated and reused for the next one scrolled in, and the bind callback (index, node)
// fills it. Items are placed with their centres on the grid (anchor at the content's top-left,
// pivot centred, size itemSize).
// Paged mode snaps to whole lines after a drag (a flick moves one line on), for pages of
// skins or themes; onPageChanged(line) reports the line under the middle of the view whenever
// it changes (and once after the first layout).

#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Node;
class ScrollRect;
class Template;

class RecyclingList : public Behaviour, public IBeginDragHandler, public IEndDragHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<RecyclingList>& f);
    using Binder = std::function<void(int index, Node* item)>;

    // --- Authoring fields ---
    std::shared_ptr<const Template> itemTemplate;
    Vec2 itemSize{100.0f, 100.0f};
    Vec2 spacing{0.0f, 0.0f};
    int columns = 1;       // items per line, across the scroll direction
    bool vertical = true;  // false: a horizontal strip
    bool paged = false;    // snap to lines after a drag
    int keptLines = 0;     // lines kept bound beyond each side of the view (focus moves onto them)
    float snapDuration = 0.25f;  // unscaled seconds
    float flickSpeed = 400.0f;   // canvas units per second that move on one line
    UIEvent<int> onPageChanged;

    void SetBinder(Binder binder);  // later binds use it; Refresh rebinds what is visible
    void SetItemTemplate(std::shared_ptr<const Template> itemTemplate);  // drops old instances
    void SetCount(int count);  // re-lays the content, keeps the position in range, rebinds all
    int Count() const { return count_; }
    void Refresh();               // rebinds every visible item
    void RefreshItem(int index);  // rebinds one, if visible

    // Puts the item's line so that the point itemPivot (0 start edge .. 1 end edge) of it sits
    // at normalizedOffset (0 start .. 1 end) of the view, within the scroll range.
    void ScrollTo(int index, float normalizedOffset = 0.0f, float itemPivot = 0.0f);
    // The same as a glide, reporting onProgress(0..1) as it goes (1 last); false (and nothing)
    // when a glide runs and overrideRunning is false.
    bool SmoothScrollTo(int index, float duration, float normalizedOffset = 0.0f,
                        float itemPivot = 0.0f, std::function<void(float)> onProgress = {},
                        bool overrideRunning = true);
    void ScrollToPage(int line, bool animated);

    int LineCount() const;
    int CurrentPage() const;        // the line under the middle of the view; -1 when empty
    int MiddleIndex() const;        // the first item of that line; -1 when empty
    float ScrollPosition() const;   // how far the content moved along the scroll axis
    Node* ItemAt(int index) const;  // the visible item's node, or null
    int VisibleCount() const;
    int InstanceCount() const { return instances_; }  // instances made so far

    // Brings the instances in line with the position (LateUpdate and scrolling call it).
    void UpdateVisible();

    void OnBeginDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    struct Item {
        int index = 0;
        Ref<Node> node;
    };

    ScrollRect* Scroll() const;
    Node* Content() const;
    int Axis() const { return vertical ? 1 : 0; }
    float Stride() const;
    float ItemLength() const;
    float ContentLength() const;
    float ViewLength() const;
    float MaxScroll() const;
    float LineStart(int index, float normalizedOffset, float itemPivot) const;
    Vec2 AnchoredFor(float scrollPosition) const;
    void ConfigureContent();
    void Place(Node* item, int index) const;
    void Bind(int index, Node* item);
    Node* Obtain();
    void UpdateVisibleItems(bool rebindAll);
    void ReportPage();

    Ref<ScrollRect> scroll_;
    Binder binder_;
    std::vector<Item> visible_;
    std::vector<Ref<Node>> spare_;
    int count_ = 0;
    int instances_ = 0;
    int lastPage_ = -2;  // nothing reported yet
    int dragStartPage_ = 0;
    int scrollListener_ = 0;
    bool templateBroken_ = false;  // its last instance failed: no retry every frame
};

}  // namespace engine
