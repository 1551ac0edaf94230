/*
 * Checks the geometry of the windows and the way the keyboard moves through the editor. Sizes and
 * positions are measured in client area coordinates on real windows, so the appearance has to be
 * installed first. The editor's controls are found by object name and, for those that repeat, by
 * row.
 */
#include "platform/Appearance.h"
#include "screens/ClosingWindow.h"
#include "screens/NoticeWindow.h"
#include "screens/SplashWindow.h"
#include "tests/Support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installAppearance(); }

    void windowsAreFixedAndHoldTheirTexts()
    {
        OpenEditor editor;
        editor.trigger("WGYT"); // The longest readout
        SplashWindow splash;
        NoticeWindow notice;
        ClosingWindow closing;

        const std::pair<QWidget *, QSize> clientAreas[] = {
            {editor.window.centralWidget(), {781, 555}},
            {&splash, {595, 423}},
            {&notice, {350, 134}},
            {&closing, {595, 113}}};
        for (const auto &[area, size] : clientAreas) {
            QCOMPARE(area->size(), size);
            // The client area must lie wholly inside its window, or part of it would be cut off.
            QVERIFY(area->window()->rect().contains(
                QRect(area->mapTo(area->window(), QPoint()), size)));
            // Equal limits leave no room to resize the window.
            QCOMPARE(area->window()->minimumSize(), area->window()->maximumSize());
            QVERIFY(!(area->window()->windowFlags() & Qt::WindowMinMaxButtonsHint));

            for (const QLabel *label : area->findChildren<QLabel *>()) {
                // The space the text needs, measured with the same word wrapping that the label
                // uses. Without it a wrapped text would be measured as one long line.
                const QSize needed =
                    label->fontMetrics()
                        .boundingRect(label->rect(), label->wordWrap() ? Qt::TextWordWrap : 0,
                                      label->text())
                        .size();
                // The last pixel row of a line is blank.
                QVERIFY2(needed.width() <= label->width() && needed.height() - 1 <= label->height(),
                         qPrintable(label->text()));
            }
        }
    }

    void rowsStandOnTheirGrid()
    {
        OpenEditor editor;
        const std::pair<const char *, QRect> firstRow[] = {
            {"ImagePathLabel", {16, 392, 129, 17}}, {"imagepaths", {104, 392, 241, 19}},
            {"Command1", {352, 392, 17, 17}},       {"ColourLabels", {392, 392, 129, 17}},
            {"ColRED", {520, 392, 33, 19}},         {"ColGreen", {552, 392, 33, 19}},
            {"ColBlue", {584, 392, 33, 19}},        {"APLYCOL", {624, 392, 17, 17}}};
        for (const auto &[name, place] : firstRow) {
            // The rows are 16 pixels apart, so the last one starts at 392 + 16 * 7 = 504. Controls
            // 17 or 19 pixels high overlap the next row by 1 or 3.
            for (int row = 0; row < 8; ++row) {
                const QWidget &widget = control(editor.window, name, row);
                QCOMPARE(
                    QRect(widget.mapTo(editor.window.centralWidget(), QPoint()), widget.size()),
                    place.translated(0, 16 * row));
            }
        }
    }

    void tabVisitsNamedControlsInReadingOrder()
    {
        OpenEditor editor;
        // 8 controls, 8 rows of 2, 8 rows of 4 and 4 more make 60 stops. The repeated parts end in
        // a space, so that the split yields one name per stop and no empty ones.
        const QStringList expected =
            ("FOUT Command3 WHERE Check1 Check2 Command4 Command2 Command5 " +
             QString("imagepaths Command1 ").repeated(8) +
             QString("ColRED ColGreen ColBlue APLYCOL ").repeated(8) +
             "VScroll1 VScroll1 VScroll1 INFO")
                .split(' ');

        QSet<QString> spokenNames;
        for (const QString &name : expected) {
            QWidget *focused = QApplication::focusWidget();
            QCOMPARE(focused->objectName(), name);
            const auto *button = qobject_cast<QAbstractButton *>(focused);
            // What a screen reader can tell the user about the control. Gathered in a set, where
            // equal names fall together.
            spokenNames << focused->accessibleName() + (button ? button->text() : "");
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        // After the last control the focus comes back to the first.
        QCOMPARE(QApplication::focusWidget()->objectName(), expected.first());
        QVERIFY(!spokenNames.contains(""));
        // The same size as the list means that no two of the 60 stops share a name, even where the
        // object names repeat from row to row.
        QCOMPARE(spokenNames.size(), expected.size());
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
