/*
 * Runs the skin editor: it builds a pair of rows for each slot, wires buttons and menu items to
 * the operations, and carries values between the fields, the picker and the files. Operations
 * gather the fields through configuration(), and changes to slots end in BuildPreview(). A colour
 * takes a longer way there: the row emits entryChanged, and RefreshColourSlot() tints the row
 * before it rebuilds. Leaving is only requested, by closeRequested, and the owner of the window
 * acts on it.
 */
#include "editor/EditorWindow.h"

#include "editor/ColourRow.h"
#include "editor/ImageRow.h"
#include "editor/rules/ConfigurationFile.h"
#include "editor/rules/PickerRange.h"
#include "editor/rules/RandomColours.h"
#include "editor/rules/SkinDefinition.h"
#include "editor/rules/SkinPackage.h"
#include "platform/Appearance.h"
#include "platform/BuildSettings.h"
#include "platform/Files.h"
#include "ui_EditorWindow.h"

#include <QCloseEvent>
#include <QScrollBar>
#include <QUrl>

namespace {

// Called from the initialiser list, because m_preview is initialised right after `ui` and takes
// its places from the finished layout.
std::unique_ptr<Ui::EditorWindow> setUpLayout(QMainWindow *window)
{
    auto ui = std::make_unique<Ui::EditorWindow>();
    ui->setupUi(window);
    return ui;
}

/// Tab goes through `areas` in order, and within each through its controls as they were created.
void setTabOrderByArea(std::initializer_list<QWidget *> areas)
{
    QWidget *previous = nullptr;
    for (QWidget *area : areas) {
        // The area itself is included, so a single button can serve as an area.
        for (QWidget *control : QWidgetList{area} + area->findChildren<QWidget *>()) {
            // Leaves out what Tab cannot reach, and controls whose proxy takes the focus for them.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->focusProxy())
                continue;
            if (previous)
                QWidget::setTabOrder(previous, control);
            previous = control;
        }
    }
}

void setUpDefinitionView(QPlainTextEdit &view)
{
    view.document()->setDocumentMargin(1); // Just room for 19 lines without scrolling.

    // The text is plain ASCII, and shaping it would be a large share of every rebuild.
    QFont font = view.font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    view.setFont(font);
}

/// Replaces the text of `view` and keeps the lines that the person has scrolled to in sight.
void showDefinition(QPlainTextEdit &view, const QByteArray &definition)
{
    // Read before the text is replaced, since setPlainText() scrolls back to the top. If the new
    // text is shorter, the scroll bar limits the old value to its range.
    const int firstLine = view.verticalScrollBar()->value();
    view.setPlainText(QString::fromLatin1(definition.trimmed()));
    view.verticalScrollBar()->setValue(firstLine);
}

} // namespace

EditorWindow::EditorWindow(Desktop &desktop, RandomColours &randomColours,
                           const QString &applicationDirectory)
    : m_desktop(desktop),
      m_randomColours(randomColours),
      m_workingFilePath(joinPath(applicationDirectory, "SKINS.TMP")),
      ui(setUpLayout(this)),
      m_preview(*ui),
      CD(desktop, this)
{
    // Has to come first: the tab order and the help line search for widgets that exist at the time
    // of the call, and a rebuild reads the rows of every slot.
    createRows();
    connectCommands();
    connectPresets();
    setTabOrderByArea({ui->FOUT, ui->Command3, ui->WHERE, ui->Check1, ui->Check2, ui->Command4,
                       ui->Command2, ui->Command5, ui->imageGrid, ui->colourGrid, ui->picker,
                       ui->INFO});
    ui->INFO->explainControlsOf(*this);
    setUpDefinitionView(*ui->FOUT);
    makeFixedWindow(*this);

    // The rows are connected by now, so the zeros also bring about the first previews.
    zeroColours();
    ui->WHERE->setText(applicationDirectory);
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createRows()
{
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        auto *image = m_imageRows[slot] = new ImageRow(imageSlots[slot], ui->imageGrid);
        // Comes before drawLabelOn(), which keeps the place that the label has at that moment.
        image->placeInGrid(slot);
        // A tall Button picture in the preview passes between the labels and the fields.
        image->drawLabelOn(ui->surface);
        connect(image, &ImageRow::chooseClicked, this, [=, this] { ChooseImage(slot); });

        // The grid is the parent and deletes the row; the array only points to it.
        auto *colour = m_colourRows[slot] = new ColourRow(colourSlots[slot], ui->colourGrid);
        colour->placeInGrid(slot);
        connect(colour, &ColourRow::entryChanged, this, [=, this] { RefreshColourSlot(slot); });
        connect(colour, &ColourRow::applyClicked, this, [=, this] { ApplySelectedColour(slot); });
    }
}

