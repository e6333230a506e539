// Every dialog CreateDialogs builds, and Print Design, shown at the default font and at 1.25
// and 1.5 times its size: no control's text is cut, no two controls overlap, every control lies
// inside its dialog; and each is wide enough for its title bar to show its title whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <string>
#include <vector>

#include "app/app.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "tests/support/test_folder.h"

namespace {

// Every dialog built from a layout table: the shell's and the Print Design dialog.
std::vector<DialogRecord*> AllDialogs() {
    std::vector<DialogRecord*> dialogs;
    for (const DialogEntry& entry : ShellDialogs) dialogs.push_back(entry.record);
    dialogs.push_back(&PrintDesignDialog);
    return dialogs;
}

// A group box frames the controls that lie wholly inside it; that is no overlap.
bool Frames(const QWidget* outer, const QWidget* inner) {
    return qobject_cast<const QGroupBox*>(outer) && outer->geometry().contains(inner->geometry());
}

std::string Describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) text = button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) text = edit->text();
    QRect r = w->geometry();
    return (w->metaObject()->className() + QString(" \"") + text +
            QString("\" at %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()))
        .toStdString();
}

// What a control's text needs; an empty size where it shows none.
QSize NeededForText(const QWidget* w) {
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
        // The frame and inner margins of a line edit take 4 pixels on each side here.
        QFontMetrics fm(edit->font());
        return {fm.horizontalAdvance(edit->text()) + 8, edit->sizeHint().height()};
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text().isEmpty() ? QSize() : button->sizeHint();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text().isEmpty() ? QSize() : label->sizeHint();
    return {};
}

class DialogLayoutTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        defaultFont = QApplication::font();
        CreateDialogs();
        CreatePrintDesignDialog();
    }
    void TearDown() override {
        QApplication::setFont(defaultFont);
        for (DialogRecord* d : AllDialogs())
            if (IsDialogShown(*d)) CloseDialog(*d, DialogCancel);
        QApplication::processEvents();
    }
    QFont defaultFont;
    TestFolder folder;
};

TEST_F(DialogLayoutTest, EveryTextIsWholeAndNoControlsOverlapAtThreeFontSizes) {
    for (double factor : {1.0, 1.25, 1.5}) {
        QFont font = defaultFont;
        font.setPointSizeF(defaultFont.pointSizeF() * factor);
        QApplication::setFont(font);
        for (DialogRecord* dialog : AllDialogs()) {
            ShowModelessDialog(*dialog, nullptr);
            ASSERT_TRUE(IsDialogShown(*dialog)) << dialog->title;
            QWidget* shown = DialogWidget(*dialog);
            EXPECT_EQ(shown->font().pointSizeF(), font.pointSizeF());
            std::vector<QWidget*> controls;
            for (QWidget* w : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                controls.push_back(w);
            ASSERT_EQ(controls.size(), dialog->controls.size()) << dialog->title;
            const std::string where = dialog->title + " at " + std::to_string(factor);
            for (size_t i = 0; i < controls.size(); ++i) {
                QRect r = controls[i]->geometry();
                EXPECT_TRUE(shown->rect().contains(r)) << where << ": " << Describe(controls[i]);
                QSize needed = NeededForText(controls[i]);
                EXPECT_LE(needed.width(), r.width()) << where << ": " << Describe(controls[i]);
                EXPECT_LE(needed.height(), r.height()) << where << ": " << Describe(controls[i]);
                for (size_t j = i + 1; j < controls.size(); ++j)
                    EXPECT_FALSE(r.intersects(controls[j]->geometry()) &&
                                 !Frames(controls[i], controls[j]) &&
                                 !Frames(controls[j], controls[i]))
                        << where << ": " << Describe(controls[i]) << " and "
                        << Describe(controls[j]);
            }
            // A larger font gives a larger dialog.
            if (factor > 1.0) {
                EXPECT_GT(shown->width(), dialog->width) << where;
            }
            CloseDialog(*dialog, DialogCancel);
        }
    }
}

// The window manager draws the title in its caption font, bold, beside the window's icon and
// three buttons, for which openbox takes about 110 pixels; with less room it cuts the title
// ("Bead/Cov... ove Size"). The desktop's title font stands for the window manager's.
TEST_F(DialogLayoutTest, EveryDialogIsAsWideAsItsTitleNeeds) {
    QFont captionFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    captionFont.setBold(true);
    QFontMetrics fm(captionFont);
    for (DialogRecord* dialog : AllDialogs()) {
        ShowModelessDialog(*dialog, nullptr);
        QWidget* shown = DialogWidget(*dialog);
        ASSERT_NE(shown, nullptr) << dialog->title;
        int needed = fm.horizontalAdvance(QString::fromStdString(dialog->title)) + 110;
        EXPECT_GE(shown->frameGeometry().width(), needed) << dialog->title;
        CloseDialog(*dialog, DialogCancel);
    }
}

}  // namespace
