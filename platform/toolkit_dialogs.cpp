// Dialogs over Qt: dialog records built into QDialogs with absolutely placed controls, a band of
// rows that scrolls where a dialog would not fit the screen, the controls' clicks, edits and
// scroll actions as the program's messages, and Return and Escape as clicks on OK and Cancel.
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"

namespace {

// Notification code of an edit box whose text changed.
constexpr int EditChanged = 0x300;
// The records' coordinates are pixels of the small dialog font the layouts were drawn for: six
// pixels to an average character, thirteen to a line. A dialog is shown in the application's
// font instead, so its coordinates grow with that font's characters, as dialog units do.
constexpr double LayoutCharWidth = 6.0;
constexpr double LayoutLineHeight = 13.0;
const char* const AverageOfAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

int ControlIndex(const DialogRecord& dialog, int id) {
    for (size_t i = 0; i < dialog.controls.size(); ++i)
        if (dialog.controls[i].id == id) return int(i);
    return -1;
}

bool IsRadio(ControlKind kind) { return kind == ControlRadio || kind == ControlRadioFirst; }

// Index of the radio button that starts the group of the radio button at index.
int RadioGroupStart(const DialogRecord& dialog, int index) {
    int start = index;
    while (start > 0 && dialog.controls[start].kind != ControlRadioFirst) --start;
    return start;
}

int ClampToRange(const ControlRecord& c, int position) {
    return std::min(std::max(position, c.rangeMin), c.rangeMax);
}

}  // namespace

// The Qt side of a shown dialog: the QDialog itself, one widget per control record (same index),
// the local loop of a modal dialog. Detached from its record when closed, deleted later.
struct DialogImpl : public QDialog {
    DialogImpl(DialogRecord* record, QWidget* owner)
        : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                             Qt::MSWindowsFixedSizeDialogHint),
          record(record) {}
    ~DialogImpl() override {
        // Deleted with its owner window while shown: forget it and let a modal caller return.
        if (record && record->impl == this) record->impl = nullptr;
        if (loop) loop->quit();
    }

    void Notify(int id, int notifyCode) {
        if (!record) return;
        Message m;
        m.id = MsgControl;
        m.controlId = id;
        m.notifyCode = notifyCode;
        m.wParam = uint32_t(id & 0xFFFF) | (uint32_t(notifyCode) << 16);
        CallHandler(record->handler, m);
    }
    void NotifyScroll(int id, int request, int position) {
        if (!record) return;
        Message m;
        m.id = MsgHScroll;
        m.controlId = id;
        m.scrollRequest = request;
        m.scrollPosition = position;
        m.wParam = uint32_t(request & 0xFFFF) | (uint32_t(position & 0xFFFF) << 16);
        CallHandler(record->handler, m);
    }
    void NotifySimple(int messageId) {
        if (!record) return;
        Message m;
        m.id = messageId;
        CallHandler(record->handler, m);
    }
    // Clicks a push button of the dialog as the mouse would; false when there is no such button.
    bool ClickButton(int id) {
        if (!record || id == 0) return false;
        int index = ControlIndex(*record, id);
        if (index < 0 || index >= int(widgets.size())) return false;
        auto* button = qobject_cast<QPushButton*>(widgets[index]);
        if (!button) return false;
        button->click();
        return true;
    }
    // Escape: Cancel, or the close box where the dialog has no Cancel button.
    void PressCancel() {
        if (record && !ClickButton(record->cancelButton)) NotifySimple(MsgClose);
    }

    DialogRecord* record;
    std::vector<QWidget*> widgets;
    QButtonGroup* radioGroup = nullptr;  // the group that the next plain radio button joins
    QEventLoop* loop = nullptr;
    // Screen pixels per layout pixel across and down, fixed when the dialog is built.
    double scaleX = 1.0, scaleY = 1.0;
    // Scaled to its font: a control added from then on is placed at once.
    bool fitted = false;
    // The scrolled area of the record's band of rows and the widget it scrolls, which holds the
    // band's controls; none while the record has no band.
    QScrollArea* band = nullptr;
    QWidget* bandRows = nullptr;

   protected:
    // The close box only asks the handler; the dialog closes when the handler says so.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        NotifySimple(MsgClose);
    }
    // What QDialog's own key handling calls for Escape.
    void reject() override { PressCancel(); }
    void accept() override {}
    void done(int) override {}
    // Return presses the push button that has the focus, or else the default button (OK), also
    // from an edit box; Escape presses Cancel. Either reaches the handler as that button's click.
    void keyPressEvent(QKeyEvent* e) override {
        bool plain =
            !e->modifiers() || (e->modifiers() == Qt::KeypadModifier && e->key() == Qt::Key_Enter);
        if (plain && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            } else if (record) {
                ClickButton(record->defaultButton);
            }
            return;
        }
        if (plain && e->key() == Qt::Key_Escape) {
            PressCancel();
            return;
        }
        QDialog::keyPressEvent(e);
    }
};

