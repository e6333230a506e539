// The repaints that follow a change of the design: which painters run, in which order, before the
// 3D model is rebuilt. The side profile is never shown, but painting it evaluates its outline.
#include "model/records.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

void RepaintFront() {
    DrawProfileView(FrontViewCanvas, ViewFront);
    BuildModelMesh();
}

void RepaintFrontAndSide(int32_t passes) {
    for (int32_t pass = 0; pass < passes; ++pass) {
        DrawProfileView(FrontViewCanvas, ViewFront);
        DrawProfileView(SideViewWindow, ViewSide);
    }
    BuildModelMesh();
}

void RepaintSideAndFront() {
    DrawProfileView(SideViewWindow, ViewSide);
    DrawProfileView(FrontViewCanvas, ViewFront);
    BuildModelMesh();
}

void RepaintWithTopView() {
    DrawProfileView(FrontViewCanvas, ViewFront);
    DrawProfileView(SideViewWindow, ViewSide);
    DrawTopView(TopViewWindow, ViewTop);
    BuildModelMesh();
}

void CommonRefresh() {
    DrawProfileView(FrontViewCanvas, ViewFront);
    DrawProfileView(SideViewWindow, ViewSide);
    DrawTopView(TopViewWindow, ViewTop);
    DrawProfileView(FrontViewCanvas, ViewFront);
    DrawProfileView(SideViewWindow, ViewSide);
    BuildModelMesh();
}
