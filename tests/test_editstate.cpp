// What the pages' number edits show over sequences of a user's actions.
// While the user types in an edit (it is its window's focus widget and its
// text was changed since it got the focus) it holds exactly what was typed;
// at every other moment it shows the value the page stores. A seeded random
// walk drives each page through keys, Return, Tab, clicks, arrows, drops,
// other windows, loads and saves and checks that after every action; the
// sequences that went wrong when trying the program are spelt out below it
// with values worked out by hand.

#include "support/BlinkFixtures.h"
#include "support/InfoFixtures.h"
#include "support/LedBlinkFixtures.h"
#include "support/MainWindowTest.h"
#include "support/ModalDialogCloser.h"
#include "support/SaveFixtures.h"
#include "support/ServoFixtures.h"
#include "support/TypedText.h"

#include "pages/Frame_blinkmuster.h"
#include "pages/Frame_blinkmuster_led.h"
#include "pages/Frame_morv.h"
#include "pages/Frame_register.h"
#include "pages/Frame_zusatz.h"
#include "platform/UpDown.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using platform::MsgButton;

// A number as the handlers read the texts typed here (digits, no sign):
// empty, a letter or more than an int holds is none.
bool isNumber(const QString &text)
{
    if (text.isEmpty())
        return false;
    long long value = 0;
    for (const QChar c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c.unicode() - '0');
        if (value > INT_MAX)
            return false;
    }
    return true;
}

// The low byte of a program word, as a saved file holds it; -1 if absent.
int lowByte(const WrittenHex &hex, int word)
{
    const auto found = hex.bytes.find(2 * word);
    return found == hex.bytes.end() ? -1 : found->second;
}

int eeValue(const TFormMain &w, int index) { return std::stoi(w.Hex_EE[index], nullptr, 16); }

// The number of the checked radio, 0-based.
int checkedIndex(std::initializer_list<const QRadioButton *> radios)
{
    int i = 0;
    for (const QRadioButton *radio : radios) {
        if (radio->isChecked())
            return i;
        ++i;
    }
    return 0;
}

// The servo page's curve record starts 128 words after the one before.
int servoWord(TFormMain &w, int entry)
{
    const TFrameMorv &p = *w.FrameMorv1;
    return 0x500 + 128 * checkedIndex({p.servo_rad_a1, p.servo_rad_a2, p.servo_rad_a3, p.servo_rad_a4}) + entry;
}
int blinkBase(TFormMain &w)
{
    const TFrameBlinkmuster &p = *w.FrameBlinkmuster1;
    return 64 * checkedIndex(
                    {p.blinkmuster_rad_a1, p.blinkmuster_rad_a2, p.blinkmuster_rad_a3, p.blinkmuster_rad_a4});
}
int ledBase(TFormMain &w)
{
    const TFrameBlinkmuster_led &p = *w.FrameBlinkmuster_led1;
    return 256 * checkedIndex({p.led_blinkmuster_rad_a1, p.led_blinkmuster_rad_a2, p.led_blinkmuster_rad_a3,
                               p.led_blinkmuster_rad_a4});
}

// One number edit of a page and where its value lives.
struct WatchedEdit {
    const char *name;
    std::function<QLineEdit *(TFormMain &)> edit;
    std::function<int(TFormMain &)> stored;                    // what the page now stores for it
    std::function<int(const WrittenHex &, TFormMain &)> saved; // what a save wrote of it
    // A number outside rangeMin..rangeMax asks the range box (none if empty).
    int rangeMin = 0;
    int rangeMax = -1;
    // The up-down arrows (if any), their range, and what the page keeps of
    // a number it is given.
    std::function<platform::UpDown *(TFormMain &)> arrows;
    int arrowMin = 0;
    int arrowMax = 0;
    int storeMin = 0;
    int storeMax = 0;
    // Kept in the page's working copy, which reaches the file only when
    // applied (a count the page limited while it filled stays unapplied).
    bool workingCopy = false;

    // A changed text for which the handler asks a box.
    bool warns(const QString &text) const
    {
        if (text.isEmpty())
            return false;
        if (!isNumber(text))
            return true;
        const int value = text.toInt();
        return rangeMin <= rangeMax && (value < rangeMin || value > rangeMax);
    }
};

using ButtonOf = std::function<QAbstractButton *(TFormMain &)>;

// A page kind: a random image of its variant, its edits, the radios and
// buttons that refill it, and its apply button (the save asks about it).
struct PageKind {
    const char *name;
    std::function<HexBuilder(std::mt19937 &)> image;
    std::vector<WatchedEdit> edits;
    std::vector<ButtonOf> buttons;
    std::function<QPushButton *(TFormMain &)> apply;
};

int pick(std::mt19937 &rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }

HexBuilder randomServo(int variant, std::mt19937 &rng)
{
    ServoImage image = patternedServoImage(variant);
    for (int k = 1; k <= 4; ++k) {
        image.entry(k, 101) = static_cast<std::uint8_t>(pick(rng, 0, 9) == 0 ? pick(rng, 101, 255) : pick(rng, 1, 100));
        image.entry(k, 102) = static_cast<std::uint8_t>(pick(rng, 1, 200));
    }
    image.threshold = static_cast<std::uint8_t>(pick(rng, 0, 127));
    return image.build();
}

// The buttons the walk clicks, each control in turn.
std::vector<ButtonOf> eachOf(int count, std::function<std::vector<QAbstractButton *>(TFormMain &)> controls)
{
    std::vector<ButtonOf> buttons;
    for (int i = 0; i < count; ++i)
        buttons.push_back([controls, i](TFormMain &w) { return controls(w)[i]; });
    return buttons;
}

