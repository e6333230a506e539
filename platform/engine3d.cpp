// The 3D screen: a QWindow with its own OpenGL context inside a widget container, its input as the
// program's messages, and the frames: built by clear, begin, draw and end, drawn only when they
// differ from the presented one, and paced to the display refresh.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLShaderProgram>
#include <QOpenGLVersionFunctionsFactory>
#include <QWheelEvent>
#include <QWidget>
#include <thread>

#include "platform/engine3d_internal.h"
#include "platform/engine3d_test_seam.h"

namespace {

bool CreationFails = false;
std::map<int32_t, ScreenWindow*> Devices;
int32_t NextDeviceId = 1;
ScreenWindow* SceneDevice = nullptr;  // the screen whose scene is begun

constexpr auto RefreshPeriod = std::chrono::microseconds(16667);

}  // namespace

// ---- The screen window --------------------------------------------------------------------------

ScreenWindow::ScreenWindow(WindowImpl* impl) : impl_(impl) {
    setSurfaceType(QWindow::OpenGLSurface);
}

ScreenWindow::~ScreenWindow() = default;

int ScreenWindow::PixelWidth() const { return int(width() * devicePixelRatio()); }

int ScreenWindow::PixelHeight() const { return int(height() * devicePixelRatio()); }

void ScreenWindow::exposeEvent(QExposeEvent*) {
    // The window is on the screen (mapped by the window manager, uncovered, resized): the next
    // pass draws. A frame drawn before the window was exposed was never presented, so the first
    // presented frame is the one the user sees.
    forceDraw = true;
    // While a modal dialog or a menu stops the frame loop, a window uncovered in the meantime
    // shows the last picture again at once instead of what lay over it.
    if (presentedFrames > 0 && isExposed() && context && context->makeCurrent(this)) {
        QOpenGLFramebufferObject::bindDefault();
        gl->glViewport(0, 0, PixelWidth(), PixelHeight());
        DrawTargetQuad(*this);
        context->swapBuffers(this);
    }
}

void ScreenWindow::resizeEvent(QResizeEvent*) {
    forceDraw = true;
    // The picture keeps its proportions in the window's new shape.
    FollowWindowAspect(deviceId, width(), height());
    Message m;
    m.id = MsgSize;
    m.lParam = int32_t((uint32_t(width()) & 0xFFFF) | (uint32_t(height()) << 16));
    Send(m);
}

void ScreenWindow::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Send(Mouse(MsgLeftDown, e));
    if (e->button() == Qt::RightButton) Send(Mouse(MsgRightDown, e));
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Send(Mouse(MsgLeftUp, e));
    if (e->button() == Qt::RightButton) Send(Mouse(MsgRightUp, e));
}

void ScreenWindow::mouseMoveEvent(QMouseEvent* e) { Send(Mouse(MsgMouseMove, e)); }

void ScreenWindow::wheelEvent(QWheelEvent* e) {
    int delta = e->angleDelta().y();
    if (delta == 0) return;
    Message m;
    m.id = MsgMouseWheel;
    m.mouseX = int(e->position().x());
    m.mouseY = int(e->position().y());
    m.wParam = uint32_t(uint16_t(int16_t(delta))) << 16;
    Send(m);
}

void ScreenWindow::keyPressEvent(QKeyEvent* e) { SendKeyMessages(impl_->record, e); }

Message ScreenWindow::Mouse(int id, QMouseEvent* e) {
    Message m;
    m.id = id;
    m.mouseX = int(e->position().x());
    m.mouseY = int(e->position().y());
    m.lParam = int32_t((uint32_t(m.mouseX) & 0xFFFF) | (uint32_t(m.mouseY) << 16));
    if (e->buttons() & Qt::LeftButton) m.wParam |= 0x1;
    if (e->buttons() & Qt::RightButton) m.wParam |= 0x2;
    return m;
}

void ScreenWindow::Send(const Message& m) {
    if (impl_->record) CallHandler(impl_->record->handler, m);
}

ScreenWindow* FindDevice(int32_t id) {
    auto found = Devices.find(id);
    return found == Devices.end() ? nullptr : found->second;
}

ScreenWindow* DeviceOf(const WindowRecord& screen) {
    return screen.impl ? screen.impl->screen : nullptr;
}

// ---- Attaching and releasing the device ---------------------------------------------------------

void SetScreenCreationFails(bool fails) { CreationFails = fails; }

namespace {

// The screen window with its context in a widget container for the frame's client area; nullptr
// when no device could be attached.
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
    bool ready = context->create() && context->makeCurrent(window);
    if (ready) {
        window->context = context;
        window->gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(context);
        ready = window->gl && PrepareDevice(*window);
        if (!ready && window->gl) ReleaseDevice(*window);
        context->doneCurrent();
    }
    if (!ready) {
        delete context;
        delete container;  // takes the window with it
        return nullptr;
    }
    window->deviceId = NextDeviceId++;
    Devices[window->deviceId] = window;
    impl.screen = window;
    return container;
}

// Lets go of the device of a screen window that closes: its meshes' buffers, the context's
// resources and the context.
void DestroyScreen(WindowImpl& impl) {
    ScreenWindow* window = impl.screen;
    if (!window) return;
    impl.screen = nullptr;
    if (SceneDevice == window) SceneDevice = nullptr;
    Devices.erase(window->deviceId);
    ForgetDeviceBuffers(window->deviceId);
    if (window->context && window->context->makeCurrent(window)) {
        ReleaseDevice(*window);
        window->context->doneCurrent();
    }
    delete window->context;
    window->context = nullptr;
    window->gl = nullptr;
}

}  // namespace

