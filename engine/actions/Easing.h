#pragma once

namespace engine {

/// In starts slowly, Out ends slowly; BackOut overshoots a little and BounceOut lands in hops.
enum class Easing { Linear, In, Out, InOut, BackOut, BounceOut };

/// Maps the elapsed fraction of the time to the fraction of the way.
float ease(Easing easing, float fraction);

}  // namespace engine
