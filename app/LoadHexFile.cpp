// Loading a HEX file into the image: the lines, the image reset, the records,
// recognition, the ID and configuration questions and the address rows.

#include "app/Reader.h"

#include "core/HexRecord.h"
#include "platform/Dialogs.h"
#include "platform/NumberConversion.h"
#include "platform/PlatformError.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{

const char *const kHexFilter = "HEX|*.hex|TXT|*.txt|*.*|*.*";
const char *const kNoId = "In dem HEX-File wurde kein Wert für die ID gefunden.";
const char *const kNoConfig = "In dem HEX-File wurde kein Config-Wert gefunden.";
const char *const kNoConfigCreate =
    "In dem HEX-File wurde kein Config-Wert gefunden. Standard-Wert erzeugen?";

std::string upperCased(std::string line)
{
    for (char &c : line)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return line;
}

// Character n of a line, counted from 1; empty past the line's end.
std::string characterAt(const std::string &line, std::size_t n)
{
    return n >= 1 && n <= line.size() ? line.substr(n - 1, 1) : std::string();
}

// One version digit as the runtime converts it: anything but a decimal
// digit fails with the platform's error.
double versionDigit(const std::string &digit)
{
    return platform::strToFloat(QString::fromLatin1(digit.c_str()));
}

// d1.d2d3 as a 32-bit float; each sum is formed at higher precision and
// narrowed, so 3, 5, 4 give the float nearest to 3.54.
float firmwareVersion(const std::string &line)
{
    const long double d1 = versionDigit(characterAt(line, 15));
    const long double d2 = versionDigit(characterAt(line, 19));
    const long double d3 = versionDigit(characterAt(line, 23));
    const float tenths = static_cast<float>(d1 + 0.1L * d2);
    return static_cast<float>(static_cast<long double>(tenths) + 0.01L * d3);
}

// A line is held up to TextLineLengthMax characters. The longest record has
// 11 + 2 x 255 = 521 characters (":", length, address, type, 255 data bytes,
// checksum). The record reader looks at nothing past a record's data
// (character 9 + 2 x 255 = 519 at most; the checksum is not read), compares
// whole lines only with the end and address records of 11 and 15
// characters, and quotes a line whole up to HexMessageQuoteMax characters,
// the longest record among them: a cut line, still longer than all of
// these, reads as the whole one. The comparison reads its lines the same way.
static_assert(platform::TextLineLengthMax > HexMessageQuoteMax && HexMessageQuoteMax > 11 + 2 * 255);

} // namespace

void TFormMain::btn_loadClick()
{
    OpenDialog1.filter = kHexFilter;
    OpenDialog1.fileName = QFile::decodeName(LastFileName.c_str());
    if (!OpenDialog1.execute())
        return;
    const std::string name = QFile::encodeName(OpenDialog1.fileName).toStdString();
    LoadHexFile(name);
    FindNeighbourFiles(name);
}

void TFormMain::LoadHexFile(const std::string &name)
{
    if (name.empty())
        return;
    // Throws before anything has changed when the file cannot be read. One
    // line past the store is enough for the range warnings below. A long
    // line is cut, which changes no record's outcome (see above).
    const std::vector<std::string> lines =
        platform::readTextLines(QFile::decodeName(name.c_str()), HexLineMax + 1);

    for (int panel = 0; panel < 3; ++panel)
        StatusBar1->setPanelText(panel, QString());
    StatusBar1->setPanelText(3, QFile::decodeName(name.c_str()));
    LastFileName = name;

    for (int k = 0; k < HexLineMax; ++k)
        set_HexString(k, std::string());
    // Lines from 1024 on have no place: the first one gets the range warning,
    // the rest are dropped without one box each.
    const int lineCount = static_cast<int>(std::min<std::size_t>(lines.size(), HexLineMax + 1));
    for (int k = 0; k < lineCount; ++k)
        set_HexString(k, upperCased(lines[k]));
    HexLineCount = static_cast<int>(lines.size());

    for (int i = 0; i < EeSize; ++i)
        Hex_EE[i] = "FF";
    for (int i = 0; i < RomSize; ++i)
        Hex_ROM[i] = i % 2 == 0 ? "FF" : "3F";
    RomMaxIndex = 0;
    EeMaxIndex = 0;
    IdText.clear();
    IdFound = false;
    ConfigFound = false;
    ConfigOmitted = false;
    FirmwareVersion = 0.0f;
    btn_save->setEnabled(false);
    for (QWidget *frame :
         std::initializer_list<QWidget *>{FrameZusatz1, FrameBlinkmuster1, FrameBlinkmuster_led1,
                                          FrameMorvAdr1, FrameMorv1, FrameRegister1})
        frame->hide();

    // get_HexString answers "error" at line 1024, which the parser refuses.
    for (int k = 0; k < HexLineCount; ++k) {
        const std::string line = get_HexString(k);
        if (line.empty())
            continue;
        if (!ParseHexLine(line))
            return;
        if (line.compare(0, 6, ":08400") == 0) {
            StatusBar1->setPanelText(0, QString::fromLatin1(("ID: " + characterAt(line, 11)).c_str()));
            StatusBar1->setPanelText(1, QString::fromLatin1(("V " + characterAt(line, 15) + "." +
                                                             characterAt(line, 19) + characterAt(line, 23))
                                                                .c_str()));
            FirmwareVersion = firmwareVersion(line);
        }
    }

    DetectVariantId();
    DetectAddressFormat();
    ApplyVariant();

    if (!IdFound &&
        platform::warning(kNoId, platform::MsgButtons::CancelIgnore) != platform::MsgButton::Ignore)
        return;
    // "0000" is what the info dialog shows for a word nobody chose; written,
    // it would turn on code protection and the LP oscillator, so the save
    // leaves the record out.
    if (!ConfigFound) {
        bool create = false;
        if (DefaultConfigText.empty())
            platform::warning(kNoConfig, platform::MsgButtons::Ignore);
        else
            create = platform::warning(kNoConfigCreate, platform::MsgButtons::YesIgnore) ==
                     platform::MsgButton::Yes;
        ConfigText = create ? DefaultConfigText : "0000";
        ConfigOmitted = !create;
    }

    const char *format = MotorolaFormat ? "Mot" : DccFormat ? "DCC" : "ohne";
    StatusBar1->setPanelText(2, format);
    if (!MotorolaFormat && !DccFormat) {
        for (int i = 0; i < RowCount; ++i) {
            RowLabel[i]->hide();
            RowAddressEdit[i]->hide();
            RowFunctionEdit[i]->hide();
            RowRgButton[i]->hide();
        }
    }

    DecodeRows();
    btn_save->setEnabled(true);
}
