// What each sender puts on the wire, byte for byte.

#include "GavoUtil/Clock.h"
#include "model/player/Player.h"
#include "model/store/DataStore.h"
#include "platform/account/GameAccount.h"
#include "protocol/client/AccountSenders.h"
#include "protocol/client/CommunitySenders.h"
#include "protocol/client/RelayedSenders.h"
#include "protocol/client/ShopSenders.h"
#include "protocol/client/TableSenders.h"
#include "stage/ChatCommands.h"
#include "tests/net/Loopback.h"

// Runs one call and expects exactly one frame and no bytes after it. Bytes left by an earlier call
// would come first and fail the comparison, so calls that must stay silent can stand in front
// without a check of their own. With no further argument an empty body is expected.
#define EXPECT_SENDS(call, ...)         \
    do {                                \
        SCOPED_TRACE(#call);            \
        call;                           \
        ExpectSent(Frame(__VA_ARGS__)); \
    } while (false)

namespace {

class Senders : public LinkTest {
protected:
    // The values 7, 8 and 9 differ so that swapped fields show in the bytes. Connect comes last,
    // once the player and the account that the senders read are in place.
    Senders() {
        CZunDTMng::create();
        CZunGmAcc::CreateGmAcc();
        g_GmAcc->SetGmAccNm("22.ann");
        g_pSelf = std::make_unique<CZunGmPly>();
        g_pSelf->nickname = "安";
        g_pSelf->SetValue(CZnVType::AccountId, 7);
        g_pSelf->SetValue(CZnVType::VipLevel, 8);
        g_pSelf->SetValue(CZnVType::HeadIcon, 9);
        Connect();
    }
    // Runs before the destructor of LinkTest, so the connection outlives the player, the account
    // and the store.
    ~Senders() override {
        g_pSelf.reset();
        CZunGmAcc::DestroyGmAcc();
        CZunDTMng::destroy();
    }
};

TEST_F(Senders, Account) {
    g_GmAcc->SetForm(LoginForm::Registration);
    g_GmAcc->SetPassword("DIGEST");
    g_GmAcc->SetInviteCode("code");
    const std::string channel = Short(22) + Short(22) + Padded("22.ann", 48);
    const std::string login = Ints({-1, 2, 4, 114}) + channel + Padded("DIGEST", 48) + Padded("code", 96);
    EXPECT_SENDS(CZnCSLgnAcc::PostToSever(), 2000, login);
    EXPECT_SENDS(CZnCSLogin::PostToSever(), 2020, login);
    EXPECT_SENDS(CZnCSLgout::PostToSever(), 2001);
    const std::string tooLong(200, 'x');
    // The long text fills its field to the full 128 bytes here, while message 2019 below keeps one
    // back and sends 127.
    EXPECT_SENDS(CZnCSRole::PostToSever("nick", tooLong, 5, 3), 2004,
                 Ints({114, 1, 5}) + channel + Padded("nick", 36) + std::string(128, 'x'));
    EXPECT_SENDS(CZnCSAccMdy::PostToSever("bob", "NEW"), 2040, Padded("22.bob", 48) + Padded("NEW", 48));
    EXPECT_NE(g_GmAcc->Name(), "22.bob") << "not before the server has accepted";

    EXPECT_SENDS(CZnCSReqDT::PostToSever(DataSet::Initial), 2010, Ints({0xC4067E}));
    EXPECT_SENDS(CZnCSMdySay::PostToSever(tooLong), 2019, Padded(std::string(127, 'x'), 128));
    // Twelve characters of 3 bytes would fill all 36 bytes. The eleven sent take 33, so the cut
    // falls between characters and leaves room at the end.
    EXPECT_SENDS(CZnCSMdyNick::PostToSever(3, "一二三四五六七八九十百千"), 2035,
                 Ints({3}) + Padded("一二三四五六七八九十百", 36));
    EXPECT_SENDS(CZnCSMdyValue::PostToSever(ValueChange::CardFace, 12), 2031, Ints({3, 12}));
    EXPECT_SENDS(CZnCSIcon::PostToSever(IconOp::BuyCardBack, 12), 2036, Ints({6, 12}));
    EXPECT_SENDS(CZnCSFile::PostToSever(4, "name"), 2014, Ints({4}) + Padded("name", 32));
}

TEST_F(Senders, AHeldProfileIsNotAskedForTwiceInOneSecond) {
    // Id 0 is answered with false and sends nothing.
    EXPECT_FALSE(CZnCSView::PostToSever(0));
    EXPECT_SENDS(EXPECT_FALSE(CZnCSView::PostToSever(5)), 2008, Ints({5}));
    // Takes the place of the server's reply: the profile of 5 is now held, so the next call
    // answers true and sends nothing.
    g_ViewDT->accountId = 5;
    EXPECT_TRUE(CZnCSView::PostToSever(5));
    EXPECT_SENDS(EXPECT_FALSE(CZnCSView::PostToSever(6)), 2008, Ints({6}));
    // After one second the held profile of 5 is asked for again.
    Step(1);
    EXPECT_SENDS(EXPECT_FALSE(CZnCSView::PostToSever(5)), 2008, Ints({5}));
    RefSCTmDif(GetCurTM() - 3600);
    // A clock set back by the server asks again.
    EXPECT_SENDS(EXPECT_FALSE(CZnCSView::PostToSever(5)), 2008, Ints({5}));
    ClearSCTmDif();
}

TEST_F(Senders, Tables) {
    EXPECT_SENDS(CZnCSQuik::PostToSever(JoinKind::AddVipTable, 77), 2005, Ints({77, 10}));
    // The last argument is cut to its low 16 bits: 0x12345 goes out as 0x2345.
    EXPECT_SENDS(CZnCSPlayOp::PostToSever(0, PlayOp::WatchTable, 0x12345), 2006, Ints({0}) + Short(13) + Short(0x2345));
    EXPECT_SENDS(CZnCSPlayOp::PostToSever(77, ChipPurchase::AddOn), 2006, Ints({77}) + Short(7) + Short(3));
    CZnPickArg pick{.tableId = 77};
    // Placement 0 is left at its defaults and still goes out as three zeros, so an entry keeps its
    // place in the array. The body is a fixed 160 bytes: 4 for the table and 13 times 12 for the
    // placements.
    pick.placements[1] = {.handIndex = 4, .slotIndex = 2, .rowId = 3};
    EXPECT_SENDS(CZnCSPick::PostToSever(pick), 2007, Padded(Ints({77, 0, 0, 0, 4, 2, 3}), 160));
    EXPECT_SENDS(CZnCSPickTmp::PostToSever(pick), 2041, Padded(Ints({77, 0, 0, 0, 4, 2, 3}), 160));
    EXPECT_SENDS(CZnCSInviteJn::PostToSever(77, {5, 6}), 2039, Ints({77, 2, 5, 6}));
    EXPECT_SENDS(CZnCSRomNew::PostToSever({.name = "room", .passwordDigest = "D"}), 2032,
                 Padded("", 24) + Padded("room", 36) + Padded("D", 48));
    EXPECT_SENDS(CZnCSRomOp::PostToSever({.roomId = 5, .op = RoomOp::Watch, .passwordDigest = "D"}), 2033,
                 Ints({5, 2, 0}) + Padded("D", 48));
    EXPECT_SENDS(CZnCSChmpIn::PostToSever(5), 2011, Ints({5}));
    EXPECT_SENDS(CZnCSChmpOut::PostToSever(5), 2012, Ints({5}));
    EXPECT_SENDS(CZnCSReqChmpDT::PostToSever(5, ChampData::Ranking), 2015, Ints({5, 2}));
    EXPECT_SENDS(CZnCSReqHistory::PostToSever(5, 6), 2016, Ints({5, 6}));
}

TEST_F(Senders, Community) {
    // Id 0 and empty names send nothing; stray bytes would fail the first check below.
    CZnCSfind::PostToSever(0, "");
    CZnCSfrndID::PostToSever(0);
    CZnCSfrndNM::PostToSever("");
    EXPECT_SENDS(CZnCSfind::PostToSever(0, "bob"), 2028, Ints({0}) + Padded("bob", 36));
    EXPECT_SENDS(CZnCSfrndID::PostToSever(5), 2021, Ints({5}));
    EXPECT_SENDS(CZnCSfrndNM::PostToSever("bob"), 2022, Padded("bob", 36));
    EXPECT_SENDS(CZnCSfrndOp::PostToSever(FriendOp::Remove, 5), 2023, Ints({5, 3}));
    EXPECT_SENDS(CZnCSOffChatR::PostToSever(5), 2037, Ints({5}));
    EXPECT_SENDS(CZnCSMailR::PostToSever(5), 2017, Ints({5}));
    EXPECT_SENDS(CZnCSMailG::PostToSever(5), 2024, Ints({5}));
    // An empty list still sends its count of 0.
    EXPECT_SENDS(CZnCSMailD::PostToSever({}), 2025, Ints({0}));
    EXPECT_SENDS(CZnCSMailW::PostToSever(5, "title", "text"), 2018,
                 Ints({5}) + Padded("title", 80) + Padded("text", 240));
    EXPECT_SENDS(CZnCSShare::PostToSever(ShareTarget::Weibo), 2027, Ints({2}));
    EXPECT_SENDS(CZnCSInvite::PostToSever(ShareTarget::WeChat), 2034, Ints({3}));
}

TEST_F(Senders, Shop) {
    EXPECT_SENDS(CZnCSPay::PostToSever(5), 2013, Ints({5}));
    EXPECT_SENDS(CZnCSTask::PostToSever(5), 2026, Ints({5}));
    EXPECT_SENDS(CZnCSBagUse::PostToSever(5), 2029, Ints({5, 1}));
    EXPECT_SENDS(CZnCSBuy::PostToSever(5, 6), 2030, Ints({5, 6}));
    // The ASCII letters are raised to upper case; the hyphen, the digit and the Chinese character
    // stay as they are.
    EXPECT_SENDS(CZnCSExchCode::PostToSever("ab-9礼"), 2043, Counted("AB-9礼"));
    // Of the four items three go out, with a count of 3, and the 250-byte message is cut to 238 in
    // its field of 240.
    const SendGiftBody gift{
        .friendId = 5, .coins = 900, .items = {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, .message = std::string(250, 'x')};
    EXPECT_SENDS(CZnCSGift::PostToSever(gift), 2038,
                 Ints({5, 900, 3, 1, 2, 3, 4, 5, 6}) + Padded(std::string(238, 'x'), 240));
    const CZnDrawArg claim{
        .bagKey = 5, .name = "n", .phone = "p", .carrier = "c", .chatId = "i", .address = "a", .postcode = "z"};
    std::string form = Ints({5});
    // The two empty strings hold the places of fields that claim leaves unset; dropping them would
    // shift the ones after.
    for (const char* text : {"n", "p", "c", "", "i", "", "a", "z"}) form += Counted(text);
    EXPECT_SENDS(CZnCSDrawItm::PostToSever(claim), 2042, form);
}

TEST_F(Senders, Relayed) {
    NtfRegGmCmdfunc("secret", [](const std::vector<std::string>&) {});
    // A registered command is answered with true, and its text must not reach the server as chat.
    EXPECT_TRUE(CMsgChatB::PostToSever(77, "/secret word"));

    const std::string chat = Ints({7, 9, 8, 0}) + Padded("安", 36) + Padded("hi", 128);
    EXPECT_SENDS(CMsgChatW::PostToSever("hi"), 3001, chat);
    EXPECT_SENDS(CMsgChatB::PostToSever(77, "hi"), 3005, Ints({77}) + chat);
    EXPECT_SENDS(CMsgChaFrnd::PostToSever(5, "hi"), 3007, Ints({5}) + chat);
    EXPECT_SENDS(CZnMsgUseItem::PostToSever(77, 5, 3, 10), 3003, Ints({77, 7, 5, 3, 10}));
    // The first two arguments change places on the wire.
    EXPECT_SENDS(CMsgPickUp::PostToSever(1, 2, 3, 4), 3006, Ints({2, 1, 3, 4}));
    EXPECT_SENDS(CMsgCache::PostToSever(), 3008, Ints({0, 0, 0}));
}

}  // namespace
