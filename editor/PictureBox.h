#pragma once

#include <QFrame>
#include <QImage>

/// Shows a picture at its own size from the top left corner inside the frame, cut at the edges, on
/// the palette's Button colour.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

    /// The empty picture clears the box.
    void setPicture(const QImage &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