bool OpenScreenWindow(WindowRecord& screen, WindowRecord* parent, int x, int y, int width,
                      int height, const std::string& title, bool verticalSync,
                      MessageHandler handler) {
    if (screen.impl) return true;
    if (!parent || !parent->impl) return false;
    WindowImpl* impl = NewWindowImpl(screen, parent, title, WindowScreen, handler);
    screen.impl = impl;
    QWidget* container = CreateScreenContainer(*impl, parent->impl->client, verticalSync);
    if (!container) {
        screen.impl = nullptr;
        delete impl;
        return false;
    }
    impl->outer = container;
    impl->client = container;
    impl->release = DestroyScreen;
    RegisterWindow(screen);
    container->setGeometry(x, y, width, height);
    container->show();
    return true;
}

void ResetScreen(WindowRecord& screen, int width, int height) {
    ScreenWindow* device = DeviceOf(screen);
    if (!device) return;
    device->bufferWidth = width;
    device->bufferHeight = height;
}

void CloseScreen(WindowRecord& screen) { CloseWindow(screen); }

// ---- Frames -------------------------------------------------------------------------------------

void dxClear(WindowRecord& screen, uint32_t color) {
    if (ScreenWindow* device = DeviceOf(screen)) device->building.clearColor = color & 0xFFFFFF;
}

void dxBeginScene(WindowRecord& screen, Camera3D camera) {
    ScreenWindow* device = DeviceOf(screen);
    if (!device) return;
    device->building.camera = camera.id;
    device->building.roots.clear();
    device->sceneOpen = true;
    SceneDevice = device;
}

void dxDrawObject(Object3D root) {
    if (SceneDevice && SceneDevice->sceneOpen && FindNode(root.id))
        SceneDevice->building.roots.push_back(root.id);
}

void dxEndScene(WindowRecord& screen) {
    ScreenWindow* device = DeviceOf(screen);
    if (!device) return;
    device->sceneOpen = false;
    if (SceneDevice == device) SceneDevice = nullptr;
}

namespace {
bool WaitForRefresh = true;
}  // namespace

void SetRefreshWait(bool wait) { WaitForRefresh = wait; }

void dxRender(WindowRecord& screen) {
    ScreenWindow* device = DeviceOf(screen);
    if (!device) return;
    FrameRecipe frame = device->building;
    frame.windowWidth = device->PixelWidth();
    frame.windowHeight = device->PixelHeight();
    // The back buffer keeps the size ResetScreen gave it; before that it follows the window.
    bool fixed = device->bufferWidth > 0 && device->bufferHeight > 0;
    frame.targetWidth = fixed ? device->bufferWidth : frame.windowWidth;
    frame.targetHeight = fixed ? device->bufferHeight : frame.windowHeight;
    frame.changes = SceneChanges();
    bool changed = device->forceDraw || !(frame == device->presented);
    if (changed && frame.windowWidth > 0 && frame.windowHeight > 0 && device->isExposed() &&
        device->context && device->context->makeCurrent(device)) {
        DrawFrame(*device, frame);
        device->context->swapBuffers(device);
        device->presented = frame;
        ++device->presentedFrames;
        // The first swap of a new window's buffers can be dropped by the X server and the
        // driver (seen with Mesa under Xvfb and openbox: the 3D View stayed black): its first
        // picture is presented once more on the next pass. Every later frame is drawn only when
        // something changed, or when the window is exposed or resized.
        device->forceDraw = device->presentedFrames == 1;
    }
    // What the next frame draws is given again by its own begin and draw calls.
    device->building.camera = 0;
    device->building.roots.clear();

    // Without vertical synchronisation presenting returns at once: wait for the next tick so the
    // loop runs at the refresh rate and an unchanged picture costs no processor time.
    if (!WaitForRefresh) return;
    auto now = std::chrono::steady_clock::now();
    if (device->nextTick < now - RefreshPeriod) device->nextTick = now;
    device->nextTick += RefreshPeriod;
    if (device->nextTick > now) std::this_thread::sleep_until(device->nextTick);
}

int64_t dxPresentedFrames(const WindowRecord& screen) {
    ScreenWindow* device = DeviceOf(screen);
    return device ? device->presentedFrames : 0;
}

bool dxCaptureScreen(WindowRecord& screen, int& width, int& height,
                     std::vector<uint8_t>& bgrBottomUp) {
    ScreenWindow* device = DeviceOf(screen);
    if (!device || !device->context || !device->context->makeCurrent(device)) return false;
    return ReadPresentedFrame(*device, width, height, bgrBottomUp);
}

uint32_t dxReadPixel(WindowRecord& screen, int x, int y) {
    int width = 0, height = 0;
    std::vector<uint8_t> rows;
    if (!dxCaptureScreen(screen, width, height, rows)) return 0;
    ScreenWindow* device = DeviceOf(screen);
    qreal ratio = device->devicePixelRatio();
    int px = int(x * ratio), py = height - 1 - int(y * ratio);
    if (px < 0 || px >= width || py < 0 || py >= height) return 0;
    size_t rowSize = (size_t(width) * 3 + 3) & ~size_t(3);
    const uint8_t* p = rows.data() + size_t(py) * rowSize + size_t(px) * 3;
    return (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
}
