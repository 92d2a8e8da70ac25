// The window's tab order: the address rows, the button box, the six pages in
// their fixed order, the web button, for every page the load can show.

#include "support/MainWindowTest.h"
#include "support/SaveFixtures.h"

#include "platform/UpDown.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace
{

class FocusChain : public MainWindowTest
{
protected:
    // The control of the window's table a focused widget belongs to: a
    // button of the button box itself, else the window's child holding it.
    std::string ownerOf(QWidget *widget) const
    {
        QWidget *owner = widget;
        while (owner->parentWidget() != window.get() && owner->parentWidget() != window->GroupBoxButtons)
            owner = owner->parentWidget();
        return owner->objectName().toStdString();
    }

    // Owners in the order given, each run of one owner counted once.
    static void appendOwner(std::vector<std::string> &owners, const std::string &owner)
    {
        if (owners.empty() || owners.back() != owner)
            owners.push_back(owner);
    }

    void load(int variant)
    {
        const QString file = accessoryFirmware(variant, AddressFormat::Motorola).writeTo(path("page.hex"));
        window->LoadHexFile(QFile::encodeName(file).toStdString());
    }
};

const std::vector<std::string> kButtonBox{"btn_load", "btn_save", "btn_close", "btn_info", "btn_next", "btn_prev"};

} // namespace

// Every control that takes focus by Tab, shown or not, in chain order.
TEST_F(FocusChain, WholeChainRunsRowsButtonsPagesWebButton)
{
    std::vector<std::string> owners;
    std::vector<QWidget *> rowControls;
    QWidget *start = window->RowAddressEdit[0];
    QWidget *w = start;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            appendOwner(owners, ownerOf(w));
            if (w->parentWidget() == window->GroupBoxMain)
                rowControls.push_back(w);
        }
        w = w->nextInFocusChain();
    } while (w != start);

    std::vector<std::string> expected{"GroupBoxMain"};
    expected.insert(expected.end(), kButtonBox.begin(), kButtonBox.end());
    expected.insert(expected.end(), {"FrameMorvAdr1", "FrameRegister1", "FrameBlinkmuster1", "FrameBlinkmuster_led1",
                                     "FrameZusatz1", "FrameMorv1", "btn_goweb"});
    EXPECT_EQ(owners, expected);

    // Row by row: address edit, function edit, R/G button.
    ASSERT_EQ(rowControls.size(), 3u * TFormMain::RowCount);
    for (int i = 0; i < TFormMain::RowCount; ++i) {
        EXPECT_EQ(rowControls[3 * i], window->RowAddressEdit[i]) << i;
        EXPECT_EQ(rowControls[3 * i + 1], window->RowFunctionEdit[i]) << i;
        EXPECT_EQ(rowControls[3 * i + 2], window->RowRgButton[i]) << i;
    }
}

// As the user meets it: Tab from "HEX laden" round the window and back.
TEST_F(FocusChain, TabWalksTheShownControlsInTheDesignedOrder)
{
    struct Case {
        int variant;
        std::vector<std::string> pages;
        bool rows;
    };
    const std::vector<Case> cases{
        {0x5, {}, true},                                // turnouts, no page
        {0x8, {"FrameZusatz1"}, true},                  // extras
        {0x1, {"FrameBlinkmuster1"}, true},             // blink patterns, 4 outputs
        {0xDD, {"FrameBlinkmuster_led1"}, true},        // 10 outputs
        {0xD2, {"FrameMorvAdr1", "FrameMorv1"}, true},  // servo curves and addresses
        {0x4400, {"FrameRegister1"}, false},            // the CV list over the rows
    };
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.variant);
        load(c.variant);
        window->btn_save->setEnabled(true);
        window->btn_load->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), window->btn_load);

        std::vector<std::string> owners{"btn_load"};
        for (int presses = 0; presses < 1000; ++presses) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            if (focused == window->btn_load)
                break;
            // The arrows beside an edit are clicked, never tabbed to.
            EXPECT_EQ(qobject_cast<platform::UpDown *>(focused->parentWidget()), nullptr)
                << "Tab stopped at an arrow beside " << ownerOf(focused);
            appendOwner(owners, ownerOf(focused));
        }

        std::vector<std::string> expected = kButtonBox;
        expected.insert(expected.end(), c.pages.begin(), c.pages.end());
        expected.push_back("btn_goweb");
        if (c.rows)
            expected.push_back("GroupBoxMain");
        EXPECT_EQ(owners, expected);
    }
}

// Tab goes from an edit with arrows straight on to the next control of its
// page, as it goes from the edit of the row before.
TEST_F(FocusChain, TabPassesTheArrowsBesideAnEdit)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    for (const int variant : {0x1, 0xDD, 0xD2}) {
        SCOPED_TRACE(variant);
        load(variant);
        int edits = 0;
        for (platform::UpDown *arrows : window->findChildren<platform::UpDown *>()) {
            QLineEdit *edit = arrows->associate();
            if (!edit || arrows->isHidden() || edit->isHidden() || !edit->isVisible())
                continue;
            ++edits;
            edit->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(QApplication::focusWidget(), edit);
            QTest::keyClick(edit, Qt::Key_Tab);
            QWidget *next = QApplication::focusWidget();
            ASSERT_NE(next, nullptr);
            EXPECT_NE(next->parentWidget(), arrows) << edit->objectName().toStdString();
            EXPECT_NE(next, edit);
        }
        EXPECT_GE(edits, 2) << "the page shows edits with arrows";
    }
}
