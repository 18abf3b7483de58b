#pragma once

#include "screens/tutorial/TutorialScreen.h"

/// Greets a new player, and offers the lesson or the way past it.
class CGavoHelpMain final : public TutorialScreen {
public:
    static CGavoHelpMain* create();

private:
    bool init() override;
    void OnClickBack() override { Skip(); }
    void OnClickLesson();
};
