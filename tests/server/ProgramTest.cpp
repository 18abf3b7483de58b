// The HTTP side, and gavo-server as a program.

#include <sys/socket.h>

#include <cstdio>

#include "GavoUtil/text/Format.h"
#include "tests/server/ServerTest.h"
#include "tools/server/World.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Drives the fixture's server through its web port with raw requests, and starts the real program
// as a child process for the cases in which it must refuse to run.
class ProgramTest : public ServerTest {
protected:
    // The request is the method and path alone; the rest of the head is added here, with a length
    // of 0 when there is no form. No step of the clock is needed for the reply.
    std::string Http(const std::string& request, const std::string& form = {}) {
        const server::Descriptor socket = ConnectToLoopback(server_->WebPort());
        const std::string text = request + " HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
                                 Format("Content-Length: %zu\r\n\r\n", form.size()) + form;
        ::send(socket.Number(), text.data(), text.size(), MSG_NOSIGNAL);
        std::string reply;
        // Reads until the server closes the connection or an error ends it, so a connection that
        // stays open would block the test here.
        for (char byte = 0; ::recv(socket.Number(), &byte, 1, 0) == 1;) reply += byte;
        return reply;
    }

    /// What the program prints before it fails.
    std::string Failure(const std::string& arguments) {
        // The quotes keep the folder path in one piece for the shell, while the arguments stay
        // bare so that it splits them into words. Error output joins the same pipe.
        const std::string command =
            Format("'%s' --data-dir '%s' %s 2>&1", GAVO_SERVER, folder_.Path().c_str(), arguments.c_str());
        std::FILE* program = ::popen(command.c_str(), "r");
        std::string output;
        // The byte is held as an int so that EOF stays distinct from every real character.
        for (int byte = 0; (byte = std::fgetc(program)) != EOF;) output += static_cast<char>(byte);
        EXPECT_NE(::pclose(program), 0);
        return output;
    }
};

TEST_F(ProgramTest, ServesTheVersionFileAndThePagesAndNothingElse) {
    EXPECT_THAT(Http("GET /AppApk/version.txt"), EndsWith("\r\n\r\n0\n"));
    for (const std::string page : {"UpdateAndroid", "GvaoAbout", "GvaoAgreement"}) {
        EXPECT_THAT(Http("GET /gameupdate/" + page + ".html"), HasSubstr("<h1>")) << page;
    }
    EXPECT_THAT(Http("GET /gameupdate/../Table/Keys.csv"), StartsWith("HTTP/1.1 404"));
}

TEST_F(ProgramTest, ATestPaymentIsCreditedInTheNextStep) {
    WireClient& ann = Enter("Ann");
    // A pack that is no number is refused at once and yields no result for Ann. Of the four
    // payments only pack 2 and pack 99 reach her, as Paid and Failed.
    EXPECT_THAT(Http("POST /pay", "account=22.Ann&pack=x"), StartsWith("HTTP/1.1 400"));
    EXPECT_THAT(Http("POST /pay", "account=22.Ann&pack=2&bill=1"), StartsWith("HTTP/1.1 200"));
    Http("POST /pay", "account=22.Ann&pack=99");
    Http("POST /pay", "account=22.Nobody&pack=1");
    Run();

    const std::vector<PayResultBody> results = ann.Received<PayResultBody>();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].result, PayResult::Paid);
    EXPECT_EQ(results[1].result, PayResult::Failed);
    EXPECT_EQ(ann.Value(CZnVType::Coins), server::kStartingCoins + server_->data.coinPacks.at(2).gems);
}

TEST_F(ProgramTest, ATakenPortOrABadOptionGivesOneClearLine) {
    const std::string game = std::to_string(server_->GamePort());
    const std::string web = std::to_string(server_->WebPort());
    // The fixture's server holds both ports while the second process starts. The web case passes
    // port 0 for the game, so only the web port can collide.
    for (const auto& [arguments, word] :
         std::vector<std::pair<std::string, std::string>>{{"--port " + game, game},
                                                          {"--port 0 --web-port " + web, web},
                                                          {"--port 0 --pack none", "none"},
                                                          {"--what", "--what"}}) {
        const std::string output = Failure(arguments);
        EXPECT_THAT(output, HasSubstr(word));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
