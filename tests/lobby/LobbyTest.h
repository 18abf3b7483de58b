/*
 * Sets up a running game and its server for each lobby test. Tests act through taps on the
 * screens, change the account on the server directly, and then read what is drawn or which
 * messages arrived.
 */
#pragma once

#include <gmock/gmock.h>

#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/Sight.h"
#include "tools/server/Player.h"

namespace drive {

class LobbyTest : public testing::Test {
protected:
    server::Account& Player() { return Me(game); }
    void SetValue(CZnVType kind, int64_t value) {
        server::SetValue(game.Server(), Player(), kind, value);
        game.Wait(0.1f);
    }
    void Ignore(MessageId request) { game.Server().controls.ignored.insert(request); }

    template <class Body>
    std::vector<Body> Received() {
        // Gives a request just caused by a tap time to arrive. Reading does not empty the record,
        // so earlier messages stay in the list.
        game.Wait(0.1f);
        return game.Server().controls.Received<Body>();
    }
    long RequestsFor(DataSet set) {
        return std::ranges::count(Received<RequestDataBody>(), set, &RequestDataBody::sets);
    }

    /// Replaces what the field under the point holds.
    void TypeAt(Point field, std::string_view text) {
        game.Tap(field);
        game.Type(std::string(40, '\b'));
        game.Type(text);
    }

    Driver game;
};

/// All visible amounts in the coins' digits, run together: 1.5万 reads "1p5w".
inline std::string CoinDigits() {
    std::string digits;
    for (const Sprite* digit : FindPictures("N002_")) {
        const std::string& file = digit->texture()->name();
        // The digit is the character right after the last underscore of the texture's name.
        digits += file[file.rfind('_') + 1];
    }
    return digits;
}

}  // namespace drive
