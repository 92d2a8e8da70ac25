// The CV list page of the function decoder 0x4400, driven directly: the
// dispatcher shows it over a prepared image, the user types into its fields.

#include "support/MainWindowTest.h"

#include "pages/Frame_register.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{

using platform::MsgButton;

const char *const kInvalidInput = "Ungültige Eingabe.\rZugelassen sind nur Zahlen";

// Puts a nearly blank image into the window and finds the page's fields by their captions, so that
// most tests need not know row numbers.
class CvPage : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // Blank bytes read as 255, so the two bytes set below stand out with 10 and 6. The page
        // isn't shown yet, which lets a test change further bytes before it calls showPage.
        window->Hex_EE.fill("FF");
        window->Hex_EE[0x60] = "0A";
        window->Hex_EE[0x68] = "06";
        window->VariantId = 0x4400;
    }

    TFrameRegister &page() const { return *window->FrameRegister1; }

    // Typing and focus need a window that is really on the screen, hence the wait. A failed ASSERT
    // only leaves this helper, not the calling test.
    void showPage()
    {
        window->ShowPage(6);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // ASSERT can't be used in a function that returns a value. An unknown caption therefore
    // records a failure and yields row 0, a valid index with which the caller can go on.
    int rowOf(const QString &caption) const
    {
        for (int i = 0; i < TFrameRegister::CvRowMax; ++i)
            if (page().CvLabel[i]->text() == caption)
                return i;
        ADD_FAILURE() << "no row " << caption.toStdString();
        return 0;
    }
    QLineEdit *edit(const char *caption) const { return page().CvEdit[rowOf(QString::fromUtf8(caption))]; }
};

} // namespace

