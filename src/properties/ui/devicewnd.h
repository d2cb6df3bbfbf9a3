#pragma once

#include "widgets/singlewindow.h"

#include <QDialog>

class DeviceListEditor;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that adds a device to the devices list of the properties panel, or rewrites the list's
// selected row (globalCode::gEditing). OK puts the description into the list as one line and sorts the
// list; Cancel, Escape or any other way of closing changes nothing. Either way the dialog closes and the
// next opening adds again. It reaches the list only through the DeviceListEditor its opener hands it.
class deviceWnd : public QDialog, public SingleWindow<deviceWnd>
{
    Q_OBJECT

  public:
    // The open dialog, or a new one with its texts (not yet shown).
    static deviceWnd *instance();
    // Closes the dialog when one is open, as Cancel does.
    static void closeIfOpen();
    // The list OK writes into; null, or never set, and OK writes nowhere. The opener hands it over before
    // it shows the dialog, and withdraws it before it goes away.
    void setDeviceList(DeviceListEditor *list);
    // An open dialog that writes into list writes nowhere from now on.
    static void withdrawDeviceList(const DeviceListEditor *list);

    QLabel *theMessage() const { return theMessage_; }
    QPushButton *okBtn() const { return okBtn_; }
    QPushButton *cancelBtn() const { return cancelBtn_; }
    QLineEdit *deviceEF() const { return deviceEF_; }

    void theMessage_Open();
    void okBtn_Action();
    void okBtn_Open();
    void cancelBtn_Action();
    void cancelBtn_Open();
    void Event_Open();

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    deviceWnd();
    void Layout();
    void CreateControls();
    void closed();
    void fitTitle();

    static constexpr int kNarrowest = 200;
    static constexpr int kHeight = 120;

    QLabel *theMessage_ = nullptr;
    QPushButton *okBtn_ = nullptr;
    QPushButton *cancelBtn_ = nullptr;
    QLineEdit *deviceEF_ = nullptr;
    DeviceListEditor *deviceList_ = nullptr;
};