namespace {

// A horizontal scroll bar used as a slider. Its line, page and thumb actions go to the handler
// as scroll requests; the bar itself stays where it is, since the handler moves it.
class SliderBar : public QScrollBar {
   public:
    SliderBar(DialogImpl* dialog, int id)
        : QScrollBar(Qt::Horizontal, dialog), dialog_(dialog), id_(id) {
        setSingleStep(1);
        setPageStep(0);  // a fixed-size thumb, whatever the range
        connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { Act(action); });
        connect(this, &QAbstractSlider::sliderPressed, this, [this] { dragged_ = value(); });
        connect(this, &QAbstractSlider::sliderReleased, this,
                [this] { dialog_->NotifyScroll(id_, ScrollThumbPosition, dragged_); });
    }

   protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        QScrollBar::mouseReleaseEvent(e);
        dialog_->NotifyScroll(id_, ScrollEnd, 0);
    }
    void wheelEvent(QWheelEvent* e) override { e->ignore(); }
    void contextMenuEvent(QContextMenuEvent*) override {}

   private:
    void Act(int action) {
        int wanted = sliderPosition();
        // Undo Qt's own step before the value is taken; the record holds the program's position.
        if (DialogRecord* record = dialog_->record) {
            int index = ControlIndex(*record, id_);
            if (index >= 0) setSliderPosition(record->controls[index].position);
        }
        switch (action) {
            case SliderSingleStepSub:
                dialog_->NotifyScroll(id_, ScrollLineLeft, 0);
                break;
            case SliderSingleStepAdd:
                dialog_->NotifyScroll(id_, ScrollLineRight, 0);
                break;
            case SliderPageStepSub:
                dialog_->NotifyScroll(id_, ScrollPageLeft, 0);
                break;
            case SliderPageStepAdd:
                dialog_->NotifyScroll(id_, ScrollPageRight, 0);
                break;
            case SliderMove:
                if (isSliderDown()) {
                    dragged_ = wanted;
                    dialog_->NotifyScroll(id_, ScrollThumbTrack, wanted);
                }
                break;
            default:
                break;  // to the ends: not a request the program knows
        }
    }

    DialogImpl* dialog_;
    int id_;
    int dragged_ = 0;
};

// A rectangle of the layout in the shown dialog's pixels. Each edge is scaled on its own, so
// controls that meet in the layout still meet, and never overlap, on the screen.
QRect ScaledRect(const DialogImpl* w, int x, int y, int width, int height) {
    auto across = [w](int v) { return int(std::nearbyint(v * w->scaleX)); };
    auto down = [w](int v) { return int(std::nearbyint(v * w->scaleY)); };
    int left = across(x), top = down(y);
    return QRect(left, top, across(x + width) - left, down(y + height) - top);
}

