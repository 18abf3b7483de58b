/*
 * Builds the rows of a conversation list: a line of talk with its avatar and bubble, the warning
 * row, and the bare bubble. A row is measured from its text, so the text is made and narrowed
 * first and the rest is placed around it. Own lines stand on the right and received ones on the
 * left.
 */
#include "screens/community/chat/ChatRow.h"

#include "GavoCtrl/helpers/Fit.h"
#include "GavoCtrl/text/Markup.h"
#include "protocol/wire/RelayedMessages.h"
#include "screens/Screen.h"
#include "screens/community/SmallAvatar.h"

Node* MakeBubble(ChatSide side, float textWidth) {
    const bool own = side == ChatSide::Own;
    Node* bubble = Group();
    const auto append = [&](std::string_view file) {
        // Each piece starts where the group ends so far. The received pictures are mirrored, which
        // is why their files run from 03 to 01.
        return AddTo(bubble, Picture(file)).CornerAt(bubble->width(), 0).FlipX(!own);
    };
    const auto extendTo = [&](const Node* piece) { bubble->setSize({piece->bounds().right(), piece->height()}); };

    extendTo(append(own ? "SmallImg/img_mychat01.png" : "SmallImg/img_friend_chat03.png"));
    // Only the middle piece stretches. It takes the first cap's height, which the group has by
    // now.
    extendTo(append(own ? "SmallImg/img_mychat02.png" : "SmallImg/img_friend_chat02.png")
                 .Stretch({textWidth, bubble->height()}));
    extendTo(append(own ? "SmallImg/img_mychat03.png" : "SmallImg/img_friend_chat01.png"));
    return bubble;
}

CZunCell* MakeChatRow(const CZnChatA& chat, ChatSide side, float width) {
    constexpr float kMargins = 146;
    const bool own = side == ChatSide::Own;
    // An expression stands without a bubble: the text finds it just as the rich text that draws it does.
    const bool inBubble = !FindFaceIcon(chat.text.View());

    // Without a bubble the words stand on the dark panel.
    CZunText* text = RichText(chat.text.View(), 20, inBubble ? color::kBlack : color::kWhite);
    ShrinkToWidth(text, width - kMargins);
    const float textWidth = text->bounds().size.width;

    CZunCell* row = CZunCell::create(Size(width, text->height() + 60));
    row->Add(SmallAvatar(chat.iconId)).At(own ? 545 - kSmallAvatarSide : 20, 5);
    if (inBubble) row->Add(MakeBubble(side, textWidth)).At(own ? width - textWidth - 120 : 100, 3);
    // With a width of 556 and a text of 100, an own bubble starts at 336 and its text at 346; the
    // text ends at 446, clear of the avatar at 475.
    row->Add(text).At(own ? width - textWidth - 110 : 120, 13 + text->height() / 2, anchor::kLeft);
    return row;
}

CZunCell* MakeRiskRow(float width) {
    CZunCell* row = CZunCell::create(Size(width, 80));
    row->Add(Picture("SmallImg/imgRiskTips.png")).Centered();
    return row;
}
