// Turntable controllers, single- and two-turnout accessory decoders with
// their signal, switching and track variants, the function decoders of the
// two-turnout family, the eight-output relay decoder and the turnout
// decoders with feedback.

#include "catalogue/CatalogueBuilders.h"
#include "catalogue/VariantCatalogue.h"

namespace catalogue_detail
{

namespace
{

using namespace catalogue_build;

constexpr VariantMode RG = VariantMode::RedGreen;
constexpr VariantMode FD = VariantMode::FunctionDecoder;

// The turntable rows: four control rows, then one row per position from row 8,
// "Position" and the number without a blank.
CaptionList turntable(int positions)
{
    // The four control texts take rows 4 to 7, which puts position 1 on row 8 directly after them;
    // rows 1 to 3 get no caption. With 12 positions the last one is on row 19. A fifth control
    // text would land on row 8 as well, so the second start row would have to move with it.
    return rows({"Licht", "Step", "Turn (180°)", "Drehrichtung"}, 4) +
           rows(numbered("Position", 1, positions), 8);
}

// The turntable controllers run only on the 12F629/16F630.
VariantEntry turntableEntry(VariantEntry entry)
{
    // The entry comes in by value and goes out again, so the call can be wrapped around variant
    // inside the table's initializer list.
    entry.forcedConfig = "CC01";
    return entry;
}

// For an entry whose caption list is empty. The builder leaves this flag at its default, under
// which an entry needs used rows to count as recognised. It wraps a variant call in the same way
// as turntableEntry.
VariantEntry withoutRows(VariantEntry entry)
{
    entry.recognisedWithoutRows = true;
    return entry;
}

// Makes the accessory half of the table. Caption lists that serve several entries are named first,
// and each entry gets its own copy. A code may stand in one entry only, across both halves:
// findVariant returns the first match, so a second entry with the same code would not be found
// through it.
std::vector<VariantEntry> build()
{
    // Firmware versions that differ in code and title but not in rows share one list, here 0x8,
    // 0x208 and 0x308. A change to the list reaches all three.
    const CaptionList kelvo = rows({"Weiche", "Licht"});
    const CaptionList twoTurnouts = rows({"Weiche 1", "Weiche 2"});
    // The prefix ends in a blank because numbered puts nothing between prefix and number.
    const CaptionList fourOutputs = rows(numbered("Ausgang / Out ", 1, 4));
    // The same four rows as fourOutputs except for the suffix on row 3, which is why the texts are
    // spelled out and not numbered.
    const CaptionList fourOutputsFl =
        rows({"Ausgang / Out 1", "Ausgang / Out 2", "Ausgang / Out 3 (FL)", "Ausgang / Out 4"});
    const CaptionList track1 = rows({"Weichen-Adresse"});
    const CaptionList blink4 = rows(numbered("Blink ", 1, 4));
    // The texts are joined before rows counts them, so the added one follows on as row 5. It needs
    // the explicit Texts because a bare braced list cannot be an operand of +.
    const CaptionList neonOutputs = rows(numbered("Ausgang / Out ", 1, 4) + Texts{"Hell-Dunkel"});
    const CaptionList neonOutputsFl = rows(
        {"Ausgang / Out 1", "Ausgang / Out 2", "Ausgang / Out 3 (FL)", "Ausgang / Out 4", "Hell-Dunkel"});
    const CaptionList tervan = rows(numbered("Weiche ", 1, 4));

    // The three numbers after the mode are rowsPerColumn, gapAfterRow and page, in that order. All
    // are plain numbers, so the compiler does not notice two of them swapped. An entry may list
    // several codes, as 0x1A4100 and 0x1B4100 do; both then lead to the same title and rows.
    return {
        turntableEntry(variant({0x30FF}, "Drehscheibe 48 Position", RG, 15, 0, kNoPage, "", turntable(24))),
        turntableEntry(variant({0x17E800}, "Drehscheibe 24 Position", RG, 7, 0, kNoPage, "", turntable(12))),
        variant({0x8}, "Kelvo", RG, 99, 0, 1, "/bau_weiche/kv_weiche.htm", kelvo),
        variant({0x208}, "Kelvo  ab V3.51", RG, 99, 0, 1, "/bau_weiche/kv_weiche.htm", kelvo),
        variant({0x308}, "Kelvo  ab V3.58", RG, 99, 0, 1, "/bau_weiche/kv_weiche.htm", kelvo),
        variant({0x9}, "Kelvo Andreas", RG, 99, 0, kNoPage, "/bau_weiche/kv_andreas.htm",
                rows({"Blinken", "Signal"})),
        variant({0xA}, "Dravik", RG, 99, 0, 1, "/bau_weiche/dv_weiche.htm", twoTurnouts),
        variant({0x20A}, "Dravik ab V3.51", RG, 99, 0, 1, "/bau_weiche/dv_weiche.htm", twoTurnouts),
        variant({0x30A}, "Dravik ab V3.58", RG, 99, 0, 1, "/bau_weiche/dv_weiche.htm", twoTurnouts),
        variant({0x30C}, "Kelvo-Trevok ab V3.58", RG, 99, 0, 1, "/bau_weiche/dv_weiche.htm", twoTurnouts),
        variant({0x4}, "Dravik - 3Wege", RG, 99, 0, kNoPage, "/bau_weiche/dv_3wege.htm",
                rows({"Links", "Mitte", "Rechts"})),
        variant({0x3}, "Dravik - Signal 2x2", RG, 99, 0, 1, "/bau_weiche/dv_signal_2x2.htm",
                rows({"Signal 1 grün", "Signal 1 rot", "Signal 2 grün", "Signal 2 rot"})),
        variant({0x5}, "Dravik - Signal 1x4", RG, 99, 0, kNoPage, "/bau_weiche/dv_signal_1x4.htm",
                fourOutputs),
        variant({0xB}, "Dravik - Schalten", RG, 99, 0, 1, "/bau_weiche/dv_dauer.htm", fourOutputs),
        variant({0x2}, "Dravik - Spur 1", RG, 99, 0, 1, "/bau_weiche/dv_spur1.htm", track1),
        variant({0x202}, "Dravik - Spur 1  ab V3.51", RG, 99, 0, 1, "/bau_weiche/dv_spur1.htm", track1),
        variant({0x302}, "Dravik - Spur 1  ab V3.58", RG, 99, 0, 1, "/bau_weiche/dv_spur1.htm", track1),
        variant({0x6}, "Dravik - Signal HL", RG, 99, 0, kNoPage, "/bau_weiche/dv_signal_hl.htm",
                rows({"Vorsignal: Vmax", "Vorsignal: Halt", "Vorsignal: 100", "Vorsignal: 40/60",
                      "Hauptsignal: Vmax", "Hauptsignal: Halt", "Hauptsignal: 100/40/60"})),
        variant({0x7}, "Dravik - Signal StraBa", RG, 99, 0, kNoPage, "", rows({"Signal", "Kennlicht"})),
        // The CV list covers the address area; no row is used.
        withoutRows(variant({0x4400}, "F-Dekoder mit CV", FD, 99, 0, 6, "/bau_fdek/fdek_sw.htm", {})),
        variant({0x3D00}, "Dravik - F-Dekoder Schalten", FD, 99, 0, 1, "/bau_weiche/dv_funktion_1.htm",
                fourOutputs),
        variant({0x13D00}, "Dravik - F-Dekoder Schalten ab V0.60", FD, 99, 0, 1,
                "/bau_weiche/dv_funktion_1.htm", fourOutputsFl),
        variant({0x3F00}, "Dravik - F-Dekoder Blinken", FD, 99, 0, kNoPage, "/bau_weiche/dv_funktion_3.htm",
                blink4),
        variant({0x13F00}, "Dravik - F-Dekoder Blinken ab V0.60", FD, 99, 0, 1,
                "/bau_weiche/dv_funktion_3.htm", blink4),
        // Function-decoder mode like the other neon entries, so that its rows
        // are decoded at the load and written back at the save.
        variant({0x4000}, "Dravik - F-Dekoder Neon ab V0.37", FD, 99, 0, kNoPage,
                "/bau_weiche/dv_funktion_2.htm", rows({"Ein", "Hell-Dunkel"})),
        variant({0x4100}, "Dravik/Quarl - F.Dekoder Neon ab V0.42", FD, 99, 0, kNoPage,
                "/bau_weiche/dv_funktion_2.htm", neonOutputs),
        variant({0x1A4100, 0x1B4100}, "Dravik/Quarl - F-Dekoder Neon ab V0.44", FD, 99, 0, 1,
                "/bau_weiche/dv_funktion_2.htm", neonOutputs),
        variant({0x2A4100, 0x2B4100}, "Dravik/Quarl - F-Dekoder Neon ab V0.60", FD, 99, 0, 1,
                "/bau_weiche/dv_funktion_2.htm", neonOutputsFl),
        variant({0x3C00}, "Dravik - Funktionsdekoder Weiche", FD, 99, 0, kNoPage,
                "/bau_weiche/dv_funktion_4.htm", twoTurnouts),
        variant({0x69}, "Relaisdekoder 8", RG, 99, 8, 1, "/bau_relais/relais8-s.htm",
                rows(numbered("Ausgang / Out ", 1, 8) + Texts{"All"})),
        variant({0x65}, "Tervan", RG, 99, 0, 1, "/bau_s88n/tervan-n.htm", tervan),
        variant({0x265}, "Tervan ab V3.51", RG, 99, 0, 1, "/bau_s88n/tervan-n.htm", tervan),
        variant({0x365}, "Tervan ab V3.58", RG, 99, 0, 1, "/bau_s88n/tervan-n.htm", tervan),
    };
}

} // namespace

const std::vector<VariantEntry> &accessoryDecoderEntries()
{
    // Built on the first call and not at program start, so the order in which source files
    // initialise their globals does not matter. The joined catalogue holds copies of these
    // entries.
    static const std::vector<VariantEntry> entries = build();
    return entries;
}

} // namespace catalogue_detail
