/*
 * Reads a script line by line and turns each command into calls on the Driver. RunScript trims and
 * counts the lines, RunLine picks the command by its first word and by how many numbers follow,
 * and a Failure from either the command or the driver is thrown on with its line attached. Only
 * texts and stack write to the output.
 */
#include "tools/drive/Script.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>

#include "tools/drive/Tour.h"

namespace drive {

const char* const kScriptHelp = R"(The script, on standard input (points are design points, from the lower left):
  wait SECONDS
  tap X Y | tap TEXT | tap PICTURE.png
  drag X1 Y1 X2 Y2
  type TEXT                       "\n" at its end is Return
  back
  until TEXT|STAGE_TAG [SECONDS]  fails the script when it does not come
  texts                           prints the visible labels
  stack                           prints the stage tags, top first
  shot FILE.png
  open CLASS                      opens a screen that no control leads to)";

namespace {

// The whole word must be a number: "12.5" gives 12.5, while "12a" and an empty word give nothing.
std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

/// Takes the first word off a line.
std::string_view TakeWord(std::string_view& line) {
    const std::string_view word = line.substr(0, line.find(' '));
    // Drops the spaces after the word too: "tap  80 72" yields "tap" and leaves "80 72". After the
    // last word the search finds nothing, and the minimum keeps the cut within the line.
    line.remove_prefix(std::min(line.find_first_not_of(' ', word.size()), line.size()));
    return word;
}

/// Empty unless every word is a number.
std::vector<float> ToNumbers(std::string_view words) {
    std::vector<float> numbers;
    while (!words.empty()) {
        const std::optional<float> number = ToNumber(TakeWord(words));
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

void RunUntil(Driver& driver, std::string_view what) {
    // The last word is a time limit only if it is a number with something before it: "until Game
    // over 5" waits 5 seconds for "Game over", while "until 12" looks for 12 itself with the
    // default patience.
    const size_t space = what.rfind(' ');
    const std::optional<float> given =
        space == std::string_view::npos ? std::nullopt : ToNumber(what.substr(space + 1));
    if (given) what = what.substr(0, space);
    const float seconds = given.value_or(Driver::kPatience);

    // A number between the Update and Splash tags means a screen; one outside that range is
    // awaited as text.
    const float tag = ToNumber(what).value_or(0);
    if (tag >= static_cast<float>(StageTag::Update) && tag <= static_cast<float>(StageTag::Splash)) {
        driver.Await(static_cast<StageTag>(tag), seconds);
    } else if (what.ends_with(".png")) {
        driver.AwaitPicture(what, seconds);
    } else {
        driver.Await(what, seconds);
    }
}

void RunType(Driver& driver, std::string_view text) {
    // The script holds a backslash and an n, two characters, which are cut off and replaced by a
    // real line break.
    const bool returns = text.ends_with("\\n");
    driver.Type(returns ? std::string(text.substr(0, text.size() - 2)) + '\n' : std::string(text));
}

void RunLine(Driver& driver, std::string_view rest, std::ostream& output) {
    const std::string_view command = TakeWord(rest);
    // One word that is no number empties the list, so "tap 80 72" touches a point while "tap 80
    // coins" falls through to the label. "tap 5" has too few numbers and also looks for a label.
    const std::vector<float> numbers = ToNumbers(rest);
    if (command == "wait" && numbers.size() == 1) return driver.Wait(numbers[0]);
    if (command == "tap" && numbers.size() == 2) return driver.Tap({numbers[0], numbers[1]});
    if (command == "tap" && !rest.empty()) return rest.ends_with(".png") ? driver.TapPicture(rest) : driver.Tap(rest);
    if (command == "drag" && numbers.size() == 4)
        return driver.Drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    if (command == "type") return RunType(driver, rest);
    if (command == "back") return driver.Back();
    if (command == "until" && !rest.empty()) return RunUntil(driver, rest);
    if (command == "shot" && !rest.empty()) return driver.Shot(rest);
    if (command == "open") {
        if (!ScreenOpener::Open(std::string(rest))) throw Failure("no such screen to open");
        return driver.Wait(0.5f);
    }
    if (command == "texts") {
        for (const std::string& text : Texts()) output << text << '\n';
    } else if (command == "stack") {
        for (const StageTag tag : driver.Stack()) output << static_cast<int>(tag) << '\n';
    } else {
        throw Failure("not a command (see --help)");
    }
    // Reached only after texts and stack, so that a program reading the output gets the answer
    // before it sends its next command.
    output.flush();
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count as well, so the number in a Failure matches the script's
        // own lines.
        ++number;
        line.erase(0, line.find_first_not_of(" \t"));
        // The carriage return goes too, for scripts with Windows line ends. Spaces at the end of a
        // type command are lost with it.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.front() == '#') continue;
        try {
            RunLine(driver, line, output);
        } catch (const Failure& failure) {
            throw Failure("line " + std::to_string(number) + " (" + line + "): " + failure.what());
        }
    }
}

}  // namespace drive
