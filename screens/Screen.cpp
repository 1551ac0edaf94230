/*
 * Gives screens their modality, timer and ending; both ways of closing pass through closeEvent,
 * which reports the ending.
 */
#include "screens/Screen.h"

#include <QTimer>

Screen::Screen()
{
    setWindowModality(Qt::ApplicationModal);
}

const QTimer *Screen::startCounting(std::chrono::milliseconds interval)
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->start(interval);
    return Timer1;
}

void Screen::finishCounting()
{
    // Set before close(), because closeEvent emits it during that call.
    m_ending = Ending::CountRanOut;
    close();
}

void Screen::closeEvent(QCloseEvent *)
{
    if (Timer1)
        Timer1->stop();
    emit ended(m_ending);
}
