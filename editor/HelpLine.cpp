/*
 * Shows a control's help sentence when the mouse moves over it or when it is clicked.
 * explainControlsOf() collects the sentences once, so it has to run after the controls exist;
 * later ones are not served. From then on the event filter and the click connections pass the
 * sentences to ShowHelpLine().
 */
#include "editor/HelpLine.h"

#include <QAbstractButton>

void HelpLine::explainControlsOf(const QWidget &window)
{
    for (QWidget *control : window.findChildren<QWidget *>()) {
        if (const QString sentence = control->property("helpOnMove").toString();
            !sentence.isEmpty()) {
            const auto *view = qobject_cast<QAbstractScrollArea *>(control);
            // In a scroll area the mouse events go to the viewport, not to the area itself.
            QWidget *surface = view ? view->viewport() : control;
            // Without tracking, moves arrive only while a mouse button is held down.
            surface->setMouseTracking(true);
            surface->installEventFilter(this);
            m_sentencesOnMove.insert(surface, sentence);
        }
    }

    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (const QString sentence = button->property("helpOnClick").toString();
            !sentence.isEmpty())
            connect(button, &QAbstractButton::clicked, this, [=, this] { ShowHelpLine(sentence); });
    }
}

void HelpLine::ShowHelpLine(const QString &sentence)
{
    setPlainText(sentence);
}

bool HelpLine::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && m_sentencesOnMove.contains(watched))
        ShowHelpLine(m_sentencesOnMove.value(watched));
    return QPlainTextEdit::eventFilter(watched, event);
}
