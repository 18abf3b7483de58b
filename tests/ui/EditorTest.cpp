/*
 * Drives text fields through simulated touches, key strokes and clipboard content, then compares
 * the stored text with the shown text and the cursor. Each test starts with one field on a blank
 * screen, and Field() adds more below it. The clipboard object outlives the single test, so a test
 * that pastes sets its text first. Typed text goes to the field that was tapped last.
 */
#include "GavoCtrl/input/Editor.h"

#include "GavoCtrl/text/Labels.h"
#include "platform/java/JavaHost.h"
#include "tests/ui/UiTest.h"

namespace {

/// A host that has nothing but a clipboard.
struct Clipboard final : JavaHost {
    std::optional<JavaValue> Call(const JavaMethod& method, std::span<const JavaValue>) override {
        return method.name == "getClipboardContent" ? std::optional<JavaValue>(text) : std::nullopt;
    }
    std::string text;
} g_clipboard;

class Editor : public UiTest {
protected:
    // Inside the default field, which covers x 100 to 500 and y 100 to 140, and above the extra
    // fields at y 300 and 400.
    static constexpr Point kOnField{200, 120};

    Editor() { SetJavaHost(&g_clipboard); }

    CZunEditor* Field(float y) {
        CZunEditor* field = screen_->Add(CZunEditor::create("请输入", Getfont(), 24)).OnTap([this] { ++returns_; });
        field->SetEditRect({100, y, 400, 40});
        return field;
    }
    void Hold(float seconds) {
        Press(kOnField);
        Wait(seconds);
        Release(kOnField);
        Wait(0.2f);
    }

