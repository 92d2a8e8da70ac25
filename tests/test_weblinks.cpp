// The two web links: the logo opens the home page, "btn_goweb" the page of
// the variant recognised last and shows that address as its caption.

#include "support/InfoFixtures.h"
#include "support/MainWindowTest.h"

#include "catalogue/DocumentationAddress.h"
#include "catalogue/VariantCatalogue.h"

#include <QPushButton>
#include <QTest>

void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {

constexpr int kWithPage = 0x9;   // its own documentation page
constexpr int kBaseAlone = 0x7;  // an empty path: the home page
constexpr int kUnknown = 0x7E7E7E;

const QString kBase = kDefaultDocumentationBase;

} // namespace

class WebLinks : public MainWindowTest {
protected:
    void load(int variant)
    {
        window->LoadHexFile(variantImage(variant).writeTo(path(QString("v%1.hex").arg(variant))).toStdString());
    }

    // What a click on the button and on both parts of the logo open.
    std::vector<QString> clickAll()
    {
        dialogs.clearRecorded();
        window->btn_goweb->click();
        QTest::mouseClick(window->Image2, Qt::LeftButton);
        QTest::mouseClick(window->GroupBoxImage, Qt::LeftButton, {}, QPoint(2, 2));
        return dialogs.urls();
    }
};

TEST_F(WebLinks, FollowTheRecognisedVariant)
{
    ASSERT_EQ(findVariant(kWithPage)->documentationPath, "/bau_weiche/kv_andreas.htm");
    ASSERT_EQ(findVariant(kBaseAlone)->documentationPath, "");
    ASSERT_EQ(findVariant(kUnknown), nullptr);
    const QString ownPage = kBase + "/bau_pic/hexvarni.htm";
    const QString variantPage = kBase + "/bau_weiche/kv_andreas.htm";

    EXPECT_EQ(window->btn_goweb->text(), ownPage);
    EXPECT_EQ(clickAll(), (std::vector<QString>{ownPage, kBase, kBase}));

    load(kWithPage);
    EXPECT_EQ(window->btn_goweb->text(), variantPage);
    EXPECT_EQ(clickAll(), (std::vector<QString>{variantPage, kBase, kBase}));

    // Not recognised: the page of the variant before stays.
    dialogs.answerMessage(platform::MsgButton::Ok);
    load(kUnknown);
    EXPECT_EQ(window->btn_goweb->text(), variantPage);
    EXPECT_EQ(clickAll(), (std::vector<QString>{variantPage, kBase, kBase}));

    load(kBaseAlone);
    EXPECT_EQ(window->btn_goweb->text(), kBase);
    EXPECT_EQ(clickAll(), (std::vector<QString>{kBase, kBase, kBase}));
}

TEST_F(WebLinks, OnlyAWebAddressIsEverOpened)
{
    window->VariantUrl = "file:///etc/passwd";
    window->btn_goweb->click();
    EXPECT_TRUE(dialogs.urls().empty());
}
