/*
 * Creates, joins and watches friend rooms through their dialogs, checking the tips shown to the
 * player and, for creation, how many requests reached the server.
 */
#include "tests/lobby/LobbyTest.h"
#include "tools/drive/TableSteps.h"

namespace drive {
namespace {

constexpr Point kNameField{800, 258};
constexpr Point kPasswordField{800, 188};

class Rooms : public LobbyTest {
protected:
    void OpenCreation() {
        game.TapPicture("K1_chuangjianfangjian");
        game.Await(StageTag::CreateRoom);
    }
};

TEST_F(Rooms, LongNameIsCutWholeAndThePasswordJoins) {
    EnterHall(game);
    OpenFriendRooms(game);
    OpenCreation();
    game.Tap("创 建");
    EXPECT_TRUE(Shows("房间名不能为空"));
    // Twelve characters are typed and eleven are kept, with no character split. The second name
    // differs in the twelfth alone, so after the cut it equals the first and is refused without a
    // second request.
    TypeAt(kNameField, "一二三四五六七八九十甲乙");
    TypeAt(kPasswordField, "open_9");
    game.Tap("创 建");
    game.Await("一二三四五六七八九十甲");
    EXPECT_THAT(Texts(), testing::Contains("是"));

    OpenCreation();
    TypeAt(kNameField, "一二三四五六七八九十甲丙");
    game.Tap("创 建");
    EXPECT_TRUE(Shows("房间名已存在"));
    EXPECT_EQ(Received<CreateRoomBody>().size(), 1U);
    game.TapPicture("GongYong_fanhui");

    game.Tap("一二三四五六七八九十甲");
    game.TapPicture("K1_shenqingjiaru");
    game.Await(StageTag::JoinRoom);
    TypeAt({570, 245}, "open_9");
    game.Tap("申请加入");
    AwaitTable(game);
}

TEST_F(Rooms, OnePickerIsOpenAtATime) {
    EnterHall(game);
    OpenFriendRooms(game);
    OpenCreation();
    game.Tap({527, 435});
    EXPECT_TRUE(Shows("10小时"));
    // Opening the second picker must close the first, whose entry 10小时 disappears.
    game.Tap({1093, 435});
    EXPECT_FALSE(Shows("10小时"));

    game.Tap("15分钟");
    EXPECT_FALSE(Shows("无限制"));
    // The chosen 15分钟 stands beside the values of the other pickers, which were not touched.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"20", "2小时", "1万", "15分钟"}));
}

TEST_F(Rooms, EmptyListHasNothingToJoin) {
    // Set before the hall is entered, so that no request for data is answered and the room list
    // stays empty.
    Ignore(MessageId::RequestData);
    EnterHall(game);
    OpenFriendRooms(game);
    game.TapPicture("K1_pangguan");
    EXPECT_TRUE(Shows("数据出错啦"));
    EXPECT_FALSE(game.IsOpen(StageTag::WatchRoom));
}

}  // namespace
}  // namespace drive
