// libFuzzer's entry points. GAVO_FUZZ_TARGET names the target.

#include <cstdlib>
#include <cstring>

#include "tests/fuzz/HostileFrames.h"
#include "tests/fuzz/Targets.h"

namespace {

std::string TargetName() {
    const char* name = std::getenv("GAVO_FUZZ_TARGET");
    return name ? name : "messages";
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzTarget target = FuzzTargets().at(TargetName())();
    // Registered last, this ends a target's game before the globals that it uses are destroyed.
    static const int atExit = (target({}), std::atexit([] { target = nullptr; }));
    static_cast<void>(atExit);
    target({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// Random bytes seldom make a whole frame that names the player's table, so some inputs get one appended.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    static const bool takesFrames = TargetName() == "messages";
    if (takesFrames && seed % 4 == 0) {
        HostileFrames frames(seed);
        const std::string frame = frames.Make(seed / 4 % HostileFrames::kKinds);
        if (size + frame.size() > maxSize) size = 0;
        if (frame.size() <= maxSize) {
            std::memcpy(data + size, frame.data(), frame.size());
            return size + frame.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
