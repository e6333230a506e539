// Window records over Qt: the main window with its MDI area, the tool-window frames, the drawing
// canvas, and the translation of Qt's events into the program's messages.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPixmap>
#include <QResizeEvent>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"

namespace {

Message MouseMessage(int id, const QPointF& position, Qt::MouseButtons buttons,
                     Qt::KeyboardModifiers modifiers) {
    Message m;
    m.id = id;
    m.mouseX = int(position.x());
    m.mouseY = int(position.y());
    uint32_t keys = 0;
    if (buttons & Qt::LeftButton) keys |= 0x1;
    if (buttons & Qt::RightButton) keys |= 0x2;
    if (modifiers & Qt::ShiftModifier) keys |= 0x4;
    if (modifiers & Qt::ControlModifier) keys |= 0x8;
    if (buttons & Qt::MiddleButton) keys |= 0x10;
    m.wParam = keys;
    m.lParam = int32_t((uint32_t(m.mouseX) & 0xFFFF) | (uint32_t(m.mouseY) << 16));
    return m;
}

Message SizeMessage(int width, int height) {
    Message m;
    m.id = MsgSize;
    m.lParam = int32_t((uint32_t(width) & 0xFFFF) | (uint32_t(height) << 16));
    return m;
}

void Send(WindowRecord* record, const Message& message) {
    if (record) CallHandler(record->handler, message);
}

// Mouse buttons, wheel and keys of a drawable child window, as the program's messages.
template <typename Base>
class MessageWidget : public Base {
   public:
    explicit MessageWidget(WindowRecord* record, QWidget* parent = nullptr)
        : Base(parent), record_(record) {}

   protected:
    void mousePressEvent(QMouseEvent* e) override {
        int id = e->button() == Qt::RightButton ? MsgRightDown : MsgLeftDown;
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
            Send(record_, MouseMessage(id, e->position(), e->buttons(), e->modifiers()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        int id = e->button() == Qt::RightButton ? MsgRightUp : MsgLeftUp;
        if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
            Send(record_, MouseMessage(id, e->position(), e->buttons(), e->modifiers()));
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            Send(record_,
                 MouseMessage(MsgLeftDoubleClick, e->position(), e->buttons(), e->modifiers()));
        else
            mousePressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Send(record_, MouseMessage(MsgMouseMove, e->position(), e->buttons(), e->modifiers()));
    }
    void wheelEvent(QWheelEvent* e) override {
        int delta = e->angleDelta().y();
        if (delta == 0) return;
        Message m = MouseMessage(MsgMouseWheel, e->position(), e->buttons(), e->modifiers());
        m.wParam |= uint32_t(uint16_t(int16_t(delta))) << 16;
        Send(record_, m);
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override {
        SendKeyMessages(record_, e);
        e->accept();
    }

    WindowRecord* record_;
};

// The main window: its close box asks the handler, its size reaches the handler.
class MainWidget : public QMainWindow {
   public:
    explicit MainWidget(WindowRecord* record) : record_(record) {}

   protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        Message m;
        m.id = MsgClose;
        Send(record_, m);
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        Send(record_, SizeMessage(e->size().width(), e->size().height()));
    }
    void keyPressEvent(QKeyEvent* e) override {
        SendKeyMessages(record_, e);
        e->accept();
    }

   private:
    WindowRecord* record_;
};

// The client of a tool-window frame: the tool bar and the view live on it.
class FrameClient : public MessageWidget<QWidget> {
   public:
    using MessageWidget::MessageWidget;

   protected:
    void resizeEvent(QResizeEvent* e) override {
        Send(record_, SizeMessage(e->size().width(), e->size().height()));
    }
    void mousePressEvent(QMouseEvent* e) override {
        setFocus(Qt::MouseFocusReason);
        MessageWidget::mousePressEvent(e);
    }
};

// The frame itself; closing a view would leave the program without it, so the close box only
// tells the handler.
class FrameWindow : public QMdiSubWindow {
   public:
    explicit FrameWindow(WindowRecord* record) : record_(record) {}

   protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        Message m;
        m.id = MsgClose;
        Send(record_, m);
    }

   private:
    WindowRecord* record_;
};

// A drawing canvas: the program draws into the backing image; painting only copies it.
class CanvasWidget : public MessageWidget<QWidget> {
   public:
    CanvasWidget(WindowRecord* record, QWidget* parent) : MessageWidget(record, parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::ClickFocus);
        setMouseTracking(true);
    }