PageKind servoPage(const char *name, int variant)
{
    auto morv = [](TFormMain &w) -> TFrameMorv & { return *w.FrameMorv1; };
    PageKind page{name, [variant](std::mt19937 &rng) { return randomServo(variant, rng); }, {}, {}, {}};
    page.edits = {
        {"servo count", [=](TFormMain &w) { return morv(w).edt_Anzahl; },
         [=](TFormMain &w) { return morv(w).selectedRecord().count(); },
         [](const WrittenHex &h, TFormMain &w) { return lowByte(h, servoWord(w, 101)); }, 0, -1,
         [=](TFormMain &w) { return morv(w).UpDown1; }, 1, 200, 1, 100, true},
        {"servo stretch", [=](TFormMain &w) { return morv(w).edt_stretch; },
         [=](TFormMain &w) { return morv(w).selectedRecord().stretch(); },
         [](const WrittenHex &h, TFormMain &w) { return lowByte(h, servoWord(w, 102)); }, 0, -1,
         [=](TFormMain &w) { return morv(w).UpDown2; }, 1, 200, 1, 200, true},
        {"threshold", [=](TFormMain &w) { return morv(w).edt_morvex_schwelle; },
         [=](TFormMain &w) { return morv(w).X7Threshold; },
         [](const WrittenHex &h, TFormMain &) { return h.ee(0x30); }, 0, -1,
         [=](TFormMain &w) { return morv(w).UpDown4; }, 1, 200, 0, 127},
    };
    page.buttons = eachOf(6, [=](TFormMain &w) -> std::vector<QAbstractButton *> {
        TFrameMorv &p = morv(w);
        return {p.servo_rad_a1,        p.servo_rad_a2, p.servo_rad_a3, p.servo_rad_a4,
                p.servo_btn_verwerfen, p.servo_btn_uebernehmen};
    });
    page.apply = [=](TFormMain &w) { return morv(w).servo_btn_uebernehmen; };
    return page;
}

// An edit of a blink page: an entry of the working copy's selected block,
// which the file holds in the low byte of program word 0x300 + block base
// + entry.
WatchedEdit tableEdit(const char *name, std::function<QLineEdit *(TFormMain &)> edit,
                   std::function<int(TFormMain &, int)> table, std::function<int(TFormMain &)> base, int entry,
                   std::function<platform::UpDown *(TFormMain &)> arrows, int arrowMax, int storeMax)
{
    WatchedEdit watched;
    watched.name = name;
    watched.edit = std::move(edit);
    watched.stored = [table, base, entry](TFormMain &w) { return table(w, base(w) + entry); };
    watched.saved = [base, entry](const WrittenHex &h, TFormMain &w) { return lowByte(h, 0x300 + base(w) + entry); };
    watched.arrows = std::move(arrows);
    watched.arrowMin = 1;
    watched.arrowMax = arrowMax;
    watched.storeMin = 1;
    watched.storeMax = storeMax;
    watched.workingCopy = true;
    return watched;
}

PageKind blinkPage()
{
    auto blink = [](TFormMain &w) -> TFrameBlinkmuster & { return *w.FrameBlinkmuster1; };
    auto table = [=](TFormMain &w, int entry) { return blink(w).BlinkTable[entry]; };
    PageKind page{"4-output blink",
                  [](std::mt19937 &rng) {
                      blinkfixtures::Table table = blinkfixtures::sampleTable();
                      for (int b = 0; b < 4; ++b) {
                          table[64 * b + 53] = static_cast<std::uint8_t>(pick(rng, 1, 60));
                          table[64 * b + 54] = static_cast<std::uint8_t>(pick(rng, 1, 200));
                      }
                      return blinkfixtures::blinkImage(table);
                  },
                  {},
                  {},
                  {}};
    page.edits = {
        tableEdit("4-output count", [=](TFormMain &w) { return blink(w).blinkmuster_edt_Anzahl; }, table, blinkBase,
                  53, [=](TFormMain &w) { return blink(w).UpDown3; }, 50, 50),
        tableEdit("4-output stretch", [=](TFormMain &w) { return blink(w).blinkmuster_edt_stretch; }, table,
                  blinkBase, 54, [=](TFormMain &w) { return blink(w).UpDown4; }, 200, 200),
    };
    page.buttons = eachOf(6, [=](TFormMain &w) -> std::vector<QAbstractButton *> {
        TFrameBlinkmuster &p = blink(w);
        return {p.blinkmuster_rad_a1, p.blinkmuster_rad_a2, p.blinkmuster_rad_a3, p.blinkmuster_rad_a4,
                p.blinkmuster_btn_verwerfen, p.blinkmuster_btn_uebernehmen};
    });
    page.apply = [=](TFormMain &w) { return blink(w).blinkmuster_btn_uebernehmen; };
    return page;
}

PageKind ledBlinkPage()
{
    auto led = [](TFormMain &w) -> TFrameBlinkmuster_led & { return *w.FrameBlinkmuster_led1; };
    auto table = [=](TFormMain &w, int entry) { return led(w).BlinkTable[entry]; };
    PageKind page{"10-output blink 0xDD",
                  [](std::mt19937 &rng) {
                      LedBlinkImage image(0xDD);
                      for (int a = 1; a <= 4; ++a)
                          image.block(a, pick(rng, 1, 110), pick(rng, 1, 200), 0, 0xF1, 0x3F);
                      return image.builder();
                  },
                  {},
                  {},
                  {}};
    // The stretch of this firmware is the low part alone, 1..200; its
    // arrows still run to 30000.
    page.edits = {
        tableEdit("10-output count", [=](TFormMain &w) { return led(w).led_blinkmuster_edt_Anzahl; }, table, ledBase,
                  101, [=](TFormMain &w) { return led(w).UpDown9; }, 100, 100),
        tableEdit("10-output stretch", [=](TFormMain &w) { return led(w).led_blinkmuster_edt_stretch; }, table,
                  ledBase, 102, [=](TFormMain &w) { return led(w).UpDown10; }, 30000, 200),
    };
    page.buttons = eachOf(6, [=](TFormMain &w) -> std::vector<QAbstractButton *> {
        TFrameBlinkmuster_led &p = led(w);
        return {p.led_blinkmuster_rad_a1, p.led_blinkmuster_rad_a2, p.led_blinkmuster_rad_a3,
                p.led_blinkmuster_rad_a4, p.led_blinkmuster_btn_verwerfen, p.led_blinkmuster_btn_uebernehmen};
    });
    page.apply = [=](TFormMain &w) { return led(w).led_blinkmuster_btn_uebernehmen; };
    return page;
}

