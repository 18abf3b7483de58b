#pragma once

// The four pages of the rules viewer. Their words are in their pictures: resources/art/tutorial/rules.art.

#include <initializer_list>
#include <string_view>

#include "GavoCtrl/GavoLayer.h"

/// A page takes touches at once, and goes at once.
class RulesPage : public CZunLayer {
public:
    static constexpr Size kSize{909, 475};

    RulesPage();
    void NtfEnterScene() override {}
    void NtfExitScene() override;

protected:
    /// Pictures one below the other, in a list that fills the page above `bottom`.
    void AddList(std::initializer_list<std::string_view> pictures, float bottom = 0);
};

/// How to play.
class CZunLyrPlayType final : public RulesPage {
public:
    static CZunLyrPlayType* create() { return engine::create<CZunLyrPlayType>(); }

private:
    bool init() override;
};

/// The hand types.
class CZunLyrCardType final : public RulesPage {
public:
    static CZunLyrCardType* create() { return engine::create<CZunLyrCardType>(); }

private:
    bool init() override;
};

/// The royalties.
class CZunLyrAddScore final : public RulesPage {
public:
    static CZunLyrAddScore* create() { return engine::create<CZunLyrAddScore>(); }

private:
    bool init() override;
};

/// How tournaments run.
class CZunLyrGameIntroduction final : public RulesPage {
public:
    static CZunLyrGameIntroduction* create() { return engine::create<CZunLyrGameIntroduction>(); }

private:
    bool init() override;
};
