/*
 * Builds a small avatar by stacking the icon picture under a ring.
 */
#include "screens/community/SmallAvatar.h"

#include "config/Lookups.h"
#include "screens/Screen.h"

Node* SmallAvatar(int iconId, bool online) {
    Node* avatar = Group({kSmallAvatarSide, kSmallAvatarSide});
    const std::string file = GetImgRes(iconId);
    for (const std::string_view layer : {std::string_view(file), RoundAvatar::kRing}) {
        if (layer.empty()) continue;
        Sprite* picture = AddTo(avatar, Picture(layer)).Centered().Stretch(avatar->size());
        // Without an icon file, the ring keeps its colours even for an offline player.
        if (!online && !file.empty()) GavoGraySprite(picture);
    }
    return avatar;
}
