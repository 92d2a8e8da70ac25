// An exception out of any handler is shown in the exception box and the
// program goes on: the pages' handlers reached by real keys and clicks, our
// own event functions, which keep theirs inside, and, as the last resort,
// whatever escapes a handler into the event delivery. A box that fails
// leaves its text on standard error.

#include "support/BlinkFixtures.h"
#include "support/InfoFixtures.h"
#include "support/LedBlinkFixtures.h"
#include "support/MainWindowTest.h"
#include "support/ServoFixtures.h"

#include "pages/Frame_blinkmuster.h"
#include "pages/Frame_blinkmuster_led.h"
#include "pages/Frame_morv.h"
#include "pages/Frame_morv_adr.h"
#include "pages/Frame_register.h"
#include "pages/Frame_zusatz.h"

#include "platform/Canvas.h"

#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace
{

// Set on a thread, makes the next allocation it asks for fail, as it would
// when memory runs out.
thread_local bool failNextAllocation = false;

} // namespace

void *operator new(std::size_t size)
{
    if (std::exchange(failNextAllocation, false))
        throw std::bad_alloc();
    if (void *memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

namespace
{

using Kind = DialogRequest::Kind;
using platform::MsgButton;

using Guard = MainWindowTest;

// A handler that asks a box, and the input that reaches it. The box throws
// (as an error inside the handler would); the same input once more must run
// the handler again, which then asks its box as usual.
struct BoxCase {
    const char *name;
    std::function<HexBuilder()> image;
    std::function<void(TFormMain &)> input;
    Kind asks = Kind::Message;
};

std::vector<BoxCase> boxCases()
{
    auto letterInto = [](QLineEdit *(*edit)(TFormMain &)) {
        return [edit](TFormMain &w) {
            QLineEdit *e = edit(w);
            clickIntoEnd(e);
            QTest::keyClick(e, Qt::Key_X);
        };
    };
    return {
        {"CV edit", [] { return variantImage(0x4400); },
         letterInto([](TFormMain &w) { return w.FrameRegister1->CvEdit[5]; })},
        {"extras row", [] { return variantImage(0x69).eeprom(0x20, 40); },
         letterInto([](TFormMain &w) { return w.FrameZusatz1->ParamEdit[0]; })},
        {"4-output count", [] { return blinkfixtures::blinkImage(blinkfixtures::sampleTable()); },
         letterInto([](TFormMain &w) { return w.FrameBlinkmuster1->blinkmuster_edt_Anzahl; })},
        {"10-output stretch", [] { return LedBlinkImage(0xDD).builder(); },
         letterInto([](TFormMain &w) { return w.FrameBlinkmuster_led1->led_blinkmuster_edt_stretch; })},
        {"servo threshold", [] { return patternedServoImage(0x1D2).build(); },
         letterInto([](TFormMain &w) { return w.FrameMorv1->edt_morvex_schwelle; })},
        {"servo scale button", [] { return patternedServoImage(0xD3).build(); },
         [](TFormMain &w) {
             QLineEdit *scale = w.FrameMorv1->edt_scale;
             clickIntoEnd(scale);
             QTest::keyClick(scale, Qt::Key_Backspace);
             QTest::keyClick(scale, Qt::Key_X);
             QTest::mouseClick(w.FrameMorv1->btn_scale, Qt::LeftButton);
         }},
        {"servo curve file button", [] { return patternedServoImage(0xD3).build(); },
         [](TFormMain &w) { QTest::mouseClick(w.FrameMorv1->servo_load_1, Qt::LeftButton); }, Kind::Open},
    };
}

} // namespace

TEST_F(Guard, AnErrorInsideAPageHandlerIsShownAndTheProgramGoesOn)
{
    for (const BoxCase &c : boxCases()) {
        for (const bool outOfMemory : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (outOfMemory ? ", out of memory" : ""));
            loadShown(c.image());
            const Kind kind = c.asks;
            dialogs.clearRecorded();
            dialogs.throwAt(kind, outOfMemory ? std::make_exception_ptr(std::bad_alloc())
                                              : std::make_exception_ptr(std::runtime_error("Fehler im Handler")));
            dialogs.expectException();
            c.input(*window);
            EXPECT_EQ(dialogs.exceptions(),
                      std::vector<QString>{outOfMemory ? QString("std::bad_alloc") : QString("Fehler im Handler")});

            if (kind == Kind::Open)
                dialogs.cancelOpen();
            else
                dialogs.answerMessage(MsgButton::Cancel);
            c.input(*window);
            EXPECT_EQ(dialogs.requests().back().kind, kind) << "the handler ran again";
            EXPECT_EQ(dialogs.exceptions().size(), 1u);
        }
    }
}

namespace
{

// A control of a page, clicked for real, with a handler that lets an
// exception escape; the page's own handler of the click must have run.
struct ClickCase {
    const char *name;
    std::function<HexBuilder()> image;
    std::function<QAbstractButton *(TFormMain &)> control;
    std::function<bool(TFormMain &)> pageHandlerRan;
};

std::vector<ClickCase> clickCases()
{
    return {
        {"4-output radio", [] { return blinkfixtures::blinkImage(blinkfixtures::sampleTable()); },
         [](TFormMain &w) -> QAbstractButton * { return w.FrameBlinkmuster1->blinkmuster_rad_a2; },
         // Address 2 has count 20.
         [](TFormMain &w) { return w.FrameBlinkmuster1->blinkmuster_edt_Anzahl->text() == "20"; }},
        {"servo address offset button", [] { return patternedServoImage(0xD3).build(); },
         [](TFormMain &w) -> QAbstractButton * { return w.FrameMorvAdr1->OffsetButton[0][2]; },
         [](TFormMain &w) { return w.FrameMorv1->servo_btn_uebernehmen->isEnabled(); }},
        {"extras mode radio", [] { return variantImage(0x3).eeprom(0x00, 0x01); },
         [](TFormMain &w) -> QAbstractButton * { return w.FrameZusatz1->rad_mode2; },
         [](TFormMain &w) { return w.Hex_EE[0x00] == "02"; }},
    };
}

} // namespace

TEST_F(Guard, WhatEscapesAHandlerIntoTheEventDeliveryIsShownAndTheProgramGoesOn)
{
    for (const ClickCase &c : clickCases()) {
        SCOPED_TRACE(c.name);
        loadShown(c.image());
        QAbstractButton *control = c.control(*window);
        ASSERT_FALSE(control->isHidden());
        int thrown = 0;
        // Connected without the guard, after the page's own handler.
        const QMetaObject::Connection escaping = QObject::connect(control, &QAbstractButton::clicked, [&] {
            ++thrown;
            throw std::runtime_error("entkommen");
        });
        dialogs.clearRecorded();
        dialogs.expectException();
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(thrown, 1);
        EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{"entkommen"});
        EXPECT_TRUE(c.pageHandlerRan(*window));

        // The program goes on: the next click is delivered and handled.
        dialogs.expectException();
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(thrown, 2);
        QObject::disconnect(escaping);
        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_EQ(dialogs.exceptions().size(), 2u);
    }
}

