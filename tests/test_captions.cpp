// Every caption, item text and time text of the window and of its pages
// fits inside its control in the control's own font, and every control lies
// inside its parent, for an image of every catalogue code.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"
#include "catalogue/VariantCatalogue.h"
#include "pages/Frame_blinkmuster_led.h"
#include "platform/Fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <set>

namespace {

// Where a control draws its texts, as its style lays it out, and the texts.
struct TextRoom {
    QRect rect;
    QStringList texts;
    int flags = Qt::AlignLeft | Qt::AlignTop;
};

QStyleOptionButton buttonOption(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return option;
}

TextRoom textRoom(QWidget *control)
{
    const QStyle *style = control->style();
    if (auto *label = qobject_cast<QLabel *>(control))
        return {label->contentsRect(), {label->text()},
                int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option = buttonOption(button);
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return {style->subElementRect(QStyle::SE_PushButtonContents, &option, button), {button->text()},
                Qt::AlignCenter};
    }
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        const QStyleOptionButton option = buttonOption(box);
        return {style->subElementRect(QStyle::SE_CheckBoxContents, &option, box), {box->text()}};
    }
    if (auto *radio = qobject_cast<QRadioButton *>(control)) {
        const QStyleOptionButton option = buttonOption(radio);
        return {style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio), {radio->text()}};
    }
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        // The item is drawn a pixel inside the edit field on either side.
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        return {field.adjusted(1, 0, -1, 0), items};
    }
    return {};
}

// A text's size in a font: its widest line by its advance, and the lines'
// height; a word-wrapped label's text as it breaks in its room.
QSize textSize(const QFontMetrics &metrics, const QString &text, const TextRoom &room)
{
    if (room.flags & Qt::TextWordWrap)
        return metrics.boundingRect(QRect(QPoint(0, 0), QSize(room.rect.width(), 10000)), Qt::TextWordWrap, text)
            .size();
    const QStringList lines = text.split('\n');
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return {widest, metrics.height() + metrics.lineSpacing() * int(lines.size() - 1)};
}

bool holdsText(const QWidget *control)
{
    return qobject_cast<const QLabel *>(control) || qobject_cast<const QPushButton *>(control)
        || qobject_cast<const QCheckBox *>(control) || qobject_cast<const QRadioButton *>(control)
        || qobject_cast<const QComboBox *>(control);
}

// The area inside a group box's frame lines, in the box's coordinates.
QRect insideFrame(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, box);
}

// Texts the layout itself gives more than their control can hold.
bool mayOverflow(const QWidget *control)
{
    // The web button's caption is the variant's documentation address.
    if (control->objectName() == "btn_goweb")
        return true;
    // A title still too wide at the smallest size, 9 points, stays so.
    return control->objectName() == "lbl_header" && control->font().pixelSize() == 12;
}

QString describe(const QWidget *control)
{
    const QRect r = control->geometry();
    return QString("%1 (%2, %3, %4 x %5 in %6)")
        .arg(control->objectName().isEmpty() ? QString(control->metaObject()->className()) + " \""
                     + textRoom(const_cast<QWidget *>(control)).texts.value(0) + "\""
                                               : control->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(control->parentWidget()->objectName());
}

// Every fault of the shown window, one line each.
std::set<std::string> cutTexts(QWidget &window)
{
    std::set<std::string> faults;
    const auto fault = [&faults](const QString &text) { faults.insert(text.toStdString()); };
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (!control->isVisible() || !holdsText(control) || mayOverflow(control))
            continue;
        const TextRoom room = textRoom(control);
        const QFontMetrics metrics(control->font());
        QRect firstText;
        for (const QString &text : room.texts) {
            if (text.isEmpty())
                continue;
            const QSize needed = textSize(metrics, text, room);
            if (needed.width() > room.rect.width() || needed.height() > room.rect.height())
                fault(QString("%1: \"%2\" needs %3 x %4, has %5 x %6")
                          .arg(describe(control), text)
                          .arg(needed.width())
                          .arg(needed.height())
                          .arg(room.rect.width())
                          .arg(room.rect.height()));
            if (firstText.isNull())
                firstText = QStyle::alignedRect(control->layoutDirection(), Qt::Alignment(room.flags),
                                                needed.boundedTo(room.rect.size()), room.rect);
        }

        QWidget *parent = control->parentWidget();
        auto *parentBox = qobject_cast<QGroupBox *>(parent);
        const QRect inParent = parentBox ? insideFrame(parentBox) : parent->rect();
        if (!inParent.contains(control->geometry()))
            fault(QString("%1 lies outside its parent's %2 x %3 at %4, %5")
                      .arg(describe(control))
                      .arg(inParent.width())
                      .arg(inParent.height())
                      .arg(inParent.x())
                      .arg(inParent.y()));

        // A group box it stands on holds it inside its frame.
        for (QObject *object : parent->children()) {
            auto *box = qobject_cast<QGroupBox *>(object);
            if (box && box != control && box->isVisible() && box->geometry().intersects(control->geometry())
                && !insideFrame(box).translated(box->pos()).contains(control->geometry()))
                fault(QString("%1 crosses the frame of %2").arg(describe(control), box->objectName()));
        }
        // Nothing stacked above it, or above a widget that holds it, covers a
        // part of its text (a page laid over the whole of it hides it).
        if (firstText.isNull())
            continue;
        QRect text = firstText;
        for (QWidget *level = control; level != &window; level = level->parentWidget()) {
            text.translate(level->pos());
            const QObjectList &siblings = level->parentWidget()->children();
            for (auto at = siblings.begin() + siblings.indexOf(level) + 1; at != siblings.end(); ++at) {
                auto *sibling = qobject_cast<QWidget *>(*at);
                if (sibling && !qobject_cast<QGroupBox *>(sibling) && sibling->isVisible()
                    && sibling->geometry().intersects(text) && !sibling->geometry().contains(text))
                    fault(QString("%1: its text is covered by %2").arg(describe(control), sibling->objectName()));
            }
        }
    }
    return faults;
}

