#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonData;

/// A skeletal animation; docs/animation-formats.md describes its files. Its size and anchor come from the file, and
/// a negative scale mirrors it. Until a movement is played it shows the start of the first one.
class Skeleton : public Node {
public:
    enum class Loop { AsInFile, Once, Forever };

    /// Takes the movements' file, "NAME.ExportJson"; the sheet is "NAME0.plist" beside it. A missing or damaged
    /// file gives one log line and an empty node.
    explicit Skeleton(std::string_view file);

    /// Starts a movement from its beginning. One that does not exist is ignored.
    void play(size_t index = 0, Loop loop = Loop::AsInFile);
    void play(std::string_view name, Loop loop = Loop::AsInFile);
    void stop() { playing_ = false; }
    /// The movement that shows, or an empty name.
    std::string_view movement() const;

    /// Called at the end of a movement, and of each round of a looping one. An ended movement holds its last pose.
    void setEndCallback(Callback<void(Skeleton*)> callback) { ended_ = std::move(callback); }

    const std::string& file() const { return file_; }
    bool hasColor() const override { return true; }

protected:
    void animate(float seconds) override;
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::string file_;
    std::shared_ptr<const SkeletonData> data_;
    size_t movement_ = 0;
    float time_ = 0;
    bool playing_ = false;
    bool loops_ = false;
    Callback<void(Skeleton*)> ended_;
};

}  // namespace engine
