// Arbitrary input must never crash the reader or the writer, nor leave an
// image entry that is not a two-character text, nor produce a malformed
// record: a file written by the program is always one the program reads.

#include "support/HexBuilder.h"
#include "support/ImageFixtures.h"
#include "support/InfoFixtures.h"
#include "app/Reader.h"
#include "app/info/Dlg_info.h"
#include "catalogue/VariantCatalogue.h"
#include "platform/Dialogs.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// Answers every box as if the user closed it; counts what was asked.
class AnyAnswer : public platform::Dialogs {
public:
    AnyAnswer() { platform::installDialogs(this); }
    ~AnyAnswer() override { platform::installDialogs(nullptr); }
    platform::MsgButton message(platform::MsgIcon, const QString &, platform::MsgButtons) override
    {
        ++boxes;
        return platform::MsgButton::None;
    }
    std::optional<QString> openFileName(const platform::FileRequest &) override { return std::nullopt; }
    std::optional<QString> saveFileName(const platform::FileRequest &) override { return std::nullopt; }
    void openUrl(const QString &) override {}
    void showException(const QString &) override { ++boxes; }
    int boxes = 0;
};

// A line near the record syntax: a valid record of a random kind, then a
// few random changes (characters replaced, cut, added).
std::string mutatedRecord(std::mt19937 &random)
{
    static const int addresses[] = {0x0000, 0x0010, 0x1FF8, 0x1FFE, 0x4000, 0x4008, 0x400E,
                                    0x4200, 0x42F0, 0x43F0, 0x43FE, 0x2000, 0x4100};
    std::uniform_int_distribution<int> pick(0, 12), length(0, 20), byte(0, 255), type(0, 6);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(length(random)));
    for (std::uint8_t &value : data)
        value = static_cast<std::uint8_t>(byte(random));
    std::string line = HexBuilder::record(addresses[pick(random)], type(random), data);
    static const std::string alphabet = "0123456789ABCDEFGZ:; \t.-";
    std::uniform_int_distribution<int> changes(0, 3), letter(0, static_cast<int>(alphabet.size()) - 1);
    for (int n = changes(random); n > 0 && !line.empty(); --n) {
        std::uniform_int_distribution<std::size_t> at(0, line.size() - 1);
        switch (changes(random)) {
        case 0:
            line[at(random)] = alphabet[letter(random)];
            break;
        case 1:
            line.resize(at(random));
            break;
        default:
            line.insert(at(random), 1, alphabet[letter(random)]);
            break;
        }
    }
    return line;
}

bool everyEntryIsTwoCharacters(const TFormMain &window)
{
    for (const std::string &entry : window.Hex_ROM)
        if (entry.size() != 2)
            return false;
    for (const std::string &entry : window.Hex_EE)
        if (entry.size() != 2)
            return false;
    return true;
}

} // namespace

TEST(Robustness, MutatedRecordsNeverBreakTheImageOrTheWrittenFile)
{
    AnyAnswer answers;
    auto window = std::make_unique<TFormMain>();
    std::mt19937 random(20141120);
    for (int file = 0; file < 300; ++file) {
        std::vector<std::string> lines;
        for (int k = 0; k < 12; ++k)
            lines.push_back(mutatedRecord(random));
        parseLines(*window, lines);
        ASSERT_TRUE(everyEntryIsTwoCharacters(*window)) << "file " << file;

        const std::vector<std::string> written = buildLines(*window);
        for (const std::string &line : written)
            ASSERT_TRUE(recordSound(line)) << line;
        // What was written reads back without a complaint and gives the same lines.
        if (!written.empty()) {
            const int before = answers.boxes;
            ASSERT_TRUE(parseLines(*window, written));
            EXPECT_EQ(answers.boxes, before);
            EXPECT_EQ(buildLines(*window), written);
        }
    }
}

