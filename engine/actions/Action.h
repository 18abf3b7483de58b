#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Geometry.h"

namespace engine {

class Node;

/// A description of a change over time. It is a plain value: copy it, and run it on any number of nodes.
/// The functions of engine/actions/Actions.h make them.
class Action {
public:
    struct Step {
        Node& node;
        float seconds;
        /// Becomes true when something that this step calls stops the action.
        const bool& stopped;
    };
    /// One run of an action. Each step gives nothing while it goes on, and at the end the seconds left over.
    using Run = std::function<std::optional<float>(const Step&)>;

    explicit Action(std::function<Run(Node&)> starter) : starter_(std::move(starter)) {}

    /// Called at the run's first step, which is when it reads the node's start values.
    Run start(Node& node) const { return starter_(node); }

private:
    std::function<Run(Node&)> starter_;
};

}  // namespace engine
