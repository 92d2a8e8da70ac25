/*
 * Builds servo decoder images on top of variantImage() and runs them through the window.
 * saveAndReadBytes() queues the dialog answers, triggers the save and returns the written file as
 * a flat array.
 */
#include "ServoAddressFixtures.h"

#include "InfoFixtures.h"
#include "SaveFixtures.h"

#include <QComboBox>

// Records lie 0x80 words apart: record 2, entry 101 is word 0x5E5.
int servoEntryWord(int record, int entry) { return 0x500 + 0x80 * (record - 1) + entry; }

HexBuilder servoFirmware(int variantCode)
{
    HexBuilder hex = variantImage(variantCode);
    for (int word = 0x500; word < 0x700; ++word)
        hex.word(word, 0x3400);
    for (int record = 1; record <= 4; ++record) {
        setServoEntry(hex, record, 101, 10);
        setServoEntry(hex, record, 102, 10);
    }
    return hex;
}

HexBuilder &setServoEntry(HexBuilder &hex, int record, int entry, std::uint8_t value)
{
    return hex.word(servoEntryWord(record, entry), static_cast<std::uint16_t>(0x3400 | value));
}

void ServoPageTest::load(const HexBuilder &hex, const QString &name)
{
    window->LoadHexFile(hex.writeTo(path(name)).toStdString());
}

void ServoPageTest::choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    // Qt emits activated for a user's choice but not from setCurrentIndex(), so it is sent by
    // hand.
    emit combo->activated(index);
}

std::vector<int> ServoPageTest::saveAndReadBytes(const QString &name, bool pending)
{
    // Answers are used in order, and the question comes before the save dialog.
    if (pending)
        dialogs.answerMessage(platform::MsgButton::Yes);
    dialogs.answerSave(path(name));
    window->btn_saveClick();
    const WrittenHex written = readWrittenHex(path(name));
    std::vector<int> bytes(0x4400, -1);
    for (const auto &[address, value] : written.bytes)
        if (address < static_cast<int>(bytes.size()))
            bytes[address] = value;
    return bytes;
}
