#pragma once
// The tutorial's component types, for its template "UI/GuideBoard".

namespace ui {

void RegisterGuideComponents();

}  // namespace ui