// Rows of a page written into the EEPROM at once: (edit index, EEPROM byte).
std::vector<WatchedEdit> eepromRows(const char *name, std::function<QLineEdit *(TFormMain &, int)> edit,
                                 std::vector<std::pair<int, int>> rows, int rangeMin, int rangeMax)
{
    std::vector<WatchedEdit> edits;
    for (const auto &[row, address] : rows) {
        WatchedEdit watched;
        watched.name = name;
        watched.edit = [edit, row = row](TFormMain &w) { return edit(w, row); };
        watched.stored = [address = address](TFormMain &w) { return eeValue(w, address); };
        watched.saved = [address = address](const WrittenHex &h, TFormMain &) { return h.ee(address); };
        watched.rangeMin = rangeMin;
        watched.rangeMax = rangeMax;
        edits.push_back(watched);
    }
    return edits;
}

PageKind cvPage()
{
    PageKind page{"CV list",
                  [](std::mt19937 &rng) {
                      return variantImage(0x4400)
                          .eeprom(0x60, static_cast<std::uint8_t>(pick(rng, 0, 255)))
                          .eeprom(0x68, static_cast<std::uint8_t>(pick(rng, 0, 255)))
                          .eeprom(0xA9, static_cast<std::uint8_t>(pick(rng, 0, 255)));
                  },
                  eepromRows("CV row", [](TFormMain &w, int i) { return w.FrameRegister1->CvEdit[i]; },
                             {{0, 0x60}, {5, 0x68}, {24, 0xA9}}, 0, -1),
                  {},
                  {}};
    return page;
}

PageKind extrasPage(const char *name, int variant, std::vector<std::pair<int, int>> rows, int modes)
{
    PageKind page{name,
                  [variant, rows](std::mt19937 &rng) {
                      HexBuilder hex = variantImage(variant);
                      for (const auto &[row, address] : rows)
                          hex.eeprom(address, static_cast<std::uint8_t>(pick(rng, 1, 255)));
                      return hex;
                  },
                  eepromRows("extras row", [](TFormMain &w, int k) { return w.FrameZusatz1->ParamEdit[k]; }, rows,
                             1, 255),
                  {},
                  {}};
    for (int m = 1; m <= modes; ++m)
        page.buttons.push_back([m](TFormMain &w) { return w.FrameZusatz1->modeRadio(m); });
    return page;
}

const std::vector<PageKind> &pages()
{
    static const std::vector<PageKind> all{
        servoPage("servo 0x1D2", 0x1D2),
        servoPage("servo 0xD3", 0xD3),
        blinkPage(),
        ledBlinkPage(),
        cvPage(),
        extrasPage("extras 0x69", 0x69, {{0, 0x20}}, 4),
        extrasPage("extras 0x267", 0x267, {{0, 0x60}, {1, 0x70}}, 2),
    };
    return all;
}

// The real window, a second top-level window the user may turn to, and the
// user's ways of loading, saving, dropping and clicking an arrow.
class EditState : public MainWindowTest
{
protected:
    void TearDown() override
    {
        other.reset();
        MainWindowTest::TearDown();
    }

    void showOther()
    {
        if (!other) {
            other = std::make_unique<QWidget>();
            other->resize(120, 80);
        }
        other->show();
        other->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(other.get()));
    }
    void closeOther()
    {
        if (other)
            other->hide();
        QCoreApplication::processEvents();
    }
    // The window system gives the window its activation back (the headless
    // platform leaves that to the test), and Qt its focus widget the focus.
    void activateMain()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // "HEX laden" with the file chosen in the open dialog.
    void loadByButton(const HexBuilder &hex)
    {
        dialogs.answerOpen(hex.writeTo(path(QString("opened%1.hex").arg(++files))));
        QTest::mouseClick(window->btn_load, Qt::LeftButton);
        ASSERT_TRUE(window->btn_save->isEnabled()) << "the load did not complete";
    }

    // "HEX speichern", answering the question about unapplied page edits
    // with Yes when it comes; the file read back independently.
    WrittenHex save(bool asksToApply)
    {
        if (asksToApply)
            dialogs.answerMessage(MsgButton::Yes);
        const QString file = path(QString("saved%1.hex").arg(++files));
        dialogs.answerSave(file);
        QTest::mouseClick(window->btn_save, Qt::LeftButton);
        return readWrittenHex(file);
    }

    // Text dragged onto the left end of the edit and dropped there, so it
    // goes in front of the edit's text.
    static void drop(QLineEdit *edit, const QString &text)
    {
        QMimeData mime;
        mime.setText(text);
        const QPoint at(1, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &dropped);
    }

    static void clickArrow(platform::UpDown *arrows, bool up)
    {
        for (QToolButton *button : arrows->findChildren<QToolButton *>()) {
            if (button->arrowType() == (up ? Qt::UpArrow : Qt::DownArrow)) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
        ADD_FAILURE() << "no arrow";
    }

    std::unique_ptr<QWidget> other;
    int files = 0;
};

// ---------------------------------------------------------------------------
// The random walk.

