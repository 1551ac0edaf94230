#include "app/Flow.h"

#include "editor/EditorWindow.h"
#include "editor/rules/RandomColours.h"
#include "screens/ClosingWindow.h"
#include "screens/NoticeWindow.h"
#include "screens/SplashWindow.h"

#include <QEventLoop>
#include <QGuiApplication>

#include <optional>

namespace {

using CloseRequest = EditorWindow::CloseRequest;
using Ending = Screen::Ending;

/// Handles events until `signal` comes and gives its value, or nothing if the system ends the
/// program first.
template <typename Sender, typename Value>
std::optional<Value> waitFor(const std::type_identity_t<Sender> &sender,
                             void (Sender::*signal)(Value))
{
    QEventLoop loop;
    std::optional<Value> result;
    QObject::connect(&sender, signal, &loop, [&](Value value) {
        result = value;
        loop.quit();
    });
    loop.exec();
    return result;
}

template <typename Window>
std::optional<Ending> showUntilItEnds()
{
    Window window;
    window.show();
    return waitFor(window, &Screen::ended);
}

/// The pause before a fresh editor that was not asked for. It starts with the first cell lit.
std::optional<Ending> countSplashUnseen()
{
    SplashWindow splash;
    splash.SplashTick();
    return waitFor(splash, &Screen::ended);
}

} // namespace

void runFlow(Desktop &desktop, const QString &applicationDirectory)
{
    // Between any two of our windows there is a moment with none on screen.
    QGuiApplication::setQuitOnLastWindowClosed(false);

    RandomColours randomColours;
    bool splashIsSeen = true;

    for (;;) {
        const auto splash = splashIsSeen ? showUntilItEnds<SplashWindow>() : countSplashUnseen();
        if (splash != Ending::CountRanOut)
            return;

        EditorWindow editor(desktop, randomColours, applicationDirectory);
        showUntilItEnds<NoticeWindow>();
        editor.show();
        const auto request = waitFor(editor, &EditorWindow::closeRequested);
        if (!request)
            return;

        editor.ClosingPrompt();
        const auto countdown = showUntilItEnds<ClosingWindow>();
        if (request == CloseRequest::Exit && countdown != Ending::ClosedByHand)
            return;

        splashIsSeen = request == CloseRequest::Reset;
    }
}
