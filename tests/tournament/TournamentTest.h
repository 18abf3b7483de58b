#pragma once

#include <gmock/gmock.h>

#include "model/player/Player.h"
#include "protocol/wire/TableRequests.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/TableSteps.h"
#include "tools/drive/TournamentSteps.h"

/// A player in the hall.
class TournamentTest : public testing::Test, public drive::Driver {
protected:
    void SetUp() override { drive::EnterHall(*this); }

    template <class Body>
    size_t Requests() {
        return Server().controls.Received<Body>().size();
    }

    /// The first visible text that begins so.
    static std::string Line(std::string_view start) {
        for (const std::string& text : drive::Texts()) {
            if (text.starts_with(start)) return text;
        }
        return {};
    }

    /// The pictures of digits that the node and its descendants show, as one text for each row of digits.
    static std::vector<std::string> NumbersIn(const engine::Node* root) {
        std::vector<std::string> numbers;
        const engine::Node* row = nullptr;
        for (const engine::Sprite* digit : drive::FindPictures("ImgNum/")) {
            const engine::Node* above = digit;
            while (above && above != root) above = above->parent();
            if (!above) continue;
            if (std::exchange(row, digit->parent()) != digit->parent()) numbers.emplace_back();
            numbers.back() += digit->texture()->name().at(digit->texture()->name().rfind('_') + 1);
        }
        return numbers;
    }
};