struct WalkCase {
    int page;
    unsigned seed;
};
void PrintTo(const WalkCase &c, std::ostream *out) { *out << pages()[c.page].name << ", seed " << c.seed; }

class EditWalk : public EditState, public ::testing::WithParamInterface<WalkCase>
{
protected:
    static constexpr int Steps = 250;

    void walk()
    {
        const PageKind &page = pages()[GetParam().page];
        kind = &page;
        rng.seed(GetParam().seed);
        loadShown(page.image(rng));
        observeFocus();
        check("load");
        for (int step = 0; step < Steps && !HasFailure(); ++step) {
            SCOPED_TRACE(testing::Message() << page.name << ", seed " << GetParam().seed << ", step " << step);
            std::string action;
            while (action.empty())
                action = act(pick(rng, 0, 99));
            log.push_back(action);
            check(action);
        }
        if (HasFailure()) {
            std::cout << "Actions of seed " << GetParam().seed << " on " << page.name << ":\n";
            for (std::size_t i = 0; i < log.size(); ++i)
                std::cout << "  " << i << ": " << log[i] << "\n";
        }
    }

private:
    // One action chosen by r (0..99); empty when it does not apply now.
    std::string act(int r)
    {
        if (r < 40)
            return key();
        if (r < 45)
            return endByKey();
        if (r < 50)
            return tab();
        if (r < 58)
            return clickEdit(randomEdit());
        if (r < 64)
            return clickButton();
        if (r < 70)
            return ownArrow();
        if (r < 75)
            return otherArrow();
        if (r < 80)
            return dropOnEdit();
        if (r < 83)
            return otherWindow();
        if (r < 87)
            return mainBack();
        if (r < 89)
            return closeOtherWindow();
        if (r < 92)
            return loadThroughButton();
        if (r < 94)
            return loadDirectly();
        return saveFile();
    }

    std::vector<const WatchedEdit *> shownEdits() const
    {
        std::vector<const WatchedEdit *> shown;
        for (const WatchedEdit &e : kind->edits)
            if (!e.edit(*window)->isHidden())
                shown.push_back(&e);
        return shown;
    }
    const WatchedEdit *watchedOf(const QWidget *widget) const
    {
        for (const WatchedEdit *e : shownEdits())
            if (e->edit(*window) == widget)
                return e;
        return nullptr;
    }
    const WatchedEdit *randomEdit()
    {
        const std::vector<const WatchedEdit *> shown = shownEdits();
        return shown[pick(rng, 0, static_cast<int>(shown.size()) - 1)];
    }
    static std::string nameOf(const WatchedEdit *e) { return e->name; }

    // The rule's own terms: typing ends when the window's focus widget
    // becomes another one, by whatever means.
    void observeFocus()
    {
        QWidget *now = window->focusWidget();
        if (now != focus) {
            focus = now;
            typing = false;
        }
    }
    void ensureActive(std::string &description)
    {
        if (QApplication::activeWindow() != window.get()) {
            activateMain();
            observeFocus();
            description += "window activated, ";
        }
    }

    std::string key()
    {
        std::string description;
        ensureActive(description);
        const WatchedEdit *e = watchedOf(focus);
        if (!e) {
            e = randomEdit();
            description += clickEdit(e) + ", ";
        }
        QLineEdit *edit = e->edit(*window);
        if (!typing)
            typed = TypedText::of(edit);
        int k = Qt::Key_unknown;
        QChar character;
        const int r = pick(rng, 0, 99);
        if (r < 55 && typed.text.size() < 5)
            character = QChar('0' + pick(rng, 0, 9));
        else if (r < 60)
            character = QChar('a');
        else if (r < 78)
            k = Qt::Key_Backspace;
        else if (r < 86)
            k = Qt::Key_Delete;
        else if (r < 93)
            k = Qt::Key_Home;
        else
            k = Qt::Key_End;
        TypedText next = typed;
        next.press(k, character);
        const bool changed = next.text != typed.text;
        if (changed && e->warns(next.text)) {
            dialogs.answerMessage(MsgButton::Cancel);
            ++boxes;
        }
        pressKey(edit, k, character);
        typed = next;
        if (changed)
            typing = true;
        observeFocus();
        description += std::string("key ") +
                       (character.isNull() ? QTest::toString(static_cast<Qt::Key>(k)) : std::string(1, character.toLatin1())) +
                       " in " + e->name + " -> \"" + next.text.toStdString() + "\"";
        return description;
    }

    std::string endByKey()
    {
        std::string description;
        ensureActive(description);
        const WatchedEdit *e = watchedOf(focus);
        if (!e)
            return "";
        const bool enter = pick(rng, 0, 1) == 1;
        QTest::keyClick(e->edit(*window), enter ? Qt::Key_Enter : Qt::Key_Return);
        typing = false;
        observeFocus();
        return description + (enter ? "Enter in " : "Return in ") + e->name;
    }

    std::string tab()
    {
        std::string description;
        ensureActive(description);
        QWidget *target = window->focusWidget() ? window->focusWidget() : window.get();
        const WatchedEdit *from = watchedOf(target);
        QTest::keyClick(target, Qt::Key_Tab);
        observeFocus();
        if (from) {
            EXPECT_NE(window->focusWidget(), from->edit(*window)) << "Tab left the focus in the edit";
        }
        return description + "Tab" + (from ? std::string(" from ") + from->name : std::string());
    }

    std::string clickEdit(const WatchedEdit *e)
    {
        QLineEdit *edit = e->edit(*window);
        const bool same = focus == edit;
        QTest::mouseClick(edit, Qt::LeftButton);
        EXPECT_EQ(window->focusWidget(), edit) << "the click gave the edit no focus";
        observeFocus();
        // A click into the edit typed in moves its cursor only.
        if (same && typing) {
            const TypedText now = TypedText::of(edit);
            typed.cursor = now.cursor;
            typed.selectionStart = now.selectionStart;
            typed.selectionLength = now.selectionLength;
        }
        return std::string("click into ") + e->name + (same ? " (again)" : "");
    }

