#pragma once

#include "app/appshell.h"

#include <QStringList>

// An application shell that records what the core asks of it.
class RecordingShell final : public AppShell
{
  public:
    QStringList calls;

    void showStartWindow() override { calls << "showStartWindow"; }
    void closeStartWindow() override { calls << "closeStartWindow"; }
    void quit() override { calls << "quit"; }
};
