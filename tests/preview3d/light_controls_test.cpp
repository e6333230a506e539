// The "Light Controls" dialog driven through its real sliders and buttons: the key light follows
// the sliders at once, Cancel and Escape restore the opening values, the close box keeps the
// current ones.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include "app/defaults.h"
#include "model/state.h"
#include "platform/engine3d.h"
#include "platform/engine3d_test_seam.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "tests/support/test_folder.h"

namespace {

// Each test starts from reset program state and a fresh scene, opens the dialog modelessly and
// works the Qt scroll bars inside it. What a step did is read back from the globals LightDistance
// and LightIntensity, the dialog's text boxes and the light object held by the engine. Open must
// run before a test touches distance or intensity, because it looks those bars up. Whatever the
// globals hold at that moment are the opening values that cancelling brings back.
class LightControlsTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        InitDefaults();
        SetUpScene();
        CreateDialogFromLayout(LightControlsDialog, LightControlsLayout);
    }
    void TearDown() override {
        // A test may end, or stop at a failed ASSERT, with the dialog still shown, so it is closed
        // here before the scene and camera are freed.
        if (IsDialogShown(LightControlsDialog)) CloseDialog(LightControlsDialog, DialogCancel);
        QApplication::processEvents();
        dxFreeObject(SceneRoot);
        dxFreeCamera(PreviewCamera);
    }
    void Open() {
        ShowModelessDialog(LightControlsDialog, nullptr);
        ASSERT_TRUE(IsDialogShown(LightControlsDialog));
        // The bars are told apart only by the order in which they are found, so distance has to
        // precede intensity in the layout. The differing ranges checked in the first test, 1 to
        // 1500 and 2 to 5000, would expose a swap.
        QList<QScrollBar*> bars = DialogWidget(LightControlsDialog)->findChildren<QScrollBar*>();
        ASSERT_EQ(bars.size(), 2);
        distance = bars[0];
        intensity = bars[1];
    }
    // Drags a slider's thumb far past one end, as a user would.
    static void DragToEnd(QScrollBar* bar, bool right) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.subControls = QStyle::SC_All;
        // The thumb's place depends on the style and the current value, so the style is asked for
        // it; a press beside the thumb would page the bar instead of dragging it.
        QPoint from =
            bar->style()
                ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
                .center();
        // 500 pixels beyond the bar's edge is past any thumb position, so the value stops at its
        // minimum or maximum.
        QPoint to(right ? bar->width() + 500 : -500, from.y());
        auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
            QMouseEvent e(type, at, bar->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(bar, &e);
        };
        send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::LeftButton);
        // A release event lists the buttons still held, hence none, though the left one is what
        // changed.
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    static Vector3D KeyPosition() { return dxDescribeObject(KeyLight).position; }
    // Linear fall-off is the reciprocal of LightIntensity, so a higher setting gives a smaller
    // number and a brighter light.
    static float KeyLinear() { return dxDescribeObject(KeyLight).lightAttenuation[1]; }

    TestFolder folder;
    QScrollBar* distance = nullptr;
    QScrollBar* intensity = nullptr;
};

TEST_F(LightControlsTest, OpeningShowsTheCurrentSettings) {
    // Neither number is a default (400 and 1200), so a dialog that ignored the globals would fail
    // here.
    LightDistance = 650;
    LightIntensity = 2500;
    Open();
    EXPECT_EQ(LightControlsDialog.title, "Light Controls");
    EXPECT_EQ(distance->minimum(), 1);
    EXPECT_EQ(distance->maximum(), 1500);
    EXPECT_EQ(distance->value(), 650);
    EXPECT_EQ(intensity->minimum(), 2);
    EXPECT_EQ(intensity->maximum(), 5000);
    EXPECT_EQ(intensity->value(), 2500);
    EXPECT_EQ(GetControlText(LightControlsDialog, LightDistanceBox), " 650");
    EXPECT_EQ(GetControlText(LightControlsDialog, LightIntensityBox), " 2500");
    EXPECT_EQ(SavedLightDistance, 650);
    EXPECT_FLOAT_EQ(SavedLightIntensity, 2500);
}

TEST_F(LightControlsTest, SlidersAtTheirEndsMoveAndDimTheKeyLight) {
    Open();
    DragToEnd(distance, false);
    EXPECT_EQ(LightDistance, 1);
    // The distance is applied as a negative z, while x and y stay put.
    EXPECT_FLOAT_EQ(KeyPosition().z, -1);
    EXPECT_FLOAT_EQ(KeyPosition().x, -420);
    EXPECT_FLOAT_EQ(KeyPosition().y, 240);
    EXPECT_EQ(GetControlText(LightControlsDialog, LightDistanceBox), " 1");
    DragToEnd(distance, true);
    EXPECT_FLOAT_EQ(KeyPosition().z, -1500);

    DragToEnd(intensity, false);
    EXPECT_FLOAT_EQ(LightIntensity, 2);
    EXPECT_FLOAT_EQ(KeyLinear(), 0.5f);
    DragToEnd(intensity, true);
    EXPECT_FLOAT_EQ(KeyLinear(), 0.0002f);
    EXPECT_EQ(GetControlText(LightControlsDialog, LightIntensityBox), " 5000");

    // The fill light is never changed.
    ObjectInfo3D fill = dxDescribeObject(FillLight);
    // The intensity slider now stands at 5000, so a fall-off still at 1/1200 shows that this light
    // did not follow it.
    EXPECT_FLOAT_EQ(fill.position.z, 240);
    EXPECT_FLOAT_EQ(fill.lightAttenuation[1], 1.0f / 1200);
}