void EditorWindow::connectCommands()
{
    connect(ui->Check1, &QCheckBox::stateChanged, this, &EditorWindow::BuildPreview);
    connect(ui->Check2, &QCheckBox::stateChanged, this, &EditorWindow::BuildPreview);
    connect(ui->BP, &QPushButton::clicked, this, &EditorWindow::BuildPreview);
    connect(ui->Command2, &QPushButton::clicked, this, &EditorWindow::RandomColourSelector);
    connect(ui->Command3, &QPushButton::clicked, this, &EditorWindow::ExportSkinPackage);
    connect(ui->Command4, &QPushButton::clicked, this, &EditorWindow::ApplySelectedColourToAll);

    connect(ui->SCNFG, &QAction::triggered, this, &EditorWindow::SaveConfiguration);
    connect(ui->LCNFG, &QAction::triggered, this, &EditorWindow::LoadConfiguration);
    connect(ui->AS, &QAction::triggered, this, &EditorWindow::ExportSkinPackage);
    connect(ui->RST, &QAction::triggered, this,
            [this] { emit closeRequested(CloseRequest::Reset); });
    // Goes by way of closeEvent(), so the menu item and the window's own close button end in the
    // same request.
    connect(ui->EXT, &QAction::triggered, this, &QWidget::close);
    connect(ui->WEBS, &QAction::triggered, this, &EditorWindow::OpenWebsite);
}

void EditorWindow::connectPresets()
{
    struct Preset {
        QAction *item;
        int red, green, blue;
    };
    constexpr int full = pickerMaximum;
    const Preset presets[] = {
        {ui->DORED, full, 0, 0},    {ui->GR, 0, full, 0},     {ui->blur, 0, 0, full},
        {ui->doyel, full, full, 0}, {ui->CTN, 0, full, full}, {ui->WGYT, full, full, full},
    };
    for (const Preset &preset : presets) {
        // Moves only the picker. No slot takes the colour until it is applied.
        connect(preset.item, &QAction::triggered, this, [=, this] {
            ui->picker->ApplyColourPreset(preset.red, preset.green, preset.blue);
        });
    }
}

void EditorWindow::zeroColours()
{
    // The first slot's zeros count as its layout, so they refresh nothing.
    QSignalBlocker quietFirstRow(m_colourRows.front());
    // In the rows after the first, each text that changes emits entryChanged, so the preview is
    // rebuilt up to three times a row before the window is shown.
    for (ColourRow *row : m_colourRows) {
        for (const Component component : {Red, Blue, Green})
            row->setText(component, "0");
    }
}

SkinConfiguration EditorWindow::configuration() const
{
    SkinConfiguration fields;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        fields.imagePaths[slot] = m_imageRows[slot]->path();
        fields.colours[slot] = m_colourRows[slot]->entry();
    }
    fields.displayColour = ui->Check1->value();
    fields.pushButton = ui->Check2->value();
    fields.exportDirectory = ui->WHERE->text();
    return fields;
}

void EditorWindow::BuildPreview()
{
    const SkinConfiguration fields = configuration();
    m_preview.show(fields);

    // The view does not read the file back: an installed program can seldom write beside itself.
    const QByteArray definition = skinDefinition(fields);
    writeScratchFile(m_workingFilePath, definition);
    showDefinition(*ui->FOUT, definition);
}

void EditorWindow::ChooseImage(std::size_t slot)
{
    if (const auto path = CD.choose(Desktop::FileUse::Open)) {
        // An image row does not signal a new path, as a colour row does a new text, so the rebuild
        // has to be called here.
        m_imageRows[slot]->setPath(*path);
        BuildPreview();
    }
}

void EditorWindow::RefreshColourSlot(std::size_t slot)
{
    m_colourRows[slot]->showColour();
    BuildPreview();
}

