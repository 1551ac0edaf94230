#pragma once

#include <QWidget>

#include <chrono>

class QTimer;

/// A window that is only there to be looked at. It takes no keys, and ends by its close box or,
/// if it counts, when its count runs out.
class Screen : public QWidget
{
    Q_OBJECT

public:
    enum class Ending { ClosedByHand, CountRanOut };
    Q_ENUM(Ending)

signals:
    /// The window has closed and ticks no more.
    void ended(Screen::Ending ending);

protected:
    Screen();

    /// Starts `Timer1`, which runs until the window ends, whether or not it is shown.
    const QTimer *startCounting(std::chrono::milliseconds interval);
    void finishCounting();

    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *Timer1 = nullptr;
    Ending m_ending = Ending::ClosedByHand;
};
