/*
 * Gives each test a fresh document and mailbox, routes the core's main-window lookups to the
 * recording view and its desktop services to the recording UI, and provides a temporary folder for
 * files. Tear-down detaches both doubles before resetting again.
 */
#pragma once

#include "document/globalcode.h"
#include "mailaccountprinter.h"
#include "mailbox/mailmethods.h"
#include "qtprinters.h"
#include "recordingview.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// A clean document with a recording main window and desktop services, and a folder for files.
class DocumentTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        globalCode::resetDocument();
        mailMethods::resetMailbox();
        // The provider lambda captures nothing and reaches the view only through this static
        // pointer, so it must be set before the provider is installed.
        view_ = &view;
        globalCode::setMainWindowProvider([](bool make) -> DocumentView * { return view_->provide(make); });
        globalCode::setUiServices(&ui);
        // Stops the test if the temporary folder could not be made; path() names files inside it.
        ASSERT_TRUE(folder.isValid());
    }
    void TearDown() override
    {
        // The core keeps pointers to these members, so they are cleared before the fixture is
        // destroyed.
        globalCode::setMainWindowProvider(nullptr);
        globalCode::setUiServices(nullptr);
        globalCode::resetDocument();
        mailMethods::resetMailbox();
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    RecordingView view;
    RecordingUi ui;
    QTemporaryDir folder;

  private:
    static inline RecordingView *view_ = nullptr;
};
