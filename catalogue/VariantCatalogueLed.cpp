// LED decoders (switching, signals, level crossing, traffic light, light
// effects, LED function decoders, the numbered signal decoders), servo
// decoders and the blink-pattern decoders.

#include "catalogue/CatalogueBuilders.h"
#include "catalogue/VariantCatalogue.h"

namespace catalogue_detail
{

namespace
{

using namespace catalogue_build;

// Visible in this source file only, as is build below, so the same names in the accessory source
// do not clash at link time.
constexpr VariantMode RG = VariantMode::RedGreen;
// Used here for 0x3E00, 0x13E00 and 0x4200. The mode is not derived from the code; it has to be
// given with each entry.
constexpr VariantMode FD = VariantMode::FunctionDecoder;

// Makes the LED, servo and blink half of the table. Lists used whole are kept as CaptionList,
// while those that get joined or prefixed stay Texts until rows numbers the finished sequence. The
// order matters: rows(nsSignal + nsSignal) gives rows 1 to 16, whereas joining two separately
// numbered lists would give rows 1 to 8 twice, since + leaves row numbers as they are.
std::vector<VariantEntry> build()
{
    // Without a digits argument the numbers are not padded, so the texts run from "Ausgang / Out
    // 1" to "Ausgang / Out 10". The servo entries further down pass 2 and get "Adresse 01".
    const CaptionList tenOutputs = rows(numbered("Ausgang / Out ", 1, 10));
    // Again ten rows, with a suffix on row 9. Numbering therefore stops at 8 and the last two
    // texts are written out; the row of each output is the same as in tenOutputs.
    const CaptionList tenOutputsFl =
        rows(numbered("Ausgang / Out ", 1, 8) + Texts{"Ausgang / Out 9 (FL)", "Ausgang / Out 10"});
    // The FB texts occur twice, on rows 2 to 4 and 6 to 8. A caption belongs to its row, so equal
    // texts are not duplicates to be removed: dropping one would shift all rows after it. The
    // entry for 0x16D appends two texts, which take rows 9 and 10 and leave the first eight where
    // they are.
    const Texts sbb = {"HALT", "FB 1", "FB 2", "FB 3", "Warnung", "FB 1", "FB 2", "FB 3"};
    // One row only, shared by the level crossing, neon, gas, house and fire entries. Renaming it
    // changes the caption of all of them.
    const CaptionList on = rows({"Ein"});
    // The three entries using this list pass a gap after row 2, which falls between "Nacht" and
    // "Grün". Inserting a text in the first half means raising that number in all three.
    const CaptionList trafficLight = rows({"Auto", "Nacht", "Grün", "Rot"});
    // Six main signal texts, then three distant signal texts. 0xC9 takes the nine as they are,
    // without a gap. 0x1C9 appends the three distant texts once more for twelve rows and sets the
    // gap after row 6, where the main signal ends.
    const Texts entrySignal = {
        "Hauptsignal: Hp0",       "Hauptsignal: Hp1",       "Hauptsignal: Hp2", "Hauptsignal: Nebenrot + Zs1",
        "Hauptsignal: Hp1 + Zs3", "Hauptsignal: Hp2 + Zs3", "Vorsignal: Vr0",   "Vorsignal: Vr1",
        "Vorsignal: Vr2"};
    // Split like entrySignal into six main and three distant texts, and both entries using it have
    // the gap after row 6. 0x1CA adds "Vorsignal: Vr0" three times, so that its distant signal has
    // six rows, as many as its main signal.
    const Texts exitSignal = {
        "Hauptsignal: Hp00",      "Hauptsignal: Hp1",       "Hauptsignal: Hp2",
        "Hauptsignal: Hp0 + Sh1", "Hauptsignal: Hp0 + Zs1", "Hauptsignal: Hp0 + Zs8 (blink)",
        "Vorsignal: Vr0",         "Vorsignal: Vr1",         "Vorsignal: Vr2"};
    // Holds only the five texts that 0xCD and 0xCE have in common. Each entry adds two of its own
    // before hlDistant, so the main signal fills rows 1 to 7 and the gap after row 7 fits. A sixth
    // text here would push the distant signal to row 9 and leave the gap one row too early.
    const Texts hlMain = {"Hauptsignal: Halt", "Hauptsignal: Vmax", "Hauptsignal: 40 km/h",
                          "Hauptsignal: 60 km/h", "Hauptsignal: 100 km/h"};
    // Seven texts to match the seven main signal rows, each seven rows below its partner: row 3 is
    // "Hauptsignal: 40 km/h" and row 10 "Vorsignal: erwarte 40 km/h". The two main texts that the
    // entries add have no speed of their own, so their partners on rows 13 and 14 repeat "erwarte
    // Halt".
    const Texts hlDistant = {"Vorsignal: erwarte Halt",     "Vorsignal: erwarte Vmax",
                             "Vorsignal: erwarte 40 km/h",  "Vorsignal: erwarte 60 km/h",
                             "Vorsignal: erwarte 100 km/h", "Vorsignal: erwarte Halt",
                             "Vorsignal: erwarte Halt"};
    // Joined to itself in its entry, which gives rows 1 to 8 and again 9 to 16. No prefix tells
    // the two signals apart, only the row. "reduce to x" stands on two neighbouring rows and both
    // are needed: without one of them the second signal would begin on row 8.
    const Texts nsSignal = {"Stop",        "Ride on Sight", "reduce to 30", "reduce to x",
                            "reduce to x", "pass with 40",  "pass with x",  "pass"};
    // The part that both versions of signal 020 share, with the gap after its six rows. What
    // follows differs: 0xE7 has "Weg 1" and "Weg 2" on rows 7 and 8, while 0x1E7 has the two
    // "Kennlicht" texts there and the "Weg" texts on rows 9 and 10. The same caption thus belongs
    // to different rows in the two versions.
    const Texts routeSignal = {"Hp00",      "Hp1 + Zs3 + Zs6", "Hp2 + Zs3 + Zs6",
                               "Hp0 + Sh1", "Hp0 + Zs1",       "Hp0 + Zs8"};
    // Used twice in one entry, once per signal. The prefixing returns a new list and leaves this
    // one unchanged, so the second use starts from the same bare texts. Seven texts per signal
    // make fourteen rows, and "Signal 2: Stop" is on row 8.
    const Texts skBlock = {"Stop",
                           "Stop and Proceed",
                           "Proceed",
                           "Proceed through",
                           "Proceed through (signal w/ 2 lamps)",
                           "'Dark Green' proceed",
                           "'Dark Green' proceed through"};
    // Doubled in the same way as skBlock. With six texts per signal the entry has twelve rows, and
    // "Signal 2: Pass" is on row 7.
    const Texts dkDwarf = {"Pass",    "Pass with caution", "No passing", "Signal cancelled",
                           "Proceed", "Proceed through"};
    // Rows 1 to 4, shared by the three blink-pattern entries at the end of the table, which differ
    // in code, title, page and path but not in their rows.
    const CaptionList patterns = rows(numbered("Muster ", 1, 4));

    // Arguments are ordered as in the accessory table. Where a list describes two signals or two
    // groups, the gap is usually the length of the first: 0xCC has 4 and 4 texts and a gap of 4,
    // 0xD0 has 5 and 5 and a gap of 5. Nothing checks this, so whoever changes the number of texts
    // adjusts the gap by hand. The rows of 0xE8 add up as 8 + 4 + 2 = 14. A further firmware
    // version is a new entry with its own code, even if its captions stay the same, as with 0x67,
    // 0x167 and 0x267.
    return {
        variant({0x6A}, "LED-Dekoder - Schalten", RG, 99, 0, 1, "/bau_led/led_schalten.htm", tenOutputs),
        variant({0x6B}, "LED-Dekoder - Signal 5x2", RG, 99, 0, kNoPage, "/bau_led/led_signal_5x2.htm",
                rows(numbered("Signal ", 1, 5))),
        variant({0x6C}, "LED-Dekoder - Signal 4", RG, 99, 4, 1, "",
                rows({"HP00", "HP1", "HP2", "SH1", "VR0", "VR1", "VR2"})),
        variant({0x6D}, "LED-Dekoder - Signal SBB", RG, 99, 0, 1, "/bau_led/led_sbb.htm", rows(sbb)),
        variant({0x16D}, "LED-Dekoder - Signal SBB ab V3.59", RG, 99, 0, 1, "/bau_led/led_sbb.htm",
                rows(sbb + Texts{"Out 5", "Out 6"})),
        variant({0x68}, "LED-Dekoder - Andreaskreuz / Schranke", RG, 99, 0, 1, "/bau_led/led_andreas.htm",
                on),
        variant({0x67}, "LED-Dekoder - Ampel < V3.40", RG, 99, 2, kNoPage, "/bau_led/led_ampel.htm",
                trafficLight),
        variant({0x167}, "LED-Dekoder - Ampel V3.40", RG, 99, 2, 1, "/bau_led/led_ampel.htm", trafficLight),
        variant({0x267}, "LED-Dekoder - Ampel ab V3.41", RG, 99, 2, 1, "/bau_led/led_ampel.htm",
                trafficLight),
        variant({0x6E}, "LED-Dekoder - Blink", RG, 99, 0, kNoPage, "/bau_led/led_blinken.htm",
                rows({"Blink 1", "Blink 2", "Blink 3", "Lauf", "Leit", "Warn", "Foto", "aus"})),
        variant({0x6F}, "LED-Dekoder - Kirmes", RG, 99, 0, 1, "/bau_led/led_kirmes.htm",
                rows({"Blink 1", "Blink 2", "Blink 3", "aus"})),
        variant({0x70}, "LED-Dekoder - Neon", RG, 99, 0, kNoPage, "/bau_led/led_neon.htm", on),
        variant({0x170}, "LED-Dekoder - Neon ab V3.38", RG, 99, 0, 1, "/bau_led/led_neon.htm", on),
        variant({0x270}, "LED-Dekoder - Neon ab V3.48", RG, 99, 0, 1, "/bau_led/led_neon.htm", on),
        variant({0x66}, "LED-Dekoder - Gas", RG, 99, 0, 1, "/bau_led/led_gas.htm", on),
        variant({0x71}, "LED-Dekoder - Haus", RG, 99, 0, 1, "/bau_led/led_haus.htm", on),
        variant({0x72}, "LED-Dekoder - Feuer", RG, 99, 0, kNoPage, "/bau_led/led_feuer.htm", on),
        variant({0x3E00}, "LED-Dekoder - Funktionsdekoder Schalten", FD, 99, 0, 1,
                "/bau_led/led_funktion_1.htm", tenOutputs),
        variant({0x13E00}, "LED-Dekoder - F-Dekoder Schalten ab V0.60", FD, 99, 0, 1,
                "/bau_led/led_funktion_1.htm", tenOutputsFl),
        variant({0xC9}, "LED-Dekoder - Signal 001 - Einfahrsignal", RG, 99, 0, 1,
                "/bau_led/led_signal_001.htm", rows(entrySignal)),
        variant({0x1C9}, "LED-Dekoder - Signal 001 - Einfahrsignal ab V3.37", RG, 99, 6, 1,
                "/bau_led/led_signal_001.htm",
                rows(entrySignal + Texts{"Vorsignal: Vr0", "Vorsignal: Vr1", "Vorsignal: Vr2"})),
        variant({0xCA}, "LED-Dekoder - Signal 002 - Ausfahrsignal", RG, 99, 6, 1,
                "/bau_led/led_signal_002.htm", rows(exitSignal)),
        variant({0x1CA}, "LED-Dekoder - Signal 002 - Ausfahrsignal ab V3.37", RG, 99, 6, 1,
                "/bau_led/led_signal_002.htm", rows(exitSignal + repeated("Vorsignal: Vr0", 3))),
        variant({0xCB}, "LED-Dekoder - Signal 003 - ÖBB", RG, 99, 7, 1, "/bau_led/led_signal_003.htm",
                rows(prefixed("Signal 1: ", {"Halt", "Frei", "Frei 40", "Frei 60", "Frei 40/60", "Verschub",
                                             "Ersatz-Signal"}) +
                     prefixed("Signal 2: ", {"Halt", "Frei", "Frei 40", "Frei 60", "Frei 40/60", "Verschub",
                                             "Ersatz-Signal"}))),
        variant({0xCC}, "LED-Dekoder - Signal 004 - 2x Ausfahr-Signal", RG, 99, 4, kNoPage,
                "/bau_led/led_signal_004.htm",
                rows(prefixed("Signal 1: ", {"Hp00", "Hp1", "Hp2", "Hp0 + Sh1"}) +
                     prefixed("Signal 2: ", {"Hp00", "Hp1", "Hp2", "Hp0 + Sh1"}))),
        variant({0xCD}, "LED-Dekoder - Signal 005 - HL", RG, 99, 7, 1, "/bau_led/led_signal_005.htm",
                rows(hlMain + Texts{"Hauptsignal: Hp0 + Zs1", "Hauptsignal: Hp0 + Ra12"} + hlDistant)),
        variant(
            {0xCE}, "LED-Dekoder - Signal 006 - PKP", RG, 99, 7, 1, "/bau_led/led_signal_006.htm",
            rows(hlMain + Texts{"Hauptsignal: Hp0 + Ersatz", "Hauptsignal: Hp0 + Rangierfahrt"} + hlDistant)),
        variant(
            {0xCF}, "LED-Dekoder - Signal 007 - Ks", RG, 99, 7, 1, "/bau_led/led_signal_007.htm",
            rows({"Hauptsignal: Hp0", "Hauptsignal: Ks1", "Hauptsignal: Ks1 + Zs3", "Hauptsignal: Ks1 + Zs1",
                  "Hauptsignal: Ks1 + Sh1", "Hauptsignal: Ks1 + Zs7", "Hauptsignal: Kennlicht",
                  "Vorsignal: Ks2 (Halt erwarten)", "Vorsignal: Ks1", "Vorsignal: Ks1 + Zs3v",
                  "Vorsignal: Ks2 (Halt erwarten)", "Vorsignal: Ks2 (Halt erwarten)",
                  "Vorsignal: Ks2 (Halt erwarten)", "Vorsignal: Kennlicht"})),
        variant({0xD0}, "LED-Dekoder - Signal 008 - 2x Ausfahr-Signal (V2)", RG, 99, 5, kNoPage,
                "/bau_led/led_signal_008.htm",
                rows(prefixed("Signal 1: ", {"Hp00", "Hp1", "Hp2", "Hp0 + Sh1", "Hp00"}) +
                     prefixed("Signal 2: ", {"Hp00", "Hp1", "Hp2", "Hp0 + Sh1", "Hp00"}))),
        variant({0xD4}, "LED-Dekoder - Signal 009 - 2x Vorsignal", RG, 99, 4, kNoPage,
                "/bau_led/led_signal_009.htm",
                rows(prefixed("Signal 1: ", {"Vr0", "Vr1", "Vr2", "Dunkel"}) +
                     prefixed("Signal 2: ", {"Vr0", "Vr1", "Vr2", "Dunkel"}))),
        variant({0xD1}, "LED-Dekoder - Signal 010 - Signal SNCF", RG, 99, 0, kNoPage,
                "/bau_led/led_signal_010.htm",
                rows({"C - Stop Carré", "S - red", "(S) - red flash.", "VL - green", "(VL) - green flash.",
                      "Cv - violet", "M - white", "(M) - white flash.", "A - yellow", "(A) - yellow flash.",
                      "30 R - slow", "60 (R) - slow", "30 RR - remember", "60 (RR) - remember"})),
        variant({0xE6}, "LED-Dekoder - Signal 011 - Signal NS", RG, 99, 0, kNoPage,
                "/bau_led/led_signal_011.htm", rows(nsSignal + nsSignal)),
        variant({0xE7}, "LED-Dekoder - Signal 020 - Ausfahrsignal mit fahrstrassenabhängigen Zusatzsignalen",
                RG, 99, 6, kNoPage, "/bau_led/led_signal_020.htm",
                rows(routeSignal + Texts{"Weg 1", "Weg 2"})),
        variant({0x1E7}, "LED-Dekoder - Signal 020 ab V3.58", RG, 99, 6, kNoPage,
                "/bau_led/led_signal_020.htm",
                rows(routeSignal + Texts{"Kennlicht 1", "Kennlicht 2", "Weg 1", "Weg 2"})),
        variant({0xE8}, "LED-Dekoder - Signal 021 - Vorsignal mit fahrstrassenabhängigen Zusatzsignalen", RG,
                99, 8, kNoPage, "/bau_led/led_signal_021.htm",
                rows(Texts{"Vr0 bei Weg 1", "Vr1 bei Weg 1", "Vr2 bei Weg 1", "Vr0 bei Weg 2",
                           "Vr1 bei Weg 2", "Vr2 bei Weg 2", "Weg 1", "Weg 2"} +
                     repeated("Dunkel EIN", 4) + repeated("Dunkel AUS", 2))),
        // Sixteen used rows whose labels look empty.
        variant({0xE9}, "LED-Dekoder - Signal 022 - Belgien", RG, 99, 8, kNoPage,
                "/bau_led/led_signal_022.htm", rows(repeated(" ", 16))),
        variant({0xEA}, "LED-Dekoder - Signal 030 - DK Entry Signal", RG, 99, 0, kNoPage,
                "/bau_led/led_signal_03x.htm",
                rows({"Stop", "Stop and Proceed", "Stop and Proceed (w/o speed signal box)",
                      "Proceed (high speed)", "Proceed through", "Proceed through (diversion route)",
                      "Proceed w/ limited speed (60 km/h)", "Proceed w/ limited speed (40 km/h)",
                      "Proceed w/ limited speed (60 km/h, diversion)",
                      "Proceed w/ limited speed (40 km/h, diversion)",
                      "Proceed through w/ limited speed (60 km/h)",
                      "Proceed through w/ limited speed (40 km/h)", "Proceed - no safety overlap (40 km/h)",
                      "Proceed - no safety overlap (40 km/h, divert)", "Proceed (stop at entry block signal)",
                      "Proceed through (low speed at entry block signal)"})),
        variant(
            {0xEB}, "LED-Dekoder - Signal 031 - DK PU-signals", RG, 99, 0, kNoPage,
            "/bau_led/led_signal_03x.htm",
            rows({"Stop", "Stop and Proceed", "Proceed (optional: route towards A-city)",
                  "Proceed though (optional: route towards A-city)", "Pass", "Pass with caution",
                  "No passing", "Signal cancelled", "Proceed (route towards B-city)",
                  "Proceed though (route towards B-city)", "Proceed (route towards C-city)",
                  "Proceed though (route towards C-city)", "Sweden: Proceed",
                  "Sweden: Proceed, max speed 40 km/h", "Sweden: Proceed w caution, next signal 40 or stop",
                  "Sweden: Proceed w caution, next signalstop"})),
        variant({0xEC}, "LED-Dekoder - Signal 032 - SK/N: Block-, Exit signals", RG, 99, 0, kNoPage,
                "/bau_led/led_signal_03x.htm",
                rows(prefixed("Signal 1: ", skBlock) + prefixed("Signal 2: ", skBlock))),
        variant({0xED}, "LED-Dekoder - Signal 033 - DK/N: Dwarf Signals", RG, 99, 0, kNoPage,
                "/bau_led/led_signal_03x.htm",
                rows(prefixed("Signal 1: ", dkDwarf) + prefixed("Signal 2: ", dkDwarf))),
        variant({0xEE}, "LED-Dekoder - Signal 034 - DK/N/S: Entry Signal", RG, 99, 0, kNoPage,
                "/bau_led/led_signal_03x.htm",
                rows({"Stop", "Stop and Proceed", "Stop and Proceed (w/o speed signal box)",
                      "Proceed (high speed)", "Proceed through", "Proceed w/ limited speed (60 km/h)",
                      "Proceed w/ limited speed (40 km/h)", "Proceed through w/ limited speed (60 km/h)",
                      "Proceed through w/ limited speed (40 km/h)", "Proceed - no safety overlap (40 km/h)",
                      "Sweden: Proceed 40 km/h with short route", "Sweden: Proceed 80 km/h, expect stop",
                      "Sweden: Proceed 80 km/h, expect proceed 40 km/h", "Norway: Reduced speed"})),
        variant({0xD3}, "Morv-4 Servo-Dekoder", RG, 4, 0, 4, "/bau_servo/morv_varni.htm",
                rows(numbered("Adresse ", 1, 8, 2))),
        variant({0xD2}, "Morvex Servo-Dekoder", RG, 2, 0, 4, "/bau_servo/morvex_varni.htm",
                rows(numbered("Adresse ", 1, 4, 2))),
        variant({0x1D2}, "Morvex Servo-Dekoder ab V3.58", RG, 2, 0, 4, "/bau_servo/morvex_varni.htm",
                rows(numbered("Adresse ", 1, 4, 2))),
        variant({0x4200}, "Morvex Servo-Dekoder (F-Dekoder)", FD, 4, 0, 4, "/bau_servo/morvex_varni.htm",
                rows(numbered("Adresse ", 1, 2, 2))),
        variant({0x1}, "Dravik - Blinkmuster", RG, 99, 0, 2, "/bau_weiche/dv_blinkmuster.htm", patterns),
        variant({0xDD}, "LED - Blinkmuster bis V3.59", RG, 99, 0, 3, "/bau_led/led_blinkmuster.htm",
                patterns),
        variant({0x1DD}, "LED - Blinkmuster ab V3.60", RG, 99, 0, 3, "/bau_led/led_blinkmuster.htm",
                patterns),
    };
}

} // namespace

// The second half of the catalogue; variantCatalogue copies it in behind the accessory entries.
// Callers get a reference to the one table and cannot change it.
const std::vector<VariantEntry> &ledServoBlinkEntries()
{
    // The local static is filled by the first call and kept until the program ends, so build runs
    // once and the many small string lists it makes are a one-time cost.
    static const std::vector<VariantEntry> entries = build();
    return entries;
}

} // namespace catalogue_detail