    std::string clickButton()
    {
        if (kind->buttons.empty())
            return "";
        QAbstractButton *button = kind->buttons[pick(rng, 0, static_cast<int>(kind->buttons.size()) - 1)](*window);
        QTest::mouseClick(button, Qt::LeftButton);
        observeFocus();
        return "click " + button->objectName().toStdString();
    }

    // A click on an arrow stores its step; the edit then shows what is
    // stored, and editing in it ends.
    std::string arrowClick(const WatchedEdit *e)
    {
        QLineEdit *edit = e->edit(*window);
        platform::UpDown *arrows = e->arrows(*window);
        const bool up = pick(rng, 0, 1) == 1;
        const QString before = edit->text();
        const int from = isNumber(before) ? before.toInt() : arrows->position();
        const int to = std::clamp(std::clamp(from, e->arrowMin, e->arrowMax) + (up ? 1 : -1), e->arrowMin, e->arrowMax);
        clickArrow(arrows, up);
        if (focus == edit)
            typing = false;
        observeFocus();
        EXPECT_EQ(e->stored(*window), std::clamp(to, e->storeMin, e->storeMax))
            << "the arrow's step on \"" << before.toStdString() << "\" is not stored";
        return std::string(up ? "up" : "down") + " arrow of " + e->name + " on \"" + before.toStdString() + "\"";
    }
    std::string ownArrow()
    {
        const WatchedEdit *e = watchedOf(focus);
        if (!e || !e->arrows)
            return "";
        return arrowClick(e);
    }
    std::string otherArrow()
    {
        std::vector<const WatchedEdit *> others;
        for (const WatchedEdit *e : shownEdits())
            if (e->arrows && e->edit(*window) != focus)
                others.push_back(e);
        if (others.empty())
            return "";
        return arrowClick(others[pick(rng, 0, static_cast<int>(others.size()) - 1)]);
    }

    std::string dropOnEdit()
    {
        std::vector<const WatchedEdit *> others;
        for (const WatchedEdit *e : shownEdits())
            if (e->edit(*window) != focus)
                others.push_back(e);
        if (others.empty())
            return "";
        const WatchedEdit *e = others[pick(rng, 0, static_cast<int>(others.size()) - 1)];
        QLineEdit *edit = e->edit(*window);
        const QString digit = QString::number(pick(rng, 0, 9));
        if (e->warns(digit + edit->text())) {
            dialogs.answerMessage(MsgButton::Cancel);
            ++boxes;
        }
        const std::string before = edit->text().toStdString();
        drop(edit, digit);
        observeFocus();
        return "drop \"" + digit.toStdString() + "\" on " + e->name + " \"" + before + "\"";
    }

    std::string otherWindow()
    {
        showOther();
        observeFocus();
        return "another window activated";
    }
    std::string mainBack()
    {
        if (QApplication::activeWindow() == window.get())
            return "";
        activateMain();
        observeFocus();
        return "window activated";
    }
    std::string closeOtherWindow()
    {
        if (!other || other->isHidden())
            return "";
        closeOther();
        observeFocus();
        return "other window closed";
    }
    std::string loadThroughButton()
    {
        loadByButton(kind->image(rng));
        observeFocus();
        return "HEX laden";
    }
    // The load of a file given by the program itself, as the neighbour
    // buttons load one, while the window is active.
    std::string loadDirectly()
    {
        if (QApplication::activeWindow() != window.get())
            return "";
        loadShown(kind->image(rng));
        observeFocus();
        return "file loaded";
    }
    std::string saveFile()
    {
        if (typing)
            return "";
        QPushButton *apply = kind->apply ? kind->apply(*window) : nullptr;
        const bool asks = apply && apply->isEnabled();
        boxes += asks ? 1 : 0; // the question about the unapplied edits
        const WrittenHex hex = save(asks);
        observeFocus();
        for (const WatchedEdit *e : shownEdits()) {
            if (asks || !e->workingCopy) {
                EXPECT_EQ(e->saved(hex, *window), e->stored(*window)) << e->name << " saved";
            }
        }
        return "save";
    }

    void check(const std::string &after)
    {
        for (const WatchedEdit *e : shownEdits()) {
            QLineEdit *edit = e->edit(*window);
            if (typing && edit == focus) {
                EXPECT_EQ(edit->text().toStdString(), typed.text.toStdString()) << e->name << " while typing, after " << after;
                EXPECT_EQ(edit->cursorPosition(), typed.cursor) << e->name << " cursor, after " << after;
            } else {
                EXPECT_EQ(edit->text().toStdString(), std::to_string(e->stored(*window)))
                    << e->name << " shows not the stored value, after " << after;
            }
        }
        EXPECT_EQ(dialogs.pendingAnswers(), 0) << "a warning box expected did not come";
        EXPECT_EQ(static_cast<int>(dialogs.messages().size()), boxes) << "warning boxes";
    }

    const PageKind *kind = nullptr;
    std::mt19937 rng;
    QWidget *focus = nullptr;
    bool typing = false;
    TypedText typed;
    int boxes = 0;
    std::vector<std::string> log;
};

TEST_P(EditWalk, EveryEditNotTypedInShowsTheStoredValue) { walk(); }

std::vector<WalkCase> walkCases()
{
    std::vector<WalkCase> cases;
    for (int page = 0; page < static_cast<int>(pages().size()); ++page)
        for (const unsigned seed : {1u, 2u, 3u})
            cases.push_back({page, seed});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Pages, EditWalk, ::testing::ValuesIn(walkCases()),
                         [](const ::testing::TestParamInfo<WalkCase> &info) {
                             std::string name = pages()[info.param.page].name;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name + "_seed" + std::to_string(info.param.seed);
                         });

} // namespace

