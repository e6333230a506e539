// The 3D screen: a QWindow with its own OpenGL context inside a widget container, its input as the
// program's messages, and the paced presenting of frames that redraws only what changed.
#include "platform/engine3d.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFunctions>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <thread>

#include "platform/toolkit_internal.h"

namespace {

bool CreationFails = false;

constexpr auto RefreshPeriod = std::chrono::microseconds(16667);

}  // namespace

class ScreenWindow : public QWindow {
public:
    explicit ScreenWindow(WindowImpl* impl) : impl_(impl) { setSurfaceType(QWindow::OpenGLSurface); }

    QOpenGLContext* context = nullptr;
    bool dirty = true;
    uint32_t clearColor = 0;
    uint32_t presentedColor = 0xFFFFFFFF;
    int bufferWidth = 0, bufferHeight = 0;
    int64_t presentedFrames = 0;
    std::chrono::steady_clock::time_point nextTick{};

protected:
    void exposeEvent(QExposeEvent*) override { dirty = true; }
    void resizeEvent(QResizeEvent*) override {
        dirty = true;
        Message m;
        m.id = MsgSize;
        m.lParam = int32_t((uint32_t(width()) & 0xFFFF) | (uint32_t(height()) << 16));
        Send(m);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) Send(Mouse(MsgLeftDown, e));
        if (e->button() == Qt::RightButton) Send(Mouse(MsgRightDown, e));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) Send(Mouse(MsgLeftUp, e));
        if (e->button() == Qt::RightButton) Send(Mouse(MsgRightUp, e));
    }
    void mouseMoveEvent(QMouseEvent* e) override { Send(Mouse(MsgMouseMove, e)); }
    void wheelEvent(QWheelEvent* e) override {
        int delta = e->angleDelta().y();
        if (delta == 0) return;
        Message m;
        m.id = MsgMouseWheel;
        m.mouseX = int(e->position().x());
        m.mouseY = int(e->position().y());
        m.wParam = uint32_t(uint16_t(int16_t(delta))) << 16;
        Send(m);
    }
    void keyPressEvent(QKeyEvent* e) override { SendKeyMessages(impl_->record, e); }

private:
    Message Mouse(int id, QMouseEvent* e) {
        Message m;
        m.id = id;
        m.mouseX = int(e->position().x());
        m.mouseY = int(e->position().y());
        m.lParam = int32_t((uint32_t(m.mouseX) & 0xFFFF) | (uint32_t(m.mouseY) << 16));
        if (e->buttons() & Qt::LeftButton) m.wParam |= 0x1;
        if (e->buttons() & Qt::RightButton) m.wParam |= 0x2;
        return m;
    }
    void Send(const Message& m) {
        if (impl_->record) CallHandler(impl_->record->handler, m);
    }
    WindowImpl* impl_;
};

void SetScreenCreationFails(bool fails) { CreationFails = fails; }

QWidget* CreateScreenContainer(WindowImpl& impl, QWidget* parent, bool verticalSync) {
    if (CreationFails) return nullptr;
    auto* window = new ScreenWindow(&impl);
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapInterval(verticalSync ? 1 : 0);
    window->setFormat(format);
    QWidget* container = QWidget::createWindowContainer(window, parent);
    container->setFocusPolicy(Qt::ClickFocus);
    window->create();
    auto* context = new QOpenGLContext;
    context->setFormat(format);
    if (!context->create() || !context->makeCurrent(window)) {
        delete context;
        delete container;  // takes the window with it
        return nullptr;
    }
    context->doneCurrent();
    window->context = context;
    impl.screen = window;
    return container;
}

void DestroyScreen(WindowImpl& impl) {
    ScreenWindow* window = impl.screen;
    if (!window) return;
    impl.screen = nullptr;
    delete window->context;
    window->context = nullptr;
}

void ResizeScreenBuffer(WindowImpl& impl, int width, int height) {
    if (!impl.screen) return;
    impl.screen->bufferWidth = width;
    impl.screen->bufferHeight = height;
    impl.screen->dirty = true;
}

void dxClear(WindowRecord& screen, uint32_t color) {
    if (!screen.impl || !screen.impl->screen) return;
    ScreenWindow* window = screen.impl->screen;
    window->clearColor = color & 0xFFFFFF;
    if (window->clearColor != window->presentedColor) window->dirty = true;
}

void dxRender(WindowRecord& screen) {
    if (!screen.impl || !screen.impl->screen) return;
    ScreenWindow* window = screen.impl->screen;
    if (window->dirty && window->isExposed() && window->context &&
        window->context->makeCurrent(window)) {
        QOpenGLFunctions* gl = window->context->functions();
        qreal ratio = window->devicePixelRatio();
        gl->glViewport(0, 0, int(window->width() * ratio), int(window->height() * ratio));
        uint32_t c = window->clearColor;
        gl->glClearColor(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f,
                         (c & 0xFF) / 255.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window->context->swapBuffers(window);
        window->presentedColor = c;
        window->dirty = false;
        ++window->presentedFrames;
    }
    // Without vertical synchronisation presenting returns at once: wait for the next tick so the
    // loop runs at the refresh rate and an unchanged picture costs no processor time.
    auto now = std::chrono::steady_clock::now();
    if (window->nextTick < now - RefreshPeriod) window->nextTick = now;
    window->nextTick += RefreshPeriod;
    if (window->nextTick > now) std::this_thread::sleep_until(window->nextTick);
}

int64_t dxPresentedFrames(const WindowRecord& screen) {
    if (!screen.impl || !screen.impl->screen) return 0;
    return screen.impl->screen->presentedFrames;
}

uint32_t dxReadPixel(WindowRecord& screen, int x, int y) {
    if (!screen.impl || !screen.impl->screen) return 0;
    ScreenWindow* window = screen.impl->screen;
    if (!window->context || !window->context->makeCurrent(window)) return 0;
    QOpenGLFunctions* gl = window->context->functions();
    unsigned char rgba[4] = {0, 0, 0, 0};
    qreal ratio = window->devicePixelRatio();
    int height = int(window->height() * ratio);
    window->context->extraFunctions()->glReadBuffer(GL_FRONT);
    gl->glReadPixels(int(x * ratio), height - 1 - int(y * ratio), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba);
    return (uint32_t(rgba[0]) << 16) | (uint32_t(rgba[1]) << 8) | rgba[2];
}
