#pragma once

#include <optional>
#include <string_view>

#include "GavoCtrl/GavoLayer.h"
#include "GavoUtil/text/GameText.h"

/// A push button: three pictures and some labels. It calls its handler when a touch that began on it ends on it.
/// Like every layer it is placed by its lower-left corner. It plays no sound; see Placed::OnClick.
class CZunButton : public CZunLayer {
public:
    using Handler = Callback<void(CZunButton*)>;
    enum Child { kNormal = 100, kSelected, kDisabled, kImageLabel, kTextLabel, kOutlinedLabel };

    CZunButton();
    /// Without pictures.
    static CZunButton* create(Size size);
    /// As large as the normal picture. An empty name leaves that picture out.
    static CZunButton* create(std::string_view normal, std::string_view selected = {}, std::string_view disabled = {});
    void InitButton(std::string_view normal, std::string_view selected, std::string_view disabled);

    void AttachHandler(Handler handler) { handler_ = std::move(handler); }
    void CallHandler() { handler_(this); }

    void SetGrowsOnPress(bool grows) { grows_on_press_ = grows; }
    /// Another scale to take while pressed.
    void SetPressScale(float scale) { press_scale_ = scale; }
    void SetPosition(Point corner) { setPosition(corner); }

    // Pictures stretched to the button's size.

    void SetNormalImg(std::string_view file) { Fit(kNormal, file); }
    void SetSelectImg(std::string_view file) { Fit(kSelected, file); }
    void SetDisableImg(std::string_view file) { Fit(kDisabled, file); }
    void SetFlipXNomalImg(std::string_view file) { Fit(kNormal, file).FlipX(); }
    void SetFlipXSelectImg(std::string_view file) { Fit(kSelected, file).FlipX(); }
    void SetFlipXDisableImg(std::string_view file) { Fit(kDisabled, file).FlipX(); }
    void SetFlipYNomalImg(std::string_view file) { Fit(kNormal, file).FlipY(); }
    void SetFlipYSelectImg(std::string_view file) { Fit(kSelected, file).FlipY(); }
    void SetFlipYDisableImg(std::string_view file) { Fit(kDisabled, file).FlipY(); }
    void SetNomalSpriteImg(Sprite* picture) { Fit(kNormal, picture); }
    void SetSelectSpriteImg(Sprite* picture) { Fit(kSelected, picture); }
    void SetDisableSpriteImg(Sprite* picture) { Fit(kDisabled, picture); }
    /// Makes the button an invisible touch area.
    void AddOpacityNmlImg() { Fit(kNormal, std::string_view()); }

    // Pictures whose size the button takes.

    void NtfChangeNml(std::string_view file) { Adopt(kNormal, file); }
    void NtfChangeSel(std::string_view file) { Adopt(kSelected, file); }
    void NtfChangeDis(std::string_view file) { Adopt(kDisabled, file); }
    void NtfChangeFlipXNml(std::string_view file) { Adopt(kNormal, file).FlipX(); }
    void NtfChangeFlipYNml(std::string_view file) { Adopt(kNormal, file).FlipY(); }

    // Centred labels. Each replaces the last of its kind.

    void AddImgLabel(std::string_view file);
    void AddTxtLabelW(std::string_view text, float fontSize, Color ink);
    void AddTxtLabelA(std::string_view text, float fontSize, Color ink) {
        AddTxtLabelW(StringToUTF8(text), fontSize, ink);
    }
    void AddStrokeLabelW(std::string_view text, float fontSize, float outlineWidth, Color ink, Color outline);
    /// Of the label without an outline.
    void SetLabelColor(Color ink);

    // A check box with its label to the right. The empty box stays visible under the tick.

    void AddCheckImg(std::string_view normal, std::string_view selected, std::string_view disabled = {});
    void AddCheckLabelW(std::string_view text, float fontSize, Color ink);
    void AddCheckLabelA(std::string_view text, float fontSize, Color ink) {
        AddCheckLabelW(StringToUTF8(text), fontSize, ink);
    }
    void AddCheckLabelImg(std::string_view file);

    // A check box with its label to the left.

    void AddLeftCheckImg(std::string_view normal, std::string_view selected, std::string_view disabled = {});
    void AddLeftCheckLabelW(std::string_view text, float fontSize, Color ink);
    void AddLeftCheckLabelA(std::string_view text, float fontSize, Color ink) {
        AddLeftCheckLabelW(StringToUTF8(text), fontSize, ink);
    }

    // State. A button that is selected when a touch begins stays so: a chosen tab, a ticked box.

    void NtfSelected();
    void NtfUnselected();
    void ChangeSelect(bool selected) { selected ? NtfSelected() : NtfUnselected(); }
    /// Selects a disabled button too.
    void Selected();
    /// Whether the selected picture shows.
    bool IsSelected() const;
    /// A disabled button still takes the touches on it, and does nothing with them.
    void SetEnable(bool enabled);
    void SetEnable(bool enabled, bool visible);
    bool IsEnable() const { return enabled_; }
    /// Whether a finger is down on it.
    bool IsPressed() const { return pressed_; }
    /// False when there is no such child.
    bool SetVisible(engine::Tag childTag, bool visible);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch&) override {}
    void touchEnded(const Touch& touch) override { OnTouchEnded(touch); }
    void touchCancelled(const Touch& touch) override { OnTouchCancelled(touch); }
    bool OnTouchBegan(const Touch& touch) override;
    /// Whether the handler was called.
    bool OnTouchEnded(const Touch& touch) override;
    /// Whether the touch was on the button.
    bool OnTouchCancelled(const Touch& touch) override;

private:
    Placed<Sprite> SetPicture(Child state, Sprite* picture);
    Placed<Sprite> Fit(Child state, std::string_view file);
    void Fit(Child state, Sprite* picture);
    Placed<Sprite> Adopt(Child state, std::string_view file);
    void SetCheckPictures(std::string_view normal, std::string_view selected, std::string_view disabled, Point side);
    void SetTextLabel(std::string_view text, float fontSize, Color ink, float left, HAlign horizontal);
    float CheckBoxRight() const;
    void Release();

    Handler handler_;
    std::optional<float> press_scale_;
    bool grows_on_press_ = false;
    bool enabled_ = true;
    bool pressed_ = false;
    bool keeps_normal_ = false;
    bool selected_before_touch_ = false;
};

inline CZunButton* Button(std::string_view normal, std::string_view selected = {}, std::string_view disabled = {}) {
    return CZunButton::create(normal, selected, disabled);
}

/// With its pictures stretched to the size; without any, an invisible touch area.
CZunButton* Button(Size size, std::string_view normal = {}, std::string_view selected = {},
                   std::string_view disabled = {});

/// The common back button, and its place.
CZunButton* CreateBackBtn();
constexpr Point GetBackBtnPos() {
    return {979, 533};
}