    // Declaration order matters: Field() adds to screen_, so screen_ has to be initialised before
    // field_.
    CZunLayer* screen_ = PushBlankScreen();
    int returns_ = 0;
    CZunEditor* field_ = Field(100);
};

TEST_F(Editor, ChineseIsTypedAndDeletedByCharacterInTheFieldLastTouched) {
    CZunEditor* second = Field(300);
    Tap(kOnField);
    // One backspace removes one character, whatever its length in bytes: the first takes 吗, the
    // second a.
    Type("你好a吗\b\b");
    EXPECT_EQ(field_->GetText(), "你好");
    const Node* cursor = field_->children().front();
    EXPECT_TRUE(cursor->isVisible());
    EXPECT_NEAR(cursor->x(), 2 * 24, 1);

    Tap(second);
    Type("二");
    EXPECT_FALSE(cursor->isVisible());
    // This point lies outside both fields, so the tap takes the keyboard away from the second one.
    Tap({900, 500});
    EXPECT_EQ(engine::keyboard::focus(), nullptr);
    EXPECT_EQ(field_->GetText() + second->GetText(), "你好二");

    Tap(second);
    // The field is removed while it is being edited, so the global pointer to the current field
    // must be cleared with it.
    second->removeFromParent();
    EXPECT_EQ(g_currentEditBox, nullptr);
}

TEST_F(Editor, ATextThatOutgrowsTheFieldShowsItsEnd) {
    const Node* cursor = field_->children().front();
    // Five characters of 24 points fill the width, so of the seven typed the last five are shown.
    field_->SetEditRect({100, 100, 5 * 24, 40});
    Tap(kOnField);
    Type("一二三四五六七");
    EXPECT_EQ(field_->GetText(), "一二三四五六七");
    EXPECT_EQ(field_->shownText(), "三四五六七");
    EXPECT_NEAR(cursor->x(), 5 * 24, 1);
    Type("\b");
    EXPECT_EQ(field_->shownText(), "二三四五六");

    // A taller field wraps first.
    const float firstLine = cursor->y();
    // Now 一二三四五 fills the first line and 六 starts a second, which puts the cursor one character,
    // 24 points, from the left.
    field_->SetEditRect({100, 100, 5 * 24, 60});
    EXPECT_EQ(field_->shownText(), "一二三四五六");
    EXPECT_NEAR(cursor->x(), 24, 1);
    EXPECT_LT(cursor->y(), firstLine);
}

TEST_F(Editor, EveryUsableFieldHearsTheKeyboardComeAndGo) {
    CZunEditor* disabled = Field(300);
    CZunEditor* hidden = Field(400);
    disabled->SetEnable(false);
    hidden->setVisible(false);
    std::string kinds;
    for (CZunEditor* field : {field_, disabled, hidden}) {
        field->SetIMEHandler([&kinds, field](CZunEditor* told, const engine::KeyboardNotice& notice) {
            EXPECT_EQ(told, field);
            kinds += std::to_string(static_cast<int>(notice.kind));
        });
    }
    Tap(kOnField);
    // Each notice adds one digit. Had the disabled or the hidden field been told too, digits would
    // appear more than once.
    EXPECT_EQ(kinds, "01");
    Tap({900, 500});
    EXPECT_EQ(kinds, "0123");
}

TEST_F(Editor, APasswordShowsStars) {
    field_->password = true;
    Tap(kOnField);
    Type("p密码1\b");
    // Three characters in seven bytes give three stars, so stars count characters.
    EXPECT_EQ(field_->GetText(), "p密码");
    EXPECT_EQ(field_->shownText(), "***");

    // What an input method composes is hidden as well, until it is committed.
    engine::keyboard::compose("mi");
    // Three committed characters plus the two composed letters make five stars. The next
    // composition replaces "mi" instead of adding to it, which makes four.
    EXPECT_EQ(field_->shownText(), "*****");
    engine::keyboard::compose("米");
    EXPECT_EQ(field_->shownText(), "****");
    engine::keyboard::type("米");
    EXPECT_EQ(field_->GetText(), "p密码米");
    EXPECT_EQ(field_->shownText(), "****");
}

TEST_F(Editor, FiltersDropAPieceWholeAndLetTheReturnKeyThrough) {
    const struct {
        InputFilter filter;
        std::vector<const char*> pieces;
        const char* kept;
    } cases[] = {
        {{.maxCharacters = 3}, {"一二", "三四", "a", "b"}, "一二a"},
        {{.digitsOnly = true}, {"12a", "7", "８", "12\nx"}, "712"},
        {{.accountCharactersOnly = true}, {"a b", "Z9@_.", "名", "-"}, "Z9@_."},
        {{.noPunctuation = true}, {" ", "a{", "\n,", "好，", "b1"}, "好，b1"},
        {{.noAscii = true}, {"a", "好1", "好"}, "好"},
    };
    // A piece that breaks the filter is dropped whole: with a limit of 3, 三四 would make four
    // characters after 一二, yet the single a still fits. A piece may be cut at a line break, as
    // "12\nx" adds 12.
    for (const auto& c : cases) {
        returns_ = 0;
        field_->filter = c.filter;
        field_->setText({});
        Tap(kOnField);
        for (const char* piece : c.pieces) engine::keyboard::type(piece);
        // A line break inside a longer piece does not count as the return key.
        EXPECT_EQ(returns_, 0);
        Tap(kOnField);
        Type("\n");
        EXPECT_EQ(field_->GetText(), c.kept);
        EXPECT_EQ(returns_, 1) << c.kept;
    }
}

TEST_F(Editor, ALongPressPastesAndATapNeverDoes) {
    g_clipboard.text = "贴上";
    field_->password = true;
    field_->SetPassword("old");
    // Some of these cross into the clock's next second.
    for (float seconds : {0.1f, 0.1f, 0.1f, 0.9f, 0.9f, 3.1f}) Hold(seconds);
    EXPECT_EQ(field_->GetText(), "old");

    // Holds of 0.9 and 3.1 seconds left the text alone, while 1.1 and 2.8 paste, so a press can be
    // too long as well as too short.
    Hold(1.1f);
    // A password field appends what is pasted, unlike the plain field in the next test. With
    // clearOnActivate set it is replaced here too.
    EXPECT_EQ(field_->GetText(), "old贴上");
    EXPECT_EQ(field_->shownText(), "*****");

    g_clipboard.text = "again";
    field_->clearOnActivate = true;
    Hold(2.8f);
    EXPECT_EQ(field_->GetText(), "again");
}

TEST_F(Editor, APasteReplacesAPlainTextUnlessTheFiltersRefuseIt) {
    constexpr InputFilter kDigits{.digitsOnly = true};
    constexpr InputFilter kAccount{.maxCharacters = 8, .accountCharactersOnly = true};
    const struct {
        InputFilter filter;
        const char* clipboard;
        const char* kept;
    } cases[] = {
        {kDigits, "贴上", "12"},
        {kDigits, "", "12"},
        {kDigits, "34", "34"},
        {kDigits, "56\n", "56"},
        {kAccount, "anna_1\n", "anna_1"},
        {kAccount, "a.b@c.cn\n", "a.b@c.cn"},
        {kAccount, "an na\n", "12"},
        {kAccount, "\n", "12"},
    };
    for (const auto& c : cases) {
        field_->filter = c.filter;
        field_->setText("12");
        g_clipboard.text = c.clipboard;
        Hold(1.5f);
        EXPECT_EQ(field_->GetText(), c.kept) << c.clipboard;
    }
}

}  // namespace