// ---------------------------------------------------------------------------
// Sequences that went wrong when trying the program, with the values worked
// out by hand.

namespace
{

std::string text(const QLineEdit *edit) { return edit->text().toStdString(); }

// Clears the edit from its end and types the text, key by key.
void retype(QLineEdit *edit, const char *typed)
{
    clickIntoEnd(edit);
    while (!edit->text().isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, typed);
}

ServoImage servoCounts(int variant, int count1, int count2)
{
    ServoImage image = patternedServoImage(variant);
    image.entry(1, 101) = static_cast<std::uint8_t>(count1);
    image.entry(2, 101) = static_cast<std::uint8_t>(count2);
    return image;
}

const char *const kRangeBox = "Ungültige Eingabe.\nZugelassen sind nur Zahlen im Werte-Bereich 1..255";

} // namespace

// "0" in the extras row asks its range box; once the box is closed no
// window is active. "HEX laden" then shows the new file's byte, and the
// save writes it.
TEST_F(EditState, AfterTheRangeBoxTheLoadedFileShows)
{
    enum class Then { Nothing, OtherWindowStays, OtherWindowClosed };
    for (const Then then : {Then::Nothing, Then::OtherWindowStays, Then::OtherWindowClosed}) {
        SCOPED_TRACE(testing::Message() << "then " << static_cast<int>(then));
        loadShown(variantImage(0x69).eeprom(0x20, 40));
        TFrameZusatz &page = *window->FrameZusatz1;
        QLineEdit *row = page.ParamEdit[0];
        ASSERT_EQ(text(row), "40");
        clickIntoEnd(row);
        const QString boxText = lastRealBoxText(dialogs, [row] {
            QTest::keyClick(row, Qt::Key_Home);
            QTest::keyClick(row, Qt::Key_Delete);
        });
        EXPECT_EQ(boxText, QString::fromUtf8(kRangeBox));
        EXPECT_EQ(text(row), "0");
        if (then != Then::Nothing)
            showOther();
        if (then == Then::OtherWindowClosed)
            closeOther();
        EXPECT_NE(QApplication::activeWindow(), window.get());

        loadByButton(variantImage(0x69).eeprom(0x20, 77));
        EXPECT_EQ(text(row), "77");
        // 77 half seconds.
        EXPECT_EQ(page.ParamSecondsLabel[0]->text().toStdString(), "(38.5 sec.)");
        EXPECT_EQ(save(false).ee(0x20), 77);
        closeOther();
        activateMain();
        EXPECT_EQ(text(row), "77");
    }
}

// The count typed down to "2", then "Kurve 2" clicked while another window
// is active (or none): the edit shows curve 2's count, and a later file its
// own.
TEST_F(EditState, ACurveClickedFromAnotherWindowShowsItsCount)
{
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "other window closed" : "other window active");
        loadShown(servoCounts(0xD3, 20, 40).build());
        TFrameMorv &servo = *window->FrameMorv1;
        QTest::mouseClick(servo.servo_rad_a1, Qt::LeftButton);
        QLineEdit *count = servo.edt_Anzahl;
        ASSERT_EQ(text(count), "20");
        clickIntoEnd(count);
        QTest::keyClick(count, Qt::Key_Backspace);
        ASSERT_EQ(text(count), "2");
        showOther();
        if (closed)
            closeOther();

        QTest::mouseClick(servo.servo_rad_a2, Qt::LeftButton);
        EXPECT_EQ(text(count), "40");
        loadByButton(servoCounts(0xD3, 9, 7).build());
        ASSERT_TRUE(servo.servo_rad_a2->isChecked()) << "the curve chosen stays";
        EXPECT_EQ(text(count), "7");
        closeOther();
        activateMain();
        EXPECT_EQ(text(count), "7");
        EXPECT_EQ(lowByte(save(false), 0x580 + 101), 7);
    }
}

