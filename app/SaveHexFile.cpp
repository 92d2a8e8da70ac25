// Saving: pending page edits, the address rows, the HEX lines, the file.

#include "app/Reader.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const char *const kApplyQuestion = "Geänderte Werte übernehmen?";
const char *const kHexFilter = "HEX|*.hex|TXT|*.txt|*.*|*.*";
} // namespace

void TFormMain::btn_saveClick()
{
    // Pages with unapplied edits, in this order. A hidden page's edits
    // belong to an earlier image and are never asked about.
    const struct {
        const QWidget *page;
        QPushButton *apply;
    } pending[] = {
        {FrameMorv1, FrameMorv1->servo_btn_uebernehmen},
        {FrameBlinkmuster1, FrameBlinkmuster1->blinkmuster_btn_uebernehmen},
        {FrameBlinkmuster_led1, FrameBlinkmuster_led1->led_blinkmuster_btn_uebernehmen},
    };
    for (const auto &[page, apply] : pending) {
        if (page->isHidden() || !apply->isEnabled())
            continue;
        if (platform::warning(kApplyQuestion, platform::MsgButtons::YesNo) != platform::MsgButton::Yes)
            return;
        // Its action runs exactly as for the user's click.
        apply->click();
    }

    // Nothing is rolled back when a later step ends the save: the image
    // keeps the applied pages and the encoded rows.
    if (!CheckRows())
        return;
    EncodeRows();
    HexLineCount = BuildHexLines();
    if (HexLineCount == 0)
        return;

    const int count = std::min(HexLineCount, HexLineMax);
    const std::vector<std::string> lines(HexString.begin(), HexString.begin() + count);

    // The servo page uses the same dialog with its own filter.
    SaveDialog1.filter = kHexFilter;
    SaveDialog1.defaultExt = "hex";
    SaveDialog1.fileName = QFile::decodeName(QByteArray::fromStdString(LastFileName));
    const QString proposed = SaveDialog1.fileName;
    const bool confirmed = SaveDialog1.execute();
    // Replaces the file whole or not at all; a failure leaves the handler as
    // the platform's error, before the status bar changes.
    if (confirmed)
        platform::writeTextLines(SaveDialog1.fileName, lines);

    // After a cancel the proposed name, also when a name was chosen and its
    // overwriting refused before.
    StatusBar1->setPanelText(3, confirmed ? SaveDialog1.fileName : proposed);
}
