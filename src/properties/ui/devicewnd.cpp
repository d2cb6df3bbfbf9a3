#include "properties/ui/devicewnd.h"

#include "document/globalcode.h"
#include "document/textrules.h"
#include "properties/devicelisteditor.h"
#include "properties/panelrules.h"
#include "render/pixelfont.h"
#include "strings/localization.h"
#include "widgets/titlewidth.h"
#include "widgets/typingfilter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

deviceWnd *deviceWnd::instance()
{
    if (isOpen())
        return openWindow();
    return adopt(new deviceWnd);
}

void deviceWnd::closeIfOpen()
{
    if (isOpen())
        openWindow()->cancelBtn_Action();
}

void deviceWnd::setDeviceList(DeviceListEditor *list)
{
    deviceList_ = list;
}

void deviceWnd::withdrawDeviceList(const DeviceListEditor *list)
{
    deviceWnd *dialog = lastWindow();
    if (dialog && dialog->deviceList_ == list)
        dialog->deviceList_ = nullptr;
}

deviceWnd::deviceWnd()
{
    Layout();
    CreateControls();
    theMessage_Open();
    okBtn_Open();
    cancelBtn_Open();
    Event_Open();
}

void deviceWnd::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("deviceWnd"));
    // A movable modal dialog without a close box: nothing else takes input while it is open.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kNarrowest, kHeight);
}

void deviceWnd::fitTitle()
{
    // The dialog widens for a title its frame would cut; the texts widen with it and the buttons keep to
    // its right edge.
    const int width = std::max(kNarrowest, widthForTitle(windowTitle()));
    setFixedSize(width, kHeight);
    if (!theMessage_)
        return;
    theMessage_->setGeometry(13, 13, width - 25, 34);
    deviceEF_->setGeometry(13, 47, width - 25, 18);
    okBtn_->setGeometry(width - 72, 87, 60, 20);
    cancelBtn_->setGeometry(width - 142, 87, 60, 20);
}

void deviceWnd::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::FontChange ||
        event->type() == QEvent::ApplicationFontChange)
        fitTitle();
}

void deviceWnd::CreateControls()
{
    theMessage_ = new QLabel(this);
    theMessage_->setObjectName(QStringLiteral("theMessage"));
    theMessage_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    theMessage_->setTextFormat(Qt::PlainText);
    theMessage_->setWordWrap(true);
    theMessage_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    okBtn_ = new QPushButton(this);
    okBtn_->setObjectName(QStringLiteral("okBtn"));
    okBtn_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    okBtn_->setDefault(true);

    cancelBtn_ = new QPushButton(this);
    cancelBtn_->setObjectName(QStringLiteral("cancelBtn"));
    cancelBtn_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    cancelBtn_->setAutoDefault(false);

    deviceEF_ = new QLineEdit(this);
    deviceEF_->setObjectName(QStringLiteral("deviceEF"));
    deviceEF_->setFont(pixelFont(9, QStringLiteral("Geneva")));
    // What the user brings keeps to the one-line rule; the description the dialog opens with stays whole.
    TypingFilter::install(deviceEF_, {});
    fitTitle();

    setTabOrder(okBtn_, cancelBtn_);
    setTabOrder(cancelBtn_, deviceEF_);
    // The description is what the dialog is opened for: the field takes the keyboard first.
    deviceEF_->setFocus();

    connect(okBtn_, &QPushButton::clicked, this, &deviceWnd::okBtn_Action);
    connect(cancelBtn_, &QPushButton::clicked, this, &deviceWnd::cancelBtn_Action);
    // Escape, and every other way the dialog finishes.
    connect(this, &QDialog::finished, this, &deviceWnd::closed);
}

void deviceWnd::theMessage_Open()
{
    theMessage_->setText(localization::kSupportWnd01());
}

void deviceWnd::okBtn_Open()
{
    okBtn_->setText(localization::kButtonOK());
}

void deviceWnd::cancelBtn_Open()
{
    cancelBtn_->setText(localization::kButtonCancel());
}

void deviceWnd::Event_Open()
{
    setWindowTitle(localization::kWndTitle01());
}

void deviceWnd::okBtn_Action()
{
    // A description is one line: a TAB in it would split the stored list.
    const QString text = vantor::oneLine(deviceEF_->text());
    if (deviceList_) {
        // Editing with no row selected adds, as the plus button does.
        if (!(globalCode::gEditing && deviceList_->rewriteSelectedDevice(text)))
            deviceList_->addDevice(text);
        deviceList_->sortDevices();
    }
    globalCode::gEditing = false;
    accept();
}

void deviceWnd::cancelBtn_Action()
{
    globalCode::gEditing = false;
    reject();
}

void deviceWnd::closed()
{
    closed_ = true;
    globalCode::gEditing = false;
}

void deviceWnd::closeEvent(QCloseEvent *event)
{
    closed_ = true;
    globalCode::gEditing = false;
    QDialog::closeEvent(event);
}