void ApplyColor(QWidget* widget, const ControlRecord& c) {
    if (!c.hasColor) return;
    QColor back = ColorFromColorRef(c.background), text = ColorFromColorRef(c.textColor);
    if (c.kind == ControlColorSwatch) {
        widget->setStyleSheet(QString("QPushButton { background-color: %1; color: %2; border: 1px "
                                      "solid #808080; } QPushButton:pressed { border: 2px inset "
                                      "#404040; }")
                                  .arg(back.name(), text.name()));
        return;
    }
    QPalette palette = widget->palette();
    switch (c.kind) {
        case ControlEdit:
        case ControlEditDigits:
            palette.setColor(QPalette::Base, back);
            palette.setColor(QPalette::Text, text);
            break;
        case ControlButton:
            palette.setColor(QPalette::Button, back);
            palette.setColor(QPalette::ButtonText, text);
            break;
        default:
            palette.setColor(QPalette::Window, back);
            palette.setColor(QPalette::WindowText, text);
            widget->setAutoFillBackground(c.kind != ControlGroupBox);
            break;
    }
    widget->setPalette(palette);
}

// An edit box for digits only: typed characters other than digits are refused, as the program
// expects; text the program sets (numbers with a leading blank) is shown as it is.
class DigitsEdit : public QLineEdit {
   public:
    using QLineEdit::QLineEdit;

