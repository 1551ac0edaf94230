#pragma once

#include "editor/PreviewPanel.h"
#include "editor/SharedFileDialog.h"
#include "editor/rules/SkinConfiguration.h"

#include <QMainWindow>

#include <memory>

class ColourRow;
class ImageRow;
class RandomColours;

/// The window `main`, in which a skin is put together. Its fields are the only state: every
/// operation reads them afresh, and every change rebuilds the previews before it returns.
class EditorWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum class CloseRequest { Exit, Reset };
    Q_ENUM(CloseRequest)

    /// `desktop` and `randomColours` must outlive the window.
    EditorWindow(Desktop &desktop, RandomColours &randomColours,
                 const QString &applicationDirectory);
    ~EditorWindow() override;

    SkinConfiguration configuration() const;

    /// Brings the preview, the working file and the definition view up to date. Never complains.
    void BuildPreview();

    /// Offers to save the configuration, and offers again for as long as saving fails.
    void ClosingPrompt();

signals:
    /// The person wants to leave. The window stays on screen until its owner destroys it.
    void closeRequested(EditorWindow::CloseRequest request);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class SaveOutcome { Saved, Cancelled, Failed };

    void createRows();
    void connectCommands();
    void connectPresets();
    void zeroColours();

    void ChooseImage(std::size_t slot);
    void RefreshColourSlot(std::size_t slot);
    void ApplySelectedColour(std::size_t slot);
    void ApplySelectedColourToAll();
    void RandomColourSelector();
    void ExportSkinPackage();
    SaveOutcome SaveConfiguration();
    void LoadConfiguration();
    void OpenWebsite();

    Desktop &m_desktop;
    RandomColours &m_randomColours;
    const QString m_workingFilePath;

    std::unique_ptr<Ui::EditorWindow> ui;
    PreviewPanel m_preview;
    SharedFileDialog CD;
    std::array<ImageRow *, slotCount> m_imageRows{};
    std::array<ColourRow *, slotCount> m_colourRows{};
};
