#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "config/records/BoardItem.h"
#include "config/records/ShopRecords.h"
#include "model/store/Records.h"
#include "model/store/ViewedProfile.h"
#include "model/table/Table.h"
#include "protocol/wire/LobbyMessages.h"
#include "protocol/wire/TournamentMessages.h"

using VipTables = std::map<int32_t, CZnTrtTbl>;                  ///< By table id.
using ChampRanking = std::map<int32_t, std::vector<CChmpRnkA>>;  ///< By rank; players may share one.
using ChatList = std::list<CZnChatFLV>;

struct ChampSignCount {
    int32_t count = 0;
    ChampState state = ChampState::Unknown;
};

struct ChampPlace {
    int32_t rank = 0;         ///< 0 for an account that is not ranked.
    int32_t playerCount = 0;  ///< Of the whole ranking.
};

struct ChipSpread {
    int32_t lowest = 0;
    int32_t highest = 0;
    int64_t sum = 0;
    int32_t playerCount = 0;
};

/// What the server has told the client. Message handlers write it and screens read it, all on the main thread.
/// A look-up answers null when there is no such entry.
class CZunDTMng {
public:
    /// Makes g_pDTMng and g_ViewDT, unless they exist.
    static void create();
    /// Saves the hand history and drops both.
    static void destroy();

    /// Forgets the account at a logout.
    void ClearMng();

    // Mail.
    std::vector<CZnMailDB> mails;
    CZnMailDB* GetMail(int32_t mailId);
    void RemoveMail(int32_t mailId);

    // Friends, and the strangers whom the player has chatted with.
    std::list<CZnfrnDB> friends;
    CZnfrnDB* Getfriend(int32_t accountId);
    bool Hasfrnd(int32_t accountId) { return Getfriend(accountId) != nullptr; }
    bool IsfrndOf(int32_t accountId, CfrnType type);
    std::vector<CZnfrnDB> GetfrndOf(CfrnType type) const;
    /// A known player is updated where he stands.
    void Addfriend(const CZnfrnDB& record, bool atFront);
    void Delefriend(int32_t accountId);
    /// When the player last invited anybody to a table, by GetCurTM.
    std::optional<int64_t> lastInvitationTime;

    // Friend chat. Lines that came while the player was away go to the front, live ones to the back.
    ChatList chat;
    ChatList GetUrdMsgLst() const;
    ChatList GetReadMsgLst() const;
    /// The chat becomes the read lines followed by the unread ones.
    void RefChatFlvLst(ChatList read, ChatList unread);
    /// The lines from and to a player.
    ChatList GetAccOffChatFLV(int32_t accountId) const;
    /// Whether an unread line is from the player.
    bool GetAccUrdChatFLV(int32_t accountId) const;
    void RemoveOffChatFLV(int32_t accountId);
    void RemoveAllChatFLV() { chat.clear(); }
    /// The chat outlives a lost connection. At a login this drops what the server sends again, and other accounts'
    /// lines.
    void DropStaleChat(int32_t ownId);

    // The bag and prizes.
    std::map<int32_t, CZnBagDB> bag;          ///< By bag key.
    std::map<std::string, CZnGoodsDB> goods;  ///< By name.
    CZnAddrDB address;
    CZnBagDB* GetBagDB(int32_t bagKey);
    CZnBagDB* GetBagByID(int32_t itemId);
    CZnBagDB* GetBagByType(CZnItmT type);
    bool HasBagItem(CZnItmT type) { return GetBagByType(type) != nullptr; }

    // The lobby's lists.
    std::map<int32_t, CZnRomInf> rooms;          ///< By room id.
    std::map<CZnBrdType, VipTables> vipTables;   ///< By kind of list.
    std::map<int32_t, int32_t> playersPerLevel;  ///< By table level.
    CZnRomInf* GetRom(int32_t roomId);
    bool HasRoom(std::string_view name) const;
    CZnTrtTbl* GetOneTreat(CZnBrdType type, int32_t tableId);
    VipTables GetTableObjDTOf(CZnBrdType type) const;
    int32_t GetPlyCountOfTable(int32_t levelId) const;
    const std::vector<CZnTopDT>& GetTopList(CZnTopType type) { return top_lists_[type]; }
    void CopyTopList(CZnTopType type, std::vector<CZnTopDT> entries) { top_lists_[type] = std::move(entries); }

