#pragma once

#include <QPlainTextEdit>

/// The line of help at the foot of the editor. A sentence stays until another replaces it.
class HelpLine : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    /// Serves the controls of `window` that carry a sentence in their layout, as the property
    /// "helpOnMove" or, for a button, "helpOnClick".
    void explainControlsOf(const QWidget &window);

    void ShowHelpLine(const QString &sentence);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<const QObject *, QString> m_sentencesOnMove;
};
