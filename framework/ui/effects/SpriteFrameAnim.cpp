/*
 * Steps an image through a list of sprites by elapsed time. Start and Play only reset played_ and
 * set playing_; Update hands each frame's delta to Step, which turns the played time into an index
 * and passes it to Show. The state between frames is played_, pause_ and playing_, while
 * _lastIndex keeps an unchanged sprite from being set again.
 */
#include "framework/ui/effects/SpriteFrameAnim.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace kitbase::ui {
namespace {

// One bad entry throws, so no partial list is returned. An empty array gives an empty list, which
// Start, Play and Step treat as nothing to play.
std::vector<std::shared_ptr<engine::Sprite>> ParseSprites(const kitbase::json::JToken& v) {
    if (!v.IsArray()) throw std::runtime_error("expected a list of sprite paths");
    std::vector<std::shared_ptr<engine::Sprite>> out;
    const kitbase::json::JArray items = v.AsArray();
    for (int i = 0; i < items.Count(); ++i) {
        if (!items[i].IsString()) throw std::runtime_error("expected a sprite path");
        const std::string path = items[i].AsString();
        auto sprite = engine::Resources::Load<engine::Sprite>(path, engine::AssetType::Sprite);
        if (!sprite) throw std::runtime_error("no sprite at \"" + path + "\"");
        out.push_back(std::move(sprite));
    }
    return out;
}

}  // namespace

void SpriteFrameAnim::DescribeFields(engine::FieldTable<SpriteFrameAnim>& f) {
    f.Custom("sprites", &SpriteFrameAnim::sprites, ParseSprites);
    f.Float("duration", &SpriteFrameAnim::duration);
    f.Float("coldTime", &SpriteFrameAnim::coldTime);
    f.Bool("isLoop", &SpriteFrameAnim::isLoop);
    f.Bool("playOnLoad", &SpriteFrameAnim::playOnLoad);
    f.Bool("setNativeSize", &SpriteFrameAnim::setNativeSize);
    f.Bool("playOnEnable", &SpriteFrameAnim::playOnEnable);
    f.Method("PlayLoop", &SpriteFrameAnim::PlayLoop);
    f.Method("PlayOnce", &SpriteFrameAnim::PlayOnce);
}

void SpriteFrameAnim::Awake() {
    image_ = engine::Ref<engine::Image>(node()->GetComponent<engine::Image>());
}

void SpriteFrameAnim::Start() {
    if (playOnLoad && !sprites.empty()) {
        played_ = 0.0f;
        playing_ = true;
    }
}

void SpriteFrameAnim::OnEnable() {
    if (playOnEnable && !playOnLoad) Play(isLoop);
}

void SpriteFrameAnim::PlayLoop() {
    Play(true);
}

void SpriteFrameAnim::PlayOnce() {
    Play(false);
}

void SpriteFrameAnim::Play(bool loop) {
    if (playOnLoad || sprites.empty()) return;
    // The mode is stored in isLoop itself, so a later enable with playOnEnable repeats the mode
    // played last.
    isLoop = loop;
    played_ = 0.0f;
    playing_ = true;
}

void SpriteFrameAnim::Update() {
    Step(engine::Time::DeltaTime());
}

void SpriteFrameAnim::Step(float dt) {
    if (!playing_ || sprites.empty()) return;
    // The frame that uses up the rest shows nothing new, and its surplus time is not carried into
    // the next round.
    if (pause_ > 0.0f) {
        pause_ -= dt;
        return;
    }
    const int count = static_cast<int>(sprites.size());
    int index = count;  // a duration of 0 or less: the round is over at once
    if (duration > 0.0f) {
        // With a duration of 0.1, a played_ of 0.25 and a dt of 0.02, this is floor(2.7), frame 2.
        // The comparison is made in double before the cast, because a very large quotient would
        // not fit an int.
        const double at = std::floor((static_cast<double>(played_) + dt) / duration);
        index = at < count ? static_cast<int>(at) : count;
    } else if (!warned_) {
        warned_ = true;
        engine::Log::Error("SpriteFrameAnim on " + node()->Name() +
                           ": a frame duration of 0 or less plays at once");
    }
    played_ += dt;
    if (index >= count) {
        played_ = 0.0f;
        if (!isLoop) {
            playing_ = false;
            // With no duration, no earlier step of this round has shown a frame, so the last one
            // is set here.
            if (duration <= 0.0f) Show(count - 1);
            return;
        }
        // Time past the end of the round is dropped: the next one counts from 0 after the rest.
        pause_ = coldTime;
        index = 0;
    }
    Show(index);
}

void SpriteFrameAnim::Show(int index) {
    if (index == _lastIndex) return;
    _lastIndex = index;
    engine::Image* image = image_.Get();
    if (!image) return;
    image->SetSprite(sprites[static_cast<size_t>(index)]);
    if (setNativeSize) image->SetNativeSize();
}

}  // namespace kitbase::ui
