/*
 * Checks that settings outlast a restart, that damaged files are kept aside, that the password
 * digest is stored sealed and that the sound switches work. The tests compare two views of one
 * store: the GetZun calls, which unseal the digest, and the engine's own settings, which show the
 * stored text.
 */
#include "GavoUtil/Settings.h"

#include <gmock/gmock.h>

#include "GavoUtil/Sound.h"
#include "GavoUtil/text/Base64.h"
#include "GavoUtil/text/Md5.h"
#include "engine/base/SafeFile.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "tests/support/DataFolderTest.h"
#include "tests/support/LogCapture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

class Settings : public DataFolderTest {
protected:
    // Closing drops what is in memory, so the next access reads the file again.
    static void Restart() { engine::settings::close(); }

    const std::string digest_ = ZunMD5("open sesame");
};

TEST_F(Settings, EveryTypeSurvivesARestart) {
    SetZunInt("int", -7);
    SetZunBool("bool", false);
    SetZunFloat("float", 0.1f);
    SetZunDouble("double", 1e-300);
    SetZunString("text", "好\"\n");
    Restart();
    EXPECT_EQ(GetZunInt("int"), -7);
    // The default is the opposite of the stored value, so a lost entry would show.
    EXPECT_FALSE(GetZunBool("bool", true));
    EXPECT_EQ(GetZunFloat("float"), 0.1f);
    EXPECT_EQ(GetZunDouble("double"), 1e-300);
    EXPECT_EQ(GetZunString("text"), "好\"\n");
    EXPECT_EQ(GetZunInt("absent", 3), 3);
    // A value of another type counts as absent and gives the default.
    EXPECT_EQ(GetZunInt("text", 3), 3);
}

TEST_F(Settings, ADamagedFileIsSetAside) {
    int number = 0;
    // In turn: cut off, empty, not an object at the top, and an entry that holds an object. Each
    // makes the whole file count as damaged.
    for (const char* damage : {"{\"a\": 1", "", "[1]", "{\"a\": {}}"}) {
        Write(data_ / "settings.json", damage);
        Restart();
        EXPECT_EQ(GetZunInt("a", 5), 5);
        SetZunInt("a", 6);
        Restart();
        EXPECT_EQ(GetZunInt("a"), 6);
        // The number goes up with each round, so earlier damaged files are still there.
        EXPECT_EQ(engine::readWholeFile(data_ / ("settings.json.damaged-" + std::to_string(++number))), damage);
    }
}

TEST_F(Settings, TheDigestIsKeptButNowhereInTheClear) {
    const LogCapture log;
    SetZunString(setting::kPasswordDigest, digest_);
    Restart();
    EXPECT_EQ(GetZunString(setting::kPasswordDigest), digest_);

    for (const auto& file : fs::directory_iterator(data_.Path())) {
        EXPECT_THAT(*engine::readWholeFile(file), Not(HasSubstr(digest_)));
    }
    // Decoding must not reveal the digest either, so Base64 alone would not pass.
    EXPECT_THAT(CBase64::Decode(*engine::settings::getString(setting::kPasswordDigest)), Not(HasSubstr(digest_)));
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr(digest_))));
    EXPECT_EQ(fs::status(data_ / "install.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Settings, ATamperedOrForeignDigestReadsAsEmpty) {
    SetZunString(setting::kPasswordDigest, digest_);
    const std::string sealed = *engine::settings::getString(setting::kPasswordDigest);
    std::string flipped = CBase64::Decode(sealed);
    // A single changed bit in the last byte must be enough for refusal.
    flipped.back() ^= 1;
    // An altered seal, one cut short, and a digest that was never sealed.
    for (const std::string& stored : {CBase64::Encode(flipped), sealed.substr(0, 20), digest_}) {
        engine::settings::setString(setting::kPasswordDigest, stored);
        EXPECT_EQ(GetZunString(setting::kPasswordDigest), "");
    }
    // The intact text is back, so the empty result below comes from the changed key file alone.
    // There is no restart in between: the new key counts at once.
    engine::settings::setString(setting::kPasswordDigest, sealed);
    Write(data_ / "install.key", std::string(32, 'k'));
    EXPECT_EQ(GetZunString(setting::kPasswordDigest), "");
}

TEST_F(Settings, TheTwoSoundSwitchesAreObeyed) {
    Write(package_ / "a.mp3", "sound");
    SoundId effect = NtfPlaySound("a.mp3");
    EXPECT_NE(effect, 0u);
    // Takes the id by reference and sets it to zero.
    NtfStopSound(effect);
    EXPECT_EQ(effect, 0u);
    SetZunBool(setting::kEffectsOn, false);
    EXPECT_EQ(NtfPlaySound("a.mp3"), 0u);
    // The one entry is from the first call; with the switch off the effect never reaches the audio
    // service.
    EXPECT_EQ(engine::audio::takeRecentEffects().size(), 1u);

    SetZunBool(setting::kMusicOn, false);
    NtfPlayBkgMusic("a.mp3");
    EXPECT_FALSE(IsBkgMusicPlaying());
    // The music asked for while the switch was off is remembered, and lifting the pause starts it.
    NtfPauseBkgMusic(false);
    EXPECT_TRUE(IsBkgMusicPlaying());
}

}  // namespace
