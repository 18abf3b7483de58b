/*
 * Plays movements from data that several nodes may share. play() picks a movement and resets the
 * time, animate() moves the time on, and draw() samples the tracks at it, so no pose is kept
 * between frames. Without data play() never sets playing_, so animate() can use data_ unchecked.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

#include "engine/actions/Timeline.h"
#include "engine/animation/SkeletonData.h"
#include "engine/draw/Renderer.h"

namespace engine {

Skeleton::Skeleton(std::string_view file) : file_(file), data_(SkeletonData::load(file)) {
    if (!data_) return;
    setSize(data_->size);
    setAnchor(data_->anchor);
}

void Skeleton::play(size_t index, Loop loop) {
    if (!data_ || index >= data_->movements.size()) return;
    movement_ = index;
    time_ = 0;
    playing_ = true;
    loops_ = loop == Loop::AsInFile ? data_->movements[index].loops : loop == Loop::Forever;
    startAnimating();
}

void Skeleton::play(std::string_view name, Loop loop) {
    if (!data_) return;
    // An unknown name gives the index one past the last movement, which the other play() ignores.
    const auto found = std::ranges::find(data_->movements, name, &Movement::name);
    play(static_cast<size_t>(found - data_->movements.begin()), loop);
}

std::string_view Skeleton::movement() const {
    return data_ ? std::string_view(data_->movements[movement_].name) : std::string_view();
}

void Skeleton::animate(float seconds) {
    if (!playing_) return;
    const float duration = data_->movements[movement_].duration;
    time_ += seconds;
    if (time_ + kTimeTolerance < duration) return;
    playing_ = loops_ && duration > 0;
    // A loop keeps the excess: with a duration of 2, time 4.5 becomes 0.5, with one callback. A
    // time within the tolerance below the end is raised to it first, and so wraps to 0.
    time_ = playing_ ? std::fmod(std::max(time_, duration), duration) : duration;
    // Comes last, so that a movement started by the callback is not overwritten here.
    ended_(this);
}

void Skeleton::draw(Renderer& renderer, const Transform& toWorld) {
    if (!data_) return;
    struct Pose {
        Transform toWorld;
        float opacity;
    };
    const Pose root{toWorld * Transform::translation(data_->size.at(data_->anchor)),
                    static_cast<float>(displayedOpacity())};
    const std::vector<Bone>& bones = data_->movements[movement_].bones;

    std::vector<Pose> poses;
    poses.reserve(bones.size());
    for (const Bone& bone : bones) {
        // A parent's index is lower than its bone's, so its pose is already in the list.
        const Pose& parent = bone.parent ? poses[*bone.parent] : root;
        const Transform local = Transform::placing({}, {bone.x.at(time_), bone.y.at(time_)}, bone.scaleX.at(time_),
                                                   bone.scaleY.at(time_), bone.rotation.at(time_));
        const Pose pose{parent.toWorld * local, parent.opacity * std::clamp(bone.opacity.at(time_), 0.f, 1.f)};
        poses.push_back(pose);

        const SpriteFrame& frame = bone.frameAt(time_);
        const Paint paint{.color = color(), .opacity = static_cast<uint8_t>(pose.opacity), .additive = bone.additive};
        renderer.drawFrame(frame, pose.toWorld, paint, -frame.area.size.at(bone.pivot));
    }
}

}  // namespace engine