   protected:
    void keyPressEvent(QKeyEvent* e) override {
        QString typed = e->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit() &&
            !(e->modifiers() & Qt::ControlModifier)) {
            QApplication::beep();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

// The widgets of the control kinds, each connected to the dialog's handler.

// An edit box: every change, the program's own included, is kept in the record and reaches the
// handler as a change notice.
QWidget* NewEditBox(DialogImpl* w, const ControlRecord& c) {
    QLineEdit* edit = c.kind == ControlEditDigits ? new DigitsEdit(w) : new QLineEdit(w);
    edit->setText(QtText(c.text));
    edit->setCursorPosition(0);
    int id = c.id;
    QObject::connect(edit, &QLineEdit::textChanged, w, [w, id](const QString& text) {
        if (!w->record) return;
        int i = ControlIndex(*w->record, id);
        if (i >= 0) w->record->controls[i].text = text.toStdString();
        w->Notify(id, EditChanged);
    });
    return edit;
}

// A push button or a colour swatch. The dialog's default button is drawn as such, since Return
// presses it; no other becomes the default when it takes the focus (the dialog's own key
// handling presses a focused push button).
QWidget* NewPushButton(DialogImpl* w, const ControlRecord& c) {
    auto* button = new QPushButton(QtText(c.text), w);
    button->setAutoDefault(false);
    button->setDefault(w->record && c.kind == ControlButton && c.id == w->record->defaultButton);
    int id = c.id;
    QObject::connect(button, &QPushButton::clicked, w, [w, id] { w->Notify(id, 0); });
    return button;
}

// A check box or a radio button; a radio button joins the group the last first radio button
// began. The check mark is kept in the record.
QWidget* NewCheckButton(DialogImpl* w, const ControlRecord& c) {
    QAbstractButton* button;
    if (c.kind == ControlCheckBox) {
        button = new QCheckBox(QtText(c.text), w);
    } else {
        button = new QRadioButton(QtText(c.text), w);
        button->setAutoExclusive(false);
        if (c.kind == ControlRadioFirst || !w->radioGroup) {
            w->radioGroup = new QButtonGroup(w);
            w->radioGroup->setExclusive(true);
        }
        w->radioGroup->addButton(button);
    }
    button->setChecked(c.checked);
    int id = c.id;
    QObject::connect(button, &QAbstractButton::toggled, w, [w, id](bool checked) {
        if (!w->record) return;
        int i = ControlIndex(*w->record, id);
        if (i >= 0) w->record->controls[i].checked = checked;
    });
    QObject::connect(button, &QAbstractButton::clicked, w, [w, id] { w->Notify(id, 0); });
    return button;
}

// A frame drawn behind the controls it surrounds; they are not its children.
QWidget* NewGroupBox(DialogImpl* w, const ControlRecord& c) {
    auto* box = new QGroupBox(QtText(c.text), w);
    box->setAttribute(Qt::WA_TransparentForMouseEvents);
    box->lower();
    return box;
}

QWidget* NewSlider(DialogImpl* w, const ControlRecord& c) {
    auto* bar = new SliderBar(w, c.id);
    bar->setRange(c.rangeMin, c.rangeMax);
    bar->setValue(c.position);
    return bar;
}

QWidget* NewLabel(DialogImpl* w, const ControlRecord& c) {
    auto* label = new QLabel(QtText(c.text), w);
    label->setTextFormat(Qt::PlainText);
    // Its lines as the layouts mean them: the dialog grows until they fit.
    label->setAlignment((c.style & StaticCentered ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    return label;
}

QWidget* NewControlWidget(DialogImpl* w, const ControlRecord& c) {
    switch (c.kind) {
        case ControlEdit:
        case ControlEditDigits:
            return NewEditBox(w, c);
        case ControlButton:
        case ControlColorSwatch:
            return NewPushButton(w, c);
        case ControlRadio:
        case ControlRadioFirst:
        case ControlCheckBox:
            return NewCheckButton(w, c);
        case ControlGroupBox:
            return NewGroupBox(w, c);
        case ControlSlider:
            return NewSlider(w, c);
        case ControlStatic:
        default:
            return NewLabel(w, c);
    }
}

// ---- Placing the controls ----------------------------------------------------------------------

bool HasBand(const DialogRecord& dialog) { return dialog.scrollBottom > dialog.scrollTop; }

bool InBand(const DialogRecord& dialog, const ControlRecord& c) {
    return HasBand(dialog) && c.y >= dialog.scrollTop && c.y < dialog.scrollBottom;
}

// The title bar's font, bold, as window managers draw captions.
QFontMetrics CaptionFontMetrics() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    return QFontMetrics(font);
}

// The width a window manager's title bar needs to show the title whole: the title in the title
// bar's font and room for the window's icon and three caption buttons with their padding. The
// room is generous, since the window manager's own font and buttons are not known here: six
// lines of that font and at least 120 pixels (openbox takes about 110 for them).
int CaptionWidth(const QString& title) {
    QFontMetrics fm = CaptionFontMetrics();
    return fm.horizontalAdvance(title) + std::max(6 * fm.height(), 120);
}

// Room kept free of the screen's work area for the window manager's frame of a dialog that must
// fit it: a caption and the borders, generously three lines of the title bar's font.
int FrameRoom() { return 3 * CaptionFontMetrics().height(); }

int WorkAreaHeight(const QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 0;
}

// The scrolled area of a band of rows: no frame of its own, so that its rows look as the rest
// of the dialog, and a scroll bar only while rows are out of view.
void MakeBandArea(DialogImpl* w) {
    w->band = new QScrollArea(w);
    w->band->setFrameShape(QFrame::NoFrame);
    w->band->setFocusPolicy(Qt::NoFocus);  // Tab goes to its rows, not to the area itself
    w->band->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    w->band->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    w->bandRows = new QWidget;
    w->band->setWidget(w->bandRows);
    w->band->show();
}

// Tab goes through the controls in the record's order, the band's all at the place of its
// first one, so that it runs down the rows before it reaches the buttons below them.
void SetTabOrder(DialogImpl* w) {
    const DialogRecord& dialog = *w->record;
    std::vector<QWidget*> order;
    bool bandTaken = false;
    auto take = [&](size_t i) {
        if (i < w->widgets.size() && w->widgets[i] && w->widgets[i]->focusPolicy() != Qt::NoFocus)
            order.push_back(w->widgets[i]);
    };
    for (size_t i = 0; i < dialog.controls.size(); ++i) {
        if (!InBand(dialog, dialog.controls[i])) {
            take(i);
        } else if (!bandTaken) {
            bandTaken = true;
            for (size_t j = i; j < dialog.controls.size(); ++j)
                if (InBand(dialog, dialog.controls[j])) take(j);
        }
    }
    for (size_t k = 1; k < order.size(); ++k) QWidget::setTabOrder(order[k - 1], order[k]);
}

// Places every control of a shown dialog at its scaled place and gives the dialog its size: as
// wide as its layout and its caption need (the controls in the middle of any width the caption
// adds), and, with a band of rows, cut to the screen's work area where the band scrolls.
void PlaceControls(DialogImpl* w) {
    const DialogRecord& dialog = *w->record;
    bool hasBand = HasBand(dialog);
    if (hasBand && !w->band) MakeBandArea(w);
    int layoutWidth = std::max(dialog.width, 1);
    QRect whole = ScaledRect(w, 0, 0, layoutWidth, std::max(dialog.height, 1));
    QRect band;
    int cut = 0, bar = 0;
    if (hasBand) {
        band =
            ScaledRect(w, 0, dialog.scrollTop, layoutWidth, dialog.scrollBottom - dialog.scrollTop);
        // Four lines of rows stay in view whatever the screen.
        int kept = std::min(band.height(), 4 * w->fontMetrics().height());
        cut =
            std::clamp(whole.height() - (WorkAreaHeight(w) - FrameRoom()), 0, band.height() - kept);
        // The scroll bar takes room of its own, so that it covers no row.
        if (cut > 0) bar = w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w->band);
    }
    int width = std::max(whole.width() + bar, CaptionWidth(w->windowTitle()));
    int shift = (width - whole.width() - bar) / 2;
    for (size_t i = 0; i < dialog.controls.size() && i < w->widgets.size(); ++i) {
        const ControlRecord& c = dialog.controls[i];
        QWidget* widget = w->widgets[i];
        if (!widget) continue;
        bool inBand = InBand(dialog, c);
        QWidget* parent = inBand ? w->bandRows : static_cast<QWidget*>(w);
        if (widget->parentWidget() != parent) {
            widget->setParent(parent);
            widget->show();
        }
        QRect r = ScaledRect(w, c.x, c.y, c.width, c.height);
        if (inBand) {
            r.translate(0, -band.top());
        } else {
            r.translate(shift, hasBand && c.y >= dialog.scrollBottom ? -cut : 0);
        }
        widget->setGeometry(r);
    }
    if (hasBand) {
        w->bandRows->resize(band.width(), band.height());
        w->band->setGeometry(shift, band.top(), band.width() + bar, band.height() - cut);
        SetTabOrder(w);
    } else if (w->band) {
        // Its controls are back in the dialog itself.
        delete w->band;
        w->band = nullptr;
        w->bandRows = nullptr;
    }
    w->setFixedSize(width, whole.height() - cut);
}

// Builds the widget of control index of a shown dialog and places it as its record says.
void BuildControl(DialogImpl* w, int index) {
    const ControlRecord& c = w->record->controls[index];
    QWidget* widget = NewControlWidget(w, c);
    widget->setGeometry(ScaledRect(w, c.x, c.y, c.width, c.height));
    ApplyColor(widget, c);
    if (int(w->widgets.size()) <= index) w->widgets.resize(index + 1, nullptr);
    w->widgets[index] = widget;
    if (w->isVisible()) widget->show();
    if (w->fitted) PlaceControls(w);
}

// The room a control's text needs in pixels; zero where it shows no text of its own.
QSize TextRoom(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // The hint is wide enough for 17 x's; the text shown is what must fit, and the cursor.
        QFontMetrics fm(edit->font());
        QSize hint = edit->sizeHint();
        int frame = hint.width() - 17 * fm.horizontalAdvance(QLatin1Char('x'));
        return {frame + fm.horizontalAdvance(edit->text()) + 1, hint.height()};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty() && !button->isCheckable()) return {};  // a colour swatch
        return button->sizeHint();
    }
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().isEmpty() ? QSize() : label->sizeHint();
    return {};  // sliders and frames take any size
}

