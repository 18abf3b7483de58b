#pragma once

#include "screens/Screen.h"
#include "screens/login/RandomNames.h"

class CZnImgPicker;
class CZunEditor;

/// Asks a new player for a nickname, a gender and an avatar.
class CZunLyrRole final : public PopupLayer {
public:
    static CZunLyrRole* create() { return OpenScreen<CZunLyrRole>(StageTag::Role); }
    CZunLyrRole() : PopupLayer(kNoPop) {}

    /// Lets the player use a photo as the avatar.
    void OnClickPickIcon();
    /// Makes the gender follow the avatar, or the avatar the gender.
    void Relatedreset(bool fromIcon);
    /// A slower entrance, after which the stage takes touches again.
    void NtfFadeIn();

private:
    enum class Gender { Man, Woman };
    enum Icon { kManIcon = 1001, kWomanIcon };
    enum Child { kNameField = 106, kIconButton = 110, kHeadPicture, kManMark = 1001, kWomanMark };
    struct GenderChoice {
        CZunButton* button = nullptr;
        Node* mark = nullptr;
    };

    bool init() override;
    GenderChoice AddGenderChoice(float x, std::string_view word, std::string_view picture, Child mark,
                                 CZunButton::Handler choose);
    void SelectGender(Gender gender);
    void ShowIcon(Icon icon);
    void SetRandName();

    void OnClickCreate();
    void OnClickRand() { SetRandName(); }
    void OnClickManBtn() { SelectGender(Gender::Man); }
    void OnClickWomanBtn() { SelectGender(Gender::Woman); }
    void OnClickSelIcnBtn() { ShowIcon(icon_ == kManIcon ? kWomanIcon : kManIcon); }
    void OnClickPickedImg(CZnImgPicker* panel);
    void OnRefHead();
    void OnClickBack() override;

    RandomNames names_;
    Gender gender_ = Gender::Woman;
    Icon icon_ = kWomanIcon;
    GenderChoice man_;
    GenderChoice woman_;
    CZunEditor* name_ = nullptr;
    RoundAvatar* avatar_ = nullptr;
};
