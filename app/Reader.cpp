#include "app/Reader.h"

#include "catalogue/DocumentationAddress.h"
#include "core/AddressCodeTables.h"
#include "core/ByteText.h"
#include "platform/Fonts.h"
#include "platform/Guard.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

#include <future>

TFormMain *FormMain = nullptr;

namespace {
const char *const kWindowCaption = "Hex Varni V0.993";
const char *const kVersionText = " HEX Varni V0.992 vom 20. Nov. 2014";
const char *const kRgHint = "Wechsel zwischen ROTer und GRÜNer Adresse ";
const char *const kDialogFilter = "HEX|*.hex|TXT|*.txt|*.*|*.*";
} // namespace

// The resources live in a static library, so they are registered by hand.
static void initResources() { Q_INIT_RESOURCE(resources); }

TFormMain::TFormMain(QWidget *parent, const QString &firstArgument) : QWidget(parent)
{
    initResources();
    // The logo is decoded on a thread of its own while the form is built:
    // the first picture read also loads Qt's image format plugins.
    std::future<QImage> logo = std::async(std::launch::async, [] { return QImage(":/logo.jpg"); });
    // Set before the form is built: the frames' constructors read the image.
    FormMain = this;

    // The window's font comes first: the frames are built inside setupUi and
    // size their labels there, so they must measure in the font they draw in.
    setFont(platform::sansFont(11));
    // 1. The form from its layout, the six page frames among them.
    setupUi(this);
    GroupBoxMain->setFont(platform::sansFont(12));
    lbl_header->setFont(platform::sansFont(20));
    for (QPushButton *button : {btn_load, btn_save, btn_close})
        button->setFont(platform::sansFont(12, true));
    StatusBar1->setPanelWidths({35, 50, 50, 250});
    QPalette logoBox = GroupBoxImage->palette();
    logoBox.setColor(QPalette::Window, logoBox.color(QPalette::HighlightedText));
    GroupBoxImage->setPalette(logoBox);
    // Frames paint their own background: the CV list lies over the address
    // rows' box and must hide what is under it.
    for (QWidget *frame : std::initializer_list<QWidget *>{FrameMorvAdr1, FrameRegister1, FrameBlinkmuster1,
                                                          FrameBlinkmuster_led1, FrameZusatz1, FrameMorv1})
        frame->setAutoFillBackground(true);
    Image2->setPixmap(QPixmap::fromImage(logo.get()));
    Image2->resize(Image2->pixmap().size());
    // The dialogs as set on the form: both start with the HEX filter (each
    // user sets its own before use); the save dialog asks before overwriting.
    OpenDialog1.filter = SaveDialog1.filter = kDialogFilter;
    SaveDialog1.overwritePrompt = true;
    setWindowIcon(QIcon(":/icon.png"));
    GroupBoxImage->installEventFilter(this);
    Image2->installEventFilter(this);
    connectHandlers();

    // 2. Members start empty, zero or false (their initialisers).
    // 3. The code tables, then the byte texts.
    MotorolaTurnoutCode = buildMotorolaTurnoutCode();
    MotorolaAddressCode = buildMotorolaAddressCode();
    DccTurnoutCode = buildDccTurnoutCode();
    HexByteText = buildHexByteText();

    // 4. and 5. The caption stays for the whole run; panel 3 until a load.
    setWindowTitle(kWindowCaption);
    StatusBar1->setPanelText(3, kVersionText);

    // 6. The 48 address rows, all hidden.
    makeAddressRows();
    chainFocus();

    // 7. and 8.
    btn_save->setEnabled(false);
    GroupBoxMain->setGeometry(5, 5, 400, GroupBoxMain->height());

    // 9. The program's own documentation page.
    DocumentationBase = kDefaultDocumentationBase;
    VariantUrl = DocumentationBase + kProgramDocumentationPath;
    btn_goweb->setText(QString::fromStdString(VariantUrl));

    // 10. to 12.
    ReadSettings();
    ResetLayout();
    if (!firstArgument.isEmpty()) {
        // A file that cannot be read ends the construction; the destructor
        // will not run, so FormMain is cleared here.
        try {
            LoadHexFile(QFile::encodeName(firstArgument).toStdString());
        } catch (...) {
            FormMain = nullptr;
            throw;
        }
    }
}

TFormMain::~TFormMain()
{
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::makeAddressRows()
{
    for (int i = 0; i < RowCount; ++i) {
        RowLabel[i] = new QLabel(GroupBoxMain);
        RowAddressEdit[i] = new QLineEdit(GroupBoxMain);
        RowAddressEdit[i]->resize(40, 20);
        RowFunctionEdit[i] = new QLineEdit(GroupBoxMain);
        RowFunctionEdit[i]->resize(30, 20);
        QPushButton *button = new QPushButton("R/G", GroupBoxMain);
        button->resize(30, 16);
        button->setToolTip(kRgHint);
        RowRgButton[i] = button;
        connect(button, &QPushButton::clicked, this,
                platform::guarded([this, button] { btn_RGClick(button); }));
        RowLabel[i]->hide();
        RowAddressEdit[i]->hide();
        RowFunctionEdit[i]->hide();
        button->hide();
    }
}

void TFormMain::connectHandlers()
{
    auto bind = [this](QPushButton *button, void (TFormMain::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                platform::guarded([this, handler] { (this->*handler)(); }));
    };
    bind(btn_load, &TFormMain::btn_loadClick);
    bind(btn_save, &TFormMain::btn_saveClick);
    bind(btn_close, &TFormMain::btn_closeClick);
    bind(btn_info, &TFormMain::btn_infoClick);
    bind(btn_prev, &TFormMain::btn_prevClick);
    bind(btn_next, &TFormMain::btn_nextClick);
    bind(btn_goweb, &TFormMain::btn_gowebClick);
}

void TFormMain::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The status bar sits at the window's bottom edge.
    platform::runGuarded(
        [this] { StatusBar1->setGeometry(0, height() - StatusBar1->height(), width(), StatusBar1->height()); });
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == GroupBoxImage || watched == Image2) && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        platform::runGuarded([this] { gointoweb(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
