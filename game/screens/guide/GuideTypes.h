#pragma once
// The tutorial's small vocabularies: how the hole reaches a new target, which hole the mask
// cuts, and the prop steps whose targets the game board hands in.

namespace ui {

enum class TranslateType { Direct = 0, Slow = 1 };
enum class GuideType { Rect = 0, Circle = 1 };
enum class GuideStepType { Revert = 0, Tips = 1, Refresh = 2 };

}  // namespace ui
