#pragma once

#include "screens/LightBar.h"
#include "screens/Screen.h"

#include <memory>

namespace Ui {
class ClosingWindow;
}

/// The window `CLOSEWIN`. It runs its light bar down, then ends with Ending::CountRanOut.
class ClosingWindow : public Screen
{
    Q_OBJECT

public:
    ClosingWindow();
    ~ClosingWindow() override;

    /// One step of the countdown; the window's timer takes one every 90 ms.
    void ClosingTick();

private:
    std::unique_ptr<Ui::ClosingWindow> ui;
    int m_count = LightBar::cellCount - 1;
};
