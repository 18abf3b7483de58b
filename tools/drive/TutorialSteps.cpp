/*
 * Takes the player through the lesson, its practice deals and test, and to the rules screens.
 * Explanations advance by waiting for the button that leads on, reporting the moment to the
 * observer and tapping. Drags start where a card's picture is found on screen and end at positions
 * computed from the row, so they depend on the layout of these screens.
 */
#include "tools/drive/TutorialSteps.h"

#include "screens/tutorial/FixedCards.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/LobbySteps.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

// Without an observer the wait is dropped too, so a run that only wants to get through loses no
// time here.
void Pause(Driver& game, const Look& look, const std::string& moment, float seconds) {
    if (!look) return;
    game.Wait(seconds);
    look(moment);
}

void ReadOn(Driver& game, const Look& look, std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        game.Await("下一步");
        Pause(game, look, text, 0.3f);
        game.Tap("下一步");
    }
}

}  // namespace

void ReachWelcome(Driver& game) {
    server::SetFlag(game.Server(), Me(game), CAcf::TutorialPending, true);
    ReachLogin(game);
    TapLoginButton(game);
    game.Await(StageTag::TutorialWelcome);
    game.Pace(0.2f);
}

void OpenRulesViewer(Driver& game) {
    OpenSettingsMenu(game);
    ScrollSettingsMenu(game);
    game.TapPicture("txt_playset05");
    game.Await("玩法介绍");
}

void OpenRulesPanel(Driver& game) {
    JoinTable(game);
    TapTableMenu(game, "btnSetPX");
    game.Await(StageTag::TableRules);
}

engine::Point PointOfFace(Driver& game, std::string_view card) {
    const auto faces = FindPictures(FixedCards(card).at(0).GetImg2());
    if (faces.empty()) game.Fail("the card " + std::string(card) + " does not show");
    return faces.back()->worldBounds().center();
}

void HearExplanations(Driver& game, const Look& look) {
    ReadOn(game, look, {"greeting"});
    for (const char* area : {"deal-area", "placing-area", "discard-area"}) {
        Pause(game, look, area, 2);
        game.Tap("下一步");
    }
    Pause(game, look, "rows", 3.5f);
    // The observer has just been given this moment, after a longer pause. The empty Look keeps it
    // from being reported twice.
    ReadOn(game, {}, {"rows"});
    ReadOn(game, look, {"sound-hand", "hand-types"});
    Pause(game, look, "practice", 2);
}

engine::Point PointOfLessonRow(RowId row) {
    // The rows lie 97 apart: a row value of 0 gives 342, 1 gives 245 and 2 gives 148.
    return {572, 342 - 97 * static_cast<int>(row)};
}

void PlaceGuidedCards(Driver& game, size_t deal, const Look& look) {
    // As the tutor's texts have it, and so not read from the lesson's script.
    using Move = std::pair<std::string_view, RowId>;
    // The first index is the deal, counted from 0, so it has to stay below 5.
    constexpr Move kMoves[][2] = {{{"3h", RowId::Middle}, {"4h", RowId::Middle}},
                                  {{"9d", RowId::Bottom}, {"6h", RowId::Middle}},
                                  {{"Jd", RowId::Bottom}, {"Ah", RowId::Middle}},
                                  {{"Qs", RowId::Top}, {"Qh", RowId::Top}},
                                  {{"7h", RowId::Middle}, {"Kd", RowId::Top}}};
    game.AwaitPicture("imgHand");
    // Moments are named from 1: index 3 is reported as "deal4", and places Qs and Qh at the top.
    Pause(game, look, "deal" + std::to_string(deal + 1), 0.7f);
    // Each card is looked up just before its own drag, when the move before it has been made.
    for (const auto& [card, row] : kMoves[deal]) game.Drag(PointOfFace(game, card), PointOfLessonRow(row));
    game.Await("确 定");
}

void HearTheScore(Driver& game, const Look& look) {
    Pause(game, look, "chips", 4.3f);
    ReadOn(game, look, {"score", "royalties", "fantasy"});
    Pause(game, look, "farewell", 0.2f);
}

void SetTestRow(Driver& game, RowId row, std::string_view cards) {
    // Beside the row's last slot, so that no card is swapped out.
    const engine::Point place(row == RowId::Top ? 890 : 920, 555 - 85 * static_cast<int>(row));
    // A card takes two characters and a space, so "As Kd 7c" is cut at 0, 3 and 6. All are dropped
    // at the same point.
    for (size_t at = 0; at < cards.size(); at += 3) game.Drag(PointOfFace(game, cards.substr(at, 2)), place);
}

}  // namespace drive
