// The table screen's side of the chat: the log, the chat button's badge, and what the seats show.

#include <cmath>

#include "model/player/Player.h"
#include "model/table/Table.h"
#include "screens/Screen.h"
#include "screens/table/chat/ChatRules.h"
#include "screens/table/chat/TableChat.h"
#include "screens/table/manager/TableManager.h"
#include "screens/table/screen/TableScreen.h"
#include "screens/table/seat/Seat.h"

namespace {

// A full log drops its oldest line before taking a new one: 101 becomes 100, then 101 again.
constexpr size_t kLongestLog = 101;

struct SpeechPlaces {
    Point bubble;
    Point expression;
};
/// By display seat, in the seat's space.
constexpr SpeechPlaces kSpeech[kSeatCount] = {{{90, 50}, {105, 105}}, {{370, 50}, {360, 105}}, {{130, 111}, {10, 175}}};

/// The pictures are drawn with the tail on the right.
Node* SpeechBubble(float textWidth, bool tailOnRight) {
    constexpr std::string_view kRoundCap = "SmallImg/img_mychat001.png";
    constexpr std::string_view kTailCap = "SmallImg/img_mychat003.png";
    Node* bubble = Group();
    // A tail on the left swaps the two caps and mirrors both, since the pictures only fit a tail
    // on the right.
    Sprite* left = AddTo(bubble, Picture(tailOnRight ? kRoundCap : kTailCap)).CornerAt(0, 0).FlipX(!tailOnRight);
    // Rounding gives the right cap a whole offset from the left one: a text 87.6 wide gets a
    // middle of 88.
    const Size middle(std::round(textWidth), left->height());
    AddTo(bubble, Picture("SmallImg/img_mychat002.png")).CornerAt(left->width(), 0).Stretch(middle);
    Sprite* right = AddTo(bubble, Picture(tailOnRight ? kTailCap : kRoundCap))
                        .CornerAt(left->width() + middle.width, 0)
                        .FlipX(!tailOnRight);
    bubble->setSize({right->bounds().right(), middle.height});
    return bubble;
}

// Text that names an expression plays as an animation at its own point and gets no bubble. The
// seat id indexes kSpeech, so it must stay below kSeatCount.
void Speak(CZunLyrSeat& seat, std::string_view text) {
    const SpeechPlaces& places = kSpeech[static_cast<size_t>(seat.SeatId())];
    if (const std::optional<int> expression = FindExpression(text))
        return seat.AddFaceAnima(*expression, places.expression);
    const bool onRight = seat.SeatId() == CZnSeatId::Right;
    CZunText* words = RichText(text, 22);
    seat.AddChatToSeat(words, SpeechBubble(words->width(), onRight), places.bubble, onRight);
}

}  // namespace

void RecvTableChat(const CZnChatB& line) {
    CZunLyrTable* screen = FindTableScreen(line.tableId);
    if (!screen) return;
    const int32_t sender = line.chat.senderId;
    const CZunTable* table = screen->GetTable();
    // The player's own lines never count as a spectator's, so refusing spectators cannot hide
    // them. Without a table the sender is not taken for a spectator either.
    const bool fromSpectator = sender != GetMasterID() && table && table->IsJnView(sender);
    if (!fromSpectator || g_pSelf->NoFlag(CAcf::RefuseOnLook)) screen->RecvJoinChat(line.chat);
}

void CZunLyrTable::RecvJoinChat(const CZnChatA& chat) {
    // A line that is filtered out here reaches neither the log, the badge nor a seat.
    if (!IsShowChat(GetTable(), chat)) return;
    AppendChat({.world = false, .chat = chat});
    const std::string shown = ShownChatText(GetTable(), chat.text.View());
    if (chat.senderId != GetMasterID() && !FindExpression(shown)) chat_badge_->setVisible(true);
    // A sender without a seat is still logged; only the bubble is left out.
    if (CZunLyrSeat* seat = GetSeatLyrBy(chat.senderId)) Speak(*seat, shown);
}

void CZunLyrTable::RecvWorldChat(const CZnChatA& chat) {
    AppendChat({.world = true, .chat = chat});
    // A world line lights the badge only while the chat drawer is absent, and has no seat to speak
    // from.
    if (chat.senderId != GetMasterID() && !child(kTableChat)) chat_badge_->setVisible(true);
}

void CZunLyrTable::AppendChat(const CZnChatTblShow& line) {
    if (chat_log_.size() == kLongestLog) chat_log_.pop_front();
    chat_log_.push_back(line);
    // The log is updated first and does not depend on the drawer, so lines that arrive while it is
    // closed are kept.
    if (auto* panel = child<CZunTableChat>(kTableChat)) {
        panel->AddMsgCell(line);
        panel->FlushAdd();
    }
}
