// The one page renderer of the print-document library and what it draws on: an image, a PDF file,
// a printer, and the print preview window from which the user prints.
#include <QFileInfo>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/printdoc_internal.h"
#include "platform/toolkit_internal.h"

namespace {

// Turns recorded pages into drawing, with PaintPrintPage as the single place where operations
// become painter calls. RenderPrintPage runs it on an image, and PrintPages runs it for each page
// on a printer, which may be a PDF file or the preview's own target. A printer has to go through
// PreparePrinter before PrintPages, because the first page's orientation is set there. Sheet units
// become device pixels by dividing the resolution by the units in an inch, 1 or 2.54, so the same
// document keeps its size on every device.
double SheetUnitsPerInch(const PrintDocument& document) {
    return document.units == DocCentimetres ? 2.54 : 1.0;
}

// Sizes are in points, so the device's resolution decides the pixel height. The style is two bits,
// 1 for bold and 2 for italic, so 3 gives both.
QFont FontOf(const PrintOperation& op) {
    QFont font(QString::fromStdString(op.face));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(op.fontSize > 0 ? op.fontSize : 12.0);
    font.setBold((op.fontStyle & 1) != 0);
    font.setItalic((op.fontStyle & 2) != 0);
    return font;
}

// Returns a null image when the sizes are not positive or the buffer holds fewer than width ×
// height pixels, so the copy below cannot read past its end. The top byte is set to 0xFF because
// Format_RGB32 expects it.
QImage PictureOf(const ImageHandle& picture) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < size_t(picture.width) * size_t(picture.height))
        return QImage();
    QImage image(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width; ++x)
            row[x] = 0xFF000000u | picture.pixels[size_t(y) * size_t(picture.width) + size_t(x)];
    }
    return image;
}

QPageLayout::Orientation LayoutOrientation(int orientation) {
    return orientation == DocLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// The paper of a page in device pixels at a resolution.
QRectF PaperRect(const PrintDocument& document, int page, double dotsPerInch) {
    float width = 0, height = 0;
    PrintPageSize(document, page, width, height);
    // For a document in centimetres at 300 dots per inch, k is 300 / 2.54, about 118.11, and the
    // 21.59 cm side becomes 2550 pixels.
    double k = dotsPerInch / SheetUnitsPerInch(document);
    return QRectF(0, 0, width * k, height * k);
}

}  // namespace

void PaintPrintPage(QPainter& painter, const PrintDocument& document, int page, double dotsPerInch,
                    const QRectF& area) {
    if (page < 0 || page >= int(document.pages.size())) return;
    const PrintPage& p = document.pages[page];
    // PrintPages uses one painter for all its pages. Without this save and the restore at the end,
    // the fitting scale of one page would carry over to the next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (p.pageMode != DocActualSize) {
        // The whole paper, shrunk into what the printer can reach.
        QRectF paper = PaperRect(document, page, dotsPerInch);
        // The smaller ratio keeps the whole paper inside the area and its proportions unchanged. A
        // 2550 × 3300 paper in a 2400 × 3150 area has ratios 0.941 and 0.955, so 0.941 is used and
        // the spare space is left at the bottom.
        double s = std::min(area.width() / paper.width(), area.height() / paper.height());
        // Moving before scaling keeps the offset in unscaled device pixels.
        painter.translate(area.topLeft());
        painter.scale(s, s);
    }
    const double k = dotsPerInch / SheetUnitsPerInch(document);  // device pixels per sheet unit
    for (const PrintOperation& op : p.operations) {
        switch (op.kind) {
            case PrintLineOp: {
                QPen pen(ColorFromColorRef(op.color));
                // Width 0 is the device's finest line; other widths are in 1/300 inch and never
                // finer than that line, so a low resolution does not draw them fainter.
                double width = op.width / DocWidthUnitsPerInch * dotsPerInch;
                // Width 3 is 6 pixels at 600 dots per inch; at 96 it would be 0.96 and is raised
                // to 1.
                pen.setWidthF(op.width > 0 ? std::max(width, 1.0) : 0.0);
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
                painter.setPen(pen);
                painter.drawLine(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
                break;
            }
            case PrintTextOp: {
                painter.setFont(FontOf(op));
                painter.setPen(ColorFromColorRef(op.color));
                QString text = QString::fromStdString(op.text);
                // Measuring for the painter's device matters: metrics for the screen's resolution
                // would put the centring and the baseline in the wrong place on a printer.
                QFontMetricsF metrics(painter.font(), painter.device());
                double x = op.x1 * k;
                if (op.alignment == 1) x -= metrics.horizontalAdvance(text) / 2;
                // The text's top edge stands at y.
                painter.drawText(QPointF(x, op.y1 * k + metrics.ascent()), text);
                break;
            }
            case PrintGraphicOp: {
                QImage picture = PictureOf(op.picture);
                if (picture.isNull()) break;
                QRectF target(QPointF(op.x1 * k, op.y1 * k), QPointF(op.x2 * k, op.y2 * k));
                // The two corners may be recorded in any order; normalized turns a negative width
                // or height into a proper rectangle.
                painter.drawImage(target.normalized(), picture);
                break;
            }
        }
    }
    painter.restore();
}

