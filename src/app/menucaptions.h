#pragma once

#include <QString>

// The captions of the menu bar, looked up for the running language at every call under the key
// "finderFileInterface." + name, falling back to the English default. The application class inherits
// them, so they are reached as finderFileInterface::kMiFile() as well.
class MenuCaptions
{
  public:
    static QString kMiFile();
    static QString kMiNew();
    static QString kMiOpen();
    static QString kMiClose();
    static QString kMiSave();
    static QString kMiSaveAs();
    static QString kMiPageSetup();
    static QString kMiQuit();
    static QString kMiPrintOptions();
    static QString kMiPrintVantor();
    static QString kMiPrintImage();
    static QString kMiPrintSoftware();
    static QString kMiPrintStatistics();
    static QString kMiEdit();
    static QString kMiCut();
    static QString kMiCopy();
    static QString kMiPaste();
    static QString kMiMap();
    static QString kMiMapSettings();
    static QString kMiAddItem();
    static QString kMiDeleteItem();
    static QString kMiDuplicateItem();
    static QString kMiReorderItems();
    static QString kMiLockItems();
    static QString kMiGrouping();
    static QString kMiGrid();
    static QString kMiSnapToItems();
    static QString kMiSnapToGrid();
    static QString kMiView();
    static QString kMiDropNumbers();
    static QString kMiLinks();
    static QString kMiBackgroundImage();
    static QString kMiWindows();
    static QString kMiLayout();
    static QString kMiHardwareList();
    static QString kMiSoftwareList();
    static QString kMiStatistics();
    static QString kMiMessages();
    static QString kMiHelp();
    static QString kMiVantorhomepage();
    static QString kMiAboutVantor();
};
