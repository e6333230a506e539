// The print-document recorder: the documents being made, each a list of pages of drawing
// operations in sheet units, the eight operations that fill them, and the end of a document that
// hands it to the preview (or, in tests, to a scripted answer).
#include <QApplication>
#include <algorithm>
#include <cmath>

#include "platform/printdoc_internal.h"
#include "platform/toolkit_internal.h"

namespace {

// Records documents as data and draws nothing itself. dpStartDoc returns a handle, by which the
// later calls find the document to change its settings or append to its last page; they return 0
// when they cannot. dpEndDoc moves the document from the open list to the ended one, which is then
// previewed or saved and stays readable through LastPrintDocument until the next one ends.
std::vector<PrintDocument> OpenDocuments;
PrintDocument EndedDocument;
// Starts at 1 because dpStartDoc returns 0 for failure.
int NextHandle = 1;
bool DocumentsFail = false;

// Points into a vector, so starting or ending a document can invalidate the result.
PrintDocument* FindDocument(int handle) {
    for (PrintDocument& d : OpenDocuments)
        if (d.handle == handle) return &d;
    return nullptr;
}

bool KnownPage(int orientation, int paper) {
    return (orientation == DocPortrait || orientation == DocLandscape) && paper == DocPaperLetter;
}

bool Finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A new operation on the last page begun, at the given points; nullptr for an unknown document
// or a point that is not a finite number.
PrintOperation* AddOperation(int document, PrintOperationKind kind,
                             std::initializer_list<float> points) {
    // All checks come before the append, so a refused call leaves the page unchanged. Points fill
    // x1, y1, x2, y2 in order, four at most; a text gives two. The returned pointer holds until
    // the next operation on that page.
    PrintDocument* d = FindDocument(document);
    if (!d || d->pages.empty() || !Finite(points)) return nullptr;
    PrintOperation op;
    op.kind = kind;
    float* fields[4] = {&op.x1, &op.y1, &op.x2, &op.y2};
    int i = 0;
    for (float v : points) *fields[i++] = v;
    std::vector<PrintOperation>& operations = d->pages.back().operations;
    operations.push_back(std::move(op));
    return &operations.back();
}

}  // namespace

int dpStartDoc(WindowRecord* parent, const std::string& title, const std::string& text, int units,
               int pageMode, int orientation, int paper, int previewOptions) {
    (void)parent;  // the preview is modal and belongs above whatever is open then
    if (DocumentsFail || (units != DocInches && units != DocCentimetres) ||
        !KnownPage(orientation, paper))
        return 0;
    PrintDocument d;
    d.handle = NextHandle++;
    d.title = title;
    d.text = text;
    d.units = units;
    d.paper = paper;
    d.previewOptions = previewOptions;
    // The first page comes with the document, so drawing can start at once and the first dpNewPage
    // returns 2.
    d.pages.push_back({pageMode, orientation, {}});
    OpenDocuments.push_back(std::move(d));
    return OpenDocuments.back().handle;
}

int dpNewPage(int document, int pageMode, int orientation, int paper) {
    PrintDocument* d = FindDocument(document);
    if (!d || !KnownPage(orientation, paper)) return 0;
    d->pages.push_back({pageMode, orientation, {}});
    return int(d->pages.size());
}

// Applies to later texts, on following pages too; texts already recorded hold their own copy of
// the font.
int dpFont(int document, int style, float size, uint32_t color, const std::string& face) {
    PrintDocument* d = FindDocument(document);
    if (!d) return 0;
    d->fontStyle = style;
    // A size the renderer cannot draw keeps the size before it.
    if (std::isfinite(size) && size > 0) d->fontSize = size;
    d->fontColor = color;
    d->fontFace = face;
    return 1;
}

int dpText(int document, float x, float y, int alignment, const std::string& text) {
    PrintOperation* op = AddOperation(document, PrintTextOp, {x, y});
    if (!op) return 0;
    const PrintDocument& d = *FindDocument(document);
    op->alignment = alignment;
    op->color = d.fontColor;
    op->fontStyle = d.fontStyle;
    op->fontSize = d.fontSize;
    op->face = d.fontFace;
    op->text = text;
    return 1;
}

int dpLine(int document, float x1, float y1, float x2, float y2, float width, uint32_t color) {
    // Checked before AddOperation, which would already have put the line on the page.
    if (!std::isfinite(width)) return 0;
    PrintOperation* op = AddOperation(document, PrintLineOp, {x1, y1, x2, y2});
    if (!op) return 0;
    op->width = std::max(width, 0.0f);
    op->color = color;
    return 1;
}

int dpGraphic(int document, float x1, float y1, float x2, float y2, const std::string& file) {
    PrintOperation* op = AddOperation(document, PrintGraphicOp, {x1, y1, x2, y2});
    if (!op) return 0;
    op->text = file;
    // Loaded while recording, so later changes to the file do not reach the document.
    op->picture = LoadImageFile(file, false);
    return 1;
}

int dpSetScreenOptions(int document, int x, int y, int width, int height, int state) {
    PrintDocument* d = FindDocument(document);
    if (!d) return 0;
    d->placed = true;
    d->screenX = x;
    d->screenY = y;
    d->screenWidth = width;
    d->screenHeight = height;
    d->screenState = state;
    return 1;
}

int dpEndDoc(int document, int mode) {
    (void)mode;  // every ended document is shown
    auto it = std::find_if(OpenDocuments.begin(), OpenDocuments.end(),
                           [document](const PrintDocument& d) { return d.handle == document; });
    if (it == OpenDocuments.end()) return 0;
    // Moved out before the preview opens, so the document no longer counts as open while it is
    // shown, and ending the same handle again returns 0.
    EndedDocument = std::move(*it);
    OpenDocuments.erase(it);
    std::string scriptedPath;
    if (TakeScriptedPath(scriptedPath)) {
        // An empty scripted path ends the document without writing a file and still returns 1.
        if (!scriptedPath.empty()) SavePrintDocumentPdf(EndedDocument, scriptedPath);
        return 1;
    }
    ShowPrintPreview(EndedDocument, QApplication::activeModalWidget());
    return 1;
}

// Pages count from 0 here, while dpNewPage returns numbers from 1. A page outside the document is
// measured as portrait. The centimetre sides are the inch sides times 2.54: 8.5 gives 21.59 and 11
// gives 27.94.
void PrintPageSize(const PrintDocument& document, int page, float& width, float& height) {
    float shortSide = 8.5f, longSide = 11.0f;
    if (document.units == DocCentimetres) {
        shortSide = 21.59f;
        longSide = 27.94f;
    }
    bool landscape = page >= 0 && page < int(document.pages.size()) &&
                     document.pages[page].orientation == DocLandscape;
    width = landscape ? longSide : shortSide;
    height = landscape ? shortSide : longSide;
}

// The reference stays valid, but the next dpEndDoc changes what it shows.
const PrintDocument& LastPrintDocument() { return EndedDocument; }
int OpenPrintDocuments() { return int(OpenDocuments.size()); }
void SetPrintDocumentsFail(bool fail) { DocumentsFail = fail; }