void EditorWindow::ApplySelectedColour(std::size_t slot)
{
    const QColor picked = ui->picker->colour();
    ColourRow &row = *m_colourRows[slot];
    // Each text that changes refreshes the slot at once, with mixed colours on the way: from 0, 0,
    // 0 to 9, 8, 7 the slot goes through 9, 0, 0 and 9, 8, 0.
    row.setText(Red, QString::number(picked.red()));
    row.setText(Green, QString::number(picked.green()));
    row.setText(Blue, QString::number(picked.blue()));
    // Needed when the fields hold the picked colour already and no signal comes. The first row,
    // for one, was zeroed quietly, and applying black to it gives it its tint only through this
    // call.
    RefreshColourSlot(slot);
}

void EditorWindow::ApplySelectedColourToAll()
{
    for (std::size_t slot = 0; slot < slotCount; ++slot)
        ApplySelectedColour(slot);
}

void EditorWindow::RandomColourSelector()
{
    // Peek (Left) is left out on purpose.
    for (std::size_t slot = ColourSlot::PeekRight; slot < slotCount; ++slot) {
        // The button takes a draw of its own, so two draws go by for each slot.
        ui->Command2->setBackColour(m_randomColours.next());
        const QColor drawn = m_randomColours.next();
        // ApplySelectedColour() reads the picker, so the drawn colour has to pass through it.
        // Afterwards the picker stands on the colour of the last slot.
        ui->picker->ApplyColourPreset(drawn.red(), drawn.green(), drawn.blue());
        ApplySelectedColour(slot);
    }
}

void EditorWindow::ExportSkinPackage()
{
    BuildPreview();
    const QStringList notWritten = writeSkinPackage(configuration());
    // The package is made from the fields and not from this file, which the next rebuild writes
    // again.
    QFile::remove(m_workingFilePath);
    if (!notWritten.isEmpty())
        m_desktop.showMessage(this, "ERROR EXPORTING SKIN\n" + notWritten.join('\n'));
}

EditorWindow::SaveOutcome EditorWindow::SaveConfiguration()
{
    const auto path = CD.choose(Desktop::FileUse::Save);
    // Kept apart from a failure, because ClosingPrompt() asks again only after a failure.
    if (!path)
        return SaveOutcome::Cancelled;
    if (writeConfigurationFile(*path, configuration()))
        return SaveOutcome::Saved;
    m_desktop.showMessage(this, "ERROR SAVING FILE");
    return SaveOutcome::Failed;
}

void EditorWindow::LoadConfiguration()
{
    const auto path = CD.choose(Desktop::FileUse::Open);
    if (!path)
        return;
    const auto loaded = readConfigurationFile(*path);
    // Returns before any field is touched, so the editor keeps its contents.
    if (!loaded) {
        m_desktop.showMessage(this, "ERROR READING FILE. FILE IS INVALID");
        return;
    }

    // The paths come first, so that the rebuilds set off by the colours below already show the
    // loaded pictures.
    for (std::size_t slot = 0; slot < slotCount; ++slot)
        m_imageRows[slot]->setPath(loaded->imagePaths[slot]);
    for (const Component component : {Red, Green, Blue}) {
        for (std::size_t slot = 0; slot < slotCount; ++slot) {
            m_colourRows[slot]->setText(component, loaded->colours[slot][component]);
            // Also covers a loaded text that equals the old one and so sends no signal.
            RefreshColourSlot(slot);
        }
    }
    // A box that changes its state rebuilds the preview through stateChanged.
    ui->Check1->setValue(loaded->displayColour);
    ui->Check2->setValue(loaded->pushButton);
    BuildPreview();
}

void EditorWindow::OpenWebsite()
{
    m_desktop.openInBrowser(QUrl(WebsiteAddress));
}

void EditorWindow::ClosingPrompt()
{
    // Ends when the person declines, saves, or cancels the file dialog. After a failed save the
    // question comes back, and a "no" then leaves without a file.
    while (m_desktop.askYesOrNo(this, "Save Settings?",
                                "Would you like to save your configuration before exiting.")) {
        if (SaveConfiguration() != SaveOutcome::Failed)
            return;
    }
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    // An accepted event would hide the window, but runFlow() still calls ClosingPrompt() after the
    // request, and its questions have this window as their owner.
    event->ignore();
    emit closeRequested(CloseRequest::Exit);
}
