/*
 * Puts a PairBoard model on the screen and gives it its timing. Init checks the scene's layers and
 * the level's data, builds the model, makes the cell nodes and registers the board as the model's
 * view; ShowLayers then slides the layers in and starts Clock. A tap goes through OnCellTap to the
 * model's Pick, whose answer starts Clear or a delayed put-down, while the model's changes come
 * back through the INumberView calls. model_ is null when no level could be built, so taps, props
 * and invoked callbacks test it first, and the routines rely on Init stopping them before it drops
 * the model.
 */
#include "game/screens/numbers/Board.h"

#include <algorithm>
#include <exception>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/screens/board/GameController.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/common/MissingScreens.h"
#include "game/screens/numbers/AudioPath.h"
#include "game/screens/numbers/Floor.h"
#include "game/screens/numbers/NCell.h"
#include "game/screens/numbers/NCellLine.h"
#include "game/services/Services.h"

namespace game::numbers {

namespace {

void LogError(int level, const std::string& what) {
    engine::Log::Error("[NumberBoard] level " + std::to_string(level) + ": " + what);
}

}  // namespace

// Ids start at 1 and only grow, so the 0 that Board keeps in clockListener_ never names a
// subscription.
int TimeChangedEvent::Subscribe(std::function<void(float)> listener) {
    const int id = next_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void TimeChangedEvent::Unsubscribe(int id) {
    listeners_.erase(id);
}

void TimeChangedEvent::Raise(float share) {
    // A listener may unsubscribe itself or another while it runs.
    const auto copy = listeners_;
    // The lookup in the live map skips a listener removed earlier in this same pass: if the first
    // of two removes the second, the second is not called. One added during the pass is first
    // called at the next Raise.
    for (const auto& [id, fn] : copy) {
        if (listeners_.count(id) && fn) fn(share);
    }
}

bool Board::Show(int level) {
    MenuStack* menu = MenuStack::Ins();
    if (!menu) {
        engine::Log::Error("[NumberBoard] no menu stack");
        return false;
    }
    try {
        menu->Cover(std::vector<std::string>{kPath}, false, kitbase::ui::UIArgs(level));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[NumberBoard] ") + e.what());
        return false;
    }
    // Success is read from the board itself. Init sets level_ early but model_ only once the rules
    // have accepted the level, so a null model_ means a refused start. A level lost while dealing
    // still counts as shown, because its model stays.
    Board* board = Ins();
    return board && board->level_ == level && board->model_ != nullptr;
}

// Records where the scene put the layers before any slide moves them. A missing layer gets a zero
// entry so that homes_ keeps the same indexes as Floors.
void Board::Awake() {
    homes_.clear();
    for (const auto& ref : Floors) {
        const Floor* f = ref.Get();
        homes_.push_back(f ? f->node()->anchoredPosition : engine::Vec2{});
    }
    if (NCellLine* line = nCellLine.Get()) line->Hide();
    HideLayers();
}

void Board::OnEnable() {
    // The listener is this board's while it is enabled (removed in OnDisable).
    clockListener_ = OnGameTimeChanged.Subscribe([this](float share) {
        if (engine::Image* fill = clockFill.Get()) fill->SetFillAmount(share);
    });
}

void Board::OnDisable() {
    OnGameTimeChanged.Unsubscribe(clockListener_);
    clockListener_ = 0;
}

// Covers a board destroyed without being closed: the mode registered in OnUIShowArgs holds a
// pointer to this board.
void Board::OnDestroy() {
    LevelDialog::ClearOtherMode(this);
}

void Board::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    auto [level] = args.As<int>();
    // The result dialogs end this level and start the mode's again and next.
    LevelDialog::SetOtherMode({this, level, [](int next) { Show(next); }});
    if (engine::Text* label = levelLabel.Get())
        label->SetText(kitbase::localization::LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", level));
    // Comes after SetOtherMode because Init can lose the level at once and open the lose dialog,
    // which needs the mode to be registered.
    Init(level);
}

void Board::OnUIClose() {
    LevelDialog::ClearOtherMode(this);
    SingleUiBehaviour<Board>::OnUIClose();
}

// Turns the scene's references between layers into indexes into Floors, with -1 for a link that is
// not set. On a problem it fills why and returns an empty list, so the caller tests why and not
// the list.
std::vector<LayerLinks> Board::Links(std::string& why) const {
    const auto indexOf = [this](const Floor* f) {
        for (size_t i = 0; i < Floors.size(); ++i)
            if (f && Floors[i].Get() == f) return static_cast<int>(i);
        return f ? -2 : -1;  // -2: a layer outside the board, which the check refuses
    };
    std::vector<LayerLinks> links;
    for (size_t i = 0; i < Floors.size(); ++i) {
        const Floor* f = Floors[i].Get();
        if (!f) {
            why = "layer " + std::to_string(i) + " is missing from the scene";
            return {};
        }
        // LayerLinks carries one size per layer. BuildCells divides a place by that size while
        // OnCellTap multiplies by Column, and the two agree only on a square grid.
        if (f->Row != f->Column) {
            why = "layer " + std::to_string(i) + " is not square";
            return {};
        }
        LayerLinks l;
        l.size = f->Row;
        l.above = indexOf(f->topFloor.Get());
        l.below = indexOf(f->bottomFloor.Get());
        for (const auto& u : f->canDropToThisFloors) l.evenAbove.push_back(indexOf(u.Get()));
        for (const auto& d : f->thisCanDropFloor) l.evenBelow.push_back(indexOf(d.Get()));
        links.push_back(std::move(l));
    }
    return links;
}

bool Board::Init(int level) {
    // Goes first, so that no slide, clock or clearing routine of the previous level wakes up on
    // the new model or on none.
    StopAllRoutines();
    clock_ = {};
    shown_ = false;
    level_ = level;
    if (NCellLine* line = nCellLine.Get()) line->Hide();
    for (const auto& ref : Floors)
        if (Floor* f = ref.Get()) f->ClearCells();
    HideLayers();
    model_.reset();

    const LevelsService* levels = Services::Levels.get();
    const LevelData* data = levels ? levels->GetLevelData(level) : nullptr;
    if (!data) {
        LogError(level, "no such level");
        return false;
    }
    std::vector<const FloorData*> layouts;
    for (int key : data->LevelFloors) {
        const FloorData* layout = levels->GetFloorBlocks(key);
        if (!layout || layout->Blocks.empty()) {
            LogError(level, "layout " + std::to_string(key) + " has no blocks; not started");
            return false;
        }
        layouts.push_back(layout);
    }
    std::string why;
    std::vector<LayerLinks> links = Links(why);
    if (!why.empty()) {
        LogError(level, "the board's scene: " + why);
        return false;
    }
    // The model is kept in a local until Build accepts the level. Every refusal above the move
    // into model_ therefore leaves model_ null, the layers hidden and taps ignored.
    auto model = std::make_unique<PairBoard>(std::move(links),
                                             PairBoard::DrawFrom(engine::Random::Generator()));
    why = model->Build(level, *data, layouts);
    if (!why.empty()) {
        LogError(level, "refuses to start: " + why);
        return false;
    }
    model_ = std::move(model);
    // The order matters: BuildCells reads model_, and the view is attached only once the cells
    // exist, so that the numbers and lights sent while dealing find their NCell.
    BuildCells();
    if (engine::Node* root = boardRoot.Get())
        root->localScale = engine::Vec3{1.0f, 1.0f, 1.0f} * model_->BoardScale();
    model_->SetView(this);
    if (!model_->DealUntilPair(why)) {
        LogError(level, why + "; the level is lost");
        // The level did start and ended straight away, hence true. ShowLayers never runs here, so
        // shown_ stays false and Playing() with it.
        EndLevel(Outcome::Lost);
        return true;
    }
    StartRoutine(ShowLayers());
    return true;
}

void Board::BuildCells() {
    std::shared_ptr<const engine::Template> cell;
    try {
        cell = engine::Template::Load(NCell::kTemplate);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[NumberBoard] ") + e.what());
        return;
    }
    // Links has already refused a board with a missing layer, so the floor is used without a null
    // test.
    for (int layer = model_->LayerCount() - 1; layer >= 0; --layer) {
        Floor* floor = Floors[static_cast<size_t>(layer)].Get();
        const int size = model_->Layer(layer).size;
        for (const auto& [place, rules] : model_->Cells(layer)) {
            engine::Node* n = cell->Instantiate(floor->node());
            n->SetName(std::to_string(place));
            n->localScale = {1.0f, 1.0f, 1.0f};
            NCell* c = n->GetComponent<NCell>();
            if (!c) {
                engine::Log::Error("[NumberBoard] the template has no NCell");
                engine::Destroy(n);
                continue;
            }
            // A place counts along the rows: with size 8, place 19 is row 2, column 3. OnCellTap
            // reverses this as 2 * 8 + 3.
            c->Row = place / size;
            c->Column = place % size;
            c->floor = engine::Ref<Floor>(floor);
            c->SetNumber(rules.number, false);
            c->SetLit(false);
            floor->NCellDics[place] = engine::Ref<NCell>(c);
            floor->NCellMaxRow = std::max(floor->NCellMaxRow, c->Row);
            floor->NCellMaxColumn = std::max(floor->NCellMaxColumn, c->Column);
        }
    }
}

void Board::HideLayers() {
    for (const auto& ref : Floors)
        if (Floor* f = ref.Get()) f->node()->SetActive(false);
}

engine::Routine Board::ShowLayers() {
    int shown = 0, sideways = 0, upDown = 0;
    for (size_t i = 0; i < Floors.size(); ++i) {
        Floor* f = Floors[i].Get();
        if (!f || f->NCellDics.empty()) continue;
        engine::Node* n = f->node();
        const engine::Vec2 home = i < homes_.size() ? homes_[i] : n->anchoredPosition;
        engine::Vec2 from = home;
        // Layers with cells come in by turns from x - 1000, y + 1000, x + 1000 and y - 1000, and
        // the fifth starts again at x - 1000. An empty layer is skipped before the count and takes
        // no turn.
        if (++shown % 2 == 1) {
            from.x += (sideways++ % 2 == 0 ? -1.0f : 1.0f) * kSlideDistance;
        } else {
            from.y += (upDown++ % 2 == 0 ? 1.0f : -1.0f) * kSlideDistance;
        }
        n->anchoredPosition = from;
        n->SetActive(true);
        engine::Tween::MoveAnchored(n, home, kSlideTime).Link(n);
        co_await engine::WaitSeconds(kSlideGap);
    }
    // A slide lasts 0.3 s but the next layer starts after 0.2 s, so slides overlap. This extra gap
    // gives the last layer 0.4 s, enough to be in place before play starts.
    co_await engine::WaitSeconds(kSlideGap);
    model_->StartPlay();
    shown_ = true;
    if (Services::Common && !Services::Common->GuideDone) MissingScreens::ShowHelp();
    clock_ = StartRoutine(Clock());
}

// Sends the starting share at once, then ticks the model every kClockStep. It ends when the time
// is lost or when the model reports that its clock no longer runs.
engine::Routine Board::Clock() {
    RaiseTime();
    while (model_) {
        co_await engine::WaitSeconds(PairBoard::kClockStep);
        if (model_->ClockTick() == Outcome::Lost) {
            clock_ = {};  // this routine ends here; EndLevel stops nothing of it
            EndLevel(Outcome::Lost);
            co_return;
        }
        if (!model_->ClockRunning()) co_return;
        RaiseTime();
    }
}

void Board::RaiseTime() {
    if (model_) OnGameTimeChanged.Raise(model_->TimeShare());
}

bool Board::Playing() const {
    return model_ && shown_ && !model_->Ended();
}

void Board::OnCellTap(NCell* cell) {
    if (!model_ || !cell) return;
    const Floor* floor = cell->floor.Get();
    int layer = -1;
    for (size_t i = 0; i < Floors.size(); ++i)
        if (floor && Floors[i].Get() == floor) layer = static_cast<int>(i);
    if (layer < 0) return;
    // The model knows cells by layer and place only, so the view's row and column are folded back
    // into the place index that BuildCells split.
    const CellId id{layer, cell->Row * floor->Column + cell->Column};
    switch (model_->Pick(id)) {
        case PickResult::Matched: {
            const auto& picked = model_->SelectedCells();
            // Clear takes both ids by value, so they stay valid across its waits whatever happens
            // to the model's selection.
            StartRoutine(Clear(picked[0], picked[1]));
            break;
        }
        case PickResult::Mismatched:
            // Both cells stay up for 0.2 s so that the player sees the mismatch; then the picks go
            // down and the hold is released. The level may have been replaced by a refused one
            // meanwhile, hence the test of model_.
            Invoke(
                [this] {
                    if (!model_) return;
                    model_->PutDownPicks();
                    model_->Release(PairHold::Mismatch);
                },
                kMismatchTime);
            break;
        default:
            break;
    }
}

// Plays a matched pair out: the line for 0.2 s, then the sound and the vanishing, and only then
// the change in the model. ClearPair comes last because the model may have the cells removed,
// which would cut their animation short. Cells are looked up again after a wait, so one that has
// gone is simply skipped.
engine::Routine Board::Clear(CellId a, CellId b) {
    NCellLine* line = nCellLine.Get();
    if (line) {
        NCell* ca = CellAt(a);
        NCell* cb = CellAt(b);
        if (ca && cb) line->Show(ca->node()->WorldPosition(), cb->node()->WorldPosition());
    }
    co_await engine::EndOfFrame();
    co_await engine::WaitSeconds(kLineTime);
    if (line) line->Hide();
    AudioManager::PlayEffect(AudioPath::NCellClear);
    for (CellId id : {a, b})
        if (NCell* c = CellAt(id)) c->Vanish();
    co_await engine::WaitSeconds(NCell::kVanishTime);
    const ClearResult result = model_->ClearPair();
    if (!result.cleared) co_return;
    RaiseTime();
    if (Services::Common) {
        Services::Common->SetMoney();
        engine::Log::Info("[NumberBoard] piggy bank " + std::to_string(Services::Common->Money));
    }
    if (result.outcome != Outcome::None) {
        EndLevel(result.outcome);
    } else if (!result.pairLeft) {
        engine::Log::Verbose("[NumberBoard] no pair can be picked: shuffle");
    }
}

void Board::EndLevel(Outcome outcome) {
    // The clock stops before a dialog opens, so the time cannot run out behind it. Clock empties
    // the handle before calling here, which keeps it from stopping itself midway.
    StopRoutine(clock_);
    clock_ = {};
    if (!model_) return;
    if (outcome == Outcome::Won) {
        WinDialog::Show(model_->Stars());
    } else if (outcome == Outcome::Lost) {
        LoseDialog::Show();
    }
}

bool Board::UsePropTips() {
    if (!model_ || !model_->CanUseProp()) return false;
    // A cell the player already holds would pair with the first tap below, so picks are put down
    // before the search.
    model_->PutDownPicks();
    const auto pair = model_->FindPair();
    if (!pair) return false;
    NCell* a = CellAt(pair->first);
    NCell* b = CellAt(pair->second);
    // Both cells are checked before either is tapped, so a failed hint leaves no single pick
    // behind. The taps take the player's own path and so clear the pair through Clear.
    if (!a || !b) return false;
    OnCellTap(a);
    OnCellTap(b);
    return true;
}

bool Board::UsePropRefresh() {
    // A refused shuffle returns false and schedules nothing. After an accepted one, ResetState
    // waits 0.8 s, and its false result means that no pair can be picked.
    if (!model_ || !model_->Shuffle()) return false;
    Invoke(
        [this] {
            if (model_ && !model_->ResetState())
                engine::Log::Verbose("[NumberBoard] no pair can be picked: shuffle");
        },
        kShuffleTime);
    return true;
}

bool Board::CheckCondition(const NCell& a, const NCell& b) {
    return PairBoard::CheckCondition(a.Number, b.Number);
}

void Board::OnHomeClick() {
    GameController::GoHome();
}

// Gives null for a layer out of range, a missing layer or a place without a cell; the view calls
// below rely on that to ignore such ids.
NCell* Board::CellAt(CellId id) const {
    if (id.layer < 0 || id.layer >= static_cast<int>(Floors.size())) return nullptr;
    const Floor* f = Floors[static_cast<size_t>(id.layer)].Get();
    if (!f) return nullptr;
    auto it = f->NCellDics.find(id.place);
    return it == f->NCellDics.end() ? nullptr : it->second.Get();
}

void Board::ShowNumber(CellId id, int number, bool flyIn) {
    if (NCell* c = CellAt(id)) c->SetNumber(number, flyIn);
}

void Board::ShowLit(CellId id, bool lit) {
    if (NCell* c = CellAt(id)) {
        // This only ever switches canClick on: a cell lit once and then unlit keeps it true while
        // SetLit still dims it.
        c->canClick = lit || c->canClick;
        c->SetLit(lit);
    }
}

void Board::ShowPicked(CellId id, bool up) {
    if (NCell* c = CellAt(id)) c->SetPicked(up);
}

void Board::RemoveCell(CellId id) {
    if (id.layer < 0 || id.layer >= static_cast<int>(Floors.size())) return;
    Floor* f = Floors[static_cast<size_t>(id.layer)].Get();
    if (!f) return;
    auto it = f->NCellDics.find(id.place);
    if (it == f->NCellDics.end()) return;
    if (NCell* c = it->second.Get()) engine::Destroy(c->node());
    // Erasing the entry makes CellAt return null from here on, whenever the engine frees the node
    // itself.
    f->NCellDics.erase(it);
}

// The strings are the names that templates bind to, so renaming a member must leave its string
// unchanged.
void Board::DescribeFields(engine::FieldTable<Board>& f) {
    f.List("Floors", &Board::Floors);
    f.Ref("nCellLine", &Board::nCellLine);
    f.Ref("boardRoot", &Board::boardRoot);
    f.Ref("levelLabel", &Board::levelLabel);
    f.Ref("clockFill", &Board::clockFill);
    f.Method("OnHomeClick", &Board::OnHomeClick);
}

}  // namespace game::numbers
