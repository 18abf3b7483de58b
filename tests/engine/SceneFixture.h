/*
 * Gives tests a running scene and a clock they step by hand. Time passes only through Frame and
 * Wait, in steps of a sixtieth of a second.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/base/SafeFile.h"
#include "engine/scene/Node.h"
#include "engine/services/Files.h"
#include "tests/support/TempFolder.h"

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ")";
}

inline void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

/// An empty running scene, whose resources are the files of a temporary folder.
class SceneFixture : public testing::Test {
protected:
    SceneFixture() {
        files::setFolders(folder_.Path(), folder_.Path());
        runScene(create());
    }
    // The folder is a member, so it outlives this call and the engine shuts down while its files
    // still exist.
    ~SceneFixture() override { shutDown(); }

    // The scene holds the node; the returned pointer dangles once the node is removed and nobody
    // else keeps it.
    template <class T = Node, class... Args>
    static T* Add(Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        scene()->addChild(node);
        return node;
    }

    static void Wait(float seconds) {
        // Rounds to whole frames: 0.25 seconds are 15.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
    }
    static void Frame() { update(1.f / 60); }

    void WriteFile(const char* name, std::string_view bytes) { ASSERT_TRUE(writeFileSafely(folder_ / name, bytes)); }

    TempFolder folder_;
};

}  // namespace engine