   protected:
    void resizeEvent(QResizeEvent* e) override {
        WindowImpl* impl = record_->impl;
        if (!impl) return;
        EndBackingPainter(*impl);
        QImage grown(e->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        grown.fill(Qt::white);
        QPainter copy(&grown);
        copy.drawImage(0, 0, impl->backing);
        copy.end();
        impl->backing = grown;
        impl->programPaintPending = true;
        Send(record_, SizeMessage(e->size().width(), e->size().height()));
    }
    void showEvent(QShowEvent*) override {
        if (record_->impl) record_->impl->programPaintPending = true;
    }
    void paintEvent(QPaintEvent* e) override {
        WindowImpl* impl = record_->impl;
        if (!impl) return;
        if (impl->programPaintPending) {
            impl->programPaintPending = false;
            Message m;
            m.id = MsgPaint;
            Send(record_, m);
        }
        EndBackingPainter(*impl);
        QPainter p(this);
        p.drawImage(e->rect(), impl->backing, e->rect());
        // What is drawn from now on needs a paint of its own.
        impl->repaintScheduled = false;
    }
    void mousePressEvent(QMouseEvent* e) override {
        setFocus(Qt::MouseFocusReason);
        MessageWidget::mousePressEvent(e);
    }
};

// Every open record, so closing a window closes the records of its children too.
std::vector<WindowRecord*> OpenRecords;

}  // namespace

void RegisterWindow(WindowRecord& window) { OpenRecords.push_back(&window); }

QWidget* WidgetOf(const WindowRecord* window) {
    if (!window || !window->impl) return nullptr;
    return window->impl->outer;
}

void GetScreenSize(int& width, int& height) {
    QScreen* screen = QGuiApplication::primaryScreen();
    QSize size = screen ? screen->size() : QSize(1024, 768);
    width = size.width();
    height = size.height();
}

namespace {

// A main window: its menu bar and an MDI area that holds the frames.
void OpenMainWidget(WindowImpl& impl, const QString& caption) {
    auto* main = new MainWidget(impl.record);
    main->setWindowTitle(caption);
    auto* area = new QMdiArea(main);
    // Keys reach the main window until the user clicks into a view; the MDI area itself never
    // takes the focus.
    main->setFocusPolicy(Qt::StrongFocus);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    main->setCentralWidget(area);
    impl.outer = main;
    impl.client = area;
    impl.mdiArea = area;
}

// A tool-window frame for the MDI area of its main window; its client takes the tool bar and
// the view.
void OpenToolFrame(WindowImpl& impl, const QString& caption) {
    auto* frame = new FrameWindow(impl.record);
    auto* client = new FrameClient(impl.record);
    client->setFocusPolicy(Qt::ClickFocus);
    frame->setWidget(client);
    frame->setWindowTitle(caption);
    // A tool-window caption shows the title alone, without the application's icon.
    QPixmap blank(16, 16);
    blank.fill(Qt::transparent);
    frame->setWindowIcon(QIcon(blank));
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setWindowFlags(Qt::SubWindow | Qt::Tool | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint);
    impl.outer = frame;
    impl.client = client;
    impl.subWindow = frame;
}

// A canvas on its parent's client, with a white backing image of its size.
void OpenCanvas(WindowImpl& impl, WindowImpl& parent, int width, int height) {
    auto* canvas = new CanvasWidget(impl.record, parent.client);
    impl.outer = canvas;
    impl.client = canvas;
    impl.backing = QImage(QSize(std::max(width, 1), std::max(height, 1)), QImage::Format_RGB32);
    impl.backing.fill(Qt::white);
}

}  // namespace

WindowImpl* NewWindowImpl(WindowRecord& window, WindowRecord* parent, const std::string& title,
                          WindowKind kind, MessageHandler handler) {
    window.title = title;
    window.kind = kind;
    window.handler = handler;
    window.parent = parent;
    auto* impl = new WindowImpl;
    impl->record = &window;
    return impl;
}

bool OpenWindow(WindowRecord& window, WindowRecord* parent, int x, int y, int width, int height,
                const std::string& title, WindowKind kind, MessageHandler handler) {
    if (window.impl) return true;
    WindowImpl* impl = NewWindowImpl(window, parent, title, kind, handler);
    QString caption = QtText(title);
    // A window without an open parent is a main window, whatever its kind; any child other
    // than a frame of a main window is a canvas.
    if (kind == WindowMain || !parent || !parent->impl)
        OpenMainWidget(*impl, caption);
    else if (kind == WindowToolFrame && parent->impl->mdiArea)
        OpenToolFrame(*impl, caption);
    else
        OpenCanvas(*impl, *parent->impl, width, height);
    // The record is open before the widgets receive their first events.
    window.impl = impl;
    RegisterWindow(window);
    if (impl->subWindow) parent->impl->mdiArea->addSubWindow(impl->subWindow);
    impl->outer->setGeometry(x, y, width, height);
    // A main window is shown when the program asks; a frame and a canvas at once.
    if (!impl->mdiArea) impl->outer->show();
    return true;
}

void ShowMaximized(WindowRecord& window) {
    if (!window.impl) return;
    QWidget* w = window.impl->outer;
    w->showMaximized();
    w->activateWindow();
    w->setFocus(Qt::ActiveWindowFocusReason);
}

void CenterWindow(WindowRecord& window) {
    if (!window.impl) return;
    QWidget* w = window.impl->outer;
    QRect area;
    if (window.parent && window.parent->impl && !w->isWindow()) {
        area = window.parent->impl->client->rect();
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    QRect frame = w->frameGeometry();
    w->move(area.center() - QPoint(frame.width() / 2, frame.height() / 2) +
            (w->pos() - frame.topLeft()));
}

Rect GetControlRect(const WindowRecord& window) {
    if (!window.impl) return {};
    QWidget* w = window.impl->outer;
    QRect r = w->isWindow() ? w->frameGeometry() : w->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

Rect GetScreenRect(const WindowRecord& window) {
    if (!window.impl) return {};
    QWidget* w = window.impl->outer;
    if (w->isWindow()) {
        QRect r = w->frameGeometry();
        return {r.x(), r.y(), r.width(), r.height()};
    }
    QPoint corner = w->mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y(), w->width(), w->height()};
}

void SetControlRect(WindowRecord& window, int x, int y, int width, int height) {
    if (!window.impl) return;
    window.impl->outer->setGeometry(x, y, width, height);
}

bool IsWindowOpen(const WindowRecord& window) { return window.impl != nullptr; }

void CloseWindow(WindowRecord& window) {
    WindowImpl* impl = window.impl;
    if (!impl) return;
    // Children first: their widgets go with this one, so their records must not keep them.
    std::vector<WindowRecord*> children;
    for (WindowRecord* open : OpenRecords)
        if (open->parent == &window && open->impl) children.push_back(open);
    for (WindowRecord* child : children) CloseWindow(*child);
    std::erase(OpenRecords, &window);
    ForgetToolBarsOf(window);
    window.impl = nullptr;
    EndBackingPainter(*impl);
    if (impl->release) impl->release(*impl);
    impl->outer->hide();
    impl->outer->deleteLater();
    delete impl;
}

int SendMessageTo(WindowRecord& window, const Message& message) {
    return CallHandler(window.handler, message);
}

bool IsApplicationActive() { return QGuiApplication::applicationState() == Qt::ApplicationActive; }

// ---- Drawing ------------------------------------------------------------------------------------

QPainter* BackingPainter(WindowRecord& window) {
    WindowImpl* impl = window.impl;
    if (!impl || impl->backing.isNull()) return nullptr;
    if (!impl->painter.isActive()) {
        impl->painter.begin(&impl->backing);
        impl->painter.setRenderHint(QPainter::Antialiasing, false);
    }
    return &impl->painter;
}

void EndBackingPainter(WindowImpl& impl) {
    if (impl.painter.isActive()) impl.painter.end();
}

namespace {

Qt::PenStyle QtPenStyle(int style) {
    switch (style) {
        case PenDash:
            return Qt::DashLine;
        case PenDot:
            return Qt::DotLine;
        default:
            return Qt::SolidLine;
    }
}

int QtPenWidth(int width) { return width <= 1 ? 0 : width; }

QPen CurrentPen(const WindowImpl& impl) {
    QPen pen(impl.penColor);
    pen.setWidth(QtPenWidth(impl.penWidth));
    pen.setStyle(QtPenStyle(impl.penStyle));
    return pen;
}

// One update per paint is enough: asking again for every line of a repaint only costs time
// (the Front View's repaint of the largest design measured 0.99 ms with one update, 1.18 ms with
// one per line).
void Changed(WindowRecord& window) {
    WindowImpl* impl = window.impl;
    if (!impl || impl->repaintScheduled) return;
    impl->repaintScheduled = true;
    impl->outer->update();
}

// A one-pixel line along a row or a column (span is one pixel wide or high), written straight
// into the backing image and clipped to it. The painter draws at once into the same memory, so
// the two can be mixed freely.
void FillAxisLine(WindowImpl& impl, QRect span, const QColor& color) {
    span &= impl.backing.rect();
    if (span.isEmpty()) return;
    QRgb value = color.rgb();
    // Where the open painter draws: bits() could detach the image from it.
    uchar* bits = const_cast<uchar*>(std::as_const(impl.backing).constBits());
    qsizetype stride = impl.backing.bytesPerLine();
    uchar* first = bits + span.top() * stride + span.left() * qsizetype(sizeof(QRgb));
    if (span.height() == 1) {
        QRgb* row = reinterpret_cast<QRgb*>(first);
        std::fill(row, row + span.width(), value);
        return;
    }
    for (int y = span.top(); y <= span.bottom(); ++y, first += stride)
        *reinterpret_cast<QRgb*>(first) = value;
}

}  // namespace

int GetWindowWidth(const WindowRecord& window) {
    return window.impl ? window.impl->client->width() : 0;
}

int GetWindowHeight(const WindowRecord& window) {
    return window.impl ? window.impl->client->height() : 0;
}

void DrawFilledRect(WindowRecord& window, int x, int y, int width, int height, uint32_t outline,
                    uint32_t fill) {
    QPainter* p = BackingPainter(window);
    if (!p || width <= 0 || height <= 0) return;
    p->fillRect(QRect(x, y, width, height), ColorFromColorRef(fill));
    // The outline covers the rectangle's own border pixels, as the fill does: x .. x + width - 1.
    if (outline != fill) {
        QColor edge = ColorFromColorRef(outline);
        int right = x + width - 1, bottom = y + height - 1;
        p->fillRect(QRect(QPoint(x, y), QPoint(right, y)), edge);
        p->fillRect(QRect(QPoint(x, bottom), QPoint(right, bottom)), edge);
        p->fillRect(QRect(QPoint(x, y), QPoint(x, bottom)), edge);
        p->fillRect(QRect(QPoint(right, y), QPoint(right, bottom)), edge);
    }
    Changed(window);
}

void DrawCircle(WindowRecord& window, int cx, int cy, int radius, uint32_t color) {
    QPainter* p = BackingPainter(window);
    if (!p) return;
    p->setPen(QPen(ColorFromColorRef(color), 0));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QPoint(cx, cy), radius, radius);
    Changed(window);
}

void MoveTo(WindowRecord& window, int x, int y) {
    if (window.impl) window.impl->current = QPoint(x, y);
}

void LineTo(WindowRecord& window, int x, int y) {
    QPainter* p = BackingPainter(window);
    if (!p) return;
    WindowImpl& impl = *window.impl;
    QPoint from = impl.current;
    if (impl.penStyle == PenSolid && impl.penWidth <= 1 && (from.x() == x || from.y() == y)) {
        // Grid lines are solid and axis-parallel: a one-pixel fill covers the same pixels as the
        // line, end points included, at a fraction of the cost of the line rasteriser (the Front
        // View's repaint of the largest design measured 0.99 ms with it, 1.25 ms with the
        // painter's fillRect and 3.8 ms with the rasteriser).
        FillAxisLine(impl, QRect(from, QPoint(x, y)).normalized(), impl.penColor);
    } else {
        p->setPen(CurrentPen(impl));
        p->drawLine(from, QPoint(x, y));
    }
    impl.current = QPoint(x, y);
    Changed(window);
}

void SetPenColor(WindowRecord& window, uint32_t color) {
    if (window.impl) window.impl->penColor = ColorFromColorRef(color);
}

void SetPenStyle(WindowRecord& window, int style, int width) {
    if (!window.impl) return;
    window.impl->penStyle = style;
    window.impl->penWidth = width;
}

void SetTextTransparent(WindowRecord& window, bool transparent) {
    if (window.impl) window.impl->textTransparent = transparent;
}

void DrawText(WindowRecord& window, const std::string& text) {
    QPainter* p = BackingPainter(window);
    if (!p) return;
    WindowImpl& impl = *window.impl;
    QString s = QString::fromLatin1(text.data(), int(text.size()));
    QFontMetrics metrics(p->font());
    if (!impl.textTransparent) {
        QRect box(impl.current, QSize(metrics.horizontalAdvance(s), metrics.height()));
        p->fillRect(box, Qt::white);
    }
    p->setPen(impl.penColor);
    p->drawText(QPoint(impl.current.x(), impl.current.y() + metrics.ascent()), s);
    Changed(window);
}

uint32_t GetPixelColor(const WindowRecord& window, int x, int y) {
    WindowImpl* impl = window.impl;
    if (!impl || impl->backing.isNull() || !impl->backing.rect().contains(x, y)) return 0;
    if (impl->painter.isActive()) impl->painter.end();
    return ColorRefFromColor(impl->backing.pixelColor(x, y));
}
