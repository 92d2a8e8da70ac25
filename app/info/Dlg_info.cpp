#include "app/info/Dlg_info.h"

#include "app/Reader.h"
#include "app/info/InfoText.h"
#include "core/HexRecord.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QFontDatabase>

TfrmInfo *frmInfo = nullptr;

namespace {

const char *const kFileFilter = "HEX|*.hex|TXT|*.txt|*.*|*.*";
// Lines of the second file compared: sixteen times those kept, far more than
// any image of these chips needs; the rest of a longer file is not read.
constexpr std::size_t kCompareLinesRead = 16 * 1024;

// The comparison works on text, where "ff" and "FF" would count as different. Only ASCII letters
// change, whatever the locale.
std::string upperCased(std::string line)
{
    for (char &c : line)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return line;
}

} // namespace

TfrmInfo::TfrmInfo(QWidget *owner) : QDialog(owner)
{
    // The dialog's font before its controls exist: they take it as they are
    // made, instead of each resolving its font again afterwards.
    setFont(platform::sansFont(11));
    setupUi(this);
    for (QWidget *bold : {static_cast<QWidget *>(Label3), static_cast<QWidget *>(lbl_ID),
                          static_cast<QWidget *>(btn_close)})
        bold->setFont(platform::sansFont(11, true));
    QFont courier(QStringLiteral("Courier"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    Memo1a->setFont(courier);
    Memo3a->setFont(courier);
    // Panel 0 is 400 wide, panel 1 takes the rest.
    StatusBar1->setPanelWidths({400, 0});
    eepromMemo = new MemoLines(Memo1a);
    romMemo = new MemoLines(Memo3a);

    connect(btn_compare, &QPushButton::clicked, this, platform::guarded([this] { btn_compareClick(); }));
    connect(btn_close, &QPushButton::clicked, this, platform::guarded([this] { btn_closeClick(); }));

    fill();
}

void TfrmInfo::fill()
{
    fillMemos();
    publishMemos();
}

void TfrmInfo::fillMemos()
{
    if (!FormMain)
        return;
    TFormMain &image = *FormMain;
    edt_config->setText(QString::fromLatin1(image.ConfigText.c_str()));
    edt_ID->setText(QString::fromLatin1(image.IdText.c_str()));
    lbl_anzahl->setText(QString::fromStdString(infotext::romByteCount(image.RomMaxIndex + 1)));
    lbl_anzahl->adjustSize();

    // A refused index (its warning is shown) ends the fill there, so the ROM
    // dump is not made after a refused EEPROM byte.
    eepromMemo->clear();
    bool refused = false;
    const auto eeByte = [&](int index) {
        std::string byte = image.get_Hex_EE(index);
        refused = refused || byte == "error";
        return byte;
    };
    for (const std::string &line : infotext::eepromDump(eeByte, image.EeMaxIndex))
        eepromMemo->add(line);
    romMemo->clear();
    if (refused)
        return;
    const auto romByte = [&](int index) { return image.get_Hex_ROM(index); };
    for (const std::string &line : infotext::romDump(romByte, image.RomMaxIndex))
        romMemo->add(line);
}

void TfrmInfo::btn_compareClick()
{
    compare();
    publishMemos();
}

void TfrmInfo::compare()
{
    eepromMemo->clear();
    romMemo->clear();
    EeDiffCount = 0;
    RomDiffCount = 0;
    IdDiffCount = 0;
    ConfigDiffCount = 0;

    OpenDialog1.filter = kFileFilter;
    if (!OpenDialog1.execute())
        return;
    const QString secondFile = OpenDialog1.fileName;
    // Long lines are cut as the load cuts them, which changes no record's
    // outcome.
    const std::vector<std::string> lines = platform::readTextLines(secondFile, kCompareLinesRead);

    const std::string firstFile = FormMain ? FormMain->LastFileName : std::string();
    StatusBar1->setPanelText(0, QString("File 1 = %1").arg(QFile::decodeName(QByteArray::fromStdString(firstFile))));
    StatusBar1->setPanelText(1, QString("File 2 = %1").arg(secondFile));
    eepromMemo->add("");

    CompareLines.fill(std::string());
    for (std::size_t i = 0; i < lines.size() && i < CompareLines.size(); ++i)
        CompareLines[i] = upperCased(lines[i]);

    // The lines read, the file's first kCompareLinesRead, are all compared,
    // also those beyond the ones kept.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = i < CompareLines.size() ? CompareLines[i] : upperCased(lines[i]);
        if (!CompareHexLine(line))
            return;
    }

    eepromMemo->add(infotext::blankLine);
    romMemo->add(infotext::blankLine);
    eepromMemo->add(infotext::eepromTotal(EeDiffCount));
    romMemo->add(infotext::romTotal(RomDiffCount));
    romMemo->add(infotext::idTotal(IdDiffCount));
    romMemo->add(infotext::configTotal(ConfigDiffCount));
}

bool TfrmInfo::CompareHexLine(const std::string &line)
{
    // The reader's record rules: same fields, same refusals, same places.
    const HexRecord record = decodeHexRecord(line);
    if (!record.accepted()) {
        platform::plainMessage(hexRecordMessage(record, HexMessageStyle::Comparison));
        return false;
    }
    if (!FormMain)
        return false;
    TFormMain &image = *FormMain;
    switch (record.kind) {
    case HexRecordKind::ProgramMemory:
        for (int k = 0; k < record.count(); ++k) {
            const int index = record.start + k;
            const std::string mine = image.get_Hex_ROM(index);
            if (mine == "error")
                return false;
            const std::string theirs = record.dataByte(k);
            if (mine != theirs) {
                romMemo->add(infotext::romDifference(index, mine, theirs));
                ++RomDiffCount;
            }
        }
        break;
    case HexRecordKind::Eeprom:
        for (int k = 0; k < record.count(); ++k) {
            const int index = record.start + k;
            const std::string mine = image.get_Hex_EE(index);
            if (mine == "error")
                return false;
            const std::string theirs = record.eepromByte(k);
            if (mine != theirs) {
                eepromMemo->add(infotext::eepromDifference(index, mine, theirs));
                ++EeDiffCount;
            }
        }
        break;
    case HexRecordKind::Id:
        if (record.idText() != image.IdText) {
            romMemo->add(infotext::blankLine);
            romMemo->add(infotext::idDifference(image.IdText, record.idText()));
            ++IdDiffCount;
        }
        break;
    case HexRecordKind::Config:
        if (record.configText() != image.ConfigText) {
            romMemo->add(infotext::blankLine);
            romMemo->add(infotext::configDifference(image.ConfigText, record.configText()));
            ++ConfigDiffCount;
        }
        break;
    default:
        break; // accepted records without data to compare
    }
    return true;
}

void TfrmInfo::publishMemos()
{
    // A dialog not shown yet (the one made at start never is) takes its text
    // when it shows or from the event loop, not while the program starts.
    if (!isVisible())
        return;
    eepromMemo->publish();
    romMemo->publish();
}

void TfrmInfo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    platform::runGuarded([this] { publishMemos(); });
}

void TfrmInfo::btn_closeClick() { close(); }