std::string listed(const std::set<std::string> &faults)
{
    std::string text;
    for (const std::string &fault : faults)
        text += "\n  " + fault;
    return text;
}

} // namespace

using Captions = MainWindowTest;

TEST_F(Captions, FitTheirControlsForEveryCatalogueCode)
{
    window->show();
    EXPECT_TRUE(cutTexts(*window).empty()) << "before any load:" << listed(cutTexts(*window));
    int loaded = 0;
    for (const VariantEntry &entry : variantCatalogue()) {
        for (int code : entry.codes) {
            const QString file = path(QString("v%1.hex").arg(code, 0, 16));
            variantImage(code).writeTo(file);
            window->LoadHexFile(file.toStdString());
            const std::set<std::string> faults = cutTexts(*window);
            EXPECT_TRUE(faults.empty()) << entry.title << " (" << std::hex << code << "):" << listed(faults);
            ++loaded;
        }
    }
    EXPECT_GT(loaded, 80);
}

TEST_F(Captions, TheTenOutputPagesWidestTimeTextsFit)
{
    window->show();
    const QString file = path("led.hex");
    variantImage(0x1DD).writeTo(file);
    window->LoadHexFile(file.toStdString());
    TFrameBlinkmuster_led &page = *window->FrameBlinkmuster_led1;
    // The blank image's 100 steps at stretch 2999: 59980 ms a step, 99.9667
    // minutes in all, the longest texts of the seconds and the minutes.
    ASSERT_EQ(page.led_blinkmuster_edt_Anzahl->text(), "100");
    page.led_blinkmuster_edt_stretch->selectAll();
    QTest::keyClicks(page.led_blinkmuster_edt_stretch, "2999");
    ASSERT_EQ(page.led_blinkmuster_lbl_KurveInfo1->text(), "Zeit-Raster = 59.9800 s");
    ASSERT_EQ(page.led_blinkmuster_lbl_KurveInfo2->text(), "Gesamtzeit = 99.9667 min");
    const std::set<std::string> faults = cutTexts(*window);
    EXPECT_TRUE(faults.empty()) << listed(faults);
}

TEST(CaptionCheck, FindsEachKindOfCutText)
{
    QWidget form;
    form.setFont(platform::sansFont(11));
    form.resize(400, 200);
    auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(name);
        return widget;
    };
    named(new QPushButton("Übernehmen", &form), "narrowButton")->setGeometry(0, 150, 30, 20);
    auto *combo = static_cast<QComboBox *>(named(new QComboBox(&form), "narrowCombo"));
    combo->addItems({"Start", "Start Loop mit Wiederholung"});
    combo->setGeometry(100, 150, 73, 21);
    auto *box = named(new QGroupBox("Servo 1", &form), "box");
    box->setGeometry(0, 0, 385, 80);
    named(new QCheckBox("Spannung aus", box), "onTheLine")->setGeometry(8, 0, 97, 17);
    named(new QCheckBox("Impulse aus", box), "inside")->setGeometry(8, 27, 97, 17);
    named(new QLabel("Out#10", &form), "coveredLabel")->setGeometry(2, 100, 36, 13);
    named(new QWidget(&form), "picture")->setGeometry(33, 100, 100, 30);
    form.show();

    const std::set<std::string> faults = cutTexts(form);
    std::string all = listed(faults);
    EXPECT_EQ(faults.size(), 4u) << all;
    for (const char *name : {"narrowButton", "narrowCombo", "onTheLine", "coveredLabel"})
        EXPECT_NE(all.find(name), std::string::npos) << name << all;
}
