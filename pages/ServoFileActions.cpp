/*
 * Saves and loads the servo page's curve or whole setup as text files. Saving turns the page's
 * data into lines and writes them once the user confirms the dialog. Loading goes the other way in
 * a fixed order: pick the file, parse all of it, reject bad content, and only then write to the
 * page's table, redraw and enable the apply button. A cancelled or refused load therefore leaves
 * the table as it was.
 */
#include "pages/ServoFileActions.h"

#include "app/Reader.h"
#include "pages/Frame_morv.h"
#include "pages/Frame_morv_adr.h"
#include "pages/ServoFiles.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QPushButton>

namespace servofiles {

namespace {

const char *const kCurveFilter = "CUR|*.cur|TXT|*.txt|*.*|*.*";
const char *const kSetupFilter = "SET|*.set|TXT|*.txt|*.*|*.*";
const char *const kCurveTooLong = "Nur die ersten 100 Zeilen dieses File werden verwendet";
const char *const kSetupTooLong = "Dieses File hat zu viele Zeilen (max. 512)";
const char *const kBadLine = "Dieses File enthält ungültige Zeichen (kein Zahlenwert) in Zeile %1";

// The text holds an umlaut, so it must be decoded as UTF-8 before %1 is replaced by the line
// number.
void warnBadLine(int line)
{
    platform::warning(QString::fromUtf8(kBadLine).arg(line), platform::MsgButtons::Cancel);
}

// Runs the open dialog with the file kind's filter; the chosen file's
// lines, at most lineLimit of them, or nothing when the user cancels.
std::optional<platform::TextLines> openLines(const char *filter, std::size_t lineLimit)
{
    // Curve and setup files share this one dialog, so the filter has to be set again before each
    // run.
    platform::FileDialog &dialog = FormMain->OpenDialog1;
    dialog.filter = filter;
    if (!dialog.execute())
        return std::nullopt;
    return platform::readMarkedTextLines(dialog.fileName, lineLimit);
}

void saveLines(const char *filter, const char *extension, const std::vector<std::string> &lines)
{
    platform::FileDialog &dialog = FormMain->SaveDialog1;
    dialog.filter = filter;
    dialog.defaultExt = extension;
    if (dialog.execute())
        platform::writeTextLines(dialog.fileName, lines);
}

void showLoaded(TFrameMorv &page)
{
    page.DrawCurve();
    page.DrawRelayLane();
    page.ShowCurveParams();
}

} // namespace

void saveCurveFile(TFrameMorv &page) { saveLines(kCurveFilter, "CUR", curveLines(page.selectedRecord())); }

void saveSetupFile(TFrameMorv &page) { saveLines(kSetupFilter, "SET", setupLines(page.ServoTable)); }

void loadCurveFile(TFrameMorv &page)
{
    // One line more than the maximum is requested, so that an overlong file can be told from one
    // that just fits without reading it to its end.
    const std::optional<platform::TextLines> lines = openLines(kCurveFilter, CurveLinesMax + 1);
    if (!lines)
        return;
    const CurveFileContent content = readCurveLines(*lines);
    // Too many lines is only a notice here and loading goes on, unlike for a setup file. A file
    // can therefore bring up this warning and then still be refused for a bad line.
    if (content.truncated)
        platform::warning(QString::fromUtf8(kCurveTooLong), platform::MsgButtons::Cancel);
    if (content.badLine) {
        // A refused file changes nothing: no point, no count, no drawing,
        // and the apply button stays as it was.
        warnBadLine(*content.badLine);
        return;
    }
    // The record is a view, not a copy: writing through it changes the page's table, even though
    // it is const. Only the loaded points and the count are replaced; points past the new count
    // keep their old values.
    const CurveRecord record = page.selectedRecord();
    for (int i = 0; i < static_cast<int>(content.points.size()); ++i)
        record[i] = content.points[i];
    record.setCount(static_cast<int>(content.points.size()));
    showLoaded(page);
    page.servo_btn_uebernehmen->setEnabled(true);
}

void loadSetupFile(TFrameMorv &page)
{
    const std::optional<platform::TextLines> lines = openLines(kSetupFilter, SetupLines + 1);
    if (!lines)
        return;
    const SetupFileContent content = readSetupLines(*lines);
    if (content.tooManyLines) {
        platform::warning(QString::fromUtf8(kSetupTooLong), platform::MsgButtons::Cancel);
        return;
    }
    if (content.badLine) {
        warnBadLine(*content.badLine);
        return;
    }
    // Both checks have passed by now, so a setup never ends up half old and half new.
    for (int i = 0; i < static_cast<int>(content.pairs.size()); ++i) {
        page.ServoTable.HalfA[i] = content.pairs[i].first;
        page.ServoTable.HalfB[i] = content.pairs[i].second;
    }
    showLoaded(page);
    // A setup also replaces the address bytes, so the address page must be refreshed too. Loading
    // a curve touches only points and count and needs no such step.
    FormMain->FrameMorvAdr1->UpdatePage();
    page.servo_btn_uebernehmen->setEnabled(true);
}

} // namespace servofiles