// Scales the dialog's layout to its font: by the font's character size against the layout's,
// and further where a control's text would not fit its scaled rectangle, so that no text is cut
// whatever the font. One factor across and one down keep the controls apart as laid out.
void FitLayoutToFont(DialogImpl* w) {
    QFontMetricsF fm(w->font());
    double sx = fm.horizontalAdvance(QString(AverageOfAlphabet)) / 52.0 / LayoutCharWidth;
    double sy = fm.height() / LayoutLineHeight;
    const std::vector<ControlRecord>& controls = w->record->controls;
    for (size_t i = 0; i < controls.size() && i < w->widgets.size(); ++i) {
        QSize room = TextRoom(w->widgets[i]);
        // One pixel more, since the scaled edges are rounded each on its own.
        if (room.width() > 0 && controls[i].width > 0)
            sx = std::max(sx, (room.width() + 1.0) / controls[i].width);
        if (room.height() > 0 && controls[i].height > 0)
            sy = std::max(sy, (room.height() + 1.0) / controls[i].height);
    }
    w->scaleX = sx;
    w->scaleY = sy;
    w->fitted = true;
    PlaceControls(w);
}

DialogImpl* BuildDialog(DialogRecord& dialog, WindowRecord* owner) {
    auto* w = new DialogImpl(&dialog, WidgetOf(owner));
    w->setWindowTitle(QtText(dialog.title));
    if (dialog.style & DialogTopMost) w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    dialog.impl = w;
    for (size_t i = 0; i < dialog.controls.size(); ++i) BuildControl(w, int(i));
    FitLayoutToFont(w);
    w->move(dialog.x, dialog.y);
    return w;
}

