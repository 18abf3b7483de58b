#pragma once

#include <map>
#include <string_view>

namespace server {

class Server;

/// Adds a file's answers to every server. Define one at the end of the file:
///
///     const Topic kShop("shop", [](Server& server) { server.On(Buy); });
class Topic {
public:
    using SetUp = void (*)(Server&);

    Topic(std::string_view name, SetUp setUp) { All().emplace(name, setUp); }

    /// By name, so that the order in which the files are linked cannot change a seeded game.
    static std::multimap<std::string_view, SetUp>& All() {
        static std::multimap<std::string_view, SetUp> topics;
        return topics;
    }
};

}  // namespace server
