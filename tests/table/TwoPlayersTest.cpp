// Three real programs in real time: the server, and two games that meet at one of its tables.

#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "GavoUtil/text/Format.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Journeys.h"

namespace {

using testing::HasSubstr;

constexpr const char* kLogIn = R"(until 1005 120
until bkgNotice.png 120
wait 1
back
wait 1
tap txt_Login01.png
until 1006 120
wait 1
tap txtQuick01.png
until 确 定 200
tap 确 定
)";
constexpr const char* kStreet = "until btn_Auto_Pick.png 120\ntap 自动摆牌\ntap 确 定\n";
constexpr const char* kResult = "until bkg_score_frame02.png 120\ntexts\n";

/// A program that runs beside the test.
class Program {
public:
    explicit Program(const std::string& command) : output_(::popen(("echo $$; exec " + command).c_str(), "r")) {
        id_ = std::stoi(ReadLine());
    }
    ~Program() {
        if (!output_) return;
        ::kill(id_, SIGTERM);
        ::pclose(output_);
    }

    std::string ReadLine() {
        char line[256] = {};
        return std::fgets(line, sizeof line, output_) ? line : "";
    }
    /// All that it prints, up to its end, which must be a success.
    std::string Finish() {
        std::string text;
        for (std::string line; !(line = ReadLine()).empty();) text += line;
        EXPECT_EQ(::pclose(std::exchange(output_, nullptr)), 0) << text;
        return text;
    }

private:
    std::FILE* output_;
    pid_t id_ = 0;
};

/// Leaves the two players' accounts in the folder's "server", past the role screen and the welcomes.
void MakeAccounts(const std::filesystem::path& folder) {
    drive::Driver game({.launch = {.dataFolder = folder}, .startTime = std::time(nullptr)});
    for (const char* name : {"Ann", "Bob"}) {
        game.Launch().account = name;
        drive::Me(game).nickname = name;
    }
}

TEST(TwoPlayersTest, TwoGamesPlayAHandAtOneTableOfTheServerProgram) {
    const TempFolder temp;
    const char* folder = temp.Path().c_str();
    MakeAccounts(temp.Path());
    std::ofstream(temp.Path() / "script") << kLogIn << kStreet << kStreet << kStreet << kStreet << kResult;

    Program server(Format("'%s' --data-dir '%s/server' --port 0 --house-players 0", GAVO_SERVER, folder));
    int gamePort = 0;
    int webPort = 0;
    const char* greeting = "gavo-server: game on 127.0.0.1:%d, web on 127.0.0.1:%d";
    ASSERT_EQ(std::sscanf(server.ReadLine().c_str(), greeting, &gamePort, &webPort), 2);

    const auto play = [&](const char* name) {
        return Format(
            "'%s' --data-dir '%s/%s' --account %s --server 127.0.0.1:%d --web http://127.0.0.1:%d <'%s/script' 2>&1",
            GAVO_DRIVE, folder, name, name, gamePort, webPort, folder);
    };
    Program ann(play("Ann"));
    Program bob(play("Bob"));
    for (Program* game : {&ann, &bob}) EXPECT_THAT(game->Finish(), AllOf(HasSubstr("\nAnn\n"), HasSubstr("\nBob\n")));
}

}  // namespace
