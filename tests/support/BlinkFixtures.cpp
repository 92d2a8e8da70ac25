/*
 * Provides a known blink table, wraps it in a loadable firmware image and gives tests access to
 * the result. The table is four blocks of 64 bytes; blinkImage() turns each byte into one program
 * word from 0x300 on. load() writes that image to a file and runs it through the real window,
 * after which romLow() and romHigh() read the window's image.
 */
#include "BlinkFixtures.h"

#include "SaveFixtures.h"
#include "pages/Frame_blinkmuster.h"

#include <QPushButton>

#include <vector>

namespace blinkfixtures
{

Table sampleTable()
{
    Table table{};
    struct Params {
        // One row per block, stored below at offsets 53, 54 and 55.
        int count, stretch, flags;
    } const params[4] = {{10, 10, 0x7B}, {20, 25, 0xF0}, {10, 10, 0x7B}, {5, 200, 0x80}};
    for (int b = 0; b < 4; ++b) {
        const int base = 64 * b;
        for (int s = 0; s < 50; ++s) {
            int step = 0;
            // Steps 0 to 3 become 0x53, 0x50, 0x51 and 0x52.
            if (b == 0)
                step = 0x50 | (s % 2 == 0 ? 0x01 : 0) | (s % 3 == 0 ? 0x02 : 0);
            else
                step = b == 1 ? 0x0F : b == 2 ? 0x02 : 0x08;
            table[base + s] = static_cast<std::uint8_t>(step);
        }
        // Values differ within a block and between blocks, so a byte that was moved or overwritten
        // shows up; entry 50 of block 1 is 0xB2.
        for (int i : {50, 51, 52, 56, 57, 58, 59, 60, 61, 62, 63})
            table[base + i] = static_cast<std::uint8_t>(0xA0 + 16 * b + i % 16);
        table[base + 53] = static_cast<std::uint8_t>(params[b].count);
        table[base + 54] = static_cast<std::uint8_t>(params[b].stretch);
        table[base + 55] = static_cast<std::uint8_t>(params[b].flags);
    }
    return table;
}

HexBuilder blinkImage(const Table &table)
{
    HexBuilder hex = accessoryFirmware(0x1, AddressFormat::Motorola);
    std::vector<std::uint16_t> words;
    for (std::uint8_t byte : table)
        words.push_back(static_cast<std::uint16_t>(TableOpcode | byte));
    hex.words(0x300, words);
    return hex;
}

} // namespace blinkfixtures

void BlinkPageTest::load(const blinkfixtures::Table &table, const QString &name)
{
    window->LoadHexFile(blinkfixtures::blinkImage(table).writeTo(path(name)).toStdString());
    // A failed ASSERT leaves just load(); the calling test runs on unless it checks for the
    // failure.
    ASSERT_TRUE(window->btn_save->isEnabled()) << "the load did not run to its end";
    ASSERT_FALSE(window->FrameBlinkmuster1->isHidden());
}

TFrameBlinkmuster &BlinkPageTest::page() const { return *window->FrameBlinkmuster1; }

// Hex_ROM has two strings per program word, low byte first: entry 53 is word 0x335, so its low
// byte is at index 0x66A.
std::string BlinkPageTest::romLow(int entry) const { return window->Hex_ROM[2 * (0x300 + entry)]; }
std::string BlinkPageTest::romHigh(int entry) const { return window->Hex_ROM[2 * (0x300 + entry) + 1]; }