namespace
{

// A widget whose own event function fails, as a drawing or mouse handler
// of a page might.
class FailingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        ++presses;
        throw std::bad_alloc();
    }
};

} // namespace

TEST_F(Guard, AnErrorInAWidgetsOwnEventFunctionIsShownAndTheProgramGoesOn)
{
    loadShown(variantImage(0x8));
    auto *failing = new FailingWidget(window.get());
    failing->setGeometry(0, 0, 20, 20);
    failing->show();
    failing->raise();
    dialogs.expectException().expectException();
    QTest::mouseClick(failing, Qt::LeftButton);
    QTest::mouseClick(failing, Qt::LeftButton);
    EXPECT_EQ(failing->presses, 2);
    EXPECT_EQ(dialogs.exceptions(), (std::vector<QString>{"std::bad_alloc", "std::bad_alloc"}));
}

TEST_F(Guard, AnExceptionBoxThatFailsLeavesTheTextOnStandardErrorAndTheProgramGoesOn)
{
    loadShown(variantImage(0x4400));
    auto *failing = new FailingWidget(window.get());
    failing->setGeometry(0, 0, 20, 20);
    failing->show();
    failing->raise();
    QLineEdit *cv = window->FrameRegister1->CvEdit[5];
    const auto boxFails = [this] {
        dialogs.throwAt(Kind::Exception, std::make_exception_ptr(std::runtime_error("Kasten kaputt")));
    };
    // The box of a page handler's guard, and that of the event delivery.
    struct Failure {
        const char *name;
        const char *error;
        std::function<void()> input;
    };
    const std::vector<Failure> failures{
        {"page handler", "Fehler im Handler", [&] {
             dialogs.throwAt(Kind::Message, std::make_exception_ptr(std::runtime_error("Fehler im Handler")));
             boxFails();
             clickIntoEnd(cv);
             QTest::keyClick(cv, Qt::Key_X);
         }},
        {"event delivery", "std::bad_alloc", [&] {
             boxFails();
             QTest::mouseClick(failing, Qt::LeftButton);
         }},
    };
    for (const Failure &f : failures) {
        SCOPED_TRACE(f.name);
        dialogs.clearRecorded();
        testing::internal::CaptureStderr();
        f.input();
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_NE(written.find(f.error), std::string::npos) << written;
        EXPECT_NE(written.find("Kasten kaputt"), std::string::npos) << written;
        EXPECT_EQ(dialogs.exceptions().size(), 1u) << "one box, the one that failed";
    }

    // The program goes on: the next error is shown in a box that works.
    dialogs.clearRecorded();
    dialogs.expectException();
    QTest::mouseClick(failing, Qt::LeftButton);
    EXPECT_EQ(failing->presses, 2);
    EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{"std::bad_alloc"});
}

