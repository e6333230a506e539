// Random answers to the program's dialogs, driven through their real controls.
#include "tests/soak/soak_dialogs.h"

#include <QTimer>
#include <memory>
#include <random>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "generation/generation.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "tests/support/program_dialogs.h"

namespace {

const char* const TypedValues[] = {"0.5",  "1",   "2",     "12", "25",         "-3",
                                   "0",    "1e9", "abc",   "",   " 7.25",      "100000",
                                   "0.01", "3.5", "-0.25", "20", "2147483647", "nan"};

void AnswerShown(std::mt19937& rng, void (*note)(const std::string&), int round) {
    auto below = [&rng](int n) { return n <= 1 ? 0 : int(rng() % uint32_t(n)); };
    bool any = false;
    for (DialogRecord* dialog : ProgramDialogs()) {
        if (!IsDialogShown(*dialog)) continue;
        any = true;
        std::string log = "  answer \"";
        log.append(dialog->title).append("\":");
        std::vector<int> buttons;
        for (const ControlRecord& control : dialog->controls) {
            switch (control.kind) {
                case ControlEdit:
                case ControlEditDigits:
                    if (below(3) != 0) {
                        const char* value = TypedValues[below(int(std::size(TypedValues)))];
                        TypeIntoControl(*dialog, control.id, value);
                        log.append(" ").append(std::to_string(control.id));
                        log.append("=\"").append(value).append("\"");
                    }
                    break;
                case ControlRadio:
                case ControlRadioFirst:
                case ControlCheckBox:
                    if (below(3) == 0) {
                        ClickControl(*dialog, control.id);
                        log.append(" click ").append(std::to_string(control.id));
                    }
                    break;
                case ControlButton:
                case ControlColorSwatch:
                    buttons.push_back(control.id);
                    break;
                default:
                    break;
            }
            if (!IsDialogShown(*dialog)) break;
        }
        if (IsDialogShown(*dialog)) {
            if (buttons.empty() || below(8) == 0 || round >= 3) {
                log += " close box";
                PressDialogCloseBox(*dialog);
            } else {
                int id = buttons[size_t(below(int(buttons.size())))];
                log.append(" button ").append(std::to_string(id));
                ClickControl(*dialog, id);
            }
        }
        note(log);
    }
    // A dialog still open (a button that does not end it) is answered again a moment later.
    if (any && round < 4) {
        uint32_t next = rng();
        QTimer::singleShot(0, [next, note, round] {
            std::mt19937 again(next);
            AnswerShown(again, note, round + 1);
        });
    }
}

}  // namespace

// Polls for shown dialogs while an action runs: a command may render frames (and so run every
// pending timer) before it opens its dialog, so one look right after the action starts is not
// enough.
QTimer* Poller = nullptr;

void ArmDialogAnswers(uint32_t seed, void (*note)(const std::string&)) {
    if (!Poller) {
        Poller = new QTimer;
        Poller->setInterval(5);
    }
    Poller->disconnect();
    auto rng = std::make_shared<std::mt19937>(seed);
    QObject::connect(Poller, &QTimer::timeout, [rng, note] {
        for (DialogRecord* dialog : ProgramDialogs())
            if (IsDialogShown(*dialog)) {
                Poller->stop();
                AnswerShown(*rng, note, 0);
                return;
            }
    });
    Poller->start();
}

void AnswerModelessDialogs(uint32_t seed, void (*note)(const std::string&)) {
    // A modeless dialog works beside the frame loop: answer it between passes, a few times over,
    // as a user moves a slider or types while the 3D View goes on rendering.
    std::mt19937 rng(seed);
    for (int round = 0; round < 3; ++round) {
        bool any = false;
        for (DialogRecord* dialog : ProgramDialogs()) any = any || IsDialogShown(*dialog);
        if (!any) return;
        AnswerShown(rng, note, round);
        RunOnePass();
    }
}

void DisarmDialogAnswers() {
    if (Poller) Poller->stop();
}

void CloseDialogsLeftOpen(void (*note)(const std::string&)) {
    for (DialogRecord* dialog : ProgramDialogs())
        if (IsDialogShown(*dialog)) {
            note("  close \"" + dialog->title + "\" left open");
            CloseDialog(*dialog, DialogCancel);
        }
}