    // The table levels, which come from the configuration and are dropped at a logout.
    const CZnBoardItm* GetBoardInI(int32_t levelId) const;
    std::vector<CZnBoardItm> GetBoardInIOf(CZnBrdType type) const;
    void TryReloadBoardInI();

    // The tables that the player sits at or watches.
    std::map<int32_t, CZunTable> runningTables;  ///< By table id.
    std::vector<int32_t> tableIds;               ///< In the server's order.
    CZunTable* GetRunTable(int32_t tableId);
    /// Creates the table when it is new.
    CZunTable& GetTableIf(int32_t tableId) { return runningTables[tableId]; }
    void RemoveTable(int32_t tableId);
    /// Takes the server's list. The tables that are no longer on it are dropped, and their ids returned.
    std::vector<int32_t> CopyTableList(std::vector<int32_t> ids);
    void UpdateAnte(int32_t tableId, int32_t ante);
    void ReadyRound(int32_t tableId);
    bool IsAnti(int32_t tableId);

    CZunJoin& AddOneJoin(const CZnJoinDT& record);
    /// When it is the own player who leaves, the whole table goes.
    void RemoveOneJoin(int32_t tableId, int32_t accountId);
    CZunJoin* GetOneJoin(int32_t tableId, int32_t accountId);
    CZunJoin* GetMineJoin(int32_t tableId);
    bool HasJonTable(int32_t tableId) { return GetMineJoin(tableId) != nullptr; }
    std::vector<CZunJoin*> GetCurSeat(int32_t tableId);
    std::list<CZunJoin> GetAllJoin(int32_t tableId);

    // Tournaments.
    std::map<int32_t, ChampSignCount> champSignCounts;  ///< By tournament id.
    int32_t GetSignCountOfChamp(int32_t champId) const;
    ChampState GetStateOfChamp(int32_t champId) const;
    void AddChampDetail(const CZnChmpInf& detail) { champ_details_[detail.champId] = detail; }
    const CZnChmpInf* GetChampDetail(int32_t champId) const;
    void AddOneTableInf(int32_t champId, std::span<const CZnTblInf> tables, bool replace);
    const std::vector<CZnTblInf>* GetOneTableInf(int32_t champId) const;

    void RefChampRank(int32_t champId, const CChmpOneRnk& entry, int32_t listNumber);
    void ClearChampRank(int32_t champId) { champ_rankings_.erase(champId); }
    /// Empty when there is none.
    const ChampRanking& GetChampRank(int32_t champId) const;
    bool HasChampRank(int32_t champId) const { return !GetChampRank(champId).empty(); }
    ChampPlace GetRankNum(int32_t champId, int32_t accountId) const;
    /// Renumbers the entries 1, 2, 3 ... without gaps.
    void GenChampRankNo(int32_t champId);
    ChipSpread CalMinMaxJetonInRank(int32_t champId) const;
    int32_t GetMaxDate(int32_t champId) const;

    // The hand history.
    HandHistory history;
    /// Replaces the history by the own account's file.
    void LoadTableHis();
    /// Writes the history, when it changed, for the account that it was loaded for.
    void SaveTableHis();
    void AddTableHis(CZnTableHis table, RoundHistory round);
    CZnTableHis* GetTableHis(int32_t tableId, int32_t startTime);

private:
    std::map<CZnTopType, std::vector<CZnTopDT>> top_lists_;
    std::map<int32_t, CZnChmpInf> champ_details_;
    std::map<int32_t, std::vector<CZnTblInf>> champ_tables_;
    std::map<int32_t, ChampRanking> champ_rankings_;
    std::optional<int32_t> history_account_;
    bool history_changed_ = false;
};

extern std::unique_ptr<CZunDTMng> g_pDTMng;
