// Every radio group of the window, clicked with the mouse as the user does:
// a click checks its radio and unchecks the rest of its group, and a second
// click on the checked radio leaves it checked.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"

#include <QFile>
#include <QRadioButton>
#include <QTest>

#include <set>
#include <vector>

namespace
{

// The groups a page shows, each named radio by radio.
struct PageGroups {
    int variant;
    std::vector<std::vector<const char *>> groups;
};

const PageGroups kPages[] = {
    {0xD3,
     {{"servo_rad_a1", "servo_rad_a2", "servo_rad_a3", "servo_rad_a4"}, {"servo_rad_servo", "servo_rad_lernen"}}},
    {0x1, {{"blinkmuster_rad_a1", "blinkmuster_rad_a2", "blinkmuster_rad_a3", "blinkmuster_rad_a4"}}},
    {0x1DD,
     {{"led_blinkmuster_rad_a1", "led_blinkmuster_rad_a2", "led_blinkmuster_rad_a3", "led_blinkmuster_rad_a4"}}},
    {0x69, {{"rad_mode1", "rad_mode2", "rad_mode3", "rad_mode4"}}}, // four of the six modes shown
};

class RadioGroups : public MainWindowTest
{
protected:
    void load(int variant)
    {
        const QString file = variantImage(variant).writeTo(path(QString("v%1.hex").arg(variant, 0, 16)));
        window->LoadHexFile(QFile::encodeName(file).toStdString());
        ASSERT_EQ(window->VariantId, variant);
    }
    QRadioButton *radio(const char *name) const
    {
        QRadioButton *found = window->findChild<QRadioButton *>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::vector<const char *> checked(const std::vector<const char *> &group) const
    {
        std::vector<const char *> names;
        for (const char *name : group)
            if (radio(name)->isChecked())
                names.push_back(name);
        return names;
    }
};

} // namespace

TEST_F(RadioGroups, ASecondClickLeavesTheClickedRadioTheOnlyOneChecked)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (const PageGroups &page : kPages) {
        SCOPED_TRACE(testing::Message() << std::hex << page.variant);
        load(page.variant);
        for (const auto &group : page.groups)
            for (const char *name : group) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(radio(name)->isVisible());
                for (int click = 1; click <= 2; ++click) {
                    QTest::mouseClick(radio(name), Qt::LeftButton);
                    EXPECT_EQ(checked(group), std::vector<const char *>{name}) << "click " << click;
                }
            }
        // Each group keeps its own radio: the last of every group stays.
        for (const auto &group : page.groups)
            EXPECT_EQ(checked(group), std::vector<const char *>{group.back()});
    }
    EXPECT_TRUE(dialogs.requests().empty());
}

TEST_F(RadioGroups, TheTableNamesEveryRadioOfTheWindow)
{
    std::set<QString> named;
    for (const PageGroups &page : kPages)
        for (const auto &group : page.groups)
            for (const char *name : group)
                named.insert(name);
    // The extras page's two modes that no variant shows.
    named.insert("rad_mode5");
    named.insert("rad_mode6");
    std::set<QString> all;
    for (const QRadioButton *button : window->findChildren<QRadioButton *>())
        all.insert(button->objectName());
    EXPECT_EQ(all, named);
}