TEST_F(LightControlsTest, LineAndPageStepsMoveTheSliderBySetAmounts) {
    Open();
    struct Case {
        QAbstractSlider::SliderAction action;
        int change;
    };
    // The steps run one after another on the same dialog: from 400 they give 401, 400, 405 and
    // 400.
    const Case cases[] = {{QAbstractSlider::SliderSingleStepAdd, 1},
                          {QAbstractSlider::SliderSingleStepSub, -1},
                          {QAbstractSlider::SliderPageStepAdd, 5},
                          {QAbstractSlider::SliderPageStepSub, -5}};
    for (const Case& c : cases) {
        int before = LightDistance;
        distance->triggerAction(c.action);
        EXPECT_EQ(LightDistance, before + c.change) << c.action;
        EXPECT_EQ(distance->value(), LightDistance) << c.action;
        EXPECT_FLOAT_EQ(KeyPosition().z, -float(LightDistance)) << c.action;
    }
    intensity->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_FLOAT_EQ(LightIntensity, 1205);
    EXPECT_FLOAT_EQ(KeyLinear(), 1.0f / 1205);
}

// Escape in the dialog means Cancel.
TEST_F(LightControlsTest, CancelAndEscapeRestoreTheOpeningValuesEvenAfterRestoreDefaults) {
    struct Case {
        const char* how;
        void (*cancel)();
    } cases[] = {
        {"Cancel", [] { ClickControl(LightControlsDialog, LightCancelButton); }},
        {"Escape",
         [] { PressKeyInControl(LightControlsDialog, LightDistanceBox, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        // Opening values unlike the defaults let the checks after cancelling tell the two apart.
        LightDistance = 300;
        LightIntensity = 900;
        // Assigning the globals does not move the light by itself.
        UpdateKeyLight();
        Open();
        // Both settings leave their opening values first, distance to 1500 and intensity to 905,
        // so the restore button has something to change.
        DragToEnd(distance, true);
        intensity->triggerAction(QAbstractSlider::SliderPageStepAdd);
        ClickControl(LightControlsDialog, LightRestoreButton);
        EXPECT_TRUE(IsDialogShown(LightControlsDialog));
        EXPECT_EQ(LightDistance, 400);
        EXPECT_FLOAT_EQ(LightIntensity, 1200);
        EXPECT_EQ(distance->value(), 400);
        EXPECT_EQ(GetControlText(LightControlsDialog, LightIntensityBox), " 1200");
        EXPECT_FLOAT_EQ(KeyPosition().z, -400);

        c.cancel();
        EXPECT_FALSE(IsDialogShown(LightControlsDialog)) << c.how;
        EXPECT_EQ(LightControlsDialog.result, DialogCancel) << c.how;
        EXPECT_EQ(LightDistance, 300) << c.how;
        EXPECT_FLOAT_EQ(LightIntensity, 900) << c.how;
        EXPECT_FLOAT_EQ(KeyPosition().z, -300) << c.how;
        EXPECT_FLOAT_EQ(KeyLinear(), 1.0f / 900) << c.how;
        // Events queued by the closing run before the next pass opens the same dialog.
        QApplication::processEvents();
    }
}

TEST_F(LightControlsTest, TheCloseBoxAndOkKeepTheCurrentValues) {
    Open();
    DragToEnd(distance, false);
    PressDialogCloseBox(LightControlsDialog);
    EXPECT_FALSE(IsDialogShown(LightControlsDialog));
    EXPECT_EQ(LightControlsDialog.result, DialogOk);
    EXPECT_EQ(LightDistance, 1);
    EXPECT_FLOAT_EQ(KeyPosition().z, -1);

    // Opened again, the dialog starts from those values, and OK keeps the sliders'.
    Open();
    EXPECT_EQ(distance->value(), 1);
    // Intensity was untouched in the first session, so one step down from 1200 gives 1199.
    intensity->triggerAction(QAbstractSlider::SliderSingleStepSub);
    ClickControl(LightControlsDialog, LightOkButton);
    EXPECT_FALSE(IsDialogShown(LightControlsDialog));
    EXPECT_EQ(LightControlsDialog.result, DialogOk);
    EXPECT_FLOAT_EQ(LightIntensity, 1199);
    EXPECT_FLOAT_EQ(KeyLinear(), 1.0f / 1199);
}

}  // namespace
