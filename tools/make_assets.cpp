// Build-time generator of the program folder's images: the two tool-bar strips of 32 x 32 icons,
// drawn from the tool bars' own tables in their order, and the default wood texture, all drawn
// here with QPainter and our own noise, plus the empty data folders the program expects.
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "app/toolbars.h"

namespace {

// ---- Palette ------------------------------------------------------------------------------------

constexpr int IconSize = 32;

// The toolkit replaces exactly these greys when it loads a strip (shadow, face, light), so the
// face grey is the icon background and none of the three may appear inside an icon by accident.
constexpr QRgb FaceGrey = 0xffc0c0c0;
constexpr QRgb ShadowGrey = 0xff808080;
constexpr QRgb LightGrey = 0xffdfdfdf;

const QColor OutlineColor(28, 34, 52);
const QColor BlueLight(105, 170, 245);
const QColor BlueDark(22, 82, 182);
const QColor WoodLight(246, 190, 108);
const QColor WoodDark(176, 106, 42);
const QColor Ivory(252, 248, 234);
const QColor GlassColor(214, 234, 252);

constexpr float OutlineWidth = 1.3f;

// ---- Drawing helpers ----------------------------------------------------------------------------

// Fills a shape with a top-to-bottom gradient and strokes it with the dark outline.
// The shading is laid out on the finished icon, so a mirrored twin is still lit from the top.
void FillOutlined(QPainter& p, const QPainterPath& logical, const QColor& top,
                  const QColor& bottom) {
    QPainterPath shape = p.transform().map(logical);
    p.save();
    p.resetTransform();
    QRectF box = shape.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setColorAt(0.0, top);
    gradient.setColorAt(1.0, bottom);
    p.setBrush(gradient);
    p.setPen(QPen(OutlineColor, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    p.restore();
}

// Same, with the gradient running left to right (round objects lit from the left).
void FillOutlinedAcross(QPainter& p, const QPainterPath& logical, const QColor& left,
                        const QColor& right) {
    QPainterPath shape = p.transform().map(logical);
    p.save();
    p.resetTransform();
    QRectF box = shape.boundingRect();
    QLinearGradient gradient(box.topLeft(), box.topRight());
    gradient.setColorAt(0.0, right);
    gradient.setColorAt(0.3, left);
    gradient.setColorAt(1.0, right);
    p.setBrush(gradient);
    p.setPen(QPen(OutlineColor, OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(shape);
    p.restore();
}

// A bold straight arrow from `from` to the tip `to`.
QPainterPath StraightArrow(QPointF from, QPointF to, float shaftWidth, float headWidth,
                           float headLength) {
    QPointF d = to - from;
    float length = std::hypot(static_cast<float>(d.x()), static_cast<float>(d.y()));
    QPointF along = d / length;
    QPointF across(-along.y(), along.x());
    QPointF neck = to - along * headLength;
    float s = shaftWidth / 2;
    float h = headWidth / 2;
    QPolygonF outline;
    outline << from + across * s << neck + across * s << neck + across * h << to
            << neck - across * h << neck - across * s << from - across * s;
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Arrow heads at both ends of a straight shaft (dimension arrows of the scale tools).
QPainterPath DoubleArrow(QPointF a, QPointF b, float shaftWidth, float headWidth,
                         float headLength) {
    QPointF d = b - a;
    float length = std::hypot(static_cast<float>(d.x()), static_cast<float>(d.y()));
    QPointF along = d / length;
    QPointF across(-along.y(), along.x());
    QPointF neckA = a + along * headLength;
    QPointF neckB = b - along * headLength;
    float s = shaftWidth / 2;
    float h = headWidth / 2;
    QPolygonF outline;
    outline << a << neckA + across * h << neckA + across * s << neckB + across * s
            << neckB + across * h << b << neckB - across * h << neckB - across * s
            << neckA - across * s << neckA - across * h;
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

// Point of the ellipse with centre c and radii rx, ry at angle a (degrees, y downward).
QPointF EllipsePoint(QPointF c, float rx, float ry, float degrees) {
    float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return QPointF(c.x() + rx * std::cos(a), c.y() + ry * std::sin(a));
}

// A curved arrow along an elliptic arc from angle `from` to angle `to` (degrees, y downward);
// the head sits at `to` and takes the last `headDegrees` of the arc.
QPainterPath CurvedArrow(QPointF c, float rx, float ry, float from, float to, float width,
                         float headWidth, float headDegrees) {
    float direction = to > from ? 1.0f : -1.0f;
    float neckAngle = to - direction * headDegrees;
    QPainterPath arc;
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i) {
        float a = from + (neckAngle - from) * static_cast<float>(i) / Steps;
        QPointF pt = EllipsePoint(c, rx, ry, a);
        if (i == 0) {
            arc.moveTo(pt);
        } else {
            arc.lineTo(pt);
        }
    }
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath body = stroker.createStroke(arc);

    // The head's base is perpendicular to the arc at the neck, its tip at the end point.
    QPointF neck = EllipsePoint(c, rx, ry, neckAngle);
    QPointF tip = EllipsePoint(c, rx, ry, to);
    QPointF d = tip - neck;
    float length = std::hypot(static_cast<float>(d.x()), static_cast<float>(d.y()));
    QPointF along = d / length;
    QPointF across(-along.y(), along.x());
    QPointF back = neck - along * 0.6;  // overlap the shaft so the union has no seam
    QPolygonF head;
    head << back + across * (headWidth / 2) << tip + along * 1.0 << back - across * (headWidth / 2);
    QPainterPath headPath;
    headPath.addPolygon(head);
    headPath.closeSubpath();
    return body.united(headPath).simplified();
}

// A small turned vase standing at the centre, for the 3D View's rotation icons.
QPainterPath VaseShape(float cx, float top, float scale) {
    // Right half of the profile as (half width, height below top); mirrored for the left half.
    const float profile[][2] = {{3.2f, 0.0f},  {2.2f, 2.0f},  {2.4f, 4.0f},  {5.2f, 8.0f},
                                {6.4f, 12.0f}, {5.6f, 16.0f}, {3.4f, 19.0f}, {4.6f, 21.0f}};
    constexpr int Count = sizeof(profile) / sizeof(profile[0]);
    QPainterPath path;
    path.moveTo(cx - profile[0][0] * scale, top);
    for (int i = 0; i < Count; ++i) {
        path.lineTo(cx + profile[i][0] * scale, top + profile[i][1] * scale);
    }
    for (int i = Count - 1; i >= 0; --i) {
        path.lineTo(cx - profile[i][0] * scale, top + profile[i][1] * scale);
    }
    path.closeSubpath();
    return path;
}

// ---- Icons --------------------------------------------------------------------------------------

// Each icon draws into a transparent 32 x 32 image; `mirrorX`/`mirrorY` give its mirrored twin.
struct IconLayout {
    void (*draw)(QPainter&);
    bool mirrorX = false;
    bool mirrorY = false;
};

void DrawVase(QPainter& p) {
    FillOutlinedAcross(p, VaseShape(16.0f, 4.5f, 1.05f), WoodLight, WoodDark);
    // Two grooves, as a lathe leaves them.
    p.setPen(QPen(QColor(120, 70, 30), 0.9));
    p.drawLine(QPointF(12.3, 9.2), QPointF(19.7, 9.2));
    p.drawLine(QPointF(12.8, 22.6), QPointF(19.2, 22.6));
}

// The far part of a ring around the vase: a thin line the vase hides in part.
void DrawRingBack(QPainter& p, QPointF c, float rx, float ry, float from, float to) {
    QPainterPath path;
    constexpr int Steps = 40;
    for (int i = 0; i <= Steps; ++i) {
        QPointF pt = EllipsePoint(c, rx, ry, from + (to - from) * static_cast<float>(i) / Steps);
        if (i == 0) {
            path.moveTo(pt);
        } else {
            path.lineTo(pt);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(BlueDark, 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(path);
}

// Spin about the upright axis: the front of the ring moves right (or left).
void DrawRotate(QPainter& p, bool right) {
    QPointF c(16, 19.5);
    // Angles of the right-turning arrow; the left one is its mirror image, a -> 180 - a.
    auto side = [right](float a) { return right ? a : 180.0f - a; };
    DrawRingBack(p, c, 13.0f, 5.0f, side(200.0f), side(340.0f));
    DrawVase(p);
    FillOutlined(p, CurvedArrow(c, 13.0f, 5.0f, side(195.0f), side(25.0f), 3.6f, 8.5f, 36.0f),
                 BlueLight, BlueDark);
}

// Tilt about the left-right axis: the near side of the ring moves down and the top comes
// forward (or the reverse, mirrored top to bottom, a -> -a).
void DrawTilt(QPainter& p, bool forward) {
    QPointF c(16, 16);
    float sign = forward ? 1.0f : -1.0f;
    DrawRingBack(p, c, 8.5f, 12.5f, sign * 110.0f, sign * 250.0f);
    DrawVase(p);
    FillOutlined(p, CurvedArrow(c, 8.5f, 12.5f, sign * -115.0f, sign * 62.0f, 3.6f, 8.5f, 36.0f),
                 BlueLight, BlueDark);
}

void DrawRotateRight(QPainter& p) { DrawRotate(p, true); }
void DrawRotateLeft(QPainter& p) { DrawRotate(p, false); }
void DrawTiltForward(QPainter& p) { DrawTilt(p, true); }
void DrawTiltBack(QPainter& p) { DrawTilt(p, false); }

void DrawMagnifier(QPainter& p, bool plus) {
    QPointF centre(13.0, 13.0);
    // Handle first, so the rim covers its end.
    p.setPen(QPen(OutlineColor, 6.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20.0, 20.0), QPointF(27.5, 27.5));
    p.setPen(QPen(WoodDark, 3.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21.5, 21.5), QPointF(27.4, 27.4));
    p.setPen(QPen(WoodLight, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21.6, 20.8), QPointF(26.9, 26.1));

    QRadialGradient glass(centre - QPointF(3, 3), 11.0);
    glass.setColorAt(0.0, QColor(250, 253, 255));
    glass.setColorAt(1.0, GlassColor);
    p.setBrush(glass);
    p.setPen(QPen(OutlineColor, 2.6));
    p.drawEllipse(centre, 9.0, 9.0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 160, 178), 1.0));
    p.drawEllipse(centre, 7.3, 7.3);

    QPainterPath sign;
    sign.setFillRule(Qt::WindingFill);
    sign.addRect(QRectF(centre.x() - 5.25, centre.y() - 1.5, 10.5, 3.0));
    if (plus) {
        sign.addRect(QRectF(centre.x() - 1.5, centre.y() - 5.25, 3.0, 10.5));
        sign = sign.simplified();
    }
    p.setBrush(BlueDark);
    p.setPen(Qt::NoPen);
    p.drawPath(sign);
}

void DrawZoomIn(QPainter& p) { DrawMagnifier(p, true); }
void DrawZoomOut(QPainter& p) { DrawMagnifier(p, false); }

void DrawMoveUp(QPainter& p) {
    FillOutlined(p, StraightArrow(QPointF(16, 28.5), QPointF(16, 3.0), 8.0f, 21.0f, 11.5f),
                 BlueLight, BlueDark);
}

void DrawMoveLeft(QPainter& p) {
    FillOutlined(p, StraightArrow(QPointF(28.5, 16), QPointF(3.0, 16), 8.0f, 21.0f, 11.5f),
                 BlueLight, BlueDark);
}

// A house: back to the starting view.
void DrawHome(QPainter& p) {
    QPainterPath walls;
    walls.addRect(QRectF(7.5, 14.5, 17.0, 13.5));
    FillOutlined(p, walls, WoodLight, WoodDark);
    QPainterPath door;
    door.addRect(QRectF(13.5, 19.5, 5.0, 8.5));
    FillOutlined(p, door, QColor(120, 70, 30), QColor(90, 50, 20));
    QPainterPath chimney;
    chimney.addRect(QRectF(20.5, 5.5, 3.5, 7.0));
    FillOutlined(p, chimney, QColor(196, 82, 60), QColor(150, 50, 36));
    QPainterPath roof;
    roof.moveTo(2.5, 16.5);
    roof.lineTo(16.0, 3.5);
    roof.lineTo(29.5, 16.5);
    roof.lineTo(26.5, 16.5);
    roof.lineTo(16.0, 7.2);
    roof.lineTo(5.5, 16.5);
    roof.closeSubpath();
    FillOutlined(p, roof, BlueLight, BlueDark);
}

void DrawDie(QPainter& p, QPointF centre, float size, float degrees, int pips) {
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    float h = size / 2;
    QPainterPath face;
    face.addRoundedRect(QRectF(-h, -h, size, size), size * 0.2, size * 0.2);
    FillOutlined(p, face, Ivory, QColor(226, 214, 190));
    p.setBrush(OutlineColor);
    p.setPen(Qt::NoPen);
    float q = size * 0.27f;
    float r = size * 0.1f;
    std::vector<QPointF> spots;
    if (pips == 5) {
        spots = {{-q, -q}, {q, -q}, {0, 0}, {-q, q}, {q, q}};
    } else if (pips == 3) {
        spots = {{-q, q}, {0, 0}, {q, -q}};
    }
    for (const QPointF& s : spots) p.drawEllipse(s, r, r);
    p.restore();
}

// Two thrown dice: a random new design.
void DrawDice(QPainter& p) {
    DrawDie(p, QPointF(21.0, 11.0), 13.5f, 18.0f, 3);
    DrawDie(p, QPointF(11.5, 19.5), 15.5f, -12.0f, 5);
}

// Upside down: a shape above a dashed mirror line, its faded reflection below, and a curved
// two-headed arrow joining them.
void DrawFlip(QPainter& p) {
    QPainterPath upper;
    upper.moveTo(2.5, 14.0);
    upper.lineTo(7.5, 3.0);
    upper.lineTo(18.5, 14.0);
    upper.closeSubpath();
    FillOutlined(p, upper, WoodLight, WoodDark);
    QPainterPath lower = QTransform(1, 0, 0, -1, 0, 32).map(upper);
    p.setBrush(QColor(248, 226, 190));
    p.setPen(QPen(OutlineColor, 1.0, Qt::DashLine));
    p.drawPath(lower);

    // The mirror line, on whole pixels so its dashes stay crisp.
    QPen axis(OutlineColor, 2.0, Qt::CustomDashLine, Qt::FlatCap);
    axis.setDashPattern({1.5, 1.0});
    p.setPen(axis);
    p.drawLine(QPointF(0.0, 16.0), QPointF(21.0, 16.0));

    QPointF c(18.5, 16.0);
    QPainterPath down = CurvedArrow(c, 8.0f, 10.5f, 0.0f, -100.0f, 3.4f, 9.5f, 42.0f);
    QPainterPath up = CurvedArrow(c, 8.0f, 10.5f, 0.0f, 100.0f, 3.4f, 9.5f, 42.0f);
    FillOutlined(p, down.united(up).simplified(), BlueLight, BlueDark);
}

// A turning blank with dimension arrows: which of its sizes the scale tool changes.
void DrawBlank(QPainter& p, QRectF box) {
    QPainterPath blank;
    blank.addRoundedRect(box, 1.5, 1.5);
    FillOutlinedAcross(p, blank, WoodLight, WoodDark);
}

void DrawEndBars(QPainter& p, QPointF a, QPointF b, bool vertical) {
    p.setPen(QPen(OutlineColor, 1.6, Qt::SolidLine, Qt::RoundCap));
    QPointF across = vertical ? QPointF(3.5, 0) : QPointF(0, 3.5);
    p.drawLine(a - across, a + across);
    p.drawLine(b - across, b + across);
}

void DrawHeightArrow(QPainter& p, float x, float top, float bottom) {
    DrawEndBars(p, QPointF(x, top), QPointF(x, bottom), true);
    FillOutlined(p, DoubleArrow(QPointF(x, top + 1.2), QPointF(x, bottom - 1.2), 3.0f, 8.5f, 6.0f),
                 BlueLight, BlueDark);
}

void DrawWidthArrow(QPainter& p, float y, float left, float right) {
    DrawEndBars(p, QPointF(left, y), QPointF(right, y), false);
    FillOutlined(p, DoubleArrow(QPointF(left + 1.2, y), QPointF(right - 1.2, y), 3.0f, 8.5f, 6.0f),
                 BlueLight, BlueDark);
}

void DrawScaleAll(QPainter& p) {
    DrawBlank(p, QRectF(3.5, 3.5, 17.0, 17.0));
    DrawHeightArrow(p, 26.5f, 2.5f, 21.5f);
    DrawWidthArrow(p, 26.5f, 2.5f, 21.5f);
}

void DrawScaleHeight(QPainter& p) {
    DrawBlank(p, QRectF(5.5, 3.5, 11.0, 25.0));
    DrawHeightArrow(p, 24.0f, 2.5f, 29.5f);
}

void DrawScaleWidth(QPainter& p) {
    DrawBlank(p, QRectF(3.5, 5.5, 25.0, 11.0));
    DrawWidthArrow(p, 24.0f, 2.5f, 29.5f);
}

// How each tool-bar picture is drawn: Move Down and Move Right are Move Up and Move Left mirrored.
IconLayout LayoutOf(ToolIcon icon) {
    switch (icon) {
        case ToolIcon::RotateRight:
            return {DrawRotateRight};
        case ToolIcon::RotateLeft:
            return {DrawRotateLeft};
        case ToolIcon::TiltForward:
            return {DrawTiltForward};
        case ToolIcon::TiltBack:
            return {DrawTiltBack};
        case ToolIcon::ZoomIn:
            return {DrawZoomIn};
        case ToolIcon::ZoomOut:
            return {DrawZoomOut};
        case ToolIcon::MoveUp:
            return {DrawMoveUp};
        case ToolIcon::MoveDown:
            return {DrawMoveUp, false, true};
        case ToolIcon::MoveLeft:
            return {DrawMoveLeft};
        case ToolIcon::MoveRight:
            return {DrawMoveLeft, true};
        case ToolIcon::Home:
            return {DrawHome};
        case ToolIcon::Dice:
            return {DrawDice};
        case ToolIcon::Flip:
            return {DrawFlip};
        case ToolIcon::ScaleAll:
            return {DrawScaleAll};
        case ToolIcon::ScaleHeight:
            return {DrawScaleHeight};
        case ToolIcon::ScaleWidth:
            return {DrawScaleWidth};
    }
    return {DrawHome};
}

// The pictures of a tool bar's buttons in the order of its table.
std::vector<IconLayout> IconsOf(const ToolBarTable& table) {
    std::vector<IconLayout> icons;
    for (int i = 0; i < table.count; ++i) icons.push_back(LayoutOf(table.buttons[i].icon));
    return icons;
}

// Puts a drawn (premultiplied) icon pixel over the face grey. Pixels the icon does not touch
// stay exactly the face grey; a touched pixel that lands on one of the mapped greys is nudged
// by one step of blue so the toolkit leaves it alone.
QRgb OverFace(QRgb drawn) {
    int a = qAlpha(drawn);
    if (a == 0) return FaceGrey;
    auto blend = [a](int premultiplied, int face) {
        return std::clamp(premultiplied + (face * (255 - a) + 127) / 255, 0, 255);
    };
    int r = blend(qRed(drawn), qRed(FaceGrey));
    int g = blend(qGreen(drawn), qGreen(FaceGrey));
    int b = blend(qBlue(drawn), qBlue(FaceGrey));
    QRgb out = qRgb(r, g, b);
    if (out == FaceGrey || out == ShadowGrey || out == LightGrey) out = qRgb(r, g, b + 1);
    return out;
}

QImage DrawStrip(const std::vector<IconLayout>& icons) {
    QImage strip(IconSize * static_cast<int>(icons.size()), IconSize, QImage::Format_RGB32);
    for (size_t n = 0; n < icons.size(); ++n) {
        QImage cell(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::transparent);
        {
            QPainter p(&cell);
            p.setRenderHint(QPainter::Antialiasing);
            if (icons[n].mirrorX || icons[n].mirrorY) {
                p.translate(icons[n].mirrorX ? IconSize : 0, icons[n].mirrorY ? IconSize : 0);
                p.scale(icons[n].mirrorX ? -1 : 1, icons[n].mirrorY ? -1 : 1);
            }
            icons[n].draw(p);
        }
        for (int y = 0; y < IconSize; ++y) {
            for (int x = 0; x < IconSize; ++x) {
                strip.setPixel(static_cast<int>(n) * IconSize + x, y, OverFace(cell.pixel(x, y)));
            }
        }
    }
    return strip.convertToFormat(QImage::Format_RGB888);
}

// ---- Wood texture -------------------------------------------------------------------------------

float Fract(float x) { return x - std::floor(x); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
float SmoothStep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Lattice value in [0, 1) for integer coordinates; a fixed seed keeps every build identical.
float LatticeValue(int ix, int iy, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(ix) * 0x8da6b343u ^ static_cast<uint32_t>(iy) * 0xd8163841u ^
                 seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

// Value noise over a lattice of periodX x periodY cells spanning the unit square, so it wraps
// at u = 0/1 and v = 0/1 and the texture tiles around the turned object.
float PeriodicNoise(float u, float v, int periodX, int periodY, uint32_t seed) {
    float x = Fract(u) * static_cast<float>(periodX);
    float y = Fract(v) * static_cast<float>(periodY);
    int x0 = static_cast<int>(std::floor(x));
    int y0 = static_cast<int>(std::floor(y));
    float fx = x - static_cast<float>(x0);
    float fy = y - static_cast<float>(y0);
    fx = fx * fx * fx * (fx * (fx * 6 - 15) + 10);
    fy = fy * fy * fy * (fy * (fy * 6 - 15) + 10);
    int xa = x0 % periodX, xb = (x0 + 1) % periodX;
    int ya = y0 % periodY, yb = (y0 + 1) % periodY;
    float top = Lerp(LatticeValue(xa, ya, seed), LatticeValue(xb, ya, seed), fx);
    float bottom = Lerp(LatticeValue(xa, yb, seed), LatticeValue(xb, yb, seed), fx);
    return Lerp(top, bottom, fy);
}

// Sum of octaves, each twice as fine and half as strong; result roughly in [-1, 1].
float PeriodicFbm(float u, float v, int periodX, int periodY, int octaves, uint32_t seed) {
    float sum = 0, amplitude = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amplitude * (PeriodicNoise(u, v, periodX << o, periodY << o, seed + o) * 2 - 1);
        norm += amplitude;
        amplitude *= 0.5f;
    }
    return sum / norm;
}

// Long-grain wood as on a turned spindle: the grain runs along v (the lathe axis), u goes once
// around the object. Growth rings are stripes across u whose spacing and course wander.
QImage DrawWoodTexture(int size) {
    constexpr int RingCount = 17;  // whole number, so the rings close up at the u seam
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
        for (int x = 0; x < size; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);

            // Ring phase: uneven spacing (noise of u only) plus a slow sideways wander along v.
            float spacing = 1.8f * PeriodicFbm(u, 0.0f, 6, 1, 3, 11);
            float wander =
                0.5f * PeriodicFbm(u, v, 3, 2, 3, 23) + 0.08f * PeriodicFbm(u, v, 12, 6, 2, 29);
            float phase = RingCount * u + spacing + wander;
            float t = Fract(phase);
            // Each ring has its own share of latewood and its own darkness; the ring number is
            // taken modulo the count so the seam sees the same ring on both sides.
            int ring = static_cast<int>(std::floor(phase)) % RingCount;
            if (ring < 0) ring += RingCount;
            float lateShare = 0.18f + 0.3f * LatticeValue(ring, 0, 41);
            float darkness = 0.65f + 0.35f * LatticeValue(ring, 1, 43);
            // Earlywood darkens gradually into latewood, which ends sharply at the next ring.
            float late = std::pow(SmoothStep(0.97f - lateShare - 0.15f, 0.955f, t), 1.4f) *
                         (1 - SmoothStep(0.975f, 1.0f, t));
            late *= darkness * (0.8f + 0.2f * PeriodicFbm(u, v, 7, 2, 2, 37));

            // Fibres: fine streaks, many across u and few along v.
            float fibre = 0.55f * PeriodicFbm(u, v, 160, 3, 3, 51) +
                          0.45f * (PeriodicNoise(u, v, 700, 6, 67) * 2 - 1);
            // Thin dark lines inside the rings, where the fibres bunch.
            float line = SmoothStep(0.82f, 0.97f, PeriodicNoise(u, v, 300, 4, 71));
            // Pores: short dark dashes along the grain, mostly in the latewood.
            float pore = SmoothStep(0.8f, 0.96f, PeriodicNoise(u, v, 520, 70, 79));
            // Broad colour drift between redder and paler patches.
            float drift = PeriodicFbm(u, v, 2, 3, 3, 97);

            float r = Lerp(214.0f, 142.0f, late);
            float g = Lerp(152.0f, 84.0f, late);
            float b = Lerp(94.0f, 44.0f, late);
            float shade =
                1.0f + 0.09f * fibre - 0.10f * line - 0.22f * pore * (0.3f + late) + 0.07f * drift;
            r = r * shade + 7.0f * drift;
            g = g * shade;
            b = b * shade - 6.0f * drift;
            image.setPixel(x, y,
                           qRgb(std::clamp(static_cast<int>(std::nearbyint(r)), 0, 255),
                                std::clamp(static_cast<int>(std::nearbyint(g)), 0, 255),
                                std::clamp(static_cast<int>(std::nearbyint(b)), 0, 255)));
        }
    }
    return image;
}

// ---- Output -------------------------------------------------------------------------------------

bool SaveStrip(const QString& path, const std::vector<IconLayout>& icons) {
    QImage strip = DrawStrip(icons);
    if (!strip.save(path, "BMP")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // No display is needed or wanted: this runs inside the build.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <program folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const char* sub : {"designs", "patterns", "undo", "textures"}) {
        if (!folder.mkpath(sub)) {
            std::fprintf(stderr, "make_assets: cannot create folder %s\n", sub);
            return 1;
        }
    }
    for (const ToolBarTable* table : {&PreviewToolBarTable, &FrontToolBarTable})
        if (!SaveStrip(folder.filePath(table->strip), IconsOf(*table))) return 1;
    QString texturePath = folder.filePath("textures/defaultwoodtexture.jpg");
    if (!DrawWoodTexture(1024).save(texturePath, "JPG", 90)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(texturePath));
        return 1;
    }
    return 0;
}