// Text dropped on an edit without the focus: the edit shows what its
// handler stored, and later what discarding, another curve or address, or
// a new file brings.
TEST_F(EditState, ADroppedTextGivesWayToTheStoredValue)
{
    struct FollowUp {
        const char *name;
        std::function<void()> act;
        const char *shown;
    };
    struct DropCase {
        const char *name;
        HexBuilder image;
        std::function<QLineEdit *()> edit;
        QAbstractButton *first; // selects the first curve or address, if any
        const char *dropped;
        const char *shownAfterDrop;
        std::vector<FollowUp> then;
    };
    auto click = [](QAbstractButton *button) { return [button] { QTest::mouseClick(button, Qt::LeftButton); }; };
    auto load = [this](HexBuilder hex) { return [this, hex] { loadByButton(hex); }; };
    TFrameMorv &servo = *window->FrameMorv1;
    TFrameBlinkmuster &blink = *window->FrameBlinkmuster1;
    TFrameBlinkmuster_led &led = *window->FrameBlinkmuster_led1;

    ServoImage servo11 = servoCounts(0xD3, 11, 40); // stretches 5 and 10
    ServoImage servo33 = servoCounts(0xD3, 33, 40);
    servo33.entry(1, 102) = 7;
    ServoImage threshold10 = patternedServoImage(0x1D2);
    threshold10.threshold = 10;
    blinkfixtures::Table blink10 = blinkfixtures::sampleTable(); // address 2: 20, 25; address 4: 5, 200
    blink10[53] = 10;
    blink10[54] = 25;
    blinkfixtures::Table blink12 = blink10;
    blink12[53] = 12;
    blink12[54] = 30;
    auto ledImage = [](int count, int stretch) {
        return LedBlinkImage(0xDD).block(1, count, stretch, 0, 0xF1, 0x3F).block(2, 30, 50, 0, 0xF1, 0x3F).builder();
    };

    const std::vector<DropCase> cases{
        // "111" is stored as 100.
        {"servo count", servo11.build(), [&] { return servo.edt_Anzahl; }, servo.servo_rad_a1, "1", "100",
         {{"verwerfen", click(servo.servo_btn_verwerfen), "11"},
          {"Kurve 2", click(servo.servo_rad_a2), "40"},
          {"new file", load(servo33.build()), "33"}}},
        {"servo stretch", servo11.build(), [&] { return servo.edt_stretch; }, servo.servo_rad_a1, "1", "15",
         {{"verwerfen", click(servo.servo_btn_verwerfen), "5"},
          {"Kurve 2", click(servo.servo_rad_a2), "10"},
          {"new file", load(servo33.build()), "7"}}},
        // "210" is stored as 127, at once in the image: discarding keeps it.
        {"threshold", threshold10.build(), [&] { return servo.edt_morvex_schwelle; }, servo.servo_rad_a1, "2",
         "127",
         {{"verwerfen", click(servo.servo_btn_verwerfen), "127"},
          {"Kurve 2", click(servo.servo_rad_a2), "127"},
          {"new file", load(threshold10.build()), "10"}}},
        // "110" is stored as 50.
        {"4-output count", blinkfixtures::blinkImage(blink10), [&] { return blink.blinkmuster_edt_Anzahl; },
         blink.blinkmuster_rad_a1, "1", "50",
         {{"verwerfen", click(blink.blinkmuster_btn_verwerfen), "10"},
          {"Adresse 2", click(blink.blinkmuster_rad_a2), "20"},
          {"new file", load(blinkfixtures::blinkImage(blink12)), "12"}}},
        {"4-output stretch", blinkfixtures::blinkImage(blink10), [&] { return blink.blinkmuster_edt_stretch; },
         blink.blinkmuster_rad_a1, "1", "125",
         {{"verwerfen", click(blink.blinkmuster_btn_verwerfen), "25"},
          {"Adresse 4", click(blink.blinkmuster_rad_a4), "200"},
          {"new file", load(blinkfixtures::blinkImage(blink12)), "30"}}},
        // "110" is stored as 100.
        {"10-output count", ledImage(10, 20), [&] { return led.led_blinkmuster_edt_Anzahl; },
         led.led_blinkmuster_rad_a1, "1", "100",
         {{"verwerfen", click(led.led_blinkmuster_btn_verwerfen), "10"},
          {"Adresse 2", click(led.led_blinkmuster_rad_a2), "30"},
          {"new file", load(ledImage(44, 9)), "44"}}},
        {"10-output stretch", ledImage(10, 20), [&] { return led.led_blinkmuster_edt_stretch; },
         led.led_blinkmuster_rad_a1, "1", "120",
         {{"verwerfen", click(led.led_blinkmuster_btn_verwerfen), "20"},
          {"Adresse 2", click(led.led_blinkmuster_rad_a2), "50"},
          {"new file", load(ledImage(44, 9)), "9"}}},
        {"CV row", variantImage(0x4400).eeprom(0x68, 99), [this] { return window->FrameRegister1->CvEdit[5]; },
         nullptr, "1", "199", {{"new file", load(variantImage(0x4400).eeprom(0x68, 3)), "3"}}},
        {"extras row", variantImage(0x69).eeprom(0x20, 40), [this] { return window->FrameZusatz1->ParamEdit[0]; },
         nullptr, "1", "140", {{"new file", load(variantImage(0x69).eeprom(0x20, 40)), "40"}}},
    };
    for (const DropCase &c : cases) {
        for (const FollowUp &then : c.then) {
            SCOPED_TRACE(testing::Message() << c.name << ", then " << then.name);
            loadShown(c.image);
            if (c.first)
                QTest::mouseClick(c.first, Qt::LeftButton);
            QLineEdit *edit = c.edit();
            ASSERT_NE(window->focusWidget(), edit);
            drop(edit, c.dropped);
            EXPECT_EQ(text(edit), c.shownAfterDrop);
            then.act();
            EXPECT_EQ(text(edit), then.shown);
        }
    }
}