QWidget* ControlWidget(const DialogRecord& dialog, int index) {
    if (!dialog.impl || index < 0 || index >= int(dialog.impl->widgets.size())) return nullptr;
    return dialog.impl->widgets[index];
}

// Sets a radio button or check box in the record; a checked radio button clears its group.
void SetCheckedInRecord(DialogRecord& dialog, int index, bool checked) {
    ControlRecord& c = dialog.controls[index];
    c.checked = checked;
    if (!checked || !IsRadio(c.kind)) return;
    int start = RadioGroupStart(dialog, index);
    for (int i = start; i < int(dialog.controls.size()); ++i) {
        if (!IsRadio(dialog.controls[i].kind)) continue;
        if (i > start && dialog.controls[i].kind == ControlRadioFirst) break;
        if (i != index) dialog.controls[i].checked = false;
    }
}

}  // namespace

// ---- Dialog records -----------------------------------------------------------------------------

void CreateDialogRecord(DialogRecord& dialog, int x, int y, int width, int height, int style,
                        WindowRecord* parent, const std::string& title, MessageHandler handler) {
    // Setting up a record anew while it is shown would leave widgets without records.
    if (dialog.impl) CloseDialog(dialog, 0);
    dialog.title = title;
    dialog.x = x;
    dialog.y = y;
    dialog.width = width;
    dialog.height = height;
    dialog.style = style;
    dialog.parent = parent;
    dialog.handler = handler;
    dialog.controls.clear();
    dialog.defaultButton = 0;
    dialog.cancelButton = 0;
    dialog.scrollTop = 0;
    dialog.scrollBottom = 0;
    dialog.result = 0;
}

void AddControls(DialogRecord& dialog, const ControlLayout* controls, int count) {
    for (int i = 0; i < count; ++i) {
        const ControlLayout& c = controls[i];
        AddControl(dialog, c.kind, c.text, c.x, c.y, c.width, c.height, 0, c.id);
    }
}

void CreateDialogFromLayout(DialogRecord& dialog, const DialogLayout& layout) {
    CreateDialogRecord(dialog, 0, 0, layout.width, layout.height, 0, layout.parent, layout.title,
                       layout.handler);
    AddControls(dialog, layout.controls, layout.controlCount);
}

void AddControl(DialogRecord& dialog, ControlKind kind, const std::string& text, int x, int y,
                int width, int height, int style, int id) {
    ControlRecord c{kind, text, x, y, width, height, style, id};
    dialog.controls.push_back(c);
    if (kind == ControlButton && text == "OK" && dialog.defaultButton == 0)
        dialog.defaultButton = id;
    if (kind == ControlButton && text == "Cancel" && dialog.cancelButton == 0)
        dialog.cancelButton = id;
    if (dialog.impl) BuildControl(dialog.impl, int(dialog.controls.size()) - 1);
}

