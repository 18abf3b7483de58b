#pragma once

#include <string>

#include "GavoCtrl/Clip.h"

/// A grid of the chat expressions. A chat panel adds it as a child and calls NtfEnterScene; it closes after one pick.
class ExpressionPicker : public CZunClip {
public:
    using Handler = Callback<void(ExpressionPicker*)>;

    /// The tag under which a chat panel holds its open picker.
    static constexpr int kTagInPanel = 1000;
    /// The button of expression n has the tag kFirstButton + n.
    static constexpr int kFirstButton = 999;

    /// The picked expression as chat text, such as "#3#"; "#0#" before a pick.
    std::string GetExpressionW() const;

    void NtfEnterScene() override { PopIn(pop_scale_); }
    void NtfExitScene() override { PopOut(pop_scale_); }

    /// Would make room for the picker. The chat panels let it cover their lists instead.
    static void SlideListDown(const Node& chatPanel);

protected:
    struct Grid {
        Point first;  ///< The centre of the top left expression.
        float columnStep;
        int columns;
    };

    ExpressionPicker(Size size, float popScale, Handler onPick);
    void AddExpressions(const Grid& grid);

private:
    void Pick(int expression);

    float pop_scale_;
    Handler on_pick_;
    int picked_ = 0;
};

/// The friend chat's picker: a panel of its own, which a touch beside it closes.
class CZunLyrExpression final : public ExpressionPicker {
public:
    explicit CZunLyrExpression(Handler onPick) : ExpressionPicker({543, 278}, 0.1f, std::move(onPick)) {}
    static CZunLyrExpression* create(Handler onPick) { return engine::create<CZunLyrExpression>(std::move(onPick)); }

    bool touchBegan(const Touch& touch) override;

private:
    bool init() override;
};

/// The table chat's picker: a bare page of the chat panel.
class CZunLyrExpression2 final : public ExpressionPicker {
public:
    explicit CZunLyrExpression2(Handler onPick) : ExpressionPicker({366, 360}, kNoPop, std::move(onPick)) {}
    static CZunLyrExpression2* create(Handler onPick) { return engine::create<CZunLyrExpression2>(std::move(onPick)); }

private:
    bool init() override;
};
