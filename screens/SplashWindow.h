#pragma once

#include "screens/Screen.h"

#include <memory>

namespace Ui {
class SplashWindow;
}

/// The window `Welcome`. It fills its light bar, then signals the hand-over by ending with
/// Ending::CountRanOut.
class SplashWindow : public Screen
{
    Q_OBJECT

public:
    SplashWindow();
    ~SplashWindow() override;

    /// One step of the count; the window's timer takes one every 40 ms.
    void SplashTick();

private:
    std::unique_ptr<Ui::SplashWindow> ui;
    int m_count = 0;
};
