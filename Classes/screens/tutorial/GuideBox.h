#pragma once

#include <string_view>

#include "GavoCtrl/GavoLayer.h"

class CZunButton;
class CZunText;

/// The tutor, with her name and a box for what she says.
class GuideBox final : public CZunLayer {
public:
    enum class Form { Large, Small, Middle, Mini, Farewell, Test };

    explicit GuideBox(Form form) : form_(form) {}
    static GuideBox* create(Form form) { return engine::create<GuideBox>(form); }

    /// Empties the box.
    void SetForm(Form form);
    /// Shows the box with the text, and without its button.
    void Say(std::string_view text);
    /// Shows the button that leads on.
    void OfferNext(Callback<void()> next);

private:
    bool init() override;

    Form form_;
    CZunText* text_ = nullptr;
    CZunButton* next_ = nullptr;
};
