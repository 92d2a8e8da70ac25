// Recognition of the loaded image and the application of its catalogue entry.

#include "app/Reader.h"

#include "catalogue/VariantCatalogue.h"
#include "catalogue/VariantDetection.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
const char *const kNotRecognised = "Das HEX-File konnte leider nicht erkannt werden";
const char *const kAddressHint =
    "gültiger Adressbereich: 1 bis %d\n'0' für unbenutzt (keine Reaktion auf irgendeinen Befehl)";
const char *const kFunctionHint = "gültiger Bereich für die Funktions-Nummer: 1 bis %d";
} // namespace

void TFormMain::DetectVariantId() { VariantId = detectVariantId(Hex_ROM); }

// At most one flag becomes true. With neither, LoadHexFile hides the address rows.
void TFormMain::DetectAddressFormat()
{
    const AddressFormat format = detectAddressFormat(Hex_ROM);
    MotorolaFormat = format == AddressFormat::Motorola;
    DccFormat = format == AddressFormat::Dcc;
}

// Takes the mode, captions, layout and page from the catalogue entry of VariantId, then sets
// limits, hints and visibility. VariantId and the format flags must be detected before, and
// DecodeRows must run after, as it depends on the modes and captions set here.
void TFormMain::ApplyVariant()
{
    // An image without a catalogue entry must not inherit the mode of the one loaded before.
    RgMode = false;
    FunctionDecoderMode = false;
    bool recognised = false;
    ResetLayout();
    DefaultConfigText.clear();

    if (const VariantEntry *entry = findVariant(VariantId)) {
        if (!entry->forcedConfig.empty())
            DefaultConfigText = entry->forcedConfig;
        // A variant without captions would otherwise get the warning below, as only a captioned
        // row counts as recognition there.
        if (entry->recognisedWithoutRows)
            recognised = true;
        RgMode = entry->mode == VariantMode::RedGreen;
        FunctionDecoderMode = entry->mode == VariantMode::FunctionDecoder;
        for (const RowCaption &caption : entry->captions) {
            // Row 0 and rows outside the arrays get no caption from the catalogue.
            if (caption.row <= 0 || caption.row >= RowCount)
                continue;
            QLabel *label = RowLabel[caption.row];
            label->setText(QString::fromStdString(caption.text));
            // ArrangeRows measures the label widths, so each label must fit its new text first.
            label->adjustSize();
        }
        VariantTitle = entry->title;
        // After the captions: the one-column layout places the edits by the
        // widest caption.
        ArrangeRows(entry->rowsPerColumn, entry->gapAfterRow);
        VariantUrl = variantUrl(DocumentationBase, *entry);
        if (entry->page != kNoPage)
            ShowPage(entry->page);
    }

    // A configuration forced by the catalogue entry takes precedence; the chip family's is only
    // the fallback.
    if (DefaultConfigText.empty())
        DefaultConfigText = chipFamilyConfig(Hex_ROM);
    const std::string suffix = chipFamilySuffix(DefaultConfigText);
    // The suffix is appended to the file name that LoadHexFile put into this panel, so a second
    // call without a new load would add it twice.
    if (!suffix.empty())
        StatusBar1->setPanelText(3, StatusBar1->panelText(3) + QString::fromStdString(suffix));

    ShowTitle(VariantTitle);

    // Has to follow the choice of mode, which the DCC limit depends on, and precede the hints,
    // which show the limits: a DCC red/green image gives "1 bis 2044".
    if (MotorolaFormat)
        SetMotorolaLimits();
    else if (DccFormat)
        SetDccLimits();

    const QString addressHint = QString::asprintf(kAddressHint, MaxAddress);
    const QString functionHint = QString::asprintf(kFunctionHint, MaxFunction);
    for (int i = 0; i < RowCount; ++i) {
        // The caption alone decides whether a row is in use, as in the checks at load and save.
        if (RowLabel[i]->text().isEmpty()) {
            RowLabel[i]->hide();
            RowAddressEdit[i]->hide();
            RowAddressEdit[i]->setToolTip(QString()); // hint display off
            RowFunctionEdit[i]->hide();
            RowRgButton[i]->hide();
            continue;
        }
        recognised = true;
        RowLabel[i]->show();
        RowAddressEdit[i]->show();
        RowFunctionEdit[i]->setVisible(!RgMode);
        RowRgButton[i]->setVisible(RgMode);
        RowAddressEdit[i]->setToolTip(addressHint);
        RowFunctionEdit[i]->setToolTip(functionHint);
    }

    // Only a notice: the load goes on afterwards.
    if (!recognised)
        platform::warning(kNotRecognised, platform::MsgButtons::Ok);

    btn_goweb->setText(QString::fromStdString(VariantUrl));
}