// A number typed beyond what the page keeps, then the edit's own arrow at
// the end of its range: the text the arrow sets may be the one typed, yet
// the edit shows what is stored, and so does the file.
TEST_F(EditState, AnArrowAtItsEndShowsTheStoredValue)
{
    struct ArrowCase {
        const char *name;
        HexBuilder image;
        std::function<QLineEdit *()> edit;
        std::function<platform::UpDown *()> arrows;
        std::function<QPushButton *()> apply;
        const char *typed;
        bool up;
        const char *shown;
        std::function<int(const WrittenHex &)> saved;
        int savedValue;
    };
    TFrameMorv &servo = *window->FrameMorv1;
    TFrameBlinkmuster_led &led = *window->FrameBlinkmuster_led1;
    auto servoCount = [&] { return servo.edt_Anzahl; };
    auto servoArrows = [&] { return servo.UpDown1; };
    auto servoApply = [&] { return servo.servo_btn_uebernehmen; };
    auto countByte = [](const WrittenHex &h) { return lowByte(h, 0x500 + 101); };
    ServoImage threshold10 = patternedServoImage(0x1D2);
    threshold10.threshold = 10;
    const HexBuilder servo20 = servoCounts(0xD3, 20, 40).build();

    const std::vector<ArrowCase> cases{
        // The arrows end at 200, the record keeps at most 100.
        {"servo count 200, up", servo20, servoCount, servoArrows, servoApply, "200", true, "100", countByte, 100},
        {"servo count 200, down", servo20, servoCount, servoArrows, servoApply, "200", false, "100", countByte, 100},
        {"servo count 150, up", servo20, servoCount, servoArrows, servoApply, "150", true, "100", countByte, 100},
        // The threshold keeps at most 127.
        {"threshold 200, up", threshold10.build(), [&] { return servo.edt_morvex_schwelle; },
         [&] { return servo.UpDown4; }, servoApply, "200", true, "127",
         [](const WrittenHex &h) { return h.ee(0x30); }, 127},
        // This firmware's stretch keeps at most 200; the arrows run to 30000.
        {"10-output stretch 30000, up", LedBlinkImage(0xDD).builder(), [&] { return led.led_blinkmuster_edt_stretch; },
         [&] { return led.UpDown10; }, [&] { return led.led_blinkmuster_btn_uebernehmen; }, "30000", true, "200",
         [](const WrittenHex &h) { return lowByte(h, 0x300 + 102); }, 200},
    };
    for (const ArrowCase &c : cases) {
        SCOPED_TRACE(c.name);
        loadShown(c.image);
        QLineEdit *edit = c.edit();
        retype(edit, c.typed);
        ASSERT_EQ(text(edit), c.typed);
        clickArrow(c.arrows(), c.up);
        EXPECT_EQ(text(edit), c.shown) << "after the arrow";
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(text(edit), c.shown) << "after Return";
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_NE(window->focusWidget(), edit);
        EXPECT_EQ(text(edit), c.shown) << "after Tab";
        const WrittenHex saved = save(c.apply()->isEnabled());
        EXPECT_EQ(c.saved(saved), c.savedValue);
        EXPECT_EQ(text(edit), c.shown) << "after the save";
    }
}

// "11a" in the servo count asks its box; the stretch's arrow then fills the
// page while the count is still typed in; Tab ends the editing and the
// count shows the 11 stored.
TEST_F(EditState, ATextThatIsNoNumberGivesWayToTheStoredCount)
{
    ServoImage image = servoCounts(0xD3, 11, 40);
    image.entry(1, 102) = 5;
    loadShown(image.build());
    TFrameMorv &servo = *window->FrameMorv1;
    clickIntoEnd(servo.edt_Anzahl);
    dialogs.answerMessage(MsgButton::Cancel);
    QTest::keyClicks(servo.edt_Anzahl, "a");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(text(servo.edt_Anzahl), "11a");

    clickArrow(servo.UpDown2, true);
    EXPECT_EQ(text(servo.edt_stretch), "6");
    EXPECT_EQ(window->focusWidget(), servo.edt_Anzahl) << "the arrows take no focus";
    EXPECT_EQ(text(servo.edt_Anzahl), "11a") << "the user still types in the count";

    QTest::keyClick(servo.edt_Anzahl, Qt::Key_Tab);
    EXPECT_EQ(text(servo.edt_Anzahl), "11");
    EXPECT_EQ(text(servo.edt_stretch), "6");
    const WrittenHex saved = save(true);
    EXPECT_EQ(lowByte(saved, 0x500 + 101), 11);
    EXPECT_EQ(lowByte(saved, 0x500 + 102), 6);
}

// A real warning box takes the focus while it shows; when the window has it
// back the user goes on typing at the cursor, and editing ends as usual.
TEST_F(EditState, ARealBoxEndsNothing)
{
    struct BoxCase {
        const char *name;
        HexBuilder image;
        std::function<QLineEdit *()> edit;
        std::vector<int> keysToBox; // Qt keys, or characters
        const char *box;
        const char *typedAtBox;
        int cursorAtBox;
        std::vector<int> keysAfter;
        const char *typedAfter;
        int endKey;
        const char *shown;
    };
    const std::vector<BoxCase> cases{
        // "115" is stored as 100.
        {"servo count", servoCounts(0xD3, 11, 40).build(), [this] { return window->FrameMorv1->edt_Anzahl; },
         {'a'}, "Ungültige Eingabe.\nZugelassen sind nur Zahlen im Werte-Bereich 1..100", "11a", 3,
         {Qt::Key_Backspace, '5'}, "115", Qt::Key_Return, "100"},
        // "997" is stored as 255.
        {"CV row", variantImage(0x4400).eeprom(0x68, 99), [this] { return window->FrameRegister1->CvEdit[5]; },
         {'a'}, "Ungültige Eingabe.\nZugelassen sind nur Zahlen", "99a", 3, {Qt::Key_Backspace, '7'}, "997",
         Qt::Key_Tab, "255"},
        {"extras row", variantImage(0x69).eeprom(0x20, 40), [this] { return window->FrameZusatz1->ParamEdit[0]; },
         {Qt::Key_Home, Qt::Key_Delete}, kRangeBox, "0", 0, {'6'}, "60", Qt::Key_Enter, "60"},
    };
    auto press = [](QLineEdit *edit, const std::vector<int> &keys) {
        for (const int k : keys)
            pressKey(edit, k, k < 128 ? QChar(k) : QChar());
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        loadShown(c.image);
        QLineEdit *edit = c.edit();
        clickIntoEnd(edit);
        const QString boxText = lastRealBoxText(dialogs, [&] { press(edit, c.keysToBox); });
        EXPECT_EQ(boxText, QString::fromUtf8(c.box));
        EXPECT_EQ(window->focusWidget(), edit);
        EXPECT_EQ(text(edit), c.typedAtBox);
        activateMain();
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(text(edit), c.typedAtBox);
        EXPECT_EQ(edit->cursorPosition(), c.cursorAtBox);
        press(edit, c.keysAfter);
        EXPECT_EQ(text(edit), c.typedAfter);
        QTest::keyClick(edit, static_cast<Qt::Key>(c.endKey));
        EXPECT_EQ(text(edit), c.shown);
    }
}
