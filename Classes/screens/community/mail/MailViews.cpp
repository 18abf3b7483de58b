/*
 * Draws a mail's row and its attachments from the record alone, keeping no state. The coordinates
 * are fixed to the layout that CZunLyrMail builds, so the two must change together.
 */
#include "screens/community/mail/MailViews.h"

#include "GavoCtrl/helpers/Fit.h"
#include "GavoUtil/text/Calendar.h"
#include "config/Lookups.h"
#include "model/store/Records.h"
#include "screens/Screen.h"
#include "screens/shop/common/ItemArt.h"

namespace {

constexpr int kEnvelope = 120;

// Fitted to our 82 x 80 frames: the picture a little above the frame's middle, the badge narrowed to the frame and
// centred under the picture, the count 5 points in from the frame's right edge and 3 above its bottom.
void ShowAttachIcon(Node& shelf, size_t slot, std::string_view picture, float scale, int count) {
    constexpr float kRoomInFrame = 62;
    // Slot 2 gives 168 and a centre at 705, the middle of the 82-point frame whose corner stands
    // at 664.
    const float left = 84 * static_cast<float>(slot);
    ShrinkToWidth(AddTo(&shelf, Picture(picture)).At(left + 537, 102).Scale(scale).Z(50), kRoomInFrame);
    AddTo(&shelf, Picture("ImgIcon/imgCoinRed.png")).At(left + 537, 71).Stretch({76, 20}).Z(90);
    ShrinkToWidth(AddTo(&shelf, ItemCount(count, 0.55f)).At(left + 573, 62, anchor::kLowerRight).Z(100), 72);
}

}  // namespace

void AddMailToCell(CZunCell& cell, const CZnMailDB& mail) {
    ShrinkToWidth(cell.Add(OutlinedText(mail.title, 22)).At(94, 65, anchor::kLeft).Z(3), 266);
    // A time of zero or less means no date line.
    if (mail.time > 0) cell.Add(PlainText(TimeToStringA(mail.time), 20)).At(94, 26, anchor::kLeft).Z(3);
    cell.Add(Picture("SmallImg/bkg_mail01.png")).At(9, 48, anchor::kLeft).Z(2);
    ShowEnvelope(cell, mail.flags.Has(MailFlag::Read));
}

void ShowEnvelope(CZunCell& cell, bool read) {
    // Replacing by tag lets the same call serve a new row and one whose mail has just been read.
    ReplaceIn(&cell, kEnvelope, Picture(read ? "SmallImg/img_mail01.png" : "SmallImg/img_mail02.png"))
        .CornerAt(32, 7)
        .Scale(1.15f)
        .Rotate(-30)
        .Z(3);
}

// Only adds, so the caller must have emptied the shelf of the previous mail's pictures.
void AddItems(Node& shelf, const CZnMailDB& mail) {
    for (size_t slot = 0; slot < CZnMailDB::kSlotCount; ++slot) {
        const CZnItmInI* item = mail.HasItem(slot) ? GetItmInI(mail.itemIds[slot]) : nullptr;
        // An item that the lookup does not know is left out, and its frame stays bare.
        if (!item) continue;
        ShowAttachIcon(shelf, slot, item->GetIcon(), IsPrize(item->type) ? 0.3f : 0.51f, mail.itemCounts[slot]);
    }
    if (const auto free = mail.GetEmpty(); free && mail.coins > 0) {
        ShowAttachIcon(shelf, *free, kCoinPilePicture, 1, mail.coins);
    }
}
