#pragma once

#include <span>
#include <string>
#include <vector>

#include "model/rules/Row.h"
#include "screens/tutorial/TutorialScreen.h"

class CZunHelpSeat;
class GuideBox;

/// The lesson: a walk round the table, and then one hand against a scripted opponent. It plays Script.h, offline.
/// Each step either waits for the player or sets the time of the next, so closing the screen ends the script.
class CGavoHelpTable final : public TutorialScreen {
public:
    static CGavoHelpTable* create();

    // The own seat calls these when the player lifts the card.
    void ShowCrdFrm(bool show);
    void HandDisvsb();
    /// Scales the highlight, if it shows.
    void ScaleCrdFream(float seconds, float scale);

    /// Lays a Fantasy Land arrangement on the own seat.
    void RecvTempPickAnti(std::span<const CZnPickCrd> rows);

private:
    enum Child {
        kPointingHand = 27,
        /// Whatever marks or shows the thing that the tutor is talking about.
        kHighlight,
        kFirstDiscard = 23,
        kConfirmCue = 35,
        kEndPanel = 49,
        kFoulMark = 52,
    };

    // Lesson.cpp: the table and the explanations.
    bool init() override;
    void LoadTeachContent();
    void CreateSeatItem();
    void AddAbondon();
    void SayNext();
    void ShowArea(size_t index);
    void ShowBaiPai02();
    void ShowPaiXing2();
    void ShowShiZhanTxt();

    // LessonPractice.cpp: the five deals.
    void BeginPractice();
    void ReOrderRightSeat(int z);
    void RunDeal();
    void ShowOpponentCards();
    void BeginGuidance();
    void GuidePlacement();
    void WatchPlacement();
    void OfferConfirmation();
    void ConfirmDeal();

    // LessonEnding.cpp: the score and the farewell.
    void AddRoundOver();
    void ShowFlyCoin();
    void AddRoundOver2();
    void SayClosingRemark(int left);
    void ShowEndNd();
    void OnClickBeginGame();
    void OnClickAgain();

    std::vector<std::string> texts_;
    size_t next_text_ = 0;
    size_t deal_ = 0;
    size_t placement_ = 0;
    std::vector<CZnCard> discards_;

    GuideBox* guide_ = nullptr;
    CZunHelpSeat* own_seat_ = nullptr;
    CZunHelpSeat* opponent_seat_ = nullptr;
    /// Comes forward with her seat.
    Node* opponent_name_ = nullptr;
    /// Four places for the discards, each with a letter of its name until the first card lands.
    Node* discard_area_ = nullptr;
    Node* discard_words_ = nullptr;
    CZunButton* confirm_button_ = nullptr;
};
