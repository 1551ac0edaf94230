/*
 * Turns the light bar blue one cell a tick, from the first cell on, changing a caption on the way,
 * and closes itself when the bar is full.
 */
#include "screens/SplashWindow.h"

#include "platform/Appearance.h"
#include "platform/BuildSettings.h"
#include "ui_SplashWindow.h"

#include <QLocale>
#include <QTime>
#include <QTimer>

using namespace std::chrono_literals;

SplashWindow::SplashWindow() : ui(std::make_unique<Ui::SplashWindow>())
{
    ui->setupUi(this);
    ui->Label1->setText(ui->Label1->text().arg(WebsiteHost));
    // White is only their start: both turn blue when the count reaches them.
    for (const int cell : {0, 24})
        ui->lightBar->setCellColour(cell, Qt::white);
    makeFixedWindow(*this);

    ui->INFO->setText("Starting Programme - " + QLocale::system().toString(QTime::currentTime()));
    ui->INFO->setText("Loading Main Window");
    ui->INFO->setText(QString("Corvane %1, by the Corvane team").arg(ProgramVersion));

    connect(startCounting(40ms), &QTimer::timeout, this, &SplashWindow::SplashTick);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::SplashTick()
{
    if (m_count == 15)
        ui->Label1->setText("Corvane GSPlayer Edition");
    else if (m_count == 30)
        ui->Label1->setText("Standby...");

    // Ticks 1 to 36 colour cells 0 to 35. The 37th finds the count at 36 and closes, about 1.5
    // seconds after the start.
    if (m_count == LightBar::cellCount)
        finishCounting();
    else
        ui->lightBar->setCellColour(m_count++, Qt::blue);
}
