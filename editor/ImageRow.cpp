/*
 * Keeps the path of one image slot in its text field and passes the button's click on as
 * chooseClicked; the owner picks the file and sets the path.
 */
#include "editor/ImageRow.h"

#include "ui_ImageRow.h"

ImageRow::ImageRow(const ImageSlot &slot, QWidget *parent)
    : SlotRow(parent),
      ui(std::make_unique<Ui::ImageRow>())
{
    ui->setupUi(this);
    nameAfterSlot(*ui->ImagePathLabel, slot.label, slot.italic);
    connect(ui->Command1, &QPushButton::clicked, this, &ImageRow::chooseClicked);
}

ImageRow::~ImageRow() = default;

void ImageRow::drawLabelOn(QWidget *surface)
{
    // Measured before setParent(), because the label's position counts from its parent.
    const QPoint place = ui->ImagePathLabel->mapTo(window(), QPoint());
    ui->ImagePathLabel->setParent(surface);
    ui->ImagePathLabel->move(surface->mapFrom(window(), place));
}

QString ImageRow::path() const
{
    return ui->imagepaths->text();
}

void ImageRow::setPath(const QString &path)
{
    ui->imagepaths->setText(path);
}
