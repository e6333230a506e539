// Requesters over Qt: message boxes, the open and save requesters, the colour request, and the
// queue of scripted answers that stands in for a person in tests.
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <deque>

#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"

namespace {

std::deque<ScriptedAnswer> ScriptedAnswers;
ShownBox LastBox;
ShownFileRequest LastRequest;

QWidget* OwnerWidget(WindowRecord* owner) {
    if (QWidget* w = WidgetOf(owner)) return w;
    // A box without owner still belongs above an open modal dialog, which it would otherwise
    // hide behind while that dialog blocks the rest of the program.
    return QApplication::activeModalWidget();
}

// True and the answer when one is waiting.
bool TakeScriptedAnswer(ScriptedAnswer& answer) {
    if (ScriptedAnswers.empty()) return false;
    answer = ScriptedAnswers.front();
    ScriptedAnswers.pop_front();
    return true;
}

}  // namespace

bool TakeScriptedPath(std::string& path) {
    ScriptedAnswer scripted;
    if (!TakeScriptedAnswer(scripted)) return false;
    path = scripted.path;
    return true;
}

// ---- Message boxes and requesters ---------------------------------------------------------------

int ShowMessageBox(WindowRecord* owner, const std::string& text, const std::string& caption,
                   int flags) {
    LastBox = {text, caption, flags, owner != nullptr};
    ScriptedAnswer scripted;
    if (TakeScriptedAnswer(scripted)) return scripted.button;

    QMessageBox::Icon icon = QMessageBox::Warning;  // also when no icon was chosen
    switch (flags & 0xF0) {
        case BoxIconInformation:
            icon = QMessageBox::Information;
            break;
        case BoxIconQuestion:
            icon = QMessageBox::Question;
            break;
        case 0x10:
            icon = QMessageBox::Critical;
            break;
        default:
            break;
    }
    bool withCancel = (flags & 0xF) == BoxOkCancel;
    QMessageBox box(icon, QtText(caption), QtText(text),
                    withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    OwnerWidget(owner));
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked) return withCancel ? AnswerCancel : AnswerOk;
    return box.standardButton(clicked) == QMessageBox::Cancel ? AnswerCancel : AnswerOk;
}

std::vector<std::string> FileNameFilters(const std::string& filter) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= filter.size()) {
        size_t bar = filter.find('|', start);
        if (bar == std::string::npos) bar = filter.size();
        parts.push_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString name = QtText(parts[i]).trimmed();
        if (name.isEmpty()) break;  // the "||" that ends the list
        QStringList patterns;
        for (const QString& p : QtText(parts[i + 1]).split(';', Qt::SkipEmptyParts)) {
            QString pattern = p.trimmed();
            // "*.*" matches every file there, names without a dot included.
            patterns << (pattern == "*.*" ? QString("*") : pattern);
        }
        if (patterns.isEmpty()) patterns << "*";
        // Qt reads the patterns from the name's last parentheses, so the name keeps only its words.
        if (name.endsWith(')')) {
            int open = name.lastIndexOf('(');
            if (open > 0) name = name.left(open).trimmed();
        }
        out.push_back((name + " (" + patterns.join(' ') + ")").toStdString());
    }
    return out;
}

std::string FileRequest(FileRequestKind kind, const std::string& title, WindowRecord* owner,
                        const std::string& filter, const std::string& defaultExtension,
                        const std::string& initialFolder, const std::string& proposedName) {
    LastRequest = {kind, title, filter, defaultExtension, initialFolder, proposedName};
    ScriptedAnswer scripted;
    if (TakeScriptedAnswer(scripted)) return scripted.path;

    QFileDialog request(OwnerWidget(owner), QtText(title), QtText(initialFolder));
    request.setOption(QFileDialog::DontUseNativeDialog);
    request.setAcceptMode(kind == RequestSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The program opens what it can and says nothing otherwise, so an open request takes any name.
    request.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const std::string& f : FileNameFilters(filter)) filters << QtText(f);
    if (!filters.isEmpty()) request.setNameFilters(filters);
    QString suffix = QtText(defaultExtension);
    while (suffix.startsWith('.')) suffix.remove(0, 1);
    request.setDefaultSuffix(suffix);
    if (!proposedName.empty()) request.selectFile(QtText(proposedName));
    if (request.exec() != QDialog::Accepted) return "";
    QStringList chosen = request.selectedFiles();
    return chosen.isEmpty() ? std::string() : chosen.first().toStdString();
}

int64_t ColorRequest(WindowRecord* owner, uint32_t initial) {
    ScriptedAnswer scripted;
    if (TakeScriptedAnswer(scripted)) return scripted.color;
    QColorDialog request(ColorFromColorRef(initial), OwnerWidget(owner));
    request.setOption(QColorDialog::DontUseNativeDialog);
    if (request.exec() != QDialog::Accepted) return -1;
    return ColorRefFromColor(request.selectedColor());
}

// ---- Scripted answers ---------------------------------------------------------------------------

void PushScriptedAnswer(const ScriptedAnswer& answer) { ScriptedAnswers.push_back(answer); }
void ClearScriptedAnswers() { ScriptedAnswers.clear(); }
int ScriptedAnswersLeft() { return int(ScriptedAnswers.size()); }

ShownBox LastMessageBox() { return LastBox; }
ShownFileRequest LastFileRequest() { return LastRequest; }
