#pragma once

#include <QPixmap>
#include <QPushButton>

/// A button that shows exactly its back colour, in any style. With a picture, the colour remains as
/// a rim, and the caption stands on the picture in white.
class ColourButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(QColor backColour READ backColour WRITE setBackColour)
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)

public:
    explicit ColourButton(QWidget *parent);

    QColor backColour() const { return m_backColour; }
    void setBackColour(const QColor &colour);

    QPixmap picture() const { return m_picture; }
    void setPicture(const QPixmap &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_backColour = Qt::black;
    QPixmap m_picture;
};