int ShowModalDialog(DialogRecord& dialog, WindowRecord* owner) {
    if (dialog.impl) {
        dialog.impl->raise();
        return 0;
    }
    QPointer<DialogImpl> w = BuildDialog(dialog, owner);
    w->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    w->loop = &loop;
    dialog.result = 0;
    w->NotifySimple(MsgInitDialog);
    // The handler may have closed the dialog already while it was being set up.
    if (w && dialog.impl == w.data()) {
        w->show();
        loop.exec(QEventLoop::DialogExec);
    }
    return dialog.result;
}

void ShowModelessDialog(DialogRecord& dialog, WindowRecord* owner) {
    if (dialog.impl) {
        dialog.impl->raise();
        dialog.impl->activateWindow();
        return;
    }
    QPointer<DialogImpl> w = BuildDialog(dialog, owner);
    dialog.result = 0;
    w->NotifySimple(MsgInitDialog);
    if (w && dialog.impl == w.data()) w->show();
}

void CloseDialog(DialogRecord& dialog, int result) {
    dialog.result = result;
    DialogImpl* w = dialog.impl;
    if (!w) return;
    dialog.impl = nullptr;
    w->record = nullptr;
    w->hide();
    if (w->loop) w->loop->quit();
    w->loop = nullptr;
    // The handler that closes it is usually running inside one of its widgets' signals.
    w->deleteLater();
}

bool IsDialogShown(const DialogRecord& dialog) { return dialog.impl != nullptr; }

QWidget* DialogWidget(const DialogRecord& dialog) { return dialog.impl; }

QWidget* ControlWidgetOf(const DialogRecord& dialog, int id) {
    return ControlWidget(dialog, ControlIndex(dialog, id));
}

void CenterDialog(DialogRecord& dialog) {
    DialogImpl* w = dialog.impl;
    if (!w) return;
    QRect area;
    if (QWidget* owner = w->parentWidget()) {
        area = owner->isWindow() ? owner->frameGeometry()
                                 : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    QRect frame = w->frameGeometry();
    QPoint topLeft = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
    w->move(topLeft);
    dialog.x = topLeft.x();
    dialog.y = topLeft.y();
}

Rect GetDialogRect(const DialogRecord& dialog) {
    if (!dialog.impl) return {dialog.x, dialog.y, dialog.width, dialog.height};
    QRect r = dialog.impl->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void MoveDialog(DialogRecord& dialog, int x, int y) {
    dialog.x = x;
    dialog.y = y;
    if (dialog.impl) dialog.impl->move(x, y);
}

void SetDialogSize(DialogRecord& dialog, int width, int height) {
    dialog.width = width;
    dialog.height = height;
    if (dialog.impl) PlaceControls(dialog.impl);
}

void SetDialogScrollBand(DialogRecord& dialog, int top, int bottom) {
    dialog.scrollTop = top;
    dialog.scrollBottom = bottom;
    if (dialog.impl) PlaceControls(dialog.impl);
}

// ---- Controls -----------------------------------------------------------------------------------

void MoveControl(DialogRecord& dialog, int id, int x, int y, int width, int height) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return;
    ControlRecord& c = dialog.controls[index];
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    if (dialog.impl) PlaceControls(dialog.impl);
}

Rect GetControlPlace(const DialogRecord& dialog, int id) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return {};
    const ControlRecord& c = dialog.controls[index];
    return {c.x, c.y, c.width, c.height};
}

void SetControlText(DialogRecord& dialog, int id, const std::string& text) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return;
    dialog.controls[index].text = text;
    QWidget* widget = ControlWidget(dialog, index);
    if (!widget) return;
    QString t = QtText(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(t);
        edit->setCursorPosition(0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(t);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(t);
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        box->setTitle(t);
    }
}

std::string GetControlText(const DialogRecord& dialog, int id) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return "";
    if (auto* edit = qobject_cast<QLineEdit*>(ControlWidget(dialog, index)))
        return edit->text().toStdString();
    return dialog.controls[index].text;
}