namespace
{

// One of our own event functions of a page's widget, and the event it runs
// out of memory in. Before the event the widget may be readied (unarmed);
// afterwards the program must go on.
struct EventCase {
    const char *name;
    std::function<HexBuilder()> image;
    std::function<QWidget *(TFormMain &)> widget;
    std::function<std::unique_ptr<QEvent>(QWidget *)> ready;
    std::function<void(QWidget *)> goesOn;
};

platform::Canvas *canvasOf(QWidget *widget) { return static_cast<platform::Canvas *>(widget); }

std::vector<EventCase> eventCases()
{
    return {
        {"4-output canvas, painted", [] { return blinkfixtures::blinkImage(blinkfixtures::sampleTable()); },
         [](TFormMain &w) -> QWidget * { return w.FrameBlinkmuster1->Image_Blink1; },
         [](QWidget *canvas) { return std::make_unique<QPaintEvent>(canvas->rect()); },
         // The next paint shows the picture.
         [](QWidget *canvas) {
             const QImage picture = std::as_const(*canvasOf(canvas)).image().convertToFormat(QImage::Format_RGB32);
             EXPECT_EQ(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
         }},
        {"servo curve canvas, resized", [] { return patternedServoImage(0xD3).build(); },
         [](TFormMain &w) -> QWidget * { return w.FrameMorv1->servo_Image1; },
         // Hidden, the canvas is resized without its event; it comes here.
         [](QWidget *canvas) {
             const QSize old = canvas->size();
             canvas->hide();
             canvas->resize(old + QSize(7, 3));
             return std::make_unique<QResizeEvent>(canvas->size(), old);
         },
         // Shown again, the held-back resize fits the picture.
         [](QWidget *canvas) {
             canvas->show();
             EXPECT_EQ(std::as_const(*canvasOf(canvas)).image().size(), canvas->size());
         }},
        {"servo position combo, first key", [] { return patternedServoImage(0xD3).build(); },
         [](TFormMain &w) -> QWidget * { return w.FrameMorv1->servo_cbx_s1c->lineEdit(); },
         // The first key connects the completer to the combo's items.
         [](QWidget *) { return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier); },
         [](QWidget *edit) {
             QTest::keyClick(edit, Qt::Key_Shift);
             auto *combo = static_cast<QComboBox *>(edit->parentWidget());
             EXPECT_EQ(static_cast<QLineEdit *>(edit)->completer()->model(), combo->model());
         }},
    };
}

} // namespace

TEST_F(Guard, AnErrorInOurOwnEventFunctionStaysInsideItAndIsShown)
{
    for (const EventCase &c : eventCases()) {
        SCOPED_TRACE(c.name);
        loadShown(c.image());
        QWidget *widget = c.widget(*window);
        ASSERT_TRUE(widget->isVisible());
        const std::unique_ptr<QEvent> event = c.ready(widget);
        dialogs.clearRecorded();
        dialogs.expectException();
        // Straight to the widget, as Qt's event delivery hands it on, but
        // without notify's last resort around: what escapes reaches here.
        failNextAllocation = true;
        EXPECT_NO_THROW(static_cast<QObject *>(widget)->event(event.get()));
        EXPECT_FALSE(failNextAllocation) << "the event function asked for memory";
        failNextAllocation = false;
        EXPECT_EQ(dialogs.exceptions(), std::vector<QString>{"std::bad_alloc"});
        c.goesOn(widget);
        EXPECT_EQ(dialogs.exceptions().size(), 1u);
    }
}
