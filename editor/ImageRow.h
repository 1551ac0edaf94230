#pragma once

#include "editor/SlotRow.h"
#include "editor/rules/SlotTables.h"

#include <memory>

namespace Ui {
class ImageRow;
}

/// The label, the read-only path field and the button of one image slot.
class ImageRow : public SlotRow
{
    Q_OBJECT

public:
    ImageRow(const ImageSlot &slot, QWidget *parent);
    ~ImageRow() override;

    /// Moves the label onto `surface`, a sibling further back, and keeps its place on screen.
    void drawLabelOn(QWidget *surface);

    QString path() const;
    void setPath(const QString &path);

signals:
    void chooseClicked();

private:
    std::unique_ptr<Ui::ImageRow> ui;
};