TEST(Robustness, RandomBytesAsAFileLoadWithoutCrashing)
{
    AnyAnswer answers;
    auto window = std::make_unique<TFormMain>();
    std::mt19937 random(629);
    std::uniform_int_distribution<int> byte(0, 255), count(0, 200);
    for (int file = 0; file < 200; ++file) {
        std::vector<std::string> lines(static_cast<std::size_t>(count(random) % 8));
        for (std::string &line : lines)
            for (int n = count(random); n > 0; --n)
                line += static_cast<char>(byte(random));
        parseLines(*window, lines);
        ASSERT_TRUE(everyEntryIsTwoCharacters(*window)) << "file " << file;
        // A save of whatever was read is well formed or refused with a box.
        for (const std::string &line : buildLines(*window))
            ASSERT_TRUE(recordSound(line)) << line;
    }
}

namespace {

// Clicks every enabled push button of a page (apply, discard, copy, tools,
// file buttons) and returns how many it clicked.
int clickEveryButton(QWidget *page)
{
    int clicked = 0;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (!button->isEnabled() || button->isHidden())
            continue;
        button->click();
        ++clicked;
    }
    return clicked;
}

// Types an odd text into every shown, enabled edit of a page.
void typeIntoEveryEdit(QWidget *page, std::mt19937 &random)
{
    static const char *const texts[] = {"",   "abc", "-1",  "99999999999", "0",   "255",
                                        "256", "1,5", "nan", "-2147483648", " 7", "0,05"};
    std::uniform_int_distribution<int> pick(0, 11);
    for (QLineEdit *edit : page->findChildren<QLineEdit *>())
        if (edit->isEnabled() && !edit->isHidden() && !edit->isReadOnly())
            edit->setText(texts[pick(random)]);
}

} // namespace

TEST(Robustness, EveryPageCopesWithRandomTablesAndEeprom)
{
    AnyAnswer answers;
    QTemporaryDir dir;
    TFormMain::OverrideSettingsFileName(dir.filePath("hexvarnitor.ini"));
    auto window = std::make_unique<TFormMain>();
    std::mt19937 random(1905);
    std::uniform_int_distribution<int> byte(0, 255);
    int pagesShown = 0;
    for (const VariantEntry &entry : variantCatalogue()) {
        if (entry.page == kNoPage)
            continue;
        for (int round = 0; round < 3; ++round) {
            HexBuilder hex = variantImage(entry.codes.front());
            // Random low bytes over the tables the pages read, random EEPROM.
            for (int word = 0x100; word < 0x700; ++word)
                hex.word(word, static_cast<std::uint16_t>(0x3400 | byte(random)));
            for (int index = 0; index < 256; ++index)
                hex.eeprom(index, static_cast<std::uint8_t>(byte(random)));
            const QString name = hex.writeTo(dir.filePath("random.hex"));
            window->LoadHexFile(name.toStdString());
            ASSERT_TRUE(window->btn_save->isEnabled()) << entry.title;
            for (QWidget *page : window->findChildren<QFrame *>()) {
                if (page->parentWidget() != window.get() || page->isHidden())
                    continue;
                ++pagesShown;
                typeIntoEveryEdit(page, random);
                clickEveryButton(page);
            }
            ASSERT_TRUE(everyEntryIsTwoCharacters(*window)) << entry.title;
            for (const std::string &line : buildLines(*window))
                ASSERT_TRUE(recordSound(line)) << entry.title << ": " << line;
        }
    }
    EXPECT_GT(pagesShown, 50);
}

TEST(Robustness, TheComparisonCopesWithMutatedRecords)
{
    AnyAnswer answers;
    auto window = std::make_unique<TFormMain>();
    std::mt19937 random(1113);
    parseLines(*window, HexBuilder().words(0, {0x3001, 0x3000, 0x3000}).id(1, 3, 5, 4).config(0x01CC)
                            .eepromBytes(0, {1, 2, 3}).lines());
    for (int round = 0; round < 200; ++round) {
        TfrmInfo info(window.get());
        const auto romDump = info.romLines().size();
        const auto eeDump = info.eepromLines().size();
        for (int k = 0; k < 10; ++k)
            info.CompareHexLine(mutatedRecord(random));
        // Every difference counted is listed: one line each, two for ID and
        // configuration (a blank line first).
        EXPECT_EQ(info.eepromLines().size(), eeDump + info.EeDiffCount);
        EXPECT_EQ(info.romLines().size(),
                  romDump + info.RomDiffCount + 2 * (info.IdDiffCount + info.ConfigDiffCount));
    }
}
