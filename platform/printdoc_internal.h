// What the print-document library's own files share: the page renderer over a QPainter and the
// preview window. Included only inside platform/.
#pragma once

#include <QPainter>
#include <QRectF>

#include "platform/printdoc_test_seam.h"

class QPrinter;
class QWidget;

// Draws one page with the paper's top-left corner at the painter's origin, dotsPerInch device
// pixels to the inch. A page not in actual size is fitted into area (device pixels).
void PaintPrintPage(QPainter& painter, const PrintDocument& document, int page, double dotsPerInch,
                    const QRectF& area);
// Sets a printer up for the document: Letter paper in the first page's orientation, no margins,
// coordinates from the paper's corner.
void PreparePrinter(QPrinter& printer, const PrintDocument& document);
// Prints every page of the document on a printer made ready by PreparePrinter.
bool PrintPages(QPrinter& printer, const PrintDocument& document);
// Shows the document in the modal preview window, from which the user prints.
void ShowPrintPreview(const PrintDocument& document, QWidget* owner);