TEST_F(CvPage, ShowsEachByteAsADecimalNumber)
{
    showPage();
    EXPECT_EQ(edit("CV1: Kurze Adresse")->text(), "10");
    EXPECT_EQ(edit("CV29: Konfiguration")->text(), "6");
    EXPECT_EQ(edit("CV15: Dekoder Sperren")->text(), "255"); // blank byte
    EXPECT_EQ(edit("CV153: Betriebs-Art Out 4")->text(), "255");
    EXPECT_EQ(page().CvRowCount, 25);
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(CvPage, FillingWritesNothingIntoTheImage)
{
    // Bytes that would change if a filled field were written back.
    window->Hex_EE[0x62] = "0a";
    window->Hex_EE[0x63] = "G1";
    // A copy of the whole image, so a write to any byte during filling shows up, not just one to
    // the two odd bytes above.
    const auto before = window->Hex_EE;
    showPage();
    EXPECT_EQ(window->Hex_EE, before);
    EXPECT_FALSE(page().Busy);
}

TEST_F(CvPage, RowsStandInColumnsOfTwentyOne)
{
    showPage();
    const int last = rowOf("CV144: Mapping Befehl 5");
    const int next = rowOf("CV150: Betriebs-Art Out 1");
    EXPECT_EQ(last, 20);
    EXPECT_EQ(next, 21);
    EXPECT_EQ(page().CvLabel[last]->pos(), QPoint(5, 15 + 25 * 20 + 4));
    EXPECT_EQ(page().CvEdit[last]->geometry(), QRect(175, 15 + 25 * 20, 40, 20));
    EXPECT_EQ(page().CvLabel[next]->pos(), QPoint(235, 19));
    EXPECT_EQ(page().CvEdit[next]->geometry(), QRect(405, 15, 40, 20));
    EXPECT_EQ(page().CvEeAddress[last], 0xA0);
    EXPECT_EQ(page().CvEeAddress[next], 0xA6);

    for (int i = 0; i < TFrameRegister::CvRowMax; ++i) {
        // isHidden tells the row's own state, whereas isVisible would also depend on the widgets
        // around it.
        EXPECT_EQ(page().CvLabel[i]->isHidden(), i >= 25) << i;
        EXPECT_EQ(page().CvEdit[i]->isHidden(), i >= 25) << i;
        EXPECT_EQ(page().CvLabel[i]->parentWidget(), page().pnl_cv);
    }
    // The last row of all stands alone in a fourth column.
    EXPECT_EQ(page().CvEdit[63]->geometry(), QRect(5 + 3 * 230 + 170, 15, 40, 20));
}

TEST_F(CvPage, SeparatorsRunDownThePanel)
{
    showPage();
    EXPECT_EQ(page().pnl_cv->geometry(), QRect(0, 0, 940, 555));
    // Each line stands 5 to the left of the next column's labels: 230 before 235, then 460 and
    // 690.
    int left = 230;
    for (QFrame *line : {page().Line1, page().Line2, page().Line3}) {
        EXPECT_EQ(line->geometry(), QRect(left, 8, 2, 554)) << left;
        left += 230;
    }
}

TEST_F(CvPage, TypingWritesEachChangeAtOnce)
{
    showPage();
    QLineEdit *cv29 = edit("CV29: Konfiguration");
    cv29->setFocus();
    cv29->selectAll();
    QTest::keyClick(cv29, Qt::Key_Delete);
    EXPECT_EQ(window->Hex_EE[0x68], "06") << "an empty field writes nothing";
    QTest::keyClicks(cv29, "7");
    EXPECT_EQ(window->Hex_EE[0x68], "07");

    QLineEdit *pwm = edit("CV52: PWM-Wert 1");
    pwm->setFocus();
    pwm->selectAll();
    QTest::keyClick(pwm, Qt::Key_Delete);
    // The byte follows each key without Return: 2 gives 02, 20 gives 14 and 200 gives C8.
    const char *const written[] = {"02", "14", "C8"};
    for (int k = 0; k < 3; ++k) {
        QTest::keyClicks(pwm, QString("200").mid(k, 1));
        EXPECT_EQ(window->Hex_EE[0x71], written[k]) << k;
    }
    EXPECT_EQ(pwm->text(), "200");
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(CvPage, NumbersOutsideAByteAreStoredAtTheNearestEnd)
{
    showPage();
    struct {
        const char *typed;
        const char *stored;
        const char *shown;
    } const cases[] = {
        {"300", "FF", "255"}, {"256", "FF", "255"}, {"-5", "00", "0"},
        {"255", "FF", "255"}, {"0", "00", "0"},     {"+12", "0C", "12"},
    };
    QLineEdit *field = edit("CV48: Dekoder Betriebsart 1");
    clickIntoEnd(field);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A value that no case stores. Without it the case 256 would pass on the FF left behind by
        // 300, even if nothing were written.
        window->Hex_EE[0x6D] = "55";
        // Pasted over the whole text: stored at once, shown as pasted until
        // editing ends.
        QGuiApplication::clipboard()->setText(c.typed);
        field->selectAll();
        // Pasting replaces the text in one go; typed keys would store the numbers in between, such
        // as 3 and 30 on the way to 300.
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(window->Hex_EE[0x6D], c.stored);
        EXPECT_EQ(field->text(), c.typed);
        // Return ends the editing, and only then does the field show the stored number, as with
        // 255 for 300 or 12 for +12.
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), c.shown);
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(CvPage, ALetterGivesTheWarningWritesNothingAndKeepsTheFocus)
{
    showPage();
    QLineEdit *cv29 = edit("CV29: Konfiguration");
    cv29->setFocus();
    cv29->selectAll();
    QTest::keyClicks(cv29, "7");
    ASSERT_EQ(window->Hex_EE[0x68], "07");

    // The answer is queued before the key is sent, because the warning opens while that key is
    // being handled.
    dialogs.answerMessage(MsgButton::Cancel);
    QTest::keyClicks(cv29, "x");
    ASSERT_EQ(dialogs.requests().size(), 1u);
    EXPECT_EQ(dialogs.requests()[0].text, QString::fromUtf8(kInvalidInput));
    EXPECT_EQ(dialogs.requests()[0].buttons, platform::MsgButtons::Cancel);
    EXPECT_EQ(dialogs.requests()[0].icon, platform::MsgIcon::Warning);
    EXPECT_EQ(window->Hex_EE[0x68], "07");
    // The refused text isn't taken back: the field shows 7x while the image keeps the 07 of the
    // last valid number.
    EXPECT_EQ(cv29->text(), "7x");

    // A text set while another field has the focus brings it back.
    edit("CV1: Kurze Adresse")->setFocus();
    dialogs.answerMessage(MsgButton::Cancel);
    cv29->setText("1,5");
    // focusWidget gives the window's own focus child, so the check doesn't depend on the window
    // being the active one.
    EXPECT_EQ(window->focusWidget(), cv29);
    EXPECT_EQ(window->Hex_EE[0x68], "07");
}

TEST_F(CvPage, ShowingAgainReadsTheImageAfresh)
{
    showPage();
    edit("CV1: Kurze Adresse")->setText("99");
    // Changed behind the page's back, so the field still holds 99. Showing the page must replace
    // that with 3 and must not write the old 99 over the new byte.
    window->Hex_EE[0x60] = "03";
    window->FrameRegister1->hide(); // as the next load does
    window->ShowPage(6);
    EXPECT_EQ(edit("CV1: Kurze Adresse")->text(), "3");
    EXPECT_EQ(window->Hex_EE[0x60], "03");
}
