/*
 * Brings the game to the login, the hall or the player's own turn, then runs generated server
 * messages in it. The frames bypass the link: each is decoded here, made into a message by its
 * header's id, read and executed directly, and the game draws on one frame after it. One seed
 * feeds both the frame maker and the games.
 */
#include <gtest/gtest.h>

#include "engine/draw/Renderer.h"
#include "engine/draw/Snapshot.h"
#include "net/stream/Frame.h"
#include "protocol/Registry.h"
#include "tests/fuzz/HostileFrames.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

struct State {
    const char* name;
    void (*reach)(Driver&);
};

void ReachOwnTurn(Driver& game) {
    EnterHall(game);
    JoinTable(game);
    AwaitOwnTurn(game);
}

using HostileServer = testing::TestWithParam<std::tuple<State, uint32_t>>;

// What shows afterwards may be nonsense. The game must only live on, which the sanitizers watch over.
TEST_P(HostileServer, NoMessageBringsTheGameDown) {
    constexpr int kVariants = 8;
    // Kinds 0 to 19 share the first game and kind 20 starts the second, so a full game takes 20
    // times 8, or 160, generated inputs.
    constexpr size_t kKindsForAGame = 20;
    const auto& [state, seed] = GetParam();
    CZunGenMng registry;
    NtfRegMsgGen(registry);
    HostileFrames frames(seed);

    std::optional<Driver> game;
    // Kind 0 always sets up a game, so the optional is filled before its first use; each later
    // emplace destroys the old game before building the next.
    for (size_t kind = 0; kind < HostileFrames::kKinds; ++kind) {
        // Some messages end the state, so it is set up anew every so often.
        if (kind % kKindsForAGame == 0) state.reach(game.emplace(Options{.seed = seed}));
        for (int variant = 0; variant < kVariants; ++variant) {
            CZunIStm ring(frames.Make(kind));
            ASSERT_TRUE(DecodeFrames(ring, [&](const FrameHeader& header, CZunIStm& body) {
                const auto message = registry.CreatePacket(header.id);
                ASSERT_TRUE(message && message->Read(body, header.version)) << header.id;
                message->Execute();
            }));
            game->Frame();
        }
        game->Wait(0.5f);
        engine::collectFrame();
    }
    game->Wait(10);
}

// Three states with two seeds give six tests, named login1 to table2.
INSTANTIATE_TEST_SUITE_P(In, HostileServer,
                         testing::Combine(testing::Values(State{"login", ReachLogin}, State{"hall", EnterHall},
                                                          State{"table", ReachOwnTurn}),
                                          testing::Values(1, 2)),
                         [](const auto& each) {
                             return std::get<0>(each.param).name + std::to_string(std::get<1>(each.param));
                         });

}  // namespace
}  // namespace drive