void SetButtonState(DialogRecord& dialog, int id, bool checked) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return;
    SetCheckedInRecord(dialog, index, checked);
    auto* button = qobject_cast<QAbstractButton*>(ControlWidget(dialog, index));
    if (!button || !button->isCheckable()) return;
    // An exclusive group refuses to uncheck its checked button; the program may do so.
    QButtonGroup* group = button->group();
    if (group && !checked) group->setExclusive(false);
    button->setChecked(checked);
    if (group && !checked) group->setExclusive(true);
}

bool GetButtonState(const DialogRecord& dialog, int id) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(ControlWidget(dialog, index)))
        return button->isCheckable() && button->isChecked();
    return dialog.controls[index].checked;
}

void SetControlColor(DialogRecord& dialog, int id, uint32_t background, uint32_t text) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return;
    ControlRecord& c = dialog.controls[index];
    c.background = background;
    c.textColor = text;
    c.hasColor = true;
    if (QWidget* widget = ControlWidget(dialog, index)) ApplyColor(widget, c);
}

void SetScrollBarRange(DialogRecord& dialog, int id, int minimum, int maximum) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return;
    ControlRecord& c = dialog.controls[index];
    c.rangeMin = minimum;
    c.rangeMax = std::max(minimum, maximum);
    c.position = ClampToRange(c, c.position);
    if (auto* bar = qobject_cast<QScrollBar*>(ControlWidget(dialog, index))) {
        bar->setRange(c.rangeMin, c.rangeMax);
        bar->setValue(c.position);
    }
}

void SetScrollBarPosition(DialogRecord& dialog, int id, int position) {
    int index = ControlIndex(dialog, id);
    if (index < 0) return;
    ControlRecord& c = dialog.controls[index];
    c.position = ClampToRange(c, position);
    if (auto* bar = qobject_cast<QScrollBar*>(ControlWidget(dialog, index)))
        bar->setValue(c.position);
}

int GetScrollBarPosition(const DialogRecord& dialog, int id) {
    int index = ControlIndex(dialog, id);
    return index < 0 ? 0 : dialog.controls[index].position;
}

int ScrolledPosition(int position, int pageStep) {
    switch (CurrentMessage.scrollRequest) {
        case ScrollLineLeft:
            return position - 1;
        case ScrollLineRight:
            return position + 1;
        case ScrollPageLeft:
            return position - pageStep;
        case ScrollPageRight:
            return position + pageStep;
        case ScrollThumbTrack:
            return CurrentMessage.scrollPosition;
        default:
            return position;
    }
}

void ClickControl(DialogRecord& dialog, int id) {
    if (auto* button =
            qobject_cast<QAbstractButton*>(ControlWidget(dialog, ControlIndex(dialog, id))))
        button->click();
}

void TypeIntoControl(DialogRecord& dialog, int id, const std::string& text) {
    int index = ControlIndex(dialog, id);
    auto* edit = qobject_cast<QLineEdit*>(ControlWidget(dialog, index));
    if (!edit || edit->isReadOnly() || !edit->isEnabled()) return;
    QString typed = QtText(text);
    // A digits-only box refuses the other keys, so they never arrive.
    if (dialog.controls[index].kind == ControlEditDigits) {
        QString digits;
        for (QChar ch : typed)
            if (ch.isDigit()) digits += ch;
        typed = digits;
    }
    edit->setText(typed);
    emit edit->textEdited(typed);
}

void PressKeyInControl(DialogRecord& dialog, int id, int qtKey, int qtModifiers) {
    QPointer<QWidget> widget = ControlWidget(dialog, ControlIndex(dialog, id));
    if (!widget) return;
    widget->setFocus(Qt::OtherFocusReason);
    auto modifiers = Qt::KeyboardModifiers(qtModifiers);
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QApplication::sendEvent(widget, &press);
    if (!widget) return;
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers);
    QApplication::sendEvent(widget, &release);
}

void PressDialogCloseBox(DialogRecord& dialog) {
    if (!dialog.impl) return;
    QCloseEvent close;
    QApplication::sendEvent(dialog.impl, &close);
}
