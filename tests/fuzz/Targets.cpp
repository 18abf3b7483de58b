/*
 * Wraps the client's decoders and parsers as functions that take arbitrary bytes, and lists them
 * by name. Some targets work straight on the bytes, others first write them to a file, and the
 * message target plays them into a running game. A crash is a finding by itself; where a wrong
 * result would go unnoticed, the target calls abort to turn it into one. State that outlives an
 * input is held through shared pointers, because std::function needs a copyable callable.
 */
#include "tests/fuzz/Targets.h"

#include <fstream>

#include "GavoCtrl/text/FaceIcon.h"
#include "GavoCtrl/text/Text.h"
#include "GavoUtil/formats/Csv.h"
#include "GavoUtil/formats/Ini.h"
#include "GavoUtil/formats/ResourcePack.h"
#include "config/records/TableLoader.h"
#include "engine/draw/Image.h"
#include "model/flow/Machine.h"
#include "model/history/HistoryFormat.h"
#include "net/stream/Frame.h"
#include "platform/update/Archive.h"
#include "platform/update/VersionFile.h"
#include "protocol/Registry.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Journeys.h"
#include "tools/drive/TableSteps.h"

namespace {

/// A target that is handed its input as a file.
FuzzTarget OnFile(void (*use)(const std::filesystem::path& file)) {
    return [use, folder = std::make_shared<TempFolder>()](std::string_view input) {
        // Each input overwrites the previous one, and the temporary stream is closed before the
        // file is used.
        std::ofstream(*folder / "input", std::ios::binary) << input;
        use(*folder / "input");
    };
}

/// Runs frames through the decoder and the handlers of a game whose player sits at a table.
class Messages {
public:
    Messages() { NtfRegMsgGen(registry_); }

    void Receive(std::string_view input) {
        // Inputs leave their traces in the game. A new one now and then keeps those few, and the table there.
        if (++inputs_ % kInputsForAGame == 0 || !game_ || !g_in_gm) StartGame();
        CZunIStm ring(input);
        static_cast<void>(DecodeFrames(ring, [this](const FrameHeader& header, CZunIStm& body) {
            // An unknown id gives no message and is passed over. Handlers run only after the body
            // was read successfully, so they don't see half-filled messages.
            const auto message = registry_.CreatePacket(header.id);
            if (message && message->Read(body, header.version)) message->Execute();
        }));
        // Lets the game advance one frame, so that effects the handlers put off come to light with
        // the input that caused them.
        game_->Frame();
    }

private:
    static constexpr int kInputsForAGame = 400;

    void StartGame() {
        // Ends the old game before the next is built. Assignment alone would construct the second
        // while the first still exists.
        game_.reset();
        game_ = std::make_unique<drive::Driver>();
        drive::EnterHall(*game_);
        drive::JoinTable(*game_);
        drive::AwaitOwnTurn(*game_);
    }

    CZunGenMng registry_;
    std::unique_ptr<drive::Driver> game_;
    int inputs_ = 0;
};

FuzzTarget MakeMessages() {
    return [messages = std::make_shared<Messages>()](std::string_view input) { messages->Receive(input); };
}

FuzzTarget MakePack() {
    return OnFile([](const std::filesystem::path& file) {
        ResourcePack pack;
        if (!pack.Open(file)) return;
        // Reads every listed name, since opening does not yet exercise the reading of contents.
        for (const auto& [name, place] : pack.Index()) pack.Read(name);
    });
}

// Every table the loader asks for gets the same bytes, so one input passes through all row
// readers. Afterwards the same bytes are parsed as an INI file.
FuzzTarget MakeCsv() {
    return [ini = OnFile([](const std::filesystem::path& file) { CZunIni{file}; })](std::string_view input) {
        ConfigTables tables;
        TableLoader(
            tables, [input](std::string_view) { return std::string(input); }, [](auto&&...) {})
            .LoadAll({});
        ini(input);
    };
}

FuzzTarget MakeHistory() {
    return [](std::string_view input) {
        HandHistory history;
        DecodeHistory(input, history);
        HandHistory again;
        // Whatever was decoded, even from damaged input, must survive encoding and decoding again
        // without gaining entries.
        if (!DecodeHistory(EncodeHistory(history), again) || again.size() > history.size()) std::abort();
    };
}

FuzzTarget MakeMarkup() {
    // The game is not used directly, but it lives as long as the target and so surrounds all the
    // text drawing.
    return [game = std::make_shared<drive::Driver>()](std::string_view input) {
        OutlinedText(input, 24);
        WrappedText(input, 24, {200, 300});
        CZunText::create()->SetRichHTMLTextW(input, 24, {200, 300}, HAlign::Center, VAlign::Center, color::kWhite);
        BoxedText(input, 24, {60, 300});
        // No frame runs here, so the objects made for this input are released by hand and don't
        // pile up.
        engine::releaseFrameObjects();
    };
}

/// Photos come from web servers, and pictures in updates.
FuzzTarget MakePicture() {
    return [](std::string_view input) { static_cast<void>(engine::Image::decode(input)); };
}

FuzzTarget MakeVersion() {
    return [](std::string_view input) {
        for (const UpdateItem& item : ParseVersionFile(std::string(input), 300)) item.FileName();
    };
}

FuzzTarget MakeArchive() {
    return OnFile([](const std::filesystem::path& file) {
        // The empty last part gives the path a trailing separator.
        const std::filesystem::path folder = file.parent_path() / "update" / "";
        UnpackArchive(file, folder, [](int) { return true; });
        // With the update folder gone, the input file must be the one entry left. An archive
        // member that climbed out with ../ would be a second one.
        std::filesystem::remove_all(folder);
        // Nothing may have been written beside the update folder.
        if (std::distance(std::filesystem::directory_iterator(file.parent_path()), {}) != 1) std::abort();
    });
}

}  // namespace

// The map stores functions that make targets, so looking one up starts no game and creates no
// folder for the others.
const std::map<std::string, FuzzTarget (*)()>& FuzzTargets() {
    static const std::map<std::string, FuzzTarget (*)()> kTargets = {
        {"archive", MakeArchive},   {"csv", MakeCsv},   {"history", MakeHistory}, {"markup", MakeMarkup},
        {"messages", MakeMessages}, {"pack", MakePack}, {"picture", MakePicture}, {"version", MakeVersion}};
    return kTargets;
}
