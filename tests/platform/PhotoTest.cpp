/*
 * Drives the photo panel as a player would, tapping its buttons by label, while the tests stand in
 * for the device by calling the natives with a path. What the panel passes on collects in two
 * lists, one of chosen paths and one of image bytes, which the tests compare after a frame has
 * run. The last test leaves the panel aside and runs the desktop file chooser against shell
 * scripts of its own.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Audio.h"
#include "host/desktop/bridge/FileChooser.h"
#include "platform/java/Natives.h"
#include "platform/photo/PhotoPanel.h"
#include "stage/Screens.h"
#include "stage/Stage.h"
#include "tests/platform/WebSite.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace {

constexpr Color kRed{255, 0, 0};
constexpr const char* kAlbum = "相      册";

class Photo : public testing::Test {
protected:
    /// The photo is wide: red in its middle square, black at its sides.
    Photo() {
        engine::Image photo{.width = 900, .height = 300};
        for (int pixel = 0; pixel < photo.width * photo.height; ++pixel) {
            // The column number divided by 300 gives the third of the picture: pixel 1250 lies in
            // column 350, and 350 / 300 is 1, so it is red. A crop to the middle 300x300 square is
            // therefore red up to its corners.
            const uint8_t red = pixel % photo.width / 300 == 1 ? 255 : 0;
            photo.rgba.insert(photo.rgba.end(), {red, 0, 0, 255});
        }
        EXPECT_TRUE(photo.savePng(choice_));
        g_stage->UnlockTouch();
    }

    void OpenPanel() {
        CZnImgPicker* panel = CZnImgPicker::create();
        panel->SetListener([this](CZnImgPicker* picker) { heard_.push_back(picker->ChosenPath()); });
        panel->SetOnImageDataFunc([this](int, std::string_view bytes) { received_.emplace_back(bytes); });
        game_.Await(StageTag::PhotoSource);
    }

    void AwaitClosed() {
        game_.Await([this] { return !game_.IsOpen(StageTag::PhotoSource); }, 1);
    }

    TempFolder album_;
    std::string choice_ = album_ / "photo.png";
    std::vector<std::string> heard_;
    std::vector<std::string> received_;
    // Declared last, so the game is destroyed first, while the lists and the path that its
    // callbacks use still exist. The album reads choice_ at each call, which lets a test change
    // the answer between two taps.
    drive::Driver game_{{.launch = {.choosePhoto = [this] { return choice_; }}}};
};

TEST_F(Photo, APickReachesItsReceiverOnceCroppedToASquare) {
    OpenPanel();
    game_.Tap(kAlbum);
    AwaitClosed();
    const std::string saved = game_.DataFolder() / "gallery.jpg";
    natives::OnPickPhotoFromGallery(0, saved);
    game_.Frame();

    // Demands exactly one report, so a second call of the listener would fail here too.
    EXPECT_THAT(heard_, testing::ElementsAre(saved));
    ASSERT_EQ(received_.size(), 1u);
    const auto avatar = engine::Image::decode(received_.front());
    ASSERT_TRUE(avatar);
    EXPECT_EQ(avatar->width, avatar->height);
    EXPECT_EQ(avatar->colorAt(0, 0), kRed);
    EXPECT_EQ(avatar->colorAt(avatar->width - 1, avatar->height - 1), kRed);
}

TEST_F(Photo, AFailedPickLeavesThePanelAndALateAnswerOutlivesIt) {
    // The first tap finds an empty choice, which counts as a cancelled album. The real path is
    // kept for the late answer below.
    const std::string photo = std::exchange(choice_, "");
    OpenPanel();
    game_.Tap(kAlbum);
    // This path names no file, so the second tap brings up the error message and the panel stays
    // open.
    choice_ = album_ / "missing.png";
    game_.Tap(kAlbum);
    EXPECT_TRUE(drive::Shows("无法打开这张图片"));
    EXPECT_TRUE(received_.empty());

    game_.Tap(Point(568, 500));
    AwaitClosed();
    // The panel has closed by now, yet the bytes must still arrive through the function it was
    // given.
    natives::OnPickPhotoFromGallery(0, photo);
    game_.Frame();
    EXPECT_EQ(received_.size(), 1u);
}

TEST_F(Photo, ACameraPhotoIsCroppedAndItsOriginalDeleted) {
    OpenPanel();
    game_.Tap("拍      照");
    EXPECT_TRUE(drive::Shows("没有可用的相机"));

    // What a device with a camera would do now. The driver's clock started at a whole second.
    const std::string taken = game_.DataFolder() / ("vcamera_" + std::to_string(engine::clock::wallSeconds()) + ".jpg");
    std::filesystem::copy_file(choice_, taken);
    natives::OnPickImageFromCamera(0, taken);
    game_.Frame();
    EXPECT_THAT(received_, testing::ElementsAre(engine::readWholeFile(game_.DataFolder() / "camera.jpg")));
    EXPECT_FALSE(std::filesystem::exists(taken));

    game_.Tap("取      消");
    AwaitClosed();
}

TEST_F(Photo, ItsButtonsMakeNoSound) {
    choice_.clear();  // The album is cancelled.
    OpenPanel();
    for (const char* button : {kAlbum, "拍      照", "取      消"}) {
        // Empties the record first, so that sounds from opening the panel or from the previous
        // button are not blamed on this tap.
        engine::audio::takeRecentEffects();
        game_.Tap(button);
        EXPECT_THAT(engine::audio::takeRecentEffects(), testing::IsEmpty()) << button;
    }
    AwaitClosed();
}

TEST_F(Photo, ClosedByTheStageItSlidesAwayAndIsGone) {
    OpenPanel();
    g_stage->PopLyrByTag(StageTag::PhotoSource);
    game_.Await([] { return FindScreen<CZnImgPicker>(StageTag::PhotoSource) == nullptr; }, 1);
}

TEST_F(Photo, TheChooserReportsWhatItsDialogPrintsAndCanBeClosed) {
    // With the search path reduced to the album folder, the only zenity to be found is the script
    // written there. Before the first install there is none, and Open gives nothing.
    setenv("PATH", album_.Path().c_str(), 1);
    const auto open = [this] { return FileChooser::Open([this](const std::string& path) { heard_.push_back(path); }); };
    const auto install = [this](const std::string& script) {
        ASSERT_TRUE(engine::writeFileSafely(album_ / "zenity", "#!/bin/sh\n" + script, 0755));
    };
    EXPECT_FALSE(open());

    // Sleep needs its full path because PATH no longer leads to it. With exec it takes the shell's
    // place, so no child process is left behind the one that was started.
    install("exec /bin/sleep 1000");
    EXPECT_TRUE(open()->IsOpen());

    install("echo '/my photos/a.png'");
    const auto chooser = open();
    // The comma runs one frame per poll before looking at the list, because the answer is
    // delivered while the game runs.
    ASSERT_TRUE(Eventually([this] { return game_.Frame(), !heard_.empty(); }));
    EXPECT_THAT(heard_, testing::ElementsAre("/my photos/a.png"));
}

}  // namespace
