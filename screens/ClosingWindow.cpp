/*
 * Blackens the light bar one cell a tick, from its last cell towards its first, then closes the
 * window through Screen.
 */
#include "screens/ClosingWindow.h"

#include "platform/Appearance.h"
#include "platform/BuildSettings.h"
#include "ui_ClosingWindow.h"

#include <QTimer>

using namespace std::chrono_literals;

ClosingWindow::ClosingWindow() : ui(std::make_unique<Ui::ClosingWindow>())
{
    ui->setupUi(this);
    ui->Label1->setText(ui->Label1->text().arg(WebsiteHost));
    ui->Label2->setText(ui->Label2->text().arg(ContactEmail));
    makeFixedWindow(*this);

    connect(startCounting(90ms), &QTimer::timeout, this, &ClosingWindow::ClosingTick);
}

ClosingWindow::~ClosingWindow() = default;

void ClosingWindow::ClosingTick()
{
    // Ticks 1 to 35 blacken cells 35 to 1. The 36th finds 0 and closes, so cell 0 keeps its
    // colour.
    if (m_count == 0)
        finishCounting();
    else
        ui->lightBar->setCellColour(m_count--, Qt::black);
}
