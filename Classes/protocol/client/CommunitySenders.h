#pragma once

// The messages that the client sends about mail, friends and sharing.

#include <string_view>
#include <utility>
#include <vector>

#include "protocol/Message.h"
#include "protocol/wire/CommunityRequests.h"

struct CZnCSMailR final : Message<ReadMailBody, "CZnCSMailR"> {
    static void PostToSever(int mailId) { Post({mailId}); }
};

struct CZnCSMailG final : Message<TakeAttachmentsBody, "CZnCSMailG"> {
    static void PostToSever(int mailId) { Post({mailId}); }
};

struct CZnCSMailD final : Message<DeleteMailsBody, "CZnCSMailD"> {
    static void PostToSever(std::vector<int32_t> mailIds) { Post({std::move(mailIds)}); }
};

struct CZnCSMailW final : Message<WriteMailBody, "CZnCSMailW"> {
    static void PostToSever(int receiverId, std::string_view title, std::string_view text) {
        Post({receiverId, title, text});
    }
};

struct CZnCSfrndOp final : Message<FriendOpBody, "CZnCSfrndOp"> {
    static void PostToSever(FriendOp op, int accountId) { Post({accountId, op}); }
};

struct CZnCSfind final : Message<SearchPlayersBody, "CZnCSfind"> {
    static void PostToSever(int accountId, std::string_view nickname) {
        if (accountId > 0 || !nickname.empty()) Post({accountId, nickname});
    }
};

struct CZnCSfrndID final : Message<FriendByIdBody, "CZnCSfrndID"> {
    static void PostToSever(int accountId) {
        if (accountId > 0) Post({accountId});
    }
};

struct CZnCSfrndNM final : Message<FriendByNameBody, "CZnCSfrndNM"> {
    static void PostToSever(std::string_view nickname) {
        if (!nickname.empty()) Post({nickname});
    }
};

struct CZnCSOffChatR final : Message<ChatReadBody, "CZnCSOffChatR"> {
    static void PostToSever(int friendId) { Post({friendId}); }
};

struct CZnCSInvite final : Message<InvitationSharedBody, "CZnCSInvite"> {
    static void PostToSever(ShareTarget target) { Post({target}); }
};

struct CZnCSShare final : Message<SharedBody, "CZnCSShare"> {
    static void PostToSever(ShareTarget target) { Post({target}); }
};
