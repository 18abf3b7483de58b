#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/services/Http.h"
#include "host/desktop/bridge/PageText.h"

/// The desktop's web view: a page's text in a rectangle over the game, scrolled by dragging.
class PageView final : public engine::Layer {
public:
    PageView(const engine::Rect& area, std::string url);

private:
    bool init() override;
    bool touchBegan(const engine::Touch& touch) override { return bounds().contains(touch.location); }
    void touchMoved(const engine::Touch& touch) override;

    void OnFetched(const engine::http::Response& response);
    void Show(const std::vector<Paragraph>& page);
    void ScrollTo(float offset);

    std::string url_;
    engine::Node* sheet_ = nullptr;
    engine::Node* text_ = nullptr;
    engine::Node* scroll_bar_ = nullptr;
    float text_height_ = 0;
    float offset_ = 0;
};
