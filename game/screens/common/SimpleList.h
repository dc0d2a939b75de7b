#pragma once
// SimpleList<T>: one item per element, made from an item template under the list's node, each
// fed its element; the in-scene sample item (if any) is hidden.

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace ui {

template <class T>
class ListItem : public engine::Behaviour {
  public:
    virtual void SetData(const T& data) = 0;
    virtual void RefreshData() {}
};

template <class T>
class SimpleList : public engine::Behaviour {
  public:
    std::shared_ptr<const engine::Template> itemTemplate;  // root carries a ListItem<T>
    engine::Ref<engine::Node> sample;                      // an authored item, hidden at use

    // Makes the items, once; later calls are ignored (use ResetItem).
    void SetData(const std::vector<T>& list) {
        if (made_) return;
        made_ = true;
        if (sample) sample->SetActive(false);
        if (!itemTemplate) {
            engine::Log::Error("[SimpleList] no item template");
            return;
        }
        for (const T& element : list) {
            engine::Node* n = itemTemplate->Instantiate(node());
            auto* item = n->GetComponent<ListItem<T>>();
            if (!item) {
                engine::Log::Error("[SimpleList] the item template has no list item");
                engine::Destroy(n);
                continue;
            }
            _listItems.push_back(engine::Ref<ListItem<T>>(item));
            item->SetData(element);
        }
    }
    // Feeds the existing items again, element by element (extra elements are ignored).
    void ResetItem(const std::vector<T>& list) {
        for (size_t i = 0; i < list.size() && i < _listItems.size(); ++i)
            if (_listItems[i]) _listItems[i]->SetData(list[i]);
    }
    void RefreshData() {
        for (auto& item : _listItems)
            if (item) item->RefreshData();
    }
    const std::vector<engine::Ref<ListItem<T>>>& Items() const { return _listItems; }

  private:
    std::vector<engine::Ref<ListItem<T>>> _listItems;
    bool made_ = false;
};

}  // namespace ui