ImageHandle RenderPrintPage(const PrintDocument& document, int page, float dotsPerInch) {
    ImageHandle out;
    // Written as !(dotsPerInch > 0) so that NaN is refused along with zero and negative values.
    // The caller gets an empty image.
    if (page < 0 || page >= int(document.pages.size()) || !(dotsPerInch > 0)) return out;
    QRectF paper = PaperRect(document, page, dotsPerInch);
    QImage image(int(std::lround(paper.width())), int(std::lround(paper.height())),
                 QImage::Format_RGB32);
    if (image.isNull()) return out;
    // The image's own resolution sizes the fonts as a printer of that resolution would.
    int dotsPerMetre = int(std::lround(dotsPerInch / 0.0254));
    // At 300 dots per inch this is 11811 dots per metre, and a 12 point font comes out 50 pixels
    // high.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read back.
        QPainter painter(&image);
        PaintPrintPage(painter, document, page, dotsPerInch, paper);
    }
    out.width = image.width();
    out.height = image.height();
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < out.width; ++x)
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = row[x] & 0xFFFFFFu;
    }
    return out;
}

bool SavePrintPageImage(const PrintDocument& document, int page, float dotsPerInch,
                        const std::string& path) {
    ImageHandle rendered = RenderPrintPage(document, page, dotsPerInch);
    // A bad page or resolution gives an empty picture, which becomes a null image here and so a
    // false result.
    QImage image = PictureOf(rendered);
    return !image.isNull() && image.save(QString::fromStdString(path), "PNG");
}

void PreparePrinter(QPrinter& printer, const PrintDocument& document) {
    int orientation = document.pages.empty() ? DocPortrait : document.pages.front().orientation;
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), LayoutOrientation(orientation),
                                      QMarginsF(0, 0, 0, 0)));
    printer.setDocName(QString::fromStdString(document.title));
}

bool PrintPages(QPrinter& printer, const PrintDocument& document) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    double dotsPerInch = printer.resolution();
    for (int page = 0; page < int(document.pages.size()); ++page) {
        // Beginning the painter has already opened the first page, so newPage is only for those
        // after it. The orientation must be set before newPage to apply to the page it starts.
        if (page > 0) {
            QPageLayout::Orientation wanted = LayoutOrientation(document.pages[page].orientation);
            if (printer.pageLayout().orientation() != wanted) printer.setPageOrientation(wanted);
            printer.newPage();
        }
        QRectF area = PaperRect(document, page, dotsPerInch);
        if (document.pages[page].pageMode != DocActualSize) {
            // Printers cannot reach the paper's edges: the part they can reach.
            QMarginsF m = printer.pageLayout().minimumMargins();
            double k = dotsPerInch / 72.0;  // the margins are in points
            // The right and bottom margins are negated to pull those edges inward. A margin of 18
            // points at 600 dots per inch takes off 150 pixels.
            area = area.adjusted(m.left() * k, m.top() * k, -m.right() * k, -m.bottom() * k);
        }
        PaintPrintPage(painter, document, page, dotsPerInch, area);
    }
    return painter.end();
}

bool SavePrintDocumentPdf(const PrintDocument& document, const std::string& path) {
    if (document.pages.empty()) return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    PreparePrinter(printer, document);
    // The file's size is read only after PrintPages has ended the painter, which finishes the
    // writing.
    return PrintPages(printer, document) && QFileInfo(QString::fromStdString(path)).size() > 0;
}

void ShowPrintPreview(const PrintDocument& document, QWidget* owner) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer, document);
    QPrintPreviewDialog preview(&printer, owner);
    preview.setWindowTitle(QString::fromStdString(document.title));
    // The dialog asks for the pages through this signal, so it must be connected before exec. The
    // document is captured by reference and has to live until exec returns.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter* target) { PrintPages(*target, document); });
    if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) {
        if (document.previewOptions & DocPreviewWholePage) pages->fitInView();
        if (document.previewOptions & DocPreviewSinglePage) pages->setSinglePageViewMode();
    }
    if (document.placed) {
        // Sizes below 200 are raised to 200, so a document placed with zero width or height still
        // opens a usable window.
        preview.setGeometry(document.screenX, document.screenY, std::max(document.screenWidth, 200),
                            std::max(document.screenHeight, 200));
        if (document.screenState == 1) preview.setWindowState(Qt::WindowMaximized);
    }
    preview.exec();
}

std::string ResolvedFontFamily(const std::string& face) {
    // Going through FontOf applies the same serif hint as page texts, so the answer matches what
    // is drawn.
    PrintOperation op;
    op.face = face;
    return QFontInfo(FontOf(op)).family().toStdString();
}
